/*
 * Checks how host and container take turns when the container answers events. In the first test a
 * host process sends an event line and waits, yet still takes calls until a return arrives. The
 * second test runs a Host inside the test's own process, so that it can drag an object with
 * simulated mouse input while a scripted container decides whether the move stands. Both depend on
 * answer_events, which sends events as lines of their own instead of as entries in the final
 * answer.
 */
#include "cartavel/host/host.h"
#include "cartavel/mapwnd/display_settings.h"
#include "tests/cartavel/host/running_host.h"
#include "tests/cartavel/support/two_state_map.h"

namespace cartavel {
namespace {

QByteArray compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

TEST(HostEvents, AHandlerCallsBackWhileTheEventWaitsForItsReturn) {
    TwoStateMap map;
    RunningHost host;
    host.put("DataPath", map.folder());
    ASSERT_EQ(host.call("Initialize")["result"], true);
    host.call("SetTripLocZipCode", {1, "75001"});
    host.call("SetTripLocZipCode", {2, "73001"});
    ASSERT_EQ(host.send(R"({"answer_events":true})"), R"({"result":1})");

    QStringList fired;
    QJsonValue milesWhenDone;
    QJsonObject line = host.call("GenerateTrip");
    // A return that cannot give arguments is refused at once, and the event still waits.
    for (const auto& [returned, reason] :
         {std::pair{R"({"return":{"args":5}})", R"(\"args\" of \"return\" is not an array)"},
          std::pair{R"({"return":5})", R"(\"return\" is not an object)"}}) {
        EXPECT_EQ(host.send(returned).toStdString(),
                  std::string(R"({"error":"0x80070057","text":"Malformed request: )") + reason + "\"}");
    }
    // An empty return ends the wait of one event. The next line is then either another event or
    // the answer to GenerateTrip, which has no "event" and ends the loop.
    for (; line.contains("event"); line = host.ask({{"return", QJsonObject{}}})) {
        fired << line["event"].toString() + ' ' + line["args"][0].toVariant().toString();
        // This call is made while the event still waits. It gets its own result at once, and the
        // event needs its return afterwards all the same.
        if (line["event"] == "ProgressIndicator" && line["args"][0] == 0)
            milesWhenDone = host.call("TripMiles")["result"];
    }
    // "events" is empty because each event has already gone out on its own line. With
    // answer_events off, the same three come inside the answer.
    EXPECT_EQ(line, (QJsonObject{{"result", 1}, {"args", QJsonArray()}, {"events", QJsonArray()}}));
    EXPECT_EQ(fired, QStringList({"ProgressIndicator 1", "ProgressIndicator 1", "ProgressIndicator 0"}));
    EXPECT_EQ(milesWhenDone, 870);

    EXPECT_EQ(host.send(R"({"return":{}})"),
              R"({"error":"0x80070057","text":"Malformed request: no event waits for a return"})");
    ASSERT_EQ(host.send(R"({"answer_events":false})"), R"({"result":1})");
    EXPECT_EQ(host.call("GenerateTrip")["events"].toArray().size(), 3);
}

/// A container in the same process: it returns `dropAnswer` from DragDone, and no arguments from every other event.
struct ScriptedContainer {
    ContainerLines lines() {
        // The first function supplies the container's next line, the second takes a line from the
        // host. Both hold `this`, so the container must outlive the Host, and the test declares it
        // first. The reply looks at received.last(), so an event must have arrived before its
        // return is asked for.
        return {
            [this] {
                const bool dropped = received.last()["event"] == "DragDone";
                return std::optional(compact({{"return", QJsonObject{{"args", dropped ? dropAnswer : QJsonArray()}}}}));
            },
            [this](const QByteArray& line) { received.append(QJsonDocument::fromJson(line).object()); }};
    }

    QJsonArray dropAnswer;
    QList<QJsonObject> received;
};

TEST(HostEvents, AContainerThatRefusesADragKeepsTheObjectInPlace) {
    TwoStateMap map;
    ScriptedContainer container;
    Host host(container.lines());
    const auto ask = [&](const QJsonObject& request) {
        return QJsonDocument::fromJson(host.answer(compact(request))).object();
    };
    // The control is a top-level widget of this process, so it can be found by its type.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QWidget* control =
        *std::ranges::find_if(windows, [](QWidget* widget) { return dynamic_cast<CCartavel2*>(widget); });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(control));
    ask({{"member", "DataPath"}, {"put", map.folder()}});
    ASSERT_EQ(ask({{"member", "Initialize"}})["result"], true);
    for (const char* property : {"ShowStatusBar", "ShowScrollBars", "ShowLegendBox"})
        ask({{"member", property}, {"put", false}});
    ask({{"member", "LeftButtonAction"}, {"put", int(clickDragObject)}});
    ask({{"member", "PlaceShapeOnMap"},
         {"args", QJsonArray{7, ask({{"member", "MapLatitude"}})["result"], ask({{"member", "MapLongitude"}})["result"],
                             "Depot", 9, 2, 0, 6, 0xFF, 1, 20, 0xFF0000, 0, 0, "tip"}}});
    const auto placedAt = [&] {
        const QJsonValue objects =
            ask({{"member", "GetObjectsOnMap"}, {"args", QJsonArray{false, 0, 0, 0, 0}}})["args"];
        // Arguments 3 and 4 come back as arrays with one entry for each object, x in the first and
        // y in the second. The depot is the only object placed, so entry 0 is its position.
        return QPoint(objects[3][0].toInt(), objects[4][0].toInt());
    };
    const QPoint placed = placedAt(), target = placed + QPoint(150, 80);
    // Turned on only after the set-up, so that `received` starts with the events of the first
    // drag.
    ASSERT_EQ(ask({{"answer_events", true}}), (QJsonObject{{"result", 1}}));

    // Both drags start at `placed`. The second can do so only because the refused first one left
    // the object there.
    const auto drag = [&] {
        QTest::mouseMove(control->windowHandle(), placed);
        QTest::mousePress(control->windowHandle(), Qt::LeftButton, {}, placed);
        QTest::mouseMove(control->windowHandle(), target);
        QTest::mouseRelease(control->windowHandle(), Qt::LeftButton, {}, target);
    };
    // A return gives its arguments by position. DoIt is the seventh, so six nulls go before the 0
    // that refuses the move.
    container.dropAnswer = {QJsonValue(), QJsonValue(), QJsonValue(), QJsonValue(), QJsonValue(), QJsonValue(), 0};
    drag();
    const auto dropped =
        std::ranges::find_if(container.received, [](const QJsonObject& line) { return line["event"] == "DragDone"; });
    ASSERT_NE(dropped, container.received.end());
    EXPECT_EQ((*dropped)["args"][0], 7);
    EXPECT_EQ((*dropped)["args"][5], "Depot");
    EXPECT_EQ((*dropped)["args"][6], 1);
    EXPECT_EQ(placedAt(), placed);

    // A return without arguments leaves DoIt at 1, and the object moves.
    container.dropAnswer = {};
    drag();
    EXPECT_NE(placedAt(), placed);
}

} // namespace
} // namespace cartavel
