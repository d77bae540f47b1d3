#include "uHighScores.h"

#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "Announcer.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/RzButton.h"
#include "platform/RzColors.h"
#include "platform/RzPageControl.h"
#include "platform/Screen.h"
#include "platform/Translated.h"
#include "uMain.h"

namespace {

QLabel* AddLabel(QWidget* parent, const QString& name, const QRect& place,
                 Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignTop);
    // Names are shown as typed, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    return label;
}

// A bevel shaped as its top line: a shadow line with a highlight line below it.
class TBevel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(0, 1, width() - 1, 1);
    }
};

constexpr int kRowTop = 48;
constexpr int kRowStep = 16;

// What a label of fixed width shows of a text without wrapping: the whole of a short one, and of a
// long one a start that reaches past the label's edge, cut between characters as they are seen.
// A stored name may be megabytes long, and laying all of it out would take seconds and gigabytes.
// Beyond a few thousand code units no text shows anything more, even one of zero-width marks.
QString ShownPart(const QString& text, const QLabel& label) {
    constexpr qsizetype kShort = 1024;
    constexpr qsizetype kMost = 4 * kShort;
    if (text.size() <= kShort) {
        return text;
    }
    const QFontMetrics metrics(label.font());
    qsizetype length = kShort;
    while (length < kMost && metrics.horizontalAdvance(text.first(length)) < label.width()) {
        length *= 2;
    }
    if (length >= text.size()) {
        return text;
    }
    // A character as the eye sees it is rarely more than a few code units long.
    const QString around = text.first(std::min(text.size(), length + 64));
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, around);
    characters.setPosition(length);
    const qsizetype cut = characters.isAtBoundary() ? length : characters.toNextBoundary();
    return text.first(cut > 0 ? cut : around.size());
}

// A label centred on its place that grows on both sides, about its centre, until it shows its
// whole text: a score has up to eleven characters, too many for the column's width.
void ShowWhole(QLabel& label) {
    // A pixel of room on each side, for the ink that antialiasing puts beside a glyph.
    const int needed = label.sizeHint().width() + 2;
    if (needed <= label.width()) {
        return;
    }
    const QRect place = label.geometry();
    label.setGeometry(place.x() - (needed - place.width() + 1) / 2, place.y(), needed,
                      place.height());
}
}  // namespace

TfrmScoreBoard::TfrmScoreBoard(TfrmMain* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmScoreBoard"));
    setWindowTitle(tr("Tumbix! - High Score Tables"));
    setFont(platform::FormFont());
    setFixedSize(424, 293);

    RzPageControl1 = new TRzPageControl(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    RzPageControl1->setGeometry(4, 4, 417, 253);

    const struct {
        TRzTabSheet*& sheet;
        const char* sheetName;
        const char* caption;
        QGroupBox*& box;
        const char* boxName;
        const char* boxCaption;
        QLabel*& nameHeading;
        const char* nameHeadingName;
        QLabel*& dateHeading;
        const char* dateHeadingName;
        QLabel*& scoreHeading;
        const char* scoreHeadingName;
        QFrame*& bevel;
        const char* bevelName;
        Column& names;
        Column& dates;
        Column& scores;
        const char* rowPrefix;
    } pages[] = {
        {TabSheet1, "TabSheet1", QT_TR_NOOP("Beginner"), grbBeginner, "grbBeginner",
         QT_TR_NOOP("Top Ten Tumbixers - Beginner Level:"), Label3, "Label3", Label27, "Label27",
         Label6, "Label6", Bevel2, "Bevel2", lblBegin, lblBeginDate, lblBeginScore, "lblBegin"},
        {TabSheet2, "TabSheet2", QT_TR_NOOP("Intermediate"), grpbIntermediate, "grpbIntermediate",
         QT_TR_NOOP("Top Ten Tumbixers - Intermediate Level:"), Label1, "Label1", Label56,
         "Label56", Label2, "Label2", Bevel1, "Bevel1", lblInter, lblInterDate, lblInterScore,
         "lblInter"},
        {TabSheet3, "TabSheet3", QT_TR_NOOP("Expert"), grbExpert, "grbExpert",
         QT_TR_NOOP("Top Ten Tumbixers - Expert Level:"), Label67, "Label67", Label89, "Label89",
         Label68, "Label68", Bevel3, "Bevel3", lblExpert, lblExpertDate, lblExpertScore,
         "lblExpert"},
    };
    QFont bold = platform::FormFont(true);
    for (const auto& page : pages) {
        page.sheet = RzPageControl1->AddPage(tr(page.caption));
        page.sheet->setObjectName(QLatin1String(page.sheetName));

        page.box = new QGroupBox(tr(page.boxCaption), page.sheet);
        page.box->setObjectName(QLatin1String(page.boxName));
        page.box->setGeometry(6, 9, 401, 217);

        const struct {
            QLabel*& label;
            const char* name;
            const char* text;
            QRect place;
            Qt::Alignment alignment;
        } headings[] = {
            {page.nameHeading,
             page.nameHeadingName,
             QT_TR_NOOP("Name"),
             {16, 24, 33, 13},
             Qt::AlignLeft},
            {page.dateHeading,
             page.dateHeadingName,
             QT_TR_NOOP("Date"),
             {216, 24, 28, 13},
             Qt::AlignLeft},
            {page.scoreHeading,
             page.scoreHeadingName,
             QT_TR_NOOP("Score"),
             {292, 24, 34, 13},
             Qt::AlignHCenter},
        };
        for (const auto& heading : headings) {
            heading.label =
                AddLabel(page.box, QLatin1String(heading.name), heading.place, heading.alignment);
            heading.label->setText(tr(heading.text));
            heading.label->setFont(bold);
            // A longer heading in another language grows from the side it is aligned to.
            platform::PlaceAligned(*heading.label, heading.place,
                                   platform::FittedSize(*heading.label, heading.place.size(),
                                                        "TfrmScoreBoard", heading.text));
        }

        page.bevel = new TBevel(page.box);
        page.bevel->setObjectName(QLatin1String(page.bevelName));
        page.bevel->setGeometry(16, 40, 377, 9);

        const QString prefix = QLatin1String(page.rowPrefix);
        for (int row = 1; row <= 10; ++row) {
            const QString digits = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
            const int top = kRowTop + kRowStep * (row - 1);
            QLabel* const name =
                AddLabel(page.box, prefix + digits, {16, top, 165, 13}, Qt::AlignLeft);
            QLabel* const date = AddLabel(page.box, prefix + QStringLiteral("Date") + digits,
                                          {188, top, 85, 13}, Qt::AlignHCenter);
            QLabel* const score = AddLabel(page.box, prefix + QStringLiteral("Score") + digits,
                                           {292, top, 50, 13}, Qt::AlignHCenter);
            page.names[row - 1] = name;
            page.dates[row - 1] = date;
            page.scores[row - 1] = score;
            // The podium in navy, the winner in bold; from row 5 on only the dates have a colour
            // of their own, the names and scores follow the dialog's window text.
            if (row == 1) {
                for (QLabel* label : {name, date, score}) {
                    label->setFont(bold);
                }
            }
            if (row <= 3) {
                for (QLabel* label : {name, date, score}) {
                    platform::SetTextColor(*label, rz::clNavy);
                }
            } else if (row == 4) {
                for (QLabel* label : {name, date, score}) {
                    platform::SetTextColor(*label, rz::clBlack);
                }
            } else {
                platform::SetTextColor(*date, rz::clBlack);
            }
        }
    }

    OKBtn = new TRzButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    const QRect okPlace(175, 264, 75, 25);
    platform::PlaceAligned(*OKBtn, okPlace,
                           platform::FittedSize(*OKBtn, okPlace.size(), "TfrmScoreBoard", "OK"),
                           Qt::AlignHCenter);
    OKBtn->SetDefault(true);
    OKBtn->SetModalResult(mrOk);
    OKBtn->SetShowFocusRect(true);
    connect(OKBtn, &TRzButton::Click, this, platform::Guarded([this] { OkBtnClick(OKBtn); }));

    FormCreate(this);
}

TfrmMain* TfrmScoreBoard::Owner() const {
    return static_cast<TfrmMain*>(parentWidget());
}

void TfrmScoreBoard::FormCreate(QObject*) {
    const std::array<const Column*, 3> names = {&lblBegin, &lblInter, &lblExpert};
    const std::array<const Column*, 3> dates = {&lblBeginDate, &lblInterDate, &lblExpertDate};
    const std::array<const Column*, 3> scores = {&lblBeginScore, &lblInterScore, &lblExpertScore};
    const auto& best = Owner()->FBest;
    for (int page = 0; page < 3; ++page) {
        for (int row = 0; row < 10; ++row) {
            const TBestplayer& entry = best[10 * page + row];
            QLabel& name = *(*names[page])[row];
            QLabel& date = *(*dates[page])[row];
            QLabel& score = *(*scores[page])[row];
            name.setText(ShownPart(entry.PlayerName, name));
            date.setText(ShownPart(entry.When, date));
            score.setText(QString::number(entry.Score));
            ShowWhole(score);
        }
    }
    if (TAnnouncer::Listening()) {
        MakeRowsReadable();
    }
}

const TfrmScoreBoard::Column& TfrmScoreBoard::Names(int page) const {
    const std::array<const Column*, 3> names = {&lblBegin, &lblInter, &lblExpert};
    return *names[page];
}

void TfrmScoreBoard::MakeRowsReadable() {
    const std::array<const Column*, 3> dates = {&lblBeginDate, &lblInterDate, &lblExpertDate};
    const std::array<const Column*, 3> scores = {&lblBeginScore, &lblInterScore, &lblExpertScore};
    for (int page = 0; page < 3; ++page) {
        for (int row = 0; row < 10; ++row) {
            QLabel* name = Names(page)[row];
            //: What a screen reader reads of a row of the score board: the place, the name, the
            //: date and the score.
            name->setAccessibleName(
                tr("Place %1: %2, %3, score %4")
                    .arg(row + 1)
                    .arg(name->text(), (*dates[page])[row]->text(), (*scores[page])[row]->text()));
            // Only the keyboard reaches a row; a label draws no focus.
            name->setFocusPolicy(Qt::TabFocus);
        }
    }
    // The focus is set before the dialog shows, so that it arrives with the dialog's activation
    // and the screen reader reads the row after the title.
    const int page = Owner()->FLevel - 1;
    const int entry = Owner()->FLastEntry;
    RzPageControl1->SetActivePageIndex(page);
    FocusRow(page, entry / 10 == page ? entry % 10 : 0);
}

void TfrmScoreBoard::FocusRow(int page, int row) {
    Names(page)[std::clamp(row, 0, 9)]->setFocus(Qt::OtherFocusReason);
}

void TfrmScoreBoard::FormActivate(QObject*) {
    RzPageControl1->SetActivePageIndex(Owner()->FLevel - 1);
}

void TfrmScoreBoard::OkBtnClick(QObject*) {
    close();
}

// A modal dialog becomes active as it opens; that is when its page is chosen, before it is drawn.
void TfrmScoreBoard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    platform::CentreOnScreen(*this);
    FormActivate(this);
}

// Without a cancel button Esc closes nothing.
void TfrmScoreBoard::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    const int step = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
    if (step != 0) {
        for (int page = 0; page < 3; ++page) {
            const auto& names = Names(page);
            const auto row = std::find(names.begin(), names.end(), focusWidget());
            if (row != names.end()) {
                FocusRow(page, int(row - names.begin()) + step);
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}
