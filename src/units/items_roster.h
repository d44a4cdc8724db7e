// The roster of every item the player's side owns: it makes items with identifiers, finds them,
// drops those that left the game at the end of a stage, and writes and reads their save sections.
#pragma once

#include <memory>
#include <vector>

#include "base/records.h"
#include "base/text.h"
#include "data/key_or_position.h"

namespace qel {

class Item;

namespace Items {

/// The serial counter behind item IDs ("name_n"); it only rises.
inline int IDCount = 0;

/// A new item of that definition; null when there is none.
Item* Add(TextView name);
int Count();
/// The existing item of that ID or position, else the first existing one of that name.
Item* Item(KeyOrPosition index);
inline bool IsDefined(KeyOrPosition index) { return Item(index) != nullptr; }
/// Under exactly that key or position.
bool IsDefined2(KeyOrPosition index);
class Item& At(int position);
std::vector<class Item*> Snapshot();
void Delete(KeyOrPosition index);
void Clear();
void ReleaseRetired();
int RetiredCount();

/// End of a stage: items that no longer exist leave.
void Update();

void Save(RecordWriter& writer);
void Load(RecordReader& reader);
void LoadLinkInfo(RecordReader& reader);
void Dump(RecordWriter& writer);
void Restore(RecordReader& reader);
void RestoreLinkInfo(RecordReader& reader);
void RestoreParameter(RecordReader& reader);

}  // namespace Items
}  // namespace qel
