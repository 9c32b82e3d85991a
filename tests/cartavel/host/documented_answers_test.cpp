#include "tests/cartavel/host/running_host.h"

#include <QRegularExpression>

namespace cartavel {
namespace {

QString text(const QString& relative) {
    QFile file(locations::source(relative));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// README's requests and the answers that docs/embedding.md shows for them, run in a host on the starter map as a
/// reader would run them from the checkout.
TEST(DocumentedAnswers, AreTheHostsAnswers) {
    QStringList requests;
    for (const auto& match : QRegularExpression(R"(^    (\{"member".*\})$)", QRegularExpression::MultilineOption)
                                 .globalMatch(text("README.md")))
        requests << match.captured(1);
    ASSERT_GE(requests.size(), 6) << "README lists no requests for cartavel-host";

    QStringList shown; // the transcript's lines, "> " requests and "< " answers
    for (const auto& match : QRegularExpression(R"(^([<>] \{.*\})$)", QRegularExpression::MultilineOption)
                                 .globalMatch(text("docs/embedding.md")))
        shown << match.captured(1);
    ASSERT_FALSE(shown.isEmpty()) << "docs/embedding.md shows no answers";

    // README's "build/map" is the starter map, seen from the folder that holds the build folder.
    QDir checkout(locations::built("map"));
    ASSERT_TRUE(checkout.cd("../.."));
    RunningHost host(checkout.path());
    std::map<QString, QString> answers;
    for (const QString& request : requests)
        answers[request] = QString::fromUtf8(host.send(request.toUtf8()));
    ASSERT_EQ(answers[requests[1]].contains("\"result\":true"), true) << "the starter map did not load";

    int compared = 0;
    for (qsizetype line = 0; line + 1 < shown.size(); ++line) {
        if (!shown[line].startsWith('>') || !shown[line + 1].startsWith('<'))
            continue;
        const QString request = shown[line].mid(2);
        if (!answers.contains(request))
            answers[request] = QString::fromUtf8(host.send(request.toUtf8()));
        EXPECT_EQ(answers[request], shown[line + 1].mid(2)) << request.toStdString();
        ++compared;
    }
    EXPECT_GE(compared, 2);
}

} // namespace
} // namespace cartavel
