#include "uNewHighScore.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <limits>

#include "Wavez.h"
#include "platform/Application.h"
#include "platform/Filer.h"
#include "platform/Fonts.h"
#include "platform/PaintBox.h"
#include "platform/RzButton.h"
#include "platform/RzColors.h"
#include "platform/RzPanel.h"
#include "platform/Screen.h"
#include "uMain.h"

namespace {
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
    setWindowTitle(QStringLiteral("Tumbix - You're a winner!"));
    setFont(platform::FormFont());
    setFixedSize(393, 153);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 377, 137);
    Panel1->SetColor(rz::clWhite);
    Panel1->SetBevelInner(TPanel::TBevelCut::Raised);
    Panel1->SetBevelOuter(TPanel::TBevelCut::Lowered);

    auto* picture = new TImage(Panel1);
    Image1 = picture;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(9, 9);
    picture->SetPicture(QPixmap(QStringLiteral(":/assets/Image1.png")));

    Label1 = AddLabel(Panel1, "Label1",
                      QStringLiteral("Well done! You have achieved a High Score!"), 50, 9);
    Label1->setFont(platform::NamedFont(QStringLiteral("Arial"), 13, true));
    platform::SetTextColor(*Label1, rz::clBlue);
    Label1->adjustSize();

    ScoreLbl = new QLabel(Panel1);
    ScoreLbl->setObjectName(QStringLiteral("ScoreLbl"));
    ScoreLbl->setGeometry(50, 34, 241, 31);
    ScoreLbl->setWordWrap(true);
    ScoreLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label5 =
        AddLabel(Panel1, "Label5",
                 QStringLiteral("Please, type in your name below to keep it forever!"), 50, 68);

    PlayerName = new QLineEdit(Panel1);
    PlayerName->setObjectName(QStringLiteral("PlayerName"));
    PlayerName->setGeometry(50, 100, 237, 21);
    PlayerName->setMaxLength(std::numeric_limits<int>::max());

    RzButton1 = new TRzButton(QStringLiteral("OK"), Panel1);
    RzButton1->setObjectName(QStringLiteral("RzButton1"));
    RzButton1->setGeometry(292, 96, 75, 25);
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

void TfrmHighScore::showEvent(QShowEvent* event) {
    FActivated = false;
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
