#include "cartavel/control/events.h"
#include "cartavel/control/module.h"

namespace cartavel {
namespace {

constexpr char introduction[] = R"(# Cartavel's members

Written by `cartavel-host --reference` from the member tables; do not edit. [embedding.md](embedding.md) explains the
types and conventions. This page stands for the type library `CARTAVELLib` 8.0,
{11E2D6D9-B7CA-4C0B-82A9-5807740F9959}.

A *hidden* member is served like any other but is no part of the published interface. A put of an *unmarked* property
does not mark the control modified. A member *by name* has no DISPID of its own: a container looks its name up and
calls it by the DISPID that the look-up gives.
)";

constexpr char eventsHeading[] = R"(
## Events

Interface `_DCartavel2Events` {86A52FD8-D6D1-41E0-9ADF-EC2FE5960E71}.

| event | DISPID | parameters |
|---|---|---|
)";

constexpr char enumerations[] = R"(
## Enumerations

- `enumRoadType`: rtUnknown -1, rtToll 0, rtLimitedAccess 1, rtMultiLn 2, rtPrimary 3, rtSecondary 4, rtLocal 5,
  rtFerry 6, rtTruckRes 7
- `enumDirection`: edUnknown 0, edNorth 0, edEast 1, edSouth 2, edWest 3
- `enumUserDrawModes`: udSelect 0, udLine 1, udRect 2, udRoundRect 3, udCircle 4, udEllipse 5, udPoly 6, udPolyLine 7
- `enumHazMatClasses`: hmeNone 0, hmeExplosives 1, hmeGas 2, hmeFlammable 3, hmeFlamSolid 4, hmeOrganic 5, hmePoison 6,
  hmeRadioActive 7, hmeCorrosive 8, hmeOther 9, hmeInhalants 10
- `enumHazMatPermitTypes`: hmpeNone 0, hmpeRestricted 1, hmpePrescribed 2, hmpePermit 3
- `enumItinStopType`: stStart 0, stFuel 1, stRest 2, stFuelRest 3, stLoad 4
)";

QString tableRow(const Declared& declared, int dispId, std::span<const TypeName> parameters,
                 const QStringList& moreCells) {
    QStringList described = declared.parameterNames();
    for (qsizetype index = 0; index < described.size(); ++index)
        described[index] += " (" + parameters[std::size_t(index)].toString() + ')';
    const QString number = dispId == Member::byNameOnly ? QString("by name") : QString::number(dispId);
    const QStringList cells{'`' + declared.name() + '`', number, described.join(", ")};
    return "| " + (cells + moreCells).join(" | ") + " |\n";
}

QString kindOf(const Member& member) {
    QString kind = !member.binding.isProperty ? "method" : member.binding.put.thunk ? "property" : "read-only";
    if (member.flags & Member::hidden)
        kind += ", hidden";
    if (member.flags & Member::unmarked)
        kind += ", unmarked";
    return kind;
}

QString familySection(const MemberFamily& family) {
    QString text = QString("\n### %1\n\n| member | DISPID | parameters | result | kind |\n|---|---|---|---|---|\n")
                       .arg(family.title);
    for (const Member& member : family.members) {
        const Accessor& get = member.binding.get;
        text += tableRow(member, member.dispId, get.parameters, {get.result.toString(), kindOf(member)});
    }
    return text;
}

QString classSection(const AutomationClass& described) {
    QString text = QString("\n## %1 (`%2`)\n\n- Class id %3\n").arg(described.title, described.name, described.classId);
    if (described.create)
        text += "- ProgID `" + described.progIds.join("`, `") + "`\n";
    if (described.interfaceName)
        text += QString("- Interface `%1` %2\n").arg(described.interfaceName, described.interfaceId);
    for (const MemberFamily& family : described.table().families())
        text += familySection(family);
    return text;
}

} // namespace

QString memberReference() {
    QString text = introduction;
    for (const AutomationClass& described : automationClasses())
        text += classSection(described);
    text += eventsHeading;
    for (const Event& event : controlEvents())
        text += tableRow(event, event.dispId, event.signal.parameters, {});
    return text + enumerations;
}

} // namespace cartavel
