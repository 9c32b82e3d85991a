#pragma once

#include "cartavel/mapdata/streets/street_files.h"

#include <optional>
#include <vector>

namespace cartavel {

struct CityName {
    /// In mixed case.
    QString city;
    QString state;
};

/// In mode 1 a city's key outside Canada and Alaska is its id plus its jurisdiction times this, so ids stay below it.
inline constexpr int cityIdsPerJurisdiction = 100'000;

/// A city's id, made unique across the jurisdictions where the mode needs that.
int cityKeyOf(int cityId, int jurisdiction, StreetMode mode);

/// Leads from a zip or a city to the cells of its streets, and from a city's id to its name.
class CStreetIndexFiles {
public:
    /// A lookup gives no more cells than this.
    static constexpr int maxCells = 100;

    /// False, and every lookup finds nothing, unless all the files of the mode are there.
    bool Open(const QString& folder, StreetMode mode);
    bool IsOpen() const { return open_; }

    std::vector<int> GetCityCells(int cityKey) const;
    std::vector<int> GetZipCells(int zip) const;
    /// Several when cities of one name share a jurisdiction.
    std::vector<int> FindCityKeys(const QString& state, const QString& city) const;
    std::optional<CityName> GetCityNameAndState(int cityId, int jurisdiction) const;

private:
    struct CityEntry {
        int jurisdiction = 0;
        QString name;
        int key = 0;
    };

    bool openLegacyFiles(const QString& folder);
    /// The cities are sorted by jurisdiction and name.
    std::optional<CityEntry> cityAt(qint64 record) const;
    std::optional<int> recordOfCity(int cityKey) const;

    StreetMode mode_ = legacyStreets;
    bool open_ = false;
    int cityCount_ = 0;
    /// These three are pairs of key and value, sorted by key.
    QByteArray zipIndex_;
    QByteArray cityIndex_;
    QByteArray citySearchIndex_;
    QByteArray cities_;
};

} // namespace cartavel
