#pragma once

#include "skin/rules/control_selection.h"

#include <QEvent>
#include <QObject>
#include <QRect>

class QPainter;
class QWidget;

namespace vellumo::skin {

struct SkinData;
class SkinHost;

// The skin object of one control of a skinned window. It sits in front of the control's
// event handling as an event filter: `BeforeMessage` sees every event first and may keep it
// from the control; the control then handles it, and `AfterMessage` runs (for the events
// `WantsAfter` names; the skin hands those to the control itself, so event filters installed
// on the control before the skin do not see them). Removing the filter gives the control its
// own handling back. The kinds paint their controls from the skin; this base repaints on focus
// and enabled changes.
class TSkinControl : public QObject {
    Q_OBJECT

public:
    // Attaches itself to `control` and lives as long as the control, unless released. `host`
    // is the form skin of the control's window; it tells the skin in use at each paint.
    TSkinControl(QWidget& control, SkinControlKind kind, SkinHost& host);
    ~TSkinControl() override;

    SkinControlKind Kind() const { return kind_; }
    QWidget* Control() const { return control_; }

    // A new skin was loaded.
    virtual void SkinChanged();
    // Gives the control back and frees this object.
    void Release();

    // The skin control attached to a widget, or null.
    static TSkinControl* Of(const QWidget& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // False keeps the event from the control and from AfterMessage (it counts as handled).
    virtual bool BeforeMessage(QEvent& event);
    virtual void AfterMessage(QEvent& event);
    // Whether AfterMessage wants to see events of this type after the control's handling.
    virtual bool WantsAfter(QEvent::Type type) const;
    // Paints the skin over the control; `rect` is the control's rectangle at (0, 0).
    virtual void PaintSkin(QPainter& painter, const QRect& rect);
    // Gives back what attaching changed on the control.
    virtual void RestoreControl() {}

    // Paints the skin on the control; only inside the control's paint event.
    void PaintWindow();
    // Asks the control to repaint without erasing.
    void Redraw();
    // Follows presses and releases of the mouse into `pressed` (true while the left button
    // holds the control down) and repaints; false for any other event.
    bool TrackPress(QEvent& event, bool& pressed);
    // The skin in use now, as the host tells it; null while none is active.
    const SkinData* Skin() const;
    // The host, for the skin controls of a control's own parts.
    SkinHost& Host() const { return *host_; }

private:
    QWidget* control_;
    SkinControlKind kind_;
    SkinHost* host_;
};

// Creates the skin control of a kind for a control of a window that `host` skins.
TSkinControl* CreateSkinControl(SkinControlKind kind, QWidget& control, SkinHost& host);

} // namespace vellumo::skin
