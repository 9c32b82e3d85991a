#pragma once

#include "ordavo/exchange/forms/log_form.h"

namespace ordavo::exchange {

class BackupForm : public LogForm {
protected:
    BackupForm(const Opening& opening, const QString& caption);

    virtual void backUp(const StatusLine& status) = 0;

    /// Asks for a folder and has `write` make the archive there.
    void writeArchive(const QString& zipfilename, const QString& whenCanceled,
                      const std::function<void(const QString& zipPath)>& write);
};

/// Backs up the current audit.
class BackupOneForm : public BackupForm {
public:
    explicit BackupOneForm(const Opening& opening);

private:
    bool start() override;
    void backUp(const StatusLine& status) override;
};

class BackupAllForm : public BackupForm {
public:
    explicit BackupAllForm(const Opening& opening);

private:
    void backUp(const StatusLine& status) override;
};

} // namespace ordavo::exchange
