#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <span>
#include <vector>

namespace cartavel {

class AutomationObject;

/// The type of a parameter or result, in the words of the member reference.
struct TypeName {
    const char* word = "none";
    int dimensions = 0;
    bool isOut = false;

    QString toString() const;
};

/// One callable side of a member. The thunk gets exactly as many arguments as there are parameters.
struct Accessor {
    QVariant (*thunk)(AutomationObject& object, QVariant* arguments) = nullptr;
    std::span<const TypeName> parameters;
    TypeName result;
};

/// Thrown by a thunk for an argument that does not convert.
struct UnfitArgument {
    std::size_t index;
};

/// Made by `method`, `property`, `readOnly` and `field` in binding.h.
struct Binding {
    bool isProperty = false;
    Accessor get; ///< Also the call of a method.
    Accessor put;
};

/// "Name" or "Name(First, Second)": the name of a member or event with the names of its parameters.
struct Declared {
    const char* declaration;

    QString name() const;
    QStringList parameterNames() const;
};

struct Member : Declared {
    enum Flag {
        hidden = 1,   ///< Served, but not part of the published interface.
        unmarked = 2, ///< A put does not mark the object modified.
    };

    /// The DISPID of a member that containers reach by its name alone. The table gives it one at run time, which
    /// only a look-up of the name tells.
    static constexpr int byNameOnly = INT32_MIN;

    constexpr Member(const char* declaration, int dispId, const Binding& binding, int flags = 0)
        : Declared{declaration}, dispId(dispId), binding(binding), flags(flags) {}

    int dispId;
    Binding binding;
    int flags;
};

/// The members on one topic: the rows of one source file, and one section of the reference.
struct MemberFamily {
    const char* title;
    std::span<const Member> members;
};

/// All members of one class.
class MemberTable {
public:
    /// Throws std::logic_error when a name or DISPID is used twice, or a row's parameter names do not match its
    /// function.
    MemberTable(std::initializer_list<MemberFamily> families);

    const Member* find(const QString& name) const { return byName_.value(name.toLower()); }
    const Member* find(int dispId) const { return byDispId_.value(dispId); }
    /// The member's own DISPID, or the one that the table gave it.
    int dispIdOf(const Member& member) const { return given_.value(&member, member.dispId); }
    const std::vector<MemberFamily>& families() const { return families_; }

private:
    std::vector<MemberFamily> families_;
    QHash<QString, const Member*> byName_;
    QHash<int, const Member*> byDispId_;
    QHash<const Member*, int> given_;
};

} // namespace cartavel
