#pragma once

#include <QPointer>
#include <QProcess>

namespace ordavo::survey {

/// A program that we start, and ask to close again when we are done with it. A copy of it that the auditor started is
/// never touched.
class OutsideProgram {
public:
    OutsideProgram() = default;
    OutsideProgram(const OutsideProgram&) = delete;
    ~OutsideProgram();

    bool isRunning() const { return process_ && process_->state() != QProcess::NotRunning; }
    /// Starts it unless it is running. False when it cannot be started.
    bool start(const QString& path);

private:
    /// It deletes itself when the program ends, which may be after us if that has a question to ask first.
    QPointer<QProcess> process_;
};

} // namespace ordavo::survey
