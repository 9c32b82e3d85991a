#include "ordavo/reports/forms/register.h"

#include "ordavo/print/print_report.h"
#include "ordavo/reports/forms/document_list.h"

namespace ordavo::reports {

void registerForms(Workspace& workspace) {
    workspace.printCursor = print::printCursor;
    workspace.add<DocumentList>("wordexceldoc", DocumentList::Kind::Word);
    workspace.add<DocumentList>("wordexcelxls", DocumentList::Kind::Excel);
}

} // namespace ordavo::reports
