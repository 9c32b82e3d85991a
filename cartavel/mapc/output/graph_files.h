#pragma once

#include "cartavel/mapc/map_content.h"

#include <QByteArray>

namespace cartavel::mapc {

/// `dataw2.bin`, the router's graph: two links for every road.
QByteArray encodeGraphFile(const Network& network);

/// `dataw14.bin`: the nodes on a national border, whose links the router closes. Each has three roads at most.
QByteArray encodeBorderFile(const Network& network);

} // namespace cartavel::mapc
