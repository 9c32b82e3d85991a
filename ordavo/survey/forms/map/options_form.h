#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::survey {

class MapControl;

/// Edits its opener's row of `optionstrips`. Every change is stored at once.
class TripOptionsForm : public WorkForm {
public:
    explicit TripOptionsForm(const Opening& opening);
};

/// Hands the options to the map. A blank routing method is first stored as "practical".
void applyOptions(Cursor& options, MapControl& map);

} // namespace ordavo::survey
