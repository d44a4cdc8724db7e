/*
 * Ties each reader's name to its function in one fixed table, which callers can walk whole or
 * search by name.
 */
#include "readers.h"

#include <algorithm>
#include <iterator>

#include "data_readers.h"
#include "file_readers.h"
#include "script_readers.h"

namespace qel::fuzz {
namespace {

// A reader declared in the headers is reachable by name only once it has a row here; names must be
// unique, as the search stops at the first match.
constexpr Reader kReaders[] = {
    {"units", &ReadUnits},
    {"pilots", &ReadPilots},
    {"characters", &ReadCharacters},
    {"items", &ReadItems},
    {"special_powers", &ReadSpecialPowers},
    {"aliases", &ReadAliases},
    {"terrain", &ReadTerrain},
    {"battle_formulas", &ReadBattleFormulas},
    {"messages", &ReadMessages},
    {"dialogs", &ReadDialogs},
    {"effects", &ReadEffects},
    {"event_files", &ReadEventFile},
    {"expressions", &ReadExpressions},
    {"maps", &ReadMap},
    {"intermission_saves", &ReadIntermissionSave},
    {"suspend_saves", &ReadSuspendSave},
    {"settings", &ReadSettings},
    {"pictures", &ReadPicture},
};

}  // namespace

std::span<const Reader> AllReaders() { return kReaders; }

// The match is exact, and the answer points into the static table, so it stays valid and must not
// be freed.
const Reader* FindReader(std::string_view name) {
    const auto found = std::find_if(std::begin(kReaders), std::end(kReaders),
                                    [name](const Reader& reader) { return reader.name == name; });
    return found == std::end(kReaders) ? nullptr : found;
}

}  // namespace qel::fuzz
