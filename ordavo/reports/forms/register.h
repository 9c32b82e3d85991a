#pragma once

namespace ordavo {
class Workspace;
}

namespace ordavo::reports {

/// Registers this folder's forms, and what a record bar's Print does.
void registerForms(Workspace& workspace);

} // namespace ordavo::reports
