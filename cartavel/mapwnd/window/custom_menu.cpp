/*
 * Keeps the custom items in a fixed array in which an empty text marks a free slot, so positions
 * stay put when items are removed.
 */
#include "cartavel/mapwnd/window/custom_menu.h"

#include <algorithm>

namespace cartavel {
namespace {

bool isNamed(const CustomMenuSlot& slot, const QString& text, int userId) {
    return slot.text == text || (userId != 0 && slot.UserID == userId);
}

} // namespace

bool CustomMenuItems::add(const QString& text, int userId) {
    // A slot with the same text is preferred to a free one. Replacing it also enables the item
    // again, since the new slot takes the default.
    auto slot = std::ranges::find(slots_, text, &CustomMenuSlot::text);
    if (slot == slots_.end())
        slot = std::ranges::find(slots_, QString(), &CustomMenuSlot::text);
    if (slot == slots_.end())
        return false;
    *slot = {text, userId};
    return true;
}

void CustomMenuItems::remove(const QString& text, int userId) {
    for (CustomMenuSlot& slot : slots_) {
        if (isNamed(slot, text, userId))
            slot = {};
    }
}

void CustomMenuItems::enable(const QString& text, int userId, bool enabled) {
    for (CustomMenuSlot& slot : slots_) {
        if (isNamed(slot, text, userId))
            slot.enabled = enabled;
    }
}

} // namespace cartavel
