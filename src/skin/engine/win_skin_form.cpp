/*
 * The core of a form skin: taking a top-level window over, following skin changes, giving the
 * window back, and sorting the window's events. Attach reads the window's frame facts, icon,
 * caption and state. When the skin data skins xcMainMenu it also takes the caption off and sizes
 * the frame, and it then installs itself as event filter and skins the children and the menu bar.
 * The frame state moves from Unattached through Fitting to Active when SKIN_MSG_ACTIVATE arrives,
 * and to Reskinning during SkinChanged. Painting and region cutting happen only in Active or
 * Reskinning. Unskin restores the window, while ReleaseWindow only lets it go.
 */
#include "skin/engine/win_skin_form.h"

#include "platform/qt_text.h"
#include "skin/controls/skin_control.h"
#include "skin/engine/control_walk.h"
#include "skin/engine/mdi_child_frame.h"
#include "skin/engine/skin_events.h"
#include "skin/engine/skin_manage.h"
#include "skin/engine/win_skin_menu.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace vellumo::skin {

namespace {

// Each border's image width, height and frame count are what the thickness computation takes.
BorderImageSize SizeOf(const TDataSkinBorder& border) {
    return {border.Image.width(), border.Image.height(), border.FrameCount};
}

// Caption texts are kept as code page 936 bytes; at most 1000 characters are read.
std::string CaptionOf(const QWidget& w) {
    return ToCp936(w.windowTitle().left(1000));
}

// A double click counts as a mouse event, so it reaches HandleMouse, whose default branch treats
// it as one.
bool IsMouseEvent(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseMove || type == QEvent::MouseButtonDblClick;
}

} // namespace

// attachment_ and painter_ keep references to frame_, which is declared before them and so is
// built first. The button row gets a repaint callback that does nothing once the window is gone,
// and a source of the cursor position in frame coordinates.
TWinSkinForm::TWinSkinForm(QWidget& window, WindowOrigin origin)
    : window_(&window), origin_(origin), attachment_(window, frame_, origin),
      buttons_(
          [this](const QRect& rect) {
              if (!window_.isNull()) {
                  window_->update(rect);
              }
          },
          [this] { return ToFrameCoordinates(QCursor::pos()); }),
      painter_(frame_, buttons_) {
    // Read once here and not followed if the setting changes later.
    doubleClickTime_ = QApplication::doubleClickInterval();
    // A destroyed window must not have its filter removed or its geometry touched: attached_ goes
    // false and the state becomes Destroyed, which the destructor, Unskin and PaintingAllowed all
    // check.
    connect(&window, &QObject::destroyed, this, [this] {
        buttons_.StopHoverWatch();
        attached_ = false;
        frame_.state = AttachState::Destroyed;
    });
}

TWinSkinForm::~TWinSkinForm() {
    // Controls are released whether or not the filter was still in place.
    if (attached_ && !window_.isNull()) {
        window_->removeEventFilter(this);
    }
    ReleaseControls();
}

bool TWinSkinForm::FrameSkinning() const {
    // False once the skin data is deleted, so frame work stops even while attached_ is still true.
    return !skinData_.isNull() && skinData_->SkinControls.Has(xcMainMenu);
}

const skin::SkinData* TWinSkinForm::CurrentSkin() const {
    // Null also when the skin data has loaded nothing, which keeps ComputeFrameMetrics and
    // painting from reading an empty skin.
    return skinData_.isNull() || skinData_->Empty() ? nullptr : &skinData_->Data();
}

void TWinSkinForm::Attach(TSkinData& skinData) {
    // A second Attach does nothing; Unskin must run first to reattach.
    if (attached_) {
        return;
    }
    // Set first: CaptureIcon reads the skin data's fallback icon.
    skinData_ = &skinData;
    QWidget& w = *window_;
    // The MDI role and the window state must be known before CaptionGoes is asked. The frame kind
    // and the icon must be known before ComputeFrameMetrics builds thicknesses and buttons.
    FindMdiRole();
    CaptureIcon();
    painter_.SetCaption(CaptionOf(w));
    attachment_.NoteClientSize();
    ReadWindowFacts();
    BuildSystemMenu();
    ReadWindowState();
    if (FrameSkinning()) {
        if (CaptionGoes()) {
            attachment_.RemoveCaption();
        }
        ComputeFrameMetrics();
        attachment_.TrackMouse();
    }
    w.installEventFilter(this);
    attached_ = true;
    AttachMdi();
    SkinChildren();
    // Only a menu bar that is a direct child is skinned, and only when the frame is skinned.
    if (auto* bar = w.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
        bar != nullptr && FrameSkinning()) {
        menuSkin_ = std::make_unique<TWinSkinMenu>(*bar, skinData);
    }
    TakeSkinFace();
    w.update();
}

void TWinSkinForm::ReadWindowFacts() {
    const QWidget& w = *window_;
    const Qt::WindowFlags flags = w.windowFlags();
    frame_.rightToLeft = w.layoutDirection() == Qt::RightToLeft;
    frame_.hasSystemMenu = flags.testFlag(Qt::WindowSystemMenuHint);
    frame_.hasMinimizeBox = flags.testFlag(Qt::WindowMinimizeButtonHint);
    // A fixed-size window gets no maximise box even when its flags ask for one.
    frame_.hasMaximizeBox = flags.testFlag(Qt::WindowMaximizeButtonHint) && !IsFixedSize(w);
    frame_.kind = DecideFrameKind(
        {flags.testFlag(Qt::FramelessWindowHint), !IsFixedSize(w), w.windowType() == Qt::Dialog});
}

void TWinSkinForm::CaptureIcon() {
    iconSize_ = window_->style()->pixelMetric(QStyle::PM_SmallIconSize);
    const QIcon icon = window_->windowIcon();
    if (!icon.isNull()) {
        iconBitmap_ = icon.pixmap(iconSize_, iconSize_).toImage();
        return;
    }
    iconBitmap_ = skinData_->Data().FallbackIcon;
    if (!iconBitmap_.isNull()) {
        return;
    }
    // The last main-form skin data with a fallback icon lends it.
    if (TSkinManage* manager = TSkinManage::Instance()) {
        // The loop does not stop at a match, so the last entry wins: with A and B both carrying an
        // icon, B's is used.
        for (const TSkinData* other : manager->SkinDataList()) {
            if (other->SkinFormtype == sfMainform && !other->Data().FallbackIcon.isNull()) {
                iconBitmap_ = other->Data().FallbackIcon;
            }
        }
    }
}

void TWinSkinForm::ComputeFrameMetrics() {
    const skin::SkinData* skin = CurrentSkin();
    if (skin == nullptr) {
        return;
    }
    const skin::SkinData& data = *skin;
    frame_.thickness =
        ComputeFrameThickness(SizeOf(data.LeftBorder), SizeOf(data.TopBorder),
                              SizeOf(data.RightBorder), SizeOf(data.BottomBorder), frame_.kind);
    // UpdateFrame adds this height to the top margin, so it starts at zero for each new skin.
    frame_.menuBarHeight = 0;
    // Rebuilt from the skin's caption button list, so a new skin can change the buttons.
    buttons_.Build(data.CaptionButtons, iconBitmap_);
}

void TWinSkinForm::ReadWindowState() {
    const Qt::WindowStates states = window_->windowState();
    if (states.testFlag(Qt::WindowMinimized)) {
        frame_.windowState = WindowState::Minimized;
    } else if (states.testFlag(Qt::WindowMaximized) || states.testFlag(Qt::WindowFullScreen)) {
        frame_.windowState = WindowState::Maximized;
    } else {
        frame_.windowState = WindowState::Normal;
    }
}

void TWinSkinForm::SkinChildren() {
    std::vector<QPointer<TSkinControl>> created =
        origin_ == WindowOrigin::OwnForm ? SkinFormControls(*this, *window_, *skinData_)
                                         : SkinForeignChildren(*window_, *this);
    // Appended, not replaced: calling this twice without ReleaseControls would keep both sets.
    controls_.insert(controls_.end(), created.begin(), created.end());
}

void TWinSkinForm::ReleaseControls() {
    for (const QPointer<TSkinControl>& control : controls_) {
        // Controls already deleted elsewhere are skipped through their QPointer.
        if (!control.isNull()) {
            control->Release();
        }
    }
    controls_.clear();
}

void TWinSkinForm::FitWindowToSkin(FitMode mode) {
    attachment_.FitToSkin(mode, skinData_->Data().Title, painter_.Caption(),
                          painter_.CaptionFont());
}

void TWinSkinForm::UpdateRegion() {
    painter_.UpdateRegion(*window_, skinData_->Data());
}

void TWinSkinForm::TakeSkinFace() {
    attachment_.TakeSkinColours(skinData_->Data().SkinColours);
}

void TWinSkinForm::SkinChanged() {
    TakeSkinFace();
    for (const QPointer<TSkinControl>& control : controls_) {
        if (!control.isNull()) {
            control->SkinChanged();
        }
    }
    // In Reskinning, SizeChanged still recuts the region for resizes caused by the refit below,
    // and painting stays allowed.
    frame_.state = AttachState::Reskinning;
    if (FrameSkinning() && OwnsFrame()) {
        // KeepClient keeps the client area and lets the frame grow or shrink around it.
        FitWindowToSkin(FitMode::KeepClient);
        // The region is cut again from the new skin's borders, also when the window keeps its
        // size, and never from the title band last painted in the old skin.
        painter_.Release(*window_);
        UpdateRegion();
    }
    frame_.state = AttachState::Active;
    window_->update();
}

// The menus and the hover watch go with the skin, whether the window stays or goes.
void TWinSkinForm::StopTracking() {
    buttons_.StopHoverWatch();
    systemMenu_.reset();
    menuSkin_.reset();
    mdiChildWatch_.reset();
}

void TWinSkinForm::Unskin() {
    // Runs before the attached_ check, so menus and the hover watch go even for a window that was
    // never attached.
    StopTracking();
    if (!attached_ || window_.isNull()) {
        return;
    }
    QWidget& w = *window_;
    w.removeEventFilter(this);
    attached_ = false;
    ReleaseControls();
    attachment_.GiveSkinColoursBack();
    // Colours come back for every window. Caption, geometry and region are restored only when the
    // frame was skinned.
    if (!FrameSkinning()) {
        return;
    }
    attachment_.RestoreCaption();
    attachment_.GiveBack();
    // Nowhere puts the window's own cursor back in place of any sizing cursor.
    ShowSizingCursor(HitPart::Nowhere);
    painter_.Release(w);
    frame_.state = AttachState::Unattached;
}

void TWinSkinForm::ReleaseWindow() {
    // Unlike Unskin, no colours, caption or geometry are restored, since the window is going.
    StopTracking();
    if (attached_ && !window_.isNull()) {
        window_->removeEventFilter(this);
    }
    attached_ = false;
    ReleaseControls();
    frame_.state = AttachState::Destroyed;
}

CaptionWindowFacts TWinSkinForm::WindowFacts() const {
    CaptionWindowFacts facts;
    facts.maximized = frame_.windowState == WindowState::Maximized;
    facts.active = frame_.active;
    facts.hasSystemMenu = frame_.hasSystemMenu;
    facts.hasMinimizeBox = frame_.hasMinimizeBox;
    facts.hasMaximizeBox = frame_.hasMaximizeBox;
    facts.mdiChildMaximized = MdiChildMaximized();
    facts.menuBarHeight = frame_.menuBarHeight;
    return facts;
}

void TWinSkinForm::PaintFrame(QPainter& painter) {
    if (PaintingAllowed()) {
        painter_.Paint(painter, *window_, skinData_->Data(), WindowFacts(), window_->windowIcon(),
                       iconSize_);
    }
}

void TWinSkinForm::UpdateFrame() {
    const FrameThickness& t = frame_.thickness;
    // Example: for a 300x200 window with thicknesses 4, 24, 4, 4 and no menu bar, inner is 292x172
    // at (4,24). Only the ring around it is repainted.
    const QRect inner = window_->rect().marginsRemoved(
        QMargins(t.left, t.top + frame_.menuBarHeight, t.right, t.bottom));
    window_->update(QRegion(window_->rect()).subtracted(QRegion(inner)));
}

bool TWinSkinForm::PaintingAllowed() const {
    // Fitting is excluded, so nothing is painted while FinishAttach resizes the window. Frameless
    // windows and MDI children that have their caption back are left to Qt.
    return (frame_.state == AttachState::Active || frame_.state == AttachState::Reskinning) &&
           frame_.kind != FrameKind::Frameless && FrameSkinning() && CurrentSkin() != nullptr &&
           OwnsFrame();
}

FrameSnapshot TWinSkinForm::Snapshot() const {
    FrameSnapshot snapshot;
    snapshot.frame = frame_;
    snapshot.textRect = painter_.TextRect();
    snapshot.rightButtonsLeft = buttons_.RightButtonsLeft();
    snapshot.buttons = buttons_.Buttons();
    snapshot.hotButton = buttons_.HotIndex();
    snapshot.lastSysMenuTick = lastSysMenuTick_;
    snapshot.systemMenu = systemMenu_.get();
    snapshot.menuSkin = menuSkin_.get();
    return snapshot;
}

bool TWinSkinForm::eventFilter(QObject* watched, QEvent* event) {
    // The filter also sees the system menu's events, so these are checked before the window test.
    if (watched == systemMenu_.get() && event->type() == QEvent::MouseButtonPress) {
        return HandleSystemMenuPress(static_cast<QMouseEvent&>(*event));
    }
    if (watched != window_) {
        return false;
    }
    const QEvent::Type type = event->type();
    // The skin query is answered even when the frame is not skinned, so any attached window
    // reports itself as skinned.
    if (type == SkinEventType(SKIN_MSG_QUERY)) {
        static_cast<SkinQueryEvent*>(event)->skinned = true;
        return true;
    }
    if (!FrameSkinning()) {
        return false;
    }
    // Every user-range event goes to HandleSkinMessage; those it does not know return false and
    // reach the window.
    if (type >= QEvent::User) {
        return HandleSkinMessage(*event);
    }
    if (IsMouseEvent(type)) {
        return HandleMouse(static_cast<QMouseEvent&>(*event));
    }
    if (type == QEvent::Paint) {
        return HandlePaint(*event);
    }
    // HandleWindowChange always returns false, so the window still handles these events itself.
    return HandleWindowChange(*event);
}

bool TWinSkinForm::HandleSkinMessage(QEvent& event) {
    const QEvent::Type type = event.type();
    if (type == SkinEventType(SKIN_MSG_ACTIVATE)) {
        FinishAttach();
        return true;
    }
    if (type == SkinEventType(SKIN_MSG_REPAINT_FRAME)) {
        window_->repaint();
        return true;
    }
    // The change is consumed for foreign windows too, but only own forms reskin.
    if (type == SkinEventType(SKIN_MSG_CHANGED)) {
        if (origin_ == WindowOrigin::OwnForm) {
            SkinChanged();
        }
        return true;
    }
    return false;
}

// The window is shown: it gets its size around the skinned frame and its region.
void TWinSkinForm::FinishAttach() {
    // The fit happens only the first time, from Unattached, and not while minimised or frameless.
    // The state is Fitting during the resize so that SizeChanged does not cut a region from
    // half-fitted geometry. Active is set again before UpdateRegion, which then cuts it once.
    if (frame_.state == AttachState::Unattached && frame_.windowState != WindowState::Minimized &&
        frame_.kind != FrameKind::Frameless && OwnsFrame()) {
        frame_.state = AttachState::Fitting;
        FitWindowToSkin(FitMode::ClientAtAttach);
        frame_.state = AttachState::Active;
        UpdateRegion();
    }
    // On later activations only the active flag, the hover watch and a repaint follow.
    frame_.state = AttachState::Active;
    frame_.active = ShownActive();
    buttons_.StartHoverWatch();
    window_->update();
}

bool TWinSkinForm::HandleWindowChange(QEvent& event) {
    switch (event.type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        ActivationChanged(event.type() == QEvent::WindowActivate);
        break;
    case QEvent::Leave:
        // The hot caption button stays hot until the hover watch sees the mouse elsewhere: a
        // popup opened by it takes the mouse, and a second click on it must still find it.
        ShowSizingCursor(HitPart::Nowhere);
        break;
    case QEvent::WindowTitleChange:
        painter_.SetCaption(CaptionOf(*window_));
        UpdateFrame();
        break;
    case QEvent::WindowStateChange:
        ReadWindowState();
        FollowCaptionStyle();
        MdiChildStateChanged();
        break;
    case QEvent::Resize:
        SizeChanged();
        break;
    default:
        break;
    }
    return false;
}

void TWinSkinForm::ActivationChanged(bool active) {
    // An MDI child takes its active look from its area's active child, not from the event.
    frame_.active = frame_.mdiRole == MdiRole::Child ? ShownActive() : active;
    // Before the first SKIN_MSG_ACTIVATE, activation is only recorded.
    if (frame_.state == AttachState::Unattached) {
        return;
    }
    if (active) {
        buttons_.StartHoverWatch();
    } else {
        buttons_.StopHoverWatch();
    }
    UpdateFrame();
}

// The window system draws the caption of a minimised window itself; otherwise the skin does.
// An MDI child follows its state once its area has finished the change.
void TWinSkinForm::FollowCaptionStyle() {
    if (frame_.state == AttachState::Unattached || frame_.mdiRole == MdiRole::Child) {
        return;
    }
    if (CaptionGoes()) {
        attachment_.RemoveCaption();
    } else {
        attachment_.RestoreCaption();
    }
}

void TWinSkinForm::SizeChanged() {
    if (frame_.windowState != WindowState::Minimized && OwnsFrame() &&
        (frame_.state == AttachState::Active || frame_.state == AttachState::Reskinning)) {
        UpdateRegion();
    }
}

bool TWinSkinForm::HandlePaint(QEvent& event) {
    if (!PaintingAllowed()) {
        return false;
    }
    // The window paints itself first; the frame goes over it, into the margins.
    static_cast<QObject*>(window_.data())->event(&event);
    QPainter painter(window_);
    PaintFrame(painter);
    return true;
}

bool TWinSkinForm::HandleMouse(QMouseEvent& event) {
    // Mouse events pass straight to the window when unattached, minimised, or when Qt draws the
    // frame of an MDI child.
    if (frame_.state == AttachState::Unattached || frame_.windowState == WindowState::Minimized ||
        !OwnsFrame()) {
        return false;
    }
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        return HandleMousePress(event);
    case QEvent::MouseButtonRelease:
        return HandleMouseRelease(event);
    case QEvent::MouseMove:
        return HandleMouseMove(event);
    default:
        // Only double clicks get here, since IsMouseEvent lets no other type through.
        return HandleDoubleClick(event);
    }
}

} // namespace vellumo::skin
