#pragma once

#include "ordavo/exchange/forms/exchange_form.h"
#include "ordavo/exchange/transfer/transfer_log.h"
#include "ordavo/ui/arrange.h"

class QPlainTextEdit;

namespace ordavo::exchange {

/// What the backup and restore forms share: a log, a notice while they work, and their buttons under both.
class LogForm : public ExchangeForm {
protected:
    using Work = std::function<void(const StatusLine&)>;

    LogForm(const Opening& opening, const QString& caption);

    /// `commands` stand between the notice and Close.
    void arrangeWith(Placements commands);
    /// A button that shows the notice while it does its work.
    QWidget* workButton(const QString& caption, const QString& tip, Work work);

    void setLog(const QString& text);
    TransferLog& log() { return log_; }

    /// The current audit, if there is one and it has a name; otherwise it says so.
    std::optional<Record> namedAudit(const QString& whenNameless);
    /// A field of the auditor's row.
    Value auditor(FieldName field) const;

    bool mayClose() override { return !working_; }

private:
    QPlainTextEdit* logBox_;
    TransferLog log_;
    bool working_ = false;
};

} // namespace ordavo::exchange
