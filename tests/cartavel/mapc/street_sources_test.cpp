/*
 * Feeds faulty street and exit sources to their compilers and expects a CompileError that names
 * the fault and leaves no output file behind. One table drives both compilers, since they share a
 * signature, and each case overwrites the same source file in a temporary folder.
 */
#include "cartavel/mapc/map_content.h"
#include "cartavel/mapc/streets/street_compiler.h"

#include <QTemporaryDir>

namespace cartavel::mapc {
namespace {

TEST(StreetSources, BadInputIsNamedAndWritesNothing) {
    const auto street = [](const QByteArray& properties) -> QByteArray {
        return R"({"features":[{"geometry":{"type":"LineString","coordinates":[[-97,33],[-97,33.1]]},"properties":{)" +
               properties + "}}]}";
    };
    const QByteArray header = "road,jurisdiction,exit,longitude,latitude\r\n";
    // In the position case the columns run longitude, then latitude, so "41,-100" asks for a
    // latitude of -100, beyond the pole. The exit 1234567890 has ten characters, one too many.
    const std::tuple<decltype(&compileStreets), QByteArray, const char*> cases[] = {
        {compileStreets, street(R"("jurisdiction":"TX","from":"12A","to":20)"), "feature 1: \"from\" is no house"},
        {compileStreets, street(R"("jurisdiction":"TX","from":12)"), "go together"},
        {compileStreets, street(R"("jurisdiction":"TX","zip":750011)"), "not five digits"},
        {compileStreets, street(R"("jurisdiction":"ON","zip":"75001")"), "no postal code"},
        {compileExits, "road,jurisdiction,exit,latitude,longitude\n", "line 1: the columns"},
        {compileExits, header + "I-80,NE,1,-100,41\r\nI-80,NE,2,41,-100", "line 3: the position"},
        {compileExits, header + "I-80,NE,1234567890,-100,41", "1 to 9 characters"},
        {compileExits, header, "lists no exits"},
    };
    const QTemporaryDir folder;
    for (const auto& [compile, content, reason] : cases) {
        QFile source(folder.filePath("source"));
        // The file stays open during the compile, so without the flush the compiler could find it
        // empty.
        ASSERT_TRUE(source.open(QIODevice::WriteOnly) && source.write(content) > 0 && source.flush());
        try {
            // A throw from compile leaves the statement before the failure is recorded; only a
            // compile that returns is reported, with its result.
            ADD_FAILURE() << qPrintable(compile(source.fileName(), folder.filePath("out"))) << ' ' << reason;
        } catch (const CompileError& error) {
            EXPECT_TRUE(QString(error.what()).contains(reason)) << error.what();
        }
        EXPECT_FALSE(QFile::exists(folder.filePath("out")));
    }
}

} // namespace
} // namespace cartavel::mapc
