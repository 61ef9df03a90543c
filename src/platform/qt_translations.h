#pragma once

#include <QLibraryInfo>
#include <QString>

class QCoreApplication;

namespace vellumo {

// Installs Qt's own Simplified Chinese texts (the buttons of question boxes, the file dialogs,
// the context menus of edit boxes) on `app`, whatever the locale, so that they match the
// program's Chinese texts. They come from `folder`, by default the translations folder of the
// Qt installation; when that has none, Qt's English texts stay, and nothing is said. Returns
// whether they were installed.
bool InstallChineseQtTexts(QCoreApplication& app, const QString& folder = QLibraryInfo::path(
                                                      QLibraryInfo::TranslationsPath));

} // namespace vellumo
