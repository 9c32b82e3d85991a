/*
 * Declares the call that makes the fuel-tax forms known to a workspace.
 */
#pragma once

namespace ordavo {
class Workspace;
}

namespace ordavo::ifta {

void registerForms(Workspace& workspace);

} // namespace ordavo::ifta
