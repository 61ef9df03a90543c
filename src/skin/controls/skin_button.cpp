/*
 * Paints push buttons from the skin's Buttons image and drives their pressed and hot states
 * itself. BeforeMessage takes paint events and left presses away from the button; AfterMessage
 * follows keys, mouse moves, releases, enter and leave to update hot_ and pressed_, and clicks on
 * a release inside. One hot button per window is kept in a window property, so a newly hot button
 * cools the previous one. PaintSkin composes the face offscreen and calls DrawFaceContent for what
 * goes on it.
 */
#include "skin/controls/skin_button.h"

#include "skin/data/integer_scale_canvas.h"
#include "skin/data/nine_part.h"
#include "skin/rules/control_frames.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace vellumo::skin {

namespace {

// The window's hot push button is kept on the window, so only one is hot at a time.
constexpr char kHotButtonProperty[] = "vellumoSkinHotButton";

QPointer<TSkinButton> HotButtonOf(QWidget& window) {
    // A QPointer becomes null when its button is destroyed, so a deleted hot button reads as none.
    return window.property(kHotButtonProperty).value<QPointer<TSkinButton>>();
}

bool IsDefaultButton(const QAbstractButton& button) {
    const auto* push = qobject_cast<const QPushButton*>(&button);
    return push != nullptr && push->isDefault();
}

} // namespace

TSkinButton::TSkinButton(QAbstractButton& button, SkinControlKind kind, SkinHost& host)
    : TSkinControl(button, kind, host), button_(&button) {
    button.setAttribute(Qt::WA_Hover, true);
    // Repaints at once so the skinned face appears without waiting for another change.
    button.update();
}

TSkinButton::~TSkinButton() = default;

int TSkinButton::FaceFrame() const {
    return ButtonFaceFrame(
        {pressed_, hot_, IsDefaultButton(*button_), button_->hasFocus(), button_->isEnabled()});
}

bool TSkinButton::BeforeMessage(QEvent& event) {
    // Returning true lets the event reach the button; false keeps it from the button.
    switch (event.type()) {
    case QEvent::Paint: {
        // Without the element the button keeps its own look.
        const SkinData* skin = Skin();
        if (skin == nullptr || skin->Buttons.Image.isNull()) {
            return true;
        }
        PaintWindow();
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Only an enabled button's left press is taken; a double click counts as another press, so
        // each fast click still clicks.
        if (static_cast<QMouseEvent&>(event).button() != Qt::LeftButton || !button_->isEnabled()) {
            return true;
        }
        // The press no longer reaches the button, so focus is given here as a click would give it.
        if (button_->focusPolicy() & Qt::ClickFocus) {
            button_->setFocus(Qt::MouseFocusReason);
        }
        pressed_ = true;
        Redraw();
        return false;
    }
    default:
        return true;
    }
}

bool TSkinButton::WantsAfter(QEvent::Type type) const {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::Enter:
    case QEvent::Leave:
        return true;
    default:
        return TSkinControl::WantsAfter(type);
    }
}

void TSkinButton::AfterMessage(QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto& key = static_cast<QKeyEvent&>(event);
        if (key.key() == Qt::Key_Space && !key.isAutoRepeat()) {
            // Space shows the pressed face while held and the normal one on release; auto-repeats
            // are ignored so holding it does not flicker.
            pressed_ = event.type() == QEvent::KeyPress;
            Redraw();
        }
        break;
    }
    case QEvent::MouseMove: {
        // While the button holds the mouse, leaving its rectangle counts as leaving it.
        const QPoint at = static_cast<QMouseEvent&>(event).position().toPoint();
        if (!button_->rect().contains(at)) {
            MouseLeave();
        } else if (!hot_) {
            MouseEnter();
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto& mouse = static_cast<QMouseEvent&>(event);
        if (mouse.button() == Qt::LeftButton && pressed_) {
            pressed_ = false;
            Redraw();
            // The click fires only when the release lands inside, so a release at (-3, 5), just
            // off the left edge, redraws but does not click.
            if (button_->rect().contains(mouse.position().toPoint())) {
                button_->click();
            }
        }
        break;
    }
    case QEvent::Enter:
        MouseEnter();
        break;
    case QEvent::Leave:
        MouseLeave();
        break;
    default:
        TSkinControl::AfterMessage(event);
        break;
    }
}

void TSkinButton::MouseEnter() {
    if (!button_->isEnabled()) {
        return;
    }
    hot_ = true;
    Redraw();
    BecomeHotButton();
}

void TSkinButton::MouseLeave() {
    // A disabled button that is not pressed has nothing to undo; a pressed one is still reset so
    // it cannot stay pressed.
    if (!button_->isEnabled() && !pressed_) {
        return;
    }
    hot_ = false;
    pressed_ = false;
    Redraw();
    QWidget* window = button_->window();
    // Cleared only when the property still names this button, so another button's hot state
    // survives.
    if (HotButtonOf(*window) == this) {
        window->setProperty(kHotButtonProperty, QVariant());
    }
}

void TSkinButton::BecomeHotButton() {
    QWidget* window = button_->window();
    const QPointer<TSkinButton> previous = HotButtonOf(*window);
    if (previous == this) {
        return;
    }
    // Set before the previous button leaves, so its MouseLeave finds this button named and leaves
    // the property alone.
    window->setProperty(kHotButtonProperty, QVariant::fromValue(QPointer<TSkinButton>(this)));
    if (previous != nullptr) {
        previous->MouseLeave();
    }
}

void TSkinButton::PaintSkin(QPainter& painter, const QRect& rect) {
    const SkinData* skin = Skin();
    if (skin == nullptr || skin->Buttons.Image.isNull()) {
        return;
    }
    const int frame = FaceFrame();
    // Composed at the device's integer scale: whole-pixel bitmaps, text at full resolution.
    faceBitmap_ = IntegerScaleCanvas(rect.size(), QImage::Format_ARGB32_Premultiplied, painter);
    if (faceBitmap_.isNull()) {
        return;
    }
    faceBitmap_.fill(ToQColor(skin->SkinColours.ButtonFace));
    {
        QPainter face(&faceBitmap_);
        DrawBitmapsUnsmoothed(face);
        DrawElement(face, QRect(QPoint(0, 0), rect.size()), 5, frame, skin->Buttons);
        DrawFaceContent(face, QRect(QPoint(0, 0), rect.size()), frame);
    }
    painter.drawImage(rect.topLeft(), faceBitmap_);
}

void TSkinButton::DrawFaceContent(QPainter& face, const QRect& rect, int frame) {
    const SkinData& skin = *Skin();
    const TDataSkinButton& element = skin.Buttons;
    // ButtonTextColour chooses among the element's normal, mouse-over and pressed colours by
    // frame, with the skin's ButtonText also given.
    const uint32_t colour = ButtonTextColour(
        skin.SkinColours.ButtonText,
        {element.NormalColour, element.MouseOverColour, element.PressedColour}, frame);
    face.setFont(button_->font());
    face.setPen(ToQColor(colour));
    const int flags = Qt::AlignHCenter | Qt::TextShowMnemonic | Qt::TextExpandTabs;
    // Measured first so ButtonTextTop can place the caption vertically; the flags centre it
    // horizontally.
    const QRect measured = face.boundingRect(rect, flags, button_->text());
    const QRect textRect(rect.left(), rect.top() + ButtonTextTop(rect.height(), measured.height()),
                         rect.width(), measured.height());
    face.drawText(textRect, flags, button_->text());
}

void TSkinBitButton::DrawFaceContent(QPainter& face, const QRect& rect, int frame) {
    const QIcon icon = Button().icon();
    if (icon.isNull()) {
        TSkinButton::DrawFaceContent(face, rect, frame);
        return;
    }
    const QSize size = Button().iconSize();
    const QPixmap glyph = icon.pixmap(size, Button().isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const int spacing = 4;
    face.setFont(Button().font());
    const int textWidth = face.fontMetrics().horizontalAdvance(Button().text());
    const int total = size.width() + (Button().text().isEmpty() ? 0 : spacing + textWidth);
    // Icon and caption are centred as one block: a 16-pixel icon, 4 of spacing and 40-pixel text
    // in an 80-wide face give a total of 60 and a left of 10.
    const int left = rect.left() + (rect.width() - total) / 2;
    face.drawPixmap(left, rect.top() + (rect.height() - size.height()) / 2, glyph);
    // The caption goes right of the icon in a rect one pixel wider than its text, and the base
    // class draws it there in the frame's colour.
    const QRect textRect(left + size.width() + spacing, rect.top(), textWidth + 1, rect.height());
    TSkinButton::DrawFaceContent(face, textRect, frame);
}

} // namespace vellumo::skin
