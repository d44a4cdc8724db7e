// A value of the script language: a text or a number. A number keeps its binary form until
// someone asks for its text, so arithmetic never formats and parses in between.
#pragma once

#include <cstdint>

#include "base/numbers.h"
#include "base/text.h"
#include "script/expression.h"

namespace qel {

/// The nearest whole number, halves to even, held within 32 bits; whole numbers pass straight.
inline int WholeNumber(double value) {
    if (value >= -2147483648.0 && value <= 2147483647.0) {
        const auto whole = static_cast<int>(value);
        if (static_cast<double>(whole) == value) return whole;
    }
    return RoundToInt(value);
}

/// Whole numbers of up to 15 digits read and write exactly, so they need no formatting to know it.
inline bool IsShortWhole(double number) {
    return number > -1e15 && number < 1e15 && static_cast<double>(static_cast<std::int64_t>(number)) == number;
}

class Value {
public:
    Value() = default;
    // A text not yet made is not copied or moved: whoever asks for it makes it again.
    Value(const Value& other)
        : type_(other.type_), hasNumber_(other.hasNumber_), hasText_(other.hasText_), number_(other.number_) {
        if (hasText_) text_ = other.text_;
    }
    Value(Value&& other) noexcept
        : type_(other.type_), hasNumber_(other.hasNumber_), hasText_(other.hasText_), number_(other.number_) {
        if (hasText_) text_ = std::move(other.text_);
    }
    Value& operator=(const Value& other) {
        if (this != &other) {
            CopyFlags(other);
            if (hasText_) text_ = other.text_;
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        CopyFlags(other);
        if (hasText_) text_ = std::move(other.text_);
        return *this;
    }
    ~Value() = default;
    static Value Number(double number) { return Value{ValueType::Numeric, number, true}; }
    static Value String(Text text) {
        Value value{ValueType::String, 0, false};
        value.text_ = std::move(text);
        value.hasText_ = true;
        return value;
    }
    /// A text that reads as the number 0 whatever it holds, as a colour code "#FF0000" does.
    static Value TextOnly(Text text) {
        Value value = String(std::move(text));
        value.hasNumber_ = true;
        return value;
    }
    /// A number that has passed through a text, as "3" does when a number is given as an argument.
    /// It answers as a text; its number is what reading that text gives back.
    static Value NumericText(double number);

    ValueType type() const { return type_; }
    bool IsNumber() const { return type_ == ValueType::Numeric; }
    bool IsText() const { return type_ == ValueType::String; }
    bool IsEmpty() const { return type_ == ValueType::Undefined; }

    /// The number itself, or the number that the text reads as (0 when it is none).
    double AsNumber() const { return hasNumber_ ? number_ : ReadNumber(); }
    /// The text itself, or the number in its plain form ("3", "0.5").
    const Text& AsText() const { return hasText_ ? text_ : WriteText(); }
    Text TakeText() &&;

    /// Makes the value the number, as assigning Number(number) does.
    void SetNumber(double number) {
        type_ = ValueType::Numeric;
        hasNumber_ = true;
        hasText_ = false;
        number_ = number;
    }

    /// Makes the value the short whole number taken as a text, as NumericText(number) does.
    void SetWholeText(double number) {
        SetNumber(number);
        type_ = ValueType::String;
    }
    /// As(ValueType::String) in place. Its usual cases are a few tests, which the callers that
    /// pass arguments keep inline; the others format the number.
    void BecomeText() {
        if (type_ == ValueType::String) return;
        if (type_ == ValueType::Numeric && IsShortWhole(number_)) {
            type_ = ValueType::String;
            return;
        }
        BecomeFormattedText();
    }
    [[gnu::noinline]] void BecomeFormattedText() { *this = Value{*this}.As(ValueType::String); }
    /// The same value, produced as the wanted type asks: a number for Numeric, a text for String.
    Value As(ValueType wanted) && {
        if (wanted == type_ || wanted == ValueType::Undefined) return std::move(*this);
        // The two usual changes are made in place: a text read as its number, and a short whole
        // number, which passes through its text unchanged, taken as that text.
        if (wanted == ValueType::Numeric && type_ == ValueType::String) {
            AsNumber();
            type_ = ValueType::Numeric;
            hasText_ = false;
            return std::move(*this);
        }
        if (wanted == ValueType::String && type_ == ValueType::Numeric && IsShortWhole(number_)) {
            type_ = ValueType::String;
            return std::move(*this);
        }
        return std::move(*this).Converted(wanted);
    }

private:
    Value(ValueType type, double number, bool hasNumber)
        : type_(type), hasNumber_(hasNumber), hasText_(type != ValueType::Numeric), number_(number) {}

    void CopyFlags(const Value& other) {
        type_ = other.type_;
        hasNumber_ = other.hasNumber_;
        hasText_ = other.hasText_;
        number_ = other.number_;
    }
    Value Converted(ValueType wanted) &&;
    double ReadNumber() const;
    const Text& WriteText() const;

    ValueType type_ = ValueType::Undefined;
    // Whichever form was not given is made on first demand and kept.
    mutable bool hasNumber_ = true;
    mutable bool hasText_ = true;
    mutable double number_ = 0;
    mutable Text text_;
};

}  // namespace qel
