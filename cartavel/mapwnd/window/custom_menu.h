#pragma once

#include <QString>

#include <array>

namespace cartavel {

struct CustomMenuSlot {
    QString text; ///< Empty while the slot is free; "-" is a separator.
    int UserID = 0;
    bool enabled = true;
};

/// The items that the container adds to the context menu. An item is named by its text or by a user id other than 0.
class CustomMenuItems {
public:
    static constexpr int slotCount = 8;

    /// An item of the same text is replaced. False when every slot is taken.
    bool add(const QString& text, int userId);
    void remove(const QString& text, int userId);
    void enable(const QString& text, int userId, bool enabled);

    const std::array<CustomMenuSlot, slotCount>& all() const { return slots_; }

private:
    std::array<CustomMenuSlot, slotCount> slots_;
};

} // namespace cartavel
