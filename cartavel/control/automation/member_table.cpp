/*
 * Cuts names out of declaration strings and builds the indexes that find a member. The constructor
 * checks each row against those before it and throws at the first clash, so lower-casing the name
 * cannot make two rows share a key. The indexes point at the families' own rows, which must
 * therefore outlive the table.
 */
#include "cartavel/control/automation/member_table.h"

#include <stdexcept>

namespace cartavel {
namespace {

/// Above every DISPID that a table lists.
constexpr int firstGivenDispId = 0x40000000;

} // namespace

QString TypeName::toString() const {
    return word + QString("[]").repeated(dimensions) + (isOut ? " out" : "");
}

QString Declared::name() const {
    return QString(declaration).section('(', 0, 0);
}

// A plain "Name" leaves an empty text here; skipping empty parts makes that no parameters instead
// of one nameless one.
QStringList Declared::parameterNames() const {
    return QString(declaration).section('(', 1).remove(')').split(", ", Qt::SkipEmptyParts);
}

MemberTable::MemberTable(std::initializer_list<MemberFamily> families) : families_(families) {
    for (const MemberFamily& family : families_) {
        for (const Member& member : family.members) {
            const bool byNameOnly = member.dispId == Member::byNameOnly;
            // Numbers follow row order: the first such row gets 0x40000000, the second 0x40000001.
            const int dispId = byNameOnly ? firstGivenDispId + int(given_.size()) : member.dispId;
            if (find(member.name()) || find(dispId))
                throw std::logic_error(std::string("Name or DISPID used twice: ") + member.declaration);
            if (std::size_t(member.parameterNames().size()) != member.binding.get.parameters.size())
                throw std::logic_error(std::string("Parameter names do not match the function: ") + member.declaration);
            byName_.insert(member.name().toLower(), &member);
            byDispId_.insert(dispId, &member);
            if (byNameOnly)
                given_.insert(&member, dispId);
        }
    }
}

} // namespace cartavel
