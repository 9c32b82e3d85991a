/*
 * Prints the map, or hands it out as an image, to the clipboard or as a file. The drawing and
 * saving is left to the map window, whose success is returned as the result.
 */
#include "cartavel/control/control_state.h"
#include "cartavel/mapwnd/map_window.h"

#include <QPainter>

namespace cartavel {
namespace {

/// `device` holds a `QPainter*` that is active on the printer or other device.
short PrintMap(CMapWnd& map, const QVariant& device, int top, int left, int height, int width, short blackWhite) {
    // value gives null when the variant holds something other than a painter, so a wrong argument
    // returns 0. The caller must have begun painting already: an inactive painter is refused too.
    QPainter* painter = device.value<QPainter*>();
    return painter && painter->isActive() && map.PrintMap(*painter, top, left, height, width, blackWhite != 0);
}

/// `bitmap` receives a QImage.
short GetBMP(CMapWnd& map, Out<QVariant> bitmap, int width, int height) {
    // The argument works both ways. If it comes in as -1, the map goes to the clipboard and the
    // argument is left unchanged. Any other incoming value is disregarded and replaced by the
    // image.
    constexpr int toClipboard = -1;
    if (valueAs<int>(bitmap.value()) == toClipboard)
        return map.CopyToClipboard(width, height);
    const QImage image = map.GetBMP(width, height);
    // A failed rendering returns 0 and leaves the argument as it came in.
    if (!image.isNull())
        bitmap = QVariant(image);
    return !image.isNull();
}

short SaveBMP(CMapWnd& map, const QString& path, int width, int height, bool showLegend) {
    return map.SaveBMP(path, width, height, showLegend);
}

short SaveJPG(CMapWnd& map, const QString& path, int width, int height, bool showLegend, short quality) {
    return map.SaveJPG(path, width, height, showLegend, quality);
}

short SaveLegendBMP(CMapWnd& map, const QString& path) {
    return map.SaveLegendBMP(path);
}

// The quality is accepted because the published member has that parameter, but it does not affect
// the file.
short SaveLegendJPG(CMapWnd& map, const QString& path, short /*quality*/) {
    return map.SaveLegendJPG(path);
}

/// Containers still call it, and expect true and no file.
bool GenerateBMP(CMapWnd&, const QString& /*path*/, int /*width*/, int /*height*/) {
    return true;
}

constexpr Member rows[] = {
    {"PrintMap(hDC, Top, Left, Height, Width, BlackWhite)", 203, method<PrintMap>},
    {"GetBMP(hBMP, Width, Height)", 194, method<GetBMP>},
    {"SaveBMP(Path, Width, Height, bShowLegend)", 195, method<SaveBMP>},
    {"SaveJPG(Path, Width, Height, bShowLegend, Quality)", 239, method<SaveJPG>},
    {"SaveLegendBMP(Path)", 241, method<SaveLegendBMP>, Member::hidden},
    {"SaveLegendJPG(Path, Quality)", 242, method<SaveLegendJPG>, Member::hidden},
    {"GenerateBMP(Path, Width, Height)", 158, method<GenerateBMP>, Member::hidden},
};

} // namespace

MemberFamily imageMembers() {
    return {"Pictures of the map", rows};
}

} // namespace cartavel
