/*
 * Lets a container receive the control's signals by name. Each row of the table joins an event's
 * declaration and number to a connect function that Relay generates from the signal's own
 * parameter list. connectEvents hooks every row to one sink, which gets the event's name and a
 * list of arguments. Whatever the sink leaves in that list flows back to the emitter through the
 * signal's reference parameters.
 */
#include "cartavel/control/events.h"

#include "cartavel/control/automation/binding.h"

namespace cartavel {
namespace {

// True just for a reference to something non-const: `short&` is an answer, while `short` and
// `const QString&` are inputs.
template <class Parameter>
constexpr bool isAnswer = std::is_same_v<Parameter, std::remove_cvref_t<Parameter>&>;

template <class Parameter>
void takeAnswer(const QVariant& argument, std::remove_reference_t<Parameter>& value) {
    if constexpr (isAnswer<Parameter>)
        readValue(argument, value);
}

template <auto signal>
struct Relay;

template <class... Parameters, void (CCartavel2::*signal)(Parameters...)>
struct Relay<signal> {
    static constexpr std::array<TypeName, sizeof...(Parameters)> parameters{
        TypeName{binding::wordFor<std::remove_cvref_t<Parameters>>(), 0, isAnswer<Parameters>}...};

    static void connect(CCartavel2& control, const QString& name, const QObject* context,
                        const CCartavel2::EventSink& sink) {
        // The name and sink are captured by copy because the connection outlives this call. A
        // reference parameter stays a reference in `values`, so writing to it reaches the
        // emitter's variable.
        const auto relay = [name, sink](Parameters... values) {
            QVariantList arguments{toValue(values)...};
            sink(name, arguments);
            // The comma fold runs from left to right, which keeps the index in step with the
            // parameters. If the sink shortened the list, value() yields an invalid QVariant
            // instead of reading past the end. A signal without parameters, such as MapRedraw,
            // never uses the index.
            [[maybe_unused]] qsizetype index = 0;
            (takeAnswer<Parameters>(arguments.value(index++), values), ...);
        };
        // A direct call runs inside the emit, so the answers are in place when the emitter goes
        // on. The connection ends with `context`.
        QObject::connect(&control, signal, context, relay, Qt::DirectConnection);
    }
};

template <auto signal>
constexpr Event::Signal event{Relay<signal>::parameters, Relay<signal>::connect};

constexpr Event rows[] = {
    {"ClickOnMap(LastBtn, Lat, Lon, ScreenX, ScreenY, LocationType, LocationID)", 1, event<&CCartavel2::ClickOnMap>},
    {"CustomMenu(val, UserID, ObjType, ObjID)", 2, event<&CCartavel2::CustomMenu>},
    {"MapRedraw", 3, event<&CCartavel2::MapRedraw>},
    {"ProgressIndicator(MsgType, curStep, TotalSteps, Description)", 5, event<&CCartavel2::ProgressIndicator>},
    {"RequestStreetData(FileNum)", 6, event<&CCartavel2::RequestStreetData>},
    {"DragDone(ID, OldLat, OldLon, newLat, newLon, Description, DoIt)", 7, event<&CCartavel2::DragDone>},
    {"EnterHover(Lat, Lon, ScreenX, ScreenY, LocationType, LocationID)", 8, event<&CCartavel2::EnterHover>},
    {"ExitHover(LocationType, LocationID)", 9, event<&CCartavel2::ExitHover>},
    {"CustomMenuEx(val, UserID, ObjType, ObjID, Lat, Lon)", 10, event<&CCartavel2::CustomMenuEx>},
    {"UserDrawDone", 11, event<&CCartavel2::UserDrawDone>},
};

} // namespace

std::span<const Event> controlEvents() {
    return rows;
}

void CCartavel2::connectEvents(const QObject* context, const EventSink& sink) {
    for (const Event& row : rows)
        row.signal.connect(*this, row.name(), context, sink);
}

} // namespace cartavel
