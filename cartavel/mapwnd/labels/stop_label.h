#pragma once

#include <QString>

namespace cartavel {

class CLocationDatabase;
struct DisplaySettings;
struct LocationRecord;

/// "Org Denver CO 80202", or as much of it as the settings ask for. Stops count from 0.
QString FormatStopLabel(const LocationRecord& stop, int index, const DisplaySettings& settings,
                        const CLocationDatabase& locations);

} // namespace cartavel
