#pragma once

#include "ordavo/core/record.h"

namespace ordavo {

/// New rows of a stored table from one of our own tab-separated files; none when there is no such file.
///
/// The first line names the fields, a line that begins with # is a comment, and \n stands for a line break.
Records readSeedRows(const QString& path, std::string_view table);

} // namespace ordavo
