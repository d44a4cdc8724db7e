/*
 * Turns the skill part of a pilot record into calls of PilotData::AddSkill. ReadSkillLines
 * recognises the form and gives each line its own SkillLineReader, which walks the elements in
 * alternation: an odd one is a skill, kept in `pending_`, and the even one after it is the pilot
 * level that releases it to the pilot. Since a reader lives for one line, neither a pending skill
 * nor the previous name carries over to the next.
 */
#include "data/pilot_skill_lines.h"

#include "base/numbers.h"
#include "data/fields.h"
#include "data/name_level_data.h"
#include "data/vocabulary.h"

namespace qel {

namespace {

constexpr TextView kMissing = u"特殊能力の設定が抜けています。";

/// The one-line form is strict; the block form forgives a few habits of older files.
enum class Form { OneLine, Block };

/// Skills whose names are commonly written with a blank inside a block.
constexpr TextView kBlankAllowed[] = {u"先手必勝", u"ＳＰ消費減少", u"スペシャルパワー自動発動", u"ハンター"};

// The listed names are matched as prefixes, so a level or data may follow them.
bool BlankAllowed(TextView element) {
    for (const TextView prefix : kBlankAllowed) {
        if (element.starts_with(prefix)) return true;
    }
    return Contains(element, u"=解説 ");
}

struct WrittenSkill {
    Text name;
    // Stays at kDefaultLevel when the element carries no level.
    double level = kDefaultLevel;
    Text data;
};

/// Reads the pairs of one line.
class SkillLineReader {
public:
    SkillLineReader(const DataFile& file, PilotData& pilot, Form form) : file_(file), pilot_(pilot), form_(form) {}

    // In "切り払いLv1,1,Lv2,10" the elements 1 and 2 add level 1 at pilot level 1. Element 3 has no
    // name, so it takes 切り払い again, and element 4 adds its level 2 at pilot level 10.
    void Read(TextView list) {
        TextView rest = list;
        for (int number = 1;; ++number) {
            const auto split = SplitAtCommaOutsideQuotes(rest);
            const TextView element = split ? split->head : TrimBlanks(rest);
            const bool isSkill = number % 2 == 1;
            if (isSkill) {
                ReadSkill(element, number);
            } else {
                ReadLevel(element);
            }
            if (!split) break;
            // A comma with nothing behind it is fatal, and the message depends on which half of a
            // pair should have followed.
            if (split->rest.empty()) {
                file_.Fail(isSkill ? u"行末の「,」の後に特殊能力レベル指定が抜けています。"
                                   : u"行末の「,」の後に特殊能力指定が抜けています。");
            }
            rest = split->rest;
        }
        // An odd number of elements leaves the last skill without its pilot level; it is reported
        // and not added.
        if (pending_) file_.Warn(LevelMessage(*pending_));
    }

private:
    void ReadSkill(TextView element, int number) {
        // Elements 1, 3 and 5 belong to pairs 1, 2 and 3.
        const int pair = (number + 1) / 2;
        // The first element of a block line cannot be a number here, because ReadSkillLines takes
        // such a line for the statistics.
        if (form_ == Form::Block && number > 1 && IsNumber(element)) {
            file_.Warn(Concat(u"行頭から", pair, u"番目の特殊能力名の設定が間違っています。"));
        }
        if (Contains(element, u' ') && !(form_ == Form::Block && BlankAllowed(element))) RefuseBlank(element, pair);

        WrittenSkill skill;
        const NameLevelData parts = SplitNameLevelData(element);
        if (parts.data) skill.data = Text{*parts.data};
        if (parts.level && parts.name.empty()) {
            ReadRepeatedSkill(element.substr(0, element.find(u'=')), *parts.level, pair, skill);
        } else {
            skill.name = Text{parts.name};
            if (parts.level) skill.level = qel::ReadLevel(*parts.level);
        }
        // Set for repeated skills too, so several bare levels in a row keep referring to the same
        // name.
        previous_ = skill.name;
        hasPrevious_ = true;
        pending_ = std::move(skill);
    }

    /// "Lv3" alone gives the previous skill of the line a new level.
    void ReadRepeatedSkill(TextView head, TextView level, int pair, WrittenSkill& skill) {
        if (!hasPrevious_) {
            if (form_ == Form::OneLine) {
                file_.Fail(Concat(u"行頭から", pair, u"番目の特殊能力の名前「", head, u"」が不正です"));
            }
            file_.Warn(Concat(u"行頭から", pair, u"番目の特殊能力名の設定が間違っています。"));
        }
        skill.name = previous_;
        if (!IsNumber(level)) {
            if (form_ == Form::OneLine) file_.Fail(Concat(u"特殊能力「", previous_, u"」のレベル指定が不正です"));
            file_.Warn(Concat(u"特殊能力「", previous_, u"」のレベル指定が不正です。"));
            file_.Fail();
        }
        const double value = StrToDbl(level);
        // A block rounds a repeated level half to even, so "Lv2.5" gives 2 and "Lv3.5" gives 4;
        // the one-line form keeps the fraction.
        skill.level = form_ == Form::Block ? RoundHalfEven(value) : value;
    }

    // Ends in Fail on each path. With an earlier skill on the line, the comma is reported as
    // missing after that skill's level; otherwise the pair is named by its number.
    void RefuseBlank(TextView element, int pair) const {
        if (hasPrevious_) file_.Fail(Concat(u"特殊能力「", previous_, u"」のレベル指定の後に「,」が抜けています。"));
        if (form_ == Form::OneLine)
            file_.Fail(Concat(u"行頭から", pair, u"番目の特殊能力の指定の後に「,」が抜けています。"));
        const TextView name = TrimBlanks(Before(element, u" "));
        file_.Fail(Concat(u"行頭から", pair, u"番目の特殊能力「", name, u"」の指定の後に「,」が抜けています。"));
    }

    void ReadLevel(TextView element) {
        if (!pending_) return;
        WrittenSkill skill = std::move(*pending_);
        // Emptied before the skill is added, so that Read's closing check sees only a skill that
        // never got its pilot level.
        pending_.reset();
        int acquired = 1;
        if (IsNumber(element)) {
            // An unreadable pilot level is reported and the skill is still added, acquired at
            // level 1.
            acquired = WholeValue(element);
        } else {
            file_.Warn(LevelMessage(skill));
        }
        pilot_.AddSkill(skill.name, skill.level, skill.data, acquired);
    }

    static Text LevelMessage(const WrittenSkill& skill) {
        const Text level = skill.level > 0 ? Concat(u"Lv", FormatGeneral(skill.level)) : Text{};
        return Concat(u"特殊能力「", skill.name, level, u"」の修得レベルが間違っています。");
    }

    const DataFile& file_;
    PilotData& pilot_;
    Form form_;
    Text previous_;
    bool hasPrevious_ = false;
    std::optional<WrittenSkill> pending_;
};

bool StartsWithNumber(TextView line) {
    const auto split = SplitAtCommaOutsideQuotes(line);
    return IsNumber(split ? split->head : TrimBlanks(line));
}

}  // namespace

Text ReadSkillLines(DataFile& file, TextView line, PilotData& pilot) {
    if (line == u"特殊能力なし") return file.GetLine();
    if (line.starts_with(u"特殊能力,")) {
        // Five code units are the four characters of 特殊能力 and the comma.
        SkillLineReader{file, pilot, Form::OneLine}.Read(TrimBlanks(line.substr(5)));
        return file.GetLine();
    }
    if (line != u"特殊能力") file.Fail(kMissing);
    while (true) {
        // Without this the block would wait for its closing line for ever.
        if (file.AtEnd()) file.Fail(kMissing);
        const Text& next = file.GetLine();
        // The statistics line is the only end mark of a block. It has been consumed by then, so it
        // is handed back to the caller.
        if (StartsWithNumber(next)) return next;
        SkillLineReader{file, pilot, Form::Block}.Read(next);
    }
}

}  // namespace qel
