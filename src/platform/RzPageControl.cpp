/*
 * Builds a tab widget whose tabs are 19 pixels high and never show focus, by installing TRzTabBar
 * in place of the default bar. AddPage creates a TRzTabSheet for each page, and Pages hands the
 * sheets back by index.
 */
#include "platform/RzPageControl.h"

#include <QStyleOptionTab>
#include <QTabBar>

namespace {
constexpr int kTabHeight = 19;

class TRzTabBar : public QTabBar {
public:
    explicit TRzTabBar(QWidget* parent) : QTabBar(parent) {}

protected:
    QSize tabSizeHint(int index) const override {
        // Keeps the style's width and fixes only the height.
        return {QTabBar::tabSizeHint(index).width(), kTabHeight};
    }
    QSize minimumTabSizeHint(int index) const override {
        return {QTabBar::minimumTabSizeHint(index).width(), kTabHeight};
    }
    // The tabs take the focus but never show it.
    void initStyleOption(QStyleOptionTab* option, int tabIndex) const override {
        QTabBar::initStyleOption(option, tabIndex);
        // Clearing HasFocus hides the focus indicator while the tabs can still take focus.
        option->state &= ~QStyle::State_HasFocus;
    }
};
}  // namespace

TRzTabSheet::TRzTabSheet(const QString& caption, QWidget* parent)
    : QWidget(parent), FCaption(caption) {}

TRzPageControl::TRzPageControl(QWidget* parent) : QTabWidget(parent) {
    // Installed in the constructor, before any page exists.
    setTabBar(new TRzTabBar(this));
}

TRzTabSheet* TRzPageControl::AddPage(const QString& caption) {
    auto* page = new TRzTabSheet(caption, this);
    addTab(page, caption);
    return page;
}

TRzTabSheet* TRzPageControl::Pages(int index) const {
    // Returns null for an index out of range and for a page that is not a TRzTabSheet.
    return qobject_cast<TRzTabSheet*>(widget(index));
}
