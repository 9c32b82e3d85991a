#pragma once

#include "cartavel/mapc/input/source_road.h"

namespace cartavel::mapc {

/// The features of a GeoJSON file, plain or gzipped. The first bad one throws `CompileError` with its number, from 1.
std::vector<SourceRoad> readGeoJsonRoads(const QString& path);

} // namespace cartavel::mapc
