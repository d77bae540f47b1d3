#include "uAbout.h"

#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/PaintBox.h"
#include "platform/RzButton.h"
#include "platform/RzColors.h"
#include "platform/RzPanel.h"
#include "platform/Translated.h"

namespace {
// Four paragraphs separated by two carriage returns; the author's name after a single one.
//: The credits: four paragraphs separated by two carriage returns, the author's name and address
//: after one.
const char* const kCredits = QT_TRANSLATE_NOOP(
    "TAboutBox",
    "Tumbix! is a desktop puzzle: line up balls of one colour to clear them from the board."
    "\r\r"
    "This program is freeware."
    "\r\r"
    "Many thanks to everyone who tested it."
    "\r\r"
    "Comments, tips, faults found or questions are welcome:"
    "\r"
    "Quillo - quillo@example.com");

// The design, laid out for the English texts.
constexpr QSize kClientSize(293, 206);
constexpr QRect kPanelPlace(4, 8, 285, 193);
constexpr QRect kCreditsPlace(8, 72, 263, 110);
constexpr QRect kButtonPlace(202, 160, 75, 25);
// Between the credits and the button below them.
constexpr int kButtonGap = 4;

// A label breaks plain text only at line feeds; a carriage return would show as a blank.
QString WithLineFeeds(QString text) {
    return text.replace(u'\r', u'\n');
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    //: The caption of the About box; Vontar is a name.
    setWindowTitle(tr("About Vontar:"));
    setFont(platform::FormFont());
    setFixedSize(kClientSize);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(kPanelPlace);
    Panel1->SetColor(rz::clWhite);
    Panel1->SetBevelInner(TPanel::TBevelCut::Raised);
    Panel1->SetBevelOuter(TPanel::TBevelCut::Lowered);

    auto* icon = new TImage(Panel1);
    ProgramIcon = icon;
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->move(8, 16);
    icon->SetPicture(QPixmap(QStringLiteral(":/assets/ProgramIcon.png")));

    ProductName = new QLabel(QStringLiteral("Tumbix!"), Panel1);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->setFont(platform::NamedFont(QStringLiteral("Coolsville"), 24));
    platform::SetTextColor(*ProductName, rz::clPurple);
    ProductName->move(48, 16);
    ProductName->adjustSize();

    //: Followed by the version and its date: "Version v1.25 - 24-Apr-2003".
    lblVersion = new QLabel(tr("Version "), Panel1);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->move(48, 48);

    Comments = new QLabel(WithLineFeeds(tr(kCredits)), Panel1);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setFont(platform::NamedFont(QStringLiteral("Small Fonts"), 9));
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Comments->setGeometry(kCreditsPlace);

    OKButton = new TRzButton(tr("OK"), Panel1);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(kButtonPlace);
    OKButton->SetDefault(true);
    OKButton->SetModalResult(mrOk);
    OKButton->SetShowFocusRect(false);
    connect(OKButton, &TRzButton::Click, this,
            platform::Guarded([this] { OKButtonClick(OKButton); }));

    FormCreate(this);
    FitTexts();
}

// Translated credits that reach down to the button move it down, and a longer caption of the
// button widens it to the left; the box grows with them. English keeps the design.
void TAboutBox::FitTexts() {
    int taller = 0;
    if (platform::IsTranslated("TAboutBox", kCredits)) {
        const int credits = Comments->heightForWidth(kCreditsPlace.width());
        Comments->resize(kCreditsPlace.width(), std::max(kCreditsPlace.height(), credits));
        taller = std::max(0, kCreditsPlace.top() + credits + kButtonGap - kButtonPlace.top());
    }
    const QSize button = platform::FittedSize(*OKButton, kButtonPlace.size(), "TAboutBox", "OK");
    platform::PlaceAligned(*OKButton, kButtonPlace.translated(0, taller), button, Qt::AlignRight);
    Panel1->resize(kPanelPlace.width(), kPanelPlace.height() + taller);
    setFixedSize(kClientSize + QSize(0, taller));
}

void TAboutBox::FormCreate(QObject*) {
    lblVersion->setText(lblVersion->text() + kVersion + QStringLiteral(" - ") +
                        QStringLiteral("24-Apr-2003"));
    lblVersion->adjustSize();
}

void TAboutBox::OKButtonClick(QObject*) {
    hide();
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
