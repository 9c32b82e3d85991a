#pragma once

#include "ordavo/core/record.h"

namespace ordavo {
class WorkForm;
}

/// What the surveys' "Export ... to Excel" buttons do. Each writes the rows in the order given.
namespace ordavo::survey {

// These ask first, and open the workbook.
void tripinfo(WorkForm& form, const Records& trips);
void tripdetail(WorkForm& form, const Records& jurisdictionRows);
void fuelpur(WorkForm& form, const Records& purchases);

void excelmpgsurvey(WorkForm& form, const Records& units);

} // namespace ordavo::survey
