#pragma once

#include "cartavel/control/cartavel.h"
#include "ordavo/survey/map/route.h"
#include "ordavo/survey/map/route_points.h"

namespace ordavo {
class Workspace;
}

namespace ordavo::survey {

/// The map control, in Ordavo's terms. It need not be shown to search and route.
class MapControl : public cartavel::CCartavel2 {
public:
    explicit MapControl(QWidget* parent = nullptr);

    /// Opens the data folder that File Locations names, or the starter map. Throws Error with the reason.
    void start(const Workspace& workspace);
    bool isStarted() const { return started_; }
    bool showsStarterMap() const { return starterMap_; }

    /// What a left click marks. Only a city can become a route point.
    enum class Click { NearestCity = 3, NearestJunction = 4, NearestRoad = 6 };
    Click click() { return Click(get("LeftButtonAction").toInt()); }
    void setClick(Click click);

    void showContinent();

    std::optional<Place> place(int locationId);
    /// By city, city and state, or zip code.
    std::vector<Place> search(const QString& text);

    /// Routes through the points in order. Throws Error, naming the point or the leg, unless all of it can be driven.
    Route route(const Records& points);

private:
    bool generate(std::span<const Record> points);
    QString firstUnroutableLeg(const Records& points);
    QString directions(int legs);

    bool started_ = false;
    bool starterMap_ = false;
};

} // namespace ordavo::survey
