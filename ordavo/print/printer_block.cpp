/*
 * Keeps printer settings as lines of text, so that they can be taken from one printer and set on
 * another later. The text is split into lines once, on construction; each reader then searches
 * those lines, and the first one that begins with the key decides. A changed orientation gives a
 * new block and leaves the old one as it was.
 */
#include "ordavo/print/printer_block.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace ordavo::print {
namespace {

const QString orientationKey = "ORIENTATION=";

} // namespace

// Without the carriage returns and empty lines, what text() writes is read back as the same lines,
// its final line break included.
PrinterBlock::PrinterBlock(const QString& text) : lines_(QString(text).remove('\r').split('\n', Qt::SkipEmptyParts)) {}

PrinterBlock PrinterBlock::standard() {
    return PrinterBlock(orientationKey + '0');
}

PrinterBlock PrinterBlock::of(const QPrinter& printer) {
    return PrinterBlock(QString("DEVICE=%1\nORIENTATION=%2\nCOPIES=%3\nDUPLEX=%4")
                            .arg(printer.printerName())
                            .arg(int(printer.pageLayout().orientation()))
                            .arg(printer.copyCount())
                            .arg(int(printer.duplex())));
}

QString PrinterBlock::text() const {
    return lines_.join("\r\n") + "\r\n";
}

std::optional<QString> PrinterBlock::value(const QString& key) const {
    for (const QString& line : lines_) {
        if (line.startsWith(key, Qt::CaseInsensitive))
            return line.mid(key.size()).trimmed();
    }
    return std::nullopt;
}

std::optional<int> PrinterBlock::orientation() const {
    const auto digits = value(orientationKey);
    // Only the first character counts, and one that is no digit gives 0, portrait.
    return digits ? std::optional(digits->left(1).toInt()) : std::nullopt;
}

PrinterBlock PrinterBlock::withOrientation(int orientation) const {
    PrinterBlock changed = *this;
    for (QString& line : changed.lines_) {
        if (line.contains(orientationKey))
            line = orientationKey + QString::number(orientation);
    }
    return changed;
}

void PrinterBlock::applyTo(QPrinter& printer) const {
    if (const auto device = value("DEVICE="); device && QPrinterInfo::availablePrinterNames().contains(*device))
        printer.setPrinterName(*device);
    if (const auto turned = orientation())
        printer.setPageOrientation(*turned == landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Text that is no number reads as 0, which still prints one copy.
    if (const auto copies = value("COPIES="))
        printer.setCopyCount(std::max(1, copies->toInt()));
    // A 7 becomes DuplexShortSide, and text that is no number becomes 0, DuplexNone.
    if (const auto duplex = value("DUPLEX="))
        printer.setDuplex(QPrinter::DuplexMode(std::clamp(duplex->toInt(), 0, int(QPrinter::DuplexShortSide))));
}

} // namespace ordavo::print
