/*
 * Lays out a table's lines as bands. The constructor measures the texts, fits the columns and
 * scales type and padding, so that all bands share the same edges. build() then sets the column
 * headings and walks through the lines in order. On the way it keeps the headings that a later
 * page has to repeat, and each new band takes them as they stand at that moment. A group's heading
 * therefore has to come before its rows and its inner groups.
 */
#include "ordavo/print/layout/schedule_bands.h"

#include "ordavo/print/layout/column_widths.h"

namespace ordavo::print {
namespace {

using Line = ScheduleLines::Line;

constexpr double linePadding = 1.6;
constexpr double headingPadding = 3;
constexpr double groupGap = 5;
constexpr double groupIndent = 8;
/// A text column gives way to others until it is this narrow; a longer word is broken.
constexpr double narrowestText = 90;
/// A text column asks for no more than this, so that one long remark does not squeeze its neighbours.
constexpr double widestText = 260;

class Builder {
public:
    Builder(const Schedule& schedule, const ScheduleLines& lines, const Scope& scope, const Typesetter& setter,
            double width)
        : schedule_(schedule), scope_(scope), setter_(setter), width_(width), table_(lines),
          count_(int(schedule.columns.size())) {
        // needs() measures with the type and padding at full size, so it has to run before the two
        // are scaled below.
        const ColumnWidths widths = fitColumns(needs(), width);
        edges_ = widths.edges;
        font_.size *= float(widths.scale);
        padding_ *= widths.scale;
    }

    Bands build() {
        const BandPtr headings = headingBand();
        // The column headings are the first entry here and stay so; repeatUpTo() counts on it.
        repeated_ = std::make_shared<Bands>(Bands{headings});
        bands_.push_back(headings);
        for (const Line& line : table_.lines) {
            switch (line.kind) {
            case Line::Kind::GroupHeading: addGroupHeading(line); break;
            case Line::Kind::Detail: addDetail(line); break;
            case Line::Kind::GroupTotal:
            case Line::Kind::Total: addTotal(line); break;
            }
        }
        if (table_.lines.empty())
            addNote(plainText(schedule_.empty, scope_), {0, width_, Align::Center, groupGap});
        // A total brings its own lines, so only a table that ends in a plain row or in the note
        // gets this closing rule. Testing for no lines first keeps back() from being called on an
        // empty list.
        if (table_.lines.empty() || table_.lines.back().kind == Line::Kind::Detail)
            bands_.back()->rule(0, width_, bands_.back()->height, look::hairline, look::faint);
        return std::move(bands_);
    }

private:
    Font bold(QRgb color = look::ink) const { return {font_.size, false, true, false, color}; }
    QString heading(int column) const { return plainText(schedule_.columns[column].heading, scope_); }

    Frame frame(int column, double top) const {
        return {edges_[column] + padding_, edges_[column + 1] - padding_, table_.aligns[column], top};
    }

    std::vector<ColumnNeed> needs() const {
        std::vector<ColumnNeed> needs(count_);
        for (const Line& line : table_.lines) {
            // Totals are measured in bold, as they are set, since bold type may run wider.
            const Font font = line.kind == Line::Kind::Detail ? font_ : bold();
            for (int column = 0; column < line.cells.size(); ++column)
                needs[column].wanted = std::max(needs[column].wanted, setter_.width(line.cells[column], font));
        }
        for (int column = 0; column < count_; ++column) {
            ColumnNeed& need = needs[column];
            // An unbreakable column needs its widest cell in full. Any other may shrink to 90
            // points: a text 200 wide needs 90 at least, one 40 wide needs 40.
            need.least = table_.unbreakable[column] ? need.wanted : std::min(need.wanted, narrowestText);
            // Each word of the heading has to fit too, so a narrow column of figures may be
            // widened by its title.
            for (const QString& word : heading(column).simplified().split(' '))
                need.least = std::max(need.least, setter_.width(word, bold()));
            need.least += 2 * padding_;
            // The cap can leave a wide unbreakable column wanting less than its least;
            // fitColumns() raises it again. Padding is added afterwards and does not count towards
            // the cap.
            need.wanted = std::min(std::max(need.wanted, setter_.width(heading(column), bold())), widestText);
            need.wanted += 2 * padding_;
            // The share is a fraction of the table: 0.25 of 480 points fixes 120, and 0 leaves the
            // width open.
            need.fixed = schedule_.columns[column].share * width_;
            need.stretches = schedule_.columns[column].stretches;
        }
        // This comes last because it compares captions with the finished needs, padding included.
        for (const Line& line : table_.lines) {
            if (line.kind == Line::Kind::GroupTotal || line.kind == Line::Kind::Total)
                makeRoomForCaption(needs, line);
        }
        return needs;
    }

    /// A total's caption stands in the empty cells before its first figure, so those columns ask for its width.
    void makeRoomForCaption(std::vector<ColumnNeed>& needs, const Line& line) const {
        // Finds the first cell that is not empty; when there is none, the result equals the number
        // of cells.
        const auto firstFigure = std::ranges::find(line.cells, false, &QString::isEmpty) - line.cells.begin();
        if (line.label.isEmpty() || firstFigure == 0 || firstFigure == line.cells.size())
            return;
        const double caption = captionLeft(line) + setter_.width(line.label, bold()) + padding_;
        double least = 0, wanted = 0;
        for (int column = 0; column < firstFigure; ++column) {
            least += needs[column].least;
            wanted += needs[column].wanted;
        }
        // The column just before the figure takes the whole shortfall: a caption needing 150
        // points over columns with 60 and 50 adds 40 to the second.
        ColumnNeed& last = needs[firstFigure - 1];
        last.least += std::max(caption - least, 0.0);
        last.wanted += std::max(caption - wanted, 0.0);
    }

    double captionLeft(const Line& line) const { return padding_ + line.level * groupIndent; }

    /// Sets the headings that columns share; gives their lower edge.
    double placeSharedHeadings(Band& band) const {
        // Without shared headings this is simply the padding above the column headings.
        double bottom = headingPadding;
        std::vector<Frame> frames;
        for (int first = 0, end = 0; first < count_; first = end) {
            const QString& shared = schedule_.columns[first].band;
            // Only neighbouring columns with the same text share a heading, so A, A, B, A gives
            // three.
            while (end < count_ && schedule_.columns[end].band == shared)
                ++end;
            if (shared.isEmpty())
                continue;
            frames.push_back({edges_[first] + padding_, edges_[end] - padding_, Align::Center, headingPadding});
            const Runs runs = runsOf(parseText(shared), bold(look::accent), scope_);
            bottom = std::max(bottom, setter_.place(band, runs, frames.back()) + headingPadding);
        }
        // The rules wait until all shared headings are set, so that they line up below the tallest
        // one.
        for (const Frame& shared : frames)
            band.rule(shared.left, shared.right, bottom - headingPadding / 2, look::hairline, look::accent);
        return bottom;
    }

    BandPtr headingBand() const {
        auto band = std::make_shared<Band>(Band{.spaceBefore = look::spaceBeforeTable, .keepWithNext = true});
        const double top = placeSharedHeadings(*band);
        std::vector<double> heights;
        // The headings are set twice, first on trial bands to learn their heights, then aligned at
        // the bottom. With a top of 3 and heights of 12 and 24, they start at 15 and 3.
        for (int column = 0; column < count_; ++column) {
            Band trial;
            heights.push_back(setter_.place(trial, heading(column), bold(), frame(column, 0)));
        }
        const double bottom = top + std::ranges::max(heights);
        for (int column = 0; column < count_; ++column)
            setter_.place(*band, heading(column), bold(look::accent), frame(column, bottom - heights[column]));
        band->height = bottom + headingPadding;
        // The shared headings have already left rules among the fills; the tint goes before them
        // so as not to cover them.
        band->fills.insert(band->fills.begin(), {{0, 0, width_, band->height}, look::tint});
        band->rule(0, width_, band->height - look::ruleWidth / 2, look::ruleWidth, look::accent);
        return band;
    }

    // Bands after the column headings are made here, so a waiting page start goes to whichever
    // comes next. The reference stays valid as the list grows, because the list holds pointers.
    Band& add() {
        return *bands_.emplace_back(
            std::make_shared<Band>(Band{.startsPage = std::exchange(startsPage_, false), .repeated = repeated_}));
    }

    void setGroupHeading(Band& band, const QString& label, int level) const {
        const Frame room{padding_ + level * groupIndent, width_, Align::Left, level == 0 ? groupGap : linePadding};
        // An empty label leaves the band without words or height.
        if (!label.isEmpty())
            band.height = setter_.place(band, label, bold(level == 0 ? look::accent : look::ink), room) + linePadding;
    }

    /// Keeps the column headings and the headings of the groups around `level` for later pages.
    void repeatUpTo(int level) {
        // Entry 0 is the column headings and entry 1 the group at level 0, so level 1 keeps two
        // entries. A new list is made because bands already added still share the old one.
        repeated_ = std::make_shared<Bands>(repeated_->begin(), repeated_->begin() + 1 + level);
    }

    void addGroupHeading(const Line& line) {
        // Ends the groups at this level and below before the heading's band is made, so that the
        // band repeats only the headings around it.
        repeatUpTo(line.level);
        // A group without a heading leaves no band, which would part its rows from those of its neighbours.
        startsPage_ |= line.startsPage;
        if (!line.label.isEmpty()) {
            Band& band = add();
            band.keepWithNext = true;
            setGroupHeading(band, line.label, line.level);
        }

        Bands headings = *repeated_;
        // An entry is added even for a group without a label, as an empty band, because the
        // entries are counted by level.
        headings.push_back(std::make_shared<Band>());
        setGroupHeading(*headings.back(), line.label.isEmpty() ? "" : line.label + " (continued)", line.level);
        repeated_ = std::make_shared<Bands>(std::move(headings));
        striped_ = false;
    }

    double placeCells(Band& band, const Line& line, const Font& font, double top) const {
        double bottom = top;
        band.words.reserve(count_);
        for (int column = 0; column < count_; ++column)
            bottom = std::max(bottom, setter_.place(band, line.cells[column], font, frame(column, top)));
        return bottom;
    }

    void addDetail(const Line& line) {
        Band& band = add();
        band.row = true;
        band.height = placeCells(band, line, font_, linePadding) + linePadding;
        // The comparison serves as an index: the note starts at the second column, or at the first
        // if there is no other.
        if (!line.label.isEmpty())
            placeNote(band, line.label, {edges_[count_ > 1] + padding_, width_ - padding_, Align::Left, band.height});
        // Rows alternate, and the first after a group heading is plain. The stripe comes after the
        // note so that it covers the note as well.
        if (std::exchange(striped_, !striped_))
            band.fills.push_back({{0, 0, width_, band.height}, look::stripe});
    }

    void placeNote(Band& band, const QString& note, const Frame& room) const {
        band.height = setter_.place(band, note, {font_.size, false, false, true, look::muted}, room) + linePadding;
    }

    void addNote(const QString& note, const Frame& room) {
        Band& band = add();
        placeNote(band, note, room);
        // Repeats below the note the gap that was left above it.
        band.height += room.top;
    }

    void addTotal(const Line& line) {
        const bool grand = line.kind == Line::Kind::Total;
        // There is always a band to tie, as the column headings were added before any line.
        bands_.back()->keepWithNext = true;
        // A group's total still stands under its own heading, so at level 1 the column headings
        // and two group headings are kept. The grand total keeps only the column headings.
        repeatUpTo(grand ? 0 : line.level + 1);
        Band& band = add();

        // The caption stands before the first figure, or on a line of its own when there is no room there.
        const auto firstFigure = std::ranges::find(line.cells, false, &QString::isEmpty) - line.cells.begin();
        const double left = captionLeft(line);
        // When no cell holds a figure, the edge compared with is the right one of the last cell.
        const bool fits = left + setter_.width(line.label, bold()) <= edges_[firstFigure];
        const double captionBottom =
            setter_.place(band, line.label, bold(), {left, width_, Align::Left, headingPadding});
        band.height = placeCells(band, line, bold(), fits ? headingPadding : captionBottom) + headingPadding;

        // The tint is added before both rules, which would otherwise be painted over.
        if (grand) {
            band.fills.push_back({{0, 0, width_, band.height}, look::tint});
            band.rule(0, width_, band.height, look::ruleWidth, look::accent);
        }
        band.rule(0, width_, look::ruleWidth / 2, grand ? look::ruleWidth : look::hairline, look::accent);
    }

    const Schedule& schedule_;
    const Scope& scope_;
    const Typesetter& setter_;
    double width_;
    const ScheduleLines& table_;
    int count_;
    Font font_{look::tableSize};
    double padding_ = look::cellPadding;
    std::vector<double> edges_;
    Bands bands_;
    // The column headings, then one entry for each level of the groups around the current line.
    // The list is replaced, not altered.
    std::shared_ptr<const Bands> repeated_;
    // Whether the next detail row gets the stripe.
    bool striped_ = false;
    bool startsPage_ = false; ///< A group without a heading begins a page: the next band does.
};

} // namespace

Bands scheduleBands(const Schedule& schedule, const ScheduleLines& lines, const Scope& scope, const Typesetter& setter,
                    double width) {
    return Builder(schedule, lines, scope, setter, width).build();
}

} // namespace ordavo::print
