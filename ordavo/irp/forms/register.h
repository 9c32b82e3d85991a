/*
 * Declares the single call that makes the IRP forms known to a workspace.
 */
#pragma once

namespace ordavo {
class Workspace;
}

namespace ordavo::irp {

void registerForms(Workspace& workspace);

} // namespace ordavo::irp
