/*
 * Writes values as comma-separated lines and reads them back from a text held in memory.
 * RecordReader keeps one position that its reads move forward. ReadDouble, ReadInt and ReadCount
 * build on each other and finally on ReadValue, which skips blanks, takes a quoted or bare value
 * and consumes the separator after it. A comma and a line end separate values equally, so a caller
 * has to know how many values to expect. Malformed input ends in RecordError.
 */
#include "base/records.h"

#include "base/errors.h"
#include "base/numbers.h"

namespace qel {
namespace {

// Inside quotes a quote mark is doubled, and line breaks are written as a quote mark and a letter,
// which no other value can hold.
constexpr char16_t kQuote = u'"';
constexpr char16_t kCarriageReturnMark = u'r';
constexpr char16_t kLineFeedMark = u'n';

constexpr TextView kTrue = u"#TRUE#";
constexpr TextView kFalse = u"#FALSE#";

constexpr bool IsRecordBlank(char16_t c) { return c == u' ' || c == u'\t'; }
constexpr bool IsLineEnd(char16_t c) { return c == u'\r' || c == u'\n'; }

/// What a quote mark followed by `next` stands for inside quotes; 0 when the quote mark closes them.
constexpr char16_t Escaped(char16_t next, QuoteStyle style) {
    // A doubled quote stands for one in both styles; the letter marks count only in the escaped
    // style.
    if (next == kQuote) return kQuote;
    if (style == QuoteStyle::Plain) return 0;
    switch (next) {
        case kCarriageReturnMark: return u'\r';
        case kLineFeedMark: return u'\n';
        default: return 0;
    }
}

// Being noreturn lets value-returning functions such as TakeQuoted end in this call.
[[noreturn]] void Malformed(const char16_t* what) { throw RecordError{what}; }

}  // namespace

// A text of a, a quote mark, b and a line feed becomes "a""b"n" with its outer quotes.
// UnquoteRecordText with the escaped style undoes what stands between them.
Text QuoteRecordText(TextView text) {
    Text quoted;
    quoted.reserve(text.size() + 2);
    quoted += kQuote;
    for (const char16_t c : text) {
        switch (c) {
            case kQuote: quoted += u"\"\""; break;
            case u'\r': quoted += u"\"r"; break;
            case u'\n': quoted += u"\"n"; break;
            default: quoted += c;
        }
    }
    quoted += kQuote;
    return quoted;
}

Text UnquoteRecordText(TextView inner, QuoteStyle style) {
    Text text;
    text.reserve(inner.size());
    for (std::size_t i = 0; i < inner.size(); ++i) {
        // A quote mark in last place has no follower to combine with and is kept as it is.
        const char16_t escaped = inner[i] == kQuote && i + 1 < inner.size() ? Escaped(inner[i + 1], style) : 0;
        if (escaped != 0) {
            text += escaped;
            // Both characters of the pair are consumed, so four quote marks in a row give two and
            // not three.
            ++i;
        } else {
            text += inner[i];
        }
    }
    return text;
}

void RecordWriter::Put(TextView value) { text_ += QuoteRecordText(value); }
void RecordWriter::Put(int value) { AppendPiece(text_, value); }
void RecordWriter::Put(std::int64_t value) { AppendPiece(text_, value); }
void RecordWriter::Put(double value) { text_ += FormatGeneral(value); }
// Written without quotes, because ReadDouble recognises the truth values only in bare form.
void RecordWriter::Put(bool value) { text_ += value ? kTrue : kFalse; }

RecordValue RecordReader::ReadValue() {
    SkipBlanks();
    // An empty value still needs a separator after it: "1," holds one value, but with a line end
    // after the comma it holds a second, empty one.
    if (AtEnd()) Malformed(u"the record ends before a value");
    RecordValue value;
    value.quoted = text_[position_] == kQuote;
    value.text = value.quoted ? TakeQuoted() : TakeBare();
    SkipSeparator();
    return value;
}

double RecordReader::ReadDouble() {
    const RecordValue value = ReadValue();
    // Quoted text skips these cases and must parse as a number, so a quoted "12" reads as 12 while
    // a quoted empty text is an error.
    if (!value.quoted) {
        if (value.text.empty()) return 0;
        if (value.text == kTrue) return -1;
        if (value.text == kFalse) return 0;
    }
    const std::optional<double> number = ParseNumber(value.text);
    if (!number) Malformed(u"a number was expected in the record");
    return *number;
}

int RecordReader::ReadInt() {
    const double value = ReadDouble();
    try {
        // ToInt32 rounds halves to even, so 2.5 reads as 2. Its RangeError is turned into a
        // RecordError, leaving callers one error type to handle.
        return ToInt32(value);
    } catch (const RangeError&) {
        Malformed(u"a number in the record does not fit in 32 bits");
    }
}

int RecordReader::ReadCount() {
    const int count = ReadInt();
    // Every record takes at least one character, so a larger count can only come from a damaged file.
    if (count < 0 || static_cast<std::size_t>(count) > text_.size() - position_) {
        Malformed(u"the count of records does not fit the file");
    }
    return count;
}

Text RecordReader::ReadLine() {
    if (AtEnd()) Malformed(u"the record ends before a line");
    // TakeLine returns a view into text_, so the line is copied for the caller. After the last
    // value of a line the position is already on the next one, and that is the line returned.
    return Text{TakeLine()};
}

void RecordReader::SkipLines(int count) {
    for (int i = 0; i < count; ++i) {
        if (AtEnd()) Malformed(u"the record ends before the lines to skip");
        TakeLine();
    }
}

TextView RecordReader::TakeLine() {
    const TextView text{text_};
    std::size_t end = position_;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    const TextView line = text.substr(position_, end - position_);
    position_ = end;
    // CR LF, a lone CR and a lone LF each end one line, so an empty line is returned as such and
    // not merged with its neighbour.
    if (position_ < text.size() && text[position_] == u'\r') ++position_;
    if (position_ < text.size() && text[position_] == u'\n') ++position_;
    return line;
}

Text RecordReader::TakeQuoted() {
    // Expects the position on the opening quote mark and steps over it.
    const std::size_t begin = ++position_;
    for (; position_ < text_.size(); ++position_) {
        if (text_[position_] != kQuote) continue;
        if (position_ + 1 < text_.size() && Escaped(text_[position_ + 1], style_) != 0) {
            // Together with the loop's own step this passes both characters of an escape, so that
            // the second quote mark of a pair is not taken for the closing one.
            ++position_;
            continue;
        }
        const TextView inner = TextView{text_}.substr(begin, position_ - begin);
        ++position_;
        return UnquoteRecordText(inner, style_);
    }
    Malformed(u"a quoted value in the record is not closed");
}

Text RecordReader::TakeBare() {
    // Stops before the comma or line end, which SkipSeparator consumes. Blanks inside the value
    // are kept, and those at its end are cut off.
    const std::size_t begin = position_;
    while (position_ < text_.size() && text_[position_] != u',' && !IsLineEnd(text_[position_])) ++position_;
    std::size_t end = position_;
    while (end > begin && IsRecordBlank(text_[end - 1])) --end;
    return text_.substr(begin, end - begin);
}

void RecordReader::SkipBlanks() {
    while (position_ < text_.size() && IsRecordBlank(text_[position_])) ++position_;
}

void RecordReader::SkipSeparator() {
    SkipBlanks();
    if (AtEnd()) return;
    if (text_[position_] == u',') {
        ++position_;
        return;
    }
    // Only a quoted value can get here with something else following, since a bare one runs up to
    // a comma, a line end or the end of the text.
    if (!IsLineEnd(text_[position_])) Malformed(u"a value in the record is followed by something else");
    if (text_[position_] == u'\r') ++position_;
    if (position_ < text_.size() && text_[position_] == u'\n') ++position_;
}

}  // namespace qel
