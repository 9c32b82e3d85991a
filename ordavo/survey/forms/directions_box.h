#pragma once

#include "ordavo/ui/controls/text_boxes.h"

namespace ordavo::survey {

/// Sets the box's tab stops so that the tab-separated parts of the text's lines stand in columns.
void alignColumns(QPlainTextEdit& box, const QString& text);

/// Driving directions, whose tab-separated parts stand in columns; also the notes to which they are added.
class DirectionsBox : public MemoBox {
public:
    using MemoBox::MemoBox;

protected:
    void display(const Value& value) override;
};

} // namespace ordavo::survey
