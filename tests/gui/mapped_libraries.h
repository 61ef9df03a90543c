#pragma once

#include <QStringList>

namespace vellumo::testing {

// The files of the recommendations browser mapped into a process ("self" or a process id):
// the browser module and the libraries of the web engine and of Qt Quick, which the engine
// pulls in. When the process's map cannot be read, the one entry says so.
QStringList MappedBrowserLibraries(const QString& process = "self");

} // namespace vellumo::testing
