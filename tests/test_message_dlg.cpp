/*
 * Tests MessageDlg in two ways. With a MessageRecorder installed, the call records its request and
 * returns the scripted answer without showing anything. Otherwise a real QMessageBox runs, and
 * RunBox reads it and answers it from inside its own modal loop through a zero-delay timer, then
 * returns MessageDlg's result.
 */
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Seams.h"
#include "platform/MessageDlg.h"

using platform::MessageDlg;
using platform::TMsgDlgType;

namespace {
struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Runs the real box and acts on it from inside its own event loop, as a player would.
int RunBox(const QString& text, TMsgDlgType type, platform::TMsgDlgButtons buttons, BoxSeen& seen,
           const std::function<void(QMessageBox&)>& act) {
    // The zero-delay timer fires only once MessageDlg's modal loop spins; it captures by
    // reference, which holds up because MessageDlg blocks until the box closes.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) {
            seen.buttons << b->text();
        }
        act(*box);
    });
    return MessageDlg(text, type, buttons);
}

void Click(QMessageBox& box, const QString& caption) {
    // Matches the exact button text, ampersand included; if no button matches, it records a
    // failure and rejects the box so the loop ends.
    for (QAbstractButton* b : box.buttons()) {
        if (b->text() == caption) {
            b->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
    box.reject();
}
}  // namespace

TEST(MessageDlg, SeamSeesTheRequestAndGivesTheAnswer) {
    // The recorder is given mrNo as the answer it returns.
    MessageRecorder messages({platform::mrNo});
    const QString text = QStringLiteral("first row\n\rsecond row");
    EXPECT_EQ(MessageDlg(text, TMsgDlgType::mtWarning, platform::mbYes | platform::mbNo),
              platform::mrNo);
    ASSERT_EQ(messages.requests.size(), 1u);
    // The caption is derived from the mtWarning type.
    EXPECT_EQ(messages.requests[0].text, text);  // LF CR kept as given
    EXPECT_EQ(messages.requests[0].caption, "Warning");
    EXPECT_EQ(messages.requests[0].buttons, platform::mbYes | platform::mbNo);
}

TEST(MessageDlg, InformationBoxHasItsCaptionIconAndOkButton) {
    BoxSeen seen;
    const QString text = QStringLiteral("Stay\n\rcalm");
    const int result = RunBox(text, TMsgDlgType::mtInformation, platform::mbOK, seen,
                              [](QMessageBox& box) { Click(box, "OK"); });
    EXPECT_EQ(result, platform::mrOk);
    EXPECT_EQ(seen.title, "Information");
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.text, "Stay\ncalm");  // each LF CR pair is one row break on the screen
    EXPECT_THAT(seen.buttons, ::testing::ElementsAre("OK"));
}

TEST(MessageDlg, WarningBoxAnswersYesNoAndEscapeMeansNo) {
    const struct {
        std::function<void(QMessageBox&)> act;
        int result;
    } cases[] = {
        {[](QMessageBox& box) { Click(box, "&Yes"); }, platform::mrYes},
        {[](QMessageBox& box) { Click(box, "&No"); }, platform::mrNo},
        {[](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, platform::mrNo},
    };
    for (const auto& c : cases) {
        BoxSeen seen;
        EXPECT_EQ(RunBox("Start again?", TMsgDlgType::mtWarning, platform::mbYes | platform::mbNo,
                         seen, c.act),
                  c.result);
        EXPECT_EQ(seen.title, "Warning");
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        // The buttons are compared unordered, because QMessageBox arranges them according to the
        // platform's style.
        EXPECT_THAT(seen.buttons, ::testing::UnorderedElementsAre("&Yes", "&No"));
    }
}
