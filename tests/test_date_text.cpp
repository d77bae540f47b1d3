/*
 * Tests that platform::DateText writes a date as day, short month name from the given locale and
 * four-digit year, and that platform::Today follows a FixedToday while one lives.
 */
#include <gmock/gmock.h>

#include "Seams.h"
#include "platform/DateText.h"

TEST(DateText, DayShortMonthYear) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const struct {
        QDate date;
        const char* text;
    } cases[] = {
        {QDate(2003, 4, 5), "5-Apr-2003"},  // no leading zero for the day
        {QDate(2003, 4, 24), "24-Apr-2003"},
        {QDate(2026, 12, 31), "31-Dec-2026"},
        {QDate(2000, 1, 1), "1-Jan-2000"},
        {QDate(999, 9, 9), "9-Sep-0999"},  // the year always has four digits
    };
    for (const auto& c : cases) {
        // The ISO date streamed after the check names the failing case.
        EXPECT_EQ(platform::DateText(c.date, english), c.text)
            << c.date.toString(Qt::ISODate).toStdString();
    }
}

TEST(DateText, MonthNameComesFromTheLocale) {
    EXPECT_EQ(platform::DateText(QDate(2003, 5, 5), QLocale(QLocale::German, QLocale::Germany)),
              "5-Mai-2003");
}

TEST(DateText, TodayFollowsTheSeam) {
    {
        FixedToday today(QDate(2003, 4, 24));
        // The FixedToday ends with this block, so the check after it sees a date that is not
        // fixed.
        EXPECT_EQ(platform::Today(), QDate(2003, 4, 24));
    }
    EXPECT_TRUE(platform::Today().isValid());
}
