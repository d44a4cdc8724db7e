// Dates and times as scripts write them: "2004/04/01", "10:20:30" or both joined by a blank.
#pragma once

#include <optional>

#include "base/text.h"

namespace qel::Dates {

struct DateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// Empty when the text is no date or time. A time alone stands on the day that serials count from.
std::optional<DateTime> Parse(TextView text);
/// The local date and time of the system clock.
DateTime Now();

/// Days since 1899-12-30, with the time of day as the fraction.
double ToSerial(const DateTime& when);
DateTime FromSerial(double serial);

/// 0 for Sunday.
int DayOfWeek(const DateTime& when);
/// "日曜" to "土曜".
TextView WeekdayName(const DateTime& when);

/// "2004/04/01 10:20:30"; a date at midnight without its time, a time alone without its date.
Text Format(const DateTime& when);
/// The date codes yyyy, yy, m, mm, d, dd, aaa, aaaa, h, hh, n, nn, s, ss and the half-day
/// markers AM/PM, am/pm, A/P and a/p; other characters as written.
Text FormatPattern(const DateTime& when, TextView pattern);
/// True when the pattern holds any of the date codes.
bool IsDatePattern(TextView pattern);

}  // namespace qel::Dates
