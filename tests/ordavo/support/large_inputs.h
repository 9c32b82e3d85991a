#pragma once

#include <QByteArray>

/// Outside data of a few megabytes, shaped so that work growing with the square of its size would take minutes on it.
/// The tests, the fuzzer and the benchmarks share them.
namespace ordavo::large {

/// An XML download whose one vehicle has `count` escaped ampersands in the element, which by default takes any length.
inline QByteArray xmlDownloadWithEntities(int count, const QByteArray& element = "VehicleType") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
           "<AuditDownload>\n"
           "  <MotorCarrierAccountNumber>40017</MotorCarrierAccountNumber>\n"
           "  <Fleet>\n"
           "    <FleetNumber>002</FleetNumber>\n"
           "    <SupplementVehicle>\n"
           "      <VIN>1ZZAB12C98D100204</VIN>\n"
           "      <" +
           element + ">" + QByteArray("&amp;").repeated(count) + "</" + element +
           ">\n"
           "    </SupplementVehicle>\n"
           "  </Fleet>\n"
           "</AuditDownload>\n";
}

/// An XML table of `rows` rows, each with one of `columns` columns, in turn.
inline QByteArray xmlTableOfSparseRows(int rows, int columns) {
    QByteArray xml = "<data>";
    for (int row = 0; row < rows; ++row) {
        const QByteArray column = 'c' + QByteArray::number(row % columns);
        xml += "<r><" + column + ">x</" + column + "></r>";
    }
    return xml + "</data>";
}

/// An XML table of one row with `count` attributes.
inline QByteArray xmlRowWithAttributes(int count) {
    QByteArray xml = "<data><r";
    for (int attribute = 0; attribute < count; ++attribute)
        xml += " a" + QByteArray::number(attribute) + "=\"1\"";
    return xml + "/></data>";
}

/// An XML table of one row whose one value is `length` letters without a blank.
inline QByteArray xmlTableWithALongValue(int length) {
    return "<data><r><c>" + QByteArray("abcdefghij").repeated(length / 10) + "</c></r></data>";
}

/// A MileMaker report whose trip begins at a place named by `words` words, each followed by a comma.
inline QByteArray mileMakerReportFromAFarPlace(int words) {
    return "MileMaker SMB: " + QByteArray("LONG, ").repeated(words) +
           "TEXAS  to WESTON, WEST VIRGINIA  with 1 stop\n"
           "\n"
           "State\tToll Miles\tNon-toll Miles\tTotal Miles\n"
           "TEXAS\t0\t1,234\t1,234\t\n"
           "WEST VIRGINIA\t20\t0\t20\t\n"
           "Total\t20\t1,234\t1,254\t\n";
}

} // namespace ordavo::large
