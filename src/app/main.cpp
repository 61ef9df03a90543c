// The program entry: builds the catalogue window (the main window) and the hidden listing
// window, and runs until the catalogue window is closed.

#include "app/catalogue_window.h"
#include "app/program_values.h"
#include "app/store_domain.h"
#include "listing/http_client.h"
#include "listing/listing_window.h"
#include "listing/store_settings.h"
#include "platform/browser_sandbox.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_translations.h"
#include "platform/window_placement.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Before anything of the web engine exists: as root the browser could not start at all.
    vellumo::TurnBrowserSandboxOffForRoot();
    // The embedded browser of the recommendations panel needs this before the application
    // object exists; nothing of it is loaded until the panel first shows a page.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    vellumo::InstallChineseQtTexts(app);
    const vellumo::StoreSettings settings = vellumo::StoreSettings::FromEnvironment();
    app.setApplicationName(
        QString::fromStdString("(Quillora)" + vellumo::StoreDomain(settings.storeHost)));
    // The catalogue window is hidden while the listing window is shown; the program ends
    // only when the catalogue window is closed.
    app.setQuitOnLastWindowClosed(false);

    vellumo::ProgramValues values;
    vellumo::QtDialogs dialogs;
    vellumo::TForm1 form1(values, dialogs);
    vellumo::TForm3 form3(values.listing, dialogs, vellumo::SharedHttpClient(), settings, form1);
    form1.SetListWindow(&form3);
    vellumo::ShowAndActivate(form1);
    return app.exec();
}
