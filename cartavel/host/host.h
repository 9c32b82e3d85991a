#pragma once

#include "cartavel/control/cartavel.h"
#include "cartavel/host/json_values.h"

#include <QJsonArray>

namespace cartavel {

/// A container with one control, driven by the JSON requests that docs/embedding.md describes.
class Host : public QObject {
public:
    Host();

    /// One line in, one line out, whatever goes wrong.
    QByteArray answer(const QByteArray& line);

private:
    QVariant perform(const QJsonObject& request, QVariantList& arguments);
    QVariant create(const QString& className);
    QVariant persist(const QJsonObject& request, AutomationObject& target);
    void listenTo(CCartavel2& control);

    /// Those fired since the last answer.
    QJsonArray events_;
    CCartavel2 control_;
    JsonValues values_;
};

} // namespace cartavel
