#pragma once

#include "cartavel/mapc/compiler.h"
#include "tests/support/locations.h"

#include <QTemporaryDir>

namespace cartavel {

/// The surveyed highway network, compiled into a temporary data folder. Its users need the target `map_sources`.
class SurveyedMap {
public:
    SurveyedMap() {
        if (!roads_.isEmpty())
            mapc::compileMap(locations::built("share/cartavel"), roads_, folder());
    }

    /// False on a machine that does not have the network.
    bool exists() const { return !roads_.isEmpty(); }
    QString folder() const { return directory_.filePath("map"); }

private:
    QString roads_ = locations::geodata("roads.geojson.gz");
    QTemporaryDir directory_;
};

} // namespace cartavel
