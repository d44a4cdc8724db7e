// font, keystate, textwidth, textheight, windowwidth, windowheight and the two file dialogs.
#include "script/functions/display_port.h"

#include "base/cp932.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "script/functions.h"
#include "script/functions/library.h"
#include "script/functions/number_ops.h"
#include "support/folders.h"

namespace qel::Script {

DrawingFont DisplayPort::Font() { return {}; }
// Without a screen, a fixed-pitch estimate: half the size for each byte of the code page.
TextExtent DisplayPort::MeasureText(TextView text) { return {ByteWidth(text) * Font().size / 2, Font().size}; }
int DisplayPort::ViewWidth() { return 480; }
int DisplayPort::ViewHeight() { return 480; }
bool DisplayPort::IsKeyHeld(int) { return false; }
bool DisplayPort::IsMouseButtonHeld(bool) { return false; }
Text DisplayPort::ChooseFile(const FileDialogRequest&) { return {}; }
double DisplayPort::PointerX() { return 0; }
double DisplayPort::PointerY() { return 0; }

namespace {

DisplayPort*& InstalledPort() {
    static DisplayPort* port = nullptr;
    return port;
}

}  // namespace

void SetDisplayPort(DisplayPort* port) { InstalledPort() = port; }
DisplayPort& Display() {
    static DisplayPort fallback;
    return InstalledPort() != nullptr ? *InstalledPort() : fallback;
}

namespace {

Value FontFn(const FunctionCall& call) {
    const Text key = call.String(1);
    const DrawingFont font = Display().Font();
    if (key == u"フォント名") return Value::String(font.name);
    if (key == u"サイズ") return Value::Number(font.size);
    if (key == u"太字") return Value::Number(font.bold ? 1 : 0);
    if (key == u"斜体") return Value::Number(font.italic ? 1 : 0);
    if (key == u"色") {
        return Value::String(NumberOps::RgbText(font.color >> 16 & 0xFF, font.color >> 8 & 0xFF, font.color & 0xFF));
    }
    if (key == u"書き込み") {
        switch (font.writing) {
            case StringWriting::Background: return Value::String(u"背景");
            case StringWriting::Keep: return Value::String(u"保持");
            case StringWriting::Normal: return Value::String(u"通常");
        }
    }
    return {};
}

Value KeyState(const FunctionCall& call) {
    if (call.Count() != 1) return {};
    const int key = call.Long(1);
    const bool held = key == 1 || key == 2 ? Display().IsMouseButtonHeld(key == 1) : Display().IsKeyHeld(key);
    return Value::Number(held ? 1 : 0);
}

Value TextWidth(const FunctionCall& call) { return Value::Number(Display().MeasureText(call.String(1)).width); }
Value TextHeight(const FunctionCall& call) { return Value::Number(Display().MeasureText(call.String(1)).height); }
Value WindowWidth(const FunctionCall&) { return Value::Number(Display().ViewWidth()); }
Value WindowHeight(const FunctionCall&) { return Value::Number(Display().ViewHeight()); }

FileDialogRequest DialogRequest(const FunctionCall& call, FileDialogKind kind) {
    FileDialogRequest request;
    request.kind = kind;
    request.title = kind == FileDialogKind::Open ? u"ファイルを開く" : u"ファイルを保存";
    request.folder = Qel::ScenarioPath;
    if (call.Count() >= 4) request.folder = AsFolder(Concat(Qel::ScenarioPath, call.String(4)));
    if (call.Count() >= 3) request.defaultName = call.String(3);
    request.typeName = call.String(1);
    request.extension = call.String(2);
    return request;
}

// A chosen path that contains the scenario folder loses as many characters from the front as the
// folder has. Only a path that begins with the folder comes back as one of its files: one that
// holds it further in lies outside, and what is left of it is no path of the scenario.
std::optional<Text> WithinScenario(TextView chosen) {
    if (Qel::ScenarioPath.empty() || !Contains(chosen, Qel::ScenarioPath)) return std::nullopt;
    return Text{chosen.substr(Qel::ScenarioPath.size())};
}

// A full path of the host begins at the root, where another host would write a drive first.
bool IsFullPath(TextView path) {
    const bool drive = path.size() >= 3 && path[1] == u':' && path[2] == u'\\';
    return drive || path.starts_with(u'\\') || path.starts_with(u'/');
}

// A full path outside the scenario gives nothing: cut from the front, a file picked in another
// folder would turn into the scenario's own file of the same name. Any other path loses folders
// from the front until the rest names a file of the scenario.
Text RelativeToOpen(TextView chosen) {
    if (IsFullPath(chosen)) return {};
    TextView rest = chosen;
    for (;;) {
        if (IsFile(Concat(Qel::ScenarioPath, rest))) return Text{rest};
        const std::size_t slash = rest.find(u'\\');
        if (slash == TextView::npos) return {};
        rest = rest.substr(slash + 1);
    }
}

// Elsewhere, folders are dropped from the front until the rest names a folder of the scenario.
// A file in the root folder keeps only its name, as one beside a drive letter does: an answer that
// began with a backslash would be taken by the save commands as a path from the root.
Text RelativeToSave(TextView chosen) {
    const std::size_t last = chosen.rfind(u'\\');
    if (last == TextView::npos) return Text{chosen};
    TextView folder = chosen.substr(0, last);
    const TextView name = chosen.substr(last + 1);
    if (folder.empty()) return Text{name};
    for (;;) {
        const std::size_t slash = folder.find(u'\\');
        if (slash == TextView::npos) {
            return IsFolder(Concat(Qel::ScenarioPath, folder)) ? Concat(folder, u"\\", name) : Text{name};
        }
        folder = folder.substr(slash + 1);
        if (IsFolder(Concat(Qel::ScenarioPath, folder))) return Concat(folder, u"\\", name);
    }
}

Value LoadFileDialog(const FunctionCall& call) {
    const Text chosen = Display().ChooseFile(DialogRequest(call, FileDialogKind::Open));
    if (chosen.empty()) return Value::String({});
    if (auto inside = WithinScenario(chosen)) return Value::String(std::move(*inside));
    return Value::String(RelativeToOpen(chosen));
}

Value SaveFileDialog(const FunctionCall& call) {
    const Text chosen = Display().ChooseFile(DialogRequest(call, FileDialogKind::Save));
    if (chosen.empty()) return Value::String({});
    if (auto inside = WithinScenario(chosen)) return Value::String(std::move(*inside));
    return Value::String(RelativeToSave(chosen));
}

struct Row {
    TextView name;
    Function function;
};
constexpr Row kDisplayFunctions[] = {
    {u"font", FontFn},
    {u"keystate", KeyState},
    {u"textwidth", TextWidth},
    {u"textheight", TextHeight},
    {u"windowwidth", WindowWidth},
    {u"windowheight", WindowHeight},
    {u"loadfiledialog", LoadFileDialog},
    {u"savefiledialog", SaveFileDialog},
};

}  // namespace

void RegisterDisplayFunctions() {
    for (const Row& row : kDisplayFunctions) RegisterFunction(row.name, row.function);
}

}  // namespace qel::Script
