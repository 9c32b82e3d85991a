/*
 * Exposes one road record to a container as properties. CRoadDataObj is itself a RoadRecord, so
 * the templates reach its fields through member pointers, and the table picks the type a container
 * sees and the width that is kept.
 */
#include "cartavel/control/objects/road_data.h"

#include "cartavel/control/automation/binding.h"

namespace cartavel {
namespace {

// An index outside the names, negative ones included, reads as an empty text; setName ignores it.
QString name(CRoadDataObj& road, short index) {
    return std::size_t(index) < road.Name.size() ? road.Name[index] : QString();
}

void setName(CRoadDataObj& road, short index, const QString& text) {
    constexpr int longestName = 15;
    if (std::size_t(index) < road.Name.size())
        road.Name[index] = text.left(longestName);
}

template <int RoadRecord::*number, class As>
As numberOf(CRoadDataObj& road) {
    return As(road.*number);
}

// The value is narrowed to Width before it is stored, so a container can read back something else
// than it put: 300 kept as a quint8 reads as 44.
template <int RoadRecord::*number, class As, class Width>
void setNumber(CRoadDataObj& road, As value) {
    road.*number = Width(value);
}

/// A number that a container sees as `As`, and of which the record keeps as much as fits a `Width`.
template <int RoadRecord::*number, class As, class Width = As>
constexpr Binding numberProperty = property<numberOf<number, As>, setNumber<number, As, Width>>;

template <RoadKey RoadRecord::*key>
int idOf(CRoadDataObj& road) {
    return (road.*key).id;
}

// Replaces the whole key with a national one for this id, whereas idOf reads just the id part.
template <RoadKey RoadRecord::*key>
void setId(CRoadDataObj& road, int id) {
    road.*key = RoadKey::national(id);
}

template <RoadKey RoadRecord::*key>
constexpr Binding idProperty = property<idOf<key>, setId<key>>;

// The exit letters are published, but this object has never carried them.
QString noLetter(CRoadDataObj&) {
    return {};
}

// Lets a put succeed without changing anything, so containers that set a letter get no error.
void ignoreLetter(CRoadDataObj&, const QString&) {}

} // namespace

const MemberTable& CRoadDataObj::table() {
    // Where a row gives two types, the first is what the container sees and the second what the
    // record keeps. With one type, both are the same.
    static constexpr Member rows[] = {
        {"Name(ndx)", 1, property<name, setName>},
        {"StateNo", 2, numberProperty<&RoadRecord::StateNo, short, quint8>},
        {"IsSTAA", 3, numberProperty<&RoadRecord::IsSTAA, int, quint8>},
        {"Length", 4, numberProperty<&RoadRecord::Length, int>},
        {"LoNode", 5, idProperty<&RoadRecord::LoNode>},
        {"HiNode", 6, idProperty<&RoadRecord::HiNode>},
        {"BegExitNo", 7, numberProperty<&RoadRecord::BegExitNo, short>},
        {"EndExitNo", 8, numberProperty<&RoadRecord::EndExitNo, short>},
        {"BegExitLetter", 9, property<noLetter, ignoreLetter>},
        {"EndExitLetter", 10, property<noLetter, ignoreLetter>},
        {"Type", 11, numberProperty<&RoadRecord::Type, int, quint8>},
        {"Direction", 12, numberProperty<&RoadRecord::Direction, int, quint8>},
        {"ID", 13, idProperty<&RoadRecord::ID>},
    };
    static const MemberTable table{{"Properties", rows}};
    return table;
}

} // namespace cartavel
