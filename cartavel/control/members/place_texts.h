#pragma once

#include "cartavel/control/automation/value.h"

namespace cartavel {

struct DataSet;
struct LocationRecord;

/// A location or a stop as containers read it.
struct PlaceTexts {
    QString city;
    QString state;
    QString zip;
    QString county;

    /// The name stays as it is stored, in capitals.
    static PlaceTexts of(const DataSet& data, const LocationRecord& place);
    PlaceTexts inMixedCase() const;

    void writeTo(Out<QString> cityOut, Out<QString> stateOut, Out<QString> zipOut, Out<QString> countyOut) const;
    /// How the one-line texts begin: the name in a column of its own, the jurisdiction and the zip.
    QString line() const;
};

} // namespace cartavel
