#pragma once

#include <QPoint>

namespace cartavel {

class CMapWnd;
class CustomMenuItems;
struct MapModel;

/// Opens the menu at a pixel of the map and returns at once.
void ShowContextMenu(CMapWnd& window, MapModel& model, const CustomMenuItems& customItems, QPoint pixel);

} // namespace cartavel
