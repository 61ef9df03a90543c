#pragma once

#include "skin/rules/caption_buttons.h"
#include "skin/rules/frame_metrics.h"
#include "skin/rules/hit_test.h"
#include "skin/rules/nc_object.h"
#include "skin/data/skin_data.h"
#include "skin/engine/win_skin_data.h"
#include "skin/rules/window_commands.h"

#include <QFont>
#include <QImage>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMdiArea;
class QMenu;
class QMouseEvent;
class QPainter;

namespace vellumo::skin {

class TSkinControl;
class TWinSkinMenu;

// A caption button of one window: its skin data (a copy, since icon buttons get the
// window's icon) and its place and state.
struct TWinSysButton : TNCObject {
    TDataSkinSysButton SkinButton;
};

// The skin of one top-level window: it takes the frame and the caption away from the window
// system, paints borders, title band, caption text and caption buttons from the skin into
// the window's contents margins, cuts the window region from the transparent border pixels,
// runs the caption buttons and window commands, and keeps the skin controls of the
// window's children. It is an event filter on the window; what it does not handle goes on
// to the window.
class TWinSkinForm : public QObject {
    Q_OBJECT

public:
    enum class AttachState { Unattached, Active, Reskinning, Destroying, Fitting, Destroyed };
    enum class MdiRole { None, Frame, Child };

    // `isForm`: one of our own forms, else a foreign window (message box, file dialog).
    TWinSkinForm(QWidget& window, bool isForm);
    ~TWinSkinForm() override;

    // Takes a form over: as Attach, and the form's colour becomes the skin's ButtonFace.
    void AttachForm(TSkinData& skinData);
    // Takes the window over: frame facts, caption off, frame thicknesses, children.
    void Attach(TSkinData& skinData);

    void ComputeFrameMetrics();
    void FreeSysButtons() { SysButtons.clear(); }
    // Keeps the client size while the frame changes thickness; a message box or dialog is
    // widened for a long caption.
    void FitWindowToSkin(bool keepClient);
    void UpdateRegion();
    void SkinChanged();
    // Gives the window its frame, size, colour and children back.
    void Unskin();
    // The window is going: let it go without touching its geometry.
    void ReleaseWindow();

    // Paints borders and title band over what the window painted.
    void PaintFrame(QPainter& painter);

    // Caption buttons and commands.
    void DoCaptionAction(QPoint globalPoint);
    void ShowSystemMenu(QPoint globalPoint);
    void ToggleMaximize();
    void ToggleMinimize();
    void RestoreWindow();
    // The caption button at a point in frame coordinates, or null.
    TWinSysButton* ButtonAt(QPoint framePoint);
    QPoint ToFrameCoordinates(QPoint globalPoint) const;

    QWidget* Handle() const { return window_.data(); }
    TSkinData* SkinData() const { return skinData_.data(); }
    AttachState State() const { return state_; }
    bool Active() const { return active_; }
    WindowState CurrentWindowState() const { return windowState_; }
    FrameKind Kind() const { return frameKind_; }
    MdiRole Role() const { return mdiRole_; }
    const FrameThickness& Thickness() const { return thickness_; }
    bool CaptionRemoved() const { return captionRemoved_; }
    const QImage& TitleBitmap() const { return titleBitmap_; }
    const QRect& TextRect() const { return textRect_; }
    int RightButtonsLeft() const { return rightButtonsLeft_; }
    TNCObject* HotObject() const { return tracker_.HotObject(); }
    const std::vector<TWinSysButton>& Buttons() const { return SysButtons; }
    const std::vector<QPointer<TSkinControl>>& Controls() const { return controls_; }
    QMenu* SystemMenu() const { return systemMenu_.get(); }
    // The skinned menu bar of a form that has one, or null.
    TWinSkinMenu* MenuSkin() const { return menuSkin_.get(); }
    bool HoverTimerActive() const { return hoverTimer_.isActive(); }
    std::optional<uint32_t> LastSysMenuTick() const { return lastSysMenuTick_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FrameSkinning() const;
    void SetCaptionStyle(bool takeOff);
    void SetFormColour(const QColor& colour);
    void ReadWindowState();
    void CaptureIcon();
    void BuildSystemMenu();
    void SkinChildren();
    void ReleaseControls();
    void SetNonClientMargins(bool on);
    void ApplyStateChange(const StateChange& change);
    void SendToMdiChild(StateCommand command, bool close);
    bool MdiChildMaximized() const;
    CaptionWindowFacts WindowFacts() const;
    bool PaintingAllowed() const;
    // Repaints the frame alone, not the window's contents.
    void UpdateFrame();

    // Painting (win_skin_form_paint.cpp).
    QImage RenderBorder(const TDataSkinBorder& border, QSize size) const;
    void PaintTitle(QPainter& title, const FrameParts& parts);
    void DrawCaptionText(QPainter& painter, const QRect& band);
    void LayoutCaptionButtons(int width);
    void DrawCaptionButtons(QPainter& painter);

    // Mouse and frame events (win_skin_form_mouse.cpp).
    bool HandleMousePress(QMouseEvent& event);
    bool HandleMouseRelease(QMouseEvent& event);
    bool HandleMouseMove(QMouseEvent& event);
    bool HandleDoubleClick(QMouseEvent& event);
    void HoverTick();
    // A sizing cursor over the borders of a sizeable window; the window's own elsewhere.
    void ShowSizingCursor(HitPart part);
    HitPart HitAt(QPoint framePoint) const;
    void RepaintButton(TNCObject& button);

    QPointer<QWidget> window_;
    const bool isForm_;
    QPointer<TSkinData> skinData_;
    AttachState state_ = AttachState::Unattached;
    bool attached_ = false; // the event filter is in place
    bool active_ = false;
    WindowState windowState_ = WindowState::Normal;
    FrameKind frameKind_ = FrameKind::Fixed;
    MdiRole mdiRole_ = MdiRole::None;
    QPointer<QMdiArea> mdiClient_;
    bool hasSystemMenu_ = false;
    bool hasMinimizeBox_ = false;
    bool hasMaximizeBox_ = false;
    bool captionRemoved_ = false;
    bool rightToLeft_ = false;
    FrameThickness thickness_;
    int menuBarHeight_ = 0;
    QMargins savedMargins_;
    bool marginsSet_ = false;
    QSize clientAtAttach_;
    bool savedMouseTracking_ = false;
    QMargins savedLayoutMargins_;
    bool layoutWidened_ = false;
    std::string captionText_; // code page 936
    const std::string captionPrefix_ = "  ";
    QFont captionFont_;
    QImage iconBitmap_;
    int iconSize_ = 16;
    QImage titleBitmap_;
    QRect textRect_;
    int rightButtonsLeft_ = 0;
    int paintWidth_ = 0;
    std::vector<TWinSysButton> SysButtons;
    HotTracker tracker_;
    QTimer hoverTimer_;
    std::unique_ptr<QMenu> systemMenu_;
    std::unique_ptr<TWinSkinMenu> menuSkin_;
    std::optional<uint32_t> lastSysMenuTick_;
    int doubleClickTime_ = 400;
    std::vector<QPointer<TSkinControl>> controls_;
    QRegion region_;
    QSize regionSize_;
    bool hasRegion_ = false;
    QColor savedColor_;
    // A caption drag or border drag that the platform does not carry out itself.
    bool ownCursor_ = false; // the window set a cursor of its own
    bool sizingCursor_ = false;
    HitPart dragPart_ = HitPart::Nowhere;
    QPoint dragStartGlobal_;
    QRect dragStartGeometry_;
};

} // namespace vellumo::skin
