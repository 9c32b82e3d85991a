#pragma once

#include "cartavel/control/automation/automation_object.h"
#include "cartavel/mapdata/roads/road_record.h"

namespace cartavel {

/// A container's own copy of one road's record: nothing that is put here reaches the map.
class CRoadDataObj : public AutomationObject, public RoadRecord {
public:
    explicit CRoadDataObj(const RoadRecord& road) : RoadRecord(road) {}

    static const MemberTable& table();
    const MemberTable& members() const override { return table(); }
};

} // namespace cartavel
