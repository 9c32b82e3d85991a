#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo {
class Editor;
class FieldGroup;
class Pages;
} // namespace ordavo

namespace ordavo::shell {

/// Creates, edits and deletes audits. The audit that it shows is the current one.
class AuditMasterForm : public WorkForm {
public:
    explicit AuditMasterForm(const Opening& opening);

protected:
    bool start() override;

private:
    QWidget* carrierFields();
    QWidget* companyFields();
    QWidget* auditFields();
    QWidget* periodFields();
    QLayout* relatedFormButtons();
    Pages* reportPages();
    QWidget* generalFields();
    QWidget* jacketFields();
    QWidget* reasonFields();
    QWidget* causeFields();
    RecordBar* makeRecordBar();

    const Record& audit() const { return audits_.current(); }
    QString shownCompanyKind() const;
    void chooseCompanyKind(const QString& kind);
    void chooseTaxType();
    void checkPeriod(FieldName first, FieldName last);
    void followShownAudit();

    Cursor& audits_ = openView("v_taxpayers_all");
    Cursor& sharedTexts_ = openCursor("comments", Query("comments"));
    QString auditorName_;
    bool otherKindChosen_ = false; ///< "Other" is chosen, although the company type still reads as one of the three.
    Editor* name_ = nullptr;
    Editor* companyType_ = nullptr;
};

/// The free comments on the current audit. However it is closed, they are stored.
class AuditCommentsForm : public WorkForm {
public:
    explicit AuditCommentsForm(const Opening& opening);

protected:
    bool mayClose() override { return storeEdits(); }
};

} // namespace ordavo::shell
