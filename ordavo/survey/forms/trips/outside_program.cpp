/*
 * Runs one program at a time as a child process with its output discarded, and asks it to
 * terminate when the owner is destroyed.
 */
#include "ordavo/survey/forms/trips/outside_program.h"

namespace ordavo::survey {

OutsideProgram::~OutsideProgram() {
    if (isRunning())
        process_->terminate();
}

bool OutsideProgram::start(const QString& path) {
    if (isRunning())
        return true;
    auto process = std::make_unique<QProcess>();
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(path, {});
    if (!process->waitForStarted())
        return false;
    // Given up by the unique_ptr only once started, since from then on the finished signal deletes
    // it. A process that failed to start is deleted on return.
    process_ = process.release();
    QObject::connect(process_, &QProcess::finished, process_, &QObject::deleteLater);
    return true;
}

} // namespace ordavo::survey
