/*
 * Builds the log, the notice and the buttons that derived forms arrange and fill. A press on a
 * work button sets working_, shows the notice and runs the work, which reports its steps through
 * the StatusLine it receives. Until the work ends, mayClose refuses to close the form.
 */
#include "ordavo/exchange/forms/log_form.h"

#include "ordavo/ui/controls/button.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace ordavo::exchange {
namespace {

constexpr QSize logSize(560, 220);

} // namespace

LogForm::LogForm(const Opening& opening, const QString& caption)
    : ExchangeForm(opening, caption), logBox_(new QPlainTextEdit(this)), log_([this](const QString& line) {
          // Moving to the end first keeps new lines at the bottom, even when the user has clicked
          // elsewhere in the log.
          logBox_->moveCursor(QTextCursor::End);
          logBox_->insertPlainText('\n' + line);
          logBox_->ensureCursorVisible();
      }) {
    logBox_->setObjectName("mfeditbox1");
    logBox_->setReadOnly(true);
    logBox_->setFocusPolicy(Qt::ClickFocus);
    logBox_->setMinimumSize(logSize);
}

void LogForm::arrangeWith(Placements commands) {
    arrange(this, {{logBox_, 1}, statusBox(), row({row(commands), stretch, column({stretch, closeButton(*this)})})});
}

QWidget* LogForm::workButton(const QString& caption, const QString& tip, Work work) {
    auto* button = new Button(*this, caption, [this, work = std::move(work)] {
        // The flag goes back on every way out, exceptions included; otherwise mayClose would go on
        // refusing.
        const QScopedValueRollback busy(working_, true);
        const StatusLine show = statusLine();
        const QString wait = "Processing... Please wait.";
        // However the work ends, the main window's status line must not go on saying that it runs.
        const auto endNotice = qScopeGuard([this] {
            statusBox()->clear();
            // A form that is no longer visible must not put its title into the main window's
            // status line.
            if (isVisible())
                emit workspace().statusChanged(windowTitle());
        });
        show(wait);
        work([&](const QString& step) { show(wait + "   " + step); });
    });
    return button->tip(tip);
}

void LogForm::setLog(const QString& text) {
    logBox_->setPlainText(text);
}

// Gives nothing both for a missing audit and for one with a blank name, after a different message
// for each.
std::optional<Record> LogForm::namedAudit(const QString& whenNameless) {
    auto audit = currentAudit();
    if (!audit) {
        notice("Error - Could not find Taxpayer");
    } else if ((*audit)["name"].isBlank()) {
        warn(whenNameless, "Error Finding Taxpayer Name");
        audit.reset();
    }
    return audit;
}

Value LogForm::auditor(FieldName field) const {
    const auto user = store().first(Query("user"));
    // Without a user row the caller gets a default Value, not an error.
    return user ? (*user)[field] : Value();
}

} // namespace ordavo::exchange
