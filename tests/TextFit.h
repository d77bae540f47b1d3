#pragma once

// Whether every text of a window is shown whole: no label, button, check box, group box caption,
// tab or menu item cut off by its own edges or its parent's, and none running into a neighbour.
// Each control's text is laid out as Qt lays it out (its font, its wrapping, its alignment) and
// the rows it needs are compared with the room the control has.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/RzButton.h"
#include "platform/RzCheckBox.h"
#include "platform/RzGroupBox.h"

namespace textfit {

// A control's text as the player reads it: an accelerator's ampersand is not shown, "&&" shows one.
inline QString Shown(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

// The rows of a text in a font, laid out as QLabel and QPainter lay them out: broken at line feeds
// and, within width, at word boundaries. Each row's rectangle is its own ink, from the text's
// top left.
inline std::vector<QRectF> Rows(const QString& text, const QFont& font, qreal width, bool wrap) {
    QString laidOut = text;
    laidOut.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    std::vector<QRectF> rows;
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? width : 1e6);
        line.setPosition(QPointF(0, y));
        rows.emplace_back(0, y, line.naturalTextWidth(), line.height());
        y += line.height();
    }
    layout.endLayout();
    return rows;
}

// The rows of a plain text as a label whose text can be selected lays them out: as a document,
// whose lines keep their fractions within a paragraph (a message box's long text needs a few
// pixels less than the same text drawn line by line).
inline std::vector<QRectF> DocumentRows(const QString& text, const QFont& font, qreal width) {
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setPlainText(text);
    document.setTextWidth(width);
    document.documentLayout()->documentSize();
    std::vector<QRectF> rows;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            rows.emplace_back(0, layout->position().y() + line.y(), line.naturalTextWidth(),
                              line.height());
        }
    }
    return rows;
}

// What a control shows and where, in its parent's coordinates.
struct Control {
    const QWidget* widget;
    QString text;                  // empty for a control without text
    std::vector<QRect> ink;        // the rows of its text, or its whole face
    std::vector<std::string> cut;  // how its text is cut off by its own edges
};

inline std::string Name(const QWidget& widget) {
    QString path = widget.objectName().isEmpty()
                       ? QString::fromLatin1(widget.metaObject()->className())
                       : widget.objectName();
    for (const QWidget* up = widget.parentWidget(); up && !up->isWindow();
         up = up->parentWidget()) {
        if (!up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_"))) {
            path = up->objectName() + u'/' + path;
        }
    }
    return path.toStdString();
}

inline std::string Size(QSizeF size) {
    return std::to_string(int(std::ceil(size.width()))) + " x " +
           std::to_string(int(std::ceil(size.height())));
}

// Places rows of text in a rectangle by an alignment, in whole pixels.
inline std::vector<QRect> Placed(const std::vector<QRectF>& rows, const QRect& area,
                                 Qt::Alignment alignment) {
    qreal height = 0;
    for (const QRectF& row : rows) {
        height = std::max(height, row.bottom());
    }
    qreal top = area.top();
    if (alignment & Qt::AlignVCenter) {
        top += (area.height() - height) / 2;
    } else if (alignment & Qt::AlignBottom) {
        top += area.height() - height;
    }
    std::vector<QRect> placed;
    for (const QRectF& row : rows) {
        qreal left = area.left();
        if (alignment & Qt::AlignHCenter) {
            left += (area.width() - row.width()) / 2;
        } else if (alignment & Qt::AlignRight) {
            left += area.width() - row.width();
        }
        placed.push_back(QRectF(left, top + row.top(), row.width(), row.height()).toAlignedRect());
    }
    return placed;
}

// Whether rows of text laid out in a rectangle stay inside it.
inline void CheckInside(Control& control, const std::vector<QRectF>& rows, QSizeF room) {
    QSizeF needed;
    for (const QRectF& row : rows) {
        needed = needed.expandedTo(QSizeF(row.width(), row.bottom()));
    }
    // Text rendering rounds each row to whole pixels; a fraction beyond the edge cuts nothing.
    if (needed.width() > room.width() + 0.5 || needed.height() > room.height() + 0.5) {
        control.cut.push_back("needs " + Size(needed) + ", has " + Size(room));
    }
}

inline Control LabelText(const QLabel& label) {
    Control control{&label, label.text(), {}, {}};
    const QRect area = label.contentsRect();
    const bool selectable = label.textInteractionFlags() != Qt::NoTextInteraction &&
                            label.wordWrap() && label.textFormat() == Qt::PlainText;
    const std::vector<QRectF> rows =
        selectable ? DocumentRows(label.text(), label.font(), area.width())
                   : Rows(label.text(), label.font(), area.width(), label.wordWrap());
    CheckInside(control, rows, area.size());
    control.ink = Placed(rows, area.translated(label.pos()), label.alignment());
    return control;
}

// A button's caption: within the dialogs' buttons it keeps clear of the focus rectangle, 4 pixels
// inside the edges; a check box's caption follows its box; Qt's own buttons need their size hint.
inline Control ButtonText(const QAbstractButton& button) {
    Control control{&button, button.text(), {button.geometry()}, {}};
    const std::vector<QRectF> rows = Rows(Shown(button.text()), button.font(), 0, false);
    if (qobject_cast<const TRzButton*>(&button)) {
        CheckInside(control, rows, QSizeF(button.width() - 8, button.height() - 8));
    } else if (const auto* check = qobject_cast<const TRzCheckBox*>(&button)) {
        const int captionLeft = check->BoxRect().right() + 1 + 4;
        CheckInside(control, rows, QSizeF(button.width() - captionLeft, button.height()));
        control.ink = {QRect(button.pos(), QSize(captionLeft, button.height())),
                       Placed(rows,
                              QRect(button.x() + captionLeft, button.y(),
                                    button.width() - captionLeft, button.height()),
                              Qt::AlignLeft | Qt::AlignVCenter)
                           .front()};
    } else if (button.sizeHint().width() > button.width() ||
               button.sizeHint().height() > button.height()) {
        control.cut.push_back("needs " + Size(button.sizeHint()) + ", has " + Size(button.size()));
    }
    return control;
}

// The caption of a group box, where its style draws it.
inline Control GroupBoxTitle(const QGroupBox& box) {
    Control control{&box, box.title(), {}, {}};
    const auto* rz = qobject_cast<const TRzGroupBox*>(&box);
    const QFont font = rz ? rz->CaptionFont() : box.font();
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.fontMetrics = QFontMetrics(font);
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = box.alignment();
    const QRect label =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    const std::vector<QRectF> rows = Rows(Shown(box.title()), font, 0, false);
    CheckInside(control, rows, label.intersected(box.rect()).size());
    control.ink = {label.translated(box.pos())};
    return control;
}

// The controls that show text, and those whose face a text must not run into.
inline std::vector<Control> ControlsOf(const QWidget& parent) {
    std::vector<Control> controls;
    for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisibleTo(&parent)) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            if (!label->text().isEmpty()) {
                controls.push_back(LabelText(*label));
            } else if (!label->pixmap().isNull()) {
                controls.push_back({child, {}, {child->geometry()}, {}});
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(child)) {
            controls.push_back(ButtonText(*button));
        } else if (const auto* box = qobject_cast<const QGroupBox*>(child)) {
            if (!box->title().isEmpty()) {
                controls.push_back(GroupBoxTitle(*box));
            }
        } else if (qobject_cast<const QLineEdit*>(child) ||
                   qobject_cast<const QAbstractSpinBox*>(child) ||
                   qobject_cast<const QAbstractSlider*>(child)) {
            controls.push_back({child, {}, {child->geometry()}, {}});
        }
    }
    return controls;
}

inline std::string Quoted(const QString& text) {
    return "\"" + text.toStdString() + "\"";
}

// The tabs of a tab bar: all of them at the width their captions need (the bar's size hint),
// inside the bar.
inline void CheckTabs(const QTabBar& bar, std::vector<std::string>& misfits) {
    const QSize needed = bar.sizeHint();
    const QRect last = bar.tabRect(bar.count() - 1);
    if (bar.count() > 0 && (bar.width() < needed.width() || last.right() >= bar.width())) {
        misfits.push_back(Name(bar) + " tabs: need " + Size(needed) + ", the bar is " +
                          Size(bar.size()));
    }
}

// Every misfit of the window's shown texts, one readable line each.
inline std::vector<std::string> Misfits(const QWidget& window) {
    std::vector<std::string> misfits;
    std::vector<const QWidget*> parents{&window};
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isVisibleTo(&window) && !child->isWindow()) {
            parents.push_back(child);
        }
    }
    for (const QWidget* parent : parents) {
        if (const auto* bar = qobject_cast<const QTabBar*>(parent)) {
            CheckTabs(*bar, misfits);
        }
        const std::vector<Control> controls = ControlsOf(*parent);
        const QRect room = parent->rect();
        for (const Control& control : controls) {
            if (control.text.isEmpty()) {
                continue;
            }
            const std::string name = Name(*control.widget) + " " + Quoted(control.text);
            for (const std::string& cut : control.cut) {
                misfits.push_back(name + " is cut off: " + cut);
            }
            for (const QRect& ink : control.ink) {
                if (!room.contains(ink)) {
                    misfits.push_back(name + " runs out of " + Name(*parent) + ": " +
                                      std::to_string(ink.right() + 1) + ", " +
                                      std::to_string(ink.bottom() + 1) + " in " +
                                      Size(room.size()));
                }
            }
            for (const Control& other : controls) {
                if (&other == &control || (!other.text.isEmpty() && &other < &control)) {
                    continue;  // each pair of texts once
                }
                const bool meets =
                    std::any_of(control.ink.begin(), control.ink.end(), [&](const QRect& ink) {
                        return std::any_of(other.ink.begin(), other.ink.end(),
                                           [&](const QRect& face) { return ink.intersects(face); });
                    });
                if (meets) {
                    misfits.push_back(name + " runs into " + Name(*other.widget) +
                                      (other.text.isEmpty() ? "" : " " + Quoted(other.text)));
                }
            }
        }
    }
    const QRect screen = window.screen()->availableGeometry();
    if (window.width() > screen.width() || window.height() > screen.height()) {
        misfits.push_back(Name(window) + " is larger than the screen: " + Size(window.size()));
    }
    return misfits;
}

// The items of a menu bar, each shown on the bar (not moved into its overflow).
inline std::vector<std::string> MenuBarMisfits(const QMenuBar& bar) {
    std::vector<std::string> misfits;
    for (QAction* action : bar.actions()) {
        const QRect item = bar.actionGeometry(action);
        if (item.isEmpty() || !bar.rect().contains(item)) {
            misfits.push_back("menu bar item " + Quoted(action->text()) + " is not shown whole");
        }
    }
    return misfits;
}

// The items of an open menu: each with its caption and its shortcut inside the menu, the menu on
// the screen.
inline std::vector<std::string> MenuMisfits(const QMenu& menu) {
    std::vector<std::string> misfits;
    const QFontMetrics metrics(menu.font());
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            continue;
        }
        const QRect item = menu.actionGeometry(action);
        const int needed =
            metrics.horizontalAdvance(Shown(action->text())) +
            metrics.horizontalAdvance(action->shortcut().toString(QKeySequence::NativeText));
        if (item.width() < needed || !menu.rect().contains(item)) {
            misfits.push_back("menu item " + Quoted(action->text()) + " needs " +
                              std::to_string(needed) + ", has " + Size(item.size()));
        }
    }
    const QRect screen = menu.screen()->availableGeometry();
    if (menu.width() > screen.width()) {
        misfits.push_back("the menu is wider than the screen");
    }
    return misfits;
}

// The accelerator letters of the texts, which must differ within one menu or one window; returns
// the texts that share a letter with an earlier one.
inline std::vector<std::string> SharedAccelerators(const std::vector<QString>& texts) {
    std::map<int, QString> taken;
    std::vector<std::string> shared;
    for (const QString& text : texts) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        if (mnemonic.isEmpty()) {
            continue;
        }
        const auto [place, fresh] = taken.emplace(mnemonic[0].toCombined(), text);
        if (!fresh) {
            shared.push_back(Quoted(text) + " and " + Quoted(place->second));
        }
    }
    return shared;
}

// The texts with accelerators of a window's buttons and check boxes.
inline std::vector<QString> AcceleratedTexts(const QWidget& window) {
    std::vector<QString> texts;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&window)) {
            texts.push_back(button->text());
        }
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
        texts.push_back(box->title());
    }
    return texts;
}

}  // namespace textfit
