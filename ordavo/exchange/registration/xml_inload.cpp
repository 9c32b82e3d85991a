#include "ordavo/exchange/registration/audit_rows.h"
#include "ordavo/exchange/registration/inloads.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace ordavo::exchange {
namespace {

constexpr auto vehicleTag = "SupplementVehicle";

struct Element {
    QString tag;
    QString value;
};

/// What an entity or character reference stands for, given without its "&" and ";". Null if it is neither.
QString referenced(const QString& name) {
    static const QHash<QString, QString> entities = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    if (!name.startsWith('#'))
        return entities.value(name);
    const char32_t code = name.startsWith("#x") ? name.mid(2).toUInt(nullptr, 16) : name.mid(1).toUInt();
    return code > 0 && code <= QChar::LastValidCodePoint ? QString::fromUcs4(&code, 1) : QString();
}

bool isNameCharacter(QChar character) {
    return character.unicode() < 128 && (character.isLetterOrNumber() || character == u'_');
}

/// The text with each reference replaced once: "&amp;lt;" becomes "&lt;". Unknown ones stay as they are.
QString unescaped(QStringView text) {
    QString plain;
    plain.reserve(text.size());
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf(u'&'); at >= 0; at = text.indexOf(u'&', at)) {
        qsizetype end = at + 1 + (text.sliced(at + 1).startsWith(u'#') ? 1 : 0);
        const qsizetype nameStart = end;
        while (end < text.size() && isNameCharacter(text[end]))
            ++end;
        const bool closed = end > nameStart && end < text.size() && text[end] == u';';
        const QString character = closed ? referenced(text.sliced(at + 1, end - at - 1).toString()) : QString();
        if (character.isNull()) {
            at = end; // What lies between holds no "&".
            continue;
        }
        plain += text.sliced(copied, at - copied);
        plain += character;
        at = copied = end + 1;
    }
    return plain += text.sliced(copied);
}

/// Nothing for a line that only closes an element, or opens a group other than a vehicle.
std::optional<Element> elementOf(const QString& line) {
    static const QRegularExpression pattern(R"(^\s*<([\w:.-]+)[^>]*?(/?)>([^<]*)(<?))");
    const QRegularExpressionMatch match = pattern.match(line);
    const bool isClosed = match.capturedLength(2) + match.capturedLength(4) > 0;
    if (!match.hasMatch() || isClosed == (match.captured(1) == vehicleTag))
        return std::nullopt;
    return Element{match.captured(1), unescaped(match.captured(3)).trimmed()};
}

Value readCell(const CellKind& kind, const QString& value) {
    CellKind::Reading reading = kind.read(value);
    if (!reading.fault.isEmpty())
        throw Error(reading.fault + '.');
    return reading.value;
}

QDate dateOf(const QString& value) {
    return readCell(CellKind::date("yyyy-MM-dd").orBlank(), value.left(10)).date();
}

class XmlInload {
public:
    XmlInload(Store& store, Record& taxpayer)
        : taxpayer_(taxpayer), profiles_(store, "taxpayer_irp", taxpayer.keyid()),
          years_(store, "ir_yr", taxpayer.keyid()), jurisdictions_(store, "ir_yrjr", taxpayer.keyid()),
          vehicles_(store, "trucks", taxpayer.keyid()) {}

    void take(const Element& element) {
        element_ = element;
        takeFleet(element.value);
        takeMileage(element.value);
        takeVehicle(element.value);
    }

    void finish() {
        if (!profile_ && !year_ && !vehicle_)
            throw Error("This file holds no IRP information with one element on each line.");
        for (AuditRows* rows : {&profiles_, &years_, &jurisdictions_, &vehicles_})
            rows->save();
    }

private:
    bool is(const char* name) const { return element_.tag.contains(QLatin1StringView(name)); }

    Record& current(Record* row, const char* opener) const {
        if (!row)
            throw Error(QString("%1 comes before any %2.").arg(element_.tag, opener));
        return *row;
    }
    Record& profile() const { return current(profile_, "MotorCarrierAccountNumber"); }
    Record& year() const { return current(year_, "FleetNumber"); }
    Record& line() const { return current(line_, "JurisdictionCode"); }
    Record& vehicle() const { return current(vehicle_, vehicleTag); }

    void takeFleet(const QString& value) {
        if (is("MotorCarrierAccountNumber")) {
            profile_ = &profiles_.findOrAdd({});
            profile_->set("irpaccnt", value);
            taxpayer_.set({{"taxtype1", "IFTA/IRP"}, {"taxtypecode", "FR"}});
        }
        if (is("USDOTNumber"))
            profile().set("fhwa_icc_cert_no", value);
        if (is("FleetNumber")) {
            year_ = &years_.add();
            year_->set({{"fleet_no", value}, {"irpaccnt", profile_ ? profile_->text("irpaccnt") : QString()}});
            line_ = nullptr;
        }
        if (is("County"))
            county_ = value;
        if (is("RegistrationYear"))
            setRegistrationYear(year(), readCell(CellKind::year(), value).number().toInt());
    }

    void takeMileage(const QString& value) {
        const auto setBoth = [&](FieldName reported, FieldName audited, const Value& both) {
            line().set({{reported, both}, {audited, both}});
        };
        if (is("JurisdictionCode")) {
            line_ = &jurisdictions_.add();
            line_->set({{"yr_keyid", year().keyid()},
                        {"jur", value},
                        {"yearendingdatejr", year()["regyearend"]},
                        {"recordyear", year()["recordyrend"]}});
        }
        if (is("MileageType") && (value.startsWith("Actual") || value.startsWith('N')))
            setBoth("type", "atype", value.left(1));
        if (is("MileageYear"))
            setBoth("type", "atype", QString('E' + value));
        if (is("MileageAmount"))
            setBoth("origmiles", "audmiles", Decimal::leading(value));
        if (is("MileagePercentage"))
            setBoth("origpercent", "audpercent", Decimal::leading(value));
        if (is("FeeAmount"))
            setBoth("origfees", "audfees", Decimal::leading(value));
    }

    void takeVehicle(const QString& value) {
        static constexpr std::pair<const char*, FieldName> texts[] = {{"FleetVehicleUnitNumber", "unit_no"},
                                                                      {"ModelYear", "vehicle_year"},
                                                                      {"VehicleMake", "vehicle_make"},
                                                                      {"PlateNumber", "apportionedlicno"},
                                                                      {"OwnerName", "vehicleowner"}};
        if (element_.tag == vehicleTag)
            vehicle_ = &vehicles_.add();
        for (const auto& [name, field] : texts)
            if (is(name))
                vehicle().set(field, value);
        if (is("VIN"))
            vehicle().set(
                {{"vin", value}, {"fleet_no", year_ ? year_->text("fleet_no") : QString()}, {"taxcounty", county_}});
        if (is("Weight"))
            vehicle().set("decgrosswt", Decimal::leading(value));
        if (is("DateAdded"))
            vehicle().set({{"dateadded", dateOf(value)}, {"last_sry", dateOf(value).toString(u"yyyy")}});
        if (is("DateWithdrawn"))
            vehicle().set("datedeleted", dateOf(value));
        if (is("FuelType"))
            vehicle().set("fueltype", value.toUpper());
        if (is("NumberOfAxles"))
            vehicle().set("axels", Decimal::leading(value));
        if (is("VehicleType") && value.toUpper().startsWith("TRUCK TRACTOR"))
            vehicle().set("type", "TT");
    }

    Record& taxpayer_;
    AuditRows profiles_, years_, jurisdictions_, vehicles_;
    Element element_;
    QString county_;
    Record* profile_ = nullptr;
    Record* year_ = nullptr;
    Record* line_ = nullptr;
    Record* vehicle_ = nullptr;
};

/// Keys stay as they are, so that trips and backups still find their vehicles.
void storeVehiclesInOrder(Store& store, const QString& auditId) {
    Records vehicles = store.load(ofAudit("trucks", auditId).orderBy("fueltype, fleet_no, unit_no, last_sry"));
    for (Record& vehicle : vehicles)
        vehicle.settle(0);
    store.remove(ofAudit("trucks", auditId));
    store.save(vehicles);
}

/// Refuses a file that is not one well-formed document, such as one cut short, before anything is taken from it.
void requireWholeDocument(const QStringList& lines) {
    // The lines are read for what they hold, and a reference to an entity that XML does not define stays as it is.
    struct Undefined : QXmlStreamEntityResolver {
        QString resolveUndeclaredEntity(const QString&) override { return " "; }
    } undefined;
    QXmlStreamReader reader(lines.join('\n'));
    reader.setEntityResolver(&undefined);
    QString root;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && root.isEmpty())
            root = reader.name().toString();
    if (!reader.hasError())
        return;
    const bool isCut = reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && !root.isEmpty();
    atLine(int(reader.lineNumber()), [&] {
        throw Error(isCut ? QString("The file ends before its closing </%1>, so it is cut short.").arg(root)
                          : QString("The file is not well-formed XML: %1").arg(reader.errorString()));
    });
}

void takeLines(Store& store, Record& taxpayer, const QStringList& lines) {
    XmlInload xml(store, taxpayer);
    for (int index = 0; index < lines.size(); ++index)
        if (const auto element = elementOf(lines[index]))
            atLine(index + 1, [&] { xml.take(*element); });
    xml.finish();
}

} // namespace

void getxmlirp(Store& store, Context& context, const QStringList& lines) {
    requireWholeDocument(lines);
    // The caller's own context, which a rollback of a larger action puts back as it was.
    store.keepingTimestamps([&] {
        inload(store, context, [&](Record& taxpayer, Context&) {
            takeLines(store, taxpayer, lines);
            storeVehiclesInOrder(store, taxpayer.keyid());
        });
    });
}

} // namespace ordavo::exchange
