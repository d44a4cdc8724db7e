/*
 * Forwards each system file to the program-wide list that reads it, and empties those lists
 * together when the definitions are dropped. The loaders keep no state here; the records live in
 * the lists that the accessor functions return.
 */
#include "data/system_data.h"

#include "data/alias_data.h"
#include "data/battle_config.h"
#include "data/dialog_data.h"
#include "data/item_data.h"
#include "data/message_data.h"
#include "data/non_pilot_data.h"
#include "data/pilot_data_list.h"
#include "data/retired.h"
#include "data/special_power.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "support/game_state.h"

namespace qel::Qel {

void LoadAliasFile(TextView path) { AliasList().Load(path); }
void LoadSpecialPowerFile(TextView path) { SpecialPowerDefList().Load(path); }
void LoadItemFile(TextView path) { ItemDefList().Load(path); }
void LoadTerrainFile(TextView path) { TerrainList().Load(path); }
void LoadBattleConfigFile(TextView path) { BattleConfigList().Load(path); }

void ReleaseDefinitions() {
    PilotDefList().Clear();
    NonPilotDefList().Clear();
    UnitDefList().Clear();
    ItemDefList().Clear();
    for (MessageDataList* list : {&MessageList(), &EffectList(), &AnimationList(), &ExtAnimationList()}) list->Clear();
    DialogList().Clear();
    SpecialPowerDefList().Clear();
    AliasList().Clear();
    TerrainList().Clear();
    BattleConfigList().Clear();
    // This comes after the clearing, because a list may retire records as it empties; released any
    // earlier, those would stay behind until the next call.
    Definitions::ReleaseRetired();
    // The scenario's own files go with the rest, and must be read again by the next game.
    IsScenarioDataLoaded = false;
}

}  // namespace qel::Qel
