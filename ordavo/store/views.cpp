/*
 * Turns view names into queries over a single table by looking them up in a constant list. An
 * entry gives the table, the sort order and, for a filtered view, a field and a pointer to the
 * Context member that it must equal. The pointer is applied to the caller's context at each call,
 * so the list itself holds no state.
 */
#include "ordavo/store/views.h"

#include <algorithm>

namespace ordavo {
namespace {

struct View {
    std::string_view name;
    std::string_view table;
    std::string_view order;
    FieldName field;             ///< The field that must equal the parameter; none for a whole table.
    // Null where an entry gives just three values; view() tests this pointer, not the field, to
    // decide whether to filter.
    QString Context::*parameter; ///< The current audit, quarter, trip or registration year.
};

constexpr auto audit = &Context::gauditid;

// One table may serve several views: if_qtrjr is narrowed to the current quarter by v_if_qtrjr,
// but to the whole audit by v_if_jrtax.
constexpr View views[] = {
    {"v_taxpayers_all", "taxpayer", "name"},
    {"v_taxpayer", "taxpayer", "", "keyid", audit},
    {"v_taxpayer_irp", "taxpayer_irp", "", "keyid", audit},
    {"v_taxdue", "taxdue", "", "keyid", audit},
    {"v_contacts", "contacts", "", "taxpayerid", audit},

    {"v_if_qtr", "if_qtr", "fueltype, retperiod", "taxpayerid", audit},
    {"v_if_qtrjr", "if_qtrjr", "jurisdict", "qtrkeyid", &Context::gqtrkeyid},
    {"v_if_jrtax", "if_qtrjr", "fueltype, jurisdict, retperiod", "taxpayerid", audit},
    {"v_audtrack", "audtrack", "adjnbr", "taxpayerid", audit},
    {"v_trip_error_factor", "trip_error_factor", "sampleperiod, jfueltype, jjurisdict", "taxpayerid", audit},
    {"v_fuel_error_factor", "fuel_error_factor", "sampleperiod, fueltype, jjurisdict", "taxpayerid", audit},

    {"v_if_mlsrv", "if_mlsrv", "", "taxpayerid", audit},
    {"v_if_missm", "if_missm", "", "tripkeyid", &Context::gtripid},
    {"v_if_fuelp", "if_fuelp", "", "taxpayerid", audit},
    {"v_if_mpg", "if_mpg", "", "taxpayerid", audit},
    {"v_if_bulkf", "if_bulkf", "", "taxpayerid", audit},

    {"v_trucks", "trucks", "", "taxpayerid", audit},
    {"v_ir_yr", "ir_yr", "regyearend, irpaccnt, fleet_no", "taxpayerid", audit},
    {"v_ir_yrjr", "ir_yrjr", "supplimentno, jur", "yr_keyid", &Context::gyearirpid},
    {"v_trip_error_fact", "trip_error_fact", "sampleperiod, jjurisdict", "taxpayerid", audit},
    {"v_audtrackirp", "audtrackirp", "adjnbr", "taxpayerid", audit},

    {"v_states", "states", "stcode"},
    {"v_county", "county", "co_name"},
    {"v_fueltype", "fueltype", ""},
    {"v_irppenalty", "irppenalty", "effdate, grossweight"},
};

} // namespace

Query view(std::string_view name, const Context& context) {
    // Names must match exactly. An unknown one throws, rather than giving a query with no rows.
    const View* found = std::ranges::find(views, name, &View::name);
    if (found == std::end(views))
        throw std::logic_error("There is no view " + std::string(name) + ".");
    Query query(found->table);
    // For v_if_qtrjr this asks for qtrkeyid equal to gqtrkeyid; v_states has no parameter and
    // keeps its whole table.
    if (found->parameter)
        query.where(found->field, context.*found->parameter);
    query.orderBy(found->order);
    return query;
}

} // namespace ordavo
