#pragma once

#include "ordavo/ui/controls/text_boxes.h"
#include "ordavo/ui/work_form.h"

/// Two pick lists over their opener's cursor `citylookup`.
namespace ordavo::survey {

/// For a search with several hits. When it is accepted, the chosen place is the cursor's current row.
class PlaceLookupForm : public WorkForm {
public:
    explicit PlaceLookupForm(const Opening& opening);

protected:
    bool start() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void select();

    Cursor& candidates_ = borrow("citylookup");
    QString searched_;
    SearchBox* searchBox_;
    QWidget* list_;
};

/// Leaves the chosen city in the variable `gthiscity`.
class CityLookupForm : public WorkForm {
public:
    explicit CityLookupForm(const Opening& opening);
};

} // namespace ordavo::survey
