/*
 * Runs a control on behalf of a container that speaks in lines of JSON. Each request line is
 * parsed, performed on an automation object and answered with one line, and exceptions become
 * error answers. Events are either collected for the next successful answer or, once the container
 * asks to answer them, written out at once. In the second case the host reads on inside the event,
 * and the requests that arrive there pass through the same path until the return comes.
 */
#include "cartavel/host/host.h"

#include "cartavel/control/module.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopedValueRollback>

namespace cartavel {
namespace {

constexpr quint32 malformedRequest = 0x80070057;
constexpr quint32 unexpectedFailure = 0x80004005;
constexpr QSize controlSize(800, 600);

QJsonObject parseRequest(const QByteArray& line) {
    QJsonParseError problem;
    const QJsonDocument document = QJsonDocument::fromJson(line, &problem);
    // A line such as [1] parses without an error but is still refused here, hence the second
    // wording.
    if (!document.isObject()) {
        throw AutomationError(malformedRequest,
                              "Malformed request: " + (problem.error ? problem.errorString() : "not a JSON object"));
    }
    const QJsonValue arguments = document["args"];
    if (!arguments.isUndefined() && !arguments.isArray())
        throw AutomationError(malformedRequest, "Malformed request: \"args\" is not an array");
    return document.object();
}

QJsonObject errorAnswer(quint32 code, const QString& text, const QString& reason = {}) {
    QJsonObject answer{{"error", "0x" + QString::number(code, 16).toUpper()}, {"text", text}};
    if (!reason.isEmpty())
        answer["reason"] = reason;
    return answer;
}

QByteArray compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

/// The arguments of a line {"return":{"args":[...]}}, which may leave them out.
std::optional<QJsonArray> returnedArguments(const QByteArray& line) {
    // A line that is not JSON gives an undefined value here and so counts as no return.
    const QJsonValue returned = QJsonDocument::fromJson(line)["return"];
    const QJsonValue arguments = returned["args"];
    if (!returned.isObject() || !(arguments.isArray() || arguments.isUndefined()))
        return std::nullopt;
    // Left-out arguments give an empty array, and the event then keeps all its values.
    return arguments.toArray();
}

/// Why a line {"return":...} is not taken as the return of an event.
QString whyNoReturn(const QJsonValue& returned, bool eventWaits) {
    // While an event waits, a well-formed return has already been taken by `handOver`, so what
    // gets here has one of the two faults named below.
    if (!eventWaits)
        return "no event waits for a return";
    return returned.isObject() ? R"("args" of "return" is not an array)" : R"("return" is not an object)";
}

} // namespace

Host::Host(ContainerLines container) : container_(std::move(container)) {
    // Listening starts before the resize and the show, so events fired by these are not missed.
    listenTo(control_);
    control_.setWindowTitle("Cartavel");
    control_.resize(controlSize);
    control_.show();
}

QByteArray Host::answer(const QByteArray& line) {
    QJsonObject answer;
    try {
        const QJsonObject request = parseRequest(line);
        // The switch is answered at once, without events; those already collected wait for a later
        // answer.
        if (const QJsonValue turned = request["answer_events"]; turned.isBool()) {
            answeringEvents_ = turned.toBool();
            return compact({{"result", 1}});
        }
        if (request.contains("return"))
            throw AutomationError(malformedRequest,
                                  "Malformed request: " + whyNoReturn(request["return"], handingOver()));
        // The list is changeable because the call may write to its arguments; they go back to the
        // container as "args".
        QVariantList arguments = values_.fromJson(request["args"].toArray()).toList();
        const QVariant result = perform(request, arguments);
        // Paint now, so that a redraw is reported with the request that caused it.
        QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
        // Taking the events empties the collection. An error answer carries none, so events
        // collected before a failure go out with the next success.
        answer = {{"result", values_.toJson(result)},
                  {"args", values_.toJson(arguments)},
                  {"events", std::exchange(events_, {})}};
    } catch (const AutomationError& error) {
        answer = errorAnswer(error.code(), error.text(), error.reason());
    } catch (const std::exception& error) {
        answer = errorAnswer(unexpectedFailure, error.what());
    }
    return compact(answer);
}

// When a request has several keys, "create" wins over "release", and both win over a member.
QVariant Host::perform(const QJsonObject& request, QVariantList& arguments) {
    if (request.contains("create"))
        return create(request["create"].toString());
    if (request.contains("release")) {
        values_.release(request["release"]);
        return {};
    }

    AutomationObject& target = request.contains("on") ? *values_.object(request["on"]) : control_;
    const QJsonValue member = request["member"];
    // A request without a usable member can still save, load or reset.
    if (!member.isString() && !member.isDouble())
        return persist(request, target);
    const int dispId = member.isString() ? target.dispIdOf(member.toString()) : member.toInt();
    if (!request.contains("put"))
        return target.invoke(dispId, arguments);
    target.put(dispId, values_.fromJson(request["put"]), arguments);
    return {};
}

QVariant Host::create(const QString& className) {
    const ObjectPointer object = createObject(className);
    // A control made on request reports its events to the same container as the built-in one.
    if (auto* control = dynamic_cast<CCartavel2*>(object.get()))
        listenTo(*control);
    return objectValue(object);
}

// The order decides between keys: save, then load, then reset. A false "save" or "reset" counts as
// absent, and a target that is not a control is refused.
QVariant Host::persist(const QJsonObject& request, AutomationObject& target) {
    auto* control = dynamic_cast<CCartavel2*>(&target);
    if (control && request["save"].toBool())
        return control->saveProperties();
    if (control && request["load"].isObject())
        control->loadProperties(request["load"].toObject().toVariantMap());
    else if (control && request["reset"].toBool())
        control->resetState();
    else
        throw AutomationError(malformedRequest, "Malformed request: it names no member");
    return {};
}

void Host::listenTo(CCartavel2& control) {
    control.connectEvents(this, [this](const QString& name, QVariantList& arguments) {
        if (answeringEvents_)
            handOver(name, arguments);
        else
            events_.append(QJsonObject{{"name", name}, {"args", values_.toJson(arguments)}});
    });
}

void Host::handOver(const QString& name, QVariantList& arguments) {
    container_.write(compact({{"event", name}, {"args", values_.toJson(arguments)}}));
    // A count, not a flag, because a request answered below may fire another event. The inner one
    // raises it from 1 to 2, and its return brings it back to 1, so the outer event still counts
    // as waiting.
    const QScopedValueRollback waiting(handingOver_, handingOver_ + 1);
    // Without a return before the input ends, the event keeps what it had.
    while (const std::optional<QByteArray> line = container_.read()) {
        const std::optional<QJsonArray> returned = returnedArguments(*line);
        // Other lines are answered as requests, and a malformed return gets an error there; the
        // event goes on waiting in both cases.
        if (!returned) {
            container_.write(answer(*line));
            continue;
        }
        // Surplus values are ignored and missing ones change nothing: for three arguments, the
        // return [null, 5] replaces only the second.
        for (qsizetype index = 0; index < std::min(returned->size(), arguments.size()); ++index) {
            try {
                if (!returned->at(index).isNull())
                    arguments[index] = values_.fromJson(returned->at(index));
            } catch (const AutomationError&) {
                // An object number that names nothing leaves the value as it was.
            }
        }
        return;
    }
}

} // namespace cartavel
