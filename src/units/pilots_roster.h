// The roster of every pilot and character in play: it makes and revives pilots with identifiers,
// finds them by identifier, name or nickname, cleans up at the end of a stage, and writes and reads
// their sections of the saves.
#pragma once

#include <memory>
#include <vector>

#include "base/records.h"
#include "base/text.h"
#include "data/key_or_position.h"
#include "data/vocabulary.h"

namespace qel {

class Pilot;
class Unit;

namespace Pilots {

/// A new pilot of that definition at that level and side, fully recovered and riding nothing,
/// or a dead one of the same identifier revived; null when the name has no definition.
/// `id` may be empty; a named pilot's ID is its name, a generic one's "name_n".
Pilot* Add(TextView name, int level, Side side, TextView id = {});
int Count();
/// The living pilot of that ID, else of that name, else of that nickname; null when none.
Pilot* Item(KeyOrPosition index);
/// Under exactly that key or position.
Pilot* Item2(KeyOrPosition index);
/// The same search; false for a dead pilot that Item still gives because nobody else answers.
bool IsDefined(KeyOrPosition index);
/// What Item gives when IsDefined holds, else null: one search for both questions.
Pilot* LivingItem(KeyOrPosition index);
inline bool IsDefined2(KeyOrPosition index) { return Item2(index) != nullptr; }
Pilot& At(int position);
std::vector<Pilot*> Snapshot();
void Delete(KeyOrPosition index);
void Clear();
void ReleaseRetired();
int RetiredCount();

/// End of a stage: pilots not kept leave, the rest are fully recovered.
void Update();
/// Removes every pilot that is not alive.
void Clean();
/// With a unit, the crews of that unit and of the units around it; with none, every pilot.
void UpdateSupportMod(Unit* unit = nullptr);

void Save(RecordWriter& writer);
void Load(RecordReader& reader);
void LoadLinkInfo(RecordReader& reader);
void Dump(RecordWriter& writer);
void Restore(RecordReader& reader);
void RestoreLinkInfo(RecordReader& reader);
void RestoreParameter(RecordReader& reader);

}  // namespace Pilots
}  // namespace qel
