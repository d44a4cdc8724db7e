// What the rest of the engine asks of the script language: the value of an expression, the
// expansion of "$(...)" in a text, the words of game terms and whether a variable exists.
// Every call may run script, so callers ask again for anything that script could have changed.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// What an evaluation asks for and what it gives. The numbers are those that scripts and saves see.
enum class ValueType { Undefined = 0, String = 1, Numeric = 2 };

namespace Expression {

/// With `isTerm` the text is read as one term, as a command's argument is; otherwise as an expression.
/// 0 when only text came back.
double GetValueAsDouble(TextView expression, bool isTerm = false);
/// The same, rounded half to even.
int GetValueAsLong(TextView expression, bool isTerm = false);
Text GetValueAsString(TextView expression, bool isTerm = false);

/// True when the text begins with "$" or "(".
bool IsExpressionArg(TextView text);

/// Replaces each "$(expression)" by its value.
void ReplaceSubExpression(Text& text);
/// Normalises dashes, then replaces each "$(expression)".
void FormatMessage(Text& text);

/// The word that this scenario shows for a game term such as "HP", padded to `width` bytes when
/// `width` is above 0. `unit` may be null.
Text Term(TextView word, const Unit* unit = nullptr, int width = 0);

bool IsVariableDefined(TextView name);
bool IsGlobalVariableDefined(TextView name);
/// True when the global variable "Option(name)" exists. Asked throughout the rules, so it is cheap.
bool IsOptionDefined(TextView name);

}  // namespace Expression

namespace Event {
/// The line of the scenario's normal label of that name, else the system's, else 0.
int FindNormalLabel(TextView name);
}  // namespace Event

}  // namespace qel
