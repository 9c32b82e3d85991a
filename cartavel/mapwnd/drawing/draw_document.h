#pragma once

#include "cartavel/mapwnd/drawing/draw_object.h"

namespace cartavel {

using DrawObject = std::shared_ptr<CDrawObj>;

/// The shapes drawn on one map, from the bottom up, and those of them that are selected.
class CUserDrawDocument {
public:
    const std::vector<DrawObject>& objects() const { return objects_; }
    const std::vector<DrawObject>& selection() const { return selection_; }
    /// Null unless exactly one shape is selected.
    DrawObject onlySelected() const { return selection_.size() == 1 ? selection_.front() : nullptr; }

    /// On top, as the only selected shape.
    void Add(const DrawObject& object);
    void Remove(DrawObject object);
    void removeSelected();
    void removeAll();
    /// The topmost shape that meets the rectangle, or null.
    DrawObject ObjectAt(const QRectF& rect) const;

    bool IsDrawObjectSelected(const DrawObject& object) const;
    /// Without `add` the shape replaces the selection.
    void SelectDrawObject(const DrawObject& object, bool add);
    void SelectDrawObjectsInRect(const QRectF& rect);
    void DeselectDrawObject(const DrawObject& object);
    void clearSelection() { selection_.clear(); }
    /// The copies go on top, and are not selected.
    void CloneSelection();

private:
    std::vector<DrawObject> objects_;
    std::vector<DrawObject> selection_;
};

} // namespace cartavel
