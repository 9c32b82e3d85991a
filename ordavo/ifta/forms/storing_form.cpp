/*
 * Ties closing a form to storing its pending edits.
 */
#include "ordavo/ifta/forms/storing_form.h"

namespace ordavo::ifta {

Button* StoringForm::closingButton(const QString& caption) {
    return new Button(*this, caption, [this] { requestClose(); });
}

bool StoringForm::mayClose() {
    // A failed write refuses the close and commits nothing.
    if (!writebuffer())
        return false;
    commitAll();
    return true;
}

} // namespace ordavo::ifta
