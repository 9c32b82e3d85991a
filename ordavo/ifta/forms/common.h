#pragma once

#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/choice_boxes.h"

namespace ordavo::ifta {

constexpr auto wholeMask = "999,999,999";
constexpr auto gallonsMask = "999,999,999.99";
constexpr auto factorMask = "9,999.99999";
constexpr auto mpgMask = "99.99";

constexpr auto pleaseNote = "Please note...";
/// The title of the questions that come before something is deleted.
constexpr auto deletionTitle = "Please Note...";
constexpr auto odometerOption =
    "Adjust Qtr Reported & Audited - Odometer Readings are correct.  Replaces missing miles.";

/// A form without an edit state, which stores what is pending however it is closed.
class StoringForm : public WorkForm {
public:
    using WorkForm::WorkForm;

protected:
    Button* closingButton(const QString& caption = "&Close");
    bool mayClose() override;
};

Choices fuelChoices(WorkForm& form);

/// The jurisdictions that can be picked.
class Jurisdictions {
public:
    explicit Jurisdictions(WorkForm& form);

    Choices choices() const { return choicesOf(states_, "stcode", "stname"); }
    /// Empty for a code that is not listed.
    QString nameOf(const QString& code) const;

private:
    Records states_;
};

} // namespace ordavo::ifta
