#pragma once

#include "ordavo/survey/forms/register.h"

namespace ordavo::survey {

/// Finds zip codes on one hidden map control, which is started at the first look-up. Without map data it finds nothing.
ZipLookup getcityfromzip(Workspace& workspace);

} // namespace ordavo::survey
