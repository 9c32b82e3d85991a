#pragma once

#include "ordavo/print/markup/text.h"

#include <variant>

// What the source of a layout or a template says. docs/layouts.md describes how it is written.

namespace ordavo::print {

enum class Align { Left, Center, Right };

/// What a text is for, which decides its size, weight and colour.
enum class Role { Body, Small, Large, Title, Heading, Subheading, Label };

struct StyledText {
    Text text;
    Role role = Role::Body;
    Align align = Align::Left;
    int indent = 0; ///< In steps.
};

struct Paragraph : StyledText {
    QString marker; ///< The bullet or number that hangs before it.
};

/// Texts side by side: labels with their values, questions, signatures, a letterhead.
struct Grid {
    struct Cell : StyledText {
        double from = 0, to = 1; ///< Its edges, as shares of the width.
        bool underlined = false;
        bool signature = false; ///< Room to sign and a line above the text.
        bool fits = false; ///< Kept on one line: its type shrinks down to a floor, then its end gives way to "…".
    };
    struct Row {
        enum class Kind { Plain, Heading, Total };
        Kind kind = Kind::Plain;
        std::vector<Cell> cells;
    };
    Row row;
    bool boxed = false;
    bool opens = false; ///< The first row of its grid.
};

/// Which rows a table or a loop runs over.
struct RowChoice {
    QString set;
    Expression where;
    std::string order;
    Expression by; ///< Neighbouring rows that agree in this count as one.
};

/// The banded table: column headings, groups, detail lines and totals.
struct Schedule {
    struct Column {
        QString band; ///< The heading that it shares with its neighbours.
        Text heading;
        Expression value;
        Format format;
        Expression total;
        double share = 0; ///< Of the width; 0 when the contents decide.
        bool stretches = false;
        std::optional<Align> align;
    };
    struct Group {
        Expression key;
        Text heading;
        Text total;
        bool newPage = false;
    };
    RowChoice rows;
    std::vector<Column> columns;
    std::vector<Group> groups;
    Text note;
    Text total;
    Text empty;
};

/// A text, or lines to write on while it is blank.
struct Answer {
    int lines = 1;
    Text text;
};

struct Space {
    double points = 0;
};
struct Rule {};
struct NewPage {};

struct Definition {
    QString name;
    Expression value;
};

struct Block;
using Blocks = std::vector<Block>;

struct Condition {
    Expression test;
    Blocks then, otherwise;
};

struct Loop {
    RowChoice rows;
    Blocks body;
};

/// Blocks that stay on one page.
struct Together {
    Blocks body;
};

struct Block {
    std::variant<Paragraph, Grid, Schedule, Answer, Space, Rule, NewPage, Definition, Condition, Loop, Together>
        content;
    QString place; ///< "gaps, line 12", for messages.
};

struct Markup {
    QString name;
    bool landscape = false;
    bool letter = false; ///< Set in a larger serif type within wider margins.
    bool stored = false; ///< Installed into the table `reports`.
    bool headerOnFirstPage = true;
    Blocks header, body, footer;
};

/// Throws Error, naming the line.
Markup parseMarkup(const QString& name, const QString& source);

} // namespace ordavo::print
