// gettime and the date functions year … second, weekday and difftime.
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/clock.h"
#include "script/functions.h"
#include "script/functions/dates.h"
#include "script/functions/library.h"

namespace qel::Script {
namespace {

// No argument means now; one is read as a date; more, or one that is no date, give nothing.
std::optional<Dates::DateTime> DateArgument(const FunctionCall& call) {
    if (call.Count() == 0) return Dates::Now();
    if (call.Count() > 1) return std::nullopt;
    return Dates::Parse(call.String(1));
}

template <int Dates::DateTime::*kField>
Value DatePart(const FunctionCall& call) {
    const auto when = DateArgument(call);
    return Value::Number(when ? (*when).*kField : 0);
}

Value Weekday(const FunctionCall& call) {
    const auto when = DateArgument(call);
    return Value::String(when ? Text{Dates::WeekdayName(*when)} : Text{});
}

std::optional<double> DiffTimeArgument(const FunctionCall& call, int n) {
    if (TrimBlanks(call.Raw(n)) == u"Now") return Dates::ToSerial(Dates::Now());
    const auto when = Dates::Parse(call.String(n));
    if (!when) return std::nullopt;
    return Dates::ToSerial(*when);
}

// The seconds part of the difference taken as a time of day, not the number of seconds.
Value DiffTime(const FunctionCall& call) {
    const auto from = DiffTimeArgument(call, 1);
    if (!from) return {};
    const auto to = DiffTimeArgument(call, 2);
    if (!to) return {};
    const double seconds = std::round(std::fabs(*to - *from) * 86400.0);
    return Value::Number(std::fmod(seconds, 60.0));
}

// The program's clock in milliseconds, wrapping as a signed 32-bit count does, so that scripts
// that time themselves run on the virtual clock of tests too.
Value GetTime(const FunctionCall&) {
    const auto milliseconds = static_cast<std::uint64_t>(qel::Now());
    return Value::Number(static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(milliseconds))));
}

struct Row {
    TextView name;
    Function function;
};
constexpr Row kTimeFunctions[] = {
    {u"gettime", GetTime},
    {u"year", DatePart<&Dates::DateTime::year>},
    {u"month", DatePart<&Dates::DateTime::month>},
    {u"day", DatePart<&Dates::DateTime::day>},
    {u"hour", DatePart<&Dates::DateTime::hour>},
    {u"minute", DatePart<&Dates::DateTime::minute>},
    {u"second", DatePart<&Dates::DateTime::second>},
    {u"weekday", Weekday},
    {u"difftime", DiffTime},
};

}  // namespace

void RegisterTimeFunctions() {
    for (const Row& row : kTimeFunctions) RegisterFunction(row.name, row.function);
}

}  // namespace qel::Script
