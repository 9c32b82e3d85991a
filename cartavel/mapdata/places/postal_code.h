#pragma once

#include <QString>

namespace cartavel {

/// The packed codes of one forward sortation area (the first three characters) begin at a multiple of this.
inline constexpr int codesPerSortationArea = 2000;

bool isPostalLetter(QChar character);

/// "K1A 0B1", "K1A-0B1" or "k1a0b1" as 0 to 7,999,999; -1 for fewer than six characters. Reading stops at the first
/// character that cannot stand where it does.
int PackPostalCode(const QString& text);
/// The six characters; empty for a number that is no code.
QString UnpackPostalCode(int code);
/// Trims the text and drops the blank or hyphen in the middle of a code.
QString NormalizePostalText(const QString& text);

/// A zip or postal code as it is shown: "00501", "#####", "K1A-0B1", "K1A-###", or blanks. A Canadian zip of 0 is
/// none, unless the form says that it is the area A0A.
QString formatPostalCode(int jurisdiction, int zip, int postalForm, bool canadianFileOpen);

} // namespace cartavel
