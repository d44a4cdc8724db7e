// The data files: each kind through its own list's parser, as the loaders read it.
#include "data_readers.h"

#include "base/cp932.h"
#include "data/alias_data.h"
#include "data/battle_config.h"
#include "data/data_file.h"
#include "data/dialog_data.h"
#include "data/item_data.h"
#include "data/message_data.h"
#include "data/non_pilot_data.h"
#include "data/pilot_data_list.h"
#include "data/retired.h"
#include "data/special_power.h"
#include "data/system_data.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "support/folders.h"
#include "world.h"

namespace qel::fuzz {
namespace {

/// The warnings that play shows one window each: refused fields, and loading goes on.
class Quiet final : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

/// Loads the bytes into the list, as its file of that name, and empties the list again.
template <class List>
void LoadInto(List& list, TextView fileName, std::string_view bytes) {
    Quiet quiet;
    struct Emptied {
        List& list;
        ~Emptied() {
            list.Clear();
            Definitions::ReleaseRetired();
        }
    } emptied{list};
    list.LoadText(fileName, DecodeCp932(bytes), quiet);
}

}  // namespace

void ReadUnits(std::string_view bytes) { LoadInto(Qel::UnitDefList(), u"unit.txt", bytes); }
void ReadPilots(std::string_view bytes) { LoadInto(Qel::PilotDefList(), u"pilot.txt", bytes); }
void ReadCharacters(std::string_view bytes) { LoadInto(Qel::NonPilotDefList(), u"non_pilot.txt", bytes); }
void ReadItems(std::string_view bytes) { LoadInto(Qel::ItemDefList(), u"item.txt", bytes); }
void ReadSpecialPowers(std::string_view bytes) { LoadInto(Qel::SpecialPowerDefList(), u"sp.txt", bytes); }
void ReadAliases(std::string_view bytes) { LoadInto(Qel::AliasList(), u"alias.txt", bytes); }
void ReadBattleFormulas(std::string_view bytes) { LoadInto(Qel::BattleConfigList(), u"battle.txt", bytes); }
void ReadMessages(std::string_view bytes) { LoadInto(Qel::MessageList(), u"pilot_message.txt", bytes); }
void ReadDialogs(std::string_view bytes) { LoadInto(Qel::DialogList(), u"pilot_dialog.txt", bytes); }

void ReadEffects(std::string_view bytes) {
    LoadInto(Qel::EffectList(), u"effect.txt", bytes);
    LoadInto(Qel::AnimationList(), u"animation.txt", bytes);
}

// The scenario's terrains go on top of the program's, which the maps of the other readers need.
void ReadTerrain(std::string_view bytes) {
    Quiet quiet;
    struct Restored {
        ~Restored() {
            Qel::TerrainList().Clear();
            Definitions::ReleaseRetired();
            Qel::LoadTerrainFile(Concat(Qel::AppPath, u"Data\\System\\terrain.txt"));
        }
    } restored;
    Qel::TerrainList().LoadText(u"terrain.txt", DecodeCp932(bytes), quiet);
}

}  // namespace qel::fuzz
