#pragma once

#include "cartavel/mapdata/places/location_record.h"

#include <optional>
#include <vector>

namespace cartavel {

class CLocationDatabase;

/// Finds locations by what a user types, and keeps the hits of the last search for the caller to walk.
///
/// A search gives false when it could not be made, such as for a text that is too short. It may give true and find
/// nothing: look at `hits`.
class LocationSearch {
public:
    static constexpr int maxHits = 12'000;

    explicit LocationSearch(const CLocationDatabase& locations) : locations_(locations) {}

    /// Any text: "Ft. Worth, TX", "75201", "Dallas TX 752", "K1A 0B1", "JCT I-35 & I-20 TX", "TX-OK I-35".
    bool SearchText(const QString& text, int capacity = maxHits);
    bool SearchCityStateZip(const QString& city, int jurisdiction, const QString& zip, int capacity = maxHits);
    /// A "#" in `zip` asks for places of several zips only; nothing else in it matters.
    bool SearchCityState(const QString& city, int jurisdiction, const QString& zip = {}, int capacity = maxHits);
    bool SearchCity(const QString& city, int capacity = maxHits);
    /// False without hits. The walk then starts at the second hit: the caller takes the first from `hits`.
    bool SearchPostalCode(const QString& text, int capacity = maxHits);

    /// The location ids that the last search found.
    const std::vector<int>& hits() const { return hits_; }
    /// For a caller that sorts the hits; the walk goes on at the same position of the new list.
    void replaceHits(std::vector<int> ids) { hits_ = std::move(ids); }
    /// The next hit, attached to its road unless a postal-code search found it; nothing at the end of the list.
    std::optional<LocationRecord> NextSearchResult();

private:
    void restart();
    bool searchJunctions(const QString& text, int capacity);
    bool searchZips(const QString& city, int jurisdiction, const QString& zip, int capacity);
    bool addNamedPlaces(const QString& city, int jurisdiction, bool severalZipsOnly, int capacity);
    void addPlaces(const std::vector<int>& records, int capacity);

    const CLocationDatabase& locations_;
    std::vector<int> hits_;
    std::size_t cursor_ = 0;
    bool postalSearch_ = false;
};

} // namespace cartavel
