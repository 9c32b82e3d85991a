#pragma once

#include "ordavo/ui/record_bar.h"

namespace ordavo::ifta {

/// The record bar of the returns and of their lines. The auditor may move on, or close the window, while editing.
RecordBar* returnsBar(WorkForm& form, Cursor& cursor);

} // namespace ordavo::ifta
