/*
 * Starts the program at construction and kills it at destruction; stderr is gathered on demand.
 */
#include "program_process.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTest>

namespace vellumo::testing {

ProgramProcess::ProgramProcess(const QString& path, const QProcessEnvironment& environment) {
    process_.setProcessEnvironment(environment);
    process_.start(path, QStringList{});
    started_ = process_.waitForStarted();
}

ProgramProcess::~ProgramProcess() {
    process_.kill();
    process_.waitForFinished();
}

const char* ProgramProcess::Errors() {
    // Appends only output since the last call; the returned pointer may dangle after the next
    // call.
    errors_ += process_.readAllStandardError();
    return errors_.constData();
}

bool ProgramProcess::WaitForFile(const QString& path, int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    while (!QFileInfo::exists(path)) {
        // A program that has exited cannot write the file, so the wait stops early.
        if (deadline.hasExpired() || !Running()) {
            return false;
        }
        QTest::qWait(100);
    }
    return true;
}

} // namespace vellumo::testing
