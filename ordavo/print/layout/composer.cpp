/*
 * Runs parsed blocks in order against the print data and turns them into one flat list of bands.
 * Each kind of block has its own overload of add, chosen by std::visit; conditions, loops and the
 * like call back into add with their inner blocks. Some state carries over from block to block: a
 * page break waiting for its band, the place to name in an error, and the last band, which a
 * following total or answer ties to itself. Definitions change the data, so blocks have to run in
 * the order they are written.
 */
#include "ordavo/print/layout/composer.h"

#include "ordavo/core/error.h"
#include "ordavo/print/layout/rows.h"
#include "ordavo/print/layout/schedule_bands.h"

namespace ordavo::print {
namespace {

constexpr double rowPadding = 1.5;
constexpr double writingPadding = 4;
constexpr double markerGap = 6;
constexpr double spaceAroundRule = 3;

class Composer {
public:
    Composer(PrintData& data, const Typesetter& setter, double width, bool letter, std::vector<PrintedTable>* tables)
        : data_(data), setter_(setter), width_(width), letter_(letter), tables_(tables) {}

    Bands whole(const Blocks& blocks) {
        try {
            add(blocks, Scope(data_));
        } catch (const std::exception& error) {
            // The place is still that of the block begun last, so an error inside a loop or
            // condition names the inner block, not the one around it.
            throw Error(place_ + ": " + QString::fromUtf8(error.what()));
        }
        return std::move(bands_);
    }

private:
    void add(const Blocks& blocks, const Scope& scope) {
        for (const Block& block : blocks) {
            place_ = block.place;
            std::visit([&](const auto& content) { add(content, scope); }, block.content);
        }
    }

    void append(const BandPtr& band) {
        // A waiting page break goes to the next band of whatever kind and is used up by it. The
        // band's own wish to start a page survives, since the flag is only ever added.
        band->startsPage |= std::exchange(newPage_, false);
        bands_.push_back(band);
    }

    Band& append(Band band) {
        append(std::make_shared<Band>(std::move(band)));
        return *bands_.back();
    }

    /// Neither the first line of a text nor its last stands alone on a page.
    void appendLines(const Bands& lines, double spaceBefore) {
        // The lines must not be empty; callers check that first. Of five lines the first and the
        // fourth are tied to their successors, of two just the first. The last line's own flag is
        // left alone, so a heading set to stay with what follows still does.
        lines.front()->spaceBefore = spaceBefore;
        if (lines.size() > 1)
            lines.front()->keepWithNext = lines[lines.size() - 2]->keepWithNext = true;
        for (const BandPtr& line : lines)
            append(line);
    }

    void add(const Paragraph& paragraph, const Scope& scope) {
        const Font font = look::font(paragraph.role, letter_);
        const Runs runs = runsOf(paragraph.text, font, scope);
        const double left = paragraph.indent * look::indentStep;
        const Bands lines = setter_.lines(runs, {left, width_, paragraph.align});
        if (isBlank(runs) || lines.empty())
            return;
        if (!paragraph.marker.isEmpty()) {
            Band& first = *lines.front();
            setter_.place(first, paragraph.marker, font, {0, left - markerGap, Align::Right});
            // The marker was placed after the text and so is the last of the words; this moves it
            // in front of them.
            std::rotate(first.words.begin(), first.words.end() - 1, first.words.end());
        }
        Band& last = *lines.back();
        last.keepWithNext = look::isHeading(paragraph.role);
        if (paragraph.role == Role::Heading && !letter_)
            last.rule(0, width_, last.height += rowPadding, look::hairline, look::faint);
        appendLines(lines, look::spaceBefore(paragraph));
    }

    // Turns a cell's fractions of the width into points. Boxed cells are inset on both sides;
    // unboxed ones instead leave a gutter on the right, except where they reach the page's edge.
    // Setting the text and drawing the lines both use this, which keeps them aligned.
    Frame frameOf(const Grid::Cell& cell, bool padded, double top) const {
        const double inset = padded ? look::cellPadding : 0;
        const double gutter = padded || cell.to == 1 ? 0 : 2 * look::cellPadding;
        // Smaller type in a row of body text shares its baseline.
        const double drop = look::font(Role::Body, letter_).size - look::font(cell.role, letter_).size;
        return {cell.from * width_ + inset + cell.indent * look::indentStep, cell.to * width_ - inset - gutter,
                cell.align, top + (cell.role == Role::Label ? drop : 0)};
    }

    void add(const Grid& grid, const Scope& scope) {
        const auto& cells = grid.row.cells;
        const bool heading = grid.row.kind == Grid::Row::Kind::Heading;
        const bool signs = std::ranges::any_of(cells, &Grid::Cell::signature);
        const bool writes = std::ranges::any_of(cells, &Grid::Cell::underlined);
        const double padding = grid.boxed || heading ? 2 * rowPadding : rowPadding;
        // Room to sign wins over room to write when a row has both. An unboxed row with just an
        // underlined cell gets 1.5 + 4 = 5.5 points above its text.
        const double top = padding + (signs ? look::roomToSign : writes ? writingPadding : 0);

        // Holds the row before a total on the same page as the total.
        if (grid.row.kind == Grid::Row::Kind::Total && !bands_.empty())
            bands_.back()->keepWithNext = true;
        Band& band = append({.spaceBefore = grid.opens ? look::spaceBeforeGrid : 0, .keepWithNext = heading});
        // One small line is the least height, which even a row without cells keeps.
        band.height = top + Typesetter::lineHeight(look::font(Role::Small, letter_));
        for (const Grid::Cell& cell : cells) {
            const Font font = look::font(cell.role, letter_);
            const Runs runs = runsOf(cell.text, font, scope);
            const Frame frame = frameOf(cell, grid.boxed, top);
            const double bottom =
                cell.fits ? setter_.placeOnOneLine(band, runs, frame) : setter_.place(band, runs, frame);
            band.height = std::max({band.height, bottom, top + Typesetter::lineHeight(font)});
        }
        band.height += padding;
        // This has to wait for the final height, as the tint, the box and the underlines all
        // depend on it.
        decorate(band, grid, top);
    }

    void decorate(Band& band, const Grid& grid, double top) const {
        // The tint goes in first because fills are painted in order, and it would otherwise cover
        // the lines drawn below.
        if (grid.row.kind == Grid::Row::Kind::Heading)
            band.fills.push_back({{0, 0, width_, band.height}, look::tint});
        for (const Grid::Cell& cell : grid.row.cells) {
            const Frame frame = frameOf(cell, grid.boxed, top);
            // The line to sign on runs above the cell's text, at the foot of the room left for
            // signing, while an underline runs below the text.
            if (cell.signature)
                band.rule(frame.left, frame.right, top - rowPadding, look::hairline, look::ink);
            if (cell.underlined)
                band.rule(frame.left, frame.right, band.height - rowPadding, look::hairline, look::muted);
            if (grid.boxed) {
                for (const double edge : {cell.from, cell.to})
                    band.fills.push_back(
                        {{edge * width_ - look::hairline / 2, 0, look::hairline, band.height}, look::muted});
            }
        }
        if (grid.boxed) {
            for (const double y : {0.0, band.height})
                band.rule(0, width_, y, look::hairline, look::muted);
        }
        if (grid.row.kind == Grid::Row::Kind::Total)
            band.rule(0, width_, 0, look::ruleWidth, look::accent);
    }

    void add(const Schedule& schedule, const Scope& scope) {
        // The lines are worked out once, so the printed table that a caller collects holds the
        // same figures as the bands.
        const ScheduleLines lines = scheduleLines(schedule, scope);
        for (const BandPtr& band : scheduleBands(schedule, lines, scope, setter_, width_))
            append(band);
        if (tables_)
            tables_->push_back({schedule.columns, lines});
    }

    void add(const Answer& answer, const Scope& scope) {
        // Whatever stands before the answer stays on the page where the answer begins.
        if (!bands_.empty())
            bands_.back()->keepWithNext = true;
        const double left = look::answerIndent;
        Font font = look::font(Role::Body, letter_);
        font.color = look::accent;
        const Runs runs = runsOf(answer.text, font, scope);
        // A blank answer falls through to ruled lines for writing on. These hold together: of
        // three, the first two are tied to the next.
        if (const Bands lines = setter_.lines(runs, {left, width_}); !isBlank(runs) && !lines.empty())
            return appendLines(lines, rowPadding);
        for (int line = 0; line < answer.lines; ++line) {
            append({.height = look::answerLine, .keepWithNext = line + 1 < answer.lines})
                .rule(left, width_, look::answerLine - rowPadding, look::hairline, look::muted);
        }
    }

    // A gap moves along with what follows it and so does not stay behind at the foot of a page.
    void add(const Space& space, const Scope&) { append({.height = space.points, .keepWithNext = true}); }

    void add(const Rule&, const Scope&) {
        append({.height = 2 * spaceAroundRule}).rule(0, width_, spaceAroundRule, look::ruleWidth, look::accent);
    }

    void add(const NewPage&, const Scope&) { newPage_ = true; }

    // Scopes refer to the same data, so blocks that run later see the new value, though a row's
    // field of that name still goes before it.
    void add(const Definition& definition, const Scope& scope) { data_.set(definition.name, definition.value(scope)); }

    void add(const Condition& condition, const Scope& scope) {
        add(condition.test.holds(scope) ? condition.then : condition.otherwise, scope);
    }

    void add(const Loop& loop, const Scope& scope) {
        // The parts are views into these rows, which therefore have to outlive the loop.
        const ChosenRows rows(loop.rows, scope);
        int number = 0;
        // The body runs once for each part, not for each value of the key: rows with the keys A,
        // A, B, A make three rounds, numbered 1 to 3.
        for (const RowSpan part : rows.split(rows.all(), loop.rows.by))
            add(loop.body, rows.among(part, ++number));
    }

    void add(const Together& together, const Scope& scope) {
        const std::size_t first = bands_.size();
        add(together.body, scope);
        // The last band stays free, so the body is not tied to what comes after it. A body that
        // adds no bands changes nothing.
        for (std::size_t index = first; index + 1 < bands_.size(); ++index)
            bands_[index]->keepWithNext = true;
    }

    PrintData& data_;
    const Typesetter& setter_;
    double width_;
    bool letter_;
    // Null when the caller has no use for the tables.
    std::vector<PrintedTable>* tables_;
    Bands bands_;
    bool newPage_ = false;
    QString place_;
};

} // namespace

Bands compose(const Blocks& blocks, PrintData& data, const Typesetter& setter, double width, bool letter,
              std::vector<PrintedTable>* tables) {
    return Composer(data, setter, width, letter, tables).whole(blocks);
}

} // namespace ordavo::print
