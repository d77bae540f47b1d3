#include "uAbout.h"

#include <QKeyEvent>
#include <QLabel>

#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/PaintBox.h"
#include "platform/RzButton.h"
#include "platform/RzColors.h"
#include "platform/RzPanel.h"

namespace {
// Four paragraphs separated by two carriage returns; the author's name after a single one.
const QString kCredits = QStringLiteral(
    "Tumbix! is a desktop puzzle: line up balls of one colour to clear them from the board."
    "\r\r"
    "This program is freeware."
    "\r\r"
    "Many thanks to everyone who tested it."
    "\r\r"
    "Comments, tips, faults found or questions are welcome:"
    "\r"
    "Quillo - quillo@example.com");

// A label breaks plain text only at line feeds; a carriage return would show as a blank.
QString WithLineFeeds(QString text) {
    return text.replace(u'\r', u'\n');
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Vontar:"));
    setFont(platform::FormFont());
    setFixedSize(293, 206);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(4, 8, 285, 193);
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

    lblVersion = new QLabel(QStringLiteral("Version "), Panel1);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->move(48, 48);

    Comments = new QLabel(WithLineFeeds(kCredits), Panel1);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setFont(platform::NamedFont(QStringLiteral("Small Fonts"), 9));
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Comments->setGeometry(8, 72, 263, 110);

    OKButton = new TRzButton(QStringLiteral("OK"), Panel1);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(202, 160, 75, 25);
    OKButton->SetDefault(true);
    OKButton->SetModalResult(mrOk);
    OKButton->SetShowFocusRect(false);
    connect(OKButton, &TRzButton::Click, this,
            platform::Guarded([this] { OKButtonClick(OKButton); }));

    FormCreate(this);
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
