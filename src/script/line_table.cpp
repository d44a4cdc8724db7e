/*
 * Reads event files into one table of lines numbered from 1, the system part first and the
 * scenario part after it, and turns the table into labels and commands. LoadEventData drives this:
 * it cuts the table back to the system part, appends files with LoadEventFile, joins continued
 * lines, registers labels and then parses. SysEventDataSize marks the border between the parts,
 * and while files load CurrentLineNum is the line last written, from which the next file
 * continues. Command objects outlive the lines, so they must be marked as not parsed when lines
 * are replaced.
 */
#include "script/line_table.h"

#include <algorithm>
#include <memory>

#include "base/cp932.h"
#include "base/general_lib.h"
#include "base/lists.h"
#include "base/scope.h"
#include "platform/files.h"
#include "script/block_check.h"
#include "script/call_frames.h"
#include "script/events.h"
#include "script/hot_points.h"
#include "script/labels.h"
#include "script/ports.h"
#include "script/variables.h"
#include "support/error_report.h"
#include "support/folders.h"
#include "support/game_state.h"
#include "support/settings.h"

namespace qel::Event {
namespace {

/// Command objects made at start-up, so that ordinary scenarios never enlarge the table.
constexpr int kInitialCommands = 50'000;

struct Line {
    Text text;
    int file = 0;
    int number = 0;
};

struct LineTable {
    /// [0] is unused.
    std::vector<Line> lines{Line{}};
    int Last() const { return static_cast<int>(lines.size()) - 1; }
    void Changed() { ++detail::TableVersion; }

    // Only shortens: a last beyond the end leaves the lines as they are. Command objects stay,
    // whatever the table's length.
    void CutTo(int last) {
        if (last < Last()) lines.resize(static_cast<std::size_t>(last + 1));
        detail::LastLineNumber = Last();
        Changed();
    }
    // Grows the table as needed, with empty lines in any gap. The reference is good only until the
    // next growth or cut.
    Line& Slot(int line) {
        if (line > Last()) lines.resize(static_cast<std::size_t>(line + 1));
        detail::LastLineNumber = Last();
        Changed();
        return lines[static_cast<std::size_t>(line)];
    }
    void EnsureCommands(int count) {
        auto& commands = detail::Commands;
        commands.reserve(static_cast<std::size_t>(count + 1));
        if (commands.empty()) commands.push_back(nullptr);
        while (static_cast<int>(commands.size()) <= count) {
            commands.push_back(std::make_unique<CmdData>(static_cast<int>(commands.size())));
        }
    }
};

LineTable g_table;
/// The files being read, so that a file that includes itself is not read again.
std::vector<Text> g_filesBeingRead;

constexpr TextView kSystemLibraries[] = {u"Lib\\スペシャルパワー.eve", u"Lib\\汎用戦闘アニメ\\include.eve",
                                         u"Lib\\include.eve"};

/// The text of a physical line as the table keeps it: trimmed, its comment dropped.
Text CleanLine(TextView physical) {
    Text line{physical};
    TrimString(line);
    if (!line.empty() && line.front() == u'#') return Text{u" "};
    if (!Contains(line, u"//")) return line;
    // A // inside quotes or backquotes belongs to the text: in Talk "a//b" // c only the second
    // pair starts the comment. One kind of quote inside the other is plain text.
    bool inQuotes = false, inBackquotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        if (c == u'"' && !inBackquotes) {
            inQuotes = !inQuotes;
        } else if (c == u'`' && !inQuotes) {
            inBackquotes = !inBackquotes;
        } else if (c == u'/' && !inQuotes && !inBackquotes && i >= 1 && line[i - 1] == u'/') {
            line.resize(i - 1);
            return line.empty() ? Text{u" "} : line;
        }
    }
    return line;
}

std::optional<TextView> IncludedPath(TextView line) {
    if (line.size() < 3 || line.front() != u'<') return std::nullopt;
    if (line.find(u'>') != line.size() - 1) return std::nullopt;
    return line.substr(1, line.size() - 2);
}

bool IsSystemLibrary(TextView path) {
    for (const TextView library : kSystemLibraries) {
        if (path == library) return true;
    }
    return false;
}

void IncludeFile(TextView relative) {
    // The load itself takes care of these libraries, so an include line that names one adds
    // nothing.
    if (IsSystemLibrary(relative)) return;
    for (const Text* root : {&Qel::ScenarioPath, &Qel::ExtDataPath, &Qel::ExtDataPath2, &Qel::AppPath}) {
        if (root->empty()) continue;
        const Text path = Concat(*root, relative);
        // The first root that holds the file wins; an include found in none is passed over without
        // a message.
        if (FileExists(path)) return LoadEventFile(path, 0);
    }
}

[[noreturn]] void FailToOpen(TextView path) {
    Script::Screen().ShowError(Concat(path, u"が開けません"));
    Qel::TerminateQel(ExitStatus::Failure);
}

[[noreturn]] void FailToRead(TextView path, int numberInFile) {
    Script::Screen().ShowError(
        Concat(path, u"のロード中にエラーが発生しました\r", numberInFile, u"行目のイベントデータが不正です"));
    Qel::TerminateQel(ExitStatus::Failure);
}

/// The most lines one file may hold: a file's own line numbers count no further.
constexpr int kMostLinesInFile = 32'767;

/// The first root, in the order given, that holds the file; empty when none does.
Text FirstHolding(std::initializer_list<const Text*> roots, TextView relative) {
    for (const Text* root : roots) {
        if (root->empty()) continue;
        Text path = Concat(*root, relative);
        if (FileExists(path)) return path;
    }
    return {};
}

bool IsSettingText(TextView key, TextView value) { return ToLower(ReadIni(u"Option", key)) == value; }

void LoadBattleAnimationLibrary(std::initializer_list<const Text*> roots) {
    // The library is loaded whatever the setting says: the setting only decides whether the flag
    // is raised here, and a missing library clears it.
    if (!IsSettingText(u"BattleAnimation", u"off")) Qel::BattleAnimation = true;
    const Text path = FirstHolding(roots, u"Lib\\汎用戦闘アニメ\\include.eve");
    if (path.empty()) {
        Qel::BattleAnimation = false;
        return;
    }
    LoadEventFile(path);
}

void LoadSystemLibraries() {
    const std::initializer_list<const Text*> roots = {&Qel::ExtDataPath, &Qel::ExtDataPath2, &Qel::AppPath};
    Text special = FirstHolding(roots, u"Lib\\スペシャルパワー.eve");
    if (special.empty()) special = FirstHolding(roots, u"Lib\\精神コマンド.eve");
    LoadEventFile(special);
    LoadBattleAnimationLibrary(roots);
}

bool ScenarioHasOwnLibraries() {
    for (const TextView library : {TextView{u"Lib\\スペシャルパワー.eve"}, TextView{u"Lib\\精神コマンド.eve"},
                                   TextView{u"Lib\\汎用戦闘アニメ\\include.eve"}}) {
        if (FileExists(Concat(Qel::ScenarioPath, library))) return true;
    }
    return false;
}

/// The system part built again with the scenario's own libraries, found first.
void RebuildSystemPart() {
    g_table.CutTo(0);
    EventFileNames.resize(1);
    SysEventDataSize = SysEventFileNum = 0;
    CurrentLineNum = 0;
    RemoveAllLabels();
    // The scenario's folder is tried for both names before the other roots are tried for either,
    // so its second name still beats their first.
    Text special = FirstHolding({&Qel::ScenarioPath}, u"Lib\\スペシャルパワー.eve");
    if (special.empty()) special = FirstHolding({&Qel::ScenarioPath}, u"Lib\\精神コマンド.eve");
    const std::initializer_list<const Text*> roots = {&Qel::ExtDataPath, &Qel::ExtDataPath2, &Qel::AppPath};
    if (special.empty()) special = FirstHolding(roots, u"Lib\\スペシャルパワー.eve");
    if (special.empty()) special = FirstHolding(roots, u"Lib\\精神コマンド.eve");
    LoadEventFile(special);
    LoadBattleAnimationLibrary({&Qel::ScenarioPath, &Qel::ExtDataPath, &Qel::ExtDataPath2, &Qel::AppPath});
}

/// "@" lines name data folders; the new ones are answered.
std::vector<Text> FindDataFolders() {
    std::vector<Text> newFolders;
    // SysEventDataSize is still the old border here, so library lines added by this load are
    // searched too.
    for (int line = SysEventDataSize + 1; line <= LastLine(); ++line) {
        const TextView text = LineText(line);
        if (!text.starts_with(u'@')) continue;
        const Text name{text.substr(1)};
        if (std::find(Qel::LoadedDataNames.begin(), Qel::LoadedDataNames.end(), name) != Qel::LoadedDataNames.end()) {
            continue;
        }
        if (Qel::SearchDataFolder(name).empty()) {
            DisplayEventErrorMessage(line, Concat(u"データ「", name, u"」のフォルダが見つかりません"));
            continue;
        }
        newFolders.push_back(name);
        Qel::LoadedDataNames.push_back(name);
    }
    return newFolders;
}

void LoadDataFolderScripts() {
    // All loaded names are gone through, not only the new ones, because the load has cut away the
    // scripts of earlier folders with the rest of the scenario part.
    for (const Text& name : std::vector<Text>{Qel::LoadedDataNames}) {
        const Text folder = Qel::SearchDataFolder(name);
        if (!folder.empty() && FileExists(Concat(folder, u"include.eve")))
            LoadEventFile(Concat(folder, u"include.eve"));
    }
    LoadEventFile(
        FirstHolding({&Qel::ScenarioPath, &Qel::ExtDataPath, &Qel::ExtDataPath2, &Qel::AppPath}, u"Data\\include.eve"));
}

void JoinContinuedLines(int afterLine) {
    for (int line = afterLine + 1; line < LastLine(); ++line) {
        Line& current = g_table.lines[static_cast<std::size_t>(line)];
        if (current.text.empty() || current.text.back() != u'_') continue;
        current.text.pop_back();
        Line& next = g_table.lines[static_cast<std::size_t>(line + 1)];
        next.text.insert(0, current.text);
        current.text.assign(1, u' ');
    }
    // The texts were changed in place, past Slot, so the version has to be raised here.
    g_table.Changed();
}

/// Registers the labels of lines first..last; false when a label ends in a full-width colon.
bool RegisterLabels(int first, int last, bool system, bool checkColons) {
    bool sound = true;
    const ScopedValue keep{CurrentLineNum};
    for (int line = first; line <= last; ++line) {
        const TextView text = LineText(line);
        CurrentLineNum = line;
        if (!text.empty() && text.back() == u':') {
            const TextView label = text.substr(0, text.size() - 1);
            system ? AddSysLabel(label, line) : AddLabel(label, line);
        } else if (checkColons && text.ends_with(u"：")) {
            DisplayEventErrorMessage(line, u"ラベルの末尾が全角文字になっています");
            sound = false;
        }
    }
    return sound;
}

}  // namespace

// Empty outside the table. The view points into the table and lasts only until that line is
// changed or the table grows or is cut.
TextView LineText(int line) {
    if (line < 1 || line > g_table.Last()) return {};
    return g_table.lines[static_cast<std::size_t>(line)].text;
}

void SetLineText(int line, Text text) {
    if (line < 1) return;
    g_table.Slot(line).text = std::move(text);
    // Marked as not parsed, or the command would keep its reading of the old text.
    if (line < static_cast<int>(detail::Commands.size())) EventCmd(line).SetName(CmdId::NotParsed);
    // What was found by reading the old text (partners, a line's form) no longer holds.
    g_table.Changed();
}

int SourceFile(int line) {
    return line < 1 || line > g_table.Last() ? 0 : g_table.lines[static_cast<std::size_t>(line)].file;
}
int SourceLine(int line) {
    return line < 1 || line > g_table.Last() ? 0 : g_table.lines[static_cast<std::size_t>(line)].number;
}

CmdData& detail::GrowCommands(int line) {
    if (line < 1) throw RangeError{u"no command before the first line"};
    g_table.EnsureCommands(std::max(line, g_table.Last()));
    return *Commands[static_cast<std::size_t>(line)];
}

void LoadEventFile(TextView path, int afterLine) {
    // FirstHolding gives an empty path when no root has the file, so a missing library is skipped
    // here; a named file that cannot be read ends the program.
    if (path.empty()) return;
    const Text fullPath{path};
    // A file that includes itself, directly or not, is read once.
    if (std::find(g_filesBeingRead.begin(), g_filesBeingRead.end(), fullPath) != g_filesBeingRead.end()) return;
    // The check above stops only nested reads: a file included twice in a row is read twice and
    // has an entry for each time.
    EventFileNames.push_back(fullPath);
    const int fileIndex = static_cast<int>(EventFileNames.size()) - 1;
    const std::optional<std::string> bytes = ReadFileBytes(fullPath);
    if (!bytes) FailToOpen(fullPath);
    // With 0 the file continues after the current line, as an include needs.
    if (afterLine > 0) CurrentLineNum = afterLine;

    g_filesBeingRead.push_back(fullPath);
    const ScopeExit done{[] { g_filesBeingRead.pop_back(); }};
    const Text content = DecodeCp932(*bytes);
    int numberInFile = 0;
    for (const TextView physical : SplitLines(content)) {
        if (numberInFile == kMostLinesInFile) FailToRead(fullPath, numberInFile);
        ++numberInFile;
        Line& slot = g_table.Slot(++CurrentLineNum);
        slot = {CleanLine(physical), fileIndex, numberInFile};
        if (const auto included = IncludedPath(slot.text)) {
            // Copied because the view points into the line that CutTo removes. The include line
            // leaves no line of its own: if it stood at 5, the included file starts at 5, while
            // numberInFile goes on counting it.
            const Text relative{*included};
            --CurrentLineNum;
            g_table.CutTo(CurrentLineNum);
            IncludeFile(relative);
        }
    }
    g_table.CutTo(CurrentLineNum);
}

// Adds an empty line after the last, numbered one further in the same file. A continuation mark on
// the scenario's last line then runs into this line and not into a data folder's script.
void AppendSentinelLine() {
    const int last = LastLine();
    const int number = last > 0 ? SourceLine(last) + 1 : 1;
    const int file = last > 0 ? SourceFile(last) : 0;
    g_table.Slot(last + 1) = {Text{}, file, number};
}

void PrepareAddedLines(int lastLine, bool parseNow) {
    // Joining comes first, since a label or command may only be whole afterwards.
    JoinContinuedLines(lastLine);
    RegisterLabels(lastLine + 1, LastLine(), false, false);
    g_table.EnsureCommands(LastLine());
    for (int line = lastLine + 1; line <= LastLine(); ++line) {
        CmdData& command = EventCmd(line);
        command.SetName(CmdId::NotParsed);
        if (parseNow) command.Parse(LineText(line));
    }
}

bool IsBattleAnimationLibraryFound() {
    return !FirstHolding({&Qel::ScenarioPath, &Qel::ExtDataPath, &Qel::ExtDataPath2, &Qel::AppPath},
                         u"Lib\\汎用戦闘アニメ\\include.eve")
                .empty();
}

void InitEventData() {
    Qel::LoadedDataNames.clear();
    g_table.CutTo(0);
    EventQueue.clear();
    g_table.EnsureCommands(kInitialCommands);
    LoadEventData({}, u"システム");
}

namespace {

void ResetScriptState() {
    ResetCallState();
    // Hot points belong to the scenario that laid them.
    HotPointList.clear();
    Script::Screen().ResetDrawingDefaults();
}

void DefineDebugOption() {
    if (!IsSettingText(u"DebugMode", u"on")) return;
    if (!Expression::IsOptionDefined(u"デバッグ")) Expression::DefineGlobalVariable(u"Option(デバッグ)");
    Expression::SetVariableAsLong(u"Option(デバッグ)", 1);
}

/// Parses and checks the scenario part; the program ends when anything was wrong.
void CheckScenarioLines(int firstLine, bool sound) {
    BlockChecker blocks;
    for (int line = firstLine; line <= LastLine(); ++line) {
        CurrentLineNum = line;
        CmdData& command = EventCmd(line);
        // An unsound line does not end the loop, so one run goes through the whole part before the
        // program ends.
        if (!command.Parse(LineText(line))) sound = false;
        blocks.Check(command);
    }
    // Finish stands first so that it runs even when a line was unsound.
    if (!blocks.Finish() || !sound) Qel::TerminateQel(ExitStatus::Failure);
    if (!CheckArgumentCounts(firstLine)) Qel::TerminateQel(ExitStatus::Failure);
}

}  // namespace

void LoadEventData(TextView fileName, TextView mode) {
    const bool isSystem = mode == u"システム";
    g_table.CutTo(SysEventDataSize);
    EventFileNames.resize(static_cast<std::size_t>(SysEventFileNum + 1));
    RequiredEventFileNames.resize(1);
    CurrentLineNum = SysEventDataSize;
    ResetScriptState();
    RemoveScenarioLabels(SysEventDataSize);
    DefineDebugOption();

    // Stays unset when the system part is kept as it is; a value marks the new border between the
    // parts.
    std::optional<int> newSystemEnd;
    int newSystemFiles = 0;
    if (isSystem) {
        LoadSystemLibraries();
        newSystemEnd = LastLine();
        newSystemFiles = static_cast<int>(EventFileNames.size()) - 1;
    } else {
        if (!IsScenarioLibraryChecked) {
            IsScenarioLibraryChecked = true;
            if (ScenarioHasOwnLibraries()) RebuildSystemPart();
            if (FileExists(Concat(Qel::ScenarioPath, u"Lib\\include.eve"))) {
                // Loaded before the border is taken, so it belongs to the system part and outlives
                // the next cut.
                LoadEventFile(Concat(Qel::ScenarioPath, u"Lib\\include.eve"));
            }
            newSystemEnd = LastLine();
            newSystemFiles = static_cast<int>(EventFileNames.size()) - 1;
        }
        LoadEventFile(fileName);
    }
    AppendSentinelLine();
    const std::vector<Text> newFolders = FindDataFolders();
    if (!isSystem) {
        // AppendSentinelLine does not move the current line, so without this the first folder
        // script would overwrite the empty line.
        CurrentLineNum = LastLine();
        LoadDataFolderScripts();
    }
    JoinContinuedLines(SysEventDataSize);

    bool sound = true;
    if (isSystem) {
        RegisterLabels(1, LastLine(), true, false);
    } else if (!newSystemEnd) {
        sound = RegisterLabels(SysEventDataSize + 1, LastLine(), false, true);
    } else {
        // Goes from 1 though the older lines may be registered already: normal labels just get
        // their line set again, event labels gain a second entry.
        sound = RegisterLabels(1, *newSystemEnd, true, true);
        // The call comes before sound, or the short circuit would skip registering the scenario's
        // labels.
        sound = RegisterLabels(*newSystemEnd + 1, LastLine(), false, true) && sound;
    }
    g_table.EnsureCommands(LastLine());
    // Command objects are reused between loads and may still hold the reading of earlier lines.
    for (int line = SysEventDataSize + 1; line <= LastLine(); ++line) EventCmd(line).SetName(CmdId::NotParsed);

    if (!isSystem) CheckScenarioLines(SysEventDataSize + 1, sound);
    if (newSystemEnd) {
        // Moved only now: until here the old border made joining and checking cover the library
        // lines just loaded.
        SysEventDataSize = *newSystemEnd;
        SysEventFileNum = newSystemFiles;
    }
    if (isSystem || fileName.empty()) return;
    Script::Scenario().LoadDataAndMap(newFolders, fileName, mode);
}

void ClearEventData() {
    SelectedUnitForEvent = nullptr;
    SelectedTargetForEvent = nullptr;
    g_table.CutTo(SysEventDataSize);
    RemoveScenarioLabels(SysEventDataSize);
    EventQueue.clear();
    ResetScriptState();
    Script::Screen().ForgetScenarioDrawing();
    LocalVariableList.Clear();
}

Text FormatEventErrorMessage(int line, TextView message) {
    if (line < 1 || line > LastLine()) return Concat(message, kNewLine);
    // Neighbours are taken by table line but shown with the number in their own file, so at a
    // file's first line the one above can carry another file's number.
    const auto shown = [](int number) { return Concat(SourceLine(number), u": ", LineText(number), kNewLine); };
    const int file = SourceFile(line);
    const TextView fileName = file >= 1 && file < static_cast<int>(EventFileNames.size())
                                  ? TextView{EventFileNames[static_cast<std::size_t>(file)]}
                                  : TextView{};
    Text text = Concat(fileName, u"：", SourceLine(line), u"行目", kNewLine, message, kNewLine);
    if (line > 1) text += shown(line - 1);
    text += shown(line);
    if (line < LastLine()) text += shown(line + 1);
    return text;
}

void DisplayEventErrorMessage(int line, TextView message) {
    Script::Screen().ShowError(FormatEventErrorMessage(line, message));
}

}  // namespace qel::Event
