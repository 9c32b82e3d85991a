/*
 * Marks the point features in view, as plain dots when the view is wide and as signs sized by kind
 * when it is narrower, and draws nothing above level 5.
 */
#include "cartavel/mapwnd/streets/street_layers.h"

#include "cartavel/mapwnd/streets/streets_in_view.h"

namespace cartavel {
namespace {

enum FeatureKind { smallFeature = 1, bigFeature };

/// A blue sign with a white dot.
void drawIcon(const RenderFrame& frame, QPoint centre, int size) {
    constexpr double cornerRadius = 2;
    // Set anew for each sign, because fillDisc below leaves the painter with no pen and a white
    // brush.
    frame.painter.setPen(Qt::white);
    frame.painter.setBrush(Qt::blue);
    // NOLINTNEXTLINE(bugprone-integer-division): the sign keeps to whole pixels, as its disc does.
    frame.painter.drawRoundedRect(QRectF(centre.x() + 0.5 - size / 2, centre.y() + 0.5 - size / 2, size, size),
                                  cornerRadius, cornerRadius);
    // Whole division gives a disc of 3 pixels for a sign of 10, and of 5 for one of 16.
    frame.fillDisc(centre, size / 3, Qt::white); // NOLINT(bugprone-integer-division)
}

} // namespace

void PointFeatureLayer::render(RenderFrame& frame) const {
    constexpr int lastLevel = 5;
    constexpr int narrowestViewWithDots = 10'500;
    constexpr int dotSize = 3;
    constexpr int smallIconSize = 10;
    constexpr int bigIconSize = 16;
    if (frame.level > lastLevel)
        return;
    for (const FeatureInView& feature : pointFeaturesInView(frame.model, frame.view)) {
        // Tested before the kind, so features of other kinds get a dot in a wide view but no sign
        // in a narrow one.
        if (frame.view.state().width >= narrowestViewWithDots)
            frame.painter.fillRect(QRect(feature.pixel - QPoint(1, 1), QSize(dotSize, dotSize)), Qt::blue);
        else if (feature.kind == smallFeature || feature.kind == bigFeature)
            drawIcon(frame, feature.pixel, feature.kind == smallFeature ? smallIconSize : bigIconSize);
    }
}

} // namespace cartavel
