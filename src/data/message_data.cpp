/*
 * Battle texts are kept by key and picked by situation. Loading reads blocks parted by blank
 * lines: a key line, then "situation,text" lines, and the file's path decides whether a repeated
 * key adds to the old record or replaces it. A lookup gathers the entries for the situation and
 * for its general attack form, then rolls one of them. AddDefaultAnimation fills gaps, so it
 * belongs after the animation file has been loaded and the scenario's labels are known.
 */
#include "data/message_data.h"

#include <algorithm>

#include "base/dice.h"
#include "base/errors.h"
#include "data/data_file.h"
#include "data/fields.h"
#include "platform/files.h"
#include "script/expression.h"
#include "support/folders.h"

namespace qel {
namespace {

// The match runs one way: a request for 格闘 also finds 攻撃, but a request for 攻撃 does not find 格闘.
struct AlternativeForm {
    TextView situation;
    TextView alternative;
};

// A close-combat or a shooting attack also answers to what is written for any attack.
constexpr AlternativeForm kAttackForms[] = {
    {u"格闘", u"攻撃"},
    {u"射撃", u"攻撃"},
    {u"格闘(命中)", u"攻撃(命中)"},
    {u"射撃(命中)", u"攻撃(命中)"},
    {u"格闘(回避)", u"攻撃(回避)"},
    {u"射撃(回避)", u"攻撃(回避)"},
    {u"格闘(とどめ)", u"攻撃(とどめ)"},
    {u"射撃(とどめ)", u"攻撃(とどめ)"},
    {u"格闘(クリティカル)", u"攻撃(クリティカル)"},
    {u"射撃(クリティカル)", u"攻撃(クリティカル)"},
    {u"格闘(反撃)", u"攻撃(反撃)"},
    {u"射撃(反撃)", u"攻撃(反撃)"},
    {u"格闘(命中)(反撃)", u"攻撃(命中)(反撃)"},
    {u"射撃(命中)(反撃)", u"攻撃(命中)(反撃)"},
    {u"格闘(回避)(反撃)", u"攻撃(回避)(反撃)"},
    {u"射撃(回避)(反撃)", u"攻撃(回避)(反撃)"},
    {u"格闘(とどめ)(反撃)", u"攻撃(とどめ)(反撃)"},
    {u"射撃(とどめ)(反撃)", u"攻撃(とどめ)(反撃)"},
    {u"格闘(クリティカル)(反撃)", u"攻撃(クリティカル)(反撃)"},
    {u"射撃(クリティカル)(反撃)", u"攻撃(クリティカル)(反撃)"},
};

struct DefaultAnimation {
    TextView label;
    TextView situation;
    TextView text;
};

// Each text is its label without "戦闘アニメ_" and "発動"; the situation differs from it for 修理 and 補給.
constexpr DefaultAnimation kDefaultAnimations[] = {
    {u"戦闘アニメ_回避発動", u"回避", u"回避"},         {u"戦闘アニメ_切り払い発動", u"切り払い", u"切り払い"},
    {u"戦闘アニメ_迎撃発動", u"迎撃", u"迎撃"},         {u"戦闘アニメ_ダミー発動", u"ダミー", u"ダミー"},
    {u"戦闘アニメ_修理装置発動", u"修理", u"修理装置"}, {u"戦闘アニメ_補給装置発動", u"補給", u"補給装置"},
    {u"戦闘アニメ_終了発動", u"終了", u"終了"},
};

void CheckKey(DataFile& file, TextView key) {
    // A comma means that a message line stands where a key belongs. This is tested before the
    // record name is set, so that line is not taken as the name.
    if (Contains(key, u',')) file.Fail(u"名称の設定が抜けています。");
    file.SetRecordName(key);
    CheckDefinitionName(file, key, {.refuseComma = false});
}

}  // namespace

std::vector<TextView> WantedSituations(TextView situation) {
    std::vector<TextView> wanted{situation};
    // Whole texts are compared, and each situation stands in the table once, so at most one
    // alternative is added. The first view points into the caller's text, which must outlive the
    // result.
    for (const AlternativeForm& form : kAttackForms) {
        if (form.situation == situation) wanted.push_back(form.alternative);
    }
    return wanted;
}

void MessageData::AddMessage(TextView situation, TextView message) {
    pairs.push_back({Text{situation}, Text{message}});
}

const Text& MessageData::Situation(int i) const {
    if (i < 1 || i > CountMessage()) throw RangeError{u"no such message"};
    return pairs[static_cast<std::size_t>(i - 1)].situation;
}

const Text& MessageData::Message(int i) const {
    if (i < 1 || i > CountMessage()) throw RangeError{u"no such message"};
    return pairs[static_cast<std::size_t>(i - 1)].message;
}

Text MessageData::SelectUnqualifiedMessage(TextView situation) const {
    const std::vector<TextView> wanted = WantedSituations(situation);
    std::vector<const MessagePair*> pool;
    for (const MessagePair& pair : pairs) {
        // Exact and general entries get one place each in the pool: two for 格闘 and one for 攻撃 make
        // three candidates for 格闘.
        if (std::find(wanted.begin(), wanted.end(), pair.situation) != wanted.end()) pool.push_back(&pair);
    }
    if (pool.empty()) return {};
    return pool[static_cast<std::size_t>(Dice(static_cast<int>(pool.size())) - 1)]->message;
}

namespace {
/// The effect and animation files add to a record defined before; the pilot messages replace it.
bool MergesRedefinitions(TextView path) {
    // The whole path is searched, whatever its letter case, so a folder name counts too.
    const Text lowerPath = ToLower(path);
    return Contains(lowerPath, u"effect.txt") || Contains(lowerPath, u"animation.txt");
}
}  // namespace

void MessageDataList::Load(TextView path) {
    const bool merges = MergesRedefinitions(path);
    LoadDataFile(path, [this, merges](DataFile& file) { Parse(file, merges); });
}

void MessageDataList::LoadText(TextView fileName, Text content, DataReporter& reporter) {
    const bool merges = MergesRedefinitions(fileName);
    ParseDataText(fileName, std::move(content), reporter, [this, merges](DataFile& file) { Parse(file, merges); });
}

MessageData& MessageDataList::RecordFor(TextView key, bool mergesRedefinitions) {
    if (MessageData* existing = Item(key)) {
        // The merged record keeps its texts, and new ones are added after them.
        if (mergesRedefinitions) return *existing;
        Delete(key);
    }
    return Add(key);
}

void MessageDataList::Parse(DataFile& file, bool mergesRedefinitions) {
    while (!file.AtEnd()) {
        // Cleared so that a bad key line is not reported under the previous record's name.
        file.SetRecordName({});
        const Text key = file.GetLine();
        if (key.empty()) continue;
        CheckKey(file, key);
        MessageData& record = RecordFor(key, mergesRedefinitions);
        while (!file.AtEnd()) {
            const Text& line = file.GetLine();
            if (line.empty()) break;
            const std::size_t comma = line.find(u',');
            // The situation must not be empty, but the text may be. Only the first comma divides:
            // "回避,a,b" gives 回避 and "a,b".
            if (comma == Text::npos || comma == 0) file.Fail();
            record.AddMessage(TextView{line}.substr(0, comma), TrimSpaces(TextView{line}.substr(comma + 1)));
        }
    }
}

void MessageDataList::AddDefaultAnimation() {
    const Text systemFile = Concat(Qel::AppPath, u"Data\\System\\animation.txt");
    if (Count() == 0 && FileExists(systemFile)) Load(systemFile);
    // Looked up after the load above, which may have created the record.
    MessageData* common = Item(u"汎用");
    if (common == nullptr) common = &Add(u"汎用");
    for (const DefaultAnimation& entry : kDefaultAnimations) {
        if (Event::FindNormalLabel(entry.label) <= 0) continue;
        // A text already present wins, whether it came from a file or from an earlier call.
        if (common->SelectUnqualifiedMessage(entry.situation).empty()) common->AddMessage(entry.situation, entry.text);
    }
}

namespace Qel {
MessageDataList& MessageList() {
    static MessageDataList list;
    return list;
}
MessageDataList& EffectList() {
    static MessageDataList list;
    return list;
}
MessageDataList& AnimationList() {
    static MessageDataList list;
    return list;
}
MessageDataList& ExtAnimationList() {
    static MessageDataList list;
    return list;
}
}  // namespace Qel

}  // namespace qel
