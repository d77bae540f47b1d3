#include "BoardAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <array>
#include <vector>

#include "platform/PaintBox.h"
#include "uMain.h"

namespace {

constexpr int kPitch = 27;

// By cell value, as the ball pictures show them: the colour alone, and the ball of that colour.
constexpr std::array<const char*, 8> kBallNames = {
    //: A ball's colour in the list of the next balls that screen readers read ("Next balls: red,
    //: magic, yellow").
    QT_TRANSLATE_NOOP("TfrmMain", "blue"),   QT_TRANSLATE_NOOP("TfrmMain", "red"),
    QT_TRANSLATE_NOOP("TfrmMain", "green"),  QT_TRANSLATE_NOOP("TfrmMain", "grey"),
    QT_TRANSLATE_NOOP("TfrmMain", "yellow"), QT_TRANSLATE_NOOP("TfrmMain", "violet"),
    QT_TRANSLATE_NOOP("TfrmMain", "black"),  QT_TRANSLATE_NOOP("TfrmMain", "magic")};
constexpr std::array<const char*, 8> kBallTexts = {
    //: What a cell holds, as screen readers read it ("Row 3, column 5, red ball").
    QT_TRANSLATE_NOOP("TfrmMain", "blue ball"),   QT_TRANSLATE_NOOP("TfrmMain", "red ball"),
    QT_TRANSLATE_NOOP("TfrmMain", "green ball"),  QT_TRANSLATE_NOOP("TfrmMain", "grey ball"),
    QT_TRANSLATE_NOOP("TfrmMain", "yellow ball"), QT_TRANSLATE_NOOP("TfrmMain", "violet ball"),
    QT_TRANSLATE_NOOP("TfrmMain", "black ball"),  QT_TRANSLATE_NOOP("TfrmMain", "magic ball")};

const TfrmMain* MainOf(const QWidget* board) {
    return board ? qobject_cast<const TfrmMain*>(board->window()) : nullptr;
}

// The cell of a point of the screen, or -1 off the cells.
int CellAtGlobal(const TPaintBox& board, const TfrmMain& frm, const QPoint& global) {
    const QPoint pixel = board.ImagePixelAt(board.mapFromGlobal(QPointF(global)));
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= frm.FBoardPixels ||
        pixel.y() >= frm.FBoardPixels) {
        return -1;
    }
    return frm.CellIndex(pixel.x() / kPitch, pixel.y() / kPitch);
}

// One cell of the board. It holds no state of its own: everything is read from the main window
// when asked, so a cell reads right after every change of the game. A cell that the board no
// longer has (made on a larger board, asked after a change of level) or whose board is gone reads
// as invalid, and every read first asks whether it still exists.
class TCellAccessible : public QAccessibleInterface {
public:
    TCellAccessible(TPaintBox* board, int cell) : FBoard(board), FCell(cell) {}

    bool isValid() const override { return Main() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return isValid() ? FBoard->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return FBoard ? QAccessible::queryAccessibleInterface(FBoard) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        const TfrmMain* frm = Main();
        return frm && t == QAccessible::Name ? CellText(*frm, FCell) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        const TfrmMain* frm = Main();
        if (!frm) {
            return {};
        }
        const QPoint at = frm->CellCoords(FCell);
        const QRect area =
            FBoard->AreaShowing(QRect(kPitch * at.x(), kPitch * at.y(), kPitch + 1, kPitch + 1));
        return {FBoard->mapToGlobal(area.topLeft()), area.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        const TfrmMain* frm = Main();
        if (!frm) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.focused = frm->CueCell() == FCell;
        return state;
    }

    int Cell() const { return FCell; }

private:
    // The main window while the cell is on its board, else null.
    const TfrmMain* Main() const {
        const TfrmMain* frm = MainOf(FBoard);
        return frm && FCell >= 0 && FCell < frm->FCellCount ? frm : nullptr;
    }

    QPointer<TPaintBox> FBoard;
    const int FCell;
};

// The board: a table whose children are its cells, row by row, and whose focused child is the
// cell under the keyboard's cue while the cue shows.
class TBoardAccessible : public QAccessibleWidget {
public:
    explicit TBoardAccessible(TPaintBox* board)
        : QAccessibleWidget(board, QAccessible::Table), FBoard(board) {}
    // The cells' interfaces belong to Qt's registry of interfaces, which lets them go only here.
    ~TBoardAccessible() override {
        for (const QAccessible::Id id : FCells) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }
    TBoardAccessible(const TBoardAccessible&) = delete;
    TBoardAccessible& operator=(const TBoardAccessible&) = delete;

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return BoardText(*MainOf(FBoard));
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return MainOf(FBoard)->FCellCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        if (static_cast<int>(FCells.size()) <= index) {
            FCells.resize(index + 1, 0);
        }
        if (FCells[index] == 0) {
            FCells[index] =
                QAccessible::registerAccessibleInterface(new TCellAccessible(FBoard, index));
        }
        return QAccessible::accessibleInterface(FCells[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const TCellAccessible*>(child);
        return cell && cell->Cell() < childCount() ? cell->Cell() : -1;
    }
    QAccessibleInterface* focusChild() const override {
        const int cell = MainOf(FBoard)->CueCell();
        return cell >= 0 ? child(cell) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return child(CellAtGlobal(*FBoard, *MainOf(FBoard), QPoint(x, y)));
    }

private:
    TPaintBox* FBoard;
    mutable std::vector<QAccessible::Id> FCells;  // by cell, 0 until first asked for
};

QAccessibleInterface* BoardFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("TPaintBox") ||
        object->objectName() != QLatin1String("pbGrid")) {
        return nullptr;
    }
    auto* board = static_cast<TPaintBox*>(object);
    return MainOf(board) ? new TBoardAccessible(board) : nullptr;
}

}  // namespace

QString BallName(qint8 value) {
    return value >= 0 && value < static_cast<int>(kBallNames.size())
               ? TfrmMain::tr(kBallNames[value])
               : QString();
}

QString BallText(qint8 value) {
    return value >= 0 && value < static_cast<int>(kBallTexts.size())
               ? TfrmMain::tr(kBallTexts[value])
               : QString();
}

QString BoardText(const TfrmMain& frm) {
    //: What screen readers read of the board: its side, which is both its columns and its rows.
    return TfrmMain::tr("Board, %n by %n cells", nullptr, frm.FCols);
}

QString CellText(const TfrmMain& frm, int cell) {
    const QPoint at = frm.CellCoords(cell);
    const qint8 value = frm.FBoard.FCells[cell];
    const QString content = value < 0 ? TfrmMain::tr("empty") : BallText(value);
    //: What screen readers read of a cell: its row, its column and what it holds ("empty", "red
    //: ball"), and whether its ball is selected.
    const QString text = cell == frm.FSelectedCell ? TfrmMain::tr("Row %1, column %2, %3, selected")
                                                   : TfrmMain::tr("Row %1, column %2, %3");
    return text.arg(at.y() + 1).arg(at.x() + 1).arg(content);
}

void InstallBoardAccessible() {
    QAccessible::installFactory(BoardFactory);
}

void AnnounceCell(QWidget* board, int cell, QAccessible::Event what) {
    // Nothing is built for nobody: without a listener Qt keeps no interfaces.
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(board, what);
    event.setChild(cell);
    QAccessible::updateAccessibility(&event);
}
