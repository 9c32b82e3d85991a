#pragma once

#include "ordavo/exchange/forms/log_form.h"

namespace ordavo::exchange {

class RestoreForm : public LogForm {
protected:
    RestoreForm(const Opening& opening, const QString& caption);

    /// Asks for an archive and has `restore` take it in. The log names `subject`, or without one the archive.
    void readArchive(const QString& subject, const std::function<void(const QString& zipPath)>& restore);
};

/// Brings in one audit, or merges a backup into the current one.
class RestoreOneForm : public RestoreForm {
public:
    explicit RestoreOneForm(const Opening& opening);

private:
    void total(const StatusLine& status);
    void merge(const StatusLine& status);
};

class RestoreAllForm : public RestoreForm {
public:
    explicit RestoreAllForm(const Opening& opening);
};

} // namespace ordavo::exchange
