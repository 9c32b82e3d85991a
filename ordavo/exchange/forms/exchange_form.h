#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::exchange {

inline constexpr auto pleaseNote = "Please Note...";

/// A form that reads or writes the auditor's files.
class ExchangeForm : public WorkForm {
protected:
    using WorkForm::WorkForm;

    /// The current audit's `taxpayer` row.
    std::optional<Record> currentAudit() const;
    /// Names the current audit in the main window as it is stored now, or none if it is gone.
    void followAudit();

    /// Runs `work`. When something is wrong with a file, it says what and gives false; trying again would not help.
    bool withFiles(const Action& work);

    /// Writes an upload into the home folder and offers to save a copy elsewhere. False, after a message, on failure.
    bool deliver(const QString& fileName, const QByteArray& content, const QString& filter);
};

} // namespace ordavo::exchange
