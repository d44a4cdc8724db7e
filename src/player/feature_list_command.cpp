// The unit command 特殊能力一覧: the pilot's skills and the unit's features, and the explanation of
// the one chosen.
#include <algorithm>

#include "base/lists.h"
#include "base/numbers.h"
#include "player/commands.h"
#include "player/feature_list.h"
#include "rules/shot.h"
#include "script/expression.h"
#include "shell/gui_lock.h"
#include "shell/list_box.h"
#include "status/help/feature_help.h"
#include "status/skill_help.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

// A unit without crew lists its features only.
class RowCollector {
public:
    // CommanderOf may give null; pilot_ keeps that null, and each method that reads skills tests
    // it first.
    explicit RowCollector(Unit& unit) : unit_(unit), pilot_(CommanderOf(unit)) {}

    // The order of the steps decides which source wins: Add drops a row whose text is already
    // listed, so a pilot's skill keeps its row and key against a feature shown under the same
    // name. The skills lent by 付加 and 強化 come last because AddGrantedSkill also looks for their
    // bare names among all earlier rows.
    std::vector<FeatureListRow> Collect() {
        AddEquipmentClasses();
        AddPilotSkills();
        AddGrantedSkills({u"付加２", u"強化２"}, false);
        AddFeatures();
        AddGrantedSkills({u"付加", u"強化"}, true);
        // rows_ is a member, so a plain return would copy it. The move leaves the collector spent:
        // call Collect once per collector.
        return std::move(rows_);
    }

private:
    bool IsListed(TextView text) const {
        return std::ranges::any_of(rows_, [text](const FeatureListRow& row) { return row.text == text; });
    }
    // Rows are compared by shown text, not by key. Two entries with the same text collapse into
    // the first, while ＸLv1 and ＸLv2 stay as two rows.
    void Add(Text text, Text key, bool isSkill) {
        if (IsListed(text)) return;
        rows_.push_back({std::move(text), std::move(key), isSkill});
    }

    // The row's text doubles as its key. ShowFeatureListHelp recognises that word before it reads
    // a key as a number.
    void AddEquipmentClasses() {
        if (!Expression::IsOptionDefined(u"アイテム交換")) return;
        if (unit_.IsFeatureAvailable(u"武器クラス") || unit_.IsFeatureAvailable(u"防具クラス"))
            Add(Text{Help::kEquipmentClasses}, Text{Help::kEquipmentClasses}, false);
    }

    void AddPilotSkills() {
        if (pilot_ == nullptr) return;
        for (int i = 1; i <= pilot_->CountSkill(); ++i) {
            const Text skill = pilot_->Skill(i);
            // These two skills are listed under the skill's own word; for the others the pilot's
            // name for the skill is shown. The 非表示 test below applies to whichever was taken.
            const Text name = skill == u"得意技" || skill == u"不得手" ? skill : pilot_->SkillName(i);
            if (Contains(name, u"非表示")) continue;
            Add(name, ToText(i), true);
        }
    }

    // Own features first, then those the conditions lend; inactive ones are listed too.
    void AddFeatures() {
        // Lent features occupy positions 1 to `lent`. With 2 lent out of 5, the rows come in the
        // order 3, 4, 5, 1, 2, yet each key stays the real position, from which
        // ShowFeatureListHelp tells lent from own. std::min keeps the second loop within the
        // existing features.
        const int lent = unit_.AdditionalFeaturesNum;
        const int count = unit_.CountAllFeature();
        for (int i = lent + 1; i <= count; ++i) AddFeature(i);
        for (int i = 1; i <= std::min(lent, count); ++i) AddFeature(i);
    }
    void AddFeature(int position) {
        const Text name = unit_.AllFeatureName(position);
        if (name.empty()) return;
        // A combination is left out unless the second word of its data names a unit that the
        // roster knows.
        if (unit_.AllFeature(position) == u"合体" && !Units::IsDefined(LIndex(unit_.AllFeatureData(position), 2)))
            return;
        Add(name, ToText(position), false);
    }

    // A condition lends its skill while it lasts, unless it is hidden or only explains itself.
    bool IsShownCondition(int position) const {
        // The data is a copy: the word must not outlive it.
        const Text data = unit_.ConditionData(position);
        const TextView first = LIndex(data, 1);
        return first != u"非表示" && first != u"解説" && unit_.ConditionLifetime(position) != 0;
    }

    // Each condition's name is a skill followed by an ending, which is cut off: Ｘ強化２ gives Ｘ. The
    // two passes cannot take the same condition, since a name that ends in ２ ends in neither 付加
    // nor 強化.
    void AddGrantedSkills(std::initializer_list<TextView> endings, bool plainEndings) {
        if (pilot_ == nullptr) return;
        for (int i = 1; i <= unit_.CountCondition(); ++i) {
            const Text condition = unit_.Condition(i);
            const auto ending = std::ranges::find_if(endings, [&](TextView e) { return condition.ends_with(e); });
            if (ending == endings.end() || !IsShownCondition(i)) continue;
            const Text skill{DropRight(condition, Length(*ending))};
            if (plainEndings)
                AddGrantedSkill(skill);
            else
                AddGrantedSkill2(skill);
        }
    }
    // The key here is the skill's name, not a position as in AddPilotSkills; SkillHelp receives
    // either form.
    void AddGrantedSkill2(const Text& skill) {
        const Text name = pilot_->SkillName(skill);
        if (Contains(name, u"非表示")) return;
        Add(name, skill, true);
    }
    void AddGrantedSkill(const Text& skill) {
        if (skill == u"メッセージ" || unit_.FeatureName0(skill).empty()) return;
        const Text plain = pilot_->SkillName0(skill);
        if (Contains(plain, u"非表示")) return;
        const Text name = pilot_->SkillName(skill);
        if (Contains(name, u"非表示")) return;
        // A row that already shows the bare name blocks the lent one: with Ｘ listed, ＸLv3 is not
        // added. A listed ＸLv2 does not match the bare Ｘ, so it does not block ＸLv3.
        if (IsListed(plain) || IsListed(Before(name, u"Lv"))) return;
        Add(name, skill, true);
    }

    Unit& unit_;
    Pilot* pilot_;
    std::vector<FeatureListRow> rows_;
};

// The empty first entry makes row n of the list box stand at index n, because choices count from
// 1.
std::vector<Text> Texts(const std::vector<FeatureListRow>& rows) {
    std::vector<Text> texts{Text{}};
    for (const FeatureListRow& row : rows) texts.push_back(row.text);
    return texts;
}

void BrowseRows(Unit& unit, const std::vector<FeatureListRow>& rows) {
    const std::vector<Text> texts = Texts(rows);
    // These list box settings are globals shared with other commands, so leftovers must be
    // cleared. They are set once before the loop, which does not send the list back to its top
    // after each explanation.
    GUI::TopItem = 1;
    GUI::ListItemFlag.clear();
    GUI::ListBox(u"特殊能力一覧", texts, u"能力名", u"表示のみ");
    if (Qel::AutoMoveCursor) GUI::MoveCursorPos(u"ダイアログ");
    for (;;) {
        const int chosen = GUI::ListBox(u"特殊能力一覧", texts, u"能力名", u"連続表示");
        // Hiding comes before the test, so the box is gone both when the player leaves and while
        // an explanation is shown.
        GUI::HideListBox();
        if (chosen < 1) return;
        ShowFeatureListHelp(unit, rows[static_cast<std::size_t>(chosen - 1)]);
    }
}

}  // namespace

// Many keys are positions at the moment of the call. Build the rows afresh after anything changes
// the unit's features or the pilot's skills.
std::vector<FeatureListRow> FeatureListRows(Unit& unit) { return RowCollector{unit}.Collect(); }

void ShowFeatureListHelp(Unit& unit, const FeatureListRow& row) {
    if (row.isSkill) {
        if (Pilot* pilot = CommanderOf(unit)) Help::SkillHelp(*pilot, row.key);
        return;
    }
    // This test must precede StrToLng below, since the key of this row is a word and not a
    // position.
    if (row.key == Help::kEquipmentClasses) {
        Help::FeatureHelp(unit, row.key, false);
        return;
    }
    // Positions up to the count of lent features hold what the conditions lend.
    Help::FeatureHelp(unit, row.key, StrToLng(row.key) <= unit.AdditionalFeaturesNum);
}

void FeatureListCommand() {
    GUI::GUILocked lock;
    if (SelectedUnit != nullptr) {
        Unit& unit = *SelectedUnit;
        const std::vector<FeatureListRow> rows = FeatureListRows(unit);
        if (!rows.empty()) {
            if (rows.size() == 1) {
                if (Qel::AutoMoveCursor) GUI::SaveCursorPos();
                ShowFeatureListHelp(unit, rows.front());
            } else {
                BrowseRows(unit, rows);
            }
            if (Qel::AutoMoveCursor) GUI::RestoreCursorPos();
        }
    }
    // Set on every path, also without a unit or rows, so that the machine does not stay in the
    // menu's state.
    CommandState = u"ユニット選択";
}

}  // namespace qel::Commands
