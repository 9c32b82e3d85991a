#pragma once

#include "cartavel/control/cartavel.h"
#include "cartavel/routing/data_set.h"
#include "tests/cartavel/support/two_state_map.h"

inline void PrintTo(const QVariant& value, std::ostream* out) {
    *out << QDebug::toString(value).toStdString();
}

namespace cartavel {

/// Stands for an out-parameter, and for one that was left alone.
inline const QVariant out;

/// The result, followed by the arguments as the member left them.
inline QVariantList call(AutomationObject& object, const QString& member, QVariantList arguments = {}) {
    const QVariant result = object.invoke(member, arguments);
    return QVariantList{result} + arguments;
}

/// The code of the automation error that `action` raises, or 0.
inline quint32 errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const AutomationError& error) {
        return error.code();
    }
    return 0;
}

/// A control that shares nothing with those of earlier tests.
class ControlTest : public testing::Test {
protected:
    struct FreshData {
        FreshData() { DataSet::resetShared(); }
    };

    /// Calls the member with the arguments of `expected`, `outs` of which are out-parameters at the end.
    void expectCall(const QString& member, const QVariantList& expected, int outs = 0) {
        const QVariantList arguments = expected.mid(1, expected.size() - 1 - outs) + QVariantList(outs);
        EXPECT_EQ(call(control, member, arguments), expected) << qPrintable(member);
    }

    FreshData freshData;
    CCartavel2 control;
};

/// The same, initialised on the two-state map.
class InitializedControlTest : public ControlTest {
protected:
    void SetUp() override {
        control.SetDataPath(map.folder());
        ASSERT_TRUE(control.Initialize());
    }

    void setStops(const QStringList& cities) {
        for (int index = 0; index < cities.size(); ++index)
            ASSERT_EQ(control.get("SetTripLocCity", {index + 1, cities[index]}), 1);
    }

    TwoStateMap map;
};

} // namespace cartavel
