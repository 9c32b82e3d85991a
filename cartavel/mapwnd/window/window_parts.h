#pragma once

#include "cartavel/mapwnd/drawing/drawing_board.h"
#include "cartavel/mapwnd/gradient/gradient_layer.h"
#include "cartavel/mapwnd/map_window.h"
#include "cartavel/mapwnd/objects/object_layer.h"
#include "cartavel/mapwnd/overlays/overlays.h"
#include "cartavel/mapwnd/render/map_model.h"
#include "cartavel/mapwnd/render/renderer.h"
#include "cartavel/mapwnd/window/mouse_input.h"
#include "cartavel/mapwnd/window/scroll_bars.h"

namespace cartavel {

/// Kept out of the window's header, which the control includes everywhere.
struct CMapWnd::Parts {
    Parts(CMapWnd& window, CMapEngine& engine, const PaintingLimits& limits)
        : model(engine), renderer(limits), overlays(*window.viewport(), model, renderer.team()),
          mouse(window, model, overlays), scrollBars(window, model.view), objects(model), gradients(model),
          drawing(*window.viewport(), model, overlays) {
        model.extensions = {&objects, &gradients, &drawing};
    }

    MapModel model;
    Renderer renderer;
    Overlays overlays;
    MouseInput mouse;
    ScrollBars scrollBars;
    CUserObjectLayer objects;
    GradientLayer gradients;
    DrawingBoard drawing;

    /// The last full render, without the overlays, and the view that it shows.
    QImage CachedMapBitmap;
    ViewState cachedView;
    bool cacheIsStale = true;
};

} // namespace cartavel
