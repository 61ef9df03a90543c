/*
 * Skins a form holding a group box, progress bar, slider, spin box, tab widget, tree and status
 * bar, then checks that each control gets the skin control class meant for it. It also checks that
 * the grabbed pictures take their pixels from the matching skin elements. Before each test the
 * fixture starts the bundled skin on a fresh form and waits until the form is skinned. The tests
 * then read element images from that skin's data and compare them pixel by pixel with the grabs,
 * ignoring alpha.
 */
#include "bundled_skin_form.h"
#include "skin/controls/skin_group_box.h"
#include "skin/controls/skin_list_view.h"
#include "skin/controls/skin_progress.h"
#include "skin/controls/skin_status_bar.h"
#include "skin/controls/skin_tab.h"
#include "skin/controls/skin_track_bar.h"
#include "skin/controls/skin_up_down.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace vellumo {

// A form with the controls the program's own windows do not contain.
class MoreControlsForm : public QWidget {
    Q_OBJECT

public:
    // The progress bar sits inside the group box, and the other six controls stack in one column
    // in the order of the loop below.
    MoreControlsForm() {
        setWindowTitle("More controls");
        auto* layout = new QVBoxLayout(this);
        group = new QGroupBox("Group", this);
        auto* inside = new QVBoxLayout(group);
        progress = new QProgressBar(group);
        // A 0 to 100 range at 30 gives the progress test its 30% fill, and with the text hidden
        // the grab holds only the painted bar.
        progress->setRange(0, 100);
        progress->setValue(30);
        progress->setTextVisible(false);
        inside->addWidget(progress);
        slider = new QSlider(Qt::Horizontal, this);
        spin = new QSpinBox(this);
        tabs = new QTabWidget(this);
        // The pages are created without a parent; addTab hands them to the tab widget.
        tabs->addTab(new QWidget, "First");
        tabs->addTab(new QWidget, "Second");
        tree = new QTreeWidget(this);
        tree->setHeaderLabels({"Title", "Price"});
        status = new QStatusBar(this);
        status->addWidget(new QLabel("Ready"));
        for (QWidget* w :
             std::initializer_list<QWidget*>{group, slider, spin, tabs, tree, status}) {
            layout->addWidget(w);
        }
        resize(360, 520);
    }

    QGroupBox* group;
    QProgressBar* progress;
    QSlider* slider;
    QSpinBox* spin;
    QTabWidget* tabs;
    QTreeWidget* tree;
    QStatusBar* status;
};

} // namespace vellumo

namespace vellumo::skin::testing {
namespace {

// Each test gets a freshly skinned form, and SetUp stops the test if the shown form still has no
// skin after waiting.
class TableMembersTest : public SkinEngineTest {
protected:
    void SetUp() override {
        SkinEngineTest::SetUp();
        more = std::make_unique<MoreControlsForm>();
        skinData = &StartSkin(*more, BundledSkin());
        ShowAndActivate(*more);
        ASSERT_NE(WaitForSkin(*more), nullptr);
    }
    void TearDown() override {
        // Destroys the form while the base fixture is still set up, before its own teardown runs.
        more.reset();
        SkinEngineTest::TearDown();
    }
    // Reads the data behind the TSkinData that StartSkin returned, so it is only valid after
    // SetUp.
    const SkinData& Skin() const { return skinData->Data(); }

    std::unique_ptr<MoreControlsForm> more;
    TSkinData* skinData = nullptr;
};

// Gives null both when no skin control is attached and when the attached one is of another class.
template <typename T> T* SkinOf(QWidget* control) {
    return qobject_cast<T*>(TSkinControl::Of(*control));
}

// Drops the top byte so colours compare without alpha; for example, 0x80123456 becomes 0x123456.
QRgb Opaque(QRgb pixel) {
    return pixel & 0xFFFFFF;
}

// The tab control and the list view also skin a part of their own, a bar and a header. The ASSERTs
// stop the test before either part is read through a null pointer.
TEST_F(TableMembersTest, EachControlGetsItsMember) {
    EXPECT_NE(SkinOf<TSkinGroupBox>(more->group), nullptr);
    EXPECT_NE(SkinOf<TSkinProgress>(more->progress), nullptr);
    EXPECT_NE(SkinOf<TSkinTrackBar>(more->slider), nullptr);
    EXPECT_NE(SkinOf<TSkinUpDown>(more->spin), nullptr);
    ASSERT_NE(SkinOf<TSkinTab>(more->tabs), nullptr);
    EXPECT_NE(SkinOf<TSkinTab>(more->tabs)->Bar(), nullptr);
    EXPECT_NE(SkinOf<TSkinStatusBar>(more->status), nullptr);
    ASSERT_NE(SkinOf<TSkinListView>(more->tree), nullptr);
    EXPECT_NE(SkinOf<TSkinListView>(more->tree)->Header(), nullptr);
}

TEST_F(TableMembersTest, GroupBoxFrameInShadow) {
    const QImage picture = more->group->grab().toImage();
    // The frame line runs at half the title's font height. Five pixels below that on the left edge
    // lies on the frame's side, and so does the bottom-right corner pixel.
    const int top = QFontMetrics(more->group->font()).height() / 2;
    EXPECT_EQ(Opaque(picture.pixel(0, top + 5)),
              Opaque(ToQColor(Skin().SkinColours.ButtonShadow).rgb()));
    EXPECT_EQ(Opaque(picture.pixel(picture.width() - 1, picture.height() - 1)),
              Opaque(ToQColor(Skin().SkinColours.ButtonShadow).rgb()));
}

TEST_F(TableMembersTest, ProgressChunksUpToThePosition) {
    // FilledWidth scales the position into the width: 200 × 30 / 100 = 60. A position above the
    // maximum fills all 200, and an empty range (10 to 10) fills nothing.
    EXPECT_EQ(TSkinProgress::FilledWidth(200, 0, 100, 30), 60);
    EXPECT_EQ(TSkinProgress::FilledWidth(200, 0, 100, 150), 200);
    EXPECT_EQ(TSkinProgress::FilledWidth(200, 10, 10, 10), 0);
    const TDataSkinBorder& element = *Skin().Progress;
    ASSERT_FALSE(element.Image2.isNull());
    const QImage picture = more->progress->grab().toImage();
    // The inside is the bar's rectangle less the element's four border sizes. The chunk image is
    // stretched to that height only, so its first column lines up with the inside's left edge.
    const QRect inside = more->progress->rect().adjusted(
        element.LeftWidth, element.TopHeight, -element.RightWidth, -element.BottomHeight);
    const QImage chunk = element.Image2.scaled(element.Image2.width(), inside.height());
    // The sample is taken at half the inside height, in the first column of the fill.
    const int y = inside.height() / 2;
    EXPECT_EQ(Opaque(picture.pixel(inside.left(), inside.top() + y)), Opaque(chunk.pixel(0, y)));
    // Beyond 30% the bar's own centre shows, not the chunk.
    more->progress->setValue(0);
    const QImage empty = more->progress->grab().toImage();
    EXPECT_NE(Opaque(empty.pixel(inside.left(), inside.top() + y)), Opaque(chunk.pixel(0, y)));
}

TEST_F(TableMembersTest, TrackBarThumbFromItsElement) {
    const QRect thumb = SkinOf<TSkinTrackBar>(more->slider)->ThumbRect();
    ASSERT_FALSE(thumb.isEmpty());
    const QImage picture = more->slider->grab().toImage();
    const QImage& strip = Skin().TrackbarThumbHorz->Image;
    // A frame count of zero is treated as one frame, so the divisions below never divide by zero.
    const int frames = std::max(Skin().TrackbarThumbHorz->FrameCount, 1);
    // Cuts the second frame out of the strip, starting one frame width in, and scales it to the
    // thumb's size so it can be compared with the painted thumb.
    const QImage frame =
        strip.copy(strip.width() / frames, 0, strip.width() / frames, strip.height())
            .scaled(thumb.size());
    const QPoint centre(thumb.width() / 2, thumb.height() / 2);
    // Stops the test if the sampled frame pixel is pure magenta, so the comparison is made against
    // a colour the thumb actually shows.
    ASSERT_NE(Opaque(frame.pixel(centre)), 0xFF00FFu);
    EXPECT_EQ(Opaque(picture.pixel(thumb.topLeft() + centre)), Opaque(frame.pixel(centre)));
}

TEST_F(TableMembersTest, UpDownHalvesFollowTheControlsState) {
    // While enabled, the halves use frames 1 and 5. Disabling the spin box moves each half two
    // frames on, to 3 and 7.
    TSkinUpDown* skin = SkinOf<TSkinUpDown>(more->spin);
    EXPECT_FALSE(skin->HalfRect(UpDownHalf::UpOrLeft).isEmpty());
    EXPECT_EQ(skin->FrameOf(UpDownHalf::UpOrLeft), 1);
    EXPECT_EQ(skin->FrameOf(UpDownHalf::DownOrRight), 5);
    more->spin->setEnabled(false);
    EXPECT_EQ(skin->FrameOf(UpDownHalf::UpOrLeft), 3);
    EXPECT_EQ(skin->FrameOf(UpDownHalf::DownOrRight), 7);
}

TEST_F(TableMembersTest, HeaderSectionsFromTheHeaderbar) {
    QHeaderView* header = more->tree->header();
    const QImage picture = header->viewport()->grab().toImage();
    const QImage& image = Skin().Headerbar->Image;
    // The nine-part cut copies the corner 1:1.
    EXPECT_EQ(Opaque(picture.pixel(0, 0)), Opaque(image.pixel(0, 0)));
}

TEST_F(TableMembersTest, ReleasingTheTabControlReleasesItsBar) {
    TSkinTab* tab = SkinOf<TSkinTab>(more->tabs);
    // Releasing only the tab control must also detach the skin from its tab bar, so Of then finds
    // no skin control on the bar.
    tab->Release();
    EXPECT_EQ(TSkinControl::Of(*more->tabs->tabBar()), nullptr);
}

} // namespace
} // namespace vellumo::skin::testing

#include "skin_table_members_test.moc"
