#include "app/scenario_choice.h"

#include "base/errors.h"
#include "base/numbers.h"
#include "base/records.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/settings.h"

namespace qel::Qel {

Text FileFromCommandLine(TextView commandLine) {
    TextView path = commandLine;
    // A quoted path loses both of its ends, whatever the last one is.
    if (path.starts_with(u'"')) path = Mid(path, 2, Length(path) - 2);
    if (path.empty()) return {};
    if (!EndsWithIgnoringCase(path, u".qel") && !EndsWithIgnoringCase(path, u".eve")) return {};
    return FromHostPath(ToUtf8(path));
}

int StartupDialogFilter(TextView folder) {
    if (ContainsAny(folder, {u"テストデータ", u"戦闘アニメテスト"}) || IsFile(Concat(AsFolder(folder), u"test.eve"))) {
        return 2;
    }
    if (!ListFolder(folder, u"*.qel", Listing::Files).empty()) return 3;
    return 0;
}

Text FolderOfChosenFile(TextView path, TextView appPath) {
    const TextView folder = FolderOf(path);
    return folder.empty() ? Text{appPath} : AsFolder(folder);
}

std::optional<Text> LastScenarioFolder() {
    try {
        const Text folder = ReadIni(u"Log", u"LastFolder");
        if (!folder.empty() && IsFolder(folder)) return AsFolder(folder);
    } catch (const EngineError&) {
        // A folder that cannot even be examined is as good as none.
    }
    return std::nullopt;
}

SaveKind KindOfSave(TextView path) {
    try {
        RecordReader reader{ReadTextFile(path).value_or(u"")};
        RecordValue value = reader.ReadValue();
        if (const auto version = ParseNumber(value.text); version && *version > 10000) value = reader.ReadValue();
        return IsNumber(value.text) ? SaveKind::Intermission : SaveKind::Suspended;
    } catch (const RecordError&) {
        // Too short for either: the loader of suspend data, the stricter one, reports it.
        return SaveKind::Suspended;
    }
}

}  // namespace qel::Qel
