#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::irp {

/// What kind of carrier it is and which records it keeps. The argument `gtmpirpaccnt` proposes the account number.
class ProfileForm : public WorkForm {
public:
    explicit ProfileForm(const Opening& opening);

protected:
    bool start() override;

private:
    struct Tick {
        const char* caption;
        const char* field;
    };

    QWidget* ticks(const QString& title, std::initializer_list<Tick> boxes);
    QLayout* informationPage();
    QLayout* summaryPage();

    Cursor& profile_ = openView("v_taxpayer_irp");
};

} // namespace ordavo::irp
