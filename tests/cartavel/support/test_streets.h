#pragma once

#include "cartavel/mapc/streets/street_folder.h"
#include "cartavel/mapdata/jurisdictions.h"
#include "tests/cartavel/support/test_map.h"

namespace cartavel {

/// A street folder, written by the compiler's own writer into a temporary directory.
class TestStreets {
public:
    /// A local street in the city, state and zip last set. The link is the caller's to change until the next is added.
    RoadLinkRecord& street(const QString& names, mapc::Line points, int from = 0, int to = 0) {
        content.streets.push_back({names.split('/', Qt::SkipEmptyParts),
                                   city,
                                   {.jurisdiction = GetStateNo(state),
                                    .roadClass = LocalClass,
                                    .zip = zip,
                                    .addressFrom = from,
                                    .addressTo = to,
                                    .points = std::move(points)}});
        return content.streets.back().link;
    }

    QString folder(StreetMode mode = plainStreets) {
        mapc::installFiles(mapc::encodeStreetFiles(content, mode), directory_.path());
        return directory_.path() + '/';
    }

    QString city = "ALPHA";
    QString state = "TX";
    int zip = 75001;
    mapc::StreetContent content;

private:
    QTemporaryDir directory_;
};

} // namespace cartavel
