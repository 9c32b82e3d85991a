#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::survey::irpiftacomp {

/// Asks for the period to compare, and gives the rows of `irpifta` for the two layouts that print them.
Records calc(WorkForm& picker);

} // namespace ordavo::survey::irpiftacomp
