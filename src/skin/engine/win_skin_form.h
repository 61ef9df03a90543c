#pragma once

#include "skin/controls/skin_host.h"
#include "skin/engine/caption_button_row.h"
#include "skin/engine/form_attachment.h"
#include "skin/engine/form_frame_state.h"
#include "skin/engine/frame_painter.h"
#include "skin/engine/mdi_child_command.h"
#include "skin/engine/win_skin_data.h"
#include "skin/rules/hit_test.h"
#include "skin/rules/window_commands.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMouseEvent;
class QPainter;

namespace vellumo::skin {

class MdiChildWatch;
class TSkinControl;
class TWinSkinMenu;

// The state of a form skin's frame at one moment.
struct FrameSnapshot {
    FormFrameState frame;
    QRect textRect;
    int rightButtonsLeft = 0;
    std::vector<TWinSysButton> buttons;
    std::optional<size_t> hotButton; // index into `buttons`
    std::optional<uint32_t> lastSysMenuTick;
    QMenu* systemMenu = nullptr;
    TWinSkinMenu* menuSkin = nullptr; // the skinned menu bar of a form that has one
};

// The skin of one top-level window: it takes the frame and the caption away from the window
// system, paints borders, title band, caption text and caption buttons from the skin into
// the window's contents margins, cuts the window region from the transparent border pixels,
// runs the caption buttons and window commands, and keeps the skin controls of the
// window's children. It is an event filter on the window; what it does not handle goes on
// to the window.
class TWinSkinForm : public QObject, public SkinHost {
    Q_OBJECT

public:
    using AttachState = skin::AttachState;
    using MdiRole = skin::MdiRole;

    TWinSkinForm(QWidget& window, WindowOrigin origin);
    ~TWinSkinForm() override;

    // Takes the window over: frame facts, caption off, frame thicknesses, children, and the
    // skin's ButtonFace as the window's face colour.
    void Attach(TSkinData& skinData);

    void ComputeFrameMetrics();
    void FreeSysButtons() { buttons_.Clear(); }
    void SkinChanged();
    // Gives the window its frame, size, colour and children back.
    void Unskin();
    // The window is going: let it go without touching its geometry.
    void ReleaseWindow();

    // Paints borders and title band over what the window painted.
    void PaintFrame(QPainter& painter);
    void ShowSystemMenu(QPoint globalPoint);
    // The manager's MdiMaximized changed: an MDI child takes its caption off or puts it back.
    void MdiMaximizedChanged();

    const skin::SkinData* CurrentSkin() const override;

    QWidget* Handle() const { return window_.data(); }
    TSkinData* SkinData() const { return skinData_.data(); }
    AttachState State() const { return frame_.state; }
    MdiRole Role() const { return frame_.mdiRole; }
    FrameSnapshot Snapshot() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Event handlers (this file): one for each kind of event the filter passes on.
    bool HandleSkinMessage(QEvent& event);
    bool HandleWindowChange(QEvent& event);
    bool HandlePaint(QEvent& event);
    bool HandleMouse(QMouseEvent& event);
    void FinishAttach();
    void ActivationChanged(bool active);
    void SizeChanged();
    void FollowCaptionStyle();

    bool FrameSkinning() const;
    bool PaintingAllowed() const;
    void ReadWindowFacts();
    void ReadWindowState();
    void CaptureIcon();
    void SkinChildren();
    // The window's face takes the skin's ButtonFace.
    void TakeSkinFace();
    void ReleaseControls();
    void StopTracking();
    void FitWindowToSkin(FitMode mode);
    void UpdateRegion();
    // Repaints the frame alone, not the window's contents.
    void UpdateFrame();
    CaptionWindowFacts WindowFacts() const;

    // Window commands (win_skin_form_commands.cpp).
    void BuildSystemMenu();
    // What an opening of the system menu at `now` does after the last one.
    SystemMenuRequest SystemMenuRequestAt(uint32_t now, bool buttonHot) const;
    // A press on the system menu button while its menu is open, within the double-click
    // time of the opening, closes the window.
    bool HandleSystemMenuPress(const QMouseEvent& event);
    void DoCaptionAction(QPoint globalPoint);
    void ApplyStateChange(const StateChange& change);
    void ToggleMaximize();
    void ToggleMinimize();
    void RestoreWindow();
    // Closes the window once the current event is handled.
    void CloseWindow();
    void SendToActiveMdiChild(MdiChildCommand command);
    bool MdiChildMaximized() const;

    // MDI frames and children (win_skin_form_mdi.cpp).
    void FindMdiRole();
    void AttachMdi();
    // Whether the caption goes when the window is taken over or its state changes: not while
    // minimised, and for an MDI child only while it is normal and no child is maximised.
    bool CaptionGoes() const;
    // Whether the skin draws the frame now: an MDI child leaves it to Qt while its caption
    // is back.
    bool OwnsFrame() const;
    // Takes an MDI child's caption off or puts it back as its state and MdiMaximized say.
    void FollowMdiChildState();
    void MdiChildStateChanged();
    // Whether the window shows as active: an MDI child while it is its area's active child.
    bool ShownActive() const;
    void ActivateWindow();

    // Mouse (win_skin_form_mouse.cpp).
    bool HandleMousePress(QMouseEvent& event);
    bool HandleMouseRelease(QMouseEvent& event);
    bool HandleMouseMove(QMouseEvent& event);
    bool HandleDoubleClick(QMouseEvent& event);
    bool FollowDrag(QMouseEvent& event);
    void StartDrag(HitPart part, QMouseEvent& event);
    // A sizing cursor over the borders of a sizeable window; the window's own elsewhere.
    void ShowSizingCursor(HitPart part);
    HitPart HitAt(QPoint framePoint) const;
    QPoint ToFrameCoordinates(QPoint globalPoint) const;

    QPointer<QWidget> window_;
    const WindowOrigin origin_;
    QPointer<TSkinData> skinData_;
    bool attached_ = false; // the event filter is in place
    FormFrameState frame_;
    FormAttachment attachment_;
    CaptionButtonRow buttons_;
    FramePainter painter_;
    QPointer<QMdiArea> mdiClient_;
    QPointer<QMdiSubWindow> mdiChild_;
    std::unique_ptr<MdiChildWatch> mdiChildWatch_;
    QImage iconBitmap_;
    int iconSize_ = 16;
    std::unique_ptr<QMenu> systemMenu_;
    std::unique_ptr<TWinSkinMenu> menuSkin_;
    std::optional<uint32_t> lastSysMenuTick_;
    int doubleClickTime_ = 400;
    std::vector<QPointer<TSkinControl>> controls_;
    // A caption drag or border drag that the platform does not carry out itself.
    bool sizingCursor_ = false;
    HitPart dragPart_ = HitPart::Nowhere;
    QPoint dragStartGlobal_;
    QRect dragStartGeometry_;
};

} // namespace vellumo::skin
