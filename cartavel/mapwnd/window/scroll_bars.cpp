/*
 * Mirrors the view's place on the plane in the window's scroll bars, and turns actions on the bars
 * into scrolling. Each action moves the view first, then the bars are set from it and the map is
 * redrawn.
 */
#include "cartavel/mapwnd/window/scroll_bars.h"

#include "cartavel/mapwnd/map_window.h"
#include "cartavel/mapwnd/view/map_view.h"

#include <QScrollBar>

namespace cartavel {
namespace {

constexpr int linesPerView = 10;

/// A bar's value grows downwards, and the plane's y upwards.
int verticalPosition(const ViewState& view) {
    // With limits of 0 and 1000, a y0 of 1000 gives 0, the top of the bar.
    return planeLimits.top + planeLimits.bottom - view.y0;
}

void mirror(QScrollBar& bar, int first, int last, int page, int position) {
    // A view larger than the plane leaves the range a single value.
    bar.setRange(first, std::max(first, last - page));
    bar.setPageStep(page);
    bar.setSingleStep(page / linesPerView);
    // A thumb being dragged is left where the user holds it.
    if (!bar.isSliderDown())
        bar.setValue(position);
}

} // namespace

ScrollBars::ScrollBars(CMapWnd& window, MapView& view) : window_(window), view_(view) {
    for (QScrollBar* bar : {window.horizontalScrollBar(), window.verticalScrollBar()}) {
        QObject::connect(bar, &QScrollBar::actionTriggered, &window, [this, bar](int action) { scroll(*bar, action); });
        QObject::connect(bar, &QScrollBar::sliderReleased, &window, &CMapWnd::Refresh);
    }
}

void ScrollBars::UpdateScrollBars() {
    const ViewState& view = view_.state();
    mirror(*window_.horizontalScrollBar(), planeLimits.left, planeLimits.right, view.width, view.x0);
    mirror(*window_.verticalScrollBar(), planeLimits.bottom, planeLimits.top, view.height, verticalPosition(view));
}

bool ScrollBars::ThumbTracking() const {
    return window_.horizontalScrollBar()->isSliderDown() || window_.verticalScrollBar()->isSliderDown();
}

void ScrollBars::scroll(QScrollBar& bar, int action) {
    const bool sideways = bar.orientation() == Qt::Horizontal;
    // A page keeps a quarter of the view in sight: 1000 metres move it by 750.
    const int pageStep = 3 * bar.pageStep() / 4;
    // Qt has moved the slider position by now but not yet the value, so the difference is the
    // distance asked for.
    int distance = bar.sliderPosition() - (sideways ? view_.state().x0 : verticalPosition(view_.state()));
    if (action == QAbstractSlider::SliderPageStepAdd || action == QAbstractSlider::SliderPageStepSub)
        distance = action == QAbstractSlider::SliderPageStepAdd ? pageStep : -pageStep;
    view_.scroll(bar.orientation(), sideways ? distance : -distance);
    UpdateScrollBars();
    window_.Refresh();
}

} // namespace cartavel
