#include "ordavo/survey/forms/sheets.h"

#include "ordavo/store/views.h"

namespace ordavo::survey {

void writeSheet(WorkForm& form, const QString& program, const QString& fileName) {
    form.openForm(program, {{"filename", fileName}});
}

void offerListingSheet(WorkForm& form, const QString& program, const QString& fileSuffix, int rowCount) {
    constexpr int countWidth = 10;
    const QString question = "Do you want to create an Excel Spreadsheet? With this number of records %1";
    if (!form.confirm(question.arg(rowCount, countWidth),
                      "Please Note... Wait for the spreadsheet to complete, it will autosize."))
        return;
    const QString fedid = form.store().first(view("v_taxpayer", form.context())).value().text("fedid");
    writeSheet(form, program, Paths::safeName(fedid.trimmed() + "_" + fileSuffix));
}

} // namespace ordavo::survey
