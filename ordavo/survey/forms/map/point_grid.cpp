/*
 * Keeps the keyboard in the City column of a trip's route points, so that one city after another
 * can be typed. An edited city first loses the place found for it earlier, and when its editor is
 * closed with Enter or Tab the action given by the owner runs. Down moves on and adds a point at
 * the end of the list.
 */
#include "ordavo/survey/forms/map/point_grid.h"

#include "ordavo/survey/map/route_points.h"

#include <QKeyEvent>

namespace ordavo::survey {
namespace {

Columns pointColumns(Cursor& points) {
    // Typed over, a point is no longer the place that was found for it.
    const auto forgetPlace = [&points] {
        // The new place is made from the typed city alone, so the rest of it has default values
        // and nothing of the old place is carried over.
        points.edit([](Record& point) { setPlace(point, {point.text("cityx")}); });
        points.commit();
    };
    return {{.heading = "Leg", .field = "countx", .mask = "999", .width = 3},
            {.heading = "City", .field = "cityx", .editable = true, .edited = forgetPlace, .width = 22},
            {"State", "statex"},
            {.heading = "Zip", .field = "zipx", .width = 7},
            {.heading = "Name", .field = "namex", .width = 6}};
}

} // namespace

PointGrid::PointGrid(WorkForm& form, Cursor& points, Action entered)
    : Grid(form, points, pointColumns(points)), points_(points), entered_(std::move(entered)) {
    onActivate(entered_);
}

// With three points and the cursor at position 2, 2 + 1 is not below 3, so a point is added,
// unless the last one is still blank. Pressing Down repeatedly therefore does not pile up empty
// rows. In an empty list `hasCurrent` is tested first, and a point is added without looking at a
// current one.
void PointGrid::moveDown() {
    if (points_.position() + 1 < points_.count())
        points_.moveTo(points_.position() + 1);
    else if (!points_.hasCurrent() || !isBlankPoint(points_.current()))
        appendPoint(points_);
}

void PointGrid::focusCity() {
    setCurrentIndex(model()->index(points_.position(), columnOf("cityx")));
    setFocus();
}

void PointGrid::editCity() {
    focusCity();
    QAbstractItemView::edit(currentIndex());
}

// The base class gets NoHint so that it does not open another editor by itself. With Qt's standard
// delegates Enter gives SubmitModelCache and Tab gives EditNextItem, while Escape gives neither
// and so skips the action.
void PointGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    Grid::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (hint == QAbstractItemDelegate::SubmitModelCache || hint == QAbstractItemDelegate::EditNextItem)
        form().attempt(entered_);
}

// Down moves on only once `writeBack` has succeeded. Left and Right are dropped, as they would
// leave the City column. Other keys go to that column first, unless an editor is open.
void PointGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Down) {
        if (writeBack())
            form().attempt([this] { moveDown(); });
    } else if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) {
        if (state() != EditingState)
            focusCity();
        Grid::keyPressEvent(event);
    }
}

void PointGrid::mouseReleaseEvent(QMouseEvent* event) {
    Grid::mouseReleaseEvent(event);
    if (state() != EditingState)
        focusCity();
}

} // namespace ordavo::survey
