/*
 * Makes the form of a value that it lacks, when first asked for. ReadNumber and WriteText fill the
 * mutable fields behind AsNumber and AsText, even on a const value, and set the flag that spares
 * the next call the work. Converted takes the type changes that As does not make in place.
 */
#include "script/value.h"

#include <charconv>
#include <cstdint>

#include "base/numbers.h"

namespace qel {
namespace {

/// What reading the plain form of the number gives back: the number cut to 15 significant digits.
double ThroughText(double number) {
    if (IsShortWhole(number)) return number;
    char digits[64];
    // 0.1 + 0.2, held as 0.30000000000000004, is written as "0.3" and comes back as 0.3.
    const auto written = std::to_chars(digits, digits + sizeof digits, number, std::chars_format::general, 15);
    if (written.ec != std::errc{}) return number;
    double read = number;
    std::from_chars(digits, written.ptr, read);
    return read;
}

}  // namespace

Value Value::NumericText(double number) {
    Value value{ValueType::String, ThroughText(number), true};
    // The constructor marks any value that isn't Numeric as having its text; left so, AsText would
    // return the empty text_.
    value.hasText_ = false;
    return value;
}

double Value::ReadNumber() const {
    number_ = StrToDbl(text_);
    hasNumber_ = true;
    return number_;
}

const Text& Value::WriteText() const {
    if (IsShortWhole(number_)) {
        // SetNumber only drops the flag, so an older text may still be here to append to.
        text_.clear();
        AppendPiece(text_, static_cast<std::int64_t>(number_));
    } else {
        text_ = FormatNum(number_);
    }
    hasText_ = true;
    return text_;
}

Text Value::TakeText() && {
    AsText();
    return std::move(text_);
}

Value Value::Converted(ValueType wanted) && {
    switch (wanted) {
        case ValueType::Numeric: return type_ == ValueType::Numeric ? std::move(*this) : Number(AsNumber());
        case ValueType::String:
            if (type_ == ValueType::String) return std::move(*this);
            // A Numeric value always has number_ set, so it is read without a test of hasNumber_.
            if (type_ == ValueType::Numeric) return NumericText(number_);
            return String({});
        case ValueType::Undefined: break;
    }
    return std::move(*this);
}

}  // namespace qel
