#pragma once

#include <QtGlobal>

class QScrollBar;

namespace cartavel {

class CMapWnd;
class MapView;

/// Ties the window's scroll bars to its view. Their values are plane metres.
class ScrollBars {
public:
    ScrollBars(CMapWnd& window, MapView& view);

    void UpdateScrollBars();
    /// Whether a thumb is being dragged.
    bool ThumbTracking() const;

private:
    void scroll(QScrollBar& bar, int action);

    CMapWnd& window_;
    MapView& view_;
};

} // namespace cartavel
