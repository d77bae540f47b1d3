#include "uNewHighScore.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>
#include <limits>
#include <utility>

#include "Wavez.h"
#include "platform/Application.h"
#include "platform/Filer.h"
#include "platform/Fonts.h"
#include "platform/PaintBox.h"
#include "platform/RzButton.h"
#include "platform/RzColors.h"
#include "platform/RzPanel.h"
#include "platform/Screen.h"
#include "platform/Translated.h"
#include "uMain.h"

namespace {
// The design, laid out for the English texts: the client area, the panel and the places below the
// score's sentence.
constexpr QSize kClientSize(393, 153);
constexpr QRect kPanelPlace(8, 8, 377, 137);
constexpr QRect kScorePlace(50, 34, 241, 31);
constexpr int kRequestTop = 68;
constexpr QRect kNamePlace(50, 100, 237, 21);
constexpr QRect kButtonPlace(292, 96, 75, 25);
// What a text keeps clear of the panel's right edge.
constexpr int kPanelMargin = 5;

const char* const kTitle =
    QT_TRANSLATE_NOOP("TfrmHighScore", "Well done! You have achieved a High Score!");
const char* const kRequest =
    QT_TRANSLATE_NOOP("TfrmHighScore", "Please, type in your name below to keep it forever!");
//: %n is the score, %1 the place won (1 to 10), %2 the level.
const char* const kScoreSentence = QT_TRANSLATE_N_NOOP(
    "TfrmHighScore",
    "You scored %n points! You are in position %1 in the \"%2\" high score table!");

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}
}  // namespace

TfrmHighScore::TfrmHighScore(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmHighScore"));
    setWindowTitle(tr("Tumbix - You're a winner!"));
    setFont(platform::FormFont());
    setFixedSize(kClientSize);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(kPanelPlace);
    Panel1->SetColor(rz::clWhite);
    Panel1->SetBevelInner(TPanel::TBevelCut::Raised);
    Panel1->SetBevelOuter(TPanel::TBevelCut::Lowered);

    auto* picture = new TImage(Panel1);
    Image1 = picture;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(9, 9);
    picture->SetPicture(QPixmap(QStringLiteral(":/assets/Image1.png")));

    Label1 = AddLabel(Panel1, "Label1", tr(kTitle), 50, 9);
    Label1->setFont(platform::NamedFont(QStringLiteral("Arial"), 13, true));
    platform::SetTextColor(*Label1, rz::clBlue);
    Label1->adjustSize();

    ScoreLbl = new QLabel(Panel1);
    ScoreLbl->setObjectName(QStringLiteral("ScoreLbl"));
    ScoreLbl->setGeometry(kScorePlace);
    ScoreLbl->setWordWrap(true);
    ScoreLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label5 = AddLabel(Panel1, "Label5", tr(kRequest), 50, kRequestTop);

    PlayerName = new QLineEdit(Panel1);
    PlayerName->setObjectName(QStringLiteral("PlayerName"));
    PlayerName->setGeometry(kNamePlace);
    PlayerName->setMaxLength(std::numeric_limits<int>::max());
    //: What screen readers call the field of the name.
    PlayerName->setAccessibleName(tr("Your name"));

    RzButton1 = new TRzButton(tr("OK"), Panel1);
    RzButton1->setObjectName(QStringLiteral("RzButton1"));
    RzButton1->setGeometry(kButtonPlace);
    RzButton1->SetDefault(true);
    RzButton1->SetModalResult(mrOk);
    RzButton1->SetShowFocusRect(false);
    connect(RzButton1, &TRzButton::Click, this,
            platform::Guarded([this] { Button1Click(RzButton1); }));

    setTabOrder(PlayerName, RzButton1);
    PlayerName->setFocus();

    wveNewHighScore = new TWaveFile(this);
    wveNewHighScore->setObjectName(QStringLiteral("wveNewHighScore"));
    platform::ReadFormResource(*this);
}

QString TfrmHighScore::ScoreText(qint32 score, int place, const QString& level) {
    QString text = tr(kScoreSentence, nullptr, score);
    // Qt words counts from zero up; a negative score, which only a hand-edited table can rank,
    // takes the first form with its number as it is.
    if (score < 0) {
        text.replace(QStringLiteral("%n"), QString::number(score));
    }
    return text.arg(place).arg(level);
}

// A translation that needs more room than the English texts widens the dialog (a longer title,
// request or button) or heightens it (a sentence of the score on more rows); English keeps the
// design.
void TfrmHighScore::FitTexts() {
    int wider = 0;
    for (const auto& [label, source] : {std::pair{Label1, kTitle}, std::pair{Label5, kRequest}}) {
        if (platform::IsTranslated("TfrmHighScore", source)) {
            wider =
                std::max(wider, label->x() + label->width() + kPanelMargin - kPanelPlace.width());
        }
    }
    const QSize button =
        platform::FittedSize(*RzButton1, kButtonPlace.size(), "TfrmHighScore", "OK");
    const int buttonWider = button.width() - kButtonPlace.width();
    const int scoreWidth = kScorePlace.width() + wider + buttonWider;
    const int taller =
        platform::IsTranslated("TfrmHighScore", kScoreSentence)
            ? std::max(0, ScoreLbl->heightForWidth(scoreWidth) - kScorePlace.height())
            : 0;
    const QSize grown(wider + buttonWider, taller);

    setFixedSize(kClientSize + grown);
    Panel1->resize(kPanelPlace.size() + grown);
    ScoreLbl->resize(scoreWidth, kScorePlace.height() + taller);
    Label5->move(Label5->x(), kRequestTop + taller);
    PlayerName->setGeometry(kNamePlace.translated(0, taller).adjusted(0, 0, wider, 0));
    RzButton1->setGeometry(QRect(kButtonPlace.topLeft() + QPoint(wider, taller), button));
}

void TfrmHighScore::showEvent(QShowEvent* event) {
    FActivated = false;
    FitTexts();
    PlayerName->setFocus();
    QDialog::showEvent(event);
    // Centred on the screen, not on the main window.
    if (!event->spontaneous()) {
        platform::CentreOnScreen(*this);
    }
}

// Without a cancel button Esc closes nothing: the name is taken when OK is pressed.
void TfrmHighScore::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The clap belongs to the dialog's opening, not to every return from another application.
void TfrmHighScore::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !FActivated) {
        FActivated = true;
        FormActivate(this);
    }
}

void TfrmHighScore::FormActivate(QObject*) {
    const auto* main = qobject_cast<const TfrmMain*>(parent());
    if (main && main->FSoundOn) {
        // Reported here, so that a failed clap never unwinds through the dialog's event code.
        TApplication::HandleExceptions([this] { wveNewHighScore->Play(); });
    }
}

void TfrmHighScore::Button1Click(QObject*) {
    close();
}
