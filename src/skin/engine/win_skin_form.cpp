#include "skin/engine/win_skin_form.h"

#include "platform/code_page.h"
#include "skin/rules/caption_text.h"
#include "skin/engine/control_walk.h"
#include "skin/controls/skin_control.h"
#include "skin/engine/skin_events.h"
#include "skin/engine/skin_manage.h"
#include "skin/engine/win_skin_data.h"
#include "skin/engine/win_skin_menu.h"

#include <QApplication>
#include <QDateTime>
#include <QFontDatabase>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace vellumo::skin {

namespace {

BorderImageSize SizeOf(const TDataSkinBorder& border) {
    return {border.Image.width(), border.Image.height(), border.FrameCount};
}

bool IsFixedSize(const QWidget& w) {
    return w.minimumSize() == w.maximumSize();
}

// Caption texts are kept as code page 936 bytes; at most 1000 characters are read.
std::string CaptionOf(const QWidget& w) {
    return Utf8ToCp936(w.windowTitle().left(1000).toStdString());
}

// Asks a window for its layout again, as a message box sizes itself at a layout request.
void RequestLayout(QWidget& w) {
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(&w, &request);
}

} // namespace

TWinSkinForm::TWinSkinForm(QWidget& window, bool isForm)
    : window_(&window), isForm_(isForm),
      tracker_([this](TNCObject& button) { RepaintButton(button); }) {
    hoverTimer_.setInterval(250);
    connect(&hoverTimer_, &QTimer::timeout, this, &TWinSkinForm::HoverTick);
    doubleClickTime_ = QApplication::doubleClickInterval();
    connect(&window, &QObject::destroyed, this, [this] {
        hoverTimer_.stop();
        attached_ = false;
        state_ = AttachState::Destroyed;
    });
}

TWinSkinForm::~TWinSkinForm() {
    if (attached_ && !window_.isNull()) {
        window_->removeEventFilter(this);
    }
    ReleaseControls();
}

bool TWinSkinForm::FrameSkinning() const {
    return !skinData_.isNull() && skinData_->SkinControls.Has(xcMainMenu);
}

void TWinSkinForm::AttachForm(TSkinData& skinData) {
    Attach(skinData);
    savedColor_ = window_->palette().color(window_->backgroundRole());
    SetFormColour(ToQColor(skinData.Data().SkinColours.ButtonFace));
}

// The form's colour is the colour of its background role.
void TWinSkinForm::SetFormColour(const QColor& colour) {
    QPalette palette = window_->palette();
    palette.setColor(window_->backgroundRole(), colour);
    window_->setPalette(palette);
}

void TWinSkinForm::Attach(TSkinData& skinData) {
    if (attached_) {
        return;
    }
    skinData_ = &skinData;
    QWidget& w = *window_;
    const Qt::WindowFlags flags = w.windowFlags();
    rightToLeft_ = w.layoutDirection() == Qt::RightToLeft;
    captionFont_ = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    captionFont_.setBold(true);
    CaptureIcon();
    captionText_ = CaptionOf(w);
    clientAtAttach_ = w.size();

    hasSystemMenu_ = flags.testFlag(Qt::WindowSystemMenuHint);
    hasMinimizeBox_ = flags.testFlag(Qt::WindowMinimizeButtonHint);
    hasMaximizeBox_ = flags.testFlag(Qt::WindowMaximizeButtonHint) && !IsFixedSize(w);
    BuildSystemMenu();
    ReadWindowState();
    mdiClient_ = w.findChild<QMdiArea*>(QString(), Qt::FindDirectChildrenOnly);
    mdiRole_ = mdiClient_.isNull() ? MdiRole::None : MdiRole::Frame;
    if (mdiClient_) {
        connect(mdiClient_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow*) {
            if (TSkinManage* manager = TSkinManage::Instance()) {
                manager->SetMdiMaximized(MdiChildMaximized());
            }
            window_->update();
        });
    }
    frameKind_ = DecideFrameKind(
        {flags.testFlag(Qt::FramelessWindowHint), !IsFixedSize(w), w.windowType() == Qt::Dialog});

    if (FrameSkinning()) {
        if (windowState_ != WindowState::Minimized) {
            SetCaptionStyle(true);
        }
        ComputeFrameMetrics();
        savedMouseTracking_ = w.hasMouseTracking();
        w.setMouseTracking(true);
        ownCursor_ = w.testAttribute(Qt::WA_SetCursor);
    }
    w.installEventFilter(this);
    attached_ = true;
    SkinChildren();
    if (auto* bar = w.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
        bar != nullptr && FrameSkinning()) {
        menuSkin_ = std::make_unique<TWinSkinMenu>(*bar, skinData);
    }
    w.update();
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
        for (const TSkinData* other : manager->SkinDataList()) {
            if (other->SkinFormtype == sfMainform && !other->Data().FallbackIcon.isNull()) {
                iconBitmap_ = other->Data().FallbackIcon;
            }
        }
    }
}

void TWinSkinForm::ComputeFrameMetrics() {
    if (skinData_.isNull() || skinData_->Empty()) {
        return;
    }
    const skin::SkinData& data = skinData_->Data();
    thickness_ =
        ComputeFrameThickness(SizeOf(data.LeftBorder), SizeOf(data.TopBorder),
                              SizeOf(data.RightBorder), SizeOf(data.BottomBorder), frameKind_);
    menuBarHeight_ = 0;
    SysButtons.clear();
    SysButtons.reserve(data.CaptionButtons.size());
    for (const TDataSkinSysButton& skinButton : data.CaptionButtons) {
        TWinSysButton button;
        button.SkinButton = skinButton;
        if (IsIconButton(skinButton.Action)) {
            if (button.SkinButton.Image.isNull()) {
                button.SkinButton.Image = iconBitmap_;
            }
            button.SkinButton.FrameCount = 1;
        }
        SysButtons.push_back(std::move(button));
    }
}

void TWinSkinForm::SetCaptionStyle(bool takeOff) {
    if (frameKind_ == FrameKind::Frameless || takeOff == captionRemoved_) {
        return;
    }
    QWidget& w = *window_;
    const Qt::WindowFlags flags = w.windowFlags().setFlag(Qt::FramelessWindowHint, takeOff);
    // Never hide and show the window to change its frame: hiding a modal dialog would end
    // its event loop. The platform window is told directly, the widget only records it.
    w.overrideWindowFlags(flags);
    if (QWindow* handle = w.windowHandle()) {
        handle->setFlags(flags);
    }
    captionRemoved_ = takeOff;
}

void TWinSkinForm::ReadWindowState() {
    const Qt::WindowStates states = window_->windowState();
    if (states.testFlag(Qt::WindowMinimized)) {
        windowState_ = WindowState::Minimized;
    } else if (states.testFlag(Qt::WindowMaximized) || states.testFlag(Qt::WindowFullScreen)) {
        windowState_ = WindowState::Maximized;
    } else {
        windowState_ = WindowState::Normal;
    }
}

void TWinSkinForm::SkinChildren() {
    std::vector<QPointer<TSkinControl>> created =
        isForm_ ? SkinFormControls(*this, *window_, *skinData_) : SkinForeignChildren(*window_);
    controls_.insert(controls_.end(), created.begin(), created.end());
}

void TWinSkinForm::ReleaseControls() {
    for (const QPointer<TSkinControl>& control : controls_) {
        if (!control.isNull()) {
            control->Release();
        }
    }
    controls_.clear();
}

void TWinSkinForm::SetNonClientMargins(bool on) {
    QWidget& w = *window_;
    if (!on) {
        if (marginsSet_) {
            w.setContentsMargins(savedMargins_);
            marginsSet_ = false;
        }
        return;
    }
    if (!marginsSet_) {
        savedMargins_ = w.contentsMargins();
        marginsSet_ = true;
    }
    w.setContentsMargins(savedMargins_ + QMargins(thickness_.left, thickness_.top + menuBarHeight_,
                                                  thickness_.right, thickness_.bottom));
}

void TWinSkinForm::FitWindowToSkin(bool keepClient) {
    QWidget& w = *window_;
    if (frameKind_ == FrameKind::Frameless) {
        return;
    }
    // The client size: what the window holds inside the frame it has now.
    QSize client = clientAtAttach_;
    if (keepClient) {
        client = marginsSet_ ? w.size().shrunkBy(w.contentsMargins() - savedMargins_) : w.size();
    }
    SetNonClientMargins(true);
    if (windowState_ == WindowState::Maximized) {
        return;
    }
    WinSize fitted =
        FittedWindowSize({client.width(), client.height()}, thickness_, menuBarHeight_);
    auto* messageBox = qobject_cast<QMessageBox*>(&w);
    if (!keepClient && !isForm_ && w.windowType() == Qt::Dialog && w.layout() != nullptr) {
        captionText_ = CaptionOf(w);
        const TDataSkinTitle& title = skinData_->Data().Title;
        CaptionRoom room;
        room.captionLength = static_cast<int>(captionText_.size());
        room.blankWidth = QFontMetrics(captionFont_).horizontalAdvance(QLatin1Char(' '));
        room.frameLeft = thickness_.left;
        room.frameRight = thickness_.right;
        room.textShift = title.LeftWidth;
        room.textRightClip = title.RightWidth;
        room.textBackLeft = title.TextBackLeft;
        room.textBackRight = title.TextBackRight;
        const CaptionWidening widening = WidenForCaption(fitted.width, room);
        if (widening.width > fitted.width) {
            // The children move right by half the growth; the layout carries them, since a
            // message box sets its fixed size again from its layout at every request.
            QLayout& layout = *w.layout();
            savedLayoutMargins_ = layout.contentsMargins();
            layoutWidened_ = true;
            const int growth = widening.width - fitted.width;
            layout.setContentsMargins(savedLayoutMargins_ + QMargins(widening.childShift, 0,
                                                                     growth - widening.childShift,
                                                                     0));
            fitted.width = widening.width;
        }
    }
    if (messageBox != nullptr) {
        RequestLayout(w);
    } else if (IsFixedSize(w)) {
        w.setFixedSize(fitted.width, fitted.height);
    } else {
        w.resize(fitted.width, fitted.height);
    }
}

void TWinSkinForm::SkinChanged() {
    if (isForm_) {
        SetFormColour(ToQColor(skinData_->Data().SkinColours.ButtonFace));
    }
    for (const QPointer<TSkinControl>& control : controls_) {
        if (!control.isNull()) {
            control->SkinChanged();
        }
    }
    state_ = AttachState::Reskinning;
    if (FrameSkinning()) {
        FitWindowToSkin(true);
        state_ = AttachState::Active;
        UpdateRegion();
    }
    state_ = AttachState::Active;
    window_->update();
}

void TWinSkinForm::Unskin() {
    hoverTimer_.stop();
    systemMenu_.reset();
    menuSkin_.reset();
    if (!attached_ || window_.isNull()) {
        return;
    }
    QWidget& w = *window_;
    w.removeEventFilter(this);
    attached_ = false;
    ReleaseControls();
    if (isForm_ && savedColor_.isValid()) {
        SetFormColour(savedColor_);
    }
    if (!FrameSkinning()) {
        return;
    }
    SetCaptionStyle(false);
    titleBitmap_ = QImage();
    const QSize outer = w.size();
    const bool hadMargins = marginsSet_;
    SetNonClientMargins(false);
    if (layoutWidened_) {
        w.layout()->setContentsMargins(savedLayoutMargins_);
        layoutWidened_ = false;
    }
    w.setMouseTracking(savedMouseTracking_);
    ShowSizingCursor(HitPart::Nowhere);
    if (hadMargins && state_ != AttachState::Destroying) {
        const WinSize back = UnskinnedWindowSize({outer.width(), outer.height()}, thickness_,
                                                 menuBarHeight_, {0, 0});
        if (qobject_cast<QMessageBox*>(&w) != nullptr) {
            RequestLayout(w);
        } else if (IsFixedSize(w)) {
            w.setFixedSize(back.width, back.height);
        } else {
            w.resize(back.width, back.height);
        }
    }
    w.clearMask();
    hasRegion_ = false;
    region_ = QRegion();
    state_ = AttachState::Unattached;
}

void TWinSkinForm::ReleaseWindow() {
    hoverTimer_.stop();
    systemMenu_.reset();
    menuSkin_.reset();
    if (attached_ && !window_.isNull()) {
        window_->removeEventFilter(this);
    }
    attached_ = false;
    ReleaseControls();
    titleBitmap_ = QImage();
    state_ = AttachState::Destroyed;
}

void TWinSkinForm::BuildSystemMenu() {
    systemMenu_ = std::make_unique<QMenu>();
    systemMenu_->setObjectName("SystemMenu");
    systemMenu_->setProperty("tag", kSystemMenuTag);
    const std::vector<QImage>& glyphs = skinData_->Data().MenuGlyphs;
    for (const SystemMenuItem& item :
         SystemMenuItems({hasMinimizeBox_, hasMaximizeBox_, windowState_})) {
        if (item.tag == kSystemMenuSeparatorTag) {
            systemMenu_->addSeparator()->setProperty("tag", item.tag);
            continue;
        }
        QString text = QString::fromLatin1(item.caption.data(), item.caption.size());
        if (!item.shortcut.empty()) {
            text += '\t' + QString::fromLatin1(item.shortcut.data(), item.shortcut.size());
        }
        QAction* action = systemMenu_->addAction(text);
        action->setProperty("tag", item.tag);
        if (item.tag < static_cast<int>(glyphs.size())) {
            action->setIcon(QIcon(QPixmap::fromImage(glyphs[item.tag])));
        }
        switch (item.tag) {
        case 0:
            connect(action, &QAction::triggered, this, &TWinSkinForm::RestoreWindow);
            break;
        case 1:
            connect(action, &QAction::triggered, this, &TWinSkinForm::ToggleMaximize);
            break;
        case 2:
            connect(action, &QAction::triggered, this, &TWinSkinForm::ToggleMinimize);
            break;
        default:
            connect(action, &QAction::triggered, this, [this] {
                hoverTimer_.stop();
                QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
            });
            break;
        }
    }
}

void TWinSkinForm::ShowSystemMenu(QPoint globalPoint) {
    for (const SystemMenuItem& item :
         SystemMenuItems({hasMinimizeBox_, hasMaximizeBox_, windowState_})) {
        for (QAction* action : systemMenu_->actions()) {
            if (action->property("tag").toInt() == item.tag) {
                action->setEnabled(item.enabled);
            }
        }
    }
    const auto now = static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch());
    const bool buttonHot = HotObject() != nullptr;
    switch (DecideSystemMenuRequest(now, lastSysMenuTick_, static_cast<uint32_t>(doubleClickTime_),
                                    buttonHot)) {
    case SystemMenuRequest::Open:
        lastSysMenuTick_ = now;
        if (TSkinManage* manager = TSkinManage::Instance()) {
            manager->SetMenuFlag(true);
        }
        systemMenu_->popup(globalPoint);
        break;
    case SystemMenuRequest::CloseWindow:
        systemMenu_->hide();
        hoverTimer_.stop();
        QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
        break;
    case SystemMenuRequest::Ignore:
        break;
    }
}

void TWinSkinForm::ApplyStateChange(const StateChange& change) {
    windowState_ = change.state;
    QPointer<QWidget> window = window_;
    QMetaObject::invokeMethod(
        this,
        [window, command = change.command] {
            if (window.isNull()) {
                return;
            }
            switch (command) {
            case StateCommand::Restore:
                window->showNormal();
                break;
            case StateCommand::Maximize:
                window->showMaximized();
                break;
            case StateCommand::Minimize:
                window->showMinimized();
                break;
            }
        },
        Qt::QueuedConnection);
}

void TWinSkinForm::ToggleMaximize() {
    const StateChange change = skin::ToggleMaximize(windowState_);
    ApplyStateChange(change);
    if (change.command == StateCommand::Maximize) {
        tracker_.Clear();
    }
}

void TWinSkinForm::ToggleMinimize() {
    ApplyStateChange(skin::ToggleMinimize(windowState_));
}

void TWinSkinForm::RestoreWindow() {
    ApplyStateChange(skin::RestoreWindow());
}

bool TWinSkinForm::MdiChildMaximized() const {
    if (mdiClient_.isNull()) {
        return false;
    }
    QMdiSubWindow* child = mdiClient_->activeSubWindow();
    return child != nullptr && child->isMaximized();
}

void TWinSkinForm::SendToMdiChild(StateCommand command, bool close) {
    if (mdiClient_.isNull() || mdiClient_->activeSubWindow() == nullptr) {
        return;
    }
    QMdiSubWindow& child = *mdiClient_->activeSubWindow();
    if (close) {
        child.close();
    } else if (command == StateCommand::Minimize) {
        child.showMinimized();
    } else {
        child.showNormal();
    }
    TSkinManage* manager = TSkinManage::Instance();
    if (manager != nullptr && manager->MdiMaximized() && !MdiChildMaximized()) {
        manager->SetMdiMaximized(false);
    }
}

void TWinSkinForm::DoCaptionAction(QPoint globalPoint) {
    auto* hot = static_cast<TWinSysButton*>(HotObject());
    if (hot == nullptr) {
        return;
    }
    const int action = hot->SkinButton.Action;
    switch (CaptionCommandFor(action)) {
    case CaptionCommand::Close:
        hoverTimer_.stop();
        QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
        break;
    case CaptionCommand::ToggleMaximize:
        ToggleMaximize();
        break;
    case CaptionCommand::ToggleMinimize:
        ToggleMinimize();
        break;
    case CaptionCommand::SystemMenu:
        ShowSystemMenu(globalPoint + QPoint(1, 1));
        break;
    case CaptionCommand::MdiChildMinimize:
        SendToMdiChild(StateCommand::Minimize, false);
        break;
    case CaptionCommand::MdiChildRestore:
        SendToMdiChild(StateCommand::Restore, false);
        break;
    case CaptionCommand::MdiChildClose:
        SendToMdiChild(StateCommand::Restore, true);
        break;
    case CaptionCommand::PostToWindow:
        QCoreApplication::postEvent(window_, new CaptionActionEvent(action));
        break;
    }
}

void TWinSkinForm::UpdateFrame() {
    window_->update(QRegion(window_->rect()).subtracted(QRegion(window_->contentsRect())));
}

bool TWinSkinForm::PaintingAllowed() const {
    return (state_ == AttachState::Active || state_ == AttachState::Reskinning) &&
           frameKind_ != FrameKind::Frameless && FrameSkinning() && !skinData_->Empty();
}

bool TWinSkinForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) {
        return false;
    }
    const auto type = event->type();
    if (type == SkinEventType(SKIN_MSG_QUERY)) {
        static_cast<SkinQueryEvent*>(event)->skinned = true;
        return true;
    }
    if (!FrameSkinning()) {
        return false;
    }
    if (type == SkinEventType(SKIN_MSG_ACTIVATE)) {
        if (state_ == AttachState::Unattached) {
            if (windowState_ != WindowState::Minimized && frameKind_ != FrameKind::Frameless) {
                state_ = AttachState::Fitting;
                FitWindowToSkin(false);
                state_ = AttachState::Active;
                UpdateRegion();
            }
        }
        state_ = AttachState::Active;
        active_ = window_->isActiveWindow();
        hoverTimer_.start();
        window_->update();
        return true;
    }
    if (type == SkinEventType(SKIN_MSG_REPAINT_FRAME)) {
        window_->repaint();
        return true;
    }
    if (type == SkinEventType(SKIN_MSG_CHANGED)) {
        if (isForm_) {
            SkinChanged();
        }
        return true;
    }
    switch (type) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        active_ = type == QEvent::WindowActivate;
        if (state_ != AttachState::Unattached) {
            if (active_) {
                hoverTimer_.start();
            } else {
                hoverTimer_.stop();
            }
            UpdateFrame();
        }
        return false;
    case QEvent::Leave:
        // The hot caption button stays hot until the hover timer sees the mouse elsewhere: a
        // popup opened by it takes the mouse, and a second click on it must still find it.
        ShowSizingCursor(HitPart::Nowhere);
        return false;
    case QEvent::WindowTitleChange:
        // The title band shows the new caption at once.
        captionText_ = CaptionOf(*window_);
        UpdateFrame();
        return false;
    case QEvent::WindowStateChange:
        ReadWindowState();
        return false;
    case QEvent::Resize:
        if (windowState_ != WindowState::Minimized &&
            (state_ == AttachState::Active || state_ == AttachState::Reskinning)) {
            UpdateRegion();
        }
        return false;
    case QEvent::Paint:
        if (!PaintingAllowed()) {
            return false;
        }
        // The window paints itself first; the frame goes over it, into the margins.
        static_cast<QObject*>(window_.data())->event(event);
        {
            QPainter painter(window_);
            PaintFrame(painter);
        }
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick: {
        if (state_ == AttachState::Unattached || windowState_ == WindowState::Minimized) {
            return false;
        }
        auto& mouse = static_cast<QMouseEvent&>(*event);
        if (type == QEvent::MouseButtonPress) {
            return HandleMousePress(mouse);
        }
        if (type == QEvent::MouseButtonRelease) {
            return HandleMouseRelease(mouse);
        }
        if (type == QEvent::MouseMove) {
            return HandleMouseMove(mouse);
        }
        return HandleDoubleClick(mouse);
    }
    default:
        return false;
    }
}

} // namespace vellumo::skin
