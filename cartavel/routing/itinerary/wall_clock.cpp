/*
 * Converts dates and times between text and values held as UTC, where no change to summer time can
 * shift them. Writing follows the user's locale, with the year and the seconds made complete.
 * Reading tries a list of formats in turn and takes the first that fits; an invalid value means
 * that none did.
 */
#include "cartavel/routing/itinerary/wall_clock.h"

#include <QLocale>
#include <QRegularExpression>

namespace cartavel {
namespace {

QString dateFormat() {
    return QLocale().dateFormat(QLocale::ShortFormat).replace(QRegularExpression("y+"), "yyyy");
}

QString timeFormat() {
    // Turns h:mm AP into h:mm:ss AP by repeating the separator before the minutes. Seconds that
    // are already there are replaced, not doubled.
    return QLocale().timeFormat(QLocale::ShortFormat).replace(QRegularExpression("(\\W)mm(\\Wss)?"), "\\1mm\\1ss");
}

/// Years of two digits are read as 1900 to 1999, but mean 1930 to 2029.
QDate withCentury(QDate date, const QString& format) {
    constexpr int firstYear = 1930;
    constexpr int century = 100;
    // 29 is first read as 1929 and becomes 2029, while 30 stays 1930. A year written in full is
    // left alone.
    return !format.contains("yyyy") && date.year() < firstYear ? date.addYears(century) : date;
}

} // namespace

QDateTime wallClock(QDate date, QTime time) {
    return {date, time, Qt::UTC};
}

QDateTime wallClock(const QDateTime& moment) {
    return wallClock(moment.date(), moment.time());
}

QDateTime dayZero() {
    return wallClock({1899, 12, 30}, {0, 0});
}

QString dateText(QDate date) {
    return QLocale().toString(date, dateFormat());
}

QString timeText(QTime time) {
    return QLocale().toString(time, timeFormat());
}

QDate parseDate(const QString& text) {
    const QLocale locale;
    const QString unpadded = dateFormat().replace("dd", "d").replace(QRegularExpression("\\bMM\\b"), "M");
    // The order settles ambiguous text: the locale's order of day and month wins over that of the
    // United States.
    for (const QString& format : QStringList{unpadded, QString(unpadded).replace("yyyy", "yy"), locale.dateFormat(),
                                             "yyyy-M-d", "M/d/yyyy", "M/d/yy"}) {
        if (const QDate date = locale.toDate(text.simplified(), format); date.isValid())
            return withCentury(date, format);
    }
    return {};
}

QTime parseTime(const QString& text) {
    const QLocale locale;
    for (const QString& format : QStringList{timeFormat(), locale.timeFormat(QLocale::ShortFormat), "H:mm:ss", "H:mm",
                                             "h:mm:ss AP", "h:mm AP", "h AP"}) {
        // The format is simplified like the text, so that a no-break space in either matches a
        // plain one.
        if (const QTime time = locale.toTime(text.simplified(), format.simplified()); time.isValid())
            return time;
    }
    return {};
}

QDateTime parseDateTime(const QString& text) {
    const QString simple = text.simplified();
    if (const QDate date = parseDate(simple); date.isValid())
        return wallClock(date, {0, 0});
    // A date may itself hold spaces, so each space or T is tried until a time stands to its right
    // and a date to its left.
    for (qsizetype split = 1; split < simple.size(); ++split) {
        const QTime time = simple[split] == u' ' || simple[split] == u'T' ? parseTime(simple.mid(split + 1)) : QTime();
        if (const QDate date = time.isValid() ? parseDate(simple.left(split)) : QDate(); date.isValid())
            return wallClock(date, time);
    }
    return {};
}

} // namespace cartavel
