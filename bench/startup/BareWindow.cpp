// The yardstick for the game's start-up: a Qt Widgets window of the game's shape and nothing
// else. One menu on a menu bar, a client area of fixed size (that of the n x n board, 9 unless the
// one argument gives the side) and a white paint box of the board's size at (8, 8).
//
// usage: bare_window [SIDE]

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>
#include <cstdlib>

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
    const int side = argc > 1 ? std::atoi(argv[1]) : 9;
    auto* client = new QWidget(&window);
    client->setFixedSize(27 * side + 18, 27 * side + 53);
    window.setCentralWidget(client);
    auto* box = new WhiteBox(client);
    box->setGeometry(8, 8, 27 * side + 1, 27 * side + 1);
    window.show();
    return QApplication::exec();
}
