/*
 * Loads a carrier's IRP registration and its vehicles from two separate downloads into the current
 * audit. The registration file is told apart by position for its first four lines and by the
 * carrier's FEIN after that, so its layout is built anew for each file. Its lines pass through one
 * object that gathers profile, contact, year and jurisdiction rows and saves them at the end. The
 * vehicle file has one kind of line and a fixed layout, and each line fills one row.
 */
#include "ordavo/exchange/registration/audit_rows.h"
#include "ordavo/exchange/registration/inloads.h"

namespace ordavo::exchange {
namespace {

/// The downloads know one fleet only.
constexpr auto downloadedFleet = "001";

/// The carrier's rows begin with its FEIN, which the first line gives; lines without it are left alone.
FileLayout irpLayout(const QString& fein) {
    // Accepts whatever stands in cells that the inload does not use, so that they cannot get the
    // file refused.
    const CellKind any = CellKind::text(0).orBlank();
    // Makes the two opposite tests that part the FEIN lines into account and jurisdiction lines,
    // so a line passes exactly one of them. `value(1)` gives an empty string when there is no
    // second cell, so a line of one cell counts as blank there.
    const auto secondIsBlank = [](bool blank) {
        return [blank](const QStringList& cells) { return cells.value(1).trimmed().isEmpty() == blank; };
    };
    // Shared by the first line and by later account lines, which also share their name and so are
    // taken alike.
    const std::vector<CellLayout> account{
        {"FEIN", any}, {"second", any}, {"account", textFor("taxpayer_irp", "irpaccnt").orBlank()}};
    // The street and city take their widths from the table that stores them. The state's kind is
    // passed in because the carrier must have one and a contact need not.
    const auto address = [&](const char* table, FieldName street, FieldName city, const CellKind& state) {
        return std::vector<CellLayout>{{"street", textFor(table, street).orBlank()},
                                       {"second", any},
                                       {"city", textFor(table, city).orBlank()},
                                       {"state", state}};
    };
    return {
        .rows = {
            {.name = "account line", .cells = account, .line = 1},
            {.name = "carrier's address",
             .cells = address("taxpayer", "address", "city", CellKind::jurisdiction()),
             .line = 2},
            // A carrier may have no contact.
            {.name = "contact's address",
             .cells = address("contacts", "caddress", "ccity", CellKind::jurisdiction().orBlank()),
             .line = 3},
            {.name = "contact's name", .cells = {{"name", textFor("contacts", "cname").orBlank()}}, .line = 4},
            {.name = "account line", .cells = account, .mark = fein, .tells = secondIsBlank(true), .required = false},
            {.name = "jurisdiction line",
             .cells = {{"FEIN", any},
                       {"second", any},
                       {"account", any},
                       {"year", CellKind::year()},
                       {"jurisdiction", CellKind::jurisdiction()},
                       {"miles", numberFor("ir_yrjr", "origmiles").orBlank()},
                       {"fees", numberFor("ir_yrjr", "origfees").orBlank()},
                       {"percentage", numberFor("ir_yrjr", "origpercent").orBlank()},
                       {"mileage type", textFor("ir_yrjr", "type").orBlank()}},
             .mark = fein,
             .tells = secondIsBlank(false)}}};
}

// Holds references to the taxpayer and the context, which must outlive it. Give it the lines in
// file order through `take`, then call `finish` once, as nothing is saved before that.
class IrpInload {
public:
    // Years are matched by their end date, and jurisdictions by year and code, so loading a file
    // again updates those rows. Profiles and contacts are given no key fields to match by.
    IrpInload(Store& store, Record& taxpayer, Context& context, QString fein)
        : taxpayer_(taxpayer), context_(context), fein_(std::move(fein)),
          profiles_(store, "taxpayer_irp", taxpayer.keyid()), contacts_(store, "contacts", taxpayer.keyid()),
          years_(store, "ir_yr", taxpayer.keyid(), {"regyearend"}),
          jurisdictions_(store, "ir_yrjr", taxpayer.keyid(), {"yr_keyid", "jur"}) {}

    // A contact line with only blank cells is skipped, so a carrier without a contact gets no
    // empty contact row.
    void take(const CheckedLine& line) {
        if (line.is("account line"))
            takeAccount(line);
        else if (line.is("carrier's address"))
            takeCarrierAddress(line);
        else if (line.is("contact's address") && !isBlank(line))
            contact().set({{"caddress", line["street"]}, {"ccity", line["city"]}, {"cstate", line["state"]}});
        else if (line.is("contact's name") && !isBlank(line))
            contact().set("cname", line["name"]);
        else if (line.is("jurisdiction line"))
            takeJurisdiction(line);
    }

    // The account number is copied to the years only now, because a later account line may still
    // have replaced it. The rows are saved last, since the years change here. Years that the lines
    // did not mention get the number too, if they are among the rows held.
    void finish() {
        if (!profiles_.rows().empty())
            for (Record& year : years_.rows())
                year.set("irpaccnt", profiles_.rows().front()["irpaccnt"]);
        if (const auto span = years_.dateSpan("regyearbeg", "regyearend"))
            taxpayer_.set({{"irp_begdate", span->first}, {"irp_enddate", span->second}});
        for (AuditRows* rows : {&profiles_, &contacts_, &years_, &jurisdictions_})
            rows->save();
    }

private:
    // A line without values counts as blank too, as `all_of` is true for an empty range.
    static bool isBlank(const CheckedLine& line) { return std::ranges::all_of(line.values, &Value::isBlank); }

    void takeAccount(const CheckedLine& line) {
        // An audit has its first profile row reused, and `firstperiod` is set only on a row made
        // here, so a value already stored there is kept.
        if (profiles_.rows().empty())
            profiles_.add().set("firstperiod", "Third Qtr");
        profiles_.rows().front().set("irpaccnt", line["account"]);
        // Only a blank number is filled in. One that getifta stored, with the owner jurisdiction
        // in front, is not replaced by the bare FEIN.
        if (taxpayer_["fedid"].isBlank())
            taxpayer_.set("fedid", fein_);
    }

    void takeCarrierAddress(const CheckedLine& line) {
        // The letter F marks an audit with an IFTA side. "IF" becomes "FR", and "FR" stays "FR"
        // when the file is loaded again; a code without F becomes "IR".
        const bool hasIftaSide = taxpayer_.code("taxtypecode").contains('F');
        taxpayer_.set({{"address", line["street"]},
                       {"city", line["city"]},
                       {"state", line["state"]},
                       {"taxtypecode", hasIftaSide ? "FR" : "IR"},
                       {"taxtype1", hasIftaSide ? "IFTA/IRP" : "IRP"}});
    }

    void takeJurisdiction(const CheckedLine& line) {
        // The registration year is keyed by its last day: 2023 becomes 31 December 2023.
        const QDate yearEnd(line["year"].number().toInt(), 12, 31);
        Record& year = years_.findOrAdd({yearEnd});
        // Only a year that was just added is set up. One that the audit already had keeps its
        // dates and fleet number, and just its jurisdiction lines are updated.
        if (year.isNew()) {
            setRegistrationYear(year, yearEnd.year());
            year.set("fleet_no", downloadedFleet);
        }
        // Needs the year's key id, so the year must be found or added first. A repeated year and
        // jurisdiction overwrites the earlier figures.
        Record& row = jurisdictions_.findOrAdd({year.keyid(), line["jurisdiction"]});
        row.set({{"origmiles", line["miles"]},
                 {"origfees", line["fees"]},
                 {"origpercent", line["percentage"]},
                 {"type", line["mileage type"]},
                 {"yearendingdatejr", yearEnd},
                 {"atype", line["mileage type"]}});

        // Set again by each jurisdiction line, so the context ends on the year of the last one. A
        // file without such lines leaves these fields alone.
        context_.gyearirpid = year.keyid();
        context_.gfleet_no = downloadedFleet;
        context_.gsry.clear();
        context_.gsupplimentno = 0;
        context_.gyearendingdate = yearEnd;
    }

    // The contact's address and name come on separate lines but belong in one row, so the first of
    // them that is not blank adds it and the other reuses it. The row is always a new one:
    // contacts that the audit already has are not matched.
    Record& contact() {
        if (!contact_)
            contact_ = &contacts_.add();
        return *contact_;
    }

    Record& taxpayer_;
    Context& context_;
    QString fein_;
    AuditRows profiles_, contacts_, years_, jurisdictions_;
    // Null until a contact line that is not blank has been taken.
    Record* contact_ = nullptr;
};

/// Every line that holds anything is a vehicle, whose plate number may be blank but is there.
const FileLayout& vehicleLayout() {
    const CellKind date = CellKind::date("yyyyMMdd").orBlank();
    // A line of nothing but tabs and spaces is no vehicle, so its missing year and VIN are not
    // held against it.
    const auto holdsAnything = [](const QStringList& cells) {
        return std::ranges::any_of(cells, [](const QString& cell) { return !cell.trimmed().isEmpty(); });
    };
    static const FileLayout layout{.rows = {{.name = "vehicle",
                                             .cells = {{"year", CellKind::year()},
                                                       {"VIN", textFor("trucks", "vin")},
                                                       {"unit", textFor("trucks", "unit_no").orBlank()},
                                                       {"weight", numberFor("trucks", "decgrosswt").orBlank()},
                                                       {"added", date},
                                                       {"deleted", date},
                                                       {"fuel code", CellKind::text(0).orBlank()},
                                                       {"model year", CellKind::year().orBlank()},
                                                       {"make", textFor("trucks", "vehicle_make").orBlank()},
                                                       {"axles", numberFor("trucks", "axels").orBlank()},
                                                       {"type", textFor("trucks", "type").orBlank()},
                                                       {"owner", textFor("trucks", "vehicleowner").orBlank()},
                                                       {"plate", textFor("trucks", "apportionedlicno").orBlank()}},
                                             .tells = holdsAnything}},
                                   .holds = "vehicles"};
    return layout;
}

void takeVehicle(const CheckedLine& line, AuditRows& vehicles) {
    // The code is put in capitals before the lookup, so "d" gives "DIESEL" as well. A blank or
    // unlisted code gives "OTHER".
    static const QHash<QString, QString> fuelTypes = {{"D", "DIESEL"}, {"G", "GASOLINE"}, {"P", "PROPANE"}};
    constexpr int vinDigitsAsUnit = 4;

    const QString vin = line.text("VIN");
    // The key is the VIN with the registration year as text, so one truck registered in two years
    // has two rows. A second line with the same VIN and year overwrites the first.
    Record& vehicle = vehicles.findOrAdd({vin, line["year"].number().toString()});
    // A blank unit number is replaced by the end of the VIN: one ending in 34567 gives unit 4567.
    const QString unit = line.text("unit");
    vehicle.set({{"vehicle_year", line.written("model year")},
                 {"vehicle_make", line["make"]},
                 {"axels", line["axles"]},
                 {"type", line["type"]},
                 {"vehicleowner", line["owner"]},
                 {"dateadded", line["added"]},
                 {"datedeleted", line["deleted"]},
                 {"unit_no", unit.isEmpty() ? vin.right(vinDigitsAsUnit) : unit},
                 {"fleet_no", downloadedFleet},
                 {"decgrosswt", line["weight"]},
                 {"fueltype", fuelTypes.value(line.text("fuel code").toUpper(), "OTHER")},
                 {"apportionedlicno", line["plate"]}});
}

} // namespace

void getirp(Store& store, Context& context, const Download& download) {
    // Read ahead of the check because the FEIN is itself part of the layout, as the mark of the
    // lines after the fourth.
    const QString fein = download.lines.empty() ? QString() : download.lines.front().cells.front().trimmed();
    if (!CellKind::fein().read(fein).fault.isEmpty())
        throw Error("This file holds no IRP information: its first line does not begin with a FEIN.");
    // Kept in a variable because the checked lines point into the layout, so it must live until
    // the last of them is taken. A temporary would leave them dangling.
    const FileLayout layout = irpLayout(fein);
    const CheckedLines lines = checkDownload(layout, download);
    inload(store, context, [&](Record& taxpayer, Context& next) {
        // Works on `next`, the context that the inload hands over, and not on the caller's
        // `context`.
        IrpInload irp(store, taxpayer, next, fein);
        forEachLine(lines, [&](const CheckedLine& line) { irp.take(line); });
        irp.finish();
    });
}

void getvehicles(Store& store, Context& context, const Download& download) {
    const CheckedLines lines = checkDownload(vehicleLayout(), download);
    inload(store, context, [&](Record& taxpayer, Context&) {
        AuditRows vehicles(store, "trucks", taxpayer.keyid(), {"vin", "last_sry"});
        forEachLine(lines, [&](const CheckedLine& line) { takeVehicle(line, vehicles); });
        vehicles.save();
    });
}

} // namespace ordavo::exchange
