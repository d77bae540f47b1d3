/*
 * Formats a date as day, short month name and four-digit year, and answers today's date from a
 * replaceable hook.
 */
#include "platform/DateText.h"

#include <utility>

namespace platform {
namespace {
TodayHook& Hook() {
    static TodayHook hook;
    return hook;
}
}  // namespace

QString DateText(const QDate& date, const QLocale& locale) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.day())
        .arg(locale.monthName(date.month(), QLocale::ShortFormat))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QDate Today() {
    // An empty std::function tests false, so the system clock answers.
    return Hook() ? Hook()() : QDate::currentDate();
}

void SetTodayHook(TodayHook hook) {
    Hook() = std::move(hook);
}

}  // namespace platform
