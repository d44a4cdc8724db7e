// The program-wide list of pilot definitions, whose look-ups fall back to nicknames.
#pragma once

#include "base/text.h"
#include "data/definition_list.h"
#include "data/nickname_index.h"
#include "data/pilot_data.h"

namespace qel {

class DataReporter;

inline constexpr TextView kDummyPilotName = u"ステータス表示用ダミーパイロット(ザコ)";

class PilotDataList : public DefinitionList<PilotData> {
public:
    /// Holds the built-in dummy pilot from the start.
    PilotDataList();
    /// Under the name or position, else the first pilot whose nickname (as shown) is the text.
    PilotData* Item(KeyOrPosition index) const;
    bool IsDefined(KeyOrPosition index) const { return Item(index) != nullptr; }
    /// Without the nickname fallback.
    bool IsDefined2(KeyOrPosition index) const { return DefinitionList::Item(index) != nullptr; }
    void Delete(KeyOrPosition index);
    /// Whether a nickname may run script when shown: a search by nickname may then run it.
    bool HasScriptedNicknames() const;

    void Load(TextView path);
    void LoadText(TextView fileName, Text content, DataReporter& reporter);

private:
    NicknameIndex nicknames_;
};

namespace Qel {
PilotDataList& PilotDefList();
}  // namespace Qel

}  // namespace qel
