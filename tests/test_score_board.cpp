// The score board: its pages, its 90 value labels filled from the tables, and the page it opens
// on, driven through the High Scores command and real key presses and clicks.

#include <gmock/gmock.h>

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <vector>

#include "DialogDriver.h"
#include "Seams.h"
#include "SettingsSeam.h"
#include "platform/RzButton.h"
#include "platform/RzColors.h"
#include "platform/RzPageControl.h"
#include "uHighScores.h"
#include "uMain.h"

namespace {

// The tables are indexed by page: 0 is Beginner, 1 Intermediate, 2 Expert. The strings must equal
// the dialog's object names exactly, since lookups go by name.
const char* const kPrefixes[] = {"lblBegin", "lblInter", "lblExpert"};
const char* const kBoxes[] = {"grbBeginner", "grpbIntermediate", "grbExpert"};

// Entry n gets the name "Name n", the date "n-Jan-2001" and the score n * 100 - 1000 (negative
// for the first entries).
void FillDistinct(TfrmMain& frm) {
    // Entries 1 to 10 fill Beginner, 11 to 20 Intermediate and 21 to 30 Expert. For example, n = 1
    // scores -900, n = 10 scores 0 and n = 15 scores 500.
    for (int n = 1; n <= 30; ++n) {
        frm.FBest[n - 1] = {QStringLiteral("Name %1").arg(n), QStringLiteral("%1-Jan-2001").arg(n),
                            n * 100 - 1000};
    }
}

// This builds a name from prefix, column and a two-digit row, so page 1, "Date", row 5 gives
// "lblInterDate05". It searches only the direct children of the page's group box, so a label
// placed anywhere else counts as missing. A missing box gives nullptr.
QLabel* Value(const TfrmScoreBoard& dialog, int page, const char* column, int row) {
    const QString name = QStringLiteral("%1%2%3")
                             .arg(QLatin1String(kPrefixes[page]), QLatin1String(column))
                             .arg(row, 2, 10, QLatin1Char('0'));
    auto* const box = dialog.findChild<QGroupBox*>(QLatin1String(kBoxes[page]));
    return box == nullptr ? nullptr : box->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
}

// Members are built in declaration order and destroyed in reverse. The settings and the recorders
// are therefore in place before frm exists and outlive it.
class ScoreBoard : public testing::Test {
protected:
    TemporarySettings settings;
    SoundRecorder sounds;
    MessageRecorder messages;
    TfrmMain frm;
};

// --- The form ---

TEST_F(ScoreBoard, FormHoldsItsPagesHeadingsAndButtonAsDesigned) {
    const TfrmScoreBoard dialog(&frm);
    EXPECT_EQ(dialog.windowTitle(), "Tumbix! - High Score Tables");
    // A fixed size: the minimum equal to the maximum leaves no room to resize.
    EXPECT_EQ(dialog.size(), QSize(424, 293));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(dialog.font().family(), "MS Sans Serif");
    EXPECT_EQ(dialog.font().pixelSize(), 11);
    EXPECT_EQ(dialog.parent(), &frm);

    EXPECT_EQ(dialog.RzPageControl1->geometry(), QRect(4, 4, 417, 253));
    ASSERT_EQ(dialog.RzPageControl1->PageCount(), 3);
    EXPECT_EQ(dialog.RzPageControl1->tabBar()->tabRect(0).height(), 19);

    // One row per page, holding the sheet, its group box, the three headings and the rule. Both
    // pointers and object names are checked, so neither may drift.
    const struct {
        TRzTabSheet* sheet;
        const char* sheetName;
        const char* caption;
        QGroupBox* box;
        const char* boxCaption;
        std::array<QLabel*, 3> headings;
        std::array<const char*, 3> headingNames;
        QFrame* bevel;
        const char* bevelName;
    } pages[] = {
        {dialog.TabSheet1,
         "TabSheet1",
         "Beginner",
         dialog.grbBeginner,
         "Top Ten Tumbixers - Beginner Level:",
         {dialog.Label3, dialog.Label27, dialog.Label6},
         {"Label3", "Label27", "Label6"},
         dialog.Bevel2,
         "Bevel2"},
        {dialog.TabSheet2,
         "TabSheet2",
         "Intermediate",
         dialog.grpbIntermediate,
         "Top Ten Tumbixers - Intermediate Level:",
         {dialog.Label1, dialog.Label56, dialog.Label2},
         {"Label1", "Label56", "Label2"},
         dialog.Bevel1,
         "Bevel1"},
        {dialog.TabSheet3,
         "TabSheet3",
         "Expert",
         dialog.grbExpert,
         "Top Ten Tumbixers - Expert Level:",
         {dialog.Label67, dialog.Label89, dialog.Label68},
         {"Label67", "Label89", "Label68"},
         dialog.Bevel3,
         "Bevel3"},
    };
    // The headings sit in the same places on every page.
    const struct {
        const char* text;
        QRect place;
        Qt::Alignment horizontal;
    } headings[] = {
        {"Name", {16, 24, 33, 13}, Qt::AlignLeft},
        {"Date", {216, 24, 28, 13}, Qt::AlignLeft},
        {"Score", {292, 24, 34, 13}, Qt::AlignHCenter},
    };
    for (int k = 0; k < 3; ++k) {
        const auto& page = pages[k];
        SCOPED_TRACE(page.caption);
        EXPECT_EQ(dialog.RzPageControl1->Pages(k), page.sheet);
        EXPECT_EQ(page.sheet->objectName(), page.sheetName);
        EXPECT_EQ(dialog.RzPageControl1->tabText(k), page.caption);
        EXPECT_EQ(page.box->parent(), page.sheet);
        EXPECT_EQ(page.box->objectName(), kBoxes[k]);
        EXPECT_EQ(page.box->title(), page.boxCaption);
        EXPECT_EQ(page.box->geometry(), QRect(6, 9, 401, 217));
        for (int h = 0; h < 3; ++h) {
            QLabel* const label = page.headings[h];
            EXPECT_EQ(label->parent(), page.box);
            EXPECT_EQ(label->objectName(), page.headingNames[h]);
            EXPECT_EQ(label->text(), headings[h].text);
            EXPECT_EQ(label->geometry(), headings[h].place);
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, headings[h].horizontal);
            EXPECT_TRUE(label->font().bold());
            // Headings carry no colour of their own; they follow the dialog's window text.
            EXPECT_EQ(label->palette().color(QPalette::WindowText),
                      dialog.palette().color(QPalette::WindowText));
        }
        EXPECT_EQ(page.bevel->parent(), page.box);
        EXPECT_EQ(page.bevel->objectName(), page.bevelName);
        EXPECT_EQ(page.bevel->geometry(), QRect(16, 40, 377, 9));
    }

    EXPECT_EQ(dialog.OKBtn->geometry(), QRect(175, 264, 75, 25));
    EXPECT_EQ(dialog.OKBtn->text(), "OK");
    EXPECT_TRUE(dialog.OKBtn->Default());
    EXPECT_FALSE(dialog.OKBtn->Cancel());
    EXPECT_EQ(dialog.OKBtn->ModalResult(), mrOk);
    EXPECT_EQ(dialog.OKBtn->Color(), rz::kButtonFace);
    EXPECT_EQ(dialog.OKBtn->HighlightColor(), rz::kButtonHighlight);
    EXPECT_EQ(dialog.OKBtn->HotTrackColor(), rz::kHotTrack);
}

// The rule is drawn as one Dark line at y = 40 and one Light line at y = 41, then six rows of
// plain background, across x = 16 to 392. The background is sampled inside the rule's area at
// (200, 45) and must differ from Dark. Otherwise a rule filled wholly with Dark would pass.
TEST_F(ScoreBoard, RuleIsDrawnAsItsTopLineOnly) {
    const TfrmScoreBoard dialog(&frm);
    const QImage image = dialog.grbBeginner->grab().toImage();
    const QPalette palette = dialog.Bevel2->palette();
    const QRgb background = image.pixel(200, 45);
    EXPECT_NE(background, palette.color(QPalette::Dark).rgb());
    for (int x = 16; x < 16 + 377; ++x) {
        ASSERT_EQ(image.pixel(x, 40), palette.color(QPalette::Dark).rgb()) << x;
        ASSERT_EQ(image.pixel(x, 41), palette.color(QPalette::Light).rgb()) << x;
        for (int y = 42; y < 48; ++y) {
            ASSERT_EQ(image.pixel(x, y), background) << x << ", " << y;
        }
    }
}

// --- The value labels ---

TEST_F(ScoreBoard, ValueLabelsShowTheTablesInTheirPlacesFontsAndColours) {
    FillDistinct(frm);
    const TfrmScoreBoard dialog(&frm);
    const QColor windowText = dialog.palette().color(QPalette::WindowText);
    const struct {
        const char* column;
        int left;
        int width;
        Qt::Alignment horizontal;
    } columns[] = {
        {"", 16, 165, Qt::AlignLeft},
        {"Date", 188, 85, Qt::AlignHCenter},
        {"Score", 292, 50, Qt::AlignHCenter},
    };
    // These are ordered page by page and column by column, so 3 * page + c picks the member for a
    // label.
    const std::array<const TfrmScoreBoard::Column*, 9> members = {
        &dialog.lblBegin,  &dialog.lblBeginDate,  &dialog.lblBeginScore,
        &dialog.lblInter,  &dialog.lblInterDate,  &dialog.lblInterScore,
        &dialog.lblExpert, &dialog.lblExpertDate, &dialog.lblExpertScore,
    };
    int seen = 0;
    for (int page = 0; page < 3; ++page) {
        for (int row = 1; row <= 10; ++row) {
            // Entry 10 * page + row - 1 ties row 5 of page 1 to entry 15.
            const TBestplayer& entry = frm.FBest[10 * page + row - 1];
            const QString texts[] = {entry.PlayerName, entry.When, QString::number(entry.Score)};
            for (int c = 0; c < 3; ++c) {
                SCOPED_TRACE(testing::Message()
                             << kPrefixes[page] << columns[c].column << " row " << row);
                QLabel* const label = Value(dialog, page, columns[c].column, row);
                ASSERT_NE(label, nullptr);
                ++seen;
                EXPECT_EQ((*members[3 * page + c])[row - 1], label);
                EXPECT_EQ(label->text(), texts[c]);
                // Row 1 starts at y = 48 and each row is 16 pixels lower, so row 10 lies at 48 +
                // 144 = 192.
                EXPECT_EQ(label->geometry(),
                          QRect(columns[c].left, 48 + 16 * (row - 1), columns[c].width, 13));
                EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, columns[c].horizontal);
                EXPECT_FALSE(label->wordWrap());
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
                EXPECT_EQ(label->font().family(), "MS Sans Serif");
                EXPECT_EQ(label->font().pixelSize(), 11);
                EXPECT_EQ(label->font().bold(), row == 1);
                // Rows 1 to 3 are navy in every column. Row 4 is black in every column. Below that
                // only the date is black, while name and score follow the window text. For
                // example, row 7's name takes windowText, and its date is black.
                const bool ownBlack = row == 4 || (row > 4 && c == 1);
                const QColor colour = row <= 3 ? rz::clNavy : ownBlack ? rz::clBlack : windowText;
                EXPECT_EQ(label->palette().color(QPalette::WindowText), colour);
            }
        }
    }
    // 3 pages by 10 rows by 3 columns gives 90 labels, each found by name.
    EXPECT_EQ(seen, 90);
    // Two values worked out by hand: entry 15 (Intermediate, row 5) and entry 1.
    EXPECT_EQ(dialog.lblInterScore[4]->text(), "500");
    EXPECT_EQ(dialog.lblBeginScore[0]->text(), "-900");
}

TEST_F(ScoreBoard, BelowRowFourOnlyTheNamesAndScoresFollowTheWindowText) {
    // The palette changes after the labels exist, so this shows which labels keep a colour of
    // their own and which follow the dialog.
    TfrmScoreBoard dialog(&frm);
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::WindowText, QColor(0, 128, 0));
    dialog.setPalette(palette);
    for (int row = 1; row <= 10; ++row) {
        SCOPED_TRACE(row);
        const QColor own = row <= 3 ? rz::clNavy : rz::clBlack;
        // Row 4's names stay black like its dates. From row 5 on, names and scores turn to the new
        // green.
        const QColor names = row <= 4 ? own : QColor(0, 128, 0);
        EXPECT_EQ(dialog.lblExpert[row - 1]->palette().color(QPalette::WindowText), names);
        EXPECT_EQ(dialog.lblExpertScore[row - 1]->palette().color(QPalette::WindowText), names);
        EXPECT_EQ(dialog.lblExpertDate[row - 1]->palette().color(QPalette::WindowText), own);
    }
    EXPECT_EQ(dialog.Label67->palette().color(QPalette::WindowText), QColor(0, 128, 0));
}

// No table is filled here, so the fixture's fresh settings give every entry of all three levels
// the same name, date and score.
TEST_F(ScoreBoard, FirstRunShowsTheDefaultsOnEveryRow) {
    const TfrmScoreBoard dialog(&frm);
    const std::array<const TfrmScoreBoard::Column*, 3> names = {&dialog.lblBegin, &dialog.lblInter,
                                                                &dialog.lblExpert};
    const std::array<const TfrmScoreBoard::Column*, 3> dates = {
        &dialog.lblBeginDate, &dialog.lblInterDate, &dialog.lblExpertDate};
    const std::array<const TfrmScoreBoard::Column*, 3> scores = {
        &dialog.lblBeginScore, &dialog.lblInterScore, &dialog.lblExpertScore};
    for (int page = 0; page < 3; ++page) {
        for (int row = 0; row < 10; ++row) {
            EXPECT_EQ((*names[page])[row]->text(), "Quillo!");
            EXPECT_EQ((*dates[page])[row]->text(), "24-Apr-2003");
            EXPECT_EQ((*scores[page])[row]->text(), "100");
        }
    }
}

// Three names: an empty one, markup that plain text must show literally, and 80 W's wider than the
// label. The first pass only grabs the empty name's picture for comparison.
TEST_F(ScoreBoard, NamesAreShownAsTheyAreAndCutAtTheLabelsEdge) {
    const QString longName(80, u'W');
    const struct {
        QString name;
        bool reachesTheEdge;
    } cases[] = {{QString(), false}, {QStringLiteral("<b>x</b> & y"), false}, {longName, true}};
    QImage empty;
    for (const auto& c : cases) {
        frm.FBest[0].PlayerName = c.name;
        const TfrmScoreBoard dialog(&frm);
        EXPECT_EQ(dialog.lblBegin[0]->text(), c.name);
        EXPECT_EQ(dialog.lblBegin[0]->size(), QSize(165, 13));
        const QImage image = dialog.grbBeginner->grab().toImage();
        const QRect name(16, 48, 165, 13);
        // The gap is the 7 pixels between the name label's right edge at 181 and the date column
        // at 188. No ink of the name may reach it.
        const QRect gap(16 + 165, 48, 188 - 16 - 165, 13);
        if (empty.isNull()) {
            empty = image;
            continue;
        }
        // Nothing of the name beyond its label; a long one runs into the label's last columns.
        EXPECT_EQ(image.copy(gap), empty.copy(gap));
        EXPECT_NE(image.copy(name), empty.copy(name));
        // Only the long name reaches the label's last 4 columns; the short markup text leaves them
        // as the empty name does.
        const QRect lastColumns(16 + 165 - 4, 48, 4, 13);
        EXPECT_EQ(image.copy(lastColumns) != empty.copy(lastColumns), c.reachesTheEdge);
    }
}

// Every score is shown whole, however many digits and signs it has: its label grows about the
// column's centre when the text needs more than the column's width, and nothing of it is cut.
TEST_F(ScoreBoard, EveryScoreIsShownWhole) {
    // The lowest int is written as -2147483647 - 1, since 2147483648 alone does not fit in int.
    const qint32 scores[] = {0, -5, 100, 999999, -1000000, 2147483647, -2147483647 - 1};
    for (const qint32 score : scores) {
        SCOPED_TRACE(score);
        frm.FBest[0].Score = score;  // row 1, in bold
        frm.FBest[4].Score = score;  // row 5
        const TfrmScoreBoard dialog(&frm);
        for (QLabel* label : {dialog.lblBeginScore[0], dialog.lblBeginScore[4]}) {
            EXPECT_EQ(label->text(), QString::number(score));
            EXPECT_LE(label->sizeHint().width(), label->width());
            // The score column starts at 292 and is 50 wide, so its centre is at 317.
            EXPECT_NEAR(label->geometry().center().x(), 292 + 25, 1);
            // 181 is where the name labels end, and 393 is where the rule ends.
            EXPECT_GE(label->x(), 16 + 165);                   // clear of the names
            EXPECT_LE(label->x() + label->width(), 16 + 377);  // within the rule's length
            // Ink inside, and none on the label's first and last columns: nothing cut off.
            const QImage image = label->grab().toImage();
            // The top-left pixel serves as background. A label whose first or last column shows
            // ink would have text cut at its edge.
            const QRgb background = image.pixel(0, 0);
            int ink = 0;
            for (int y = 0; y < image.height(); ++y) {
                EXPECT_EQ(image.pixel(0, y), background);
                EXPECT_EQ(image.pixel(image.width() - 1, y), background);
                for (int x = 0; x < image.width(); ++x) {
                    ink += image.pixel(x, y) != background;
                }
            }
            EXPECT_GT(ink, 0);
        }
    }
}

// A name or a date of megabytes is shown as far as its column shows it, as a short text that fills
// the column would be; the dialog never lays out the rest.
TEST_F(ScoreBoard, HugeTextsShowWhatTheirColumnShows) {
    const QString filling(200, u'W');
    // A single "a" followed by three million combining acute accents, one text unit that cannot be
    // broken into short parts.
    const QString combining = QStringLiteral("a") + QString(3'000'000, QChar(0x0301));
    for (const QString& huge : {QString(4'000'000, u'W'), combining}) {
        frm.FBest[0].PlayerName = huge;
        frm.FBest[0].When = huge;
        const TfrmScoreBoard dialog(&frm);
        for (QLabel* label : {dialog.lblBegin[0], dialog.lblBeginDate[0]}) {
            // Each label shows a non-empty start of the text and holds at most 4096 + 64
            // characters of it.
            EXPECT_TRUE(huge.startsWith(label->text()));
            EXPECT_LE(label->text().size(), 4096 + 64);
            EXPECT_FALSE(label->text().isEmpty());
        }
        // The combining text is not compared with a picture. Only the plain W text has a short
        // equivalent that fills the column.
        if (huge == combining) {
            continue;
        }
        frm.FBest[0].PlayerName = filling;
        frm.FBest[0].When = filling;
        // The first dialog keeps the texts it was built with, so its page, drawn from 4 million
        // W's, must match the pixels of one built from 200.
        const TfrmScoreBoard filled(&frm);
        EXPECT_EQ(dialog.grbBeginner->grab().toImage(), filled.grbBeginner->grab().toImage());
    }
}

// --- Opening and closing ---

TEST_F(ScoreBoard, OpensInTheMiddleOfTheScreenWhereverTheMainWindowIs) {
    frm.show();
    // The main window is put in the screen's corner, so a dialog centred on its owner would fail
    // the check.
    frm.move(0, 0);
    bool centred = false;
    // The callback checks centring and then clicks OK, which lets the High Scores command finish.
    WhenActive<TfrmScoreBoard>([&](TfrmScoreBoard& dialog) {
        centred = CentredOnScreen(dialog);
        QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    });
    frm.Hig1->trigger();
    EXPECT_TRUE(centred);
}

TEST_F(ScoreBoard, OpensOnTheCurrentLevelsPageEveryTimeAndChangesNothing) {
    // Three ways of closing: an OK click, Enter on the default button, and the window's close
    // button.
    enum class Close { OkClick, Enter, CloseButton };
    const struct {
        QAction* level;
        int page;
        int switchTo;  // a tab the player clicks first, -1 none
        Close close;
    } cases[] = {
        {frm.mnuGameExpert, 2, 0, Close::OkClick},
        {frm.mnuGameExpert, 2, -1, Close::Enter},
        {frm.mnuGameBeginner, 0, 1, Close::CloseButton},
        {frm.mnuGameIntermediate, 1, 2, Close::OkClick},
        {frm.mnuGameBeginner, 0, -1, Close::OkClick},
    };
    FillDistinct(frm);
    const std::array<TBestplayer, 30> before = frm.FBest;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.level->objectName().toStdString() << " then tab " << c.switchTo);
        // Choosing the level first decides which page the next opening shows.
        c.level->trigger();
        int opened = -1;
        int switched = -1;
        bool openAfterEscape = false;
        WhenActive<TfrmScoreBoard>([&](TfrmScoreBoard& dialog) {
            opened = dialog.RzPageControl1->ActivePageIndex();
            if (c.switchTo >= 0) {
                QTabBar* const tabs = dialog.RzPageControl1->tabBar();
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(c.switchTo).center());
                switched = dialog.RzPageControl1->ActivePageIndex();
            }
            // Escape sent to the dialog and then to the page control must leave the dialog open,
            // since OK is not a Cancel button.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QTest::keyClick(dialog.RzPageControl1, Qt::Key_Escape);
            openAfterEscape = dialog.isVisible();
            switch (c.close) {
                case Close::OkClick:
                    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
                    break;
                case Close::Enter:
                    QTest::keyClick(&dialog, Qt::Key_Return);
                    break;
                case Close::CloseButton:
                    dialog.windowHandle()->close();
                    break;
            }
        });
        frm.Hig1->trigger();
        EXPECT_EQ(opened, c.page);
        EXPECT_EQ(switched, c.switchTo);
        EXPECT_TRUE(openAfterEscape);
        // Once closed, no score board is left among the main form's children.
        EXPECT_EQ(frm.findChildren<TfrmScoreBoard*>().size(), 0);
    }
    // Opening, switching pages and closing must leave all 30 entries as they were, and must raise
    // no message box.
    for (int n = 0; n < 30; ++n) {
        EXPECT_EQ(frm.FBest[n].PlayerName, before[n].PlayerName);
        EXPECT_EQ(frm.FBest[n].When, before[n].When);
        EXPECT_EQ(frm.FBest[n].Score, before[n].Score);
    }
    EXPECT_TRUE(messages.requests.empty());
}

}  // namespace
