#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::survey {

/// All stored trips in one list, without their odometers.
class TripListingForm : public WorkForm {
public:
    explicit TripListingForm(const Opening& opening);
};

} // namespace ordavo::survey
