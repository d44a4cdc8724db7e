#include "support/settings.h"

#include "platform/files.h"
#include "platform/ini_file.h"
#include "support/folders.h"

namespace qel {
namespace {

constexpr int kMaxValueLength = 1023;

Text ScenarioCopy() { return Qel::ScenarioPath.empty() ? Text{} : Concat(Qel::ScenarioPath, u"Qel.ini"); }
Text ProgramCopy() { return Concat(Qel::AppPath, u"Qel.ini"); }

// Settings are read at every battle (its music) and many times at start-up. Whether the scenario has
// its own copy is asked of the folder again only when the scenario or the engine's files have changed
// since: asking each time made the file layer list a busy scenario folder anew at every battle.
bool HasScenarioCopy(const Text& scenarioCopy) {
    static struct {
        Text path;
        std::uint64_t changes = 0;
        bool exists = false;
        bool known = false;
    } last;
    const std::uint64_t changes = EngineFileChanges();
    if (!last.known || last.path != scenarioCopy || last.changes != changes) {
        last = {scenarioCopy, changes, IsFile(scenarioCopy), true};
    }
    return last.exists;
}

}  // namespace

inline namespace GeneralLib {

Text ReadIni(TextView section, TextView key) {
    Text value;
    const Text scenarioCopy = ScenarioCopy();
    if (!scenarioCopy.empty() && HasScenarioCopy(scenarioCopy)) value = ReadIniValue(scenarioCopy, section, key);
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
