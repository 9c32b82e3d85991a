#pragma once

#include "ordavo/survey/forms/register.h"
#include "ordavo/survey/forms/survey_form.h"

namespace ordavo::survey {

/// The pages on which road purchases are entered and listed, whether those of the audit or of one trip.
class PurchaseEditor : public SurveyForm {
protected:
    PurchaseEditor(const Opening& opening, const Query& purchases, ZipLookup lookUpZip);

    /// Lays the form out, with the two groups in the order in which they are filled in.
    void arrangePages(FieldGroup* first, FieldGroup* second, Placements listCommands);

    virtual void orderBy(std::string_view fields) = 0;
    /// The fuel type and return period in which the purchase's jurisdiction should have been reported.
    virtual std::pair<QString, QDate> expectedReturn() const = 0;

    bool start() override;

    FieldGroup* const vendorGroup_;
    FieldGroup* const receiptGroup_;
    TextBox *zipCode_ = nullptr, *samplePeriod_ = nullptr;
    ListBox* fuelType_ = nullptr;
    Button* export_ = nullptr;

private:
    void addVendorFields();
    void addReceiptFields();
    FieldGroup* gallonFields();
    QWidget* purchaseList();
    void addNameBox(const QString& label, FieldName field, const char* table, const char* nameField);

    void placeZipCode();
    void checkReturnPeriod();
    void chknojur();
    void checkDocumentNumber();

    ZipLookup lookUpZip_;
    ListBox* jurisdiction_ = nullptr;
};

} // namespace ordavo::survey
