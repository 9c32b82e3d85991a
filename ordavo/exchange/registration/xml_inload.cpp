#include "ordavo/exchange/registration/audit_rows.h"
#include "ordavo/exchange/registration/inloads.h"

#include <QRegularExpression>

namespace ordavo::exchange {
namespace {

constexpr auto vehicleTag = "SupplementVehicle";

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

const FileLayout& xmlLayout();

/// Whether the layout reads a value from an element of this tag, which must then stand whole on its line: opened alone,
/// its value would be left to the row before it.
bool holdsAValue(const QString& tag) {
    const std::vector<RowLayout>& rows = xmlLayout().rows;
    const QString opening = '<' + tag + '>';
    const auto row = std::ranges::find_if(rows, [&](const RowLayout& row) { return opening.contains(row.mark); });
    return row != rows.end() && row->cells.size() > 1;
}

/// The text of a line split into the cells of its row: an element with its value, the tag and the value; a lone
/// opening or closing tag, the tag in its angle brackets; a declaration or a comment, nothing. Refuses a line of any
/// other shape, the opening tag alone of an element that holds a value, and a file whose tags do not close in order.
std::vector<SplitLine> splitElements(const QStringList& lines) {
    // An element, empty or with its value, or a lone opening tag; a closing tag; a declaration; a comment.
    static const QRegularExpression shape(
        R"re(^\s*(?:<([A-Za-z_][\w.:-]*)(?:\s[^<>]*?)?(?:(/)>|>([^<]*)</([A-Za-z_][\w.:-]*)\s*>|(>))|)re"
        R"re(</([A-Za-z_][\w.:-]*)\s*>|<\?[^<>]*\?>|<!--(?:[^-]|-(?!-))*-->)?\s*$)re");
    std::vector<SplitLine> split;
    split.reserve(size_t(lines.size()));
    QStringList open;
    bool rootClosed = false;
    const auto refuse = [&](int number, const QString& problem) { atLine(number, [&] { throw Error(problem); }); };
    for (const QString& text : lines) {
        const int number = int(split.size()) + 1;
        const QRegularExpressionMatch match = shape.match(text);
        SplitLine& line = split.emplace_back(SplitLine{number, {}});
        if (!match.hasMatch()) {
            if (number == lines.size() && !open.isEmpty())
                break;
            refuse(number, "The line is not one whole element, with its value and closing tag, nor a lone tag.");
        }
        const QString tag = match.captured(1), closing = match.captured(6);
        if (!tag.isEmpty() && rootClosed)
            refuse(number, "The file is not well-formed XML: an element follows the end of the document.");
        if (!match.captured(4).isEmpty() && match.captured(4) != tag)
            refuse(number,
                   QString("The file is not well-formed XML: <%1> is closed by </%2>.").arg(tag, match.captured(4)));
        if (match.capturedLength(5) > 0) {
            if (holdsAValue(tag))
                refuse(number, QString("The line opens <%1> without its value and closing tag, which belong on the "
                                       "same line.")
                                   .arg(tag));
            open << tag;
            line.cells = {'<' + tag + '>'};
        } else if (!tag.isEmpty()) {
            rootClosed = open.isEmpty();
            line.cells = {tag, unescaped(match.captured(3))};
        } else if (!closing.isEmpty()) {
            if (open.isEmpty() || open.last() != closing)
                refuse(number, QString("The file is not well-formed XML: </%1> closes %2.")
                                   .arg(closing, open.isEmpty() ? QString("nothing") : '<' + open.last() + '>'));
            open.removeLast();
            rootClosed = open.isEmpty();
            line.cells = {"</" + closing + '>'};
        }
    }
    if (!open.isEmpty())
        refuse(int(lines.size()),
               QString("The file ends before its closing </%1>, so it is cut short.").arg(open.first()));
    if (!rootClosed)
        throw Error("The file holds no XML element.\nNothing has been loaded.");
    return split;
}

/// Each element that the inload reads, told by a name that its tag contains, with the kind of its value. The first
/// that a tag contains decides.
const FileLayout& xmlLayout() {
    const CellKind any = CellKind::text(0).orBlank();
    const CellKind date = CellKind::date("yyyy-MM-dd").orBlank();
    const auto tagAlone = [](const QStringList& cells) { return cells.size() == 1; };
    const auto element = [&](const char* name, const CellKind& value) {
        return RowLayout{.name = name,
                         .cells = {{"tag", any}, {name, value}},
                         .mark = name,
                         .tells = [](const QStringList& cells) { return cells.size() == 2; },
                         .required = false};
    };
    static const FileLayout layout{
        .rows = {element("MotorCarrierAccountNumber", textFor("taxpayer_irp", "irpaccnt")),
                 element("USDOTNumber", textFor("taxpayer_irp", "fhwa_icc_cert_no").orBlank()),
                 element("FleetNumber", textFor("ir_yr", "fleet_no")),
                 element("County", textFor("trucks", "taxcounty").orBlank()),
                 element("RegistrationYear", CellKind::year()),
                 element("JurisdictionCode", CellKind::jurisdiction()),
                 element("MileageType", any),
                 // Its type is "E" and the year.
                 element("MileageYear", CellKind::whole(1)),
                 element("MileageAmount", numberFor("ir_yrjr", "origmiles").orBlank()),
                 element("MileagePercentage", numberFor("ir_yrjr", "origpercent").orBlank()),
                 element("FeeAmount", numberFor("ir_yrjr", "origfees").orBlank()),
                 {.name = vehicleTag,
                  .cells = {{"tag", any}},
                  .mark = QString("<%1>").arg(vehicleTag),
                  .tells = tagAlone,
                  .required = false},
                 element("VIN", textFor("trucks", "vin")),
                 element("FleetVehicleUnitNumber", textFor("trucks", "unit_no").orBlank()),
                 element("Weight", numberFor("trucks", "decgrosswt").orBlank()),
                 element("DateAdded", date),
                 element("DateWithdrawn", date),
                 element("FuelType", textFor("trucks", "fueltype").orBlank()),
                 element("ModelYear", CellKind::year().orBlank()),
                 element("VehicleMake", textFor("trucks", "vehicle_make").orBlank()),
                 element("NumberOfAxles", numberFor("trucks", "axels").orBlank()),
                 element("VehicleType", any),
                 element("PlateNumber", textFor("trucks", "apportionedlicno").orBlank()),
                 element("OwnerName", textFor("trucks", "vehicleowner").orBlank()),
                 // The lone tags of other groups, such as a fleet or a jurisdiction's mileage.
                 {.name = "end of group", .cells = {{"tag", any}}, .mark = "</", .tells = tagAlone, .required = false},
                 {.name = "group", .cells = {{"tag", any}}, .mark = "<", .tells = tagAlone, .required = false}}};
    return layout;
}

class XmlInload {
public:
    XmlInload(Store& store, Record& taxpayer)
        : taxpayer_(taxpayer), profiles_(store, "taxpayer_irp", taxpayer.keyid()),
          years_(store, "ir_yr", taxpayer.keyid()), jurisdictions_(store, "ir_yrjr", taxpayer.keyid()),
          vehicles_(store, "trucks", taxpayer.keyid()) {}

    void take(const CheckedLine& line) {
        line_ = &line;
        if (is("group") || is(vehicleTag))
            ++depth_;
        if (is("end of group"))
            return endGroup();
        const Value value = line.values.size() > 1 ? line.values[1] : Value();
        takeFleet(value);
        takeMileage(value);
        takeVehicle(value);
    }

    void finish() {
        if (!profile_ && !year_ && !vehicle_.wasMade)
            throw Error("This file holds no IRP information with one element on each line.");
        for (AuditRows* rows : {&profiles_, &years_, &jurisdictions_, &vehicles_})
            rows->save();
    }

private:
    bool is(const char* name) const { return line_->row->name == QLatin1StringView(name); }

    /// A row that the lines after the one that made it fill in, up to the end of the group that it was made in.
    struct GroupRow {
        Record* row = nullptr;
        /// Of the groups then open; a closing tag at this depth ends the row's group.
        int depth = 0;
        bool wasMade = false;

        void make(Record& made, int at) { *this = {&made, at, true}; }
    };

    Record& current(Record* row, const char* opener) const {
        if (!row)
            throw Error(QString("%1 comes before any %2.").arg(line_->row->name, opener));
        return *row;
    }
    Record& current(const GroupRow& row, const char* opener, const char* outside) const {
        if (!row.row && row.wasMade)
            throw Error(QString(outside).arg(line_->row->name));
        return current(row.row, opener);
    }
    Record& profile() const { return current(profile_, "MotorCarrierAccountNumber"); }
    Record& year() const { return current(year_, "FleetNumber"); }
    // A figure belongs to the code of its own group: the one before it would take another jurisdiction's figures.
    Record& mileage() const {
        return current(mileage_, "JurisdictionCode", "%1 has no JurisdictionCode before it in its group.");
    }
    Record& vehicle() const { return current(vehicle_, vehicleTag, "%1 stands outside any SupplementVehicle."); }

    void endGroup() {
        if (vehicle_.row && vehicle_.depth == depth_ && vehicle_.row->text("vin").isEmpty())
            throw Error(QString("The %1 that ends here has no VIN.").arg(vehicleTag));
        for (GroupRow* row : {&mileage_, &vehicle_})
            if (row->depth == depth_)
                row->row = nullptr;
        --depth_;
    }

    void takeFleet(const Value& value) {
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
            mileage_.row = nullptr;
        }
        if (is("County"))
            county_ = value.text();
        if (is("RegistrationYear"))
            setRegistrationYear(year(), value.number().toInt());
    }

    void takeMileage(const Value& value) {
        const auto setBoth = [&](FieldName reported, FieldName audited, const Value& both) {
            mileage().set({{reported, both}, {audited, both}});
        };
        if (is("JurisdictionCode")) {
            mileage_.make(jurisdictions_.add(), depth_);
            mileage_.row->set({{"yr_keyid", year().keyid()},
                               {"jur", value},
                               {"yearendingdatejr", year()["regyearend"]},
                               {"recordyear", year()["recordyrend"]}});
        }
        if (is("MileageType") && (value.text().startsWith("Actual") || value.text().startsWith('N')))
            setBoth("type", "atype", value.text().left(1));
        if (is("MileageYear"))
            setBoth("type", "atype", QString('E' + line_->cells.value(1)));
        if (is("MileageAmount"))
            setBoth("origmiles", "audmiles", value);
        if (is("MileagePercentage"))
            setBoth("origpercent", "audpercent", value);
        if (is("FeeAmount"))
            setBoth("origfees", "audfees", value);
    }

    void takeVehicle(const Value& value) {
        static constexpr std::pair<const char*, FieldName> texts[] = {{"FleetVehicleUnitNumber", "unit_no"},
                                                                      {"VehicleMake", "vehicle_make"},
                                                                      {"PlateNumber", "apportionedlicno"},
                                                                      {"OwnerName", "vehicleowner"}};
        if (is(vehicleTag))
            vehicle_.make(vehicles_.add(), depth_);
        for (const auto& [name, field] : texts)
            if (is(name))
                vehicle().set(field, value);
        if (is("ModelYear"))
            vehicle().set("vehicle_year", line_->cells.value(1));
        if (is("VIN"))
            vehicle().set(
                {{"vin", value}, {"fleet_no", year_ ? year_->text("fleet_no") : QString()}, {"taxcounty", county_}});
        if (is("Weight"))
            vehicle().set("decgrosswt", value);
        if (is("DateAdded")) {
            const QDate added = value.date();
            vehicle().set({{"dateadded", added}, {"last_sry", added.isValid() ? added.toString(u"yyyy") : QString()}});
        }
        if (is("DateWithdrawn"))
            vehicle().set("datedeleted", value);
        if (is("FuelType"))
            vehicle().set("fueltype", value.text().toUpper());
        if (is("NumberOfAxles"))
            vehicle().set("axels", value);
        if (is("VehicleType") && value.text().toUpper().startsWith("TRUCK TRACTOR"))
            vehicle().set("type", "TT");
    }

    Record& taxpayer_;
    AuditRows profiles_, years_, jurisdictions_, vehicles_;
    const CheckedLine* line_ = nullptr;
    QString county_;
    Record* profile_ = nullptr;
    Record* year_ = nullptr;
    /// Of the lone opening tags that are open.
    int depth_ = 0;
    GroupRow mileage_, vehicle_;
};

/// Keys stay as they are, so that trips and backups still find their vehicles.
void storeVehiclesInOrder(Store& store, const QString& auditId) {
    Records vehicles = store.load(ofAudit("trucks", auditId).orderBy("fueltype, fleet_no, unit_no, last_sry"));
    for (Record& vehicle : vehicles)
        vehicle.settle(0);
    store.remove(ofAudit("trucks", auditId));
    store.save(vehicles);
}

void takeLines(Store& store, Record& taxpayer, const CheckedLines& lines) {
    XmlInload xml(store, taxpayer);
    forEachLine(lines, [&](const CheckedLine& line) { xml.take(line); });
    xml.finish();
}

} // namespace

void getxmlirp(Store& store, Context& context, const QStringList& text) {
    const CheckedLines lines = checkDownload(xmlLayout(), {splitElements(text)});
    // The caller's own context, which a rollback of a larger action puts back as it was.
    store.keepingTimestamps([&] {
        inload(store, context, [&](Record& taxpayer, Context&) {
            takeLines(store, taxpayer, lines);
            storeVehiclesInOrder(store, taxpayer.keyid());
        });
    });
}

} // namespace ordavo::exchange
