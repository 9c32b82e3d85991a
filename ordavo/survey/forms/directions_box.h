#pragma once

#include "ordavo/ui/controls/text_boxes.h"

namespace ordavo::survey {

/// Driving directions, whose tab-separated parts stand in columns.
class DirectionsBox : public MemoBox {
public:
    using MemoBox::MemoBox;

protected:
    void display(const Value& value) override;

private:
    void alignColumns(const QString& text);
};

} // namespace ordavo::survey
