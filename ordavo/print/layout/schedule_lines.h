#pragma once

#include "ordavo/print/markup/markup.h"

#include <QStringList>

namespace ordavo::print {

/// A table worked out into texts, before any of it is measured.
struct ScheduleLines {
    struct Line {
        enum class Kind { GroupHeading, Detail, GroupTotal, Total };
        Kind kind;
        int level = 0; ///< Of the group, the outermost being 0.
        QString label; ///< A heading, a total's caption, or the note under a detail line.
        QStringList cells;
        bool startsPage = false;
    };

    std::vector<Line> lines;
    /// For each column, whether it holds figures or dates, which must not wrap.
    std::vector<bool> unbreakable;
    std::vector<Align> aligns;
};

ScheduleLines scheduleLines(const Schedule& schedule, const Scope& scope);

/// A table as it was printed: its columns, and its lines with the texts that they show.
struct PrintedTable {
    std::vector<Schedule::Column> columns;
    ScheduleLines lines;
};

/// Figures stand to the right, ticks in the middle, all else to the left.
Align defaultAlign(const Schedule::Column& column);

} // namespace ordavo::print
