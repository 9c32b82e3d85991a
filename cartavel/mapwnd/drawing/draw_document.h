#pragma once

#include "cartavel/mapwnd/drawing/draw_object.h"

#include <functional>

namespace cartavel {

using DrawObject = std::shared_ptr<CDrawObj>;

/// The shapes drawn on one map, from the bottom up, and those of them that are selected.
class CUserDrawDocument {
public:
    CUserDrawDocument() = default;
    CUserDrawDocument(const CUserDrawDocument&) = delete;
    CUserDrawDocument& operator=(const CUserDrawDocument&) = delete;
    ~CUserDrawDocument() { removeAll(); }

    /// Set by the window: hint 0 repaints everything, 1 the one shape given.
    std::function<void(int hint, const CDrawObj* object)> onUpdate;
    void UpdateViews(int hint, const CDrawObj* object) const {
        if (onUpdate)
            onUpdate(hint, object);
    }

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
