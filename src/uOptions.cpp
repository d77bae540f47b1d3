#include "uOptions.h"

#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <array>

#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/MessageDlg.h"
#include "platform/RzButton.h"
#include "platform/RzCheckBox.h"
#include "platform/RzColors.h"
#include "platform/RzGroupBox.h"
#include "platform/RzLabel.h"
#include "platform/RzSpinner.h"
#include "platform/RzTrackBar.h"
#include "platform/Screen.h"
#include "platform/Translated.h"
#include "uMain.h"

namespace {
const char* const kNewGameQuestion = QT_TRANSLATE_NOOP(
    "TfrmOptions",
    "You've changed the options in the middle of a game.\n\rDo you want to start a new game and "
    "lose your current score?");
const char* const kEnableSound = QT_TRANSLATE_NOOP("TfrmOptions", "Enable Sound");
const char* const kBallSymbols = QT_TRANSLATE_NOOP("TfrmOptions", "Symbols on balls");
//: Beside a number: how many times larger than its own size the board is shown (1, 2, 3...).
const char* const kZoom = QT_TRANSLATE_NOOP("TfrmOptions", "Board zoom");
const char* const kOK = QT_TRANSLATE_NOOP("TfrmOptions", "OK");
const char* const kCancel = QT_TRANSLATE_NOOP("TfrmOptions", "Cancel");

// The track bar's positions, from the bottom.
constexpr int kNever = 0;
constexpr int kRare = 1;
constexpr int kFrequent = 2;
constexpr int kRareThreshold = 97;
constexpr int kFrequentThreshold = 94;

// The form grew by a row below the group boxes for "Symbols on balls", and by another for the
// zoom; the buttons keep their places at that size, and their distances to the right and bottom
// edges when it is resized.
constexpr int kDesignWidth = 222;
constexpr int kDesignHeight = 204;
constexpr QSize kButtonSize(75, 25);
constexpr int kButtonRight = 2;  // the buttons' distance to the right edge
constexpr int kButtonGap = 8;    // between the magic ball's box and the buttons
constexpr int kBoxRight = 5;     // the general box's distance to the right edge
constexpr int kBoxMargin = 8;    // between a box's controls and its right edge
constexpr QSize kSoundSize(109, 17);
constexpr QPoint kSymbolsAt(12, 154);
constexpr QSize kSymbolsSize(129, 17);
constexpr int kSymbolsGap = 4;  // between the symbols' check box and the buttons
// The zoom's spinner and its label as the number of colours has them, in the next row.
constexpr QPoint kZoomAt(12, 176);
constexpr QPoint kZoomLabelAt(88, 178);
constexpr int kOkTop = 118;
constexpr int kCancelTop = 146;

TRzGroupBox* AddGroupBox(QWidget* parent, const char* name, const QString& caption,
                         const QRect& place) {
    auto* box = new TRzGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    box->SetCaptionColor(rz::clMaroon);
    box->SetCaptionBold(true);
    return box;
}

TRzLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, QPoint at) {
    auto* label = new TRzLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(platform::FormFont());
    label->SetFontColor(rz::clBlack);
    label->move(at);
    label->adjustSize();
    return label;
}

TRzCheckBox* AddCheckBox(QWidget* parent, const char* name, const QString& caption,
                         const QRect& place) {
    auto* box = new TRzCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    box->setFont(platform::FormFont());
    platform::SetTextColor(*box, rz::clBlack);
    box->SetFrameColor(rz::kCheckFrame);
    box->SetHighlightColor(rz::kCheckHighlight);
    box->SetHotTrackColor(rz::kHotTrack);
    return box;
}

TRzButton* AddButton(QWidget* parent, const char* name, const QString& caption, int top,
                     int modalResult) {
    auto* button = new TRzButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(kDesignWidth - kButtonRight - kButtonSize.width(), top, kButtonSize.width(),
                        kButtonSize.height());
    button->SetModalResult(modalResult);
    button->SetShowFocusRect(false);
    return button;
}
}  // namespace

TfrmOptions::TfrmOptions(TfrmMain* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Options"));
    setFont(platform::FormFont());

    RzGroupBox2 = AddGroupBox(this, "RzGroupBox2", tr("General"), {4, 4, 213, 69});

    chkEnableSound =
        AddCheckBox(RzGroupBox2, "chkEnableSound", tr(kEnableSound), QRect({8, 16}, kSoundSize));
    chkEnableSound->setChecked(true);

    RzSpinner1 = new TRzSpinner(RzGroupBox2);
    RzSpinner1->setObjectName(QStringLiteral("RzSpinner1"));
    RzSpinner1->SetMin(4);
    RzSpinner1->SetMax(7);
    RzSpinner1->SetIncrement(1);
    RzSpinner1->SetValue(7);
    RzSpinner1->move(8, 40);
    RzSpinner1->resize(65, RzSpinner1->sizeHint().height());

    RzLabel4 = AddLabel(RzGroupBox2, "RzLabel4", tr("Number of colours"), {84, 42});
    // Screen readers name the spinner by its label, and the track bar by its box and position.
    RzSpinner1->setAccessibleName(RzLabel4->text());

    RzGroupBox1 = AddGroupBox(this, "RzGroupBox1", tr("Magic Ball"), {4, 76, 133, 73});

    RzTrackBar1 = new TRzTrackBar(RzGroupBox1);
    RzTrackBar1->setObjectName(QStringLiteral("RzTrackBar1"));
    RzTrackBar1->setGeometry(12, 16, 49, 53);
    RzTrackBar1->SetMin(kNever);
    RzTrackBar1->SetMax(kFrequent);
    RzTrackBar1->SetPosition(kNever);

    RzLabel3 = AddLabel(RzGroupBox1, "RzLabel3", tr("Frequent"), {64, 20});
    RzLabel2 = AddLabel(RzGroupBox1, "RzLabel2", tr("Rare"), {64, 36});
    RzLabel1 = AddLabel(RzGroupBox1, "RzLabel1", tr("Never"), {64, 52});

    chkBallSymbols =
        AddCheckBox(this, "chkBallSymbols", tr(kBallSymbols), QRect(kSymbolsAt, kSymbolsSize));

    spnZoom = new TRzSpinner(this);
    spnZoom->setObjectName(QStringLiteral("spnZoom"));
    spnZoom->SetMin(1);
    spnZoom->SetMax(1);
    spnZoom->SetIncrement(1);
    spnZoom->SetValue(1);
    spnZoom->move(kZoomAt);
    spnZoom->resize(RzSpinner1->size());
    lblZoom = AddLabel(this, "lblZoom", tr(kZoom), kZoomLabelAt);
    spnZoom->setAccessibleName(lblZoom->text());

    btnOK = AddButton(this, "btnOK", tr(kOK), kOkTop, mrOk);
    btnOK->SetDefault(true);
    connect(btnOK, &TRzButton::Click, this, platform::Guarded([this] { btnOKClick(btnOK); }));
    btnCancel = AddButton(this, "btnCancel", tr(kCancel), kCancelTop, mrCancel);
    btnCancel->SetCancel(true);

    // Bound after the design values are set, as a form's handlers are after it is read.
    connect(RzTrackBar1, &TRzTrackBar::Changed, this,
            platform::Guarded([this] { RzTrackBar1Change(RzTrackBar1); }));
    connect(RzSpinner1, &TRzSpinner::Changed, this,
            platform::Guarded([this] { RzTrackBar1Change(RzSpinner1); }));
    connect(RzTrackBar1, &TRzTrackBar::Changed, this, [this] { NameTrackBar(); });
    NameTrackBar();

    FitTexts();
}

// A translation that needs more room than the English texts widens the check box, the buttons and
// the boxes that hold them, and the dialog with them; English keeps the design.
void TfrmOptions::FitTexts() {
    chkEnableSound->resize(
        platform::FittedSize(*chkEnableSound, kSoundSize, "TfrmOptions", kEnableSound));
    chkBallSymbols->resize(
        platform::FittedSize(*chkBallSymbols, kSymbolsSize, "TfrmOptions", kBallSymbols));
    for (TRzGroupBox* box : {RzGroupBox2, RzGroupBox1}) {
        int width = std::max(box->width(), box->CaptionWidth());
        for (const QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            width = std::max(width, control->geometry().right() + 1 + kBoxMargin);
        }
        box->resize(width, box->height());
    }
    const QSize button =
        platform::FittedSize(*btnOK, kButtonSize, "TfrmOptions", kOK)
            .expandedTo(platform::FittedSize(*btnCancel, kButtonSize, "TfrmOptions", kCancel));
    btnOK->resize(button);
    btnCancel->resize(button);
    resize(
        std::max(
            {kDesignWidth, RzGroupBox2->geometry().right() + 1 + kBoxRight,
             RzGroupBox1->geometry().right() + 1 + kButtonGap + button.width() + kButtonRight,
             chkBallSymbols->geometry().right() + 1 + kSymbolsGap + button.width() + kButtonRight,
             lblZoom->geometry().right() + 1 + kBoxMargin}),
        kDesignHeight);
    PlaceButtons(size());
}

// The buttons keep their distances to the right and bottom edges; the group boxes stay put.
void TfrmOptions::PlaceButtons(const QSize& size) {
    btnOK->move(size.width() - kButtonRight - btnOK->width(),
                size.height() - (kDesignHeight - kOkTop));
    btnCancel->move(size.width() - kButtonRight - btnCancel->width(),
                    size.height() - (kDesignHeight - kCancelTop));
}

TfrmMain* TfrmOptions::Owner() const {
    return static_cast<TfrmMain*>(parentWidget());
}

void TfrmOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    platform::CentreOnScreen(*this);
    FormShow(this);
}

void TfrmOptions::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlaceButtons(event->size());
}

void TfrmOptions::FormShow(QObject*) {
    const TfrmMain* main = Owner();
    FChanged = false;
    chkEnableSound->setChecked(main->FSoundOn);
    chkBallSymbols->setChecked(main->FBallSymbols);
    spnZoom->SetMax(main->MaxZoom());
    spnZoom->SetValue(main->ZoomShown());
    FLoading = true;
    RzTrackBar1->SetPosition(!main->FMagicOn                      ? kNever
                             : main->FMagicFreq == kRareThreshold ? kRare
                                                                  : kFrequent);
    // The spinner shows a number outside its range as the nearer bound.
    RzSpinner1->SetValue(main->FNumColours);
    FLoading = false;
}

void TfrmOptions::NameTrackBar() {
    const std::array<const QLabel*, 3> positions = {RzLabel1, RzLabel2, RzLabel3};
    //: What screen readers call the track bar of the magic balls: the box's caption ("Magic
    //: Ball") and the position's label ("Never", "Rare", "Frequent").
    RzTrackBar1->setAccessibleName(tr("%1: %2").arg(
        RzGroupBox1->title(),
        positions[std::clamp(RzTrackBar1->Position(), kNever, kFrequent)]->text()));
}

void TfrmOptions::RzTrackBar1Change(QObject*) {
    if (!FLoading) {
        FChanged = true;
    }
}

void TfrmOptions::btnOKClick(QObject*) {
    TfrmMain* main = Owner();
    main->FSoundOn = chkEnableSound->isChecked();
    switch (RzTrackBar1->Position()) {
        case kNever:
            main->FMagicOn = false;
            main->FMagicFreq = 0;
            break;
        case kRare:
            main->FMagicOn = true;
            main->FMagicFreq = kRareThreshold;
            break;
        default:
            main->FMagicOn = true;
            main->FMagicFreq = kFrequentThreshold;
            break;
    }
    main->FNumColours = RzSpinner1->Value();
    if (main->FBallSymbols != chkBallSymbols->isChecked()) {
        main->FBallSymbols = chkBallSymbols->isChecked();
        main->RedrawBalls();
    }
    // A zoom lowered to fit the screen stays the player's choice unless the spinner moves.
    if (spnZoom->Value() != main->ZoomShown()) {
        main->SetZoom(spnZoom->Value());
    }
    if (FChanged && main->FBoard.FFreeCells != main->FCellCount &&
        platform::MessageDlg(tr(kNewGameQuestion), platform::TMsgDlgType::mtWarning,
                             platform::mbYes | platform::mbNo) == platform::mrYes) {
        main->NewGame();
    }
}
