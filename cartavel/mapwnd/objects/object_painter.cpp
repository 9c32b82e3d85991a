#include "cartavel/mapwnd/objects/object_painter.h"

#include "cartavel/mapwnd/render/banded_painting.h"
#include "cartavel/mapwnd/render/map_fonts.h"
#include "cartavel/mapwnd/render/render_frame.h"

#include <QPainterPath>

#include <atomic>

namespace cartavel {
namespace {

constexpr int longestText = 99;
constexpr int longestCircleText = 49;
constexpr int highlightWidth = 4;
/// With more objects and labels than this in sight there is no room left to keep clear, and speed counts most.
constexpr int crowd = 500;
/// In pixels. Larger letters and pens only cost time.
constexpr int largestLetters = 2000;
constexpr float widestPen = 2000;
/// In pixels: the most that a mark's reach or a letter's height may be for it to be kept as a picture.
constexpr int largestStamp = 48;
/// Of pictures of marks, and of masks. So many only come of pictures that change, which are better painted anew.
constexpr std::size_t mostKept = 512;

QFont fontOf(QString faceName, int height) {
    const bool bold = faceName.contains("bold", Qt::CaseInsensitive);
    QFont font = sansFont(std::min(height, largestLetters), bold ? QFont::Bold : QFont::Normal);
    font.setItalic(faceName.contains("italic", Qt::CaseInsensitive));
    faceName.remove("bold", Qt::CaseInsensitive).remove("italic", Qt::CaseInsensitive);
    font.setFamilies(QStringList(faceName.trimmed()) + font.families());
    return font;
}

/// Around the origin, and `grown` pixels larger all round than the mark's size.
QPainterPath outlineOf(const Mark& mark, double grown = 0) {
    constexpr double sinSixty = 0.866025;
    const double half = mark.size / 2.0 + grown;
    const double reach = half + grown; // A triangle's corners move twice as far as its sides.
    QPainterPath path;
    switch (mark.size > 0 ? mark.shape : -1) {
    case markCircle: path.addEllipse(QPointF(), half, half); break;
    case markSquare: path.addRect(-half, -half, 2 * half, 2 * half); break;
    case markTriangle:
        path.addPolygon(QPolygonF({{0, -reach}, {-reach * sinSixty, reach / 2}, {reach * sinSixty, reach / 2}}));
        break;
    case markDiamond: path.addPolygon(QPolygonF({{-half, 0}, {0, half}, {half, 0}, {0, -half}})); break;
    }
    path.closeSubpath();
    return path;
}

void paintMarks(QPainter& painter, const MarksLook& marks, QPoint centre) {
    const auto placed = [&](const Mark& mark, double grown) {
        // The edges of a mark of odd size lie between pixels only around a pixel's middle.
        return outlineOf(mark, grown).translated(centre + QPointF(0.5, 0.5) * (marks.outer.size % 2));
    };
    painter.fillPath(placed(marks.outer, 0), QColor::fromRgba(marks.outer.colour));
    if (marks.OLThickness > 0)
        painter.strokePath(
            placed(marks.outer, marks.OLThickness / 2.0),
            QPen(QColor::fromRgba(marks.OLColor), marks.OLThickness, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.fillPath(placed(marks.inner, 0), QColor::fromRgba(marks.inner.colour));
}

/// A chequer of black and white shows on any ground.
void paintHighlight(QPainter& painter, QRect object) {
    const QRect outer = object.adjusted(-highlightWidth, -highlightWidth, highlightWidth, highlightWidth);
    for (const QRect side : QRegion(outer) - object) {
        painter.fillRect(side, Qt::white);
        painter.fillRect(side, QBrush(Qt::black, Qt::Dense4Pattern));
    }
}

} // namespace

/// Kept from one render to the next, for a render of many objects takes many steps.
std::vector<ObjectPainter::Step>& ObjectPainter::spareSteps() {
    thread_local std::vector<Step> steps;
    return steps;
}

ObjectPainter::ObjectPainter(RenderFrame& frame, int labelSize, ObjectStamps& stamps)
    : frame_(frame), painter_(frame.painter), labelFont_(sansFont(std::min(labelSize, largestLetters), QFont::Bold)),
      stamps_(stamps) {
    const ObjectStamps::Look look{labelSize, frame.settings.UseShadowText, frame.settings.LocationColor};
    if (stamps.look_ != look)
        stamps.letters_.clear();
    stamps.look_ = look;
    if (stamps.marks_.size() > mostKept)
        stamps.marks_.clear();
    if (stamps.masks_.size() >= mostKept) {
        stamps.masks_.clear();
        stamps.recentMasks_ = {};
    }
    steps_.swap(spareSteps());
}

ObjectPainter::~ObjectPainter() {
    steps_.clear();
    steps_.swap(spareSteps());
}

bool ObjectPainter::isInSight(const CMapPointObject& object, QPointF centre, QSizeF size) const {
    const auto* marks = std::get_if<MarksLook>(&object.look);
    const double rim = highlightWidth + (marks ? 2 * std::max<int>(marks->OLThickness, 0) : 0);
    const double letter = object.Description.isEmpty() ? 0 : std::max<double>(labelFont_.pixelSize(), size.height());
    const QPointF reach(size.width() / 2 + rim + letter * double(object.Description.size()),
                        size.height() / 2 + rim + 2 * letter);
    return QRectF(centre - reach, centre + reach).intersects(frame_.bounds);
}

void ObjectPainter::draw(const CMapPointObject& object) {
    const QSizeF size = object.size(frame_.transform.metersPerPixel());
    const QPoint centre = frame_.transform.MapToClient(object.position);
    if (!isInSight(object, centre, size))
        return;
    const QSize whole = size.toSize();
    const QRect box(centre - QPoint(whole.width() / 2, whole.height() / 2), whole);
    const QString text = object.Description.left(longestText);

    if (const auto* picture = std::get_if<QImage>(&object.look)) {
        paintPicture(box.topLeft(), *picture);
        // In the label colour, with the outline of shadowed text: a white label would vanish on the cheapest
        // class of a fuel-price map, or on a white page.
        drawLabel(text, frame_.settings.LocationColor, centre, size);
    } else if (const auto* marks = std::get_if<MarksLook>(&object.look)) {
        drawMarks(*marks, centre);
        drawLabel(text, marks->inner.colour, centre, size);
    } else if (const auto* circle = std::get_if<CircleLook>(&object.look)) {
        drawCircle(*circle, text.left(longestCircleText), centre);
    } else if (text.isEmpty()) {
        return;
    } else {
        drawFreeText(std::get<TextLook>(object.look), text, centre);
    }
    if (object.Highlighted)
        paintFigure([box](QPainter& painter) { paintHighlight(painter, box); });
    keepClear(box);
}

void ObjectPainter::keepClear(QRect area) {
    constexpr int tallestArea = 64;
    if (++areasKeptClear_ <= crowd && area.height() <= tallestArea) {
        frame_.dots.push_back(area);
        frame_.labels.avoid(area);
    }
}

void ObjectPainter::paintText(std::shared_ptr<const CLabelPath> style, const QString& text, QPoint centre) {
    const QSize size = style->MeasureText(text);
    const QRect area(centre - QPoint(size.width(), size.height()) / 2, size);
    // Every band paints every text, even one out of its sight: the letters that a thread's fonts hold depend on all
    // that it has written before, and so the pixels of those it writes next.
    paintFigure([style = std::move(style), text, centre](QPainter& painter) { style->Paint(painter, text, centre); });
    frame_.labels.take(area);
    keepClear(area);
}

/// The label hangs to the right of the object, from the height of its middle.
void ObjectPainter::drawLabel(const QString& text, std::optional<QRgb> colour, QPoint centre, QSizeF size) {
    constexpr int gap = 2;
    if (text.isEmpty())
        return;
    const QPoint topLeft = centre + QPoint(int(size.width() / 2) + gap, 0);
    if (LetterStamps* letters = LetterStamps::canWrite(text) ? letterStamps(colour) : nullptr) {
        const auto stamp = [this](QPoint at, const QImage& letter) { paintPicture(at, letter); };
        frame_.labels.take(letters->write(stamp, text, topLeft));
        return;
    }
    std::shared_ptr<const CLabelPath>& style = labelStyles_[colour];
    if (!style)
        style = textStyle(labelFont_, colour);
    const QFontMetrics metrics(labelFont_);
    paintText(style, text, topLeft + QPoint(metrics.horizontalAdvance(text) / 2, metrics.height() / 2));
}

LetterStamps* ObjectPainter::letterStamps(std::optional<QRgb> colour) {
    constexpr std::size_t mostColours = 32;
    if (areasKeptClear_ < crowd || labelFont_.pixelSize() > largestStamp || painter_.deviceTransform().isScaling())
        return nullptr;
    if (!frame_.settings.UseShadowText)
        colour.reset();
    if (const auto found = stamps_.letters_.find(colour); found != stamps_.letters_.end())
        return &found->second;
    if (stamps_.letters_.size() == mostColours)
        return nullptr;
    return &stamps_.letters_.try_emplace(colour, textStyle(labelFont_, colour), labelFont_).first->second;
}

void ObjectPainter::drawMarks(const MarksLook& marks, QPoint centre) {
    const int half = std::max(marks.inner.size, marks.outer.size) / 2 + 2 * std::max<int>(marks.OLThickness, 0) + 2;
    if (half < 1 || half > largestStamp || painter_.deviceTransform().isScaling()) {
        paintFigure([marks, centre](QPainter& painter) { paintMarks(painter, marks, centre); });
        return;
    }
    QImage& stamp = stamps_.marks_[marks];
    if (stamp.isNull()) {
        stamp = QImage(2 * half, 2 * half, QImage::Format_ARGB32_Premultiplied);
        stamp.fill(Qt::transparent);
        QPainter painter(&stamp);
        painter.setRenderHint(QPainter::Antialiasing);
        paintMarks(painter, marks, {half, half});
    }
    paintPicture(centre - QPoint(half, half), stamp);
}

void ObjectPainter::drawCircle(const CircleLook& circle, const QString& text, QPoint centre) {
    const double radius = circle.radiusInPixels(frame_.transform.metersPerPixel());
    paintFigure([outline = circle.OutLineColor, fill = circle.FillColor, centre, radius](QPainter& painter) {
        painter.setPen(QColor::fromRgba(outline));
        painter.setBrush(QColor::fromRgba(fill));
        painter.drawEllipse(centre + QPointF(0.5, 0.5), radius, radius);
    });
    const Lettering& lettering = circle.lettering;
    if (!text.isEmpty())
        drawText(text, fontOf(lettering.FontFaceName, lettering.height >= 1 ? lettering.height : circle.radius),
                 lettering.colour, centre + QPoint(1, 1));
}

void ObjectPainter::drawFreeText(const TextLook& look, const QString& text, QPoint centre) {
    if (look.lettering.height < 1)
        return;
    const QFont font = fontOf(look.lettering.FontFaceName, look.lettering.height);
    if (!frame_.settings.UseShadowText)
        drawText(text, font, look.lettering.colour, centre);
    else if (look.OutLineThickness > 0)
        paintText(std::make_shared<CLabelOutlinedText>(font, look.lettering.colour, look.outlineColour,
                                                       std::min<float>(look.OutLineThickness, widestPen)),
                  text, centre);
    else
        paintText(std::make_shared<CLabelFill>(font, look.lettering.colour), text, centre);
}

std::shared_ptr<const CLabelPath> ObjectPainter::textStyle(const QFont& font, std::optional<QRgb> colour) const {
    // A black outline would turn dark letters into blots.
    constexpr int darkestOutlined = 40;
    if (!colour || !frame_.settings.UseShadowText)
        return std::make_shared<CLabelFill>(font, frame_.settings.LocationColor);
    return std::make_shared<CLabelShadowedText>(font, *colour, qGray(*colour) < darkestOutlined ? 0 : qRgb(0, 0, 0));
}

void ObjectPainter::drawText(const QString& text, const QFont& font, QRgb colour, QPoint centre) {
    paintText(textStyle(font, colour), text, centre);
}

void ObjectPainter::draw(const CMapShapeObject& shape) {
    QPolygonF pixels;
    for (const MapPoint point : shape.points)
        pixels.append(frame_.transform.exactClient(point));
    const QPen pen = penFor({shape.pen.colour, shape.pen.dashStyle, std::min(shape.pen.width, widestPen)});
    const double margin = pen.widthF();
    const QRectF box = pixels.boundingRect();
    if (pixels.isEmpty() || !box.adjusted(-margin, -margin, margin, margin).intersects(frame_.bounds))
        return;

    const QBrush brush = shape.bFilled ? QBrush(QColor::fromRgba(shape.FillColor)) : QBrush();
    paintFigure([pen, brush, kind = shape.kind, pixels = std::move(pixels), box](QPainter& painter) {
        painter.setPen(ownPen(pen));
        painter.setBrush(brush);
        switch (kind) {
        case CMapShapeObject::polyline: painter.drawPolyline(pixels); break;
        case CMapShapeObject::polygon: painter.drawPolygon(pixels, Qt::OddEvenFill); break;
        case CMapShapeObject::ellipse: painter.drawEllipse(box); break;
        }
    });
}

void ObjectPainter::paintPicture(QPoint topLeft, const QImage& picture) {
    if (picture.isNull())
        return;
    // Scaled, it covers other pixels than its own.
    if (picture.devicePixelRatio() != 1) {
        paintFigure([&picture, topLeft](QPainter& painter) { painter.drawImage(topLeft, picture); });
        return;
    }
    steps_.push_back({&picture, maskOf(picture), QRect(topLeft, picture.size()), -1});
}

void ObjectPainter::paintFigure(std::function<void(QPainter&)> figure) {
    steps_.push_back({nullptr, nullptr, QRect(), int(figures_.size())});
    figures_.push_back(std::move(figure));
}

const PictureMask* ObjectPainter::maskOf(const QImage& picture) {
    constexpr int largestMasked = 256;
    const qint64 key = picture.cacheKey();
    auto& recent = stamps_.recentMasks_[std::size_t(key ^ (key >> 32)) % stamps_.recentMasks_.size()];
    if (recent.second && recent.first == key)
        return recent.second;
    const PictureMask* mask = nullptr;
    std::map<qint64, PictureMask>& masks = stamps_.masks_;
    if (const auto found = masks.find(key); found != masks.end())
        mask = &found->second;
    else if (masks.size() < mostKept && picture.width() <= largestMasked && picture.height() <= largestMasked)
        mask = &masks.try_emplace(key, picture).first->second;
    recent = {key, mask};
    return mask;
}

namespace {

std::atomic<bool> passesOverPaintedOver{true};

/// The pixels of its image that `painter` paints, where a picture painted over others hides them wherever it is
/// opaque; else an empty rectangle.
QRect hidingArea(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    if (!passesOverPaintedOver || device == nullptr || device->devType() != QInternal::Image ||
        static_cast<const QImage*>(device)->devicePixelRatio() != 1 ||
        painter.deviceTransform().type() != QTransform::TxNone || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return {};
    const QRect whole = static_cast<const QImage*>(device)->rect();
    return painter.hasClipping() ? whole & painter.clipBoundingRect().toAlignedRect() : whole;
}

/// Each painting thread's own, kept from one paint to the next.
std::vector<std::pair<int, int>>& shownRowsOfThisThread() {
    thread_local std::vector<std::pair<int, int>> shown;
    return shown;
}

} // namespace

void setPassingOverPaintedOver(bool passing) {
    passesOverPaintedOver = passing;
}

/// From the last step to the first.
void ObjectPainter::findShownRows(QRect band, std::vector<std::pair<int, int>>& shown) const {
    thread_local HiddenPixels hidden;
    hidden.reset(band);
    shown.resize(steps_.size());
    for (std::size_t index = steps_.size(); index-- > 0;) {
        const Step& step = steps_[index];
        if (step.area.isEmpty())
            shown[index] = {0, 0};
        else if (step.mask)
            shown[index] = hidden.paint(step.area.topLeft(), *step.mask);
        else
            shown[index] = hidden.shownRows(step.area.topLeft(), step.area.size());
    }
}

void ObjectPainter::finish() {
    if (steps_.empty())
        return;
    paintInBands(frame_.team, painter_, [this](QPainter& painter) {
        const QRect hiding = hidingArea(painter);
        // A band passes over what lies wholly outside it, which its clip would leave out anyway.
        const QRect band = !hiding.isEmpty()       ? hiding
                           : painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect()
                                                   : QRect();
        std::vector<std::pair<int, int>>& shown = shownRowsOfThisThread();
        shown.clear();
        if (!hiding.isEmpty())
            findShownRows(hiding, shown);
        for (std::size_t index = 0; index < steps_.size(); ++index) {
            const Step& step = steps_[index];
            if (!band.isEmpty() && !step.area.isEmpty() && !step.area.intersects(band))
                continue;
            const auto [first, last] = shown.empty() ? std::pair(0, 0) : shown[index];
            if (first > last)
                continue;
            if (!step.picture) {
                figures_[std::size_t(step.figure)](painter);
            } else if (shown.empty() || (first == 0 && last == step.area.height() - 1)) {
                painter.drawImage(step.area.topLeft(), *step.picture);
            } else {
                // Each pixel of a picture is painted on its own, so that its shown rows come out as the whole would.
                painter.drawImage(step.area.topLeft() + QPoint(0, first), *step.picture,
                                  QRect(0, first, step.area.width(), last - first + 1));
            }
        }
    });
    steps_.clear();
    figures_.clear();
}

} // namespace cartavel
