/*
 * Sends thousands of random requests to one host process and requires an answer to each, whether a
 * result or an error. The members come from the documentation page, and RandomArguments picks
 * values by the words in each parameter's description. Objects that the host returns are collected
 * and used again as arguments and as targets. After each round the map is loaded again and a trip
 * routed, so that later rounds have something to work on.
 */
#include "tests/cartavel/host/running_host.h"
#include "tests/cartavel/support/made_up_stations.h"
#include "tests/cartavel/support/two_state_map.h"

#include <QRegularExpression>

#include <random>

namespace cartavel {
namespace {

// One row of the members page. The type in brackets after a parameter's name is what steers the
// choice of values.
struct ListedMember {
    QString name;
    int dispId = 0;
    QStringList parameters; ///< "lats (long array)"
    QString result;
    bool isWritable = false;
};

/// Of every class, by the page that another test keeps current.
std::vector<ListedMember> listedMembers() {
    // If the page cannot be read or its table changes shape, the list comes out short, and the
    // test's check for more than 200 members stops it.
    QFile page(locations::source("docs/cartavel-members.md"));
    page.open(QIODevice::ReadOnly);
    const QRegularExpression row(R"(\| `(\w+)` \| (-?\d+) \| (.*) \| (.*) \| (method|property|read-only))");
    std::vector<ListedMember> members;
    for (const QRegularExpressionMatch& match : row.globalMatch(QString(page.readAll())))
        members.push_back({match.captured(1), match.captured(2).toInt(),
                           match.captured(3).split(", ", Qt::SkipEmptyParts), match.captured(4),
                           match.captured(5) == "property"});
    return members;
}

/// Mostly values that a member accepts, so that it gets to its work; else those at the edges of their types.
class RandomArguments {
public:
    explicit RandomArguments(unsigned seed) : random_(seed) {}

    // From 0 to count - 1. The count must be above 0, as it is the divisor.
    int below(qsizetype count) { return int(random_() % count); }

    QJsonValue valueFor(const QString& parameter) {
        // One time in sixty the parameter's type is ignored, so that conversion errors are met
        // too.
        if (below(60) == 0)
            return oneOf({QJsonValue(), "x", true, 1e300, QJsonArray{QJsonArray{1}}, anyObject()});
        if (!parameter.contains("array"))
            return elementFor(parameter);
        QJsonArray array;
        // Three elements in three cases out of four, so that arrays passed together often agree in
        // length; otherwise 0 to 69, which includes the empty array.
        for (int count = below(4) == 0 ? below(70) : 3; count > 0; --count)
            array.append(elementFor(parameter));
        return array;
    }

    QJsonValue anyObject() {
        // Picks among the latest eight: of 20 objects, those at 12 to 19. Before the host has
        // handed out any, the value is null.
        return objects.isEmpty() ? QJsonValue()
                                 : objects[objects.size() - 1 - below(std::min<qsizetype>(objects.size(), 8))];
    }

    /// Those that the host has handed out.
    QJsonArray objects;

private:
    QJsonValue oneOf(const QJsonArray& values) { return values[below(values.size())]; }

    QJsonValue elementFor(const QString& parameter) {
        const auto has = [&](const char* word) { return parameter.contains(word, Qt::CaseInsensitive); };
        // Four numbers in five are tame. Objects, texts, dates and variants are chosen before this
        // matters.
        const bool isTame = below(5) != 0;
        if (parameter.endsWith("object") || has("(object"))
            return anyObject();
        if (has("(text") || parameter == "text")
            return oneOf({"", " ", "Alpha", "Omega, OK", "TX", "75001", "73001", "I-35", "100 Main St", "0110", "%s%n",
                          "file.dat", "*", QString(300, u'é')});
        if (has("date)") || parameter == "date")
            return oneOf({"2024-07-01T08:00:00", "0001-01-01T00:00:00", "9999-12-31T23:59:59"});
        if (has("variant"))
            return oneOf({0, 5, -1, "file.dat", QJsonArray{1, 0, 1}, QJsonArray{anyObject()}, QJsonArray()});
        if (has("float") || has("double"))
            return isTame ? below(40) / 8.0 : oneOf({-1, 1e-30, 3e38, -3e38});
        // In "lats (long array)" the second word is the type. Tame latitudes run from 34 to just
        // under 34.6 degrees, in millionths.
        if (isTame && has("lat") && has("long"))
            return 34'000'000 + below(600'000);
        // Finds "lon" in a name without taking the type for it: "lon (long)" matches at its first
        // word, while "(long)" and "(long array)" alone do not, because a "g" with a space or
        // bracket follows.
        if (isTame && parameter.contains(QRegularExpression("[Ll]on(?!g[ )])")))
            return -96'000'000 + below(2'000'000);
        if (isTame)
            return below(4) == 0 ? below(700) : below(6);
        // A short gets the limits of 16 bits, any other whole number those of 32.
        return has("short") ? oneOf({-1, -2, 9, 64, 513, INT16_MAX, INT16_MIN})
                            : oneOf({-1, -2, 9, 64, 513, 100'000, 1'000'000, 2'000'000, INT32_MAX, INT32_MIN});
    }

    std::mt19937 random_;
};

void routeATrip(RunningHost& host) {
    // Random calls may have left stops behind, so the trip is cleared before the two known zip
    // codes go in.
    host.call("ClearTrip");
    host.call("SetTripLocZipCode", {1, "75001"});
    host.call("SetTripLocZipCode", {2, "73001"});
    host.call("GenerateTrip");
}

// The sanitize preset makes the most of this. With --gtest_shuffle and --gtest_repeat, each round makes other calls.
TEST(Host, SurvivesRandomCalls) {
    constexpr int rounds = 20, callsInARound = 400;
    const std::vector<ListedMember> members = listedMembers();
    ASSERT_GT(members.size(), 200);
    // Without shuffling the seed is 0, so a failure comes back with the same choices on the next
    // run.
    RandomArguments random(GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0);

    TwoStateMap map;
    const QString folder = map.folder();
    writeMadeUpStations(folder, {{{.position = map.along(200, 300), .Chain = 3}, {3, 0.25F}},
                                 {{.position = map.along(700, 300)}, {4, 0.25F}}});
    // The host works in this folder, so relative names such as "file.dat" stay out of the
    // checkout.
    const QTemporaryDir scratch;
    RunningHost host(scratch.path());

    // The first round finds the control uninitialised.
    for (int round = 0; round < rounds; ++round) {
        for (int call = 0; call < callsInARound; ++call) {
            const ListedMember& member = members[random.below(std::ssize(members))];
            QJsonArray arguments;
            for (const QString& parameter : member.parameters)
                arguments.append(random.valueFor(parameter));
            // One request in eight names the member by its number instead.
            QJsonObject request{{"member", random.below(8) ? QJsonValue(member.name) : member.dispId},
                                {"args", arguments}};
            if (member.isWritable && random.below(3))
                request["put"] = random.valueFor(member.result);
            QJsonObject answer = host.ask(request);
            // The list covers every class, so a name may be unknown to the main control. It is
            // then tried once more on an object handed out earlier.
            if (answer.value("error") == "0x80020006") {
                request["on"] = random.anyObject()["object"];
                answer = host.ask(request);
            }
            // An error is a good answer here. An empty object means that no readable line came
            // back, as when the host has died or hangs.
            ASSERT_FALSE(answer.isEmpty()) << QJsonDocument(request).toJson(QJsonDocument::Compact).constData();
            if (answer.value("result").isObject())
                random.objects.append(answer.value("result"));
        }
        // Random calls may have changed DataPath, so it is set again, and Initialize must succeed
        // whatever the round has done.
        host.put("DataPath", folder);
        ASSERT_EQ(host.call("Initialize")["result"], true);
        host.call("HTSFromTSDat");
        random.objects.append(host.ask({{"create", "Cartavel2.Terminal"}})["result"]);
        routeATrip(host);
    }
}

} // namespace
} // namespace cartavel
