#pragma once

#include "cartavel/mapc/streets/street_content.h"
#include "cartavel/mapdata/streets/exits_file.h"

// Both throw `CompileError`. docs/streets.md describes the files.

namespace cartavel::mapc {

StreetContent readGeoJsonStreets(const QString& path);
std::vector<ExitRecord> readExitList(const QString& path);

} // namespace cartavel::mapc
