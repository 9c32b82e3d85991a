#pragma once

#include "ordavo/ifta/forms/storing_form.h"

namespace ordavo::ifta {

/// The adjustments of one side of the return whose lines its opener shows.
class JurisdictionAdjustmentsForm : public StoringForm {
public:
    enum Side { Miles, Fuel };

    JurisdictionAdjustmentsForm(const Opening& opening, Side side);
};

} // namespace ordavo::ifta
