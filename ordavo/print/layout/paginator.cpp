#include "ordavo/print/layout/paginator.h"

namespace ordavo::print {
namespace {

/// Cuts a band between two lines of text, at most `height` down; the band keeps the rest.
BandPtr cutTop(Band& band, double height) {
    auto top = std::make_shared<Band>();
    std::vector<Band::Words> rest;
    double cut = band.height;
    for (const Band::Words& words : band.words) {
        const bool fits = words.baseline + words.font.size / 4 <= height;
        (fits ? top->words : rest).push_back(words);
        if (!fits)
            cut = std::min<double>(cut, words.baseline - words.font.size);
    }
    top->height = cut = std::clamp(cut, height / 2, height);
    for (Band::Words& words : rest)
        words.baseline -= float(cut);
    for (Band::Fill& fill : band.fills) {
        top->fills.push_back({fill.area & QRectF(fill.area.left(), 0, fill.area.width(), cut), fill.color});
        fill.area = fill.area.translated(0, -cut) & QRectF(fill.area.left(), 0, fill.area.width(), band.height);
    }
    band.words = std::move(rest);
    band.height -= cut;
    return top;
}

/// Whether each band stays on the page of the next: when it asks to, and where a page turn would leave a single row of
/// a run on either side, alone under its heading at the foot of one page or over its total at the head of the next.
std::vector<bool> keptWithNext(const Bands& bands) {
    const auto row = [&](std::size_t index) { return index < bands.size() && bands[index]->row; };
    std::vector<bool> kept(bands.size());
    for (std::size_t index = 0; index < bands.size(); ++index) {
        const bool firstOfRun = row(index) && row(index + 1) && (index == 0 || !row(index - 1));
        const bool lastButOne = row(index) && row(index + 1) && !row(index + 2);
        kept[index] = bands[index]->keepWithNext || firstOfRun || lastButOne;
    }
    return kept;
}

class Paginator {
public:
    explicit Paginator(const BodyRoom& room) : room_(room), y_(room.firstTop) {}

    std::vector<Page> deal(const Bands& bands) {
        const std::vector<bool> kept = keptWithNext(bands);
        for (std::size_t first = 0, end = 1; first < bands.size(); first = end++) {
            while (end < bands.size() && kept[end - 1] && !bands[end]->startsPage)
                ++end;
            const std::span<const BandPtr> together(&bands[first], end - first);
            const double height = heightOf(together);
            const Band& head = *together.front();
            if (!fresh_ && (head.startsPage || (!fits(head.spaceBefore + height) && fitsFreshPage(head, height))))
                turnPage(head);
            for (const BandPtr& band : together)
                place(band);
        }
        return std::move(pages_);
    }

private:
    /// The least that is worth cutting off a band, which also ensures that cutting comes to an end.
    static constexpr double leastCut = 30;

    bool fits(double height) const { return y_ + height <= room_.bottom; }

    bool fitsFreshPage(const Band& first, double height) const {
        return room_.top + (first.repeated ? heightOf(*first.repeated) : 0) + height <= room_.bottom;
    }

    void turnPage(const Band& first) {
        pages_.emplace_back();
        y_ = first.repeated ? stack(pages_.back(), *first.repeated, room_.top) : room_.top;
        fresh_ = true;
    }

    void place(const BandPtr& band) {
        if (!fresh_ && !fits(band->spaceBefore + band->height) &&
            (fitsFreshPage(*band, band->height) || !fits(leastCut)))
            turnPage(*band);
        y_ += fresh_ ? 0 : band->spaceBefore;
        while (!fits(band->height) && band->height > leastCut) {
            pages_.back().push_back({cutTop(*band, std::max(room_.bottom - y_, leastCut)), y_});
            turnPage(*band);
        }
        pages_.back().push_back({band, y_});
        y_ += band->height;
        fresh_ = false;
    }

    BodyRoom room_;
    std::vector<Page> pages_{1};
    double y_;
    bool fresh_ = true;
};

} // namespace

std::vector<Page> paginate(const Bands& bands, const BodyRoom& room) {
    return Paginator(room).deal(bands);
}

double stack(Page& page, const Bands& bands, double y) {
    for (const BandPtr& band : bands) {
        y += band == bands.front() ? 0 : band->spaceBefore;
        page.push_back({band, y});
        y += band->height;
    }
    return y;
}

} // namespace ordavo::print
