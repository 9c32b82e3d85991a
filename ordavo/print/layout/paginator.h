#pragma once

#include "ordavo/print/layout/band.h"

namespace ordavo::print {

struct PlacedBand {
    BandPtr band;
    double y = 0;
};
using Page = std::vector<PlacedBand>;

/// The part of a page that the body may fill.
struct BodyRoom {
    double firstTop = 0; ///< On the first page.
    double top = 0;
    double bottom = 0;
};

/// Deals the bands onto pages, of which there is always one. Only a band taller than a page is split.
std::vector<Page> paginate(const Bands& bands, const BodyRoom& room);

/// Puts bands one under the other; gives the lower edge of the last.
double stack(Page& page, const Bands& bands, double y);

} // namespace ordavo::print
