// The readers of the data files, one for each kind.
#pragma once

#include <string_view>

namespace qel::fuzz {

void ReadUnits(std::string_view bytes);
void ReadPilots(std::string_view bytes);
void ReadCharacters(std::string_view bytes);
void ReadItems(std::string_view bytes);
void ReadSpecialPowers(std::string_view bytes);
void ReadAliases(std::string_view bytes);
void ReadTerrain(std::string_view bytes);
void ReadBattleFormulas(std::string_view bytes);
void ReadMessages(std::string_view bytes);
void ReadDialogs(std::string_view bytes);
void ReadEffects(std::string_view bytes);

}  // namespace qel::fuzz
