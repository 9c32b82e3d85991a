#pragma once

#include "ordavo/core/record.h"

#include <optional>

namespace ordavo::exchange {

// A .MEM file is JSON: one named array of rows, each value with its type, as in ["N", "12.5"].

void writeMemFile(const QString& path, const QString& arrayName, const Records& rows);

/// The array as new rows of the table, filled by column position. Nothing unless it has that name and shape.
std::optional<Records> readMemFile(const QString& path, const QString& arrayName, const TablePtr& table);

} // namespace ordavo::exchange
