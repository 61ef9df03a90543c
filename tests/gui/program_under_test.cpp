/*
 * Builds both program windows on a fresh temporary program folder, optionally holding a skin file,
 * and shows the catalogue window; VELLUMO_HOME is set first so settings and windows use that
 * folder.
 */
#include "program_under_test.h"

#include "platform/file_io.h"
#include "platform/window_placement.h"

#include <QFile>
#include <stdexcept>

namespace vellumo::testing {

ProgramUnderTest::ProgramUnderTest(ProgramSkin skin)
    : ProgramUnderTest(skin == ProgramSkin::Bundled ? QString(VELLUMO_DEFAULT_SKIN) : QString()) {}

ProgramUnderTest::ProgramUnderTest(const QString& skinFile) {
    qputenv("VELLUMO_HOME", home.path().toUtf8());
    // A failed copy aborts the test run.
    if (!skinFile.isEmpty() && !QFile::copy(skinFile, Path("Skin.skn"))) {
        qFatal("cannot copy the skin %s", qPrintable(skinFile));
    }
    settings = StoreSettings::FromEnvironment();
    form1 = std::make_unique<TForm1>(values, dialogs);
    form3 = std::make_unique<TForm3>(values.listing, dialogs, http, settings, *form1);
    // Linked only after both windows exist.
    form1->SetListWindow(form3.get());
    ShowAndActivate(*form1);
}

void ProgramUnderTest::Click(QWidget& control) {
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
}

std::string ReadFile(const QString& path) {
    try {
        return ReadWholeFile(QFile::encodeName(path).toStdString());
    } catch (const std::runtime_error&) {
        // Any read failure gives an empty string, the same as an empty file.
        return {};
    }
}

} // namespace vellumo::testing
