// The tables of commands, functions and system variables are filled at start-up by explicit calls,
// never by static constructors: this one for what the language itself provides.
#pragma once

namespace qel::Script {

/// The built-ins args, call, eval and iif, the core system variables, and the option 乱数系列非保存
/// that takes the dice off the saved series.
void RegisterLanguage();

}  // namespace qel::Script
