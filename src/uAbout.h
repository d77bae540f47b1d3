#pragma once

#include <QDialog>

class QLabel;
class TPanel;
class TRzButton;

// The program's version, in the main window's caption and in the About box.
inline const QString kVersion = QStringLiteral("v1.25");

// The About box: the program's name, version and credits. Created once at start-up and shown
// modelessly by the About command; closing it only hides it.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    TPanel* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* lblVersion;
    QLabel* Comments;
    TRzButton* OKButton;

    void FormCreate(QObject* Sender);
    void OKButtonClick(QObject* Sender);

protected:
    // Esc does not close the box: it has no cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitTexts();
};
