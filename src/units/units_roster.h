// The roster of every unit form in play: it makes units with all their forms and identifiers,
// finds them, repairs and resets them at the end of a stage, clears out those that left play,
// and writes and reads their sections of the saves.
#pragma once

#include <memory>
#include <vector>

#include "base/records.h"
#include "base/text.h"
#include "data/key_or_position.h"
#include "data/vocabulary.h"

namespace qel {

class Unit;

namespace Units {

/// The serial counter behind unit IDs; it only rises.
inline int IDCount = 0;

/// Makes a unit of that definition, with all its other forms, fully recovered and waiting. Null
/// when the name has no definition (silently) or a form it names has none (after a message);
/// nothing made by a failed call stays in the roster.
Unit* Add(TextView name, int rank, Side side);
/// Puts a unit that was made elsewhere (a form made later, a save reader's) under its ID.
Unit& Add2(std::unique_ptr<Unit> unit);
/// Raises IDCount until "name:IDCount" is free, and answers that ID.
Text CreateID(TextView name);

int Count();
/// By ID or position, else the first unit of that name that is not discarded; null when none.
Unit* Item(KeyOrPosition index);
/// By ID or position only.
Unit* Item2(KeyOrPosition index);
/// Item2(id), looking first at position `guess`, where the unit stood when last seen.
Unit* Item2(TextView id, int guess);
inline bool IsDefined(KeyOrPosition index) { return Item(index) != nullptr; }
inline bool IsDefined2(KeyOrPosition index) { return Item2(index) != nullptr; }
/// RangeError outside 1..Count(). Walks go by position and ask Count() again at each step.
Unit& At(int position);
/// The units in roster order, for walks during which the roster changes.
std::vector<Unit*> Snapshot();
/// Removes and retires the unit; its address stays valid until ReleaseRetired.
void Delete(KeyOrPosition index);
void Delete(const Unit& unit);
void Clear();
/// Frees retired units. Called by the outermost loop only.
void ReleaseRetired();
int RetiredCount();

/// End of a stage: unloading, repairs and their bill, forms reverted, temporary units dropped.
void Update();
/// Removes the units that have left play.
void Clean();
/// Every unit's picture is made anew at its next drawing.
void ClearUnitBitmap();
void CheckAutoHyperMode();
void CheckAutoNormalMode();

// The intermission save: records, then links.
void Save(RecordWriter& writer);
void Load(RecordReader& reader);
void LoadLinkInfo(RecordReader& reader);
// Suspend data: records, links, then derived values. Each pass reads the section from its count.
void Dump(RecordWriter& writer);
void Restore(RecordReader& reader);
void RestoreLinkInfo(RecordReader& reader);
void RestoreParameter(RecordReader& reader);

}  // namespace Units
}  // namespace qel
