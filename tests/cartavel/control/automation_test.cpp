/*
 * Checks that a C++ object can be driven by member name with QVariant arguments. The tests send
 * one small object through get, put and invoke, then look at the value that comes back, at the
 * arguments as the call left them, or at the code of the AutomationError raised. The last test
 * instead compares the generated member reference with the copy under docs.
 */
#include "cartavel/control/automation/binding.h"
#include "cartavel/control/module.h"
#include "tests/cartavel/control/control_fixture.h"
#include "tests/support/locations.h"

namespace cartavel {
namespace {

/// One member for each thing that a row can ask of the mechanism.
struct Probe : AutomationObject {
    short echo(short number) { return number; }
    // Fills `square` with two copies of the input, so one call shows an array going in and an
    // array of arrays coming out: {1, 2} returns 3 and leaves {{1, 2}, {1, 2}}.
    int sum(const std::vector<int>& numbers, Out<std::vector<std::vector<int>>> square) {
        square = {numbers, numbers};
        return std::accumulate(numbers.begin(), numbers.end(), 0);
    }
    void shout(Out<QString> text) { text = text.value().toUpper(); }
    QString name(int index) { return names.at(index); }
    void setName(int index, const QString& name) { names.at(index) = name; }
    std::shared_ptr<Probe> pass(const std::shared_ptr<Probe>& other) { return other; }

    const MemberTable& members() const override {
        static constexpr Member rows[] = {
            {"Echo(number)", 1, method<&Probe::echo>}, {"Sum(numbers, square)", 2, method<&Probe::sum>},
            {"Shout(text)", 3, method<&Probe::shout>}, {"Name(index)", 4, property<&Probe::name, &Probe::setName>},
            {"Pass(other)", 5, method<&Probe::pass>},
        };
        static const MemberTable table{{"Probe", rows}};
        return table;
    }

    std::array<QString, 2> names;
};

TEST(Automation, ArgumentsConvertWhenTheyFit) {
    Probe probe;
    // A half goes to the even neighbour: 2.5 becomes 2, while 3.5 becomes 4.
    const std::pair<QVariant, int> cases[] = {{"12", 12}, {2.5, 2}, {3.5, 4}, {true, 1}, {-32768, -32768}};
    for (const auto& [given, received] : cases)
        EXPECT_EQ(probe.get("echo", {given}).toInt(), received) << qPrintable(given.toString());
    for (const QVariant& unfit : QVariantList{32768, "twelve", QVariant(), QVariantList{1}, qQNaN()})
        EXPECT_EQ(errorOf([&] { probe.get("Echo", {unfit}); }), AutomationError::typeMismatch);
    EXPECT_EQ(errorOf([&] { probe.get("Echo"); }), AutomationError::wrongArgumentCount);
    EXPECT_EQ(errorOf([&] { probe.put("Echo", 1); }), AutomationError::memberNotFound);
}

TEST(Automation, ArraysAndOutParametersCrossBothWays) {
    Probe probe;
    const QVariantList numbers{1, 2};
    EXPECT_EQ(call(probe, "Sum", {numbers, out}), (QVariantList{3, numbers, QVariantList{numbers, numbers}}));
    // Unlike the unfit scalars given to Echo, an unfit array raises nothing: the call answers 0
    // and leaves both arguments as they were.
    for (const QVariant& unfit : QVariantList{7, QVariantList{1, "x"}})
        EXPECT_EQ(call(probe, "Sum", {unfit, "kept"}), (QVariantList{0, unfit, "kept"}));
    EXPECT_EQ(call(probe, "Shout", {"hey"}).last(), "HEY");
    // An out-parameter that arrives without text comes back as a single space, not as an empty
    // string.
    EXPECT_EQ(call(probe, "Shout", {out}).last(), " ");
}

TEST(Automation, PropertiesTakeIndexesAndObjectsKeepTheirClass) {
    Probe probe;
    probe.put("Name", "second", {1});
    EXPECT_EQ(probe.get("Name", {1}), "second");

    const auto other = std::make_shared<Probe>();
    EXPECT_EQ(valueAs<ObjectPointer>(probe.get("Pass", {objectValue(other)})), other);
    const QVariant terminal = objectValue(createObject("{dd9de270-3fb0-43fb-b15c-a1ee487c36bc}"));
    // An object of another class is refused rather than passed on as null.
    EXPECT_EQ(errorOf([&] { probe.get("Pass", {terminal}); }), AutomationError::typeMismatch);
    EXPECT_EQ(errorOf([] { createObject("Cartavel2.Nothing"); }), AutomationError::classNotAvailable);
}

TEST(Automation, ReferenceIsCurrent) {
    QFile page(locations::source("docs/cartavel-members.md"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // Comparing inside EXPECT_TRUE keeps both whole texts out of the failure message.
    EXPECT_TRUE(page.readAll() == memberReference().toUtf8())
        << "Run: build/bin/cartavel-host --reference > docs/cartavel-members.md";
}

} // namespace
} // namespace cartavel
