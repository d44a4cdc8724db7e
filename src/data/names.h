// The shown name and reading of a definition, which an author may tie to script variables.
#pragma once

#include "base/text.h"

namespace qel {

/// A stored nickname beginning "主人公" or "ヒロイン" reads the variable of that name and "愛称";
/// then every "$(…)" is expanded.
Text ExpandNickname(TextView stored);
/// A stored reading beginning "主人公", "ヒロイン" or "ひろいん" reads the variable of that name and
/// "読み仮名" when it exists, else the hiragana of "…愛称"; then every "$(…)" is expanded.
Text ExpandKanaName(TextView stored);
/// True when ExpandNickname may give something other than the stored text.
bool DependsOnScript(TextView stored);

}  // namespace qel
