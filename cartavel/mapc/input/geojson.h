#pragma once

#include "cartavel/mapdata/geometry/projection.h"

#include <QJsonValue>

#include <functional>
#include <vector>

// What the readers of GeoJSON files share. All of it throws `CompileError`.

namespace cartavel::mapc {

void require(bool holds, const char* otherwise);

/// Programs that export GeoJSON write a null for an empty cell.
bool isGiven(const QJsonValue& value);

/// Two points or more.
std::vector<LatLon> readLine(const QJsonValue& coordinates);
QStringList readNames(const QJsonValue& properties);
int readJurisdiction(const QJsonValue& properties);

/// Adds the file and the feature's number to what `read` throws. `things` says what the file should hold.
void forEachFeature(const QString& path, const QString& things,
                    const std::function<void(const QJsonValue& geometry, const QJsonValue& properties)>& read);

} // namespace cartavel::mapc
