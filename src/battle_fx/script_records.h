// Where a unit's own scripts and narration are found: the situation keys tried, and the records
// (its feature's word, its name, its base nickname, its class, "汎用") asked for each key.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {

class Unit;
struct MessageData;
class MessageDataList;

/// The nickname stripped to its core: "(…)", a lead ending in "用" or "型", a trailing
/// "カスタム" and a trailing "改" go.
Text BaseNickname(TextView nickname);

/// main(sub) and then main, or main alone when sub is empty or the same.
std::vector<Text> SituationKeys(TextView mainSituation, TextView subSituation);

/// Which nickname the base nickname is made from.
enum class NicknameSource { Stored, Shown };

/// The record names tried for the unit, in order. `feature` names the feature whose data comes first.
std::vector<Text> RecordNames(Unit& unit, TextView feature, NicknameSource source);

/// The first non-empty script of the record for the key; empty when the record is absent.
Text SelectFrom(MessageDataList& list, TextView recordName, TextView key, Unit& unit);

}  // namespace qel
