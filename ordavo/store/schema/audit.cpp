#include "ordavo/store/schema/definitions.h"

namespace ordavo::schema {

// clang-format off
Tables auditTables() {
    return {
        // One audit of one carrier.
        onePerAudit("taxpayer", {
            text("name", 100), text("tradenam", 45),
            text("address", 100), text("city", 30), text("state", 2), text("zipcode", 10),
            text("county", 30), text("country", 30), text("province", 30),
            text("fedid", 11), // federal employer number: two characters, then nine digits
            text("accountid", 11),
            text("taxtype1", 20), text("taxtypecode", 2), // `type` and `code` of a row of `taxtypes`
            text("audtype1", 30), text("bustype", 50), text("comptype", 30), // audit, business and company type
            date("audbegpd"), date("audendpd"), // the IFTA period
            date("irp_begdate"), date("irp_enddate"),
            date("audbegdt"), text("audbegtm", 8), // when the audit began
            date("confirmdat"), // follow-up
            date("printdate"), // completion
            date("interest_todate"),
            text("ngagegreet", 30), text("ngage3pers", 50), // engagement letter: greeting, three sample periods
            text("audrname", 50), text("audrphone", 25), text("audrtitle", 30), // the auditor
            text("towhom", 50), // who was given the copy
            each(logical, "copysent explained iftarevised irprevised"),
            neverNegative(number("iftahours", 2, 5)), neverNegative(number("irphours", 2, 5)),
            neverNegative(number("penrate", 0, 3)), // quarterly penalty, in percent
            logical("locked"), // the miles are locked to the odometer totals
            logical("otex"), // refunds are denied for incomplete records
            text("otexplain", 50), // case number
            // Why it is audited: assigned by supervisor, referred by associates, by CID, taxpayer tip, other,
            // central office request, selected by auditor. The IRP fees read the last two as "assess 100 %" and
            // "deny credits".
            each(logical, "abs rba rbc tt ot ror sba"),
            // Causes of the deficiency: clerical errors, tank markings, misstated tax, total miles, state miles,
            // gain or loss, total fuel, state fuel.
            each(logical, "ce tm ust totm stm gl totf stf"),
            money("priortxamt"), neverNegative(money("apayment")), // previous balance, paid on completion
            each(money, "ainterest apenalty atotal abaldue"), // the result
            memo("comments"), timestamp()}),

        onePerAudit("tpcom", {memo("comments"), timestamp()}),

        auditRows("contacts", {
            text("cname", 50), text("ctitle", 50),
            text("caddress", 100), text("ccity", 20), text("cstate", 2), text("czip", 10),
            text("areacode", 3), text("phonenumber", 8), text("extn", 5),
            text("area800", 3), text("number800", 8), text("extn800", 5), // the "Other" number
            text("areafax", 3), text("faxnumber", 8),
            text("ssn", 11), logical("maincontact")}),
    };
}
// clang-format on

} // namespace ordavo::schema
