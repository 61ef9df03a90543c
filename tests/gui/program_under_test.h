#pragma once

#include "app/catalogue_window.h"
#include "app/program_values.h"
#include "listing/http_client.h"
#include "listing/listing_window.h"
#include "listing/store_settings.h"
#include "scripted_dialogs.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

namespace vellumo::testing {

// Whether the program folder holds the skin bundled with the program when the program starts.
enum class ProgramSkin { None, Bundled };

// The program as its entry builds it (catalogue window, then the hidden listing window),
// with a program folder of its own in a temporary folder, its own HTTP client and the
// dialogs answered by the test. The catalogue window is shown, as after start-up.
struct ProgramUnderTest {
    QTemporaryDir home;
    ProgramValues values;
    ScriptedDialogs dialogs;
    StoreSettings settings;
    HttpClient http;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm3> form3;

    explicit ProgramUnderTest(ProgramSkin skin = ProgramSkin::None);
    // With the skin file `skinFile` copied into the program folder as its Skin.skn; none when
    // empty.
    explicit ProgramUnderTest(const QString& skinFile);

    // A child of a window by its component name; fails the test when there is none.
    template <typename T> T& Find(QWidget& window, const char* name) {
        T* child = window.findChild<T*>(name);
        if (child == nullptr) {
            qFatal("no control %s in %s", name, qPrintable(window.objectName()));
        }
        return *child;
    }

    // A mouse click on a control (a panel button, a radio, a check box).
    static void Click(QWidget& control);

    // The full path of a file below the program folder.
    QString Path(const QString& relative) const { return home.filePath(relative); }
};

// The bytes of a file the program wrote; empty when it cannot be read.
std::string ReadFile(const QString& path);

} // namespace vellumo::testing
