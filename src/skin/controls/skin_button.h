#pragma once

#include "skin/controls/skin_control.h"

#include <QImage>

class QAbstractButton;

namespace vellumo::skin {

// A push button painted from the Buttons element (frames 1 normal, 2 pressed, 3 disabled,
// 4 hot or focused, 5 default). The skin takes the left button press away from the button
// and clicks it itself on the release over it; leaving the button forgets the press, so a
// release elsewhere does not click and coming back does not arm it again.
class TSkinButton : public TSkinControl {
    Q_OBJECT

public:
    TSkinButton(QAbstractButton& button, SkinControlKind kind, SkinHost& host);
    ~TSkinButton() override;

    bool Hot() const { return hot_; }
    bool Pressed() const { return pressed_; }
    int FaceFrame() const;
    const QImage& FaceBitmap() const { return faceBitmap_; }

protected:
    bool BeforeMessage(QEvent& event) override;
    void AfterMessage(QEvent& event) override;
    bool WantsAfter(QEvent::Type type) const override;
    void PaintSkin(QPainter& painter, const QRect& rect) override;
    // Draws what goes on the face: the caption (and for bit buttons the glyph).
    virtual void DrawFaceContent(QPainter& face, const QRect& rect, int frame);
    QAbstractButton& Button() const { return *button_; }

private:
    void MouseEnter();
    void MouseLeave();
    void BecomeHotButton();

    QAbstractButton* button_;
    bool hot_ = false;
    bool pressed_ = false;
    QImage faceBitmap_;
};

// A push button with an icon: the face of a push button with the glyph left of the caption.
class TSkinBitButton : public TSkinButton {
    Q_OBJECT

public:
    using TSkinButton::TSkinButton;

protected:
    void DrawFaceContent(QPainter& face, const QRect& rect, int frame) override;
};

} // namespace vellumo::skin
