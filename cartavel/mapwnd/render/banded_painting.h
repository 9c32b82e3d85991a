#pragma once

#include "cartavel/mapwnd/render/painting_team.h"

#include <QPainter>

#include <functional>
#include <limits>
#include <span>
#include <vector>

namespace cartavel {

/// Painting a picture in horizontal bands of its image at once, a band a thread, for every pixel comes out as one
/// painter would have made it. Where the painter is on no image in memory (paper, a widget), or on a transformed,
/// clipped or scaled one, the drawing is done with it in one go. The drawing runs on several threads at once: it may
/// only read what it shares.

/// The rows of one band, and what lies within `reach` pixels of a shape that spans `top` to `bottom` of them.
struct PaintingBand {
    int top = std::numeric_limits<int>::min() / 2;
    int bottom = std::numeric_limits<int>::max() / 2;
    bool touches(double shapeTop, double shapeBottom, double reach) const {
        return shapeTop - reach < bottom && shapeBottom + reach >= top;
    }
};

/// Lines or outlines, with the rows that each spans, so that a band may pass over those that cannot touch it.
struct BandedShapes {
    QList<QPolygonF> shapes;
    std::vector<QRectF> extents;

    void append(const QPolygonF& shape) {
        shapes.append(shape);
        extents.push_back(shape.boundingRect());
    }
    void append(const BandedShapes& others) {
        shapes.append(others.shapes);
        extents.insert(extents.end(), others.extents.begin(), others.extents.end());
    }
    /// Calls `draw` with each shape that may touch `band`, where a shape reaches `reach` beyond its own rows.
    template <class Draw>
    void forEachIn(PaintingBand band, double reach, Draw draw) const {
        for (qsizetype i = 0; i < shapes.size(); ++i) {
            if (band.touches(extents[i].top(), extents[i].bottom(), reach))
                draw(shapes[i]);
        }
    }
};

/// Each band's painter works on the image itself, clipped to the band's rows. The bands are painted by `team`.
void paintInBands(PaintingTeam& team, QPainter& painter, const std::function<void(QPainter&)>& draw);
/// The same, where `draw` may leave out the shapes that do not touch its band, for the clip would cut them away. With
/// `bandsEachThread` smaller bands, as for `paintInUnclippedBands`.
void paintInBands(PaintingTeam& team, QPainter& painter, const std::function<void(QPainter&, PaintingBand)>& draw,
                  int bandsEachThread = 1);

/// Each band's painter works unclipped on a copy of the image, whose band rows go back into it; where memory gives
/// fewer copies than threads, in fewer bands. `draw` paints every shape that touches its band, and may leave out the
/// others. For the lines that a clip would cut a little otherwise. Where most shapes lie within a few rows,
/// `bandsEachThread` smaller bands, which the threads take in turn, keep a thread from waiting long on the one with the
/// crowded rows.
void paintInUnclippedBands(PaintingTeam& team, QPainter& painter,
                           const std::function<void(QPainter&, PaintingBand)>& draw, int bandsEachThread = 1);

/// Strokes with the painter's pen the part of `line` that its band needs: from the first to the last segment that may
/// touch the band's rows. Its ends, with the caps they get in place of the whole line's joins, lie out of the band's
/// reach, as do the segments left out: every pixel of the band is the whole line's. A dashed line, whose dashes run on
/// from where its stroke starts, is stroked from its start; one whose outline is too wide for the painter to take
/// whole is stroked whole.
void drawPolylineInBand(QPainter& painter, std::span<const QPointF> line, PaintingBand band);

/// Calls the threads of `team` that would paint the image of `painter` in bands, as a layer begins: they wake while it
/// prepares its shapes, and are awake by the time it hands out its bands.
void wakeBandPainters(PaintingTeam& team, const QPainter& painter);

/// A pen of the calling thread's own. Copies of a pen share their data, and a dashed one works out its dashes there on
/// first use: a band's drawing sets this rather than a pen that other bands use too.
QPen ownPen(const QPen& pen);

} // namespace cartavel
