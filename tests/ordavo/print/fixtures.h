#pragma once

#include "ordavo/print/print_data.h"
#include "ordavo/store/schema.h"

#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <string>

namespace ordavo::print {

inline Record trip(const QString& unit, Decimal miles, QDate date = {}, const QString& remark = {}) {
    static const TablePtr shape =
        makeTable("trips", {field::text("unit", 10), field::number("miles", 2), field::date("day"),
                            field::memo("remark"), field::logical("long")});
    return Record(shape, {{"unit", unit}, {"miles", miles}, {"day", date}, {"remark", remark}, {"long", miles > 1000}});
}

inline PrintData threeTrips() {
    PrintData data(Context(), QDate(2025, 2, 3));
    data.select("trips", {trip("T1", 1200.5_d, {2024, 3, 31}), trip("t1", 100), trip("T9", -0.25_d)});
    return data.add("none", {}).set("rate", 0.215_d);
}

/// The carrier of a paper, and what a letter to it reads.
inline PrintData carrierData(const QString& name, const QString& auditor = "Pat Auditor") {
    PrintData data = threeTrips();
    data.add("v_taxpayer", {Record(schema::table("taxpayer"), {{"name", name}, {"audrname", auditor}})});
    return data.add("v_contact_main", {Record(schema::table("contacts"))});
}

/// What a test that goes over pages traces for one of them: which it is, and the lines it looks at.
inline std::string pageTrace(const QString& which, int page, const QStringList& lines) {
    return QString("%1, page %2:\n%3").arg(which).arg(page + 1).arg(lines.join('\n')).toStdString();
}

/// The frames of a workpaper's and a letter's pages around enough text for a few pages.
inline const QStringList framedPages = [] {
    const QString text =
        QString("A paragraph of the letter, which goes on for a line or so, and then ends.\n\n").repeated(60);
    return QStringList{"@use schedule | Gap Miles Survey | By unit | ifta\n" + text,
                       "@use letter | Your audit\n" + text};
}();

/// What another program prints.
inline QString outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(240'000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// The files as an office suite saves them in another format, such as "rtf".
inline QStringList converted(const QStringList& paths, const QString& format, const QTemporaryDir& folder) {
    const QStringList options = {"-env:UserInstallation=file://" + folder.filePath("profile"),
                                 "--headless",
                                 "--convert-to",
                                 format,
                                 "--outdir",
                                 folder.filePath("out")};
    QStringList outputs;
    for (const QString& path : paths)
        outputs.append(folder.filePath("out/" + QFileInfo(path).completeBaseName() + '.' + format.section(':', 0, 0)));
    // The suite's very first start on a machine can end without converting anything, so it is given another try.
    for (int attempt = 0; attempt < 3; ++attempt) {
        outputOf("soffice", options + paths);
        if (std::ranges::all_of(outputs, [](const QString& output) { return QFileInfo::exists(output); }))
            break;
    }
    return outputs;
}

} // namespace ordavo::print
