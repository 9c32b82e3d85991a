/*
 * Reads a tab-separated list of private fuel sources into records with projected positions, prices
 * and ids, and looks records up by id. Unusable lines are dropped one by one, so an opened file
 * without a good line gives an empty list, not nullopt.
 */
#include "cartavel/routing/fuel/terminals.h"

#include "cartavel/mapdata/codec/text.h"
#include "cartavel/mapdata/geometry/projection.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace cartavel {
namespace {

constexpr int firstTerminalId = 100'000;

enum Field { NameField, LatitudeField, LongitudeField, RetailField, ExTaxField, FieldCount };

/// The number that the text begins with, or 0.
float leadingPrice(const QString& text) {
    static const QRegularExpression number(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    bool fits = false;
    const float price = number.match(text).captured().toFloat(&fits);
    return fits ? price : 0;
}

} // namespace

// Points into `records`, so the result must not outlive a change to that vector.
const TerminalRecord* Terminals::find(int id) const {
    const auto found = std::ranges::find(records, id, &TerminalRecord::ID);
    return found != records.end() ? &*found : nullptr;
}

std::optional<std::vector<TerminalRecord>> readTerminalFile(const QString& path) {
    QFile file(QString(path).replace(u'\\', u'/'));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const CAlbersProjection projection;
    std::vector<TerminalRecord> terminals;
    while (const auto line = ReadTextLine(file)) {
        const QStringList fields = line->split(u'\t');
        if (fields.size() < FieldCount)
            continue;
        const LatLon place{ParseDecimal(fields[LatitudeField]), ParseDecimal(fields[LongitudeField])};
        const MapPoint position = projection.Forward(place).value_or(PlanePoint()).truncated();
        // Ids count the kept records: the third good line gets 100002, however many were skipped
        // before it.
        if (place.latitude != 0 && place.longitude != 0 && position.x != 0 && position.y != 0)
            terminals.push_back({fields[NameField], position, leadingPrice(fields[RetailField]),
                                 leadingPrice(fields[ExTaxField]), firstTerminalId + int(terminals.size())});
    }
    return terminals;
}

} // namespace cartavel
