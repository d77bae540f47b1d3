#pragma once

#include <QTabWidget>

// One page of a TRzPageControl; its caption is the page's tab.
class TRzTabSheet : public QWidget {
    Q_OBJECT
public:
    explicit TRzTabSheet(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return FCaption; }

private:
    QString FCaption;
};

// Pages behind tabs 19 pixels high, with no focus rectangle on the tabs.
class TRzPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TRzPageControl(QWidget* parent = nullptr);

    // Adds a page at the end and gives it to the control.
    TRzTabSheet* AddPage(const QString& caption);
    int PageCount() const { return count(); }
    TRzTabSheet* Pages(int index) const;

    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int index) { setCurrentIndex(index); }
};
