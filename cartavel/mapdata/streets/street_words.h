#pragma once

#include "cartavel/mapdata/streets/street_files.h"

#include <QString>

// The words of an address line, and the codes under which street links store them.

namespace cartavel {

enum class WordForm { full, abbreviated };

/// 1 to 9 for N, S, E, W, NE, NW, SE, SW and EX, and for the four whole words; else 0. Case and full stops are ignored.
int GetDirectionCode(const QString& word);
/// One blank for 0; empty for what is no code.
QString GetDirectionText(int code);

/// Of "Blvd." or "BOULEVARD"; 0 for any other word. Mode 2 has a list of its own.
int GetStreetTypeCode(const QString& word, StreetMode mode);
/// Empty for what is no code.
QString GetStreetTypeText(int code, WordForm form, StreetMode mode);
/// Modes 0 and 1 list "Parkway" twice, and take the second for the first.
int principalStreetType(int code, StreetMode mode);

/// What is not given is 0 or empty.
struct AddressLine {
    int houseNumber = 0;
    int prefixDirection = 0;
    QString streetName;
    int streetType = 0;
    int suffixDirection = 0;

    bool operator==(const AddressLine&) const = default;
};

/// Splits "1200 N MAIN ST W". The name is what the others leave, so "123 NORTH AVE" has none.
AddressLine ParseAddressLine(const QString& line, StreetMode mode);

/// The number that the text begins with, such as 57 of "57A"; 0 when it begins with none.
int leadingNumber(const QString& text);

/// "XX-35", which is how name files spell a state route, for "TX 35", "TX-35" or "TX35". Any other name as it is.
QString withJurisdictionPlaceholder(const QString& capitals);

} // namespace cartavel
