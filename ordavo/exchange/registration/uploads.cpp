/*
 * Builds the two upload files for an audited registration year, one as XML and one as
 * comma-separated text, and returns their bytes without writing a file. Both take the account,
 * fleet and year from the year's row, and the audited miles and percentage from each jurisdiction
 * row. They build a list of lines first and end it the same way, but differ in how they write the
 * fleet number and how many decimals a percentage gets.
 */
#include "ordavo/exchange/registration/uploads.h"

#include <QRegularExpression>

namespace ordavo::exchange {
namespace {

constexpr int xmlPercentDecimals = 5;
constexpr int textPercentDecimals = 6;

// The last line gets its line end too: "a" and "b" become a, CR LF, b, CR LF. UTF-8 matches the
// encoding that the XML declaration names.
QByteArray joined(const QStringList& lines) {
    return (lines.join("\r\n") + "\r\n").toUtf8();
}

QString element(const QString& tag, const QString& text) {
    // XML cannot hold most control characters, and the others would break the line.
    static const QRegularExpression unfit(R"([\x{0}-\x{1f}\x{fffe}\x{ffff}])");
    // The ampersand must be replaced first, or it would escape the references just put in for the
    // angle brackets a second time. Both arguments go in at once, so a "%1" inside the text stays
    // as it is.
    return QString("<%1>%2</%1>")
        .arg(tag, text.trimmed().replace(unfit, " ").replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;"));
}

// Takes lines that are already built and escaped, so groups can be nested.
QStringList group(const QString& tag, const QStringList& lines) {
    return QStringList{'<' + tag + '>'} + lines + QStringList{"</" + tag + '>'};
}

// A year ending 31 December 2023 gives "2023", and a missing date an empty string.
QString registrationYear(const Record& year) {
    return year.date("regyearend").toString(u"yyyy");
}

} // namespace

QByteArray auditUploadXml(const QString& auditorName, const QString& caseNumber,
                          const std::optional<AuditedYear>& audited) {
    QStringList body =
        group("AuditorInformation", {element("AuditorName", auditorName), element("CaseNumber", caseNumber)});
    if (audited) {
        const Record& year = audited->year;
        // The fleet number goes through Decimal here, while the text file writes it as stored,
        // apart from outer spaces.
        body += group("FleetInformation", {element("MotorCarrierAccountNumber", year.text("irpaccnt")),
                                           element("FleetNumber", Decimal::leading(year.text("fleet_no")).toString(0)),
                                           element("RegistrationYear", registrationYear(year))});
        for (const Record& line : audited->lines)
            body += group("JurisdictionMileage",
                          {element("JurisdictionCode", line.text("jur")), element("MileageType", line.text("atype")),
                           element("MileageAmount", line.number("audmiles").toString(0)),
                           element("PercentTotalMileage", line.number("audpercent").toString(xmlPercentDecimals))});
    }
    return joined(QStringList{R"(<?xml version="1.0" encoding="utf-8" ?>)"} + group("AuditUpload", body));
}

QByteArray irpUploadText(const QString& auditorName, const AuditedYear& audited) {
    const Record& year = audited.year;
    QStringList lines = {QString(R"(%1,%2,%3,"%4")")
                             .arg(year.text("irpaccnt").trimmed(), year.text("fleet_no").trimmed(),
                                  registrationYear(year), auditorName)};
    // Codes stand in quotes and figures do not, one line for each jurisdiction row in the order
    // given.
    for (const Record& line : audited.lines)
        lines << QString(R"("%1","%2",%3,%4)")
                     .arg(line.text("jur").trimmed(), line.text("atype").trimmed(), line.number("audmiles").toString(0),
                          line.number("audpercent").toString(textPercentDecimals));
    return joined(lines);
}

} // namespace ordavo::exchange
