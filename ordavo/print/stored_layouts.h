#pragma once

#include <QString>

#include <optional>

namespace ordavo {
class Store;
}

namespace ordavo::print {

struct Markup;

/// The stored layout of that name, in any case and with or without ".layout"; its header row decides its orientation.
///
/// A layout of the program's that says `@stored` is put into the table `reports` when it is first asked for, and kept
/// up to date there for as long as nobody has edited it. Throws Error for a layout that cannot be read.
std::optional<Markup> storedLayout(Store& store, const QString& name);

} // namespace ordavo::print
