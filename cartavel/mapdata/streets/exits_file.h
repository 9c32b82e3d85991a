#pragma once

#include "cartavel/mapdata/geometry/projection.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace cartavel {

struct ExitRecord {
    static constexpr int longestRoadName = 19;
    static constexpr int longestNumber = 9;

    int jurisdiction = 0;
    /// In capitals: "I-80".
    QString road;
    /// "57" or "57A".
    QString number;
    /// Millionths of a degree.
    int latitude = 0;
    int longitude = 0;

    std::optional<PlanePoint> position() const;
};

/// An exit that its road does not have, between two that it has.
struct MissingExit {
    QString number;
    ExitRecord lower;
    ExitRecord higher;
};

/// One of the two, or neither.
struct ExitSearch {
    std::optional<ExitRecord> match;
    std::optional<MissingExit> missing;
};

/// The numbered highway exits of the data folder.
class CExitsFile {
public:
    static constexpr auto fileName = "datawex.bin";
    /// What stands between the road and the number.
    static constexpr auto keyword = " EXIT ";

    /// False when the file is missing, empty, of another kind or damaged. The exits loaded before then stay.
    bool Load(const QString& folder);
    /// Whether the last `Load` met a file whose length its count does not fit.
    bool wasDamaged() const { return damaged_; }
    /// "I-80 EXIT 57", or "I-80, I-94 EXIT 57" on either road. Only the digits of the number count.
    ExitSearch FindExit(const QString& text, int jurisdiction) const;

private:
    ExitSearch Match(const QString& road, const QString& number, int jurisdiction) const;

    /// By road, jurisdiction and number text.
    std::vector<ExitRecord> records_;
    bool damaged_ = false;
};

QByteArray encodeExitsFile(std::span<const ExitRecord> exits);

} // namespace cartavel
