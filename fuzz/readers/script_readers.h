// The readers of event files and of the expressions that scripts evaluate.
#pragma once

#include <string_view>

namespace qel::fuzz {

void ReadEventFile(std::string_view bytes);
/// Each line of the input is one expression, evaluated and also expanded as a message.
void ReadExpressions(std::string_view bytes);

}  // namespace qel::fuzz
