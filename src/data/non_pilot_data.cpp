/*
 * Speakers are found by name, position or stored nickname. The nickname search goes through a
 * NicknameIndex, so SetNickname and Delete report each change to keep it from answering with old
 * positions. ReadSpeakers fills the list from two-line records, and Nickname asks the port, when
 * one is set, for the name that a pilot's unit gives.
 */
#include "data/non_pilot_data.h"

#include "data/data_file.h"
#include "data/fields.h"
#include "data/names.h"

namespace qel {

namespace {
// Borrowed, not owned: the object must live until another port or null is set.
const PilotNamingPort* pilotNaming = nullptr;
}  // namespace

void SetPilotNamingPort(const PilotNamingPort* port) { pilotNaming = port; }

void NonPilotData::SetNickname(TextView nickname) {
    nickname_ = Text{nickname};
    NicknameIndex::NoteChange();
}

Text NonPilotData::Nickname() const {
    Text shown = ExpandNickname(nickname_);
    // "name(…)" is a variant of a pilot, shown under the name that the pilot's unit gives it.
    const auto parenthesis = Name.find(u'(');
    // Without "(", or with nothing before it, there is no pilot to ask about.
    if (parenthesis == Text::npos || parenthesis == 0 || !pilotNaming) return shown;
    const auto unitName = pilotNaming->PilotNicknameOfUnit(TextView{Name}.substr(0, parenthesis));
    if (!unitName) return shown;
    Text named = *unitName;
    // 5 is the length of "$(愛称)". With "A" as shown, "$(愛称)改" becomes "A改"; only the first mark is
    // replaced.
    if (const auto mark = named.find(u"$(愛称)"); mark != Text::npos) named.replace(mark, 5, shown);
    return named;
}

NonPilotDataList::NonPilotDataList() {
    NonPilotData& narrator = Add(u"ナレーター");
    narrator.SetNickname(u"ナレーター");
    narrator.SetBitmap(u".bmp");
}

NonPilotData* NonPilotDataList::Item(KeyOrPosition index) const {
    if (NonPilotData* speaker = DefinitionList::Item(index)) return speaker;
    // A position outside the list is tried as a nickname too, so 12 may find a speaker nicknamed
    // "12".
    const Text text = index.IsPosition() ? ToText(index.Position()) : Text{index.Key()};
    // The stored nickname counts, not its expansion, so no script runs.
    const auto stored = [this](int position) -> TextView { return records_.At(position)->Nickname0(); };
    const auto shown = [this](int position) {
        return position <= Count() ? records_.At(position)->Nickname0() : Text{};
    };
    const int position = nicknames_.Find(text, Count(), stored, shown);
    return position > 0 && position <= Count() ? records_.At(position).get() : nullptr;
}

void NonPilotDataList::Delete(KeyOrPosition index) {
    DefinitionList::Delete(index);
    NicknameIndex::NoteChange();
}

namespace {

void ReadSpeakers(NonPilotDataList& list, DataFile& file) {
    while (!file.AtEnd()) {
        const Text name = file.GetLine();
        if (name.empty()) continue;
        file.SetRecordName(name);
        CheckDefinitionName(file, name);
        // A name that differs only in letter case is the same speaker.
        NonPilotData* speaker = list.DefinitionList::Item(TextView{name});
        // The lookup above goes round the list's own Item, whose nickname search could return a
        // different speaker to be overwritten. A speaker defined before is changed in place.
        if (!speaker) speaker = &list.Add(name);

        const Text& line = file.GetLine();
        const auto split = SplitAtComma(line);
        if (!split) file.Fail(u"ビットマップの設定が抜けています。");
        if (split->head.empty()) file.Fail(u"愛称の設定が間違っています。");
        speaker->SetNickname(split->head);
        if (HasBitmapExtension(split->rest)) {
            speaker->SetBitmap(split->rest);
        } else {
            // A speaker defined before keeps its earlier bitmap.
            file.Warn(u"ビットマップの設定が間違っています。");
        }
    }
}

}  // namespace

void NonPilotDataList::Load(TextView path) {
    LoadDataFile(path, [this](DataFile& file) { ReadSpeakers(*this, file); });
}

void NonPilotDataList::LoadText(TextView fileName, Text content, DataReporter& reporter) {
    ParseDataText(fileName, std::move(content), reporter, [this](DataFile& file) { ReadSpeakers(*this, file); });
}

namespace Qel {
NonPilotDataList& NonPilotDefList() {
    static NonPilotDataList list;
    return list;
}
}  // namespace Qel

}  // namespace qel
