#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class TPanel;
class TRzButton;
class TWaveFile;

// The dialog that congratulates a player whose score enters the top ten and takes a name.
class TfrmHighScore : public QDialog {
    Q_OBJECT
public:
    // The owner is the main window, whose sound option decides whether the clap plays.
    explicit TfrmHighScore(QWidget* owner = nullptr);

    TPanel* Panel1;
    QLabel* Image1;
    QLabel* Label1;
    QLabel* ScoreLbl;
    QLabel* Label5;
    QLineEdit* PlayerName;
    TRzButton* RzButton1;
    TWaveFile* wveNewHighScore;

    // The sentence that ScoreLbl shows: the final score, the place won (1 to 10) and the name of
    // the level.
    static QString ScoreText(qint32 score, int place, const QString& level);

    void FormActivate(QObject* Sender);
    void Button1Click(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitTexts();

    bool FActivated = false;  // the dialog's first activation since it was shown
};
