#include "cartavel/host/host.h"

#include "cartavel/control/module.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace cartavel {
namespace {

constexpr quint32 malformedRequest = 0x80070057;
constexpr quint32 unexpectedFailure = 0x80004005;
constexpr QSize controlSize(800, 600);

QJsonObject parseRequest(const QByteArray& line) {
    QJsonParseError problem;
    const QJsonDocument document = QJsonDocument::fromJson(line, &problem);
    if (!document.isObject()) {
        throw AutomationError(malformedRequest,
                              "Malformed request: " + (problem.error ? problem.errorString() : "not a JSON object"));
    }
    const QJsonValue arguments = document["args"];
    if (!arguments.isUndefined() && !arguments.isArray())
        throw AutomationError(malformedRequest, "Malformed request: \"args\" is not an array");
    return document.object();
}

QJsonObject errorAnswer(quint32 code, const QString& text) {
    return {{"error", "0x" + QString::number(code, 16).toUpper()}, {"text", text}};
}

} // namespace

Host::Host() {
    listenTo(control_);
    control_.setWindowTitle("Cartavel");
    control_.resize(controlSize);
    control_.show();
}

QByteArray Host::answer(const QByteArray& line) {
    QJsonObject answer;
    try {
        const QJsonObject request = parseRequest(line);
        QVariantList arguments = values_.fromJson(request["args"].toArray()).toList();
        const QVariant result = perform(request, arguments);
        // Paint now, so that a redraw is reported with the request that caused it.
        QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
        answer = {{"result", values_.toJson(result)},
                  {"args", values_.toJson(arguments)},
                  {"events", std::exchange(events_, {})}};
    } catch (const AutomationError& error) {
        answer = errorAnswer(error.code(), error.text());
    } catch (const std::exception& error) {
        answer = errorAnswer(unexpectedFailure, error.what());
    }
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

QVariant Host::perform(const QJsonObject& request, QVariantList& arguments) {
    if (request.contains("create"))
        return create(request["create"].toString());
    if (request.contains("release")) {
        values_.release(request["release"]);
        return {};
    }

    AutomationObject& target = request.contains("on") ? *values_.object(request["on"]) : control_;
    const QJsonValue member = request["member"];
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
    if (auto* control = dynamic_cast<CCartavel2*>(object.get()))
        listenTo(*control);
    return objectValue(object);
}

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
    control.connectEvents(this, [this](const QString& name, const QVariantList& arguments) {
        events_.append(QJsonObject{{"name", name}, {"args", values_.toJson(arguments)}});
    });
}

} // namespace cartavel
