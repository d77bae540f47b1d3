// The About box: its layout and settings, the version label, the keys that close it, and the main
// window's About command that shows it without blocking the game.

#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QTest>
#include <string>

#include "ControlDriver.h"
#include "Seams.h"
#include "SettingsSeam.h"
#include "platform/PaintBox.h"
#include "platform/RzButton.h"
#include "platform/RzColors.h"
#include "platform/RzPanel.h"
#include "uAbout.h"
#include "uMain.h"

using testing::IsEmpty;

namespace {

using controls::ShowActive;

// The exact text the version label must keep; the tests below compare against it when the box is
// built, while it is shown and after it closes.
const QString kVersionLine = QStringLiteral("Version v1.25 - 24-Apr-2003");

// Checks the box as first built and not yet shown: a fixed size, since minimum and maximum both
// equal the size, only a close button in the title bar, and the children placed on Panel1.
TEST(AboutBox, HasTheLayoutColoursAndFontsOfItsForm) {
    TAboutBox box;
    EXPECT_EQ(box.objectName(), "AboutBox");
    EXPECT_EQ(box.windowTitle(), "About Vontar:");
    EXPECT_EQ(box.size(), QSize(293, 206));
    EXPECT_EQ(box.minimumSize(), box.size());
    EXPECT_EQ(box.maximumSize(), box.size());
    EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(box.isVisible());

    // One row per child whose place and size the loop below checks; a row with an empty size means
    // the child must keep its own size hint, as a label sized to its text does.
    const struct {
        QWidget* control;
        const char* name;
        QPoint place;
        QSize size;  // empty: sized to its text
    } controls[] = {
        {box.ProgramIcon, "ProgramIcon", {8, 16}, {24, 24}},
        {box.ProductName, "ProductName", {48, 16}, {}},
        {box.lblVersion, "lblVersion", {48, 48}, {}},
        {box.OKButton, "OKButton", {202, 160}, {75, 25}},
    };
    EXPECT_EQ(box.Panel1->geometry(), QRect(4, 8, 285, 193));
    for (const auto& row : controls) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.control->objectName(), row.name);
        EXPECT_EQ(row.control->parentWidget(), box.Panel1);
        EXPECT_EQ(row.control->pos(), row.place);
        // An empty size in the row compares against the control's sizeHint, so the labels pass
        // whatever size their font gives their text.
        EXPECT_EQ(row.control->size(), row.size.isEmpty() ? row.control->sizeHint() : row.size);
    }
    // Comments is checked apart from the table because only its width is fixed; its height follows
    // the wrapped text.
    EXPECT_EQ(box.Comments->parentWidget(), box.Panel1);
    EXPECT_EQ(box.Comments->pos(), QPoint(8, 72));
    EXPECT_EQ(box.Comments->width(), 263);
    EXPECT_TRUE(box.Comments->wordWrap());

    EXPECT_EQ(box.Panel1->Color(), rz::clWhite);
    EXPECT_EQ(box.Panel1->BevelInner(), TPanel::TBevelCut::Raised);
    EXPECT_EQ(box.Panel1->BevelOuter(), TPanel::TBevelCut::Lowered);
    EXPECT_EQ(box.ProgramIcon->pixmap().toImage(),
              QPixmap(QStringLiteral(":/assets/ProgramIcon.png")).toImage());
    EXPECT_EQ(box.ProductName->text(), "Tumbix!");
    EXPECT_EQ(box.ProductName->font().family(), "Coolsville");
    EXPECT_EQ(box.ProductName->font().pixelSize(), 24);
    EXPECT_EQ(box.ProductName->palette().color(QPalette::WindowText), rz::clPurple);
    EXPECT_EQ(box.Comments->font().family(), "Small Fonts");
    EXPECT_EQ(box.Comments->font().pixelSize(), 9);
    EXPECT_EQ(box.font().family(), "MS Sans Serif");
    EXPECT_EQ(box.font().pixelSize(), 11);

    EXPECT_EQ(box.OKButton->text(), "OK");
    // The OK button is the default button and carries mrOk as its modal result; the key test below
    // relies on Enter and Return reaching it.
    EXPECT_TRUE(box.OKButton->Default());
    EXPECT_EQ(box.OKButton->ModalResult(), mrOk);
    EXPECT_FALSE(box.OKButton->ShowFocusRect());
    EXPECT_EQ(box.OKButton->Color(), QColor(244, 244, 240));
    EXPECT_EQ(box.OKButton->HighlightColor(), QColor(106, 141, 244));
    EXPECT_EQ(box.OKButton->HotTrackColor(), QColor(255, 199, 60));
}

// Splits the credits on blank lines into exactly four non-empty paragraphs; the first is a single
// line, and the last holds exactly one line break, so its second line stands alone.
TEST(AboutBox, TheCreditsShowFourParagraphsApartByABlankLineAndTheAuthorOnALineOfHisOwn) {
    TAboutBox box;
    // The form's carriage returns become line feeds, the only breaks a label shows.
    const QString text = box.Comments->text();
    // A carriage return would show as nothing in the label and would also keep the split on "\n\n"
    // below from finding the paragraphs.
    EXPECT_FALSE(text.contains('\r'));
    const QStringList paragraphs = text.split("\n\n");
    // ASSERT rather than EXPECT, because the index reads below would run past the list if the
    // count were wrong.
    ASSERT_EQ(paragraphs.size(), 4);
    for (const QString& paragraph : paragraphs) {
        EXPECT_FALSE(paragraph.trimmed().isEmpty());
    }
    EXPECT_FALSE(paragraphs[0].contains('\n'));
    EXPECT_TRUE(paragraphs[1].contains("freeware"));
    const QStringList last = paragraphs[3].split('\n');
    ASSERT_EQ(last.size(), 2);
    EXPECT_TRUE(last[1].startsWith("Quillo"));
    EXPECT_TRUE(last[1].contains("@example."));
}

// Opens and closes the same box three times; the label must read kVersionLine on construction,
// while shown and after OK hides the box, so nothing is added to it at each opening.
TEST(AboutBox, TheVersionLabelReadsTheSameAfterEveryOpening) {
    TAboutBox box;
    EXPECT_EQ(box.lblVersion->text(), kVersionLine);
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        box.show();
        EXPECT_EQ(box.lblVersion->text(), kVersionLine);
        QTest::mouseClick(box.OKButton, Qt::LeftButton);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.lblVersion->text(), kVersionLine);
    }
}

// Each row builds a fresh box, so one row's closing never carries over to the next; Enter and
// Return close it whether sent to the box or to the focused button, and Escape closes it in
// neither case.
TEST(AboutBox, EnterClosesTheBoxAndEscapeDoesNot) {
    const struct {
        const char* name;
        Qt::Key key;
        bool toButton;  // to the focused OK button, else to the box itself
        bool staysOpen;
    } rows[] = {
        {"Enter to the box", Qt::Key_Enter, false, false},
        {"Return to the box", Qt::Key_Return, false, false},
        {"Return to the button", Qt::Key_Return, true, false},
        {"Escape to the box", Qt::Key_Escape, false, true},
        {"Escape to the button", Qt::Key_Escape, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TAboutBox box;
        ShowActive(box);
        box.OKButton->setFocus();
        // The cast gives both branches of the conditional the same type, QWidget*.
        QTest::keyClick(row.toButton ? static_cast<QWidget*>(box.OKButton) : &box, row.key);
        EXPECT_EQ(box.isVisible(), row.staysOpen);
        // The version text must survive a key that closes the box as well as one that leaves it
        // open.
        EXPECT_EQ(box.lblVersion->text(), kVersionLine);
    }
}

// The main window's About command.
TEST(AboutCommand, ShowsTheBoxModelesslyBringsItToTheFrontAgainAndOkHidesIt) {
    // The recorders are made before the window, so the sound count and the empty message list
    // checked below cover everything the window does.
    TemporarySettings settings;
    SoundRecorder sounds;
    MessageRecorder messages;
    TfrmMain frm;
    TAboutBox box;
    // The window is handed this box, so the test can watch the very widget that the command shows.
    frm.AboutBox = &box;
    ShowActive(frm);

    frm.mnuGameAbout->trigger();
    // Lets queued events run, so that the show and activation the command asked for have happened
    // before the checks.
    QCoreApplication::processEvents();
    ASSERT_TRUE(box.isVisible());
    EXPECT_FALSE(box.isModal());
    // No modal widget is active, so the main window still takes input, as the click on the board
    // below shows.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), &box);
    // The board still takes presses while the box is open: at start-up one is refused aloud.
    QTest::mouseClick(frm.pbGrid, Qt::LeftButton, {}, {13, 13});
    EXPECT_EQ(sounds.requests.size(), 1u);
    EXPECT_TRUE(box.isVisible());

    // Back to the game, then About again: the same box comes to the front.
    ShowActive(frm);
    ASSERT_EQ(QApplication::activeWindow(), &frm);
    // Triggering About while the box is already shown must bring that same box to the front; its
    // version label still reads the same.
    frm.mnuGameAbout->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &box);
    EXPECT_EQ(box.lblVersion->text(), kVersionLine);

    QTest::mouseClick(box.OKButton, Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(frm.isVisible());
    // No message was requested during the whole exchange.
    EXPECT_THAT(messages.requests, IsEmpty());
}

}  // namespace

// Without a box given, the first About command makes one, and later ones show that same box.
TEST(AboutCommand, MakesItsBoxAtTheFirstUseAndKeepsIt) {
    TemporarySettings settings;
    MessageRecorder messages;
    TfrmMain frm;
    ShowActive(frm);
    // Without a box handed in, the window starts with none, and the first trigger below fills
    // AboutBox.
    ASSERT_EQ(frm.AboutBox, nullptr);

    frm.mnuGameAbout->trigger();
    QCoreApplication::processEvents();
    TAboutBox* const box = frm.AboutBox;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // WA_QuitOnClose is off, so closing the About box on its own does not end the application.
    EXPECT_FALSE(box->testAttribute(Qt::WA_QuitOnClose));
    QTest::mouseClick(box->OKButton, Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());

    frm.mnuGameAbout->trigger();
    QCoreApplication::processEvents();
    // The second trigger reuses the pointer made by the first instead of building a new box.
    EXPECT_EQ(frm.AboutBox, box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_THAT(messages.requests, IsEmpty());
}
