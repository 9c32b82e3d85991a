/*
 * Holds point objects, station icons and shapes in maps ordered by id, and draws, hit-tests and
 * lists them from there. Drawing goes through lists per layer that point into those maps; they are
 * rebuilt on demand once `layersKnown_` is false, so whatever may add, remove or relayer an object
 * must clear that flag first. A hit test fills a queue of copies, which `GetNextClickObject` then
 * empties one by one.
 */
#include "cartavel/mapwnd/objects/object_layer.h"

#include "cartavel/mapwnd/objects/object_painter.h"
#include "cartavel/mapwnd/objects/symbols.h"
#include "cartavel/mapwnd/render/render_frame.h"
#include "cartavel/routing/map_engine.h"

namespace cartavel {
namespace {

constexpr int longestText = 249;
constexpr short iconLayer = 3;
constexpr QRgb iconKeyColour = 0xFFFF00FF;

bool holds(const CMapPointObject& object, MapPoint point, float metersPerPixel) {
    // Half the object's size, brought from pixels to map units: 20 pixels at 5 units each reach 50
    // units, so a point 49 away hits and one 50 away does not. The differences below are taken in
    // double, where they cannot overflow an int.
    const QSizeF reach = object.size(metersPerPixel) * metersPerPixel / 2;
    return std::abs(double(point.x) - object.position.x) < reach.width() &&
           std::abs(double(point.y) - object.position.y) < reach.height();
}

/// Null when there is none.
template <class Object>
Object* lookUp(std::map<int, Object>& objects, int id) {
    const auto found = objects.find(id);
    return found != objects.end() ? &found->second : nullptr;
}

/// Its symbol or, for a number below 1, the program's picture resource of its name; failing that the usual symbol.
QImage terminalPicture(const TerminalIcon& icon) {
    // For a number of 1 or more the picture is left null, which leads to the symbol in the next
    // line.
    const QImage own = icon.BuiltInBMP < 1 ? loadKeyedPicture(":/" + icon.BMPPath, iconKeyColour) : QImage();
    return own.isNull() ? symbolPicture(isSymbol(icon.BuiltInBMP) ? icon.BuiltInBMP : terminalSymbol) : own;
}

QImage truckStopPicture(int chain, const IconRequest& request) {
    // A file that gives no picture is treated like an empty path: the symbol asked for comes next,
    // then the chain's.
    const QImage own = request.pictureFile.isEmpty() ? QImage() : loadKeyedPicture(request.pictureFile, iconKeyColour);
    return own.isNull() ? symbolPicture(isSymbol(request.symbol) ? request.symbol : symbolOfChain(chain)) : own;
}

} // namespace

// `tripMarkers_` is declared last, so the maps that it can reach through `*this` are built before
// it and destroyed after it.
CUserObjectLayer::CUserObjectLayer(MapModel& model) : model_(model), tripMarkers_(*this, model.engine) {}

bool CUserObjectLayer::Place(int id, CMapPointObject object) {
    // Only a look that is a picture can be refused here; the check comes before any change, so
    // that a refusal leaves the old object in place.
    const auto* picture = std::get_if<QImage>(&object.look);
    if (id == 0 || (picture && picture->isNull()))
        return false;
    object.Description.truncate(longestText);
    object.TipText.truncate(longestText);
    layersKnown_ = false;
    // An id may be in only one of the two maps, so a shape that had it goes. The other overload
    // does the reverse.
    shapes_.erase(id);
    points_[id] = std::move(object);
    return true;
}

bool CUserObjectLayer::Place(int id, CMapShapeObject shape) {
    if (id == 0)
        return false;
    layersKnown_ = false;
    points_.erase(id);
    shapes_[id] = std::move(shape);
    return true;
}

bool CUserObjectLayer::PlaceSymbol(int id, int symbol, MapPoint position, Visibility visibility,
                                   const QString& description, const QString& tip) {
    // The number is checked first, so that `symbolPicture` is called only for a valid symbol.
    return isSymbol(symbol) && Place(id, {position, symbolPicture(symbol), visibility, description, tip});
}

bool CUserObjectLayer::DisplayTruckStop(int stationId, const IconRequest& request) {
    const std::optional<TruckStopRecord> station = model_.engine.GetStationRecord(stationId);
    // Ids above the highest truck stop id are terminals. They are exempt from the rule below and
    // replace even a kept icon.
    const bool isTerminal = stationId > model_.engine.data().truckStops.GetMaxTSID();
    const CMapPointObject* old = lookUp(icons_, stationId);
    if (!station || (old && old->kept && !request.keep && !isTerminal))
        return false;
    layersKnown_ = false;
    // The entry is replaced as a whole, so a highlight set on the old icon is not carried over. A
    // terminal's picture comes from the engine's own icon settings; the request's file and symbol
    // count for truck stops only.
    icons_[stationId] = {.position = station->position,
                         .look = isTerminal ? terminalPicture(model_.engine.terminals().icon)
                                            : truckStopPicture(station->Chain, request),
                         .visibility = {iconLayer, request.DisplayLevel, 1},
                         .TipText = (request.TipText.isEmpty() ? station->Name : request.TipText).left(longestText),
                         .kept = request.keep};
    return true;
}

CMapPointObject* CUserObjectLayer::FindObject(int id) {
    // The caller may change the layer through the pointer, so the lists are given up beforehand.
    // Such a change has to be made before the next draw, which sorts the lists again.
    layersKnown_ = false;
    return lookUp(points_, id);
}

Visibility* CUserObjectLayer::visibilityOf(int id) {
    layersKnown_ = false;
    // Icons are not looked up here, as their ids are separate and may equal one of these.
    if (CMapShapeObject* shape = lookUp(shapes_, id))
        return &shape->visibility;
    CMapPointObject* object = FindObject(id);
    return object ? &object->visibility : nullptr;
}

void CUserObjectLayer::HighlightObject(int id, bool highlighted) {
    // The lists hold pointers, not copies, so the next draw sees the new value without being
    // sorted again. The same goes for `move`.
    if (CMapPointObject* object = lookUp(points_, id))
        object->Highlighted = highlighted;
}

void CUserObjectLayer::HighlightTruckStop(int id, bool highlighted) {
    if (CMapPointObject* icon = lookUp(icons_, id))
        icon->Highlighted = highlighted;
}

bool CUserObjectLayer::DeleteObject(int id) {
    // Without this the lists would keep a pointer to the erased object.
    layersKnown_ = false;
    return shapes_.erase(id) || points_.erase(id);
}

bool CUserObjectLayer::DeleteTruckStopIcon(int id) {
    layersKnown_ = false;
    return icons_.erase(id);
}

void CUserObjectLayer::DeleteTruckStopIcons(bool spareKept) {
    layersKnown_ = false;
    // With `spareKept` false every icon goes, kept or not.
    std::erase_if(icons_, [&](const auto& entry) { return !spareKept || !entry.second.kept; });
}

void CUserObjectLayer::DeleteAll() {
    layersKnown_ = false;
    points_.clear();
    shapes_.clear();
    icons_.clear();
}

void CUserObjectLayer::draw(RenderFrame& frame, int layer) {
    // Comes before `objectsOf`, so that markers placed in this layer are sorted in and drawn by
    // this same call.
    if (layer == TripMarkers::stopLayer)
        tripMarkers_.place(frame.settings.DisplayItinerary);
    if (const LayerObjects& objects = objectsOf(layer); !objects.points.empty() || !objects.shapes.empty())
        drawObjects(frame, layer, objects);
    // The markers have to stay until the truck layer is painted. By now the reference into the
    // lists is out of scope, so removing objects cannot leave it in use.
    if (layer == TripMarkers::truckLayer && frame.settings.DisplayItinerary)
        tripMarkers_.remove();
}

void CUserObjectLayer::drawObjects(RenderFrame& frame, int layer, const LayerObjects& objects) {
    ObjectPainter painter(frame, UserObjectTextSize, stamps_);
    const auto drawAll = [&](const auto& list) {
        for (const auto* object : list) {
            // Tested at each draw and not when sorting, so a change of display level needs no new
            // lists.
            if (object->visibility.shows(layer, frame.level))
                painter.draw(*object);
        }
    };
    drawAll(objects.points);
    drawAll(objects.shapes);
    painter.finish();
}

const CUserObjectLayer::LayerObjects& CUserObjectLayer::objectsOf(int layer) {
    if (!layersKnown_) {
        layers_.clear();
        // Icons go in before point objects, and each map runs by rising id, so later entries are
        // drawn over earlier ones. The pointers hold because a std::map does not move its entries
        // when others come or go.
        for (const PointObjects* objects : {&icons_, &points_}) {
            for (const auto& [id, object] : *objects)
                layers_[object.visibility.Layer].points.push_back(&object);
        }
        for (const auto& [id, shape] : shapes_)
            layers_[shape.visibility.Layer].shapes.push_back(&shape);
        layersKnown_ = true;
    }
    // For a layer without objects this adds an empty entry, which `draw` then skips.
    return layers_[layer];
}

/// From the top down. A hidden object is hit like any other: containers use them as hot spots.
void CUserObjectLayer::addHits(const PointObjects& objects, MapPoint point, float metersPerPixel) {
    constexpr std::size_t mostOfAKind = 100;
    // Counted from what is already queued, so each of the two kinds can add up to 100 hits.
    const std::size_t limit = hits_.size() + mostOfAKind;
    for (auto entry = objects.rbegin(); entry != objects.rend() && hits_.size() < limit; ++entry) {
        const auto& [id, object] = *entry;
        // An object with MaxDisplayLevel 5 can be hit at levels up to 5, but not at 6. The kind is
        // told by the map's address, so the member itself must be passed, never a copy.
        if (object.visibility.MaxDisplayLevel >= model_.view.DisplayLevel() && holds(object, point, metersPerPixel))
            hits_.push_back({id, &objects == &icons_, object.position, object.Description});
    }
}

std::optional<ObjectHit> CUserObjectLayer::hitTest(MapPoint point, float metersPerPixel) {
    hits_.clear();
    addHits(icons_, point, metersPerPixel);
    addHits(points_, point, metersPerPixel);
    // The first hit stays in the queue, so the next `GetNextClickObject` answers the same object
    // once more.
    return hits_.empty() ? std::nullopt : std::optional(hits_.front());
}

std::optional<ObjectHit> CUserObjectLayer::GetNextClickObject() {
    if (hits_.empty())
        return std::nullopt;
    // The hits are copies taken at the time of the test; one may name an object that has been
    // deleted or moved since.
    const ObjectHit next = hits_.front();
    hits_.pop_front();
    return next;
}

QString CUserObjectLayer::stationTip(int stationId, const QString& text) const {
    const float retail = model_.engine.GetStationPrice(stationId, false);
    const float exTax = model_.engine.GetStationPrice(stationId, true);
    // Both prices must be above 0, or the text is returned as it is, untrimmed. A retail price of
    // 3.459 is shown as 3.4590.
    if (!model_.settings.ShowFuelPricesInToolTip || !model_.hasFuelPrices() || retail <= 0 || exTax <= 0)
        return text;
    return text.trimmed() + QString::asprintf("\nRetail Price: %6.4f\nExTax Price:  %6.4f", retail, exTax);
}

std::optional<QString> CUserObjectLayer::tipAt(MapPoint point, float metersPerPixel) {
    const auto topmostWithTip = [&](const PointObjects& objects, bool anyLevel) {
        const auto found = std::find_if(objects.rbegin(), objects.rend(), [&](const auto& entry) {
            const CMapPointObject& object = entry.second;
            return !object.TipText.isEmpty() &&
                   (anyLevel || object.visibility.includesLevel(model_.view.DisplayLevel())) &&
                   holds(object, point, metersPerPixel);
        });
        return found != objects.rend() ? &*found : nullptr;
    };
    // A point object's tip shows at any level, an icon's only at its own levels. An object with a
    // positive id wins outright; one with a negative id gives way to an icon. Where object -3 and
    // icon 712 overlap, the icon's tip is shown, but object 7 would keep its own.
    const auto* object = topmostWithTip(points_, true);
    if (const auto* icon = object && object->first > 0 ? nullptr : topmostWithTip(icons_, false))
        return stationTip(icon->first, icon->second.TipText);
    return object ? std::optional(object->second.TipText) : std::nullopt;
}

std::optional<ObjectHit> CUserObjectLayer::find(int id) {
    const CMapPointObject* object = FindObject(id);
    return object ? std::optional(ObjectHit{id, false, object->position, object->Description}) : std::nullopt;
}

void CUserObjectLayer::move(int id, MapPoint position) {
    if (CMapPointObject* object = lookUp(points_, id))
        object->position = position;
}

std::optional<ViewRect> CUserObjectLayer::GetExtents() const {
    QPolygonF positions;
    for (const PointObjects* objects : {&points_, &icons_}) {
        // Starts behind id 0, which leaves out objects with negative ids.
        for (auto entry = objects->upper_bound(0); entry != objects->end(); ++entry)
            positions.append(QPointF(entry->second.position.x, entry->second.position.y));
    }
    if (positions.isEmpty())
        return std::nullopt;

    constexpr double marginDivisor = 15;
    constexpr QSizeF marginOfAPoint(400'000, 425'000);
    const QRectF box = positions.boundingRect();
    // Each side gets a fifteenth of the box: longitudes 0 to 3,000,000 become -200,000 to
    // 3,200,000. A box without width or height, as around a single object, takes the fixed margin
    // instead, so the result always has an area.
    const double across = box.width() > 0 ? std::trunc(box.width() / marginDivisor) : marginOfAPoint.width();
    const double up = box.height() > 0 ? std::trunc(box.height() / marginDivisor) : marginOfAPoint.height();
    // Latitude grows northwards while QRectF calls the smaller y its top, so `top()` is the
    // southern edge here.
    const MapPoint southWest = PlanePoint{box.left() - across, box.top() - up}.truncated();
    const MapPoint northEast = PlanePoint{box.right() + across, box.bottom() + up}.truncated();
    return ViewRect{southWest.x, northEast.y, northEast.x, southWest.y};
}

std::vector<ObjectInView> CUserObjectLayer::GetObjectsInView(bool visibleOnly) const {
    const CViewTransform transform = model_.view.transform();
    const QRect bounds({}, model_.view.pixelSize());
    std::vector<ObjectInView> listed;
    for (const auto& [objects, type] : {std::pair(&points_, atUserObject), std::pair(&icons_, atTruckStop)}) {
        for (const auto& [id, object] : *objects) {
            const QPoint pixel = transform.MapToClient(object.position);
            // Only the object's position counts, not its size or display level: in a view 800
            // pixels wide it must lie at 0 to 799.
            if (!visibleOnly || bounds.contains(pixel))
                listed.push_back({id, type, pixel});
        }
    }
    return listed;
}

} // namespace cartavel
