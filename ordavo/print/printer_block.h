#pragma once

#include <QStringList>

#include <optional>

class QPrinter;

namespace ordavo::print {

/// Printer settings as lines of the form KEY=value: DEVICE, ORIENTATION, COPIES and DUPLEX.
class PrinterBlock {
public:
    static constexpr int landscape = 1; ///< The orientation's number; 0 is portrait.

    explicit PrinterBlock(const QString& text);
    /// The default printer, upright.
    static PrinterBlock standard();
    static PrinterBlock of(const QPrinter& printer);

    QString text() const;
    std::optional<int> orientation() const;
    /// A block that says nothing of the orientation stays so.
    PrinterBlock withOrientation(int orientation) const;

    /// A printer that is no longer installed leaves the default one chosen.
    void applyTo(QPrinter& printer) const;

private:
    std::optional<QString> value(const QString& key) const;

    QStringList lines_;
};

} // namespace ordavo::print
