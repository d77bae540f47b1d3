/*
 * Checks that TRzSpinner keeps its value between Min and Max: a value set outside that range is
 * pulled to the nearer bound. The tests also check the spinner's default increment of 1 and its
 * width of 65. Changed must fire exactly once for each real change of value, whether the change
 * comes from code, an arrow key or stepUp, and not at all when a call leaves the value where it
 * was.
 */
#include <gmock/gmock.h>

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <vector>

#include "ControlDriver.h"
#include "platform/RzSpinner.h"

using namespace controls;

TEST(RzSpinner, KeepsItsValueWithinMinAndMax) {
    struct Row {
        int set;
        int shown;
    };
    TRzSpinner spinner;
    spinner.SetMin(4);
    spinner.SetMax(7);
    spinner.SetValue(5);
    // Rows run in order on one spinner. With Min 4 and Max 7, a set of 3 shows 4, 9 shows 7, and
    // the extremes -100 and 1000 clamp the same way.
    for (const Row row : {Row{6, 6}, Row{3, 4}, Row{9, 7}, Row{-100, 4}, Row{1000, 7}, Row{4, 4}}) {
        spinner.SetValue(row.set);
        EXPECT_EQ(spinner.Value(), row.shown) << row.set;
    }
    EXPECT_EQ(spinner.Min(), 4);
    EXPECT_EQ(spinner.Max(), 7);
    EXPECT_EQ(spinner.Increment(), 1);
    EXPECT_EQ(spinner.width(), 65);
    EXPECT_EQ(spinner.sizeHint().width(), 65);
}

TEST(RzSpinner, StepsByItsIncrementAndSignalsEveryChange) {
    TRzSpinner spinner;
    spinner.SetMin(4);
    spinner.SetMax(7);
    spinner.SetValue(7);
    // The spy is attached after the setup, so the initial SetValue(7) is not counted, and each
    // step's expected count is a running total.
    QSignalSpy changes(&spinner, &TRzSpinner::Changed);
    struct Step {
        const char* what;
        std::function<void()> act;
        int value;
        int changes;
    };
    // Starting from 7, stepping past Max changes nothing and sends nothing. SetMax(5) while the
    // value is 6 pulls the value down to 5, which counts as the seventh change.
    for (const Step& step : std::vector<Step>{
             {"set by code", [&] { spinner.SetValue(5); }, 5, 1},
             {"set to the same value", [&] { spinner.SetValue(5); }, 5, 1},
             {"clamped to the bound", [&] { spinner.SetValue(0); }, 4, 2},
             {"clamped again to the same", [&] { spinner.SetValue(-3); }, 4, 2},
             {"up arrow", [&] { QTest::keyClick(&spinner, Qt::Key_Up); }, 5, 3},
             {"step up", [&] { spinner.stepUp(); }, 6, 4},
             {"step up to max", [&] { spinner.stepUp(); }, 7, 5},
             {"step up past max", [&] { spinner.stepUp(); }, 7, 5},
             {"down arrow", [&] { QTest::keyClick(&spinner, Qt::Key_Down); }, 6, 6},
             {"range narrowed below the value", [&] { spinner.SetMax(5); }, 5, 7},
         }) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(spinner.Value(), step.value);
        EXPECT_EQ(changes.count(), step.changes);
    }
}
