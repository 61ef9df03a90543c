// Repainting the whole listing window (988 x 676 inside its frame) skinned with the bundled
// skin, against painting the same window unskinned; and rebuilding the skinned window's
// region after a resize, against the same unskinned paint.
#include "ratio.h"

#include "skin/engine/skin_events.h"
#include "skin/engine/win_skin_data.h"
#include "skin/engine/win_skin_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QApplication& Application() {
    static int argc = 1;
    static char name[] = "frame_paint_bench";
    static char* argv[] = {name, nullptr};
    static const std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The offscreen platform says at every mask that it keeps none; that is no news here.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

// A window laid out like the listing window: a row of buttons, a list and a bottom panel.
std::unique_ptr<QWidget> ListingLikeWindow() {
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        buttons->addWidget(new QPushButton(QString("Button %1").arg(i)));
    }
    layout->addLayout(buttons);
    auto* list = new QListWidget;
    for (int i = 0; i < 300; ++i) {
        list->addItem(QString("Line %1 of the listing, title, author, publisher, price").arg(i));
    }
    layout->addWidget(list, 2);
    layout->addWidget(new QWidget, 1);
    window->resize(988, 676);
    window->show();
    return window;
}

// The same window taken over by the bundled skin.
struct SkinnedWindow {
    SkinnedWindow()
        : window(ListingLikeWindow()), skinData(window.get()),
          formSkin(*window, vellumo::skin::WindowOrigin::Foreign) {
        skinData.SetSkinFile(VELLUMO_DEFAULT_SKIN);
        formSkin.Attach(skinData);
        QEvent activate(vellumo::skin::SkinEventType(vellumo::skin::SKIN_MSG_ACTIVATE));
        QCoreApplication::sendEvent(window.get(), &activate);
    }
    std::unique_ptr<QWidget> window;
    vellumo::skin::TSkinData skinData;
    vellumo::skin::TWinSkinForm formSkin;
};

void BM_PlainWindowRepaint(benchmark::State& state) {
    Application();
    const std::unique_ptr<QWidget> window = ListingLikeWindow();
    QImage target(window->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        window->render(&target);
    }
}
BENCHMARK(BM_PlainWindowRepaint)->Unit(benchmark::kMicrosecond);

void BM_SkinnedWindowRepaint(benchmark::State& state) {
    Application();
    SkinnedWindow skinned;
    if (skinned.skinData.Empty()) {
        state.SkipWithError("no bundled skin");
        return;
    }
    QImage target(skinned.window->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        skinned.window->render(&target);
    }
}
BENCHMARK(BM_SkinnedWindowRepaint)->Unit(benchmark::kMicrosecond);

// The frame alone: borders, title band, caption text and caption buttons.
void BM_SkinnedFrameOnly(benchmark::State& state) {
    Application();
    SkinnedWindow skinned;
    QImage target(skinned.window->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        skinned.formSkin.PaintFrame(painter);
    }
}
BENCHMARK(BM_SkinnedFrameOnly)->Unit(benchmark::kMicrosecond);

void ResizeBackAndForth(QWidget& window, benchmark::State& state) {
    const QSize a = window.size();
    const QSize b = a + QSize(7, 5);
    bool flip = false;
    for (auto _ : state) {
        window.resize(flip ? a : b);
        flip = !flip;
    }
}

// The resize rebuilds the region from the transparent border pixels.
void BM_SkinnedWindowResizeWithRegion(benchmark::State& state) {
    Application();
    SkinnedWindow skinned;
    ResizeBackAndForth(*skinned.window, state);
}
BENCHMARK(BM_SkinnedWindowResizeWithRegion)->Unit(benchmark::kMicrosecond);

VELLUMO_RATIO("BM_SkinnedWindowRepaint", "BM_PlainWindowRepaint", 3.0);
VELLUMO_RATIO("BM_SkinnedWindowResizeWithRegion", "BM_PlainWindowRepaint", 3.0);

} // namespace
