#pragma once

#include "cartavel/mapdata/stations/station_link_file.h"

#include <optional>

namespace cartavel {

/// A fuel source of the container's own. Its id must lie above every truck stop's for it to count as a station.
struct TerminalRecord {
    QString Name;
    MapPoint position;
    /// Dollars a gallon.
    float RetailPrice = 0;
    float ExTaxPrice = 0;
    int ID = 0;
};

/// A built-in symbol from 1 on, else the named picture.
struct TerminalIcon {
    QString BMPPath;
    int BuiltInBMP = 0;

    bool operator==(const TerminalIcon&) const = default;
};

/// One engine's terminals.
struct Terminals {
    std::vector<TerminalRecord> records;
    std::map<int, RoadStations> byRoad;
    TerminalIcon icon;

    /// Null when none has that id.
    const TerminalRecord* find(int id) const;
};

/// Lines of name, latitude, longitude, retail price and price without tax, separated by tabs. Those that are short or
/// have no position are skipped; the others get the ids from 100000 on. Nothing when the file cannot be opened.
std::optional<std::vector<TerminalRecord>> readTerminalFile(const QString& path);

} // namespace cartavel
