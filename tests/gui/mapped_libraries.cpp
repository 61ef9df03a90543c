/*
 * Reads /proc/<process>/maps and keeps each mapped path of the web engine, Qt Quick or the browser
 * module once, in the order first seen.
 */
#include "mapped_libraries.h"

#include <QFile>

namespace vellumo::testing {

QStringList MappedBrowserLibraries(const QString& process) {
    QFile maps("/proc/" + process + "/maps");
    if (!maps.open(QIODevice::ReadOnly)) {
        return {"cannot read " + maps.fileName()};
    }
    QStringList libraries;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // The last space-separated field is the mapped file; anonymous mappings give no matching
        // path.
        const QString path = QString::fromLocal8Bit(line).section(' ', -1);
        const bool browser = path.contains("libQt6WebEngine") || path.contains("libQt6Quick") ||
                             path.endsWith("/vellumo-browser.so");
        if (browser && !libraries.contains(path)) {
            libraries.append(path);
        }
    }
    return libraries;
}

} // namespace vellumo::testing
