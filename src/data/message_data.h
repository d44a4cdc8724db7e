// What pilots say and units show in battle: records of situation words and texts, by speaker or unit.
#pragma once

#include <vector>

#include "base/text.h"
#include "data/definition_list.h"

namespace qel {

class DataFile;
class DataReporter;

struct MessagePair {
    Text situation;
    Text message;
};

/// The texts of one key (a pilot, a message type, a unit, a class, or "汎用") in the order written.
struct MessageData {
    Text Name;
    std::vector<MessagePair> pairs;

    void AddMessage(TextView situation, TextView message);
    int CountMessage() const { return static_cast<int>(pairs.size()); }
    // 1-based; RangeError outside 1..CountMessage().
    const Text& Situation(int i) const;
    const Text& Message(int i) const;
    /// A text for the situation from the entries written without any qualifier, rolled among them;
    /// empty when none fits. What a speaker with no unit is offered.
    Text SelectUnqualifiedMessage(TextView situation) const;
};

/// The situation itself, and the attack form that also answers a close-combat or shooting one.
std::vector<TextView> WantedSituations(TextView situation);

/// One of the four message files.
class MessageDataList : public DefinitionList<MessageData> {
public:
    /// Files whose name holds "effect.txt" or "animation.txt" add to a redefined key; others replace it.
    void Load(TextView path);
    /// The same from text: DataFault escapes.
    void LoadText(TextView fileName, Text content, DataReporter& reporter);
    /// The built-in "汎用" animations of the labels that the scenario defines, each added only once.
    void AddDefaultAnimation();

private:
    void Parse(DataFile& file, bool mergesRedefinitions);
    MessageData& RecordFor(TextView key, bool mergesRedefinitions);
};

namespace Qel {
MessageDataList& MessageList();
MessageDataList& EffectList();
MessageDataList& AnimationList();
MessageDataList& ExtAnimationList();
}  // namespace Qel

}  // namespace qel
