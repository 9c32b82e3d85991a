#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::exchange {

/// Shows an XML file over the table that goes with it, and then says what was done.
class XmlTableForm : public WorkForm {
public:
    XmlTableForm(const Opening& opening, const QString& path, TablePtr shape, Records rows, const QString& explanation);
};

// The programs of ordavo-data. Each gives whether it did its work, and throws Error on failure.

/// Turns an XML file that the auditor picks into a table.
bool loadxml(Workspace& workspace);
/// Writes the auditors as Employee.xml in the current folder.
bool toxml(Workspace& workspace);

} // namespace ordavo::exchange
