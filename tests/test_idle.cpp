// Nothing runs while nobody plays: no timer of the main window is active after start-up, after
// the New command, after a turn, nor once the score's blinking has ended; only the blinking
// itself runs timers, and only until Timer1's event.

#include <gmock/gmock.h>

#include <QTimer>
#include <string>
#include <vector>

#include "ControlDriver.h"
#include "GameFixture.h"
#include "SettingsSeam.h"
#include "platform/RzLabel.h"

using controls::Fire;
using game::Game;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// The active timers among the window's objects, by the name of their owner.
std::vector<std::string> ActiveTimers(const TfrmMain& frm) {
    std::vector<std::string> active;
    for (const QTimer* timer : frm.findChildren<QTimer*>()) {
        if (timer->isActive()) {
            active.push_back((timer->objectName().isEmpty() ? timer->parent()->objectName()
                                                            : timer->objectName())
                                 .toStdString());
        }
    }
    return active;
}

TEST(Idle, NoTimerRunsButWhileTheScoreBlinks) {
    const TemporarySettings settings;
    platform::SetRandSeed(20030424);
    Game g(9);
    TfrmMain& frm = g.frm;
    EXPECT_THAT(ActiveTimers(frm), IsEmpty()) << "after start-up";

    frm.mnuGameNewClick(frm.mnuGameNew);
    EXPECT_THAT(ActiveTimers(frm), IsEmpty()) << "after New";

    // A line of six at one move: more than 10 points, so the score blinks.
    g.Place({"000.00", "", "...0", "", "", "", "", "", "1.1.1"});
    g.Click(g.At(3, 2));
    g.Click(g.At(3, 0));
    ASSERT_GT(frm.FBoard.FScore, 10);
    EXPECT_THAT(ActiveTimers(frm), UnorderedElementsAre("Timer1", "RzLabel1"));

    Fire(frm.Timer1);
    EXPECT_THAT(ActiveTimers(frm), IsEmpty()) << "after the blinking";

    // A move that completes nothing: the ball walks, three balls land.
    g.Click(g.At(0, 8));
    g.Click(g.At(8, 8));
    EXPECT_THAT(ActiveTimers(frm), IsEmpty()) << "after a plain turn";
}

}  // namespace
