/*
 * Checks TRzPageControl. AddPage creates and returns one TRzTabSheet per caption, Pages and
 * PageCount index the sheets, and SetActivePageIndex keeps exactly one sheet visible. A plain
 * QTabWidget built alongside shows that the focus rectangle would otherwise appear on the tabs.
 */
#include <gmock/gmock.h>

#include <QDialog>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <vector>

#include "ControlDriver.h"
#include "platform/RzPageControl.h"

using namespace controls;

TEST(RzPageControl, HoldsCaptionedPagesAndShowsTheActiveOne) {
    QDialog dialog;
    dialog.resize(424, 293);
    TRzPageControl pages(&dialog);
    pages.setGeometry(4, 4, 417, 253);
    const QStringList captions = {"Beginner", "Intermediate", "Expert"};
    std::vector<TRzTabSheet*> sheets;
    for (const QString& caption : captions) {
        sheets.push_back(pages.AddPage(caption));
    }
    dialog.show();
    ASSERT_EQ(pages.PageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages.Pages(i), sheets[size_t(i)]);
        EXPECT_EQ(sheets[size_t(i)]->Caption(), captions[i]);
        EXPECT_EQ(pages.tabText(i), captions[i]);
        // Every tab is 19 pixels tall.
        EXPECT_EQ(pages.tabBar()->tabRect(i).height(), 19);
    }
    // An index past the last page returns null.
    EXPECT_EQ(pages.Pages(3), nullptr);
    EXPECT_EQ(pages.ActivePageIndex(), 0);
    // The order 2, 1, 0, 2 moves backwards and forwards and revisits a page.
    for (const int index : {2, 1, 0, 2}) {
        pages.SetActivePageIndex(index);
        EXPECT_EQ(pages.ActivePageIndex(), index);
        EXPECT_EQ(pages.currentWidget(), sheets[size_t(index)]);
        for (int i = 0; i < 3; ++i) {
            // Only the active sheet is visible; the other two are hidden.
            EXPECT_EQ(sheets[size_t(i)]->isVisible(), i == index) << index << " " << i;
        }
    }
}

TEST(RzPageControl, ShowsNoFocusRectangleOnItsTabs) {
    TRzPageControl pages;
    pages.resize(300, 120);
    pages.AddPage("Beginner");
    pages.AddPage("Expert");
    // FocusLooks yields images taken before and after focusing the tab bar. Equal images mean
    // focus leaves no mark on the tabs.
    const auto [before, after] = FocusLooks(pages, *pages.tabBar());
    EXPECT_EQ(after, before);
    // The plain tab widget of the style does show its focus.
    QTabWidget plain;
    plain.resize(300, 120);
    plain.addTab(new QWidget, "Beginner");
    plain.addTab(new QWidget, "Expert");
    const auto [plainBefore, plainAfter] = FocusLooks(plain, *plain.tabBar());
    // Without this contrast, equal images could come from a style that never draws focus at all.
    EXPECT_NE(plainAfter, plainBefore);
}
