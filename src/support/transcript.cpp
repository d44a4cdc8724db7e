/*
 * Keeps one program-wide list of entries that grows while watching is on; turning it off leaves
 * the recorded entries in place until Clear empties them.
 */
#include "support/transcript.h"

namespace qel::Transcript {
namespace {
bool watching = false;
std::vector<Entry> entries;
}  // namespace

void Watch(bool on) { watching = on; }

bool IsWatching() { return watching; }

void Record(Channel channel, TextView who, TextView text) {
    if (watching) entries.push_back({channel, Text{who}, Text{text}, Now()});
}

const std::vector<Entry>& Entries() { return entries; }

void Clear() { entries.clear(); }

}  // namespace qel::Transcript
