/*
 * Checks that an exception thrown while the event loop dispatches an event, a Guarded mouse
 * handler or a timer slot ends in one error message per failure, and that later events are still
 * handled. ThrowingObject throws a different kind of exception for each of its first two user
 * events. MessageTexts reduces the recorded requests to their texts, so a test can compare them in
 * order. Each test creates its MessageRecorder first, so the messages that the failures raise are
 * recorded.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "Seams.h"
#include "platform/Application.h"
#include "platform/Exception.h"
#include "platform/PaintBox.h"

using ::testing::ElementsAre;

namespace {
// Throws from its event handler for every user event, counting the events it saw.
class ThrowingObject : public QObject {
public:
    int handled = 0;

    // The first user event throws the program's Exception, the second a standard runtime_error,
    // and from the third on the event is accepted; other events go on to QObject's handler.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            ++handled;
            if (handled == 1) {
                throw Exception(QStringLiteral("Something failed"));
            }
            if (handled == 2) {
                throw std::runtime_error("plain failure");
            }
            return true;
        }
        return QObject::event(e);
    }
};

std::vector<QString> MessageTexts(const MessageRecorder& messages) {
    std::vector<QString> texts;
    for (const auto& request : messages.requests) {
        texts.push_back(request.text);
    }
    return texts;
}
}  // namespace

TEST(Application, ExceptionFromHandlerIsShownAndLoopGoesOn) {
    MessageRecorder messages;
    ThrowingObject target;
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    }
    QCoreApplication::processEvents();

    // Three posted events and three handled show that neither failure stopped the dispatch of the
    // events queued after it.
    EXPECT_EQ(target.handled, 3);  // the events after each failure were still handled
    EXPECT_THAT(MessageTexts(messages), ElementsAre("Something failed", "plain failure"));
    ASSERT_EQ(messages.requests.size(), 2u);
    // Only the first message's form is checked: an error dialog with the caption "Error" and a
    // single OK button.
    EXPECT_EQ(messages.requests[0].caption, "Error");
    EXPECT_EQ(messages.requests[0].type, platform::TMsgDlgType::mtError);
    EXPECT_EQ(messages.requests[0].buttons, platform::TMsgDlgButtons(platform::mbOK));
}

TEST(Application, ExceptionFromMouseHandlerLeavesWidgetUsable) {
    MessageRecorder messages;
    TPaintBox box;
    box.resize(50, 50);
    int presses = 0;
    // Connected as the program connects its handlers: the error never unwinds through Qt.
    QObject::connect(
        &box, &TPaintBox::MouseDown,
        platform::Guarded([&presses](Qt::MouseButton, Qt::KeyboardModifiers, int x, int) {
            ++presses;
            if (x < 10) {
                throw Exception(QStringLiteral("Error playing sound"));
            }
        }));
    // Only the press at x = 5 is below 10 and throws; the later press at x = 20 must still reach
    // the handler, which gives two presses and one message.
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(20, 5));

    EXPECT_EQ(presses, 2);
    EXPECT_THAT(MessageTexts(messages), ElementsAre("Error playing sound"));
}

TEST(Application, ExceptionFromTimerSlotIsShown) {
    MessageRecorder messages;
    bool fired = false;
    QTimer::singleShot(0, [] { throw Exception(QStringLiteral("from a timer")); });
    QTimer::singleShot(0, [&fired] { fired = true; });
    // Events are processed twice so that both zero-delay timers have fired before the checks; the
    // second must fire even though the first threw.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    EXPECT_TRUE(fired);
    EXPECT_THAT(MessageTexts(messages), ElementsAre("from a timer"));
}
