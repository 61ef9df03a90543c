/*
 * Checks IntegerScaleCanvas, which makes an image of a logical size at the whole-number scale at
 * or below the target painter's device pixel ratio. It also checks that bitmaps drawn on that
 * canvas after DrawBitmapsUnsmoothed repeat their pixels rather than blending them.
 */
#include "skin/data/integer_scale_canvas.h"

#include "skin/data/nine_part.h"
#include "skin_builder.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <climits>

namespace vellumo::skin {
namespace {

using testing::Art;
using testing::ArtOf;
using Rows = std::vector<std::string>;

// An image standing for a device of `ratio`, to paint on.
QImage DeviceOf(double ratio) {
    QImage device(8, 8, QImage::Format_RGB32);
    device.setDevicePixelRatio(ratio);
    return device;
}

struct CanvasCase {
    double ratio;
    int scale;
};

TEST(IntegerScaleCanvasTest, HoldsTheLogicalSizeAtTheWholeScaleBelowTheRatio) {
    // The scale is the ratio rounded down: 1.25 and 1.5 give 1, and 2.5 gives 2.
    const CanvasCase cases[] = {{1, 1}, {1.25, 1}, {1.5, 1}, {2, 2}, {2.5, 2}, {3, 3}};
    for (const CanvasCase& c : cases) {
        QImage device = DeviceOf(c.ratio);
        QPainter target(&device);
        const QImage canvas = IntegerScaleCanvas({30, 7}, QImage::Format_RGB32, target);
        // At a ratio of 2.5, a 30×7 logical canvas becomes 60×14 pixels with a ratio of 2, and
        // stays 30×7 device-independent.
        EXPECT_EQ(canvas.size(), QSize(30 * c.scale, 7 * c.scale)) << c.ratio;
        EXPECT_EQ(canvas.devicePixelRatio(), c.scale) << c.ratio;
        EXPECT_EQ(canvas.deviceIndependentSize(), QSizeF(30, 7)) << c.ratio;
    }
}

TEST(IntegerScaleCanvasTest, AnEmptyOrHugeSizeGivesNoCanvas) {
    QImage device = DeviceOf(3);
    QPainter target(&device);
    EXPECT_TRUE(IntegerScaleCanvas({0, 7}, QImage::Format_RGB32, target).isNull());
    EXPECT_TRUE(IntegerScaleCanvas({-4, 7}, QImage::Format_RGB32, target).isNull());
    // At scale 3, a width of INT_MAX / 2 times 3 exceeds INT_MAX, and the result is a null image.
    EXPECT_TRUE(IntegerScaleCanvas({INT_MAX / 2, 1}, QImage::Format_RGB32, target).isNull());
}

TEST(IntegerScaleCanvasTest, WithoutAnActivePainterTheScaleIsOne) {
    // A painter with no device gives a scale of 1, leaving the size unchanged.
    const QPainter idle;
    EXPECT_EQ(IntegerScaleCanvas({5, 5}, QImage::Format_RGB32, idle).size(), QSize(5, 5));
}

TEST(IntegerScaleCanvasTest, BitmapsRepeatEachPixelWithoutBlending) {
    QImage device = DeviceOf(2);
    QPainter target(&device);
    // At ratio 2, the 4×2 logical canvas is 8×4 pixels.
    QImage canvas = IntegerScaleCanvas({4, 2}, QImage::Format_RGB32, target);
    QPainter painter(&canvas);
    // Smoothing asked for earlier is turned off again: only the bitmap's colours remain.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    DrawBitmapsUnsmoothed(painter);
    DrawFrame(painter, QRect(0, 0, 4, 2), Art({"abcd", "efgh"}), Transparency::Opaque, 1, 1);
    painter.end();
    // Each logical pixel of the 4×2 art becomes a 2×2 block of the 8×4 canvas, which is what the
    // rows below spell out.
    canvas.setDevicePixelRatio(1);
    EXPECT_EQ(ArtOf(canvas), (Rows{
                                 "aabbccdd",
                                 "aabbccdd",
                                 "eeffgghh",
                                 "eeffgghh",
                             }));
}

} // namespace
} // namespace vellumo::skin
