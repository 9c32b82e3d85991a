#pragma once

#include "cartavel/control/cartavel.h"
#include "cartavel/host/json_values.h"

#include <QJsonArray>

#include <functional>
#include <optional>

namespace cartavel {

/// The lines a host exchanges with its container while an event waits for the container's answer.
struct ContainerLines {
    /// The next line; none once the input has ended.
    std::function<std::optional<QByteArray>()> read = [] { return std::nullopt; };
    std::function<void(const QByteArray& line)> write = [](const QByteArray&) {};
};

/// A container with one control, driven by the JSON requests that docs/embedding.md describes.
class Host : public QObject {
public:
    explicit Host(ContainerLines container = {});

    /// One line in, one line out, whatever goes wrong.
    QByteArray answer(const QByteArray& line);
    /// While an event waits for its return, the lines that come are its own to read.
    bool handingOver() const { return handingOver_ > 0; }

private:
    QVariant perform(const QJsonObject& request, QVariantList& arguments);
    QVariant create(const QString& className);
    QVariant persist(const QJsonObject& request, AutomationObject& target);
    void listenTo(CCartavel2& control);
    /// Writes the event, answers the requests that the container makes meanwhile, and takes its out-parameters from
    /// the container's return.
    void handOver(const QString& name, QVariantList& arguments);

    ContainerLines container_;
    bool answeringEvents_ = false;
    /// Events waiting for their returns, one inside another.
    int handingOver_ = 0;
    /// Those fired since the last answer, while the container does not answer them.
    QJsonArray events_;
    CCartavel2 control_;
    JsonValues values_;
};

} // namespace cartavel
