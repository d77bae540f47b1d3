#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <functional>

namespace platform {

// The date as "d-MMM-yyyy": day without a leading zero, the locale's short month name, the year in
// four digits, for example "5-Apr-2003".
QString DateText(const QDate& date, const QLocale& locale = QLocale::system());

// Today's date on the user's clock.
QDate Today();

// Test seam: replaces today's date. An empty hook restores the clock.
using TodayHook = std::function<QDate()>;
void SetTodayHook(TodayHook hook);

}  // namespace platform
