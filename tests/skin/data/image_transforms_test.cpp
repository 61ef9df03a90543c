/*
 * Checks that the four mirror and rotate transforms move each pixel of a letter picture where it
 * belongs and leave the image in RGB888. It also checks that grey-scaling averages the three
 * channels.
 */
#include "skin/data/image_transforms.h"

#include "skin_builder.h"

#include <gtest/gtest.h>

namespace vellumo::skin {
namespace {

using testing::Art;
using testing::ArtOf;
using Rows = std::vector<std::string>;

// The picture is three columns by two rows, so the rotations turn it into two columns by three
// rows.
const Rows kPicture{"abc", "def"};

struct TransformCase {
    const char* name;
    void (*transform)(QImage&);
    Rows expected;
};

TEST(ImageTransformsTest, MoveEveryPixelWhereItBelongs) {
    const std::vector<TransformCase> cases{
        {"MirrorHorizontal", MirrorHorizontal, {"cba", "fed"}},
        {"FlipVertical", FlipVertical, {"def", "abc"}},
        {"RotateLeft", RotateLeft, {"cf", "be", "ad"}},
        {"RotateRight", RotateRight, {"da", "eb", "fc"}},
    };
    for (const auto& [name, transform, expected] : cases) {
        QImage image = Art(kPicture);
        transform(image);
        EXPECT_EQ(image.format(), QImage::Format_RGB888) << name;
        EXPECT_EQ(ArtOf(image), expected) << name;
    }
}

TEST(ImageTransformsTest, GrayScaleAveragesTheThreeComponents) {
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(10, 20, 31));
    image.setPixel(1, 0, qRgb(255, 0, 255));
    GrayScale(image);
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    // (10 + 20 + 31) / 3 = 61 / 3, which rounds down to 20, and (255 + 0 + 255) / 3 = 170.
    EXPECT_EQ(image.pixel(0, 0), qRgb(20, 20, 20));
    EXPECT_EQ(image.pixel(1, 0), qRgb(170, 170, 170));
}

} // namespace
} // namespace vellumo::skin
