#pragma once

#include "ordavo/ui/controls/choice_boxes.h"

/// What the lists of fuel types and jurisdictions offer.
namespace ordavo::ifta {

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
