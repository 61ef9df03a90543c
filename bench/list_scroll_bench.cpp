// Scrolling a list of 10,000 lines in the listing window: one step is moving the list one
// line on and painting the list with its scroll bars. The skinned listing window (bundled
// skin, its list's bars painted by the skin) against the same window left unskinned.
#include "ratio.h"

#include "app/program_values.h"
#include "listing/http_client.h"
#include "listing/listing_window.h"
#include "listing/store_settings.h"
#include "platform/list_box.h"
#include "platform/qt_dialogs.h"
#include "skin/controls/skin_scrollbar.h"
#include "skin/engine/skin_manage.h"
#include "skin/engine/win_skin_data.h"
#include "skin/engine/win_skin_form.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kLines = 10000;
// Forms with this tag are never skinned.
constexpr int kUnskinnedTag = 99;

QApplication& Application() {
    static int argc = 1;
    static char name[] = "list_scroll_bench";
    static char* argv[] = {name, nullptr};
    // The application object is never destroyed: the embedded browser's clean-up at its end
    // fails once the benchmark library has shut down.
    static QApplication* const app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("VELLUMO_STORE_HOST", "http://127.0.0.1:1");
        qputenv("VELLUMO_NOTICE_HOST", "http://127.0.0.1:1");
        // The offscreen platform says at every mask that it keeps none; that is no news here.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        // The listing window links the embedded browser, which needs this before the
        // application object exists.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        return new QApplication(argc, argv);
    }();
    return *app;
}

// The program's two windows; the catalogue window carries the skin component as it does in
// the program, and the listing window holds 10,000 lines.
struct Program {
    Program()
        : catalogue(std::make_unique<QWidget>()),
          listing(values.listing, dialogs, vellumo::SharedHttpClient(),
                  vellumo::StoreSettings::FromEnvironment(), *catalogue) {
        std::vector<std::string> lines;
        lines.reserve(kLines);
        for (int i = 0; i < kLines; ++i) {
            lines.push_back("Title " + std::to_string(i) +
                            " | Author | Publisher | 2008-01-01 | 39.00 | 29.30 | in stock | "
                            "B00" +
                            std::to_string(1000000 + i));
        }
        list = listing.findChild<vellumo::ListBox*>("ListBox1");
        list->SetLines(lines);
    }

    vellumo::ProgramValues values;
    vellumo::QtDialogs dialogs;
    std::unique_ptr<QWidget> catalogue;
    vellumo::TForm3 listing;
    vellumo::ListBox* list = nullptr;
};

void Show(QWidget& window) {
    window.show();
    window.activateWindow();
    window.raise();
    (void)QTest::qWaitForWindowExposed(&window);
}

void ScrollAndPaint(vellumo::ListBox& list, benchmark::State& state) {
    QScrollBar& bar = *list.verticalScrollBar();
    QImage target(list.size(), QImage::Format_RGB32);
    int value = 0;
    for (auto _ : state) {
        value = value >= bar.maximum() ? 0 : value + 1;
        bar.setValue(value);
        list.render(&target);
    }
}

void BM_PlainListScroll(benchmark::State& state) {
    Application();
    Program program;
    program.listing.setProperty("tag", kUnskinnedTag);
    Show(program.listing);
    ScrollAndPaint(*program.list, state);
}
BENCHMARK(BM_PlainListScroll)->Unit(benchmark::kMicrosecond);

void BM_SkinnedListScroll(benchmark::State& state) {
    Application();
    Program program;
    auto* skinData = new vellumo::skin::TSkinData(program.catalogue.get());
    skinData->Loaded();
    skinData->SetSkinFile(VELLUMO_DEFAULT_SKIN);
    skinData->SetActive(true);
    Show(program.listing);
    const bool skinned = QTest::qWaitFor(
        [&] {
            auto* manager = vellumo::skin::TSkinManage::Instance();
            return manager != nullptr && manager->FormSkinOf(&program.listing) != nullptr;
        },
        3000);
    if (!skinned || qobject_cast<vellumo::skin::TSkinScrollbar*>(
                        vellumo::skin::TSkinControl::Of(*program.list)) == nullptr) {
        state.SkipWithError("the listing window's list was not skinned");
        return;
    }
    ScrollAndPaint(*program.list, state);
    skinData->SetActive(false);
}
BENCHMARK(BM_SkinnedListScroll)->Unit(benchmark::kMicrosecond);

VELLUMO_RATIO("BM_SkinnedListScroll", "BM_PlainListScroll", 2.0);

} // namespace
