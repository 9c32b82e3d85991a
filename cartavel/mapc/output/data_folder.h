#pragma once

#include "cartavel/mapc/map_content.h"
#include "cartavel/mapc/output/install_files.h"

namespace cartavel::mapc {

/// Writes the content, and any further `files`, as a data folder of type 2, making the folder if need be. The same
/// content gives the same bytes.
///
/// No file of the folder is touched until all the new ones are whole. Files that the compiler does not write stay,
/// except the caches that were made from the old roads and Canadian postal codes that `files` does not hold. Throws
/// `CompileError`.
void writeDataFolder(const MapContent& content, const QString& folder, Files files = {});

} // namespace cartavel::mapc
