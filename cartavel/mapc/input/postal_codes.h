#pragma once

#include "cartavel/mapc/map_content.h"
#include "cartavel/mapdata/places/postal_code_file.h"

namespace cartavel::mapc {

/// What `dataw9.bin` holds: a place for each name in each forward sortation area, and every full postal code, both
/// sorted by code.
struct PostalCodeTable {
    std::vector<CanadianPlace> places;
    std::vector<CanadianPostalCode> codes;
};

/// A postal-code table in the columns in which GeoNames publishes them, tab-separated: country, postal code (K1A 0B1,
/// or the three characters of an area), place, province, province code, three pairs of lesser divisions, latitude and
/// longitude, accuracy. Rows of other countries, and of Nunavut, which the map has no code for, are left out. Throws
/// `CompileError`.
PostalCodeTable readPostalCodes(const QString& path);

/// Gives each Canadian place the area of the table's places of its name and province that lie within the town's
/// radius: the area itself when there is one, `severalZips` when there are several, the nearest when none is that
/// near. Answers how many got one.
int givePostalCodes(std::vector<Place>& places, const PostalCodeTable& table);

} // namespace cartavel::mapc
