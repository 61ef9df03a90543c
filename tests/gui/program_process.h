#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace vellumo::testing {

// A program binary started as a user starts it, with an environment of the test's choosing;
// it is killed when the object goes, so a failed check never leaves it running.
class ProgramProcess {
public:
    ProgramProcess(const QString& path, const QProcessEnvironment& environment);
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool Started() const { return started_; }
    bool Running() const { return process_.state() == QProcess::Running; }
    qint64 Id() const { return process_.processId(); }
    // Everything the program wrote to stderr so far, for the messages of failed checks.
    const char* Errors();
    // Waits until the file exists, the program ends or the time runs out; true when the file is
    // there.
    bool WaitForFile(const QString& path, int timeoutMs) const;

private:
    QProcess process_;
    bool started_ = false;
    QByteArray errors_;
};

} // namespace vellumo::testing
