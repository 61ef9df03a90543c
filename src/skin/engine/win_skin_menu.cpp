/*
 * Replaces a QMenuBar's painting and mouse handling through event filters on the bar, its window
 * and the open drop-down. The bar's top-level actions are mirrored into TMenuBtn records, laid out
 * again on every paint and drawn over a band composed from the skin's MenuBar element; while an
 * MDI child is maximised, its caption buttons are painted at the right end and their rectangles
 * kept for hit tests. Pressing a button or typing its Alt accelerator pops its submenu up under
 * it. While a popup is open, the left and right keys and hovering over another button store
 * pendingMove_ and hide the popup; PopupHidden then opens the next button through a queued call.
 * current_ and openMenu_ are the shared state that ties paint states, tracking and these moves
 * together.
 */
#include "skin/engine/win_skin_menu.h"

#include "skin/data/integer_scale_canvas.h"
#include "skin/data/nine_part.h"
#include "skin/data/qt_geometry.h"
#include "skin/engine/mdi_child_command.h"
#include "skin/engine/mdi_child_frame.h"
#include "skin/engine/skin_manage.h"
#include "skin/engine/win_skin_data.h"
#include "skin/rules/caption_buttons.h"
#include "skin/rules/menu_geometry.h"

#include <QAction>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

#include <memory>

namespace vellumo::skin {

namespace {

constexpr int kMenuBarFrames = 2; // 1 active, 2 inactive, stacked
// The caption buttons of a maximised MDI child, shown in the menu bar.
constexpr int kMdiButtonVisibility = 100;

// The caption as it is measured: without the accelerator marks.
QString Shown(const QString& caption) {
    // "&&" is parked on U+0001 so that removing the single '&' marks leaves it alone, and is then
    // restored as one literal '&': "Save && &Exit" measures as "Save & Exit".
    QString shown = caption;
    shown.replace("&&", QChar(0x1));
    shown.remove('&');
    shown.replace(QChar(0x1), '&');
    return shown;
}

} // namespace

// The buttons are built before the filters go in, so the first filtered paint already has records
// to lay out; the final update repaints the bar in the skin's look.
TWinSkinMenu::TWinSkinMenu(QMenuBar& bar, TSkinData& skinData) : bar_(&bar), skinData_(&skinData) {
    setObjectName("TWinSkinMenu");
    BuildFromMainMenu();
    bar.installEventFilter(this);
    // Installed after the bar's own filter on the window, so it sees the Alt key first.
    window_ = bar.window();
    window_->installEventFilter(this);
    bar.setMouseTracking(true);
    cornerHider_ = std::make_unique<MdiCornerHider>(bar);
    bar.update();
}

// Each filter is removed only from objects still alive; the last update lets the bar repaint in
// its own look once the filter is gone.
TWinSkinMenu::~TWinSkinMenu() {
    if (!openMenu_.isNull()) {
        openMenu_->removeEventFilter(this);
    }
    if (!window_.isNull()) {
        window_->removeEventFilter(this);
    }
    if (!bar_.isNull()) {
        bar_->removeEventFilter(this);
        bar_->update();
    }
}

void TWinSkinMenu::BuildFromMainMenu() {
    // index counts every action of the bar, separators and hidden ones included, so a button's
    // index equals its position in menuButtons_ and ClickButton can index the vector directly.
    menuButtons_.clear();
    int index = 0;
    for (QAction* action : bar_->actions()) {
        TMenuBtn button;
        button.caption = action->text();
        button.enabled = action->isEnabled();
        // Separators and hidden actions keep a record but get no width, no rectangle and no paint.
        button.visible = action->isVisible() && !action->isSeparator();
        button.index = index++;
        button.action = action;
        button.subMenu = action->menu();
        menuButtons_.push_back(button);
    }
    LayOutButtons();
}

void TWinSkinMenu::LayOutButtons() {
    // Run on every paint, so the buttons follow the bar's current width, font and direction.
    const QFontMetrics metrics(bar_->font());
    std::vector<int> widths;
    std::vector<TMenuBtn*> visible;
    for (TMenuBtn& button : menuButtons_) {
        // Reset first, so an invisible button is left with an empty rectangle.
        button.rect = {};
        if (button.visible) {
            widths.push_back(
                button.caption.isEmpty() ? 0 : metrics.horizontalAdvance(Shown(button.caption)));
            visible.push_back(&button);
        }
    }
    // Side margins are passed only when the MenuBar element has an image; otherwise LayoutMenuBar
    // gets none.
    std::optional<MenuBarElementMargins> margins;
    if (const auto& element = skinData_->Data().MenuBar; element && !element->Image.isNull()) {
        margins = MenuBarElementMargins{element->LeftWidth, element->RightWidth};
    }
    const std::vector<MenuBarButtonSpan> spans =
        LayoutMenuBar(bar_->width(), margins, widths, bar_->layoutDirection() == Qt::RightToLeft);
    // spans[i] belongs to visible[i], one span per measured width; the rectangle runs from row 0
    // to height - 1, so its bottom is the bar's last row.
    for (size_t i = 0; i < visible.size(); ++i) {
        visible[i]->rect = {spans[i].left, 0, spans[i].right, bar_->height() - 1};
    }
}

void TWinSkinMenu::PaintBar(QPainter& painter, bool active) {
    const SkinData& skin = skinData_->Data();
    LayOutButtons();
    // Composed at the device's integer scale: whole-pixel bitmaps, captions at full resolution.
    barBackground_ = IntegerScaleCanvas(bar_->size(), QImage::Format_RGB32, painter);
    // A null canvas leaves the bar unpainted for this paint event.
    if (barBackground_.isNull()) {
        return;
    }
    QPainter bitmap(&barBackground_);
    DrawBitmapsUnsmoothed(bitmap);
    const QRect band(QPoint(0, 0), bar_->size());
    if (skin.MenuBar && !skin.MenuBar->Image.isNull()) {
        const TDataSkinObject& element = *skin.MenuBar;
        const int frame = active ? 1 : 2;
        // Tile 1 renders the element nine-part with a stretched centre; any other value draws it
        // three-part across the whole band from the left and right widths.
        if (element.Tile == 1) {
            bitmap.drawImage(0, 0,
                             RenderNinePart(band.size(), element.Image,
                                            {element.LeftWidth, element.TopHeight,
                                             element.RightWidth, element.BottomHeight},
                                            FrameLayout::Stacked, CentreFill::Stretch,
                                            kMenuBarFrames, frame));
        } else {
            DrawThreePart(bitmap, band, element.Image, FrameLayout::Stacked, Transparency::Opaque,
                          kMenuBarFrames, frame, element.LeftWidth, element.RightWidth);
        }
    } else {
        // Without a MenuBar image the band is one flat Menubar colour.
        bitmap.fillRect(band, ToQColor(skin.SkinColours.Menubar));
    }
    bitmap.end();
    // barBackground_ keeps the band alone, as exposed by BarBackground(); the captions and MDI
    // buttons go onto a copy.
    QImage composed = barBackground_;
    QPainter buttons(&composed);
    DrawBitmapsUnsmoothed(buttons);
    buttons.setFont(bar_->font());
    for (const TMenuBtn& button : menuButtons_) {
        if (!button.visible || button.caption.isEmpty()) {
            continue;
        }
        const QRect place = ToQRect(button.rect);
        // Hot and pressed buttons get a one-pixel ButtonHilight outline, shrunk by one so its
        // right and bottom edges stay inside the rectangle.
        if (button.state == TNCObject::Pressed || button.state == TNCObject::Hot) {
            buttons.setPen(ToQColor(skin.SkinColours.ButtonHilight));
            buttons.drawRect(place.adjusted(0, 0, -1, -1));
        }
        // Disabled captions use the ButtonShadow colour; TextShowMnemonic underlines the
        // accelerator letter instead of printing the '&'.
        buttons.setPen(ToQColor(button.enabled ? skin.SkinColours.MenuBarText
                                               : skin.SkinColours.ButtonShadow));
        buttons.drawText(place, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                         button.caption);
    }
    PaintMdiButtons(buttons);
    buttons.end();
    painter.drawImage(0, 0, composed);
}

QMdiSubWindow* TWinSkinMenu::MaximizedMdiChild() const {
    // Only the first QMdiArea found under the bar's window counts; the result is null when there
    // is no area, no active child or a child that is not maximised.
    const auto* area = bar_->window()->findChild<QMdiArea*>();
    QMdiSubWindow* child = area != nullptr ? area->activeSubWindow() : nullptr;
    return child != nullptr && child->isMaximized() ? child : nullptr;
}

void TWinSkinMenu::PaintMdiButtons(QPainter& painter) {
    // Rebuilt on every paint, so the rectangles PressMdiButton tests are those last drawn, and the
    // list is empty once no child is maximised.
    mdiButtons_.clear();
    if (MaximizedMdiChild() == nullptr) {
        return;
    }
    // The manager is told only when it does not already record a maximised child.
    if (TSkinManage* manager = TSkinManage::Instance(); manager && !manager->MdiMaximized()) {
        manager->SetMdiMaximized(true);
    }
    for (const TDataSkinSysButton& button : skinData_->Data().CaptionButtons) {
        if (button.Visibility != kMdiButtonVisibility || button.Image.isNull()) {
            continue;
        }
        // A FrameCount below 1 counts as one frame. For example, a 64-pixel strip of 4 frames
        // gives 16-pixel buttons, and Xcoord 20 on a 500-pixel bar puts the left edge at 480,
        // centred vertically in the bar.
        const int frames = std::max(button.FrameCount, 1);
        const QSize size(button.Image.width() / frames, button.Image.height());
        const QRect place(bar_->width() - button.Xcoord, (bar_->height() - size.height()) / 2,
                          size.width(), size.height());
        DrawStripFrame(painter, place, frames, 1, button.Image);
        mdiButtons_.push_back({place, button.Action});
    }
}

bool TWinSkinMenu::PressMdiButton(QPoint barPoint) {
    // With no maximised child nothing matches, and the press falls through to the menu buttons.
    QMdiSubWindow* child = MaximizedMdiChild();
    for (const MdiButton& button : mdiButtons_) {
        if (child == nullptr || !button.rect.contains(barPoint)) {
            continue;
        }
        // A hit consumes the press even when the action maps to no MDI command.
        if (const std::optional<MdiChildCommand> command =
                MdiChildCommandOf(CaptionCommandFor(button.action))) {
            SendToMdiChild(*child, *command);
        }
        bar_->update();
        return true;
    }
    return false;
}

TMenuBtn* TWinSkinMenu::ButtonAt(QPoint barPoint) {
    for (TMenuBtn& button : menuButtons_) {
        // Buttons with empty captions are never hit; the first matching rectangle wins.
        if (!button.caption.isEmpty() && button.rect.Contains(barPoint.x(), barPoint.y())) {
            return &button;
        }
    }
    return nullptr;
}

void TWinSkinMenu::SetHot(TMenuBtn* hot) {
    for (TMenuBtn& button : menuButtons_) {
        // The hot button wins, the button of the open drop-down shows pressed while tracking, and
        // every other button returns to normal; passing null therefore clears hover but keeps the
        // open button pressed.
        const int state = &button == hot                               ? TNCObject::Hot
                          : button.index == current_ && MenuTracking() ? TNCObject::Pressed
                                                                       : TNCObject::Normal;
        button.state = state;
    }
    bar_->update();
}

void TWinSkinMenu::OpenButtonMenu(TMenuBtn& button) {
    if (button.subMenu.isNull()) {
        // An item without submenu runs its command and opens nothing.
        if (button.enabled && !button.action.isNull()) {
            button.action->trigger();
        }
        return;
    }
    // A disabled button that has a submenu does nothing.
    if (!button.enabled) {
        return;
    }
    current_ = button.index;
    // openMenu_ is set before SetHot so the opened button already paints pressed; UniqueConnection
    // keeps a submenu that is opened again and again from calling PopupHidden more than once per
    // hide.
    openMenu_ = button.subMenu;
    openMenu_->installEventFilter(this);
    connect(openMenu_, &QMenu::aboutToHide, this, &TWinSkinMenu::PopupHidden, Qt::UniqueConnection);
    SetHot(nullptr);
    // rect.bottom is the bar's last row, so bottom + 1 places the popup just under the bar: on a
    // 20-pixel bar, at y 20.
    const QPoint under = bar_->mapToGlobal(QPoint(button.rect.left, button.rect.bottom + 1));
    openMenu_->popup(under);
    // The first item is selected, as after a key press down.
    for (QAction* action : openMenu_->actions()) {
        if (action->isEnabled() && !action->isSeparator() && action->isVisible()) {
            openMenu_->setActiveAction(action);
            break;
        }
    }
}

void TWinSkinMenu::ClickButton(int index) {
    // Out-of-range indexes, as from an empty bar, are ignored.
    if (index >= 0 && index < ButtonCount()) {
        OpenButtonMenu(menuButtons_[index]);
    }
}

void TWinSkinMenu::MoveTo(int index) {
    // Moving onto the open button, or moving with nothing open, is ignored.
    if (index == current_ || openMenu_.isNull()) {
        return;
    }
    // This is stored before hide(), because hiding emits aboutToHide and PopupHidden reads
    // pendingMove_ from there.
    pendingMove_ = index;
    openMenu_->hide();
}

void TWinSkinMenu::PopupHidden() {
    if (!openMenu_.isNull()) {
        openMenu_->removeEventFilter(this);
    }
    openMenu_ = nullptr;
    // The move is read and cleared first, so a hide without a move, such as one caused by Escape,
    // ends with current_ at -1 and nothing pressed.
    const int move = pendingMove_;
    pendingMove_ = -1;
    SetHot(nullptr);
    if (move >= 0) {
        // The next popup opens once this one has gone.
        QMetaObject::invokeMethod(
            this, [this, move] { ClickButton(move); }, Qt::QueuedConnection);
    } else {
        current_ = -1;
    }
}

bool TWinSkinMenu::eventFilter(QObject* watched, QEvent* event) {
    // Bar events go to HandleBarEvent; a true result replaces the bar's own handling of that
    // event.
    if (watched == bar_) {
        return HandleBarEvent(*event);
    }
    if (watched == openMenu_) {
        return HandlePopupEvent(*event);
    }
    if (watched == window_ && event->type() == QEvent::ShortcutOverride) {
        // The menu key alone would put the bar into its own keyboard mode, which the skin
        // does not paint, so the key is swallowed here; Alt with an accelerator still opens
        // a button.
        const auto& key = static_cast<QKeyEvent&>(*event);
        return (key.key() == Qt::Key_Alt || key.key() == Qt::Key_Meta) &&
               key.modifiers() == Qt::AltModifier;
    }
    return false;
}

bool TWinSkinMenu::HandleBarEvent(QEvent& event) {
    switch (event.type()) {
    case QEvent::Paint: {
        QPainter painter(bar_);
        PaintBar(painter, bar_->window()->isActiveWindow());
        return true;
    }
    case QEvent::ActionAdded:
    case QEvent::ActionChanged:
    case QEvent::ActionRemoved:
        // The bar still processes the action change itself before the filter swallows the event;
        // going through QObject reaches the virtual event() where it is public.
        static_cast<QObject*>(bar_.data())->event(&event);
        // The skin's MenuUpdate decides whether the buttons follow the menu's changes.
        if (skinData_->MenuUpdate) {
            BuildFromMainMenu();
            bar_->update();
        }
        return true;
    case QEvent::MouseMove:
        // Hover is handled here alone: returning true keeps the bar's own hover highlight away.
        SetHot(ButtonAt(static_cast<QMouseEvent&>(event).position().toPoint()));
        return true;
    case QEvent::Leave:
        SetHot(nullptr);
        // Leave still reaches the bar after the hot state is cleared.
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto& mouse = static_cast<QMouseEvent&>(event);
        // The MDI buttons take the press first, and only a miss is tested against the menu
        // buttons; every press and release is swallowed, so the bar never opens its own menus.
        if (mouse.button() == Qt::LeftButton && !PressMdiButton(mouse.position().toPoint())) {
            if (TMenuBtn* button = ButtonAt(mouse.position().toPoint())) {
                OpenButtonMenu(*button);
            }
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        return true;
    case QEvent::Shortcut: {
        // Alt with an accelerator: the button's menu opens.
        const QKeySequence key = static_cast<QShortcutEvent&>(event).key();
        // Only the first key of the sequence counts, and only the letters A to Z; anything else is
        // left to normal handling. Key_F becomes 'f' below.
        const int code = key.isEmpty() ? 0 : key[0].key();
        if (code < Qt::Key_A || code > Qt::Key_Z) {
            return false;
        }
        const size_t count = menuButtons_.size();
        std::vector<std::string> captions;
        const auto enabled = std::make_unique<bool[]>(count);
        for (size_t i = 0; i < count; ++i) {
            captions.push_back(menuButtons_[i].caption.toStdString());
            // Hidden buttons count as disabled for the accelerator search.
            enabled[i] = menuButtons_[i].enabled && menuButtons_[i].visible;
        }
        // Whether the shortcut carries Alt and no other modifier is passed on to
        // AcceleratorButton.
        const bool altOnly = key[0].keyboardModifiers() == Qt::AltModifier;
        const auto index = AcceleratorButton(captions, std::span<const bool>(enabled.get(), count),
                                             static_cast<char>('a' + (code - Qt::Key_A)), altOnly);
        if (index) {
            ClickButton(*index);
        }
        // The shortcut is consumed even when no button matched.
        return true;
    }
    default:
        return false;
    }
}

bool TWinSkinMenu::HandlePopupEvent(QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent&>(event).key();
        QAction* selected = openMenu_->activeAction();
        if (key == Qt::Key_Left) {
            // Left always moves; Right moves only when the selected item has no submenu, so Right
            // on a submenu item still opens that submenu.
            MoveTo(PreviousMenuButton(current_, ButtonCount()));
            return true;
        }
        if (key == Qt::Key_Right && (selected == nullptr || selected->menu() == nullptr)) {
            MoveTo(NextMenuButton(current_, ButtonCount()));
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Escape) {
            // Return and Escape cancel a pending move and return false, so the menu still acts on
            // the key.
            pendingMove_ = -1;
        }
        return false;
    }
    case QEvent::MouseMove: {
        const QPoint global = static_cast<QMouseEvent&>(event).globalPosition().toPoint();
        // The popup's mouse positions are mapped onto the bar to find the button under the
        // pointer; only an enabled button other than the open one, and one with a submenu, causes
        // a move.
        TMenuBtn* under = ButtonAt(bar_->mapFromGlobal(global));
        if (under != nullptr && under->enabled && under->index != current_ &&
            !under->subMenu.isNull()) {
            MoveTo(under->index);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace vellumo::skin
