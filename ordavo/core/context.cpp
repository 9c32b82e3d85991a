/*
 * Gives access by name to the fields of Context. members maps lower-case names to pointers to
 * members; value and set look a name up there first and turn to others for the rest. set converts
 * a value to the field's type, stores it through take, and notes in typedNumbers the decimals it
 * was written with, which value hands back as long as the field still holds that number.
 * chooseAudit and clearAudit write the fields of the current audit directly.
 */
#include "ordavo/core/context.h"

#include <QHash>

namespace ordavo {
namespace {

using Member = std::variant<QString Context::*, Decimal Context::*, QDate Context::*, bool Context::*>;

// Built once, at the first call. The keys must be lower case, as the lookups use toLower; a field
// without an entry here cannot be reached by name, and set would put its value into others.
const QHash<QString, Member>& members() {
    static const QHash<QString, Member> byName{
        {"gauditid", &Context::gauditid},
        {"gtaxtypecode", &Context::gtaxtypecode},
        {"gtaxtype", &Context::gtaxtype},
        {"gtaxpayername", &Context::gtaxpayername},
        {"gaudbegpd", &Context::gaudbegpd},
        {"gaudendpd", &Context::gaudendpd},
        {"gqtrkeyid", &Context::gqtrkeyid},
        {"gquarterid", &Context::gquarterid},
        {"gfueltype", &Context::gfueltype},
        {"greportmpg", &Context::greportmpg},
        {"gtripid", &Context::gtripid},
        {"gtripno", &Context::gtripno},
        {"gunitno", &Context::gunitno},
        {"gtripdate", &Context::gtripdate},
        {"gelapsedmiles", &Context::gelapsedmiles},
        {"ggomiles", &Context::ggomiles},
        {"gtruckid", &Context::gtruckid},
        {"gsp", &Context::gsp},
        {"gjur", &Context::gjur},
        {"gretperiod", &Context::gretperiod},
        {"giftajurs", &Context::giftajurs},
        {"girpjurs", &Context::girpjurs},
        {"gyearirpid", &Context::gyearirpid},
        {"gsry", &Context::gsry},
        {"gfleet_no", &Context::gfleet_no},
        {"girpaccntno", &Context::girpaccntno},
        {"gsupplimentno", &Context::gsupplimentno},
        {"gyearendingdate", &Context::gyearendingdate},
        {"gtotirpmiles", &Context::gtotirpmiles},
        {"gtotirpfees", &Context::gtotirpfees},
        {"gtotirppercentage", &Context::gtotirppercentage},
        {"gperiodbeg", &Context::gperiodbeg},
        {"gperiodend", &Context::gperiodend},
        {"greporttitle", &Context::greporttitle},
        {"girppenaltyrate", &Context::girppenaltyrate},
        {"gspbegin", &Context::gspbegin},
        {"gspend", &Context::gspend},
        {"gbegdt", &Context::gbegdt},
        {"genddt", &Context::genddt},
        {"gcodetype", &Context::gcodetype},
        {"gaudcode", &Context::gaudcode},
        {"ggretperiod", &Context::ggretperiod},
        {"gaudtext", &Context::gaudtext},
        {"gownerjur", &Context::gownerjur},
        {"gownerstate", &Context::gownerstate},
        {"gauditorname", &Context::gauditorname},
        {"gemailname", &Context::gemailname},
        {"gpcmilerversion", &Context::gpcmilerversion},
        {"gminmpg", &Context::gminmpg},
        {"gfuel100aud", &Context::gfuel100aud},
        {"gchecktrucks", &Context::gchecktrucks},
        {"gcloseworddocs", &Context::gcloseworddocs},
    };
    return byName;
}

void take(QString& member, const Value& value) {
    member = value.text();
}

void take(Decimal& member, const Value& value) {
    member = value.number();
}

void take(QDate& member, const Value& value) {
    member = value.date();
}

void take(bool& member, const Value& value) {
    member = value.flag();
}

} // namespace

void Context::chooseAudit(const Record& taxpayer) {
    // Compared before gauditid is overwritten. The same audit chosen again just rereads its
    // columns and keeps the current quarter, trip and year.
    if (gauditid != taxpayer.keyid())
        clearAudit();
    gauditid = taxpayer.keyid();
    gtaxtypecode = taxpayer.text("taxtypecode");
    gtaxtype = taxpayer.text("taxtype1").trimmed();
    gtaxpayername = taxpayer.text("name").trimmed();
    gaudbegpd = taxpayer.date("audbegpd");
    gaudendpd = taxpayer.date("audendpd");
}

void Context::clearAudit() {
    // The keys go, but details such as gtripno and gsry keep their last values.
    gauditid = gtaxtypecode = gtaxtype = gtaxpayername = gqtrkeyid = gtripid = gyearirpid = QString();
    gaudbegpd = gaudendpd = QDate();
}

std::optional<Value> Context::value(const QString& name) const {
    const QString key = name.toLower();
    if (members().contains(key)) {
        // After 12.500 is set, the field holds 12.5 and the answer is 12.500; once code assigns 5
        // to the field, the comparison fails and 5 is answered.
        const Value held = std::visit([&](auto member) { return Value(this->*member); }, members().value(key));
        // Unless the member has been given another value since.
        return typedNumbers.contains(key) && typedNumbers.value(key) == held ? typedNumbers.value(key) : held;
    }
    return others.contains(key) ? std::optional(others.value(key)) : std::nullopt;
}

void Context::set(const QString& name, const Value& value) {
    const QString key = name.toLower();
    if (!members().contains(key)) {
        // Kept with the kind it came in, as there is no field type to convert to.
        others.insert(key, value);
    } else if (const auto converted = Value::parse(value.toString(), this->value(key)->kind())) {
        // Reached only when the text can be read as the field's kind; otherwise both the field and
        // its noted decimals stay as they were.
        std::visit([&](auto member) { take(this->*member, *converted); }, members().value(key));
        // Without the removal, a plain 12.5 set after 12.500 would equal the old entry and still
        // be shown as 12.500.
        if (value.decimals() && converted->kind() == Value::Kind::Number)
            typedNumbers.insert(key, Value(converted->number(), *value.decimals()));
        else
            typedNumbers.remove(key);
    }
}

} // namespace ordavo
