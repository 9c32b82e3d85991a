#pragma once

#include <QString>

#include <map>
#include <vector>

namespace cartavel {

struct MapDataSet;

/// The ids of nodes that one toll road joins, in the order of travel.
using TollChain = std::vector<int>;
/// By jurisdiction number and road name.
using TollChainSet = std::map<std::pair<int, QString>, std::vector<TollChain>>;

/// Adds a piece of road, joining it with every chain that it touches.
void AddSegment(std::vector<TollChain>& chains, TollChain segment);

/// The toll roads of the whole map, from which someone who keeps the toll table can pick the plazas.
TollChainSet findTollChains(const MapDataSet& data);

/// The chains as their text file lists them.
QByteArray tollChainText(const TollChainSet& chains, const MapDataSet& data);

/// "OK_I-44_2.jpg". Whatever the road's name holds, this names a file and no other folder.
QString tollChainImageName(int jurisdiction, const QString& roadName, int chainNumber);

} // namespace cartavel
