/*
 * Turns a table's chosen rows into a flat run of text lines in printing order. The walk goes down
 * one group level at a time: a heading, then all that lies below it, then the group's total.
 * Column alignment and wrapping start from the formats and are adjusted by the values met in
 * detail lines, so they are settled only when the walk ends.
 */
#include "ordavo/print/layout/schedule_lines.h"

#include "ordavo/print/layout/rows.h"

namespace ordavo::print {
namespace {

using Kind = ScheduleLines::Line::Kind;

class Walker {
public:
    Walker(const Schedule& schedule, const Scope& scope) : schedule_(schedule), rows_(schedule.rows, scope) {
        for (const Schedule::Column& column : schedule.columns) {
            result_.aligns.push_back(defaultAlign(column));
            result_.unbreakable.push_back(column.format.kind() == Format::Kind::Number);
        }
    }

    // Moves the result out, so a walker is good for one walk.
    ScheduleLines walk() {
        // With no rows there is not even a grand total, but the column settings from the
        // constructor still go out.
        if (rows_.all().empty())
            return std::move(result_);
        addLevel(rows_.all(), 0);
        if (std::ranges::any_of(schedule_.columns, [](const Schedule::Column& column) { return bool(column.total); }))
            addTotal(Kind::Total, 0, schedule_.total, rows_.all());
        return std::move(result_);
    }

private:
    void addLevel(RowSpan rows, int level) {
        if (level == std::ssize(schedule_.groups)) {
            for (const RowSpan line : rows_.split(rows, schedule_.rows.by))
                addDetail(line);
            return;
        }
        const Schedule::Group& group = schedule_.groups[level];
        for (const RowSpan members : rows_.split(rows, group.key)) {
            const std::size_t first = result_.lines.size();
            result_.lines.push_back({Kind::GroupHeading, level, plainText(group.heading, rows_.among(members))});
            // The group that begins where its parent's rows begin is the first one and asks for no
            // new page, as its parent's heading stands right above it.
            result_.lines[first].startsPage = group.newPage && members.data() != rows.data();
            addLevel(members, level + 1);
            addTotal(Kind::GroupTotal, level, group.total, members);
        }
    }

    void addDetail(RowSpan rows) {
        // The number starts at 1 and runs on through the whole table; a new group does not restart
        // it.
        const Scope scope = rows_.among(rows, ++number_);
        ScheduleLines::Line line{Kind::Detail, 0, plainText(schedule_.note, scope).trimmed()};
        line.cells.reserve(std::ssize(schedule_.columns));
        for (const Schedule::Column& column : schedule_.columns) {
            // When rows are merged by a key, a line stands for several of them, so a column that
            // has a total shows that instead of a single row's value.
            const Value value = (schedule_.rows.by && column.total ? column.total : column.value)(scope);
            const auto index = line.cells.size();
            // One number is enough to move the whole column to the right, unless the column names
            // its own alignment or format.
            if (value.kind() == Value::Kind::Number && !column.align && column.format.kind() == Format::Kind::Plain)
                result_.aligns[index] = Align::Right;
            if (value.kind() != Value::Kind::Text)
                result_.unbreakable[index] = true;
            line.cells.append(column.format(value));
        }
        result_.lines.push_back(std::move(line));
    }

    // An empty caption suppresses the total line, even where columns have totals.
    void addTotal(Kind kind, int level, const Text& caption, RowSpan rows) {
        if (caption.empty())
            return;
        const Scope scope = rows_.among(rows);
        ScheduleLines::Line line{kind, level, plainText(caption, scope)};
        // Columns without a total get an empty cell, so that cells and columns keep the same
        // indexes.
        for (const Schedule::Column& column : schedule_.columns)
            line.cells.append(column.total ? column.format(column.total(scope)) : QString());
        result_.lines.push_back(std::move(line));
    }

    const Schedule& schedule_;
    ChosenRows rows_;
    ScheduleLines result_;
    int number_ = 0;
};

} // namespace

ScheduleLines scheduleLines(const Schedule& schedule, const Scope& scope) {
    return Walker(schedule, scope).walk();
}

Align defaultAlign(const Schedule::Column& column) {
    const Format::Kind kind = column.format.kind();
    const bool isTick = kind == Format::Kind::Box || kind == Format::Kind::Mark || kind == Format::Kind::YesNo;
    return column.align.value_or(kind == Format::Kind::Number ? Align::Right : isTick ? Align::Center : Align::Left);
}

} // namespace ordavo::print
