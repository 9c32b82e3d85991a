#pragma once

#include "cartavel/mapdata/map_point.h"

#include <QString>

#include <memory>
#include <optional>

struct PJconsts;

namespace cartavel {

/// Degrees; north and east are positive.
struct LatLon {
    double latitude = 0;
    double longitude = 0;
};

/// Metres of some projection.
struct PlanePoint {
    double x = 0;
    double y = 0;

    /// Cuts the fractions off, toward zero; a coordinate beyond 32 bits stops at their limit.
    MapPoint truncated() const;
    static PlanePoint of(MapPoint point) { return {double(point.x), double(point.y)}; }
};

/// The equal-area projection, on the Clarke 1866 ellipsoid, in which all map data is stored. Cheap to make.
class CAlbersProjection {
public:
    /// The map's own parameters: origin 23 N 96 W, standard parallels 29.5 and 45.5.
    CAlbersProjection();

    void SetParameters(double originLatitude, double firstParallel, double secondParallel, double centralMeridian);
    /// A positive longitude is taken as degrees west. Nothing for a latitude beyond a pole.
    std::optional<PlanePoint> Forward(LatLon position) const;
    /// Nothing for a point outside the projection.
    std::optional<LatLon> Inverse(PlanePoint point) const;
    std::optional<LatLon> Inverse(MapPoint point) const { return Inverse(PlanePoint::of(point)); }

private:
    double n_ = 0;
    double c_ = 0;
    double rho0_ = 0;
    double lambda0_ = 0;
};

/// Either of these two texts, exactly, selects the map's own projection, whatever it says.
inline constexpr char albers96Definition[] = "+proj=aea +ellps=WGS84 +lon_0=96w +lat_0=23.0 +lat_1=29.5n +lat_2=45.5n";
inline constexpr char albers120Definition[] =
    "+proj=aea +ellps=WGS84 +lon_0=120w +lat_0=23.0 +lat_1=29.5n +lat_2=45.5n";

/// A projection given by a PROJ definition text. With a text that PROJ rejects, every conversion gives nothing.
class CProjection {
public:
    CProjection(QString name, const QString& definition);

    void SetDefinition(const QString& definition);
    const QString& name() const { return name_; }
    bool isValid() const { return builtIn_ || handle_; }
    std::optional<PlanePoint> Forward(LatLon position) const;
    std::optional<LatLon> Inverse(PlanePoint point) const;

private:
    QString name_;
    std::shared_ptr<PJconsts> handle_;
    CAlbersProjection albers_;
    bool builtIn_ = false;
};

/// The projections with which the map window shows the data (source) in another projection (target).
class CCoordinateSystem {
public:
    explicit CCoordinateSystem(QString name) : name_(std::move(name)) {}

    void SetFirstProjection(const QString& definition) { first_.emplace(name_, definition); }
    void SetSourceProjection(const QString& definition) { source_.emplace(name_, definition); }
    void SetTargetProjection(const QString& definition) { target_.emplace(name_, definition); }
    const std::optional<CProjection>& first() const { return first_; }
    const std::optional<CProjection>& source() const { return source_; }
    const std::optional<CProjection>& target() const { return target_; }

    /// From the source's plane to the target's; nothing when either is missing or cannot convert the point.
    std::optional<PlanePoint> Reproject(PlanePoint point) const;

private:
    QString name_;
    std::optional<CProjection> first_;
    std::optional<CProjection> source_;
    std::optional<CProjection> target_;
};

} // namespace cartavel
