#include "cartavel/mapc/compiler.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Compiles a highway network and open place data into a Cartavel data folder.");
    parser.addHelpOption();
    parser.addOption({"roads", "A GeoJSON file, plain or .gz, in place of the starter network.", "FILE"});
    parser.addOption({"stations", "A CSV file of truck stops and their fuel prices.", "FILE"});
    parser.addPositionalArgument("OUT_FOLDER", "The data folder to write.");
    parser.process(application);
    if (parser.positionalArguments().size() != 1 || parser.positionalArguments().first().isEmpty()) {
        QTextStream(stderr) << parser.helpText();
        return 2;
    }

    const QString sources = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/cartavel");
    const auto option = [&](const QString& name) {
        return parser.isSet(name) ? std::optional(parser.value(name)) : std::nullopt;
    };
    try {
        const auto report = cartavel::mapc::compileMap(sources, option("roads"), parser.positionalArguments().first(),
                                                       option("stations"));
        QTextStream(stdout) << report.lines().join('\n') << '\n';
        return 0;
    } catch (const std::exception& error) {
        QTextStream(stderr) << QString(error.what()) << '\n';
        return 1;
    }
}
