/*
 * Translates between the words of a street address and the codes that links store for directions
 * and street types, and splits an address line into house number, directions, type and name. The
 * type lists are indexed by the stored code and the mode picks the list, so a type code means
 * nothing without its mode. ParseAddressLine peels words off both ends with the lookups here and
 * leaves the middle as the name. A state route can also be turned into the placeholder form under
 * which its name is stored.
 */
#include "cartavel/mapdata/streets/street_words.h"

#include "cartavel/mapdata/codec/text.h"
#include "cartavel/mapdata/jurisdictions.h"

#include <QRegularExpression>

namespace cartavel {
namespace {

// An entry inserted in the middle of a list would change the meaning of the codes after it in
// existing data.
struct StreetTypeWord {
    const char* abbreviation;
    const char* word;
};

// Links store the index into these lists.
// clang-format off
constexpr StreetTypeWord plainStreetTypes[] = {
    {"", ""}, {"Aly", "Alley"}, {"Arc", "Arcade"}, {"Ave", "Avenue"}, {"Blvd", "Boulevard"}, {"Br", "Branch"},
    {"Brg", "Bridge"}, {"Byp", "Bypass"}, {"C", "Calle"}, {"Cswy", "Causeway"}, {"Ctr", "Center"}, {"Cir", "Circle"},
    {"Ct", "Court"}, {"Cv", "Cove"}, {"Cres", "Crescent"}, {"Xing", "Crossing"}, {"Dr", "Drive"},
    {"Expy", "Expressway"}, {"Fwy", "Freeway"}, {"Hwy", "Highway"}, {"Ln", "Lane"}, {"Loop", "Loop"},
    {"Mall", "Mall"}, {"Mtwy", "Motorway"}, {"Oval", "Oval"}, {"Ovps", "Overpass"}, {"Pkwy", "Parkway"},
    {"Park", "Park"}, {"Pky", "Parkway"}, {"Pass", "Pass"}, {"Path", "Path"}, {"Pike", "Pike"}, {"Pl", "Place"},
    {"Plz", "Plaza"}, {"Pt", "Point"}, {"Ramp", "Ramp"}, {"Rd", "Road"}, {"Row", "Row"}, {"Rue", "Rue"},
    {"Skwy", "Skyway"}, {"Sq", "Square"}, {"St", "Street"}, {"Ter", "Terrace"}, {"Thwy", "Throughway"},
    {"Tfwy", "Trafficway"}, {"Trl", "Trail"}, {"Tpke", "Turnpike"}, {"Tunl", "Tunnel"}, {"Unp", "Underpass"},
    {"Wall", "Wall"}, {"Walk", "Walk"}, {"Way", "Way"}, {"RUN", "Run"}, {"SPUR", "Spur"}, {"MAL", "MAL"},
    {"TRCE", "TRCE"}, {"GRD", "GRD"}, {"RTE", "Route"}, {"WKWY", "Walkway"}, {"FMRD", "Farm To Market Road"},
    {"RMRD", "RMRD"}, {"THFR", "THFR"},
};

// The same word may have another code here: Street is 43 in this list and 41 in the one above.
// Code 1 is blank, like code 0.
constexpr StreetTypeWord routableStreetTypes[] = {
    {"", ""}, {"", ""}, {"Arc", "Arcade"}, {"Av", "Avenue"}, {"Blvd", "Boulevard"}, {"Brch", "Branch"},
    {"Brdg", "Bridge"}, {"Byps", "Bypass"}, {"Cswy", "Causeway"}, {"Ctr", "Center"}, {"Cir", "Circle"},
    {"Com", "Common"}, {"Ct", "Court"}, {"Cv", "Cove"}, {"Cres", "Crescent"}, {"Crsg", "Crossing"}, {"Dr", "Drive"},
    {"Exwy", "Expressway"}, {"Frwy", "Freeway"}, {"Gdns", "Gardens"}, {"Hwy", "Highway"}, {"Jct", "Junction"},
    {"Ln", "Lane"}, {"Lp", "Loop"}, {"Mall", "Mall"}, {"Mnr", "Manor"}, {"Mtwy", "Motorway"}, {"Ovl", "Oval"},
    {"Ovps", "Overpass"}, {"Pk", "Park"}, {"Pkwy", "Parkway"}, {"Pass", "Pass"}, {"Pth", "Path"}, {"Pike", "Pike"},
    {"Pl", "Place"}, {"Pz", "Plaza"}, {"Pt", "Point"}, {"Ramp", "Ramp"}, {"Rd", "Road"}, {"Rw", "Row"},
    {"Rue", "Rue"}, {"Skwy", "Skyway"}, {"Sq", "Square"}, {"St", "Street"}, {"Ter", "Terrace"},
    {"Thwy", "Throughway"}, {"Tfwy", "Trafficway"}, {"Tr", "Trail"}, {"Tun", "Tunnel"}, {"Tpke", "Turnpike"},
    {"Unps", "Underpass"}, {"Vw", "View"}, {"Wk", "Walk"}, {"Wall", "Wall"}, {"Wy", "Way"}, {"Rr", "Railroad"},
    {"Tktr", "Truckrail"}, {"Diag", "Diagonal"}, {"Bay", "Bay"}, {"Avct", "Avenue Court"}, {"Ctav", "Court Avenue"},
    {"Dvdr", "Division Dr"}, {"Ext", "Extension"}, {"Exav", "Extension Av"}, {"EXBL", "Extension Bl"},
    {"Exst", "Extension St"}, {"Stct", "Street Court"}, {"Mews", "Mews"}, {"Stpl", "Street Place"},
    {"Blex", "Blvd Ext"}, {"Cto", "CutOff"}, {"Stln", "Street Lane"}, {"Avex", "Avenue Ext"},
    {"Exrd", "Extension Rd"}, {"Gn", "Glen"}, {"Stex", "Street Ext"}, {"Oh", "Outer Hwy"}, {"Run", "Run"},
    {"Lndg", "Landing"}, {"Stav", "Street Av"}, {"Cur", "Curve"}, {"Avd", "Avenida"}, {"Cidr", "Circle Dr"},
    {"Rdex", "Road Ext"}, {"Stlp", "Street Loop"}, {"Blct", "Blvd Court"}, {"Avdr", "Avenue Dr"},
    {"Stdr", "Street Dr"}, {"Wypl", "Wayplace"}, {"Stov", "St Overpass"}, {"Stpm", "St Promenade"},
    {"Corr", "Corridor"}, {"Coms", "Commons"}, {"Spur", "Spur"}, {"Ctst", "Court Street"}, {"Pzwy", "Plazaway"},
    {"Lnlp", "Lane Loop"}, {"Pasg", "Passage"}, {"End", "End"}, {"Bend", "Bend"}, {"Rdg", "Ridge"},
    {"Ovlk", "Overlook"}, {"Stxp", "St Expressway"}, {"Cltr", "Cluster"}, {"Grn", "Green"}, {"Grv", "Grove"},
    {"Hts", "Heights"}, {"Isl", "Isle"}, {"Nk", "Nook"}, {"Rdwy", "Roadway"}, {"Trc", "Trace"}, {"Ry", "Railway"},
    {"Avpl", "Avenue Place"}, {"Drct", "Drive Court"}, {"Drlp", "Drive Loop"}, {"Ttsp", "Trktr Spur"},
    {"Drav", "Drive Avenue"}, {"Rdav", "RoadAvenue"}, {"Bywy", "Byway"}, {"Trct", "Terrace Ct"}, {"Cte", "Corte"},
    {"Wycr", "Way Circle"}, {"Mwcr", "Mews Court"}, {"Pkdr", "Park Drive"}, {"Mwln", "Mews Lane"},
    {"Rdct", "Road Court"}, {"Ptav", "Point Avenue"}, {"Trwy", "Trailway"}, {"Stwy", "StreetWay"}, {"Via", "Via"},
    {"Lndr", "Lane Drive"}, {"Cndr", "Center Drive"}, {"Rdsp", "Road Spur"}, {"Plwy", "Place Way"},
    {"Wydr", "Way Drive"}, {"Wyln", "Way Lane"}, {"Vwy", "View Way"}, {"Cst", "Circle St"}, {"Rdbp", "Road Bypass"},
    {"Lncr", "Lane Circle"},
};
// clang-format on

constexpr std::array DirectionWords{" ", "N", "S", "E", "W", "NE", "NW", "SE", "SW", "EX"};

std::span<const StreetTypeWord> streetTypesOf(StreetMode mode) {
    if (mode == routableStreets)
        return routableStreetTypes;
    return plainStreetTypes;
}

// Takes out the dots, so that N.E. and ne both read as NE.
QString bareCapitals(QString word) {
    return word.remove('.').toUpper();
}

bool isDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

} // namespace

int GetDirectionCode(const QString& word) {
    QString bare = bareCapitals(word);
    // The four full words shrink to their first letter, so NORTH is found as N, code 1. NORTHEAST
    // is not among them and gives 0.
    if (bare == u"NORTH" || bare == u"SOUTH" || bare == u"EAST" || bare == u"WEST")
        bare.truncate(1);
    for (int code = 1; code < std::ssize(DirectionWords); ++code)
        if (bare == QLatin1String(DirectionWords[code]))
            return code;
    return 0;
}

QString GetDirectionText(int code) {
    return code >= 0 && code < std::ssize(DirectionWords) ? DirectionWords[code] : "";
}

int GetStreetTypeCode(const QString& word, StreetMode mode) {
    // In modes 0 and 1 the later words, such as the one of "DEER SPUR", stay part of the name.
    constexpr int lastParsedPlainType = 52;
    const std::span types = streetTypesOf(mode);
    const int last = mode == routableStreets ? int(types.size()) - 1 : lastParsedPlainType;
    const QString bare = bareCapitals(word);
    const auto is = [&](const char* text) { return bare.compare(QLatin1String(text), Qt::CaseInsensitive) == 0; };
    // Starts past the blank code 0. An empty word is kept out, since it would match the blank code
    // 1 of mode 2.
    for (int code = 1; code <= last && !bare.isEmpty(); ++code)
        if (is(types[code].abbreviation) || is(types[code].word))
            return principalStreetType(code, mode);
    return 0;
}

QString GetStreetTypeText(int code, WordForm form, StreetMode mode) {
    const std::span types = streetTypesOf(mode);
    if (code < 0 || code >= std::ssize(types))
        return {};
    return form == WordForm::abbreviated ? types[code].abbreviation : types[code].word;
}

// The list of modes 0 and 1 has Parkway twice, at 26 as Pkwy and at 28 as Pky. Decoding and
// parsing both map 28 to 26, so that the two spellings compare as one type. In mode 2 code 28 is
// Overpass and must stay.
int principalStreetType(int code, StreetMode mode) {
    constexpr int parkway = 26;
    constexpr int secondParkway = 28;
    return mode != routableStreets && code == secondParkway ? parkway : code;
}

AddressLine ParseAddressLine(const QString& line, StreetMode mode) {
    QStringList words = line.split(' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {.streetName = line};

    // A word goes only when it yields a code; otherwise it stays for the next step. The check for
    // an empty list is needed because earlier steps may have used up the words.
    const auto take = [&](bool fromFront, const auto& codeOf) {
        const int code = words.isEmpty() ? 0 : codeOf(fromFront ? words.first() : words.last());
        if (code != 0)
            words.removeAt(fromFront ? 0 : words.size() - 1);
        return code;
    };
    AddressLine address;
    // 12 is a house number, but 12B and 5TH are not and stay in the list. A plain 0 counts as no
    // number and stays too.
    address.houseNumber =
        take(true, [](const QString& word) { return std::ranges::all_of(word, isDigit) ? leadingNumber(word) : 0; });
    address.prefixDirection = take(true, GetDirectionCode);
    // The order counts: 12 N Main St SW loses 12, N, SW and then St, which leaves Main. Taking the
    // type before the suffix would meet SW and find none.
    address.suffixDirection = take(false, GetDirectionCode);
    address.streetType = take(false, [mode](const QString& word) { return GetStreetTypeCode(word, mode); });
    address.streetName = words.join(' ');
    return address;
}

int leadingNumber(const QString& text) {
    // Converting a double beyond the range of int is undefined, so a number that is too large is
    // held to 2147483647 first.
    return int(std::clamp<double>(ParseDecimal(text), INT32_MIN, INT32_MAX));
}

QString withJurisdictionPlaceholder(const QString& capitals) {
    // CA-12, CA 12 and CA12 all turn into XX-12, the stored form that GetStreetName fills in
    // again. Only capitals match, and two letters that name no jurisdiction leave the text as it
    // was.
    static const QRegularExpression stateRoute("^([A-Z]{2})[ -]?([0-9].*)$");
    const QRegularExpressionMatch route = stateRoute.match(capitals);
    if (!route.hasMatch() || GetStateNo(route.captured(1)) == 0)
        return capitals;
    // The inner parentheses join the hyphen to a QString first; without them it would be added to
    // the char pointer as a number.
    return jurisdictionPlaceholder + ('-' + route.captured(2));
}

} // namespace cartavel
