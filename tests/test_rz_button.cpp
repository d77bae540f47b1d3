/*
 * Checks the TRzButton push button and the rz::FromTColor colour conversion, using helpers from
 * ControlDriver.h such as Grab, Activate, SendEnter and SendLeave. They check the fixed 75 by 25
 * size and colours, how the size hint widens for long captions, and which pixels change with focus
 * and hover. They also check how ModalResult, Default and Cancel end a QDialog. Each test builds
 * its own widgets, and the dialog tests parent every button to its dialog so the button is deleted
 * with it.
 */
#include <gmock/gmock.h>

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <vector>

#include "ControlDriver.h"
#include "platform/RzButton.h"
#include "platform/RzColors.h"

using namespace controls;

// Each row pairs an integer colour value with the QColor expected. The last row, 0x000080 becoming
// red 128, shows that the lowest byte is read as red.
TEST(RzColors, ConvertTheFormsColourValues) {
    struct Row {
        unsigned value;
        QColor rgb;
    };
    for (const Row& row :
         {Row{15791348, QColor(244, 244, 240)}, Row{16026986, QColor(106, 141, 244)},
          Row{3983359, QColor(255, 199, 60)}, Row{0x000080, QColor(128, 0, 0)}}) {
        // Streaming row.value into the expectation names the failing row in the gtest message.
        EXPECT_EQ(rz::FromTColor(row.value), row.rgb) << row.value;
    }
}

TEST(RzButton, Is75By25WithTheSharedColoursAndNoFocusRectangle) {
    TRzButton button("OK");
    EXPECT_EQ(button.size(), QSize(75, 25));
    EXPECT_EQ(button.sizeHint(), QSize(75, 25));
    EXPECT_EQ(button.Color(), QColor(244, 244, 240));
    EXPECT_EQ(button.HighlightColor(), QColor(106, 141, 244));
    EXPECT_EQ(button.HotTrackColor(), QColor(255, 199, 60));
    EXPECT_FALSE(button.ShowFocusRect());
    EXPECT_EQ(button.ModalResult(), mrNone);
    EXPECT_FALSE(button.Default());
    EXPECT_FALSE(button.Cancel());
    EXPECT_FALSE(button.IsHot());

    // Pixel (4,4) lies inside the face and (1,12) on the left frame, where focus and hot tracking
    // draw. With neither active, both show the face colour.
    const QImage face = Grab(button);
    EXPECT_EQ(face.pixelColor(4, 4), QColor(244, 244, 240));
    EXPECT_EQ(face.pixelColor(1, 12), QColor(244, 244, 240));
}

TEST(RzButton, ALongerCaptionAsksForAWiderButtonClearOfTheFocusRectangle) {
    const TRzButton ok("OK");
    EXPECT_EQ(ok.sizeHint(), QSize(75, 25));
    const TRzButton longer("Neues Spiel beginnen");
    // The width is measured with the button's own font metrics, so the expected hint follows
    // whatever font the platform supplies.
    const int caption = longer.fontMetrics().horizontalAdvance("Neues Spiel beginnen");
    // This guards the premise that the caption cannot fit in 75 pixels, so the widened hint is
    // really exercised. For example, a caption of 120 pixels must give a hint of 132 by 25.
    ASSERT_GT(caption, 75);
    // The focus rectangle stands 4 pixels inside the edges; the caption keeps 2 more.
    EXPECT_EQ(longer.sizeHint(), QSize(caption + 12, 25));
    // An accelerator's ampersand takes no room.
    EXPECT_EQ(TRzButton("&Neues Spiel beginnen").sizeHint(), longer.sizeHint());
}

TEST(RzButton, FocusShowsOnlyTheHighlightUnlessTheFocusRectangleIsOn) {
    QWidget dialog;
    auto* other = new QLineEdit(&dialog);
    auto* button = new TRzButton("OK", &dialog);
    button->move(0, 30);
    dialog.show();
    // Activate makes the top-level window active, since hasFocus() only reports true for a widget
    // in the active window.
    Activate(dialog);
    // Focus starts on the line edit so the first grab shows the button unfocused.
    other->setFocus();
    const QImage unfocused = Grab(*button);
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    const QImage focused = Grab(*button);
    // The focused button draws the highlight colour on its outer frame, while the unfocused one
    // shows plain face colour there.
    EXPECT_EQ(focused.pixelColor(1, 12), QColor(106, 141, 244));
    EXPECT_EQ(unfocused.pixelColor(1, 12), QColor(244, 244, 240));
    // Away from the highlight frame, focus changes nothing...
    EXPECT_EQ(focused.copy(2, 2, 71, 21), unfocused.copy(2, 2, 71, 21));
    // ...unless the focus rectangle is asked for.
    button->SetShowFocusRect(true);
    // The same inner 71 by 21 region, 2 pixels in from each edge, now differs from the unfocused
    // image because the focus rectangle is drawn inside it.
    EXPECT_NE(Grab(*button).copy(2, 2, 71, 21), unfocused.copy(2, 2, 71, 21));
}

TEST(RzButton, IsHotWhileTheMouseIsOverItAndShowsTheAmberFrame) {
    struct Step {
        const char* what;
        std::function<void(TRzButton&)> act;
        bool hot;
    };
    // The steps run in order on one button, so each expected hot state depends on the steps before
    // it.
    const std::vector<Step> steps = {
        {"enter", [](TRzButton& b) { SendEnter(b); }, true},
        {"leave", [](TRzButton& b) { SendLeave(b); }, false},
        {"enter again", [](TRzButton& b) { SendEnter(b); }, true},
        {"hidden and shown", [](TRzButton& b) { b.hide(), b.show(); }, false},
        {"enter while disabled", [](TRzButton& b) { b.setEnabled(false), SendEnter(b); }, false},
        {"enabled again", [](TRzButton& b) { b.setEnabled(true); }, true},
    };
    TRzButton button("OK");
    button.show();
    // After every step, both IsHot and the drawn frame and underline must agree with the expected
    // state.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(button);
        EXPECT_EQ(button.IsHot(), step.hot);
        const QImage shown = Grab(button);
        // The frame is amber while hot and the face colour otherwise.
        const QColor frame = step.hot ? QColor(255, 199, 60) : QColor(244, 244, 240);
        EXPECT_EQ(shown.pixelColor(1, 12), frame);
        EXPECT_EQ(shown.pixelColor(37, 22), frame);  // the underline
        // The inner face pixel keeps the face colour in every step, so hot tracking only touches
        // the frame and the underline.
        EXPECT_EQ(shown.pixelColor(4, 4), QColor(244, 244, 240));
    }
}

TEST(RzButton, ModalResultEndsTheModalDialogAfterTheClickHandler) {
    struct Row {
        int modalResult;
        int dialogResult;
    };
    // mrOk maps to Accepted and mrCancel to Rejected, while any other value, such as 7, becomes
    // the dialog result unchanged.
    for (const Row row :
         {Row{mrOk, QDialog::Accepted}, Row{mrCancel, QDialog::Rejected}, Row{7, 7}}) {
        SCOPED_TRACE(row.modalResult);
        QDialog dialog;
        // Starting at -1 means a result that was never set cannot pass as Rejected, which is 0.
        dialog.setResult(-1);
        auto* button = new TRzButton("OK", &dialog);
        button->SetModalResult(row.modalResult);
        bool openDuringHandler = false;
        // The handler records whether the dialog is still visible, proving that Click is emitted
        // before the dialog closes.
        QObject::connect(button, &TRzButton::Click,
                         [&] { openDuringHandler = dialog.isVisible(); });
        // open() shows the dialog window-modal without blocking, so click() can run straight after
        // it on the same thread.
        dialog.open();
        button->click();
        EXPECT_TRUE(openDuringHandler);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), row.dialogResult);
    }
}

TEST(RzButton, LeavesOpenADialogThatIsModelessOrWhenItHasNoModalResult) {
    for (const bool modal : {false, true}) {
        SCOPED_TRACE(modal);
        QDialog dialog;
        auto* button = new TRzButton("OK", &dialog);
        // A modeless dialog gets mrOk and a modal one gets mrNone. Neither case may close the
        // dialog, though the click still fires exactly once.
        button->SetModalResult(modal ? mrNone : mrOk);
        QSignalSpy clicks(button, &TRzButton::Click);
        modal ? dialog.open() : dialog.show();
        button->click();
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST(RzButton, EndsARunningExecWithItsResult) {
    QDialog dialog;
    auto* button = new TRzButton("OK", &dialog);
    button->SetModalResult(mrOk);
    // Posted before exec() starts; the second is a safety net that only acts if the first failed.
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &dialog, [&] { dialog.isVisible() ? dialog.done(-5) : void(); }, Qt::QueuedConnection);
    // exec() runs its own event loop, which delivers the queued click. The mrOk result then makes
    // exec() return Accepted.
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST(RzButton, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    struct Row {
        const char* what;
        Qt::Key key;
        bool withCancel;
        int okClicks;
        int cancelClicks;
        int result;
    };
    for (const Row& row : {
             Row{"enter", Qt::Key_Return, true, 1, 0, QDialog::Accepted},
             Row{"keypad enter", Qt::Key_Enter, true, 1, 0, QDialog::Accepted},
             Row{"esc", Qt::Key_Escape, true, 0, 1, QDialog::Rejected},
             // Without a cancel button Esc is the dialog's own business.
             Row{"esc, no cancel button", Qt::Key_Escape, false, 0, 0, QDialog::Rejected},
         }) {
        SCOPED_TRACE(row.what);
        QDialog dialog;
        // The -1 start keeps an untouched result from matching Rejected.
        dialog.setResult(-1);
        auto* edit = new QLineEdit(&dialog);
        auto* ok = new TRzButton("OK", &dialog);
        ok->move(0, 30);
        ok->SetDefault(true);
        ok->SetModalResult(mrOk);
        auto* cancel = new TRzButton("Cancel", &dialog);
        cancel->move(80, 30);
        // Only the Cancel flag varies by row; the modal result stays mrCancel, so any Esc click
        // would reject through the button.
        cancel->SetCancel(row.withCancel);
        cancel->SetModalResult(mrCancel);
        EXPECT_TRUE(ok->Default());
        EXPECT_EQ(cancel->Cancel(), row.withCancel);
        QSignalSpy okClicks(ok, &TRzButton::Click);
        QSignalSpy cancelClicks(cancel, &TRzButton::Click);
        dialog.open();
        Activate(dialog);
        edit->setFocus();
        // The key goes to the line edit rather than a button, so only the default or cancel
        // handling can turn it into a click.
        QTest::keyClick(edit, row.key);
        EXPECT_EQ(okClicks.count(), row.okClicks);
        EXPECT_EQ(cancelClicks.count(), row.cancelClicks);
        // Every row closes the dialog. In the last row QDialog rejects on Esc by itself, without
        // any Click being emitted.
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), row.result);
    }
}

TEST(RzButton, EscLeavesADisabledCancelButtonAloneAndCancelCanBeSwitchedOff) {
    for (const bool disabled : {true, false}) {
        SCOPED_TRACE(disabled);
        QDialog dialog;
        auto* edit = new QLineEdit(&dialog);
        auto* cancel = new TRzButton("Cancel", &dialog);
        cancel->move(0, 30);
        cancel->SetCancel(true);
        // In the two cases the cancel button is either disabled or has its Cancel flag set and
        // then cleared. Esc must click it in neither case.
        if (disabled) {
            cancel->setEnabled(false);
        } else {
            cancel->SetCancel(false);
        }
        QSignalSpy clicks(cancel, &TRzButton::Click);
        dialog.open();
        Activate(dialog);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_EQ(clicks.count(), 0);
    }
}
