/*
 * Converts between latitude and longitude and the metres of a plane. CAlbersProjection computes
 * the map's own projection from four constants that SetParameters derives; CProjection hands its
 * work either to it or to a PROJ object, depending on the definition text. CCoordinateSystem
 * chains two of them, source plane to degrees to target plane. Failures travel as empty optionals
 * through all of these.
 */
#include "cartavel/mapdata/geometry/projection.h"

#include <proj.h>

#include <algorithm>
#include <cmath>

namespace cartavel {
namespace {

// The Clarke 1866 ellipsoid.
constexpr double semiMajorAxis = 6378206.4;
// e, its square and one less its square belong together with the axis above; a change to one alone
// would make the formulas disagree.
constexpr double e = 0.0822718542230039;
constexpr double eSquared = 0.006768657997291205;
constexpr double oneLessESquared = 0.9932313420027088;

// Cut short of the true factors. Every stored coordinate was made with them, so they must stay.
constexpr double radiansPerDegree = 0.01745329251;
// The reciprocal of the shortened factor above, not of the true one, so that degrees turned into
// radians and back come out the same.
constexpr double degreesPerRadian = 57.29577954572424;

constexpr double poleLatitude = 90;
constexpr int maxLatitudeSteps = 101;
constexpr double settledStepSquared = 1e-9;

double square(double value) {
    return value * value;
}

// q and m are the two auxiliary functions of the published formulas.
double qOfSine(double sine) {
    return oneLessESquared *
           (sine / (1 - eSquared * square(sine)) - std::log((1 - e * sine) / (1 + e * sine)) / (2 * e));
}

double q(double phi) {
    return qOfSine(std::sin(phi));
}

double m(double phi) {
    return std::cos(phi) / std::sqrt(1 - eSquared * square(std::sin(phi)));
}

/// The latitude, in radians, at which q has this value.
double latitudeOfQ(double wanted) {
    // The solution on a sphere, where q is twice the sine, is the first guess for Newton's method.
    double phi = std::asin(wanted / 2);
    for (int i = 0; i < maxLatitudeSteps; ++i) {
        // Divides by the cosine, which vanishes at the poles; Inverse therefore answers those
        // itself.
        const double slope = square(1 - eSquared * square(std::sin(phi))) / (2 * std::cos(phi));
        const double step = slope * (wanted - q(phi)) / oneLessESquared;
        phi += step;
        // Tested after the step is applied: a last step of up to about 0.00003 radians is already
        // included.
        if (square(step) <= settledStepSquared)
            break;
    }
    return phi;
}

std::int32_t truncatedCoordinate(double value) {
    // NaN has to be caught first, since clamp would let it through to an integer conversion that
    // is undefined for it.
    return std::isnan(value) ? 0 : std::int32_t(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

std::optional<PlanePoint> transform(PJ* handle, PJ_DIRECTION direction, double u, double v) {
    if (!handle)
        return {};
    proj_errno_reset(handle);
    const PJ_XY result = proj_trans(handle, direction, proj_coord(u, v, 0, 0)).xy;
    // PROJ reports a failed conversion by infinite coordinates.
    if (!std::isfinite(result.x) || !std::isfinite(result.y))
        return {};
    return PlanePoint{result.x, result.y};
}

} // namespace

MapPoint PlanePoint::truncated() const {
    return {truncatedCoordinate(x), truncatedCoordinate(y)};
}

CAlbersProjection::CAlbersProjection() {
    SetParameters(23, 29.5, 45.5, -96);
}

void CAlbersProjection::SetParameters(double originLatitude, double firstParallel, double secondParallel,
                                      double centralMeridian) {
    const double phi1 = firstParallel * radiansPerDegree;
    const double phi2 = secondParallel * radiansPerDegree;
    // With equal parallels the quotient would be 0 / 0; the sine is its limit. c_ needs n_, and
    // rho0_ needs both, so this order must stay.
    n_ = phi1 == phi2 ? std::sin(phi1) : (square(m(phi1)) - square(m(phi2))) / (q(phi2) - q(phi1));
    c_ = square(m(phi1)) + n_ * q(phi1);
    rho0_ = semiMajorAxis * std::sqrt(c_ - n_ * q(originLatitude * radiansPerDegree)) / n_;
    lambda0_ = centralMeridian * radiansPerDegree;
}

std::optional<PlanePoint> CAlbersProjection::Forward(LatLon position) const {
    // Written as a negated comparison so that a NaN latitude is refused too.
    if (!(std::abs(position.latitude) <= poleLatitude) || !std::isfinite(position.longitude))
        return {};
    const double rho = semiMajorAxis * std::sqrt(c_ - n_ * q(position.latitude * radiansPerDegree)) / n_;
    // Longitudes 96 and -96 both become 96 west. On that meridian theta is 0, so with the default
    // parameters 23 north gives (0, 0), the origin.
    const double theta = n_ * (-std::abs(position.longitude) * radiansPerDegree - lambda0_);
    return PlanePoint{rho * std::sin(theta), rho0_ - rho * std::cos(theta)};
}

std::optional<LatLon> CAlbersProjection::Inverse(PlanePoint point) const {
    static const double qAtPole = qOfSine(1);
    const double rhoSquared = square(point.x) + square(rho0_ - point.y);
    const double qOfPoint = (c_ - rhoSquared * square(n_ / semiMajorAxis)) / n_;
    // Beyond the pole's q there is no latitude. The negation also refuses NaN.
    if (!(std::abs(qOfPoint) <= qAtPole))
        return {};
    // A cone opening to the south has negative n_ and rho; turning both arguments round keeps
    // atan2 in the right quadrant.
    const double sign = n_ < 0 ? -1 : 1;
    const double lambda = std::atan2(sign * point.x, sign * (rho0_ - point.y)) / n_ + lambda0_;
    const double latitude = std::abs(qOfPoint) == qAtPole ? std::copysign(poleLatitude, qOfPoint)
                                                          : latitudeOfQ(qOfPoint) * degreesPerRadian;
    return LatLon{latitude, lambda * degreesPerRadian};
}

CProjection::CProjection(QString name, const QString& definition) : name_(std::move(name)) {
    SetDefinition(definition);
}

void CProjection::SetDefinition(const QString& definition) {
    // Let go first, so that a built-in, empty or rejected text leaves no earlier projection in
    // force. Copies of this object share the handle and keep theirs.
    handle_.reset();
    builtIn_ = definition == albers96Definition || definition == albers120Definition;
    if (builtIn_ || definition.isEmpty())
        return;
    proj_log_level(PJ_DEFAULT_CTX, PJ_LOG_NONE);
    PJ* created = proj_create(PJ_DEFAULT_CTX, definition.toUtf8().constData());
    // PROJ also answers a bare name, with the description of a reference system; that converts nothing.
    if (created && !proj_is_crs(created))
        handle_.reset(created, proj_destroy);
    else
        proj_destroy(created);
}

std::optional<PlanePoint> CProjection::Forward(LatLon position) const {
    if (builtIn_)
        return albers_.Forward(position);
    // PROJ takes longitude before latitude, in radians; Inverse swaps them back. The sign of the
    // longitude counts here, unlike in the built-in projection.
    return transform(handle_.get(), PJ_FWD, proj_torad(position.longitude), proj_torad(position.latitude));
}

std::optional<LatLon> CProjection::Inverse(PlanePoint point) const {
    if (builtIn_)
        return albers_.Inverse(point);
    const auto radians = transform(handle_.get(), PJ_INV, point.x, point.y);
    if (!radians)
        return {};
    return LatLon{proj_todeg(radians->y), proj_todeg(radians->x)};
}

std::optional<PlanePoint> CCoordinateSystem::Reproject(PlanePoint point) const {
    if (!source_ || !target_)
        return {};
    const auto position = source_->Inverse(point);
    return position ? target_->Forward(*position) : std::nullopt;
}

} // namespace cartavel
