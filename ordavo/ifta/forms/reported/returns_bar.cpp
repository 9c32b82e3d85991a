/*
 * Gives the forms that use it one common setup of the record bar.
 */
#include "ordavo/ifta/forms/reported/returns_bar.h"

#include "ordavo/ifta/forms/texts.h"

namespace ordavo::ifta {

RecordBar* returnsBar(WorkForm& form, Cursor& cursor) {
    auto* bar = new RecordBar(form, cursor);
    bar->whileEditing = {.navigation = true, .closeBox = true, .otherPages = true};
    // Keeps a reference to the form, so the form must outlive this step.
    bar->steps.confirmDelete = [&form] { return form.confirm("Do you want to delete this record?", deletionTitle); };
    return bar;
}

} // namespace ordavo::ifta
