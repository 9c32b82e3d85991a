#pragma once

#include "cartavel/mapc/output/install_files.h"
#include "cartavel/mapc/streets/street_content.h"

namespace cartavel::mapc {

/// The files of a street folder of mode 1 or 2. The same content gives the same bytes. Throws `CompileError`.
Files encodeStreetFiles(const StreetContent& content, StreetMode mode);

} // namespace cartavel::mapc
