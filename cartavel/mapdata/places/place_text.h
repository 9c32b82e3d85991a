#pragma once

#include <QString>

#include <optional>

namespace cartavel {

/// Capitals, single blanks and full words: "Ft. Worth" becomes "FORT WORTH".
QString NormalizePlaceName(const QString& name);

/// The form in which the indexes hold names, so that small misspellings still match: no doubled characters, blanks,
/// hyphens, commas or apostrophes. "HILLSBORO" becomes "HILSBORO".
QString SquashPlaceText(QStringView name);

inline constexpr int zipDigits = 5;
/// A digit, "#" or "-".
bool isZipCharacter(QChar character);

struct LocationText {
    QString city;
    /// A jurisdiction's code, or empty.
    QString jurisdiction;
    QString zip;
    /// The text looks Canadian, or its zip is longer than five digits.
    bool postal = false;

    bool operator==(const LocationText&) const = default;
};

/// Splits "Dallas, TX 75201" or any part of it; nothing for fewer than two characters.
std::optional<LocationText> ParseLocationText(const QString& text);

} // namespace cartavel
