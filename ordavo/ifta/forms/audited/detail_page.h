#pragma once

#include "ordavo/ifta/forms/audited/audited_form.h"
#include "ordavo/ifta/forms/masks.h"

namespace ordavo::ifta {

/// One return and one of its lines, from the reported figures through the adjustments to the audited ones.
class DetailPage : public AuditedPage {
public:
    explicit DetailPage(AuditedForm& form);

private:
    QWidget* quarterBlock();
    QWidget* jurisdictionBlock();
    QLayout* adjustmentTable();
    QWidget* shown(Cursor& cursor, FieldName field, const QString& mask = wholeMask);
    QWidget* entered(Cursor& cursor, FieldName field, const QString& mask = wholeMask);
    Button* stepButton(const QString& caption, Cursor& cursor, int step);
    Button* browseButton(const QString& caption, const QString& formName);
};

} // namespace ordavo::ifta
