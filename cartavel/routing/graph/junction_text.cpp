/*
 * Builds the text for a junction from two road names, the left road's exit number at this node, if
 * any, and the place.
 */
#include "cartavel/routing/graph/junction_text.h"

namespace cartavel {
namespace {

QString exitText(int number, char letter, bool placeFollows) {
    QString text = QString(", Exit %1").arg(number);
    // Letter 0 ends the text after the number, whereas a blank adds no letter but still lets a
    // comma follow when a place does.
    if (letter == 0)
        return text;
    if (letter != ' ')
        text += QLatin1Char(letter);
    return placeFollows ? text + ", " : text;
}

const char* preposition(int nodeKind) {
    constexpr int nearPlace = 0;
    constexpr int withinPlace = 4;
    return nodeKind == nearPlace ? " by " : nodeKind == withinPlace ? " in " : " at ";
}

} // namespace

QString FormatJunctionName(NodeKey node, const NodeName& place, const RoadRecord& leftRoad, const QString& leftName,
                           const QString& enteredName) {
    if (place.kind == selfNamedNodeKind)
        return place.name;
    const bool hasPlace = !place.name.isEmpty();
    QString text = "Jct " + leftName + " & " + enteredName;
    if (leftRoad.Type < MultiLaneClass) {
        // The Beg fields belong to the road's LoNode and the End fields to its HiNode; at another
        // node, or without a positive number, no exit is written.
        if (node == leftRoad.LoNode && leftRoad.BegExitNo > 0)
            text += exitText(leftRoad.BegExitNo, leftRoad.BegExitLetter, hasPlace);
        else if (node == leftRoad.HiNode && leftRoad.EndExitNo > 0)
            text += exitText(leftRoad.EndExitNo, leftRoad.EndExitLetter, hasPlace);
    }
    return hasPlace ? text + preposition(place.kind) + place.name : text;
}

} // namespace cartavel
