#pragma once

#include "ordavo/ui/grid/grid.h"

namespace ordavo::survey {

/// A trip's route points. The keys always work in the City column, the only one that can be changed.
class PointGrid : public Grid {
public:
    /// `entered` runs for Enter on a city, once what was typed is stored.
    PointGrid(WorkForm& form, Cursor& points, Action entered);

    /// To the next point. Past the last one that has a city, an empty point is added.
    void moveDown();
    void focusCity();
    /// With the city selected, to be typed over.
    void editCity();

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Cursor& points_;
    Action entered_;
};

} // namespace ordavo::survey
