#include "script/saved_variables.h"

#include <algorithm>
#include <vector>

#include "base/lists.h"
#include "base/numbers.h"
#include "platform/files.h"
#include "script/labels.h"
#include "script/line_table.h"
#include "script/ports.h"
#include "script/variables.h"
#include "support/folders.h"

namespace qel {
namespace Script {
namespace {
SavedVariablesPort*& InstalledPort() {
    static SavedVariablesPort* port = nullptr;
    return port;
}
SavedVariablesPort& Port() {
    static SavedVariablesPort fallback;
    return InstalledPort() != nullptr ? *InstalledPort() : fallback;
}
}  // namespace
void SetSavedVariablesPort(SavedVariablesPort* port) { InstalledPort() = port; }
}  // namespace Script

namespace Event {
namespace {

// Every value is written quoted, numbers in the general format. Quotes are doubled and line
// breaks disguised, so that no name or value can break the structure of the file.
void SaveScope(RecordWriter& out, const VariableScope& scope) {
    out.Write(scope.Count());
    for (const VarData& variable : scope) {
        const Text value = variable.value.IsNumber() ? FormatGeneral(variable.NumericValue()) : variable.StringValue();
        out.Write(TextView{variable.Name}, TextView{value});
    }
}

struct SavedVariable {
    Text name;
    Value value;
};

// The name, then the rest of the line: quoted, a text; bare, a number from older files.
SavedVariable ReadVariable(RecordReader& in) {
    SavedVariable variable{in.ReadText(), {}};
    const Text rest{TrimBlanks(in.ReadLine())};
    if (!rest.empty() && rest.front() == u'"') {
        const TextView inner = rest.size() >= 2 ? TextView{rest}.substr(1, rest.size() - 2) : TextView{};
        variable.value = Value::String(UnquoteRecordText(inner, in.quoteStyle()));
    } else if (const auto number = ParseNumber(rest)) {
        variable.value = Value::Number(*number);
    } else {
        variable.value = Value::String(rest);
    }
    return variable;
}

void Store(VariableScope& scope, SavedVariable variable) {
    if (VarData* existing = scope.Find(variable.name)) {
        existing->value = std::move(variable.value);
    } else {
        scope.Add(variable.name, std::move(variable.value));
    }
}

Text JoinWords(const std::vector<Text>& words) { return Text{TrimSpaces(Join(words, u" "))}; }

// The conversions that skills kept in "Ability(…)" variables need when they come from older files.
// Answers false when the entry is to be dropped.
bool UpgradeAbilityEntry(SavedVariable& entry, Text& value, int version) {
    if (!entry.name.starts_with(u"Ability(")) return true;
    const std::size_t comma = entry.name.find(u',');
    const bool hasComma = comma != Text::npos;
    const auto tail = [&] { return entry.name.substr(comma + 1, entry.name.size() - comma - 2); };

    if (version < 10724 && !hasComma) {
        std::vector<Text> words;
        for (const TextView word : LSplit(value)) {
            words.push_back(Script::Port().FirstFeatureOfAlias(word).value_or(Text{word}));
        }
        value = JoinWords(words);
    }
    if (version < 10724 && hasComma) {
        const Text skill = tail();
        if (const auto feature = Script::Port().FirstFeatureOfAlias(skill)) {
            entry.name = Concat(TextView{entry.name}.substr(0, comma + 1), *feature, u")");
            if (LLength(value) == 1) value = Concat(value, u" ", skill);
        }
    }
    if (version < 10730 && hasComma) {
        const Text holder = Concat(TextView{entry.name}.substr(0, comma), u")");
        if (GlobalVariableList.Find(holder) == nullptr) GlobalVariableList.Add(holder, Value::String(tail()));
    }
    if (version <= 10730 && entry.name.ends_with(u",非表示)")) return false;
    if (version < 10732 && !hasComma) {
        std::vector<Text> words;
        for (const TextView word : LSplit(value)) {
            if (word != u"非表示" && std::ranges::find(words, word) == words.end()) words.emplace_back(word);
        }
        value = JoinWords(words);
    }
    return true;
}

// Answers false when the entry is to be dropped.
bool UpgradeGlobalEntry(SavedVariable& entry, int version) {
    Text value = entry.value.AsText();
    if (!UpgradeAbilityEntry(entry, value, version)) return false;
    // Whatever the name: older files wrote a level given without a number as 0.
    if (version < 20027 && LIndex(value, 1) == u"0" && LIndex(value, 2) == u"解説") {
        value = Concat(u"-1000 解説 ", ListTail(value, 3));
    }
    if (value != entry.value.AsText()) entry.value = Value::String(value);
    return true;
}

}  // namespace

void SaveGlobalVariables(RecordWriter& out) { SaveScope(out, GlobalVariableList); }

void SaveLocalVariables(RecordWriter& out) {
    SaveScope(out, LocalVariableList);
    // A reader of the plain style cannot read such a name back, so the author is shown it.
    for (const VarData& variable : LocalVariableList) {
        if (Contains(variable.Name, u'"')) Script::Screen().ShowError(variable.Name);
    }
}

void LoadGlobalVariables(RecordReader& in, int version) {
    GlobalVariableList.Clear();
    const int count = in.ReadCount();
    for (int i = 0; i < count; ++i) {
        SavedVariable entry = ReadVariable(in);
        if (UpgradeGlobalEntry(entry, version)) Store(GlobalVariableList, std::move(entry));
    }
    Script::Port().GlobalsReplaced();
}

void LoadLocalVariables(RecordReader& in, int version) {
    LocalVariableList.Clear();
    const int count = in.ReadCount();
    for (int i = 0; i < count; ++i) {
        SavedVariable entry = ReadVariable(in);
        if (version <= 10730 && entry.name.starts_with(u"Ability(") && entry.value.AsText() == entry.name) continue;
        Store(LocalVariableList, std::move(entry));
    }
}

namespace {

constexpr int kFirstVersionWithRequiredFiles = 20004;

bool IsLoaded(TextView path) {
    return std::find(EventFileNames.begin() + 1, EventFileNames.end(), path) != EventFileNames.end();
}

void ReloadRequiredFiles(std::vector<Text> names) {
    const int lastLine = LastLine();
    RequiredEventFileNames.assign(1, Text{});
    for (Text& name : names) {
        const Text path = Contains(name, u':') ? name : Concat(Qel::ScenarioPath, name);
        // Require records a name before it finds the file, so a save may name one that never
        // loaded; it is passed over, or that save could never be opened again.
        if (!IsLoaded(path) && IsFile(path)) LoadEventFile(path, LastLine());
        RequiredEventFileNames.push_back(std::move(name));
    }
    AppendSentinelLine();
    PrepareAddedLines(lastLine, false);
}

}  // namespace

void SaveEventData(RecordWriter& out) {
    SaveGlobalVariables(out);
    SaveLocalVariables(out);
    const std::vector<LabelData*>& labels = EventLabels();
    out.Write(static_cast<int>(labels.size()));
    for (const LabelData* label : labels) out.Write(label->Enable);
    out.Write(static_cast<int>(RequiredEventFileNames.size()) - 1);
    for (std::size_t i = 1; i < RequiredEventFileNames.size(); ++i) out.Write(TextView{RequiredEventFileNames[i]});
}

void RestoreEventData(RecordReader& in, int version) {
    LoadGlobalVariables(in, version);
    LoadLocalVariables(in, version);
    std::vector<bool> switches(static_cast<std::size_t>(in.ReadCount()));
    for (std::size_t i = 0; i < switches.size(); ++i) switches[i] = in.ReadBool();
    if (version >= kFirstVersionWithRequiredFiles) {
        std::vector<Text> names(static_cast<std::size_t>(in.ReadCount()));
        for (Text& name : names) name = in.ReadText();
        if (!names.empty()) ReloadRequiredFiles(std::move(names));
    }
    // Matched by position: labels beyond the saved ones did not exist then, and start switched on.
    const std::vector<LabelData*>& labels = EventLabels();
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->Enable = i < switches.size() ? switches[i] : true;
}

void SkipEventData(RecordReader& in, int version) {
    const int sections = version >= kFirstVersionWithRequiredFiles ? 4 : 3;
    for (int i = 0; i < sections; ++i) in.SkipLines(in.ReadCount());
}

}  // namespace Event
}  // namespace qel
