// Open, Close, Read, LineRead, Write, Print, CopyFile, RenameFile, RemoveFile, CreateFolder and
// RemoveFolder: the files that scripts keep in the scenario folder.
#include "platform/files.h"
#include "base/lists.h"
#include "commands/conventions.h"
#include "commands/registry.h"
#include "commands/scenario_paths.h"
#include "platform/paths.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/open_files.h"
#include "script/variables.h"
#include "support/folders.h"

namespace qel::Commands {

// A script names a place under the scenario folder, never above it: any ".." is refused, whatever
// separator surrounds it.
Text GuardedPath(TextView written, Wording wording) {
    // The tests for "..\" and "../" look at the joined path, so they apply to the scenario
    // folder's own spelling as well as to the written name.
    Text path = Concat(Qel::ScenarioPath, written);
    const TextView noun = wording == Wording::File ? u"ファイル" : u"フォルダ";
    const bool backslash = Contains(path, u"..\\");
    // These tests also choose the message. "a/../b" skips this branch and gets the "../" wording
    // below, while a climb that ClimbsOut finds in neither spelling is reported with "..\".
    if (backslash || (!Contains(path, u"../") && ClimbsOut(written))) {
        throw ScriptError{Concat(noun, u"指定に「..\\」は使えません")};
    }
    if (Contains(path, u"../")) throw ScriptError{Concat(noun, u"指定に「../」は使えません")};
    return path;
}

// What is written, renamed or removed must lie inside the scenario folder with every link
// followed, and is never the folder itself.
void RequireInsideScenario(TextView path) {
    // GuardedPath judges the spelling only, so executors that change files or folders call this on
    // its result before they touch anything.
    if (!IsInsideFolder(path, Qel::ScenarioPath)) {
        throw ScriptError{Concat(u"「", path, u"」はシナリオフォルダの中にありません")};
    }
}

namespace {

// Drops a single backslash, so "data\" and "data" lead to the same path in the tests and calls
// that follow.
Text WithoutClosingBackslash(Text path) {
    if (!path.empty() && path.back() == u'\\') path.pop_back();
    return path;
}

int ExecOpen(CmdData& line) {
    // Argument 2 is the name, 4 the mode and 6 the variable for the file number. Arguments 3 and 5
    // are counted but not examined.
    if (line.ArgNum() != 6) ThrowArgumentCount(CmdId::Open);
    const Text path = GuardedPath(line.GetArgAsString(2), Wording::File);
    const int number = OpenFiles::FreeNumber();
    // The variable gets its number before the mode is looked at, so it is set even when the open
    // is then refused.
    Expression::SetVariableAsLong(line.GetArg(6), number);
    const Text mode = line.GetArgAsString(4);
    if (mode == u"出力" || mode == u"追加出力") {
        RequireInsideScenario(path);
        OpenFiles::Open(number, path, mode == u"出力" ? OpenFiles::Mode::Output : OpenFiles::Mode::Append);
    } else if (mode == u"入力") {
        // Only input demands that the file be there beforehand.
        if (!IsFile(path)) throw ScriptError{Concat(path, u"というファイルは存在しません")};
        OpenFiles::Open(number, path, OpenFiles::Mode::Input);
    } else {
        throw ScriptError{u"ファイルの入出力モードが不正です"};
    }
    return NextLine(line);
}

int ExecClose(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::Close);
    OpenFiles::Close(line.GetArgAsLong(2));
    return NextLine(line);
}

int ExecRead(CmdData& line) {
    if (line.ArgNum() < 3) ThrowArgumentCount(CmdId::Read);
    const int number = line.GetArgAsLong(2);
    // Each variable takes the next field in turn, so the order of the names decides which value
    // goes where.
    for (int n = 3; n <= line.ArgNum(); ++n) {
        Expression::SetVariableAsString(line.GetArg(n), OpenFiles::ReadField(number));
    }
    return NextLine(line);
}

int ExecLineRead(CmdData& line) {
    if (line.ArgNum() != 3) ThrowArgumentCount(CmdId::LineRead);
    Expression::SetVariableAsString(line.GetArg(3), OpenFiles::ReadLine(line.GetArgAsLong(2)));
    return NextLine(line);
}

int ExecWrite(CmdData& line) {
    if (line.ArgNum() < 3) ThrowArgumentCount(CmdId::Write);
    const int number = line.GetArgAsLong(2);
    for (int n = 3; n <= line.ArgNum(); ++n) {
        // Each value gets its own line in quotation marks: the values a and b are written as "a"
        // and "b" on two lines.
        OpenFiles::Write(number, Concat(u"\"", line.GetArgAsString(n), u"\"", kNewLine));
    }
    return NextLine(line);
}

// The position of the ")" that closes the "(" at `open`; npos when none does.
std::size_t ClosingBracket(TextView text, std::size_t open) {
    // The scan starts on the opening bracket itself, so depth is 1 before a closing one is met. In
    // "$(a(b))" from position 1 it rises to 2, falls to 1 at position 5 and to 0 at 6.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == u'(') ++depth;
        if (text[i] == u')' && --depth == 0) return i;
    }
    return TextView::npos;
}

// What Print writes for the text after the file number.
Text PrintedText(TextView text) {
    // Text in backquotes is returned as it stands, before any evaluation or substitution. The size
    // test keeps a lone backquote from serving as both ends.
    if (text.size() >= 2 && text.front() == u'`' && text.back() == u'`') return Text{text.substr(1, text.size() - 2)};
    Text result;
    // The whole text is one substitution only when its last ")" closes its first "$(".
    if (text.starts_with(u"$(") && ClosingBracket(text, 1) == text.size() - 1) {
        // Drops "$(" and the last ")". "$(a)+$(b)" does not come here, because its first bracket
        // closes before the end.
        result = Expression::GetValueAsString(text.substr(2, text.size() - 3));
    } else if (ListLength(text) == 1) {
        // A single word is evaluated as an expression. Several words are taken literally, and only
        // the substitutions inside them are replaced below.
        result = Expression::GetValueAsString(text);
    } else {
        result = Text{text};
    }
    Expression::ReplaceSubExpression(result);
    return result;
}

int ExecPrint(CmdData& line) {
    if (line.ArgNum() < 2) ThrowArgumentCount(CmdId::Print);
    const int number = line.GetArgAsLong(2);
    // Taken from the raw line rather than from the evaluated arguments, so that PrintedText
    // decides what is evaluated.
    TextView text = line.ArgNum() >= 3 ? ListTail(Event::LineText(line.LineNum()), 3) : TextView{};
    // A closing ";" is not printed but holds back the line break, so the next Print goes on along
    // the same line.
    const bool continues = text.ends_with(u';');
    if (continues) text.remove_suffix(1);
    Text printed = PrintedText(text);
    if (!continues) printed += kNewLine;
    OpenFiles::Write(number, printed);
    return NextLine(line);
}

int ExecCopyFile(CmdData& line) {
    if (line.ArgNum() != 3) ThrowArgumentCount(CmdId::CopyFile);
    const Text written = line.GetArgAsString(2);
    Text source;
    // The first folder that holds the file wins, so a scenario's own copy comes before the others.
    // An empty root is skipped because it would leave the bare name to be looked up as a relative
    // path.
    for (const Text& root : {Qel::ScenarioPath, Qel::ExtDataPath, Qel::ExtDataPath2, Qel::AppPath}) {
        if (!root.empty() && IsFile(Concat(root, written))) {
            source = Concat(root, written);
            break;
        }
    }
    // A source found nowhere is no error, whatever the names; only then are they guarded.
    if (source.empty()) return NextLine(line);
    // Called only for its throw. The source may have been found under another root, so the
    // scenario path it returns is not used.
    GuardedPath(written, Wording::File);
    const Text target = GuardedPath(line.GetArgAsString(3), Wording::File);
    RequireInsideScenario(target);
    CopyFile(source, target);
    return NextLine(line);
}

int ExecRenameFile(CmdData& line) {
    if (line.ArgNum() != 3) ThrowArgumentCount(CmdId::RenameFile);
    const Text from = GuardedPath(line.GetArgAsString(2), Wording::File);
    const Text to = GuardedPath(line.GetArgAsString(3), Wording::File);
    RequireInsideScenario(from);
    RequireInsideScenario(to);
    // A missing source and a taken target are both errors, so an existing file is not replaced by
    // a rename.
    if (!FileExists(from)) throw ScriptError{Concat(u"元のファイル「", from, u"」が見つかりません")};
    if (FileExists(to)) throw ScriptError{Concat(u"既に「", to, u"」が存在しています")};
    RenameFile(from, to);
    return NextLine(line);
}

int ExecRemoveFile(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::RemoveFile);
    const Text path = GuardedPath(line.GetArgAsString(2), Wording::File);
    RequireInsideScenario(path);
    // A missing file is no error, and a folder of that name is left alone.
    if (IsFile(path)) RemoveFile(path);
    return NextLine(line);
}

int ExecCreateFolder(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::CreateFolder);
    const Text path = WithoutClosingBackslash(GuardedPath(line.GetArgAsString(2), Wording::Folder));
    RequireInsideScenario(path);
    // Creating what is already there is no error either.
    if (FileExists(path)) return NextLine(line);
    // One level only: the parent must be there already.
    if (!IsFolder(FolderOf(path))) throw FileError{Concat(u"no folder to create ", path, u" in")};
    CreateFolder(path);
    return NextLine(line);
}

int ExecRemoveFolder(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::RemoveFolder);
    const Text path = WithoutClosingBackslash(GuardedPath(line.GetArgAsString(2), Wording::File));
    RequireInsideScenario(path);
    // Nothing happens when the path is missing or names a file.
    if (IsFolder(path)) RemoveFolder(path);
    return NextLine(line);
}

constexpr Command kFileCommands[] = {
    {CmdId::Open, ExecOpen},
    {CmdId::Close, ExecClose},
    {CmdId::Read, ExecRead},
    {CmdId::LineRead, ExecLineRead},
    {CmdId::Write, ExecWrite},
    {CmdId::Print, ExecPrint},
    {CmdId::CopyFile, ExecCopyFile},
    {CmdId::RenameFile, ExecRenameFile},
    {CmdId::RemoveFile, ExecRemoveFile},
    {CmdId::CreateFolder, ExecCreateFolder},
    {CmdId::RemoveFolder, ExecRemoveFolder},
};

}  // namespace

void RegisterFileCommands() { RegisterCommands(kFileCommands); }

}  // namespace qel::Commands
