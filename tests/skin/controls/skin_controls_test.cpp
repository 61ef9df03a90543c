/*
 * Tests how the bundled skin takes over a form's controls. BundledSkinTest supplies the controls
 * and Skin(); each test finds the skin object attached to a control through TSkinControl::Of,
 * drives the control with mouse, key, focus or enable changes, and checks the skin's state
 * (pressed, hot, frame numbers) or compares grabbed pictures with the skin's images and colours.
 * ScrollBarTest adds access to the list's vertical bar and the state the skin keeps for it. A
 * released control must paint and behave as a plain Qt control again.
 */
#include "bundled_skin_form.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_check_box.h"
#include "skin/controls/skin_com_box.h"
#include "skin/controls/skin_scrollbar.h"
#include "skin/rules/control_frames.h"
#include "skin/rules/glyph_place.h"

#include <QEnterEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

namespace vellumo::skin::testing {
namespace {

// Null when the control has no skin object or its skin is of another class, since qobject_cast
// gives null on a mismatch.
template <typename T> T* SkinOf(QWidget* control) {
    return qobject_cast<T*>(TSkinControl::Of(*control));
}

// The grey level of the darkest pixel away from the border of a button's picture.
int DarkestInside(const QImage& image) {
    int darkest = 255;
    // The 5-pixel margin keeps the face's border out of the search, so on a button the darkest
    // pixel left is the text's.
    for (int y = 5; y < image.height() - 5; ++y) {
        for (int x = 5; x < image.width() - 5; ++x) {
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
    }
    return darkest;
}

QRgb Rgb(TColor colour) {
    return ToQColor(colour).rgb();
}

TEST_F(BundledSkinTest, ControlsGetTheirSkinKinds) {
    EXPECT_NE(SkinOf<TSkinButton>(controls->ok), nullptr);
    EXPECT_NE(SkinOf<TSkinCheckBox>(controls->check), nullptr);
    EXPECT_NE(SkinOf<TSkinRadioButton>(controls->radio), nullptr);
    EXPECT_NE(SkinOf<TSkinScrollbar>(controls->list), nullptr);
    EXPECT_NE(SkinOf<TSkinComBox>(controls->combo), nullptr);
    // The edit has no skin class of its own here, so its kind is read instead.
    EXPECT_EQ(TSkinControl::Of(*controls->edit)->Kind(), SkinControlKind::Edit);
}

TEST_F(BundledSkinTest, ButtonPressedAndReleasedElsewhereDoesNotClick) {
    QPushButton* button = controls->cancel;
    TSkinButton* skin = SkinOf<TSkinButton>(button);
    ASSERT_NE(skin, nullptr);
    QSignalSpy clicked(button, &QPushButton::clicked);
    const QPoint centre = button->rect().center();

    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(skin->Pressed());
    // Frame 2 is the face shown while pressed, as the space-key test also finds.
    EXPECT_EQ(skin->FaceFrame(), 2);
    // The button itself never saw the press.
    EXPECT_FALSE(button->isDown());
    // Leaving the button while the mouse is down drops the pressed state.
    QTest::mouseMove(button, QPoint(-30, -30));
    EXPECT_FALSE(skin->Pressed());
    // Coming back does not arm it again.
    QTest::mouseMove(button, centre);
    EXPECT_FALSE(skin->Pressed());
    // The press was cancelled on leaving, so releasing over the button must not click.
    QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
    EXPECT_EQ(clicked.count(), 0);

    // A plain click afterwards still clicks, so the cancelled press left nothing stuck.
    QTest::mouseClick(button, Qt::LeftButton, {}, centre);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(BundledSkinTest, SpaceKeyPressesTheFaceAndClicks) {
    QPushButton* button = controls->cancel;
    TSkinButton* skin = SkinOf<TSkinButton>(button);
    QSignalSpy clicked(button, &QPushButton::clicked);
    button->setFocus();
    QTest::keyPress(button, Qt::Key_Space);
    EXPECT_TRUE(skin->Pressed());
    EXPECT_EQ(skin->FaceFrame(), 2);
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_FALSE(skin->Pressed());
    EXPECT_EQ(skin->FaceFrame(), 4); // focused
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(BundledSkinTest, OnlyOneHotButtonPerWindow) {
    TSkinButton* ok = SkinOf<TSkinButton>(controls->ok);
    TSkinButton* cancel = SkinOf<TSkinButton>(controls->cancel);
    // The one enter event goes to each button in turn; (5,5) lies inside both.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(controls->ok, &enter);
    EXPECT_TRUE(ok->Hot());
    EXPECT_EQ(ok->FaceFrame(), 4);
    QCoreApplication::sendEvent(controls->cancel, &enter);
    EXPECT_TRUE(cancel->Hot());
    // Entering cancel must clear ok's hot state even though ok received no leave event.
    EXPECT_FALSE(ok->Hot());
    EXPECT_EQ(ok->FaceFrame(), 5); // the default button again
}

TEST_F(BundledSkinTest, DisabledDefaultButtonShowsFrame3AndGreyText) {
    TSkinButton* skin = SkinOf<TSkinButton>(controls->ok);
    // The reference is the grey level of the skin's button text colour; a tolerance of 3 allows
    // small differences in how the text is drawn.
    const int buttonText = qGray(Rgb(Skin().SkinColours.ButtonText));
    EXPECT_EQ(skin->FaceFrame(), 5);
    // The darkest pixel inside the face's border is the text's.
    EXPECT_NEAR(DarkestInside(controls->ok->grab().toImage()), buttonText, 3);

    controls->ok->setEnabled(false);
    const int grey = DarkestInside(controls->ok->grab().toImage());
    EXPECT_EQ(skin->FaceFrame(), 3);
    // Disabled, the default button shows frame 3 and its text in kDisabledTextColour.
    EXPECT_NEAR(grey, qGray(kDisabledTextColour), 3);
    // The face is composed off screen and copied in one piece.
    EXPECT_EQ(skin->FaceBitmap().deviceIndependentSize().toSize(), controls->ok->size());
}

// Whether the glyph frame of the strip shows at its place in the control's picture.
void ExpectGlyphShown(QWidget* control, const QImage& strip, int frames, int frame,
                      GlyphKind kind) {
    const QImage picture = control->grab().toImage();
    // The strip holds equal frames side by side: a 156-pixel strip of 12 frames gives 13-pixel
    // frames, and frame 9 starts at x = 8 * 13 = 104.
    const int width = strip.width() / frames;
    const int checkMark = control->style()->pixelMetric(
        kind == GlyphKind::Check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
        nullptr, control);
    // The glyph's place is computed from the control's whole rectangle, one frame's size and the
    // style's indicator width for that kind of glyph.
    const GlyphPlacement place = PlaceGlyph(kind, {0, 0, control->width(), control->height()},
                                            width, strip.height(), checkMark, false);
    int compared = 0;
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            // The alpha channel is masked off on both sides so only red, green and blue are
            // compared.
            const QRgb source = strip.pixel((frame - 1) * width + x, y) & 0xFFFFFF;
            // Pixels of this one colour in the strip are not compared; every other pixel must
            // appear unchanged in the picture.
            if (source == 0xFF00FF) {
                continue;
            }
            ASSERT_EQ(picture.pixel(place.glyph.left + x, place.glyph.top + y) & 0xFFFFFF, source)
                << "frame " << frame << " at " << x << "," << y;
            ++compared;
        }
    }
    // At least one pixel must have been compared, or a frame made only of skipped pixels would
    // pass without checking anything.
    EXPECT_GT(compared, 0);
}

TEST_F(BundledSkinTest, CheckBoxGlyphFramesOfATwelveFrameStrip) {
    const TDataSkinButton& buttons = Skin().Buttons;
    ASSERT_EQ(buttons.CheckFrameCount, 12);
    auto* skin = SkinOf<TSkinCheckBox>(controls->check);
    EXPECT_EQ(skin->GlyphFrameNow(), 1);
    ExpectGlyphShown(controls->check, buttons.CheckImage, 12, 1, GlyphKind::Check);

    controls->check->setCheckState(Qt::PartiallyChecked);
    // In the 12-frame strip an unchecked enabled box shows frame 1, a partly checked one frame 9,
    // and a checked but disabled one frame 8.
    EXPECT_EQ(skin->GlyphFrameNow(), 9);
    ExpectGlyphShown(controls->check, buttons.CheckImage, 12, 9, GlyphKind::Check);

    controls->check->setCheckState(Qt::Checked);
    controls->check->setEnabled(false);
    EXPECT_EQ(skin->GlyphFrameNow(), 8);
    ExpectGlyphShown(controls->check, buttons.CheckImage, 12, 8, GlyphKind::Check);
}

TEST_F(BundledSkinTest, RadioGlyphOfAnEightFrameStrip) {
    const TDataSkinButton& buttons = Skin().Buttons;
    ASSERT_EQ(buttons.RadioFrameCount, 8);
    controls->radio->setChecked(true);
    // A checked radio button shows frame 5 of its 8-frame strip.
    EXPECT_EQ(SkinOf<TSkinRadioButton>(controls->radio)->GlyphFrameNow(), 5);
    ExpectGlyphShown(controls->radio, buttons.RadioImage, 8, 5, GlyphKind::Radio);
}

TEST_F(BundledSkinTest, EditBorderInShadowWithWhiteInside) {
    const QImage picture = controls->edit->grab().toImage();
    const QRgb shadow = Rgb(Skin().SkinColours.ButtonShadow);
    // The outermost ring of pixels is in the shadow colour and the pixels just inside it are
    // white.
    EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, shadow & 0xFFFFFF);
    EXPECT_EQ(picture.pixel(picture.width() - 1, picture.height() / 2) & 0xFFFFFF,
              shadow & 0xFFFFFF);
    EXPECT_EQ(picture.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() - 2) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(BundledSkinTest, PanelTakesTheFaceColourAndGivesItBack) {
    const QColor face = ToQColor(Skin().SkinColours.ButtonFace);
    // While skinned, the panel holds a palette of its own whose Button and ButtonText colours come
    // from the skin.
    EXPECT_TRUE(controls->panel->testAttribute(Qt::WA_SetPalette));
    EXPECT_EQ(controls->panel->palette().color(QPalette::Button), face);
    EXPECT_EQ(controls->panel->palette().color(QPalette::ButtonText),
              ToQColor(Skin().SkinColours.ButtonText));
    // After Release the skin object is gone, so Of returns null.
    TSkinControl::Of(*controls->panel)->Release();
    // A panel without a palette of its own inherits its window's again.
    EXPECT_FALSE(controls->panel->testAttribute(Qt::WA_SetPalette));
    EXPECT_EQ(controls->panel->palette(), controls->panel->parentWidget()->palette());
    EXPECT_EQ(TSkinControl::Of(*controls->panel), nullptr);
}

TEST_F(BundledSkinTest, ReleasedButtonPaintsItselfAgain) {
    const QImage skinned = controls->cancel->grab().toImage();
    TSkinControl::Of(*controls->cancel)->Release();
    // Once released, the button must look different from its skinned picture and still click.
    EXPECT_NE(controls->cancel->grab().toImage(), skinned);
    QSignalSpy clicked(controls->cancel, &QPushButton::clicked);
    QTest::mouseClick(controls->cancel, Qt::LeftButton, {}, controls->cancel->rect().center());
    EXPECT_EQ(clicked.count(), 1);
}

class ScrollBarTest : public BundledSkinTest {
protected:
    QScrollBar* Bar() const { return controls->list->verticalScrollBar(); }
    const TSkinScrollbar::BarState& State() const {
        // Dereferences StateOf's result, so the skin must know this bar before State() is called.
        return *SkinOf<TSkinScrollbar>(controls->list)->StateOf(*Bar());
    }
    int Extent() const { return Bar()->width(); }
    int Length() const { return Bar()->height(); }
    // Paints the bar so the skin reads its thumb.
    void Paint() const { (void)Bar()->grab(); }
};

TEST_F(ScrollBarTest, BarIsComposedFromTheSkinAndStretched) {
    ASSERT_TRUE(Bar()->isVisible());
    const QImage picture = Bar()->grab().toImage();
    // The thumb the skin stored must equal ComputeThumb for the bar's length and width with the
    // slider at value 0.
    const ThumbGeometry thumb =
        ComputeThumb({}, Length(), Extent(),
                     ScrollInfoFromSlider(Bar()->minimum(), Bar()->maximum(), Bar()->pageStep(), 0),
                     Extent(), 8);
    EXPECT_EQ(State().thumb, thumb);
    // The skin's composed bar, scaled to the widget and converted to the grab's format, must match
    // the grab pixel for pixel.
    const QImage composed = ComposeScrollBar(Skin(), {false, Length(), Extent(), thumb, 0})
                                .scaled(Bar()->size())
                                .convertToFormat(picture.format());
    EXPECT_EQ(picture, composed);
}

TEST_F(ScrollBarTest, ArrowsAndTrackStepByTheSkinsOwnParts) {
    Paint();
    // The bar's width s is also each arrow's length, so track positions start at s.
    const int s = Extent();
    const ThumbGeometry thumb = State().thumb;
    // The down arrow is the last s pixels of the painted bar.
    QTest::mouseClick(Bar(), Qt::LeftButton, {}, QPoint(s / 2, Length() - s / 2));
    EXPECT_EQ(Bar()->value(), Bar()->singleStep());
    // The track below the thumb pages down.
    const int belowThumb = s + thumb.thumbPos + thumb.thumbSize + 5;
    // Asserted so a click that misses the track stops the test before the value checks.
    ASSERT_EQ(ScrollHitAt(belowThumb, s, State().thumb), ScrollHit::PageDown);
    QTest::mouseClick(Bar(), Qt::LeftButton, {}, QPoint(s / 2, belowThumb));
    // One arrow step plus one page: singleStep + pageStep.
    EXPECT_EQ(Bar()->value(), Bar()->singleStep() + Bar()->pageStep());
    // The up arrow steps back.
    QTest::mouseClick(Bar(), Qt::LeftButton, {}, QPoint(s / 2, 2));
    // The up arrow takes off one singleStep, leaving pageStep, and no part stays pressed
    // afterwards.
    EXPECT_EQ(Bar()->value(), Bar()->pageStep());
    EXPECT_EQ(State().scrollPart, 0);
}

TEST_F(ScrollBarTest, DraggingTheThumbScrollsAndShowsThePressedThumb) {
    Paint();
    const int s = Extent();
    const ThumbGeometry thumb = State().thumb;
    // The grip is the middle of the thumb in the bar's own coordinates.
    const QPoint grip(s / 2, s + thumb.thumbPos + thumb.thumbSize / 2);
    QTest::mousePress(Bar(), Qt::LeftButton, {}, grip);
    EXPECT_TRUE(State().dragging);
    EXPECT_EQ(State().scrollPart, 6);
    QTest::mouseMove(Bar(), grip + QPoint(0, 40));
    const ScrollInfo info =
        ScrollInfoFromSlider(Bar()->minimum(), Bar()->maximum(), Bar()->pageStep(), 0);
    // DragPosition turns a 40-pixel move from the thumb's start into a value; it must be above 0
    // for the drag to have scrolled.
    const int expected = DragPosition(thumb.thumbPos, 40, thumb, info);
    EXPECT_GT(expected, 0);
    EXPECT_EQ(Bar()->value(), expected);
    // The thumb follows the pointer by exactly the 40 pixels moved.
    EXPECT_EQ(State().thumb.thumbPos, thumb.thumbPos + 40);
    // Far past the end: the last position.
    QTest::mouseMove(Bar(), grip + QPoint(0, 5000));
    EXPECT_EQ(Bar()->value(), Bar()->maximum());
    // Releasing ends the drag and keeps the value the drag reached.
    QTest::mouseRelease(Bar(), Qt::LeftButton, {}, grip + QPoint(0, 5000));
    EXPECT_FALSE(State().dragging);
    EXPECT_EQ(State().scrollPart, 0);
    EXPECT_EQ(Bar()->value(), Bar()->maximum());
}

TEST_F(BundledSkinTest, ComboBoxFrameFollowsFocusAndDisabling) {
    TSkinComBox* skin = SkinOf<TSkinComBox>(controls->combo);
    // Focus goes to ok first so the combo box starts unfocused at frame 1, then shows frame 4 when
    // focused and frame 3 when disabled.
    controls->ok->setFocus();
    EXPECT_EQ(skin->FrameNow(), 1);
    controls->combo->setFocus();
    EXPECT_EQ(skin->FrameNow(), 4);
    controls->combo->setEnabled(false);
    EXPECT_EQ(skin->FrameNow(), 3);
}

} // namespace
} // namespace vellumo::skin::testing
