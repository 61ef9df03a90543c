// Saves screenshots of an MDI form in the bundled skin, as an X server with a window manager
// shows it, into build/screenshots/: two normal children, the second one active
// (mdi-form.png), then the second one maximised (mdi-form-maximised.png). It checks on the
// screen's pixels that each normal child is framed by the skin's borders (frame 1 for the
// active child, frame 2 for the other) and that the maximised child's buttons are the skin's,
// drawn in the form's menu bar, while Qt's own stay hidden. Runs on the screen session's
// display (Xvfb with openbox) and reports itself skipped without a display.

#include "mdi_form.h"
#include "screen_shots.h"
#include "skin/engine/skin_manage.h"
#include "skin/engine/win_skin_data.h"
#include "skin/engine/win_skin_form.h"
#include "skin/engine/win_skin_menu.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

using vellumo::skin::TSkinManage;
using vellumo::skin::TWinSkinForm;
using vellumo::skin::testing::SaveScreenShot;
using vellumo::skin::testing::ScreenShot;
using vellumo::skin::testing::WaitUntilSkinned;

// Checks a screen pixel against the colour it must have; says where it differs.
bool Expect(const QImage& shot, QPoint p, QRgb expected, const char* what) {
    const QRgb actual = shot.pixel(p) & 0xFFFFFF;
    if (actual == (expected & 0xFFFFFF)) {
        return true;
    }
    std::fprintf(stderr, "%s at (%d, %d): %06x, expected %06x\n", what, p.x(), p.y(), actual,
                 expected & 0xFFFFFF);
    return false;
}

// The colour of column `x` of frame `frame` of a side-by-side border strip, half way down.
QRgb SideBorderColour(const vellumo::skin::TDataSkinBorder& border, int frame, int x) {
    const int frameWidth = border.Image.width() / border.FrameCount;
    return border.Image.pixel((frame - 1) * frameWidth + x, border.Image.height() / 2);
}

// Pixels one inside the left and right edges, a little below the title band (where the
// second child does not cover the first), show the skin's side borders in the frame that
// matches the child's activation.
bool ExpectSkinFrame(const QImage& shot, QWidget& form, QMdiSubWindow& child,
                     const vellumo::skin::SkinData& skin, bool active) {
    const QRect outer(child.mapTo(&form, QPoint(0, 0)), child.size());
    const int frame = active ? 1 : 2;
    const int y = outer.top() + skin.TopBorder.Image.height() / skin.TopBorder.FrameCount + 8;
    const int rightWidth = skin.RightBorder.Image.width() / skin.RightBorder.FrameCount;
    const QByteArray title = child.windowTitle().toUtf8();
    std::printf("%s at (%d, %d) %d x %d, %s\n", title.constData(), outer.left(), outer.top(),
                outer.width(), outer.height(), active ? "active" : "inactive");
    const bool left = Expect(shot, {outer.left() + 1, y},
                             SideBorderColour(skin.LeftBorder, frame, 1), "left border");
    const bool right =
        Expect(shot, {outer.right() - 1, y},
               SideBorderColour(skin.RightBorder, frame, rightWidth - 2), "right border");
    return left && right;
}

} // namespace

int main(int argc, char** argv) {
    if (!vellumo::skin::testing::HasXDisplay()) {
        return vellumo::skin::testing::kSkippedExit;
    }
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    vellumo::MdiForm form;
    auto* skinData = new vellumo::skin::TSkinData(&form);
    skinData->setObjectName("SkinData1");
    skinData->Loaded();
    skinData->SetSkinFile(VELLUMO_DEFAULT_SKIN);
    skinData->SetActive(true);
    if (skinData->Empty()) {
        std::fputs("the bundled skin did not load\n", stderr);
        return 1;
    }
    const vellumo::skin::SkinData& skin = skinData->Data();
    form.move(40, 40);
    form.show();
    form.activateWindow();
    form.raise();
    if (WaitUntilSkinned(form) == nullptr || WaitUntilSkinned(*form.first) == nullptr ||
        WaitUntilSkinned(*form.second) == nullptr || !QTest::qWaitForWindowExposed(&form)) {
        std::fputs("the MDI form and its children were not skinned and shown\n", stderr);
        return 1;
    }

    form.area->setActiveSubWindow(form.second);
    const QImage normal = ScreenShot(form);
    bool ok = SaveScreenShot(normal, "mdi-form.png");
    ok = ok && ExpectSkinFrame(normal, form, *form.first, skin, false);
    ok = ok && ExpectSkinFrame(normal, form, *form.second, skin, true);

    form.second->showMaximized();
    if (!QTest::qWaitFor(
            [&] { return !form.second->windowFlags().testFlag(Qt::FramelessWindowHint); }, 2000)) {
        std::fputs("the maximised child kept the skin's frame\n", stderr);
        return 1;
    }
    const QImage maximised = ScreenShot(form);
    ok = SaveScreenShot(maximised, "mdi-form-maximised.png") && ok;
    const TWinSkinForm* frameSkin = TSkinManage::Instance()->FormSkinOf(&form);
    const vellumo::skin::TWinSkinMenu* menuSkin =
        frameSkin != nullptr ? frameSkin->Snapshot().menuSkin : nullptr;
    if (menuSkin == nullptr || menuSkin->MdiButtons().size() != 3) {
        std::fputs("the menu bar does not show the skin's three MDI buttons\n", stderr);
        return 1;
    }
    // Each button shows frame 1 of its strip; its centre pixel is the strip's.
    for (const vellumo::skin::TWinSkinMenu::MdiButton& button : menuSkin->MdiButtons()) {
        const auto& strip = *std::find_if(
            skin.CaptionButtons.begin(), skin.CaptionButtons.end(),
            [&](const vellumo::skin::TDataSkinSysButton& b) { return b.Action == button.action; });
        const QPoint centre = button.rect.center();
        const QPoint inStrip(centre.x() - button.rect.left(), centre.y() - button.rect.top());
        ok = Expect(maximised, form.bar->mapTo(&form, centre), strip.Image.pixel(inStrip),
                    "MDI button") &&
             ok;
    }
    for (const Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
        if (const QWidget* control = form.bar->cornerWidget(corner);
            control != nullptr && control->isVisible()) {
            std::fprintf(stderr, "Qt's %s shows in the menu bar\n",
                         control->metaObject()->className());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
