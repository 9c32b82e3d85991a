/*
 * Turns the command line into up to three jobs on one data folder: the map itself, then streets,
 * then exits. Each job hands back a text, which goes to standard output. A job that throws ends
 * the run with its message on standard error and code 1, and the jobs after it are not started.
 * Wrong usage gives code 2.
 */
#include "cartavel/mapc/compiler.h"
#include "cartavel/mapc/streets/street_compiler.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

/// Said before anything is written, since a folder's own network gives way to the starter one unless its file is named.
QString networkBeingWritten(const std::optional<QString>& roadsFile, const QString& folder) {
    const QString network = roadsFile ? QString("the network of %1").arg(*roadsFile) : QString("the starter network");
    if (!QFile::exists(QDir(folder).filePath("dataw4.bin")))
        return QString("Compiling %1 into %2.").arg(network, folder);
    // One call fills all three places at once, so a "%2" inside a file name is not taken for a
    // place to fill.
    return QString("Compiling %1 in place of the roads in %2%3.")
        .arg(network, folder, roadsFile ? "" : "; to keep a network of your own, name its file with --roads");
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Compiles a highway network and open place data into a Cartavel data folder.");
    parser.addHelpOption();
    parser.addOption({"roads", "A GeoJSON file, plain or .gz, in place of the starter network.", "FILE"});
    parser.addOption({"stations", "A CSV file of truck stops and their fuel prices.", "FILE"});
    parser.addOption({"postal-codes", "A table of Canadian postal codes, in the columns of GeoNames.", "FILE"});
    parser.addOption({"streets", "A GeoJSON file of streets. Without a network, only they are written.", "FILE"});
    parser.addOption({"exits", "A CSV file of highway exits. Without a network, only they are written.", "FILE"});
    parser.addPositionalArgument("OUT_FOLDER", "The data folder to write.");
    // Ends the program itself on --help or an unknown option.
    parser.process(application);
    if (parser.positionalArguments().size() != 1 || parser.positionalArguments().first().isEmpty()) {
        QTextStream(stderr) << parser.helpText();
        return 2;
    }

    // Found from the executable, so the working directory does not matter.
    const QString sources = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/cartavel");
    const auto option = [&](const QString& name) {
        return parser.isSet(name) ? std::optional(parser.value(name)) : std::nullopt;
    };
    try {
        const QString folder = parser.positionalArguments().first();
        QTextStream out(stdout);
        // Adding streets or exits to a folder must not put the starter network in the place of its own.
        const auto isAddition = [](const QString& name) { return name == u"streets" || name == u"exits"; };
        // With --streets alone the map is left as it is; with --streets and --stations it is
        // compiled first. No options at all means the starter network, and needs its own test
        // because all_of is true for an empty list.
        if (const QStringList given = parser.optionNames();
            given.isEmpty() || !std::ranges::all_of(given, isAddition)) {
            // Flushed here, or the buffer could hold the line back until compileMap is done.
            out << networkBeingWritten(option("roads"), folder) << '\n' << Qt::flush;
            out << cartavel::mapc::compileMap(sources, option("roads"), folder, option("stations"),
                                              option("postal-codes"))
                       .lines()
                       .join('\n')
                << '\n';
        }
        if (parser.isSet("streets"))
            out << cartavel::mapc::compileStreets(parser.value("streets"), folder) << '\n';
        if (parser.isSet("exits"))
            out << cartavel::mapc::compileExits(parser.value("exits"), folder) << '\n';
        return 0;
    } catch (const std::exception& error) {
        QTextStream(stderr) << QString(error.what()) << '\n';
        return 1;
    }
}
