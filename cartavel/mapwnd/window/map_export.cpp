/*
 * Draws the map into any painter and builds printing, image files and the clipboard on that.
 * PrintMap and GetBMP each work out a target and a view size, and RenderToDC lays out a copy of
 * the view at that size and scales it onto the target, leaving the window's own size alone. The
 * save methods set the legend switch only while the picture is made. Legends are saved separately,
 * from the picture that the overlays hold.
 */
#include "cartavel/mapwnd/map_window.h"

#include "cartavel/mapwnd/render/renderer.h"
#include "cartavel/mapwnd/window/image_files.h"
#include "cartavel/mapwnd/window/window_parts.h"

#include <QScopedValueRollback>

namespace cartavel {
namespace {

/// In pixels of the device.
constexpr int borderWidth = 3;

bool saveLegend(const LegendPicture& legend, const QString& path, const char* format) {
    if (legend.image.isNull())
        return false;
    // Cuts the picture down to the legend's body. The sizes are in logical units and the copy
    // takes image pixels, so a body of 200 by 300 at a ratio of 2 is 400 by 600.
    QImage body =
        legend.image.copy(QRect({}, QSize(legend.bodyWidth, legend.height) * legend.image.devicePixelRatio()));
    return saveImage(body, path, format);
}

} // namespace

void CMapWnd::RenderToDC(QPainter& painter, QRect target, QSize viewSize, bool blackWhite) {
    emit statusChanged(StatusPane::activity, "Generating...");
    MapModel& model = parts_->model;
    // The window's view is refreshed first so that the copy starts from settled edges. The copy
    // needs its own refresh after the change of size.
    model.view.RefreshView();
    MapView printed = model.view;
    printed.setPixelSize(viewSize);
    printed.RefreshView();
    const double scale = double(target.width()) / viewSize.width();

    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    // The axes are scaled separately because the view's height was cut to a whole number; one
    // factor for both could miss the target's lower edge.
    painter.scale(scale, double(target.height()) / viewSize.height());
    // On paper the legend has no tab.
    const std::optional<LegendPicture> legend =
        model.settings.ShowLegendBox ? std::optional(legendOf(model, printed, std::max(scale, 1.0))) : std::nullopt;
    parts_->renderer.RenderMap(painter, model, printed,
                               {.BlackWhite = blackWhite, .legend = legend ? legend->area(false) : QRect()});
    painter.setRenderHint(QPainter::Antialiasing);
    parts_->overlays.paintRoadMarks(painter, printed);
    drawAnnotations(painter, model, printed);
    if (legend) {
        legend->draw(painter, 0, legend->bodyWidth);
        // A window that is not shown has no legend of its own for SaveLegendBMP.
        if (!isVisible())
            parts_->overlays.legend().setPicture(*legend);
    }
    painter.restore();

    // Painted after the restore, so the border keeps its width whatever the scale of the map.
    for (const QRect side : QRegion(target) - target.adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth))
        painter.fillRect(side, Qt::black);
    emit statusChanged(StatusPane::activity, "Idle");
}

bool CMapWnd::PrintMap(QPainter& painter, int top, int left, int height, int width, bool blackWhite) {
    if (!painter.isActive() || width == 0 || height == 0)
        return false;
    // A negative size means the whole extent of the device, while zero has been refused above.
    const QRect target(left, top, width < 0 ? painter.device()->width() : width,
                       height < 0 ? painter.device()->height() : height);
    const int viewWidth = view().widthPx;
    // Keeps the window's width and takes the height from the target's proportions: 2400 by 3000
    // with a view 800 wide gives 800 by 1000. The product is formed in 64 bits because it can
    // exceed an int.
    const QSize viewSize(viewWidth,
                         int(std::min<qint64>(qint64(target.height()) * viewWidth / target.width(), SHRT_MAX)));
    // A very flat target comes to height 0, as 3000 by 2 does with a view 800 wide, and RenderToDC
    // would divide by it.
    if (viewSize.isEmpty())
        return false;
    RenderToDC(painter, target, viewSize, blackWhite);
    return true;
}

QImage CMapWnd::GetBMP(int width, int height) {
    const QSize size(width < 1 ? view().widthPx : width, height < 1 ? view().heightPx : height);
    // A painter cannot reach beyond this.
    if (size.width() > SHRT_MAX || size.height() > SHRT_MAX)
        return {};
    QImage image(size, QImage::Format_RGB32);
    // An image that could not be allocated is returned null, which copyImage and saveImage report
    // as false.
    if (!image.isNull()) {
        image.fill(Qt::white);
        QPainter painter(&image);
        RenderToDC(painter, image.rect(), size, false);
    }
    return image;
}

bool CMapWnd::CopyToClipboard(int width, int height) {
    return copyImage(GetBMP(width, height));
}

bool CMapWnd::SaveBMP(const QString& path, int width, int height, bool showLegend) {
    // Puts the setting back on each way out, including the return for the clipboard.
    const QScopedValueRollback legend(settings().ShowLegendBox, showLegend);
    if (path.compare("CLIPBOARD", Qt::CaseInsensitive) == 0)
        return CopyToClipboard(width, height);
    return saveImage(GetBMP(width, height), path, "BMP");
}

bool CMapWnd::SaveJPG(const QString& path, int width, int height, bool showLegend, int quality) {
    constexpr int bestQuality = 100;
    const QScopedValueRollback legend(settings().ShowLegendBox, showLegend);
    // Values outside the range are pulled to its ends, so -1 means quality 0 here and not the
    // encoder's default.
    return saveImage(GetBMP(width, height), path, "JPEG", std::clamp(quality, 0, bestQuality));
}

bool CMapWnd::SaveLegendBMP(const QString& path) const {
    return saveLegend(parts_->overlays.legend().picture(), path, "BMP");
}

bool CMapWnd::SaveLegendJPG(const QString& path) const {
    return saveLegend(parts_->overlays.legend().picture(), path, "JPEG");
}

} // namespace cartavel
