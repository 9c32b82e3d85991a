#include "ordavo/ifta/forms/audited/sheets.h"

#include "ordavo/ifta/error_factors.h"
#include "ordavo/print/sheets/sheet.h"
#include "ordavo/ui/work_form.h"

#include <QFileInfo>

namespace ordavo::ifta {
namespace {

void exportFactors(WorkForm& form, const Cursor& factors, std::vector<std::string> fields) {
    fields.insert(fields.end(), {"errorfactor", "postthis"});
    fields.insert(fields.end(), quarterFlags().begin(), quarterFlags().end());
    exportFields(form, factors, fields);
}

} // namespace

void exportFields(WorkForm& form, const Cursor& rows, const std::vector<std::string>& fields) {
    QString path =
        form.desktop().chooseFileToSave(&form, "Create", form.paths().workbooks(), "Create Excel File: (*.XLS *.xls)");
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += ".XLS";
    print::writeFields(path, fields, rows.rows());
}

void excelmpgadj(WorkForm& form, const Cursor& quarters) {
    exportFields(form, quarters, {"fueltype", "retperiod", "qavempg", "aqavempg", "revmpg", "aqpenalty"});
}

void exceltriperror(WorkForm& form, const Cursor& factors) {
    exportFactors(form, factors, {"sampleperiod", "jjurisdict", "jfueltype", "jmilesrep", "jmilesaud"});
}

void excelfuelerror(WorkForm& form, const Cursor& factors) {
    exportFactors(form, factors, {"sampleperiod", "jjurisdict", "fueltype", "jfuelrep", "jfuelaud"});
}

} // namespace ordavo::ifta
