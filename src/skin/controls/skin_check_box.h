#pragma once

#include "skin/controls/skin_control.h"
#include "skin/rules/control_frames.h"

class QAbstractButton;

namespace vellumo::skin {

// Check boxes and radio buttons: the control paints itself, text included; then the skin
// paints its glyph from the Buttons element's check or radio strip over the control's box.
// The control repaints itself on every change of its checked state, so painting after its
// own paint event is all the skin needs.
class TSkinGlyphButton : public TSkinControl {
    Q_OBJECT

public:
    TSkinGlyphButton(QAbstractButton& button, SkinControlKind kind, GlyphKind glyph,
                     SkinHost& host);

    // The strip frame the current state shows.
    int GlyphFrameNow() const;

protected:
    void PaintSkin(QPainter& painter, const QRect& rect) override;

private:
    QAbstractButton* button_;
    GlyphKind glyph_;
};

class TSkinCheckBox : public TSkinGlyphButton {
    Q_OBJECT

public:
    TSkinCheckBox(QAbstractButton& button, SkinHost& host);
};

class TSkinRadioButton : public TSkinGlyphButton {
    Q_OBJECT

public:
    TSkinRadioButton(QAbstractButton& button, SkinHost& host);
};

} // namespace vellumo::skin
