#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::shell {

/// One of the lists of names that the road purchase forms remember.
struct NameList {
    std::string table, field;
    QString caption, question, heading;
    QString keptName; ///< The one name that the list has after it has been emptied.
};

/// Corrects and prunes such a list.
class NameListForm : public WorkForm {
public:
    NameListForm(const Opening& opening, const NameList& list);

protected:
    bool mayClose() override { return storeEdits(); }
};

} // namespace ordavo::shell
