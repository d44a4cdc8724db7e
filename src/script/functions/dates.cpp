/*
 * Converts between date and time texts, civil date fields and serial day numbers, and writes dates
 * through patterns. Text is split into whole numbers and range-checked into a DateTime. Serials go
 * through a day count from 1970-01-01, shifted by a fixed epoch. Patterns are first cut into codes
 * and plain characters, because what an "m" writes depends on the codes around it. The default
 * DateTime, 1899-12-30 at midnight, doubles as the mark for a missing date or time.
 */
#include "script/functions/dates.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

namespace qel::Dates {
namespace {

// Reads whole numbers separated by one kind of mark, "2004/4/1" or "10:20". Empty on anything else.
std::optional<std::array<int, 3>> ReadFields(TextView text, char16_t mark, int minimum) {
    std::array<int, 3> fields{};
    int count = 0;
    // -1 means no digit since the last mark, so "10::20", a leading mark and a trailing mark are
    // all refused.
    int value = -1;
    for (const char16_t c : text) {
        if (IsDigit(c)) {
            // Checked before the multiplication, which caps a field at 999999 and keeps the int
            // from overflowing.
            if (value > 99999) return std::nullopt;
            value = (value < 0 ? 0 : value * 10) + (c - u'0');
        } else if (c == mark && value >= 0 && count < 2) {
            fields[static_cast<std::size_t>(count++)] = value;
            value = -1;
        } else {
            return std::nullopt;
        }
    }
    if (value < 0) return std::nullopt;
    fields[static_cast<std::size_t>(count++)] = value;
    if (count < minimum) return std::nullopt;
    if (count == 2 && mark == u':') fields[2] = 0;
    return fields;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table, so callers must have checked that it is 1 to 12.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Writes to `when` only after every check has passed; Parse relies on this when it tries the same
// DateTime as a time next.
bool ReadDate(TextView text, DateTime& when) {
    auto fields = ReadFields(text, u'/', 3);
    if (!fields) fields = ReadFields(text, u'-', 3);
    if (!fields) return false;
    auto [year, month, day] = *fields;
    // Years 0 to 29 become 2000 to 2029, and 30 to 99 become 1930 to 1999. This comes before the
    // day check, which needs the full year to know February's length.
    if (year < 100) year += year < 30 ? 2000 : 1900;
    if (year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    when.year = year;
    when.month = month;
    when.day = day;
    return true;
}

bool ReadTime(TextView text, DateTime& when) {
    const auto fields = ReadFields(text, u':', 2);
    if (!fields) return false;
    const auto [hour, minute, second] = *fields;
    if (hour > 23 || minute > 59 || second > 59) return false;
    when.hour = hour;
    when.minute = minute;
    when.second = second;
    return true;
}

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
long long DaysFromCivil(int year, int month, int day) {
    // January and February count as the end of the previous year, so a leap day is the last day of
    // its year and shifts no later month.
    year -= month <= 2;
    // Rounds down for negative years too, which keeps yearOfEra within 0 to 399.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    // Days since 1 March: March gives 0, April (153 + 2) / 5 = 31, January 306.
    const long long dayOfYear = (153LL * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days. For 1970-01-01 the year is 1969, era 4, dayOfEra
    // 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(long long days, DateTime& when) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters on an era's final day:
    // 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shifted = (5 * dayOfYear + 2) / 153;
    when.day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    when.month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    // Needs the month set just above: January and February belong to the next civil year, undoing
    // the shift in DaysFromCivil.
    when.year = static_cast<int>(yearOfEra + era * 400 + (when.month <= 2));
}

constexpr long long kSerialEpoch = -25569;  // 1899-12-30 counted from 1970-01-01

Text TwoDigits(int value) { return Concat(value < 10 ? u"0" : u"", value); }

bool HasTime(const DateTime& when) { return when.hour != 0 || when.minute != 0 || when.second != 0; }
bool HasDate(const DateTime& when) { return !(when.year == 1899 && when.month == 12 && when.day == 30); }

}  // namespace

std::optional<DateTime> Parse(TextView text) {
    text = TrimBlanks(text);
    if (text.empty()) return std::nullopt;
    DateTime when;
    const std::size_t blank = text.find(u' ');
    if (blank != TextView::npos) {
        // With a blank inside, both halves must be valid and the date must come first; extra
        // blanks before the time are trimmed.
        if (!ReadDate(text.substr(0, blank), when) || !ReadTime(TrimBlanks(text.substr(blank + 1)), when)) {
            return std::nullopt;
        }
        return when;
    }
    if (ReadDate(text, when) || ReadTime(text, when)) return when;
    return std::nullopt;
}

DateTime Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

double ToSerial(const DateTime& when) {
    const double days = static_cast<double>(DaysFromCivil(when.year, when.month, when.day) - kSerialEpoch);
    // The time is added even when the day count is negative: 1899-12-29 18:00 is -1 + 0.75 =
    // -0.25.
    return days + (when.hour * 3600 + when.minute * 60 + when.second) / 86400.0;
}

DateTime FromSerial(double serial) {
    DateTime when;
    // NaN, infinities and serials beyond three million days give the default DateTime, and the
    // later conversions to integers stay in range.
    if (!std::isfinite(serial) || std::fabs(serial) > 3e6) return when;
    // Round to the second first, so that 0.9999999 of a day is the next midnight.
    const auto seconds = static_cast<long long>(std::llround(serial * 86400.0));
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    // Division truncates toward zero, so a negative remainder borrows a day: -0.25 is -21600
    // seconds, which becomes day -1 with 64800 seconds, or 18:00.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    CivilFromDays(days + kSerialEpoch, when);
    when.hour = static_cast<int>(rest / 3600);
    when.minute = static_cast<int>(rest / 60 % 60);
    when.second = static_cast<int>(rest % 60);
    return when;
}

int DayOfWeek(const DateTime& when) {
    const long long days = DaysFromCivil(when.year, when.month, when.day);  // 1970-01-01 was a Thursday
    // Adding 7 lifts a negative remainder above zero, and 4 is Thursday's number. Day -25569
    // leaves -5, giving 6, a Saturday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

TextView WeekdayName(const DateTime& when) {
    static constexpr TextView kNames[] = {u"日曜", u"月曜", u"火曜", u"水曜", u"木曜", u"金曜", u"土曜"};
    return kNames[DayOfWeek(when)];
}

Text Format(const DateTime& when) {
    Text date = Concat(when.year, u"/", TwoDigits(when.month), u"/", TwoDigits(when.day));
    Text time = Concat(when.hour, u":", TwoDigits(when.minute), u":", TwoDigits(when.second));
    // Tested before the date, so a value with neither part is still written, as "1899/12/30".
    if (!HasTime(when)) return date;
    if (!HasDate(when)) return time;
    return Concat(date, u" ", time);
}

namespace {

/// What a code writes, where "m" needs to know whether it stands beside an hour or a second.
enum class CodeKind { Other, Month, Hour, Second, HalfDay };

struct DateCode {
    TextView code;
    CodeKind kind;
    Text (*write)(const DateTime&);
};

Text Minutes(const DateTime& w, bool padded) { return padded ? TwoDigits(w.minute) : ToText(w.minute); }
// Hours 0 and 12 both give 12, and 13 gives 1.
int TwelveHour(const DateTime& w) { return w.hour % 12 == 0 ? 12 : w.hour % 12; }
bool IsMorning(const DateTime& w) { return w.hour < 12; }

// Longest codes first, so that "yyyy" is not read as two "yy". The half-day markers are matched
// as written, for their letter case is what they write.
const DateCode kDateCodes[] = {
    {u"AM/PM", CodeKind::HalfDay, [](const DateTime& w) { return Text{IsMorning(w) ? u"AM" : u"PM"}; }},
    {u"am/pm", CodeKind::HalfDay, [](const DateTime& w) { return Text{IsMorning(w) ? u"am" : u"pm"}; }},
    {u"A/P", CodeKind::HalfDay, [](const DateTime& w) { return Text{IsMorning(w) ? u"A" : u"P"}; }},
    {u"a/p", CodeKind::HalfDay, [](const DateTime& w) { return Text{IsMorning(w) ? u"a" : u"p"}; }},
    {u"yyyy", CodeKind::Other, [](const DateTime& w) { return ToText(w.year); }},
    {u"aaaa", CodeKind::Other, [](const DateTime& w) { return Concat(WeekdayName(w), u"日"); }},
    {u"aaa", CodeKind::Other, [](const DateTime& w) { return Text{WeekdayName(w).substr(0, 1)}; }},
    {u"yy", CodeKind::Other, [](const DateTime& w) { return TwoDigits(w.year % 100); }},
    {u"mm", CodeKind::Month, [](const DateTime& w) { return TwoDigits(w.month); }},
    {u"dd", CodeKind::Other, [](const DateTime& w) { return TwoDigits(w.day); }},
    {u"hh", CodeKind::Hour, [](const DateTime& w) { return TwoDigits(w.hour); }},
    {u"nn", CodeKind::Other, [](const DateTime& w) { return TwoDigits(w.minute); }},
    {u"ss", CodeKind::Second, [](const DateTime& w) { return TwoDigits(w.second); }},
    {u"m", CodeKind::Month, [](const DateTime& w) { return ToText(w.month); }},
    {u"d", CodeKind::Other, [](const DateTime& w) { return ToText(w.day); }},
    {u"h", CodeKind::Hour, [](const DateTime& w) { return ToText(w.hour); }},
    {u"n", CodeKind::Other, [](const DateTime& w) { return ToText(w.minute); }},
    {u"s", CodeKind::Second, [](const DateTime& w) { return ToText(w.second); }},
};

// The first match in table order wins. Apart from half-day markers case is ignored, so "YYYY" is a
// year, while in "Am/Pm" only each "m" is a code.
const DateCode* CodeAt(TextView pattern, std::size_t at) {
    for (const DateCode& code : kDateCodes) {
        if (pattern.size() - at < code.code.size()) continue;
        const TextView written = pattern.substr(at, code.code.size());
        const bool matches =
            code.kind == CodeKind::HalfDay ? written == code.code : EqualsIgnoringCase(written, code.code);
        if (matches) return &code;
    }
    return nullptr;
}

/// The codes of a pattern in order, with the text written between them.
struct Piece {
    const DateCode* code;  // null for a written character
    char16_t character;
};

std::vector<Piece> Pieces(TextView pattern) {
    std::vector<Piece> pieces;
    for (std::size_t at = 0; at < pattern.size();) {
        const DateCode* code = CodeAt(pattern, at);
        pieces.push_back({code, code ? u'\0' : pattern[at]});
        // Moves past the whole code, so "yyy" is "yy" followed by a written "y".
        at += code ? code->code.size() : 1;
    }
    return pieces;
}

/// The kind of the nearest code before or after the piece, written characters passed over.
CodeKind NeighbourKind(const std::vector<Piece>& pieces, std::size_t at, int step) {
    // The index is signed so that stepping back from the first piece ends the loop instead of
    // wrapping round.
    for (auto i = static_cast<long long>(at) + step; i >= 0 && i < static_cast<long long>(pieces.size()); i += step) {
        if (const DateCode* code = pieces[static_cast<std::size_t>(i)].code) return code->kind;
    }
    return CodeKind::Other;
}

}  // namespace

// "m" and "mm" beside an hour or a second are minutes, so that "hh:mm:ss" is a time; a half-day
// marker anywhere turns the hours to the twelve-hour clock.
Text FormatPattern(const DateTime& when, TextView pattern) {
    const std::vector<Piece> pieces = Pieces(pattern);
    // Settled before writing, since a marker usually follows the hour it affects.
    const bool twelveHours = std::any_of(pieces.begin(), pieces.end(), [](const Piece& piece) {
        return piece.code && piece.code->kind == CodeKind::HalfDay;
    });
    Text result;
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        const DateCode* code = pieces[at].code;
        if (!code) {
            // Reached for separators and for letters that begin no code.
            result += pieces[at].character;
        } else if (code->kind == CodeKind::Month && (NeighbourKind(pieces, at, -1) == CodeKind::Hour ||
                                                     NeighbourKind(pieces, at, +1) == CodeKind::Second)) {
            result += Minutes(when, code->code.size() == 2);
        } else if (code->kind == CodeKind::Hour && twelveHours) {
            const int hour = TwelveHour(when);
            result += code->code.size() == 2 ? TwoDigits(hour) : ToText(hour);
        } else {
            result += code->write(when);
        }
    }
    return result;
}

// A single code letter in either case is enough, so "#,##0" is no date pattern but "0d" is one.
bool IsDatePattern(TextView pattern) {
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (CodeAt(pattern, at)) return true;
    }
    return false;
}

}  // namespace qel::Dates
