// Conversations of several speakers that stand in for one pilot's line in battle.
#pragma once

#include <memory>
#include <vector>

#include "base/text.h"
#include "data/definition_list.h"

namespace qel {

class DataFile;
class DataReporter;

struct DialogLine {
    /// "システム", a pilot or character by name or nickname, or "@" and a partner's pilot.
    Text speaker;
    Text message;
};

/// One conversation, line by line.
class Dialog {
public:
    void AddMessage(TextView speaker, TextView message) { lines.push_back({Text{speaker}, Text{message}}); }
    int Count() const { return static_cast<int>(lines.size()); }
    // 1-based; RangeError outside 1..Count().
    const Text& Name(int i) const { return Line(i).speaker; }
    const Text& Message(int i) const { return Line(i).message; }
    const DialogLine& Line(int i) const;

    std::vector<DialogLine> lines;
};

struct DialogEntry {
    Text situation;
    /// Apart, so that the conversation keeps its address while the record grows.
    std::unique_ptr<class Dialog> dialog;
};

/// The conversations of one crew: its members' message types, the main pilot's first, between
/// single blanks.
struct DialogData {
    Text Name;
    std::vector<DialogEntry> entries;

    class Dialog& AddDialog(TextView situation);
    int CountDialog() const { return static_cast<int>(entries.size()); }
    // 1-based; RangeError outside 1..CountDialog().
    const Text& Situation(int i) const { return Entry(i).situation; }
    class Dialog& Dialog(int i) const {
        return *Entry(i).dialog;
    }
    const DialogEntry& Entry(int i) const;
};

/// The records of pilot_dialog.txt by crew. The pilot and character files of a folder must be
/// loaded first, since every speaker is checked against them.
class DialogDataList : public DefinitionList<DialogData> {
public:
    void Load(TextView path);
    /// The same from text: DataFault escapes.
    void LoadText(TextView fileName, Text content, DataReporter& reporter);

private:
    void Parse(DataFile& file);
    void ParseRecord(DataFile& file, TextView keyLine);
};

namespace Qel {
DialogDataList& DialogList();
}

}  // namespace qel
