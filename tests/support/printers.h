#pragma once

#include <QDate>
#include <QString>

#include <ostream>

// Lets a failed expectation show Qt's values as text instead of as bytes.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* out) {
    *out << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : "(no date)");
}
