// Which file a music name means: the situation's name, then the Midi folders of every root, with the
// MP3 twin of a name first and a tune's own group folder before the plain folder.
#include "base/lists.h"
#include "platform/files.h"
#include "script/expression.h"
#include "script/value.h"
#include "script/variables.h"
#include "shell/music_files.h"
#include "shell/sound.h"
#include "support/folders.h"
#include "support/settings.h"

namespace qel::Sound {
namespace {

struct MidiFolders {
    bool isChecked = false;
    bool scenario = false;
    bool extra = false;
    bool extra2 = false;
};
MidiFolders midiFolders;

// A flag once set stays set: only the first look at a missing folder is repeated.
void CheckMidiFolders() {
    if (midiFolders.isChecked) return;
    midiFolders.isChecked = true;
    const auto exists = [](const Text& root) { return !root.empty() && IsFolder(Concat(root, u"Midi")); };
    midiFolders.scenario = midiFolders.scenario || exists(Qel::ScenarioPath);
    midiFolders.extra = midiFolders.extra || exists(Qel::ExtDataPath);
    midiFolders.extra2 = midiFolders.extra2 || exists(Qel::ExtDataPath2);
}

std::vector<Text> MidiRoots() {
    std::vector<Text> roots;
    if (midiFolders.scenario && !Qel::ScenarioPath.empty()) roots.push_back(Qel::ScenarioPath);
    if (midiFolders.extra && !Qel::ExtDataPath.empty()) roots.push_back(Qel::ExtDataPath);
    if (midiFolders.extra2 && !Qel::ExtDataPath2.empty()) roots.push_back(Qel::ExtDataPath2);
    roots.push_back(Qel::AppPath);
    return roots;
}

Text Mp3Twin(TextView name) { return Concat(name.substr(0, name.size() >= 4 ? name.size() - 4 : 0), u".mp3"); }

// The names that a grouped list stands for: elements joined by blanks until one ends a MIDI name.
std::vector<Text> Candidates(TextView names) {
    std::vector<Text> candidates;
    Text joined;
    for (const TextView element : ListSplit(names).elements) {
        Text part = ToLower(element);
        if (part.size() >= 2 && part.front() == u'(' && part.back() == u')') part = part.substr(1, part.size() - 2);
        if (!joined.empty()) joined += u' ';
        joined += part;
        if (joined.ends_with(u".mid")) {
            candidates.emplace_back(TrimSpaces(joined));
            joined.clear();
        }
    }
    if (!TrimSpaces(joined).empty()) candidates.emplace_back(TrimSpaces(joined));
    return candidates;
}

Text FirstExisting(std::initializer_list<Text> paths) {
    for (const Text& path : paths) {
        if (IsFile(path)) return path;
    }
    return {};
}

}  // namespace

Text BGMName(TextView key) {
    const Text variable = Concat(u"BGM(", key, u")");
    if (Expression::IsGlobalVariableDefined(variable)) {
        return Expression::GetVariable(variable, ValueType::String).AsText();
    }
    Text name = ReadIni(u"BGM", key);
    return name.empty() ? Concat(key, u".mid") : name;
}

void ResetMidiFolderCache() {
    midiFolders.isChecked = false;
    ResetSoundFolderCache();
}

Text SearchMusicFile(TextView name) {
    CheckMidiFolders();
    // MP3 is always possible, so the twin of a name always comes first.
    const Text twin = Mp3Twin(name);
    if (IsAbsolutePath(name)) return FirstExisting({twin, Text{name}});
    const std::size_t underscore = name.find(u'_');
    const Text group = underscore == TextView::npos ? Text{} : Concat(name.substr(0, underscore), u"\\");
    for (const Text& root : MidiRoots()) {
        const Text midi = Concat(root, u"Midi\\");
        Text found = group.empty() ? FirstExisting({Concat(midi, twin), Concat(midi, name)})
                                   : FirstExisting({Concat(midi, group, twin), Concat(midi, twin),
                                                    Concat(midi, group, name), Concat(midi, name)});
        if (!found.empty()) return found;
    }
    return {};
}

Text SearchMidiFile(TextView names) {
    CheckMidiFolders();
    if (names.size() <= 4) return {};
    for (const Text& candidate : Candidates(names)) {
        if (IsAbsolutePath(candidate)) return SearchMusicFile(candidate);
        if (Text found = SearchMusicFile(candidate); !found.empty()) return found;
    }
    return {};
}

}  // namespace qel::Sound
