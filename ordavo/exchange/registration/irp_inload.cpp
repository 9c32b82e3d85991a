#include "ordavo/exchange/registration/audit_rows.h"
#include "ordavo/exchange/registration/inloads.h"

#include <QRegularExpression>

namespace ordavo::exchange {
namespace {

/// The downloads know one fleet only.
constexpr auto downloadedFleet = "001";

constexpr int carrierAddressLine = 2;
constexpr int contactAddressLine = 3;
constexpr int contactNameLine = 4;

enum class LineKind { Account, CarrierAddress, ContactAddress, ContactName, Jurisdiction, Other };

LineKind kindOf(const DownloadLine& line, const QString& fein) {
    const bool namesCarrier = line.text("junk").contains(fein);
    if (namesCarrier && line.text("junk2").isEmpty())
        return LineKind::Account;
    if (line.number == carrierAddressLine)
        return LineKind::CarrierAddress;
    if (line.number == contactAddressLine)
        return LineKind::ContactAddress;
    if (line.number == contactNameLine)
        return LineKind::ContactName;
    return namesCarrier ? LineKind::Jurisdiction : LineKind::Other;
}

/// A street, a blank, the city and the state.
void requireAddress(const DownloadLine& line) {
    constexpr int addressColumns = 4;
    line.requireColumns(addressColumns);
    line.jurisdiction("regyearend");
}

/// Everything that the inload takes from the line, so that a file that is no download is refused before anything is
/// written.
void requireLayout(const DownloadLine& line, const QString& fein) {
    constexpr int accountColumns = 3; // the FEIN, a blank, the account number
    switch (kindOf(line, fein)) {
    case LineKind::Account: return line.requireColumns(accountColumns);
    case LineKind::CarrierAddress:
    case LineKind::ContactAddress: return requireAddress(line);
    case LineKind::ContactName: return line.requireColumns(1);
    case LineKind::Jurisdiction:
        line.requireColumns();
        line.requireNumbers();
        readYear(line.text("regyearend"));
        line.jurisdiction("jur");
        return;
    case LineKind::Other: return line.requireUncut({fein});
    }
}

class IrpInload {
public:
    IrpInload(Store& store, Record& taxpayer, Context& context, QString fein)
        : taxpayer_(taxpayer), context_(context), fein_(std::move(fein)),
          profiles_(store, "taxpayer_irp", taxpayer.keyid()), contacts_(store, "contacts", taxpayer.keyid()),
          years_(store, "ir_yr", taxpayer.keyid(), {"regyearend"}),
          jurisdictions_(store, "ir_yrjr", taxpayer.keyid(), {"yr_keyid", "jur"}) {}

    void take(const DownloadLine& line) {
        switch (kindOf(line, fein_)) {
        case LineKind::Account: return takeAccount(line);
        case LineKind::CarrierAddress: return takeCarrierAddress(line);
        case LineKind::ContactAddress:
            contact().set({{"caddress", line.text("junk")},
                           {"ccity", line.text("irpaccnt")},
                           {"cstate", line.text("regyearend")}});
            return;
        case LineKind::ContactName: contact().set("cname", line.text("junk")); return;
        case LineKind::Jurisdiction: return takeJurisdiction(line);
        case LineKind::Other: return;
        }
    }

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
    void takeAccount(const DownloadLine& line) {
        if (profiles_.rows().empty())
            profiles_.add().set("firstperiod", "Third Qtr");
        profiles_.rows().front().set("irpaccnt", line.text("irpaccnt"));
        if (taxpayer_["fedid"].isBlank())
            taxpayer_.set("fedid", fein_);
    }

    void takeCarrierAddress(const DownloadLine& line) {
        const bool hasIftaSide = taxpayer_.code("taxtypecode").contains('F');
        taxpayer_.set({{"address", line.text("junk")},
                       {"city", line.text("irpaccnt")},
                       {"state", line.text("regyearend")},
                       {"taxtypecode", hasIftaSide ? "FR" : "IR"},
                       {"taxtype1", hasIftaSide ? "IFTA/IRP" : "IRP"}});
    }

    void takeJurisdiction(const DownloadLine& line) {
        const QDate yearEnd(readYear(line.text("regyearend")), 12, 31);
        Record& year = years_.findOrAdd({yearEnd});
        if (year.isNew()) {
            setRegistrationYear(year, yearEnd.year());
            year.set("fleet_no", downloadedFleet);
        }
        Record& row = jurisdictions_.findOrAdd({year.keyid(), line.jurisdiction("jur")});
        for (const FieldName field : {"origmiles", "origfees", "origpercent", "type"})
            row.set(field, line.row[field]);
        row.set({{"yearendingdatejr", yearEnd}, {"atype", line.row["type"]}});

        context_.gyearirpid = year.keyid();
        context_.gfleet_no = downloadedFleet;
        context_.gsry.clear();
        context_.gsupplimentno = 0;
        context_.gyearendingdate = yearEnd;
    }

    Record& contact() {
        if (!contact_)
            contact_ = &contacts_.add();
        return *contact_;
    }

    Record& taxpayer_;
    Context& context_;
    QString fein_;
    AuditRows profiles_, contacts_, years_, jurisdictions_;
    Record* contact_ = nullptr;
};

constexpr auto vehicleDateFormat = "yyyyMMdd";

bool isBlank(const DownloadLine& line) {
    return std::ranges::all_of(line.row.table().fields(),
                               [&](const Field& field) { return line.row[field.name].isBlank(); });
}

/// The plate number, the last column, may be left off when the vehicle has none.
void requireVehicle(const DownloadLine& line) {
    line.requireColumns(int(line.row.table().fields().size()), 1);
    readYear(line.text("regyear"));
    if (line.text("vin").isEmpty())
        throw Error("The vehicle has no VIN.");
    line.requireNumbers();
    for (const FieldName field : {"dateadded", "datedeleted"})
        readDate(line.text(field), vehicleDateFormat);
    if (const QString modelYear = line.text("vehicle_year"); !modelYear.isEmpty())
        readYear(modelYear);
}

void takeVehicle(const DownloadLine& line, AuditRows& vehicles) {
    static const QHash<QString, QString> fuelTypes = {{"D", "DIESEL"}, {"G", "GASOLINE"}, {"P", "PROPANE"}};
    constexpr int vinDigitsAsUnit = 4;

    const int year = readYear(line.text("regyear"));
    const QString vin = line.text("vin");
    Record& vehicle = vehicles.findOrAdd({vin, QString::number(year)});
    for (const FieldName field : {"vehicle_year", "vehicle_make", "axels", "type", "vehicleowner"})
        vehicle.set(field, line.row[field]);
    for (const FieldName field : {"dateadded", "datedeleted"})
        vehicle.set(field, readDate(line.text(field), vehicleDateFormat));
    const QString unit = line.text("unit_no");
    vehicle.set({{"unit_no", unit.isEmpty() ? vin.right(vinDigitsAsUnit) : unit},
                 {"fleet_no", downloadedFleet},
                 {"decgrosswt", line.row["unladenwt"]},
                 {"fueltype", fuelTypes.value(line.row.code("fueltype"), "OTHER")},
                 {"apportionedlicno", line.row["apportionlicno"]}});
}

} // namespace

void getirp(Store& store, Context& context, const Download& download) {
    // Nine digits, which may be written 12-3456789.
    static const QRegularExpression feinPattern("^[0-9]{2}-?[0-9]{7}$");
    const QString fein = download.empty() ? QString() : download.front().text("junk");
    if (!feinPattern.match(fein).hasMatch())
        throw Error("This file holds no IRP information: its first line does not begin with a FEIN.");
    forEachLine(download, [&](const DownloadLine& line) { requireLayout(line, fein); });
    inload(store, context, [&](Record& taxpayer, Context& next) {
        IrpInload irp(store, taxpayer, next, fein);
        forEachLine(download, [&](const DownloadLine& line) { irp.take(line); });
        irp.finish();
    });
}

void getvehicles(Store& store, Context& context, const Download& download) {
    if (std::ranges::all_of(download, isBlank))
        throw Error("This file holds no vehicles.");
    forEachLine(download, [](const DownloadLine& line) {
        if (!isBlank(line))
            requireVehicle(line);
    });
    inload(store, context, [&](Record& taxpayer, Context&) {
        AuditRows vehicles(store, "trucks", taxpayer.keyid(), {"vin", "last_sry"});
        forEachLine(download, [&](const DownloadLine& line) {
            if (!isBlank(line))
                takeVehicle(line, vehicles);
        });
        vehicles.save();
    });
}

} // namespace ordavo::exchange
