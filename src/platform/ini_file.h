// Settings files of "[section]" and "key=value" lines. Section and key ignore letter case.
#pragma once

#include "base/text.h"

namespace qel {

/// Empty when the file, the section or the key is missing.
Text ReadIniValue(TextView path, TextView section, TextView key);
/// Changes or adds one line and keeps all others byte for byte. False when the file cannot be written.
bool WriteIniValue(TextView path, TextView section, TextView key, TextView value);

}  // namespace qel
