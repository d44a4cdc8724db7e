/*
 * Keeps the message in two forms, the UTF-8 one made up front so that what() only hands out a
 * pointer.
 */
#include "base/errors.h"

namespace qel {

EngineError::EngineError(Text message) : message_(std::move(message)), utf8_(ToUtf8(message_)) {}

}  // namespace qel
