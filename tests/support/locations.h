#pragma once

#include <QString>

/// Where tests and benchmarks find what lies outside their own program.
namespace locations {

/// A path in the checkout, such as "samples/3Q2024.csv".
QString source(const QString& relative);

/// A path in the build folder, such as "bin/cartavel-host" or "map".
QString built(const QString& relative);

/// A file of the surveyed highway network, which is not ours to ship: in $CARTAVEL_GEODATA, else in a folder beside
/// the checkout. Empty when it is absent; a test then skips.
QString geodata(const QString& fileName);

} // namespace locations
