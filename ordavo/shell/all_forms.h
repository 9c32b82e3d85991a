#pragma once

namespace ordavo {
class Workspace;
}

namespace ordavo::shell {

/// Registers the forms of the shell and of every feature.
void registerAllForms(Workspace& workspace);

} // namespace ordavo::shell
