// The answerer of the script function Info: it finds the object the first arguments name, reads the
// attribute word and hands the query to that word's attribute.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel::Commands {

/// The answer to the evaluated arguments of Info, counted from the first.
Text AnswerInfo(const std::vector<Text>& arguments);

/// Makes AnswerInfo the script's Info. Called from start-up.
void InstallInfoQuery();

}  // namespace qel::Commands
