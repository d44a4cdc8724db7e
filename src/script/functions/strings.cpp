// asc … wide, and the grouped-list functions.
#include <algorithm>

#include "base/cp932.h"
#include "base/general_lib.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "script/functions.h"
#include "script/functions/dates.h"
#include "script/functions/library.h"
#include "script/functions/text_ops.h"

namespace qel::Script {
namespace {

// No check for infinity or NaN here: what is passed in are lengths, positions, codes and flags,
// all of them integers.
Value Number(double value) { return Value::Number(value); }
Value Str(Text text) { return Value::String(std::move(text)); }
// Copies the characters, so a function may return a piece of its own local buffer.
Value Str(TextView text) { return Value::String(Text{text}); }

// An optional position argument: its value, or `fallback` when it is absent.
int LongOr(const FunctionCall& call, int n, int fallback) { return call.Count() >= n ? call.Long(n) : fallback; }

Value Asc(const FunctionCall& call) { return Number(TextOps::Asc(call.String(1))); }
Value Chr(const FunctionCall& call) { return Str(TextOps::Chr(call.Long(1))); }

Value Format(const FunctionCall& call) {
    // Evaluated once and kept as a value, because whether it is a number decides the branch below.
    // A text that reads as a number is treated like one.
    const Value value = call.Evaluate(1);
    const Text pattern = call.String(2);
    const Text& text = value.AsText();
    const bool numeric = value.IsNumber() || IsNumber(text);
    // No pattern is the general form: the digit rules alone would round 1234.5 to 1235, and the
    // date codes would leave nothing of a date.
    if (pattern.empty()) return Str(numeric ? FormatNum(value.AsNumber()) : text);
    if (numeric) {
        // The date test comes before the digit rules: under a date pattern the number is taken as
        // a date serial.
        if (Dates::IsDatePattern(pattern))
            return Str(Dates::FormatPattern(Dates::FromSerial(value.AsNumber()), pattern));
        return Str(TextOps::FormatNumber(value.AsNumber(), pattern));
    }
    // A text that is no number is tried as a date; if that fails too, it comes back unchanged and
    // the pattern has no effect.
    if (const auto when = Dates::Parse(text)) return Str(Dates::FormatPattern(*when, pattern));
    return Str(text);
}

Value InStr(const FunctionCall& call) {
    // The buffer is declared before the view and must live as long as it, since the view may point
    // into it. The other functions that call StringView follow the same order.
    Text held;
    const TextView text = call.StringView(1, held);
    // The qualified name is needed, because the function of the same name in this namespace hides
    // the library one. A start below 1 counts as 1.
    return Number(qel::InStr(text, call.String(2), std::max(1, LongOr(call, 3, 1))));
}
Value InStrB(const FunctionCall& call) {
    return Number(TextOps::InStrB(call.String(1), call.String(2), LongOr(call, 3, 1)));
}
Value InStrRev(const FunctionCall& call) {
    const Text text = call.String(1);
    // Without a third argument the search may end at the last character, so the whole text is
    // covered. The byte form below uses the width in bytes for the same purpose.
    return Number(TextOps::InStrRev(text, call.String(2), LongOr(call, 3, Length(text))));
}
Value InStrRevB(const FunctionCall& call) {
    const Text text = call.String(1);
    return Number(TextOps::InStrRevB(text, call.String(2), LongOr(call, 3, ByteWidth(text))));
}

Value IsNumeric(const FunctionCall& call) {
    const Text text = call.String(1);
    // An empty text and one that opens with a parenthesis are refused here whatever IsNumber says.
    // Format has no such exception, so the two can judge the same text differently.
    return Number(!text.empty() && text.front() != u'(' && IsNumber(text) ? 1 : 0);
}

Value LCase(const FunctionCall& call) { return Str(ToLower(call.String(1))); }

Value LeftFn(const FunctionCall& call) {
    Text held;
    const TextView text = call.StringView(1, held);
    // A negative count becomes 0 and gives an empty text. The byte forms pass the count on as it
    // is, because TextOps handles counts of 0 and below itself.
    return Str(Left(text, std::max(0, call.Long(2))));
}
Value LeftB(const FunctionCall& call) { return Str(TextOps::LeftB(call.String(1), call.Long(2))); }
Value RightFn(const FunctionCall& call) {
    Text held;
    const TextView text = call.StringView(1, held);
    return Str(Right(text, std::max(0, call.Long(2))));
}
Value RightB(const FunctionCall& call) { return Str(TextOps::RightB(call.String(1), call.Long(2))); }
Value Len(const FunctionCall& call) {
    Text held;
    return Number(Length(call.StringView(1, held)));
}
Value LenB(const FunctionCall& call) { return Number(ByteWidth(call.String(1))); }
Value LSet(const FunctionCall& call) { return Str(TextOps::LSet(call.String(1), call.Long(2))); }
Value RSet(const FunctionCall& call) { return Str(TextOps::RSet(call.String(1), call.Long(2))); }

Value MidFn(const FunctionCall& call) {
    if (call.Count() < 2) return Str(Text{});
    const Text text = call.String(1);
    const int start = call.Long(2);
    // A missing count becomes the largest int, which stands for the rest of the text. A start
    // below 1 gives an empty text instead of being raised to 1, unlike in InStr.
    const int count = call.Count() >= 3 ? call.Long(3) : INT32_MAX;
    if (start < 1 || count <= 0) return Str(Text{});
    return Str(Mid(text, start, count));
}
Value MidB(const FunctionCall& call) {
    if (call.Count() < 2) return Str(Text{});
    return Str(TextOps::MidB(call.String(1), call.Long(2), call.Count() >= 3 ? call.Long(3) : INT32_MAX));
}

Value Replace(const FunctionCall& call) {
    const Text text = call.String(1);
    const Text searched = call.String(2);
    const Text replacement = call.String(3);
    // A fourth argument, even 1, selects the form limited to a stretch of the text. A missing
    // fifth passes INT32_MAX, which ReplaceWithin recognises as "to the end".
    if (call.Count() >= 4) {
        return Str(TextOps::ReplaceWithin(text, searched, replacement, call.Long(4),
                                          call.Count() >= 5 ? call.Long(5) : INT32_MAX));
    }
    Text result = text;
    // An empty search text leaves the text as it is.
    if (!searched.empty()) ReplaceString(result, searched, replacement);
    return Str(std::move(result));
}

Value StrComp(const FunctionCall& call) { return Number(TextOps::StrComp(call.String(1), call.String(2))); }
// The count comes first and the whole text is repeated, not just its first character: 3 and "ab"
// give "ababab".
Value StringFn(const FunctionCall& call) { return Str(TextOps::Repeat(call.Long(1), call.String(2))); }
Value Trim(const FunctionCall& call) { return Str(TrimSpaces(call.String(1))); }
Value Wide(const FunctionCall& call) { return Str(TextOps::Wide(call.String(1))); }

Value LIndex(const FunctionCall& call) { return Str(TextOps::LIndexElement(call.String(1), call.Long(2))); }
Value LLength(const FunctionCall& call) { return Number(ListLength(call.String(1))); }
// Arguments are joined by one blank each and are not put in parentheses: "a b" and "c" give "a b
// c", so the border between them no longer shows. No arguments give an empty text.
Value List(const FunctionCall& call) {
    Text joined;
    for (int n = 1; n <= call.Count(); ++n) {
        if (n > 1) joined += u' ';
        joined += call.String(n);
    }
    return Str(std::move(joined));
}
Value LSearch(const FunctionCall& call) {
    // Positions count from 1, and 0 means not found.
    return Number(TextOps::LSearch(call.String(1), call.String(2), LongOr(call, 3, 1)));
}

struct Row {
    TextView name;
    Function function;
};
// The order of the rows has no meaning for the loop that registers them; a new function needs a
// row here to be reached by name.
constexpr Row kStringFunctions[] = {
    {u"asc", Asc},         {u"chr", Chr},           {u"format", Format},       {u"instr", InStr},
    {u"instrb", InStrB},   {u"instrrev", InStrRev}, {u"instrrevb", InStrRevB}, {u"isnumeric", IsNumeric},
    {u"lcase", LCase},     {u"left", LeftFn},       {u"leftb", LeftB},         {u"len", Len},
    {u"lenb", LenB},       {u"lset", LSet},         {u"mid", MidFn},           {u"midb", MidB},
    {u"replace", Replace}, {u"right", RightFn},     {u"rightb", RightB},       {u"rset", RSet},
    {u"strcomp", StrComp}, {u"string", StringFn},   {u"trim", Trim},           {u"wide", Wide},
    {u"lindex", LIndex},   {u"llength", LLength},   {u"list", List},           {u"lsearch", LSearch},
};

}  // namespace

void RegisterStringFunctions() {
    for (const Row& row : kStringFunctions) RegisterFunction(row.name, row.function);
}

}  // namespace qel::Script
