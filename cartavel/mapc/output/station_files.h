#pragma once

#include "cartavel/mapc/input/station_list.h"
#include "cartavel/mapc/output/data_folder.h"

// Both throw `CompileError`.

namespace cartavel::mapc {

/// The truck-stop file and the price file.
Files encodeStationFiles(const StationList& stations);

/// Writes the link file for the roads and truck stops that the folder now holds, and answers the number of truck stops.
/// A folder without any is left alone.
int linkTruckStops(const QString& folder);

} // namespace cartavel::mapc
