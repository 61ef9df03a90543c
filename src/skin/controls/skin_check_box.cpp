/*
 * Paints the glyph of check boxes and radio buttons from the skin's Buttons strips. StripOf picks
 * the check or radio strip and its frame count; GlyphFrameNow turns the button's checked, partly
 * checked and enabled state into a strip frame through GlyphFrame; PaintSkin places the glyph over
 * the style's indicator with PlaceGlyph, fills the area with ButtonFace and draws that frame.
 */
#include "skin/controls/skin_check_box.h"

#include "skin/data/nine_part.h"
#include "skin/data/qt_geometry.h"
#include "skin/rules/glyph_place.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPainter>
#include <QStyle>

namespace vellumo::skin {

namespace {

struct GlyphStrip {
    const QImage* image = nullptr;
    int frames = 0;
};

GlyphStrip StripOf(const SkinData& skin, GlyphKind kind) {
    const TDataSkinButton& buttons = skin.Buttons;
    if (kind == GlyphKind::Check) {
        return {&buttons.CheckImage, buttons.CheckFrameCount};
    }
    return {&buttons.RadioImage, buttons.RadioFrameCount};
}

} // namespace

TSkinGlyphButton::TSkinGlyphButton(QAbstractButton& button, SkinControlKind kind, GlyphKind glyph,
                                   SkinHost& host)
    : TSkinControl(button, kind, host), button_(&button), glyph_(glyph) {
    button.update();
}

TSkinCheckBox::TSkinCheckBox(QAbstractButton& button, SkinHost& host)
    : TSkinGlyphButton(button, SkinControlKind::CheckBox, GlyphKind::Check, host) {}

TSkinRadioButton::TSkinRadioButton(QAbstractButton& button, SkinHost& host)
    : TSkinGlyphButton(button, SkinControlKind::RadioButton, GlyphKind::Radio, host) {}

int TSkinGlyphButton::GlyphFrameNow() const {
    GlyphState state;
    state.checked = button_->isChecked();
    if (const auto* check = qobject_cast<const QCheckBox*>(button_)) {
        // A QCheckBox's three-state value overrides isChecked, so a partly checked box is
        // indeterminate and not checked.
        state.indeterminate = check->checkState() == Qt::PartiallyChecked;
        state.checked = check->checkState() == Qt::Checked;
    }
    state.disabled = !button_->isEnabled();
    const SkinData* skin = Skin();
    const int frames = skin != nullptr ? StripOf(*skin, glyph_).frames : 0;
    return GlyphFrame(glyph_, frames, state);
}

void TSkinGlyphButton::PaintSkin(QPainter& painter, const QRect& rect) {
    const SkinData& skin = *Skin();
    const GlyphStrip strip = StripOf(skin, glyph_);
    // An empty image or a strip without frames draws nothing, which also keeps the width division
    // below from dividing by zero.
    if (strip.image->isNull() || strip.frames <= 0) {
        return;
    }
    // Frames sit side by side: a 64-pixel-wide strip of 4 frames gives 16-pixel glyphs, each the
    // full strip height.
    const int glyphWidth = strip.image->width() / strip.frames;
    const int glyphHeight = strip.image->height();
    const int checkMark = button_->style()->pixelMetric(
        glyph_ == GlyphKind::Check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
        nullptr, button_);
    // Under right-to-left layout the text is on the glyph's left.
    const bool leftText = button_->layoutDirection() == Qt::RightToLeft;
    const GlyphPlacement place =
        PlaceGlyph(glyph_, ToWinRect(rect), glyphWidth, glyphHeight, checkMark, leftText);
    painter.fillRect(ToQRect(place.fill), ToQColor(skin.SkinColours.ButtonFace));
    DrawStripFrame(painter, ToQRect(place.glyph), strip.frames, GlyphFrameNow(), *strip.image);
}

} // namespace vellumo::skin
