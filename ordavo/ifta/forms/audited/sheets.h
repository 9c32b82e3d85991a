#pragma once

namespace ordavo {
class Cursor;
class WorkForm;
} // namespace ordavo

/// What the Excel buttons of the audited information do. Each writes the cursor's rows in its present order.
namespace ordavo::ifta {

// These name their workbook after the carrier.
void excelmpgadj(WorkForm& form, const Cursor& quarters);
void exceltriperror(WorkForm& form, const Cursor& factors);
void excelfuelerror(WorkForm& form, const Cursor& factors);

} // namespace ordavo::ifta
