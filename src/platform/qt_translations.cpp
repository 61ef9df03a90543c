#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace vellumo {

// The translator is parented to the application so it lives as long as the app; it is deleted at
// once when loading fails.
bool InstallChineseQtTexts(QCoreApplication& app, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace vellumo
