/*
 * Breaks runs of styled text into lines, aligns them in a frame and puts them on bands. The filler
 * gathers characters into words and words into lines, and the typesetter shifts the finished lines
 * to their place. For text that must stay on one line, the type is first shrunk and then, if that
 * is not enough, cut short with an ellipsis. Every fitting test that may break or cut text allows
 * the same slack, so text fitted by one step is not broken by the next.
 */
#include "ordavo/print/layout/typesetter.h"

namespace ordavo::print {
namespace {

/// Lets a text that was measured to fit do so in spite of rounding.
constexpr double slack = 0.05;

// At size 10 the baseline lies 9.6 below the top of a line that is 12.5 high.
double baselineOf(const Font& font) {
    return font.size * 0.96;
}

// In a frame from 0 to 100, a text 60 wide starts at 40 when set right, at 20 when centred and at
// 0 when set left.
double startOf(const Frame& frame, double width) {
    const double spare = frame.right - frame.left - width;
    return frame.left + (frame.align == Align::Right ? spare : frame.align == Align::Center ? spare / 2 : 0);
}

/// Fills lines word by word. A word may be made of several runs, as in "**Total**:".
class LineFiller {
public:
    LineFiller(const Typefaces& faces, const Frame& frame) : faces_(faces), frame_(frame) {}

    // The end of a run does not end a word, so a word may change type midway. A final newline adds
    // no empty line: "a\n" gives one band, "a\n\nb" gives three, and an empty text none.
    Bands fill(const Runs& runs) {
        for (const Run& run : runs) {
            font_ = run.font;
            for (const QChar character : run.text)
                add(character);
        }
        endWord();
        if (!line_.words.empty())
            endLine();
        return std::move(lines_);
    }

private:
    double room() const { return frame_.right - frame_.left + slack; }

    void add(QChar character) {
        if (character == '\n') {
            endWord();
            endLine();
        } else if (character == ' ' || character == '\t') {
            // Blanks are only counted here. They are set once the next word is known to fit behind
            // them, so those at the end of a line never count towards its width.
            endWord();
            ++blanks_;
        } else if (character.category() != QChar::Other_Control) {
            if (word_.empty() || word_.back().font != font_)
                word_.push_back({{}, font_});
            word_.back().text += character;
        }
    }

    void endWord() {
        if (word_.empty())
            return;
        double width = 0;
        for (const Run& part : word_)
            width += faces_.width(part.text, part.font);
        const Run gap{QString(std::exchange(blanks_, 0), ' '), word_.front().font};
        // With room for 100 and 70 used, a gap of 3 and a word of 28 come to 101, so the word
        // opens a new line and the gap is dropped. Blanks at the start of a text or after a
        // newline are kept if the word fits behind them.
        if (x_ + faces_.width(gap.text, gap.font) + width <= room())
            append(gap);
        else if (x_ > 0)
            endLine();
        // The width is that of the whole word, so either all its parts are set whole or all are
        // broken.
        for (const Run& part : std::exchange(word_, {}))
            width <= room() ? append(part) : appendBroken(part);
    }

    void appendBroken(const Run& part) {
        for (const QChar character : part.text) {
            // A line takes at least one character, however narrow the frame, or empty lines would
            // pile up. A low surrogate stays with the high one before it.
            if (x_ > 0 && !character.isLowSurrogate() && x_ + faces_.width({&character, 1}, part.font) > room())
                endLine();
            append({character, part.font});
        }
    }

    // Positions count from the start of the line until it ends, because alignment needs the full
    // width.
    void append(const Run& part) {
        if (line_.words.empty() || line_.words.back().font != part.font)
            line_.words.push_back({{}, part.font, float(x_)});
        line_.words.back().text += part.text;
        x_ += faces_.width(part.text, part.font);
    }

    void endLine() {
        for (Band::Words& words : line_.words) {
            words.x += float(startOf(frame_, x_));
            // All words of a line share one baseline, whatever their sizes, taken from the run
            // being read as the line ends.
            words.baseline = float(baselineOf(font_));
        }
        line_.height = Typesetter::lineHeight(font_);
        lines_.push_back(std::make_shared<Band>(std::exchange(line_, {})));
        x_ = blanks_ = 0;
    }

    const Typefaces& faces_;
    Frame frame_;
    Font font_;
    Runs word_;
    int blanks_ = 0;
    Band line_;
    double x_ = 0;
    Bands lines_;
};

} // namespace

Runs runsOf(const Text& text, const Font& font, const Scope& scope) {
    Runs runs;
    for (const Span& span : text)
        runs.push_back({span.textIn(scope), look::styled(font, span)});
    return runs;
}

bool isBlank(const Runs& runs) {
    // A list without runs counts as blank too.
    return std::ranges::all_of(runs, [](const Run& run) { return QStringView(run.text).trimmed().isEmpty(); });
}

QString typeName(const Font& font) {
    QStringList words = {QString::number(font.size)};
    for (const auto& [word, has] : {std::pair{"serif", font.serif}, {"bold", font.bold}, {"italic", font.italic}}) {
        if (has)
            words.append(word);
    }
    return words.join(' ');
}

// The size must be the first word, or it becomes 0; the other words may come in any order.
Font typeNamed(const QString& name) {
    const QStringList words = name.toLower().split(' ', Qt::SkipEmptyParts);
    return {words.value(0).toFloat(), words.contains("serif"), words.contains("bold"), words.contains("italic")};
}

Bands Typesetter::lines(const Runs& runs, const Frame& frame) const {
    return LineFiller(faces_, frame).fill(runs);
}

double Typesetter::place(Band& band, const Runs& runs, const Frame& frame) const {
    double y = frame.top;
    for (const BandPtr& line : lines(runs, frame)) {
        for (Band::Words& words : line->words) {
            // Each line's baseline counts from its own top, so the height of the lines above is
            // added here. The band's own height is left alone.
            words.baseline += float(y);
            band.words.push_back(std::move(words));
        }
        y += line->height;
    }
    return y;
}

double Typesetter::place(Band& band, const QString& text, const Font& font, const Frame& frame) const {
    const double needed = width(text, font);
    // A text that fits skips the line filler. On this short way even an empty text takes up a
    // line's height, whereas an empty list of runs takes none.
    if (needed > frame.right - frame.left + slack || text.contains('\n'))
        return place(band, {{text, font}}, frame);
    if (!text.isEmpty())
        band.words.push_back({text, font, float(startOf(frame, needed)), float(frame.top + baselineOf(font))});
    return frame.top + lineHeight(font);
}

double Typesetter::placeOnOneLine(Band& band, const Runs& runs, const Frame& frame) const {
    if (runs.empty())
        return frame.top;
    const Runs set = fitted(runs, frame.right - frame.left);
    // Smaller type stands on the baseline of the line's own, beside the cells next to it.
    Frame lowered = frame;
    // The last run decides the baseline. Type shrunk from 10 to 8 has it at 7.68 instead of 9.6,
    // so the frame is lowered by 1.92.
    lowered.top += baselineOf(runs.back().font) - baselineOf(set.back().font);
    // The line is at least as high as its type was before shrinking, so that a fitted cell does
    // not make its row lower.
    return std::max(place(band, set, lowered), frame.top + lineHeight(runs.back().font));
}

double Typesetter::width(const Runs& runs) const {
    double width = 0;
    for (const Run& run : runs)
        width += faces_.width(run.text, run.font);
    return width;
}

Runs Typesetter::fitted(Runs runs, double room) const {
    if (const double needed = width(runs); needed > room) {
        const float smallest = std::ranges::min(runs, {}, [](const Run& run) { return run.font.size; }).font.size;
        // If 100 is needed and there is room for 80, all runs shrink to 0.8 of their size, but the
        // smallest stops at the least size. Where it is already below that, the quotient exceeds
        // 1, and the cap keeps the type from growing.
        const double scale = std::min(1.0, std::max(room / needed, double(look::leastFittedSize / smallest)));
        for (Run& run : runs)
            run.font.size = float(run.font.size * scale);
    }
    return elided(std::move(runs), room);
}

Runs Typesetter::elided(Runs runs, double room) const {
    for (Run& run : runs)
        run.text.replace('\n', ' ');
    if (width(runs) <= room + slack)
        return runs;
    const auto beginning = [&](qsizetype kept) {
        Runs part;
        for (const Run& run : runs) {
            if (kept > 0)
                part.push_back({run.text.left(kept), run.font});
            kept -= run.text.size();
        }
        // Blanks and half a surrogate pair must not stand before the ellipsis: seven characters of
        // "Total  due" give "Total…". If nothing is left, the ellipsis stands alone in the first
        // run's type.
        while (!part.empty()) {
            QString& text = part.back().text;
            while (!text.isEmpty() && (text.back().isSpace() || text.back().isHighSurrogate()))
                text.chop(1);
            if (!text.isEmpty())
                break;
            part.pop_back();
        }
        if (part.empty())
            part.push_back({{}, runs.front().font});
        part.back().text += u'…';
        return part;
    };
    // A longer beginning never takes less room, so the longest that fits is found by halving.
    qsizetype fits = 0, tooLong = 0;
    for (const Run& run : runs)
        tooLong += run.text.size();
    // The full length is known not to fit. A beginning of 0 is never tested, so a bare ellipsis
    // comes back even where it is too wide.
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        (width(beginning(middle)) <= room + slack ? fits : tooLong) = middle;
    }
    return beginning(fits);
}

} // namespace ordavo::print
