#pragma once

#include "cartavel/mapdata/codec/bytes.h"
#include "cartavel/mapdata/places/location_record.h"

#include <optional>
#include <vector>

namespace cartavel {

struct CanadianPlace {
    int jurisdiction = 0;
    /// Up to 21 characters.
    QString name;
    int postalCode = 0;
    int postalForm = automaticPostalForm;
    MapPoint position;
};

struct CanadianPostalCode {
    int code = 0;
    /// The number of its place, from 1.
    int place = 0;
    MapPoint position;
};

/// `dataw9.bin` of data type 2. Both lists must be sorted by postal code; the encoder adds the name tables.
QByteArray encodePostalCodeFile(std::span<const CanadianPlace> places, std::span<const CanadianPostalCode> codes);

/// The Canadian places and postal codes. Searches give location ids, `capacity` at most.
class CPostalCodeFile {
public:
    struct Hits {
        std::vector<int> ids;
        /// The ids are those of postal codes, not of places.
        bool arePostalCodes = false;
    };

    /// True at once when it is open already.
    bool Open(const QString& folder, int dataType);
    bool IsOpen() const { return !file_.isEmpty(); }
    /// Whether the last `Open` met a `dataw9.bin` of the folder's data type whose counts disagree with its length.
    bool isDamaged() const { return damaged_; }

    /// By number, from 1. Only legacy records come attached to their road.
    std::optional<LocationRecord> GetPlace(int number) const;
    std::optional<LocationRecord> GetPostalCode(int number) const;

    /// The places whose name begins with the text; jurisdiction 0 is any.
    std::vector<int> SearchPlaces(const QString& name, int jurisdiction, int capacity) const;
    /// Two or three characters find places, and so does "K1A#"; four to six find postal codes.
    Hits SearchPostalCodes(const QString& text, int capacity) const;
    /// The postal codes of a Canadian place that lie in its forward sortation area.
    std::vector<int> GetPostalCodesOfFSA(int placeId, int maximum) const;

private:
    bool openLegacy(const QString& folder);
    std::optional<CanadianPostalCode> readPostalCode(int number) const;
    std::vector<int> placesWithCodes(int first, int count, bool wholeAreasOnly) const;
    std::vector<int> postalCodeNumbers(int first, int count) const;

    QByteArray file_;
    QByteArray legacyAttachments_;
    bool legacy_ = false;
    bool damaged_ = false;
    int placeCount_ = 0;
    int codeCount_ = 0;
};

} // namespace cartavel
