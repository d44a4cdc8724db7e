/*
 * Reads pilot records line by line into the list and answers look-ups by name, position or
 * nickname. ReadPilotRecord hands each helper the line or lines that follow those of the helper
 * before it, so the order of its calls is the file format itself. A record enters the list as soon
 * as its name line is read and is then filled in place. Unreadable values mostly draw a warning
 * and a fallback, while an absent field ends in Fail. The helpers count on Fail not returning,
 * since the next statement often uses the very value that was found missing.
 */
#include "data/pilot_data_list.h"

#include "base/kana.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "data/data_file.h"
#include "data/feature_lines.h"
#include "data/fields.h"
#include "data/pilot_skill_lines.h"
#include "data/special_power.h"
#include "data/weapon_line.h"

namespace qel {

PilotDataList::PilotDataList() {
    PilotData& dummy = Add(kDummyPilotName);
    dummy.SetNickname(u"パイロット不在");
    dummy.Adaption = u"AAAA";
    dummy.SetBitmap(u".bmp");
}

// A name or position known to the base list wins over any nickname. When that look-up finds
// nothing, a position is tried as a nickname in its written form: 500 becomes the text "500".
PilotData* PilotDataList::Item(KeyOrPosition index) const {
    if (PilotData* pilot = DefinitionList::Item(index)) return pilot;
    const Text text = index.IsPosition() ? ToText(index.Position()) : Text{index.Key()};
    // The nickname as written, read without evaluating it; `shown` goes through Nickname(), which
    // may run script.
    const auto stored = [this](int position) -> TextView { return records_.At(position)->Nickname0(); };
    const auto shown = [this](int position) {
        // Script run by an earlier nickname may have removed records.
        return position <= Count() ? records_.At(position)->Nickname() : Text{};
    };
    const int position = nicknames_.Find(text, Count(), stored, shown);
    // Count() is asked again because a nickname evaluated during the search may have removed
    // records, leaving the found position past the end.
    return position > 0 && position <= Count() ? records_.At(position).get() : nullptr;
}

// Hands over the written nicknames only, so this question does not itself evaluate them through
// Nickname().
bool PilotDataList::HasScriptedNicknames() const {
    return nicknames_.HasScripted(Count(),
                                  [this](int position) -> TextView { return records_.At(position)->Nickname0(); });
}

void PilotDataList::Delete(KeyOrPosition index) {
    DefinitionList::Delete(index);
    NicknameIndex::NoteChange();
}

namespace {

constexpr TextView kSexWords[] = {u"男性", u"女性", u"-"};
// Tells a sex from a reading where either may stand. "-" counts as a sex, so it cannot serve as a
// reading.
bool IsSexWord(TextView word) {
    return std::find(std::begin(kSexWords), std::end(kSexWords), word) != std::end(kSexWords);
}

/// Reads the comma-separated fields of one line from the left.
class Fields {
public:
    Fields(const DataFile& file, TextView line) : file_(file), rest_(line) {}
    // Takes the text up to the next comma, so a field without a comma behind it has to be fetched
    // with Rest. A missing comma means that the following field is absent, which is why `missing`
    // should complain about that one.
    TextView Next(TextView missing) {
        const auto split = SplitAtComma(rest_);
        if (!split) file_.Fail(missing);
        rest_ = split->rest;
        return split->head;
    }
    TextView Rest() const { return rest_; }

private:
    const DataFile& file_;
    // A view into the caller's line, which must outlive this reader.
    TextView rest_;
};

// A field that is no number leaves `target` untouched: 0 in a new pilot, the former value in a
// redefined one, because PilotData::Clear does not reset it.
void ReadNumber(const DataFile& file, TextView field, int max, int& target, TextView invalid) {
    if (const auto value = ParseNumber(field)) {
        target = LimitedNumber(*value, {.most = max});
    } else {
        file.Warn(invalid);
    }
}

PilotData& ReadNameLine(PilotDataList& list, DataFile& file, TextView name) {
    file.SetRecordName(name);
    CheckDefinitionName(file, name, {.fullWidthParenthesisMessage = u"名称に全角括弧は使用出来ません"});
    // Found under its own name, in any letter case, it is a redefinition; found through a nickname, it is not.
    if (PilotData* pilot = list.DefinitionList::Item(name)) {
        // The same object is reused, so pointers to the pilot stay valid. Clear keeps the plain
        // fields, so whatever the new record does not set retains its old value.
        pilot->Clear();
        return *pilot;
    }
    return list.Add(name);
}

// The number of commas decides the layout. Three give nickname, class, adaption and experience;
// four add either a sex or a reading after the nickname; five give the reading and then the sex.
// `next` steps over the optional fields, so class is fields[1], fields[2] or fields[3]
// respectively.
void ReadProfileLine(const DataFile& file, TextView line, PilotData& pilot) {
    const int commas = CountChar(line, u',');
    if (commas < 3) file.Fail(u"設定に抜けがあります。");
    if (commas > 5) file.Fail(u"余分な「,」があります。");
    std::vector<TextView> fields = Split(line, u",");
    for (TextView& field : fields) field = TrimBlanks(field);
    if (fields[0].empty()) file.Fail(u"愛称の設定が抜けています。");
    pilot.SetNickname(fields[0]);
    // Derives the reading from the nickname as shown, so it must not run before SetNickname.
    const auto readingFromNickname = [&pilot] { pilot.SetKanaName(StrToHiragana(pilot.Nickname())); };
    std::size_t next = 1;
    if (commas == 3) {
        readingFromNickname();
    } else if (commas == 4) {
        const TextView field = fields[next++];
        if (IsSexWord(field)) {
            pilot.Sex = Text{field};
            readingFromNickname();
        } else {
            pilot.SetKanaName(field);
        }
    } else {
        const TextView reading = fields[next++];
        const TextView sex = fields[next++];
        if (IsSexWord(reading)) {
            file.Warn(u"読み仮名の設定が抜けています。");
            readingFromNickname();
        } else {
            pilot.SetKanaName(reading);
        }
        if (IsSexWord(sex)) {
            pilot.Sex = Text{sex};
        } else {
            file.Warn(u"性別の設定が間違っています。");
        }
    }
    const TextView cls = fields[next++];
    if (IsNumber(cls)) {
        file.Warn(u"クラスの設定が間違っています。");
    } else {
        pilot.Class = Text{cls};
    }
    const TextView adaption = fields[next++];
    // One letter for each of four terrains, as in "AABC"; any other length falls back to "AAAA".
    if (adaption.size() == 4) {
        pilot.Adaption = Text{adaption};
    } else {
        file.Warn(u"地形適応の設定が間違っています。");
        pilot.Adaption = u"AAAA";
    }
    ReadNumber(file, fields[next], 9999, pilot.ExpValue, u"経験値の設定が間違っています。");
}

// `missingAfter` names the value behind this one, because Fields::Next fails when the comma
// leading to that value is absent.
struct Statistic {
    int PilotData::*field;
    TextView invalid;
    TextView missingAfter;
};
// The order of the rows is the order of the values in the line. The last row's `missingAfter`
// speaks of the personality, which is read after the loop.
constexpr Statistic kStatistics[] = {
    {&PilotData::Infight, u"格闘攻撃力の設定が間違っています。", u"射撃攻撃力の設定が抜けています。"},
    {&PilotData::Shooting, u"射撃攻撃力の設定が間違っています。", u"命中の設定が抜けています。"},
    {&PilotData::Hit, u"命中の設定が間違っています。", u"回避の設定が抜けています。"},
    {&PilotData::Dodge, u"回避の設定が間違っています。", u"技量の設定が抜けています。"},
    {&PilotData::Technique, u"技量の設定が間違っています。", u"反応の設定が抜けています。"},
    {&PilotData::Intuition, u"反応の設定が間違っています。", u"性格の設定が抜けています。"},
};

// Six values each followed by a comma, then the personality. For "10,20,30,40,50,60" the sixth
// call of Next finds no comma and fails with the complaint about the personality.
void ReadStatisticsLine(const DataFile& file, TextView line, PilotData& pilot) {
    if (line.empty()) file.Fail(u"格闘攻撃力の設定が抜けています。");
    Fields fields{file, line};
    for (const Statistic& statistic : kStatistics) {
        ReadNumber(file, fields.Next(statistic.missingAfter), 9999, pilot.*statistic.field, statistic.invalid);
    }
    TextView personality = fields.Rest();
    if (personality.empty()) file.Fail(u"性格の設定が抜けています。");
    if (Contains(personality, u',')) {
        file.Warn(u"行末に余分なコンマが付けられています。");
        personality = TrimBlanks(Before(personality, u","));
    }
    if (IsNumber(personality)) {
        file.Warn(u"性格の設定が間違っています。");
    } else {
        pilot.Personality = Text{personality};
    }
}

// "熱血=40" gives the power a cost of its own, 40; without "=" the cost passed on is 0. An
// unreadable level still adds the power, at level 1, but an unknown name adds nothing. The special
// powers therefore have to be loaded before the pilots that use them.
void ReadPower(const DataFile& file, PilotData& pilot, TextView written, TextView level) {
    TextView name = written;
    int cost = 0;
    if (const auto equals = written.find(u'='); equals != TextView::npos) {
        cost = WholeValue(ToText(StrToLng(written.substr(equals + 1))));
        name = written.substr(0, equals);
    }
    if (name.empty()) {
        file.Warn(u"スペシャルパワーの指定が抜けています。");
    } else if (!Qel::SpecialPowerDefList().IsDefined(name)) {
        file.Warn(Concat(name, u"というスペシャルパワーは存在しません。"));
    } else if (IsNumber(level)) {
        pilot.AddSpecialPower(name, WholeValue(level), cost);
    } else {
        file.Warn(Concat(u"スペシャルパワー「", name, u"」の獲得レベルが間違っています。"));
        pilot.AddSpecialPower(name, 1, cost);
    }
}

void ReadPowersLine(const DataFile& file, TextView line, PilotData& pilot) {
    // Returns without touching SP, so a redefined pilot keeps the value it had.
    if (line == u"ＳＰなし" || line == u"精神なし") return;
    if (line.empty()) file.Fail(u"スペシャルパワーの設定が抜けています。");
    const auto first = SplitAtComma(line);
    if (!first) file.Fail(u"ＳＰ値の設定が抜けています。");
    if (first->head != u"ＳＰ" && first->head != u"精神") file.Fail(u"スペシャルパワーの設定が抜けています。");
    const auto spSplit = SplitAtComma(first->rest);
    // "ＳＰ,50" has no second comma, so the whole remainder is the value and no powers follow.
    const TextView sp = spSplit ? spSplit->head : first->rest;
    if (IsNumber(sp)) {
        pilot.SP = LimitedValue(sp, {.most = 9999});
    } else {
        file.Warn(u"ＳＰの設定が間違っています。");
        pilot.SP = 1;
    }
    TextView rest = spSplit ? spSplit->rest : TextView{};
    // Takes name and level in pairs; the last level has no comma behind it and is the whole
    // remainder. In "熱血,1,必中" the first pass takes 熱血 at level 1, then "必中" has no comma, ends the
    // loop and is reported below as lacking its level.
    while (const auto power = SplitAtComma(rest)) {
        const auto level = SplitAtComma(power->rest);
        ReadPower(file, pilot, power->head, level ? level->head : power->rest);
        rest = level ? level->rest : TextView{};
    }
    if (const TextView left = TrimBlanks(rest); !left.empty()) {
        file.Warn(Concat(u"スペシャルパワー「", left, u"」の獲得レベル指定が抜けています。"));
    }
}

// Closing parentheses are dropped for the test only, so a name such as "(a.mid)" passes; the
// caller stores the text as written.
bool IsMusicFile(TextView name) {
    while (name.ends_with(u')')) name.remove_suffix(1);
    const Text extension = ToLower(Right(name, 4));
    return name == u"-" || extension == u".mid" || extension == u".mp3" || extension == u".wav";
}

void ReadLooksLine(const DataFile& file, TextView line, PilotData& pilot) {
    if (line.empty()) file.Fail(u"ビットマップの設定が抜けています。");
    const auto split = SplitAtComma(line);
    if (!split) file.Fail(u"ＭＩＤＩの設定が抜けています。");
    if (HasBitmapExtension(split->head)) {
        // A redefinition leaves IsBitmapMissing as it was: once known unusable, the portrait stays so.
        pilot.SetBitmap(split->head);
    } else {
        file.Warn(u"ビットマップの設定が間違っています。");
        // From here Bitmap() answers "-.bmp", while Bitmap0() still gives whatever was stored
        // before.
        pilot.IsBitmapMissing = true;
    }
    const TextView music = split->rest;
    if (IsMusicFile(music)) {
        pilot.BGM = Text{music};
        return;
    }
    // Stripped as in IsMusicFile to choose the message: a field of nothing but ")" counts as
    // missing rather than wrong.
    TextView tested = music;
    while (tested.ends_with(u')')) tested.remove_suffix(1);
    file.Warn(tested.empty() ? u"ＭＩＤＩの設定が抜けています。" : u"ＭＩＤＩの設定が間違っています。");
    pilot.BGM = u"-.mid";
}

enum class Section { Features, Weapons, Abilities };

/// The optional sections after the picture line, each opened by "===". Answers false at the end of the file.
void ReadSections(DataFile& file, PilotData& pilot) {
    if (file.AtEnd()) return;
    Text line = file.GetLine();
    // A stray line after the picture line is passed over with the record.
    if (line != u"===") return;
    Section section = Section::Features;
    while (!file.AtEnd()) {
        line = file.GetLine();
        // An empty line closes the record in whichever section it stands.
        if (line.empty()) return;
        // Each "===" moves on one section, from features to weapons to abilities. Abilities are
        // the last, so a further "===" there is passed to ReadAbilityLine like any other line.
        if (line == u"===" && section != Section::Abilities) {
            section = section == Section::Features ? Section::Weapons : Section::Abilities;
            continue;
        }
        switch (section) {
            case Section::Features: ReadFeatureBlockLine(file, line, pilot, FeatureBlockEnd::NumbersRefused); break;
            case Section::Weapons: ReadWeaponLine(file, line, pilot, DefinitionFile::Pilot); break;
            case Section::Abilities: ReadAbilityLine(file, line, pilot, DefinitionFile::Pilot); break;
        }
    }
}

void ReadPilotRecord(PilotDataList& list, DataFile& file, TextView name) {
    PilotData& pilot = ReadNameLine(list, file, name);
    ReadProfileLine(file, file.GetLine(), pilot);
    // ReadSkillLines has already taken the statistics line from the file in order to find the end
    // of the skills. Calling GetLine for it here would skip a line.
    const Text statistics = ReadSkillLines(file, file.GetLine(), pilot);
    ReadStatisticsLine(file, statistics, pilot);
    ReadPowersLine(file, file.GetLine(), pilot);
    ReadLooksLine(file, file.GetLine(), pilot);
    ReadSections(file, pilot);
}

void ReadPilots(PilotDataList& list, DataFile& file) {
    while (!file.AtEnd()) {
        const Text line = file.GetLine();
        // Empty lines between records are skipped; the first line with text is taken as a pilot's
        // name.
        if (line.empty()) continue;
        ReadPilotRecord(list, file, line);
    }
}

}  // namespace

void PilotDataList::Load(TextView path) {
    LoadDataFile(
        path, [this](DataFile& file) { ReadPilots(*this, file); }, u"が開けません");
}

void PilotDataList::LoadText(TextView fileName, Text content, DataReporter& reporter) {
    ParseDataText(fileName, std::move(content), reporter, [this](DataFile& file) { ReadPilots(*this, file); });
}

namespace Qel {
PilotDataList& PilotDefList() {
    // Built on the first call, so the dummy pilot is in place before any caller holds the list,
    // whatever the order in which other static objects are set up.
    static PilotDataList list;
    return list;
}
}  // namespace Qel

}  // namespace qel
