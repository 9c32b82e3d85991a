/*
 * Keeps the shapes in drawing order and, in a second list, those selected; both lists share
 * ownership. A shape points back to its document from the time it enters until it leaves, so that
 * pointer must be set and cleared together with the list. The methods here ask for no repaint
 * themselves.
 */
#include "cartavel/mapwnd/drawing/draw_document.h"

#include <algorithm>

namespace cartavel {

void CUserDrawDocument::Add(const DrawObject& object) {
    object->setDocument(this);
    objects_.push_back(object);
    SelectDrawObject(object, false);
}

// By value: the object may be the selection's own element, which deselecting it erases.
void CUserDrawDocument::Remove(DrawObject object) { // NOLINT(performance-unnecessary-value-param)
    DeselectDrawObject(object);
    // A shape that is not in this document keeps the document it has.
    if (std::erase(objects_, object) > 0)
        object->setDocument(nullptr);
}

void CUserDrawDocument::removeSelected() {
    // Ends because `Remove` takes the shape out of the selection in any case.
    while (!selection_.empty())
        Remove(selection_.back());
}

void CUserDrawDocument::removeAll() {
    selection_.clear();
    for (const DrawObject& object : objects_)
        object->setDocument(nullptr);
    objects_.clear();
}

DrawObject CUserDrawDocument::ObjectAt(const QRectF& rect) const {
    // Searches from the back, where the topmost shape is.
    const auto found = std::find_if(objects_.rbegin(), objects_.rend(),
                                    [&](const DrawObject& object) { return object->IntersectsRect(rect); });
    return found != objects_.rend() ? *found : nullptr;
}

bool CUserDrawDocument::IsDrawObjectSelected(const DrawObject& object) const {
    return std::ranges::find(selection_, object) != selection_.end();
}

void CUserDrawDocument::SelectDrawObject(const DrawObject& object, bool add) {
    if (!add)
        selection_ = {object};
    else if (!IsDrawObjectSelected(object))
        selection_.push_back(object);
}

void CUserDrawDocument::SelectDrawObjectsInRect(const QRectF& rect) {
    for (const DrawObject& object : objects_) {
        if (object->IntersectsRect(rect))
            SelectDrawObject(object, true);
    }
}

void CUserDrawDocument::DeselectDrawObject(const DrawObject& object) {
    std::erase(selection_, object);
}

void CUserDrawDocument::CloneSelection() {
    for (const DrawObject& object : selection_) {
        // The loop walks the selection while the other list grows, so its iterators stay valid.
        objects_.push_back(object->Clone());
        objects_.back()->setDocument(this);
    }
}

} // namespace cartavel
