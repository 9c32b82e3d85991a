/*
 * Turns a zip code into a city, jurisdiction code and county by searching a map control and taking
 * the first hit.
 */
#include "ordavo/survey/forms/map/zip_lookup.h"

#include "ordavo/core/error.h"
#include "ordavo/core/jurisdiction_codes.h"
#include "ordavo/core/text.h"
#include "ordavo/survey/forms/map/map_control.h"

namespace ordavo::survey {

ZipLookup getcityfromzip(Workspace& workspace) {
    // A std::function must be copyable, so the map sits behind a shared pointer, and copies of the
    // look-up use the same one. The optional stays empty until the first call.
    const auto shared = std::make_shared<std::optional<MapControl>>();
    return [&workspace, shared](const QString& zip) -> std::optional<ZipPlace> {
        MapControl& map = *shared ? **shared : shared->emplace();
        try {
            // A failed start is not remembered: the next look-up tries again.
            if (!map.isStarted())
                map.start(workspace);
        } catch (const Error&) {
            return std::nullopt;
        }
        const std::vector<Place> hits = map.search(zip);
        if (hits.empty())
            return std::nullopt;
        return ZipPlace{properCase(hits.front().city), standardCode(hits.front().state),
                        properCase(hits.front().county)};
    };
}

} // namespace ordavo::survey
