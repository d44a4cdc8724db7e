// The small rules that every definition file applies to its fields.
#pragma once

#include <optional>

#include "base/text.h"
#include "data/data_file.h"

namespace qel {

/// The width of the field a number is stored in. A value that does not fit is a malformed record.
enum class FieldWidth { Int16, Int32 };

/// The least and the greatest value a field takes; a bound left out is no limit.
struct FieldLimits {
    std::optional<int> least;
    std::optional<int> most;
};

/// The number rounded half to even and then held within the limits. Only then is it checked against
/// the field's width: RangeError when it does not fit, which makes the record malformed.
int LimitedNumber(double value, FieldLimits limits, FieldWidth width = FieldWidth::Int16);
/// The same for a text, which must be numeric (RecordError otherwise).
int LimitedValue(TextView text, FieldLimits limits, FieldWidth width = FieldWidth::Int16);
/// A whole value with no limit but the field's width.
inline int WholeValue(TextView text, FieldWidth width = FieldWidth::Int16) { return LimitedValue(text, {}, width); }

/// Text before and after the first comma; nothing when there is none. Both sides are trimmed.
struct CommaSplit {
    TextView head;
    TextView rest;
};
std::optional<CommaSplit> SplitAtComma(TextView text);
/// The same, but a comma between double quotes does not count.
std::optional<CommaSplit> SplitAtCommaOutsideQuotes(TextView text);
int CountChar(TextView text, char16_t c);

/// The name-line checks that every file shares.
struct NameRules {
    /// A comma in a name line that holds only the name.
    bool refuseComma = true;
    /// Some files end this message without a full stop.
    TextView fullWidthParenthesisMessage = u"名称に全角括弧は使用出来ません。";
};
void CheckDefinitionName(const DataFile& file, TextView name, NameRules rules = {});

/// True when the last four characters, in lower case, are ".bmp".
bool HasBitmapExtension(TextView fileName);

}  // namespace qel
