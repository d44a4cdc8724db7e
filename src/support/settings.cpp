#include "support/settings.h"

#include "platform/files.h"
#include "platform/ini_file.h"
#include "support/folders.h"

namespace qel {
namespace {

constexpr int kMaxValueLength = 1023;

Text ScenarioCopy() { return Qel::ScenarioPath.empty() ? Text{} : Concat(Qel::ScenarioPath, u"Qel.ini"); }
Text ProgramCopy() { return Concat(Qel::AppPath, u"Qel.ini"); }

}  // namespace

inline namespace GeneralLib {

Text ReadIni(TextView section, TextView key) {
    Text value;
    const Text scenarioCopy = ScenarioCopy();
    if (!scenarioCopy.empty() && IsFile(scenarioCopy)) value = ReadIniValue(scenarioCopy, section, key);
    if (value.empty()) value = ReadIniValue(ProgramCopy(), section, key);
    if (value.size() > kMaxValueLength) value.resize(kMaxValueLength);
    return value;
}

void WriteIni(TextView section, TextView key, TextView value) {
    // The scenario's copy keeps only what it already sets; the folder of the last choice is the player's.
    const Text scenarioCopy = ScenarioCopy();
    if (!EqualsIgnoringCase(key, u"LastFolder") && !scenarioCopy.empty() && IsFile(scenarioCopy) &&
        ReadIniValue(scenarioCopy, section, key).size() >= 2 && WriteIniValue(scenarioCopy, section, key, value)) {
        return;
    }
    WriteIniValue(ProgramCopy(), section, key, value);
}

}  // namespace GeneralLib

bool IsSettingOn(TextView key) { return EqualsIgnoringCase(ReadIni(u"Option", key), u"on"); }

void WriteSwitch(TextView key, bool on) { WriteIni(u"Option", key, on ? u"On" : u"Off"); }

}  // namespace qel
