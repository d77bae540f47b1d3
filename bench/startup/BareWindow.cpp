// The yardstick for the game's start-up: a Qt Widgets window of the game's shape and nothing
// else. One menu on a menu bar, a client area of fixed size (that of the 9 x 9 board) and a white
// 244 x 244 paint box at (8, 8).

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {
class WhiteBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("&New"));
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    auto* client = new QWidget(&window);
    client->setFixedSize(261, 296);
    window.setCentralWidget(client);
    auto* box = new WhiteBox(client);
    box->setGeometry(8, 8, 244, 244);
    window.show();
    return QApplication::exec();
}
