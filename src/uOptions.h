#pragma once

#include <QDialog>

class TfrmMain;
class TRzButton;
class TRzCheckBox;
class TRzGroupBox;
class TRzLabel;
class TRzSpinner;
class TRzTrackBar;

// The options dialog: sound, the number of colours a game starts with, magic balls, symbols on
// the balls and the board's zoom.
// OK applies the controls to the main window and may start a new game; Cancel, Esc and the close
// button change nothing.
class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    // Reads and writes the options of the main window, its owner.
    explicit TfrmOptions(TfrmMain* owner);

    TRzGroupBox* RzGroupBox2;
    TRzCheckBox* chkEnableSound;
    TRzSpinner* RzSpinner1;
    TRzLabel* RzLabel4;
    TRzGroupBox* RzGroupBox1;
    TRzTrackBar* RzTrackBar1;
    TRzLabel* RzLabel3;
    TRzLabel* RzLabel2;
    TRzLabel* RzLabel1;
    TRzCheckBox* chkBallSymbols;
    // The zoom in force, from 1 to the largest that fits the screen.
    TRzSpinner* spnZoom;
    TRzLabel* lblZoom;
    TRzButton* btnOK;
    TRzButton* btnCancel;

    void FormShow(QObject* Sender);
    // The change of both the track bar and the spinner.
    void RzTrackBar1Change(QObject* Sender);
    void btnOKClick(QObject* Sender);

    // Read-only views of the state, for tests.
    bool Loading() const { return FLoading; }
    bool Changed() const { return FChanged; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TfrmMain* Owner() const;
    void FitTexts();
    // Names the track bar for screen readers by its box and the label of its position.
    void NameTrackBar();
    void PlaceButtons(const QSize& size);

    bool FLoading = false;
    bool FChanged = false;
};
