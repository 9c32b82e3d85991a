#pragma once

#include "cartavel/mapdata/long_search.h"
#include "cartavel/routing/route_options.h"

// The road distances between all places of the map, written for other programs. Each takes one search for each place,
// which is hours on a full map, and writes as it goes.

namespace cartavel {

struct DataSet;

/// One file: the places of the zip index, then the full matrix in 32-bit tenths of a mile, -1 where there is no way.
/// Answers the number of places, 0 when there are none or the file could not be written.
int SquareMatrixZips(DataSet& data, RouteOptions options, const QString& path, const ProgressSink& progress);

/// Two files in the folder: `dataLocs.bin` gives each location id its position, and `dataDists.bin` holds the matrix
/// above the diagonal in 16-bit tenths of a mile. 65,535 stands for that much or more, and for no way at all.
bool SquareMatrixITS(DataSet& data, RouteOptions options, const QString& folder, const ProgressSink& progress);

} // namespace cartavel
