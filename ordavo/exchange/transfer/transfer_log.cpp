/*
 * Sends text lines and bar positions to two callbacks; set_gui has to run first, as steps are
 * ignored until it has found a bar.
 */
#include "ordavo/exchange/transfer/transfer_log.h"

namespace ordavo::exchange {

TransferLog::TransferLog(AppendLine mfeditbox1, ProgressBar progbar1)
    : appendLine_(std::move(mfeditbox1)), bar_(std::move(progbar1)) {}

bool TransferLog::set_gui(int tnmax) {
    progbarexists_ = bool(bar_);
    maximum_ = tnmax;
    value_ = 0;
    update_gui(0);
    return progbarexists_;
}

void TransferLog::update_gui(const QString& text) {
    appendLine_(text.trimmed());
}

void TransferLog::update_gui(QString pattern, const QString& count, const QString& verb, const QString& action,
                             const QString& name) {
    appendLine_(pattern.replace("<%1%>", count).replace("<%2%>", verb).replace("<%3%>", action) + name.trimmed());
}

void TransferLog::update_gui(double steps) {
    if (!progbarexists_)
        return;
    // The fraction is kept and only the shown value is rounded: steps of 2.4 show 2, 5 and 7.
    value_ = std::min<double>(value_ + steps, maximum_);
    bar_(qRound(value_), maximum_);
}

} // namespace ordavo::exchange
