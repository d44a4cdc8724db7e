// Speakers who never pilot anything: a narrator, passers-by, commanders seen only in the story.
#pragma once

#include <optional>

#include "base/text.h"
#include "data/definition_list.h"
#include "data/nickname_index.h"

namespace qel {

class DataReporter;

/// What a speaker's shown name asks of the world of units, which lies above the definitions.
class PilotNamingPort {
public:
    virtual ~PilotNamingPort() = default;
    /// When a living pilot of that name (or whose definition has that nickname) commands a unit
    /// with the feature "パイロット愛称", that feature's data.
    virtual std::optional<Text> PilotNicknameOfUnit(TextView pilotName) const = 0;
};
/// Null until the world is wired; speakers then show their own nicknames.
void SetPilotNamingPort(const PilotNamingPort* port);

class NonPilotData {
public:
    Text Name;
    bool IsBitmapMissing = false;

    const Text& Nickname0() const { return nickname_; }
    /// The stored nickname expanded; a variant "pilot(…)" shows the name its pilot's unit gives.
    Text Nickname() const;
    void SetNickname(TextView nickname);
    Text Bitmap() const { return IsBitmapMissing ? Text{u"-.bmp"} : bitmap_; }
    const Text& Bitmap0() const { return bitmap_; }
    void SetBitmap(TextView bitmap) { bitmap_ = Text{bitmap}; }

private:
    Text nickname_;
    Text bitmap_;
};

class NonPilotDataList : public DefinitionList<NonPilotData> {
public:
    /// Holds the narrator from the start.
    NonPilotDataList();
    /// Under the name or position, else the first record whose stored nickname is the text.
    NonPilotData* Item(KeyOrPosition index) const;
    bool IsDefined(KeyOrPosition index) const { return Item(index) != nullptr; }
    bool IsDefined2(KeyOrPosition index) const { return DefinitionList::Item(index) != nullptr; }
    void Delete(KeyOrPosition index);

    void Load(TextView path);
    void LoadText(TextView fileName, Text content, DataReporter& reporter);

private:
    NicknameIndex nicknames_;
};

namespace Qel {
NonPilotDataList& NonPilotDefList();
}  // namespace Qel

}  // namespace qel
