#pragma once

#include "ordavo/core/context.h"
#include "ordavo/core/paths.h"
#include "ordavo/store/store.h"

#include <memory>

namespace ordavo::shell {

/// What every start does before the main window shows: makes the missing folders, opens the audit database, which
/// is checked and brought up to date, removes what a run that was killed left behind, and reads the settings into
/// `context`. Throws Error with what stopped it.
std::unique_ptr<Store> startUp(const Paths& paths, Context& context);

} // namespace ordavo::shell
