#pragma once

#include "ordavo/print/print_data.h"

namespace ordavo::reports {

/// Sets what letters say of the registration years, which are in the order of `v_ir_yr`: `gbaseperiod` and
/// `girpregperiod` ("July 1, 2022 to June 30, 2024") and `gregperiod` ("2024, 2025"). Without a year they are blank.
void setPeriodTexts(print::PrintData& data, const Records& years);

} // namespace ordavo::reports
