// Labels: the lines that end in ":". Normal labels are jumped to and called; event labels start
// the engine's events. Found by name through hash tables that ignore letter case.
#pragma once

#include <cstdint>
#include <vector>

#include "base/text.h"

namespace qel {

/// The kinds of event labels, by their codes. Any other first word makes a normal label.
enum class LabelKind : int {
    Normal = 0,
    Prologue,          // プロローグ
    Start,             // スタート
    Epilogue,          // エピローグ
    Turn,              // ターン
    DamageRate,        // 損傷率
    Destruction,       // 破壊
    Annihilation,      // 全滅
    Attack,            // 攻撃
    AfterAttack,       // 攻撃後
    Talk,              // 会話
    Contact,           // 接触
    Entrance,          // 進入
    Escape,            // 脱出
    Storing,           // 収納
    Use,               // 使用
    AfterUse,          // 使用後
    Transform,         // 変形
    Combine,           // 合体
    Split,             // 分離
    ActionEnd,         // 行動終了
    LevelUp,           // レベルアップ
    VictoryCondition,  // 勝利条件
    Resume,            // 再開
    MapCommand,        // マップコマンド
    UnitCommand,       // ユニットコマンド
    SpecialEffect,     // 特殊効果
};
inline constexpr TextView kEventKindWords[] = {u"",
                                               u"プロローグ",
                                               u"スタート",
                                               u"エピローグ",
                                               u"ターン",
                                               u"損傷率",
                                               u"破壊",
                                               u"全滅",
                                               u"攻撃",
                                               u"攻撃後",
                                               u"会話",
                                               u"接触",
                                               u"進入",
                                               u"脱出",
                                               u"収納",
                                               u"使用",
                                               u"使用後",
                                               u"変形",
                                               u"合体",
                                               u"分離",
                                               u"行動終了",
                                               u"レベルアップ",
                                               u"勝利条件",
                                               u"再開",
                                               u"マップコマンド",
                                               u"ユニットコマンド",
                                               u"特殊効果"};
/// Normal for a word that is no kind.
LabelKind ParseEventKind(TextView word);

class LabelData {
public:
    LabelData(TextView text, int line);

    const Text& Data() const { return text_; }
    /// Stores the text and derives the kind, the prefix and the parameters.
    void SetData(TextView text);
    LabelKind Name() const { return kind_; }
    int LineNum() const { return line_; }
    void SetLineNum(int line) { line_ = line; }
    bool Enable = true;
    /// 3 for "**", 2 for "*" or "*-", 1 for "-*", 0 otherwise.
    int AsterNum() const { return asterNum_; }
    /// The number of elements with the label word; -1 when the brackets do not balance.
    int CountPara() const { return numPara_; }
    /// Parameter i from 2: a literal as stored, a term evaluated anew. Empty beyond CountPara().
    Text Para(int i) const;
    /// The elements joined by single blanks: the key of an event label.
    Text Key() const;

private:
    struct Parameter {
        Text text;
        bool isLiteral;
    };

    Text text_;
    int line_;
    LabelKind kind_ = LabelKind::Normal;
    int asterNum_ = 0;
    int numPara_ = 0;
    std::vector<Parameter> params_;
};

namespace Event {

void AddLabel(TextView text, int line);
void AddSysLabel(TextView text, int line);
/// Forgets the scenario's labels: every normal one, and the event labels after `lastSystemLine`.
void RemoveScenarioLabels(int lastSystemLine);
/// Forgets every label, system ones included.
void RemoveAllLabels();

int FindScenarioNormalLabel(TextView name);
int FindSysNormalLabel(TextView name);
int FindEventLabelByKey(TextView key);
/// A normal label: the scenario's, else the system's; 0 when none.
int FindNormalLabel(TextView name);
/// A normal label, else an event label by key, else by the name's elements joined by blanks.
int FindLabel(TextView name);
bool IsEventLabelDefined(TextView key);
/// Switches off the event label at that line, else the nearest within ten lines.
void ClearEventLabelAt(int line);
/// Switches on the first event label whose text is exactly this.
void RestoreEventLabel(TextView text);

namespace detail {
/// The labels' version (see LabelVersion), here so that a found label is checked inline. Only the
/// registering and removing of labels change it.
inline std::uint64_t LabelVersion = 1;
}  // namespace detail
/// Changes whenever a label is registered or removed, so that a found label is known to be stale.
inline std::uint64_t LabelVersion() { return detail::LabelVersion; }

/// Every event label, system and scenario, in registration order. The pointers stay valid until
/// the labels are next removed, or while a LabelWalk lives.
const std::vector<LabelData*>& EventLabels();

/// While one lives, the labels that a removal takes away stay alive: a walk over the labels whose
/// parameters run script (which may load another event file) still holds them. They are freed by
/// the first removal after the last walk has ended, so that reloading never piles them up.
class LabelWalk {
public:
    LabelWalk();
    ~LabelWalk();
    LabelWalk(const LabelWalk&) = delete;
    LabelWalk& operator=(const LabelWalk&) = delete;
};
/// The removed labels still kept alive for a walk.
std::size_t KeptRemovedLabelCount();

}  // namespace Event
}  // namespace qel
