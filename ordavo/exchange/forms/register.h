/*
 * Declares the call that registers exchange forms with a Workspace by name.
 */
#pragma once

#include "ordavo/ui/workspace.h"

namespace ordavo::exchange {

void registerForms(Workspace& workspace);

} // namespace ordavo::exchange
