// Sequential records, the format of saves and maps: quoted or bare values between commas and line ends.
#pragma once

#include <cstdint>

#include "base/text.h"

namespace qel {

/// How the texts of a file stand between their quotes. Files up to version 2.4.0 write a text as
/// it is, so that a quote inside it is only told from the closing one by its place, and a line
/// break cannot be written at all; this program's own files also double the quotes and mark the
/// line breaks (see QuoteRecordText).
enum class QuoteStyle : std::uint8_t { Plain, Escaped };

/// The text in double quotes, with its own quotes doubled and its line breaks disguised, so that a
/// value always stays on one line.
Text QuoteRecordText(TextView text);
/// The reverse, for what stands between the outer quotes. In the plain style only a doubled
/// quote stands for one, and whatever else follows a quote is kept as written.
Text UnquoteRecordText(TextView inner, QuoteStyle style = QuoteStyle::Escaped);

/// Collects a file's text in memory, so that nothing reaches the disk until it is complete.
class RecordWriter {
public:
    /// One line of texts, numbers and truth values.
    template <class... Values>
    void Write(const Values&... values) {
        ((Put(values), text_ += u','), ...);
        if constexpr (sizeof...(Values) > 0) text_.pop_back();
        text_ += kNewLine;
    }
    const Text& text() const { return text_; }

private:
    void Put(TextView value);
    void Put(const char16_t* value) { Put(TextView{value}); }
    void Put(int value);
    void Put(std::int64_t value);
    void Put(double value);
    void Put(bool value);

    Text text_;
};

struct RecordValue {
    Text text;
    bool quoted = false;
};

/// Every read throws RecordError at the end of the text or on a value of the wrong kind.
class RecordReader {
public:
    explicit RecordReader(Text text, QuoteStyle style = QuoteStyle::Escaped) : text_(std::move(text)), style_(style) {}

    /// Set once the file's version is known.
    void SetQuoteStyle(QuoteStyle style) { style_ = style; }
    QuoteStyle quoteStyle() const { return style_; }

    RecordValue ReadValue();
    Text ReadText() { return ReadValue().text; }
    /// An empty value reads as 0, and the truth values as -1 and 0.
    double ReadDouble();
    int ReadInt();
    bool ReadBool() { return ReadDouble() != 0; }
    /// A number of records to come: never negative, and no more than the rest could hold.
    int ReadCount();
    /// The rest of the current line, as written.
    Text ReadLine();
    void SkipLines(int count);

    bool AtEnd() const { return position_ >= text_.size(); }
    /// What is left to read: a bound on the number of values still to come.
    std::size_t CharactersLeft() const { return AtEnd() ? 0 : text_.size() - position_; }
    std::size_t position() const { return position_; }
    /// Back to an earlier position(), for another pass.
    void Rewind(std::size_t position = 0) { position_ = position; }

private:
    TextView TakeLine();
    Text TakeQuoted();
    Text TakeBare();
    void SkipBlanks();
    void SkipSeparator();

    Text text_;
    QuoteStyle style_;
    std::size_t position_ = 0;
};

}  // namespace qel
