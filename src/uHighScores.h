#pragma once

#include <QDialog>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class TfrmMain;
class TRzButton;
class TRzPageControl;
class TRzTabSheet;

// The score board: the three top-ten tables, one page per level, opening on the current level.
// It only shows the tables; it has no cancel button, so Esc does not close it.
class TfrmScoreBoard : public QDialog {
    Q_OBJECT
public:
    // One column of a page: the labels of rows 1 to 10 (row r at index r - 1).
    using Column = std::array<QLabel*, 10>;

    // Reads the tables and the level from the main window, its owner.
    explicit TfrmScoreBoard(TfrmMain* owner);

    TRzPageControl* RzPageControl1;
    TRzTabSheet* TabSheet1;
    QGroupBox* grbBeginner;
    QLabel* Label3;
    QLabel* Label27;
    QLabel* Label6;
    QFrame* Bevel2;
    Column lblBegin{};
    Column lblBeginDate{};
    Column lblBeginScore{};
    TRzTabSheet* TabSheet2;
    QGroupBox* grpbIntermediate;
    QLabel* Label1;
    QLabel* Label56;
    QLabel* Label2;
    QFrame* Bevel1;
    Column lblInter{};
    Column lblInterDate{};
    Column lblInterScore{};
    TRzTabSheet* TabSheet3;
    QGroupBox* grbExpert;
    QLabel* Label67;
    QLabel* Label89;
    QLabel* Label68;
    QFrame* Bevel3;
    Column lblExpert{};
    Column lblExpertDate{};
    Column lblExpertScore{};
    TRzButton* OKBtn;

    void FormCreate(QObject* Sender);
    void FormActivate(QObject* Sender);
    void OkBtnClick(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TfrmMain* Owner() const;
    // For a screen reader: each row can take the focus and reads whole, and the Up and Down keys
    // go from row to row; the dialog opens on the row of the last ranked game, or on the first.
    void MakeRowsReadable();
    void FocusRow(int page, int row);
    const Column& Names(int page) const;
};
