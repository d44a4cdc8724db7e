// The pilot lines (face, name, level, morale, SP, powers in effect) and the pilot's statistics,
// defence and special powers.
#include <array>
#include <string>

#include "base/general_lib.h"
#include "base/numbers.h"
#include "data/pilot_data.h"
#include "data/pilot_data_list.h"
#include "data/special_power.h"
#include "data/unit_data.h"
#include "platform/drawing.h"
#include "platform/files.h"
#include "platform/images.h"
#include "script/expression.h"
#include "shell/draw_picture.h"
#include "shell/list_box.h"
#include "shell/status_boxes.h"
#include "shell/view_pictures.h"
#include "status/panel/status_context.h"
#include "status/status_panel.h"
#include "support/folders.h"
#include "units/pilot.h"
#include "units/ports.h"
#include "units/unit.h"

namespace qel::Status {
namespace {

// DrawPilotBlock compares this with Nickname0() to recognise a seat that nobody fills.
constexpr TextView kPlaceholderNickname = u"パイロット不在";

// One statistic: its term, its three layers on the pilot and its value on the definition.
struct Statistic {
    // The term is also the statistic's identity: StatisticCell and WriteStatistics compare it with
    // 射撃 to choose the padding and the 魔力 label, so a change here must be made there too.
    TextView term;
    // The current value is printed when the two modifiers add up to zero; otherwise the base is
    // printed with their sum beside it.
    int Pilot::*current;
    int Pilot::*base;
    int Pilot::*modifier;
    int Pilot::*modifier2;
    // A defined value below 2 marks a statistic the pilot does not have, which is printed as "--".
    int PilotData::*defined;
};
constexpr Statistic kInfight{
    u"格闘", &Pilot::Infight, &Pilot::InfightBase, &Pilot::InfightMod, &Pilot::InfightMod2, &PilotData::Infight};
constexpr Statistic kShooting{
    u"射撃", &Pilot::Shooting, &Pilot::ShootingBase, &Pilot::ShootingMod, &Pilot::ShootingMod2, &PilotData::Shooting};
constexpr Statistic kHit{u"命中", &Pilot::Hit, &Pilot::HitBase, &Pilot::HitMod, &Pilot::HitMod2, &PilotData::Hit};
constexpr Statistic kDodge{u"回避",          &Pilot::Dodge,     &Pilot::DodgeBase,
                           &Pilot::DodgeMod, &Pilot::DodgeMod2, &PilotData::Dodge};
constexpr Statistic kTechnique{u"技量",
                               &Pilot::Technique,
                               &Pilot::TechniqueBase,
                               &Pilot::TechniqueMod,
                               &Pilot::TechniqueMod2,
                               &PilotData::Technique};
constexpr Statistic kIntuition{u"反応",
                               &Pilot::Intuition,
                               &Pilot::IntuitionBase,
                               &Pilot::IntuitionMod,
                               &Pilot::IntuitionMod2,
                               &PilotData::Intuition};
// Position matters: the second entry of a row is the right-hand cell, which StatisticCell pads
// differently.
constexpr std::array<std::array<const Statistic*, 2>, 3> kStatisticRows{{
    {&kInfight, &kShooting},
    {&kHit, &kDodge},
    {&kTechnique, &kIntuition},
}};

// The count must not be negative, because the cast to an unsigned size would turn it into a huge
// length.
Text Blanks(int count) { return Text(static_cast<std::size_t>(count), u' '); }

/// The face file, or empty when there is none.
Text FindFace(Pilot& pilot, Unit& unit) {
    // A generic pilot in the multiple-choice list is shown by its unit's picture.
    const bool byUnit = GUI::IsMultiSelectListBoxVisible() &&
                        (pilot.Name().find(u"(ザコ)") != Text::npos || pilot.Name().find(u"(汎用)") != Text::npos);
    const Text name = byUnit ? Concat(u"Bitmap\\Unit\\", unit.Bitmap()) : Concat(u"Bitmap\\Pilot\\", pilot.Bitmap());
    // A bitmap named "-.bmp" means that no picture is wanted, so this returns before the search
    // and before the definition is marked as missing its bitmap.
    if (name.find(u"\\-.bmp") != Text::npos) return {};
    // The first folder holding the file wins, so a scenario's picture takes precedence over one of
    // the same name in the other folders. An empty folder is skipped, since joining it would leave
    // a relative path.
    for (const Text* folder : {&Qel::ScenarioPath, &Qel::ExtDataPath, &Qel::ExtDataPath2, &Qel::AppPath}) {
        if (folder->empty()) continue;
        Text path = Concat(*folder, name);
        if (FileExists(path)) return path;
    }
    // Other code may then skip the search.
    if (!byUnit && pilot.Data != nullptr && pilot.Bitmap() == pilot.Data->Bitmap()) {
        // The mark is set only when the pilot still uses the definition's own bitmap. Failing to
        // find a replaced bitmap, or a unit's picture, says nothing about the definition.
        if (PilotData* data = Qel::PilotDefList().Item(pilot.Data->Name)) data->IsBitmapMissing = true;
    }
    return {};
}

Text FaceLoadError(TextView path) {
    return Concat(u"パイロット用画像ファイル\r\n", path, u"\r\nの読み込み中にエラーが発生しました。\r\n",
                  u"画像ファイルが壊れていないか確認して下さい。");
}

void DrawWideFace(Text file) {
    // An empty name becomes a white picture, so the face area is still painted when there is
    // nothing to show.
    Text name = file.empty() ? Text{u"white.bmp"} : std::move(file);
    GUI::DrawPicture(name, 2, 2, 64, 64, 0, 0, 0, 0, u"ステータス");
}

/// False when a face that exists could not be read: the status stops there.
bool DrawFace(Pilot& pilot, Unit& unit) {
    const Text file = FindFace(pilot, unit);
    // In this mode the picture goes through DrawPicture and the result is true whatever happens
    // there; the read error below belongs to the other mode.
    if (GUI::NewGUIMode) {
        DrawWideFace(file);
        return true;
    }
    Surface& face = GUI::StatusFacePicture().surface;
    // The fill comes before the test for an empty file name, so a pilot without a face does not
    // keep the previous pilot's picture.
    face.Fill(GUI::StatusFacePicture().background);
    if (file.empty()) return true;
    const std::optional<std::string> bytes = ReadFileBytes(file);
    // The panel follows the fighters at every strike, mostly showing the same face: the same bytes
    // decode and stretch to the same pixels, so the last face is kept with the bytes it came from.
    static struct {
        std::string bytes;
        Surface face;
    } last;
    // The size is compared as well as the bytes, because the kept pixels were stretched for a
    // surface of that size.
    if (bytes && *bytes == last.bytes && face.size() == last.face.size()) {
        face.Copy(last.face, {0, 0});
        return true;
    }
    // A file that cannot be read and one that cannot be decoded both leave this empty and end in
    // the same error message.
    const std::optional<Surface> picture = bytes ? DecodeImage(*bytes) : std::nullopt;
    if (!picture) {
        View().ErrorMessage(FaceLoadError(file));
        return false;
    }
    Stretch(face, {0, 0, 64, 64}, *picture, picture->bounds());
    // Bytes and pixels are replaced together, and only after a successful decode, since a match on
    // the bytes is taken as proof that the pixels belong to them. A failed picture leaves the
    // earlier pair in place.
    last.bytes = *bytes;
    last.face = face;
    return true;
}

void EmptyFace() {
    if (GUI::NewGUIMode) return DrawWideFace({});
    GUI::StatusFacePicture().surface.Fill(GUI::StatusFacePicture().background);
}

// Writes the level and the action marks. Only pilots outside the ally side are masked by the
// hidden flag; an ally's level and experience are printed regardless, for example "12 (340)". The
// mark for three actions is likewise written for allies alone.
void WriteLevelLine(UnitStatusContext& status, Pilot& pilot) {
    StatusWriter& lines = status.pilotLines;
    lines.StartLine();
    lines.Write(Concat(status.Term(u"レベル"), u" "), status.colours.label);
    if (pilot.Party != Side::Ally) {
        if (status.hidden) {
            lines.Write(u"？", status.colours.value);
        } else {
            lines.Write(ToText(pilot.Level()), status.colours.value);
            if (status.unit.Action() == 2) lines.Write(u" Ｗ", status.colours.usable);
        }
    } else {
        lines.Write(Concat(ToText(pilot.Level()), u" (", ToText(pilot.Exp()), u")"), status.colours.value);
        if (status.unit.Action() == 2) lines.Write(u" Ｗ", status.colours.usable);
        if (status.unit.Action() == 3) lines.Write(u" Ｔ", status.colours.usable);
    }
    lines.EndLine();
}

void WriteMoraleLine(UnitStatusContext& status, Pilot& pilot) {
    StatusWriter& lines = status.pilotLines;
    lines.StartLine();
    lines.Write(Concat(status.Term(u"気力"), u" "), status.colours.label);
    Text value;
    if (status.hidden) {
        value = u"？";
    } else if (pilot.MoraleMod < 1) {
        // The modifier is shown only from 1 upwards: a morale of 110 with a modifier of 5 reads
        // "110+5" before the personality, and with 0 just "110".
        value = Concat(ToText(pilot.Morale()), u" (", pilot.Personality(), u")");
    } else {
        value = Concat(ToText(pilot.Morale()), u"+", ToText(pilot.MoraleMod), u" (", pilot.Personality(), u")");
    }
    lines.Write(value, status.colours.value);
    lines.EndLine();
}

// Writes level, morale, SP and the powers in effect. A pilot without SP gets a blank line at the
// end in place of the SP line, so both kinds of pilot fill the same number of lines and what
// follows does not shift.
void WritePilotLines(UnitStatusContext& status, Pilot& pilot) {
    StatusWriter& lines = status.pilotLines;
    WriteLevelLine(status, pilot);
    WriteMoraleLine(status, pilot);
    const int maxSP = pilot.MaxSP();
    if (maxSP >= 1) {
        lines.StartLine();
        lines.Write(Concat(status.Term(u"ＳＰ"), u" "), status.colours.label);
        lines.Write(status.hidden ? Text{u"？"} : Concat(ToText(pilot.SP()), u"/", ToText(maxSP)),
                    status.colours.value);
        lines.EndLine();
    }
    if (status.hidden) {
        // The powers in effect are left out for a hidden unit; in this mode a blank line holds
        // their place.
        if (GUI::NewGUIMode) {
            lines.StartLine();
            lines.Write(u" ");
            lines.EndLine();
        }
    } else {
        lines.StartLine();
        lines.Write(status.unit.SpecialPowerInEffect(), status.colours.value);
        lines.EndLine();
    }
    if (maxSP < 1) {
        lines.StartLine();
        lines.Write(u" ");
        lines.EndLine();
    }
}

// Builds the value part of a cell with its padding. Each left-hand case asks for 14 columns in
// total, 4 + 10 when hidden and 5 + 9 otherwise, so that the right-hand label starts at the same
// column in each row.
Text StatisticCell(const UnitStatusContext& status, Pilot& pilot, const Statistic& statistic, bool isRight) {
    const int tail = isRight && statistic.term == u"射撃" ? 5 : 9;
    if (status.hidden) return isRight ? LeftPaddedString(u"？", 4) : Concat(LeftPaddedString(u"？", 4), Blanks(10));
    // This test precedes the modifiers, so a bonus on a statistic the pilot lacks is not shown.
    // Without a definition the figures are printed as they are.
    if (pilot.Data != nullptr && pilot.Data->*statistic.defined < 2) {
        return Concat(LeftPaddedString(u"--", 5), Blanks(tail));
    }
    // Only the sum counts: +10 and -10 cancel and the current value is printed. A base of 150 with
    // +10 and +5 prints 150 followed by "+15"; a negative sum brings its own minus sign.
    const int modifier = pilot.*statistic.modifier + pilot.*statistic.modifier2;
    if (modifier == 0) return Concat(LeftPaddedString(ToText(pilot.*statistic.current), 5), Blanks(tail));
    const Text change = modifier > 0 ? Concat(u"+", ToText(modifier)) : ToText(modifier);
    return Concat(LeftPaddedString(ToText(pilot.*statistic.base), 5), RightPaddedString(change, tail));
}

void WriteStatistics(UnitStatusContext& status, Pilot& pilot) {
    StatusWriter& lines = status.unitLines;
    for (const auto& row : kStatisticRows) {
        lines.StartLine();
        for (int side = 0; side < 2; ++side) {
            const Statistic& statistic = *row[static_cast<std::size_t>(side)];
            // Only the printed label changes for a pilot with mana. The statistic keeps its term,
            // so StatisticCell still recognises it.
            const TextView term = statistic.term == u"射撃" && pilot.HasMana() ? TextView{u"魔力"} : statistic.term;
            lines.Write(Concat(status.Term(term, 4), u" "), status.colours.label);
            lines.Write(StatisticCell(status, pilot, statistic, side == 1), status.colours.value);
        }
        lines.EndLine();
    }
}

void WriteDefence(UnitStatusContext& status, Pilot& pilot) {
    // Either option is enough for the line to appear. The skill list tests the same pair to leave
    // out 耐久, so the two tests should stay in step.
    if (!Expression::IsOptionDefined(u"防御力成長") && !Expression::IsOptionDefined(u"防御力レベルアップ")) return;
    StatusWriter& lines = status.unitLines;
    lines.StartLine();
    lines.Write(Concat(status.Term(u"防御"), u" "), status.colours.label);
    // Hidden is tested first, so a hidden unit does not reveal that its pilot is a support pilot,
    // whose defence would read "--".
    Text value = status.hidden                  ? LeftPaddedString(u"？", 4)
                 : pilot.IsSupport(status.unit) ? LeftPaddedString(u"--", 5)
                                                : LeftPaddedString(ToText(pilot.Defense()), 5);
    lines.Write(value, status.colours.value);
    lines.EndLine();
}

// Lists the special powers on one line, or a single question mark when the values are hidden. A
// pilot without powers gets no line, not even the label.
void WriteSpecialPowers(UnitStatusContext& status, Pilot& pilot) {
    const int count = pilot.CountSpecialPower();
    if (count <= 0) return;
    StatusWriter& lines = status.unitLines;
    lines.StartLine();
    lines.Write(Concat(status.Term(u"スペシャルパワー", 18), u" "), status.colours.label);
    if (status.hidden) {
        lines.Write(u"？", status.colours.value);
    } else {
        const int sp = pilot.SP();
        for (int j = 1; j <= count; ++j) {
            const Text name = pilot.SpecialPower(j);
            const SpecialPowerData* power = Qel::SpecialPowerDefList().Item(name);
            // A power with no definition is shown under its full name instead of a short one.
            const Text shown = power ? power->ShortName : name;
            // The cost is asked by the full name, not the short one. With 40 SP, a power costing
            // 40 keeps the normal colour and one costing 45 is shown as unusable.
            lines.Write(shown, sp < pilot.SpecialPowerCost(name) ? status.colours.unusable : status.colours.value);
        }
    }
    lines.EndLine();
}

/// Labels only: nobody aboard, or the seat's placeholder.
void WriteEmptyCockpit(UnitStatusContext& status) {
    const Colour label = status.colours.label;
    StatusWriter& pilotLines = status.pilotLines;
    pilotLines.SetLineStart(GUI::NewGUIMode ? 68 : 0);
    for (TextView word : {u"レベル", u"気力"}) {
        pilotLines.StartLine();
        pilotLines.Write(status.Term(word), label);
        pilotLines.EndLine();
    }
    StatusWriter& unitLines = status.unitLines;
    unitLines.SetLineStart(GUI::NewGUIMode ? 68 : 0);
    for (const auto& row : kStatisticRows) {
        unitLines.StartLine();
        // The 15 blanks match WriteStatistics, where one space and a 14-column cell follow the
        // left label, so the right label lands in the same column with or without a pilot.
        unitLines.Write(Concat(status.Term(row[0]->term, 4), Blanks(15), status.Term(row[1]->term)), label);
        unitLines.EndLine();
    }
    unitLines.EndLine();
    unitLines.EndLine();
    // The line start and the colour outlast this function, so they are set here for whatever is
    // written to the unit lines next.
    unitLines.SetLineStart(GUI::NewGUIMode ? 5 : 0);
    unitLines.SetColour(status.colours.value);
}

}  // namespace

// Tells whether figures are replaced by question marks. The condition hides a unit of any side,
// while the option of the same name hides only enemy and neutral units, and only until they have
// the condition 識別済み.
bool AreValuesHidden(const Unit& unit) {
    if (unit.IsConditionSatisfied(u"ユニット情報隠蔽")) return true;
    const Side side = unit.Party0();
    return (side == Side::Enemy || side == Side::Neutral) && Expression::IsOptionDefined(u"ユニット情報隠蔽") &&
           !unit.IsConditionSatisfied(u"識別済み");
}

// Turns a panel index into a pilot: 0 or less is the main pilot, 1 the first, then come the other
// pilots, the supports and the additional support. With two pilots and one support, 3 is
// Support(1) and 4 the additional support. The result can be null when the unit has no main pilot,
// and DrawPilotBlock handles that.
Pilot* ChoosePilot(Unit& unit, int pilotIndex) {
    Pilot* main = unit.MainPilot();
    Pilot* first = unit.FirstPilot();
    // Pilots are compared by nickname, not by address, so two with the same nickname count as one.
    // A missing pilot also sets this, which makes index 1 return the main pilot, even if that is
    // null.
    const bool mainIsFirst = main == nullptr || first == nullptr || main->Nickname() == first->Nickname() ||
                             (unit.Data != nullptr && unit.Data->PilotNum == 1);
    if (pilotIndex <= 0) {
        // This changes shared state: the default view is recorded as index 1, the value
        // ApplyCrewLevelRule requires before it adjusts a crew skill.
        if (mainIsFirst) DisplayedPilotIndex = 1;
        return main;
    }
    if (pilotIndex == 1) return mainIsFirst ? main : first;
    if (pilotIndex <= unit.CountPilot()) return &unit.Pilot(pilotIndex);
    if (pilotIndex <= unit.CountPilot() + unit.CountSupport()) return &unit.Support(pilotIndex - unit.CountPilot());
    // Any index past the supports ends here, and falls back to the main pilot if there is no
    // additional support.
    Pilot* additional = unit.AdditionalSupport();
    return additional != nullptr ? additional : main;
}

// Draws face, name, figures and skills in that order. It returns false only when DrawFace fails,
// before any line has been written; an empty cockpit is a normal result and returns true.
bool DrawPilotBlock(UnitStatusContext& status) {
    Unit& unit = status.unit;
    Pilot* pilot = status.pilot;
    if (pilot == nullptr) {
        EmptyFace();
        WriteEmptyCockpit(status);
        return true;
    }
    // This runs before any of the pilot's figures are read, as WriteStatistics prints the
    // modifiers as it finds them.
    pilot->UpdateSupportMod();
    if (!DrawFace(*pilot, unit)) return false;
    StatusWriter& lines = status.pilotLines;
    lines.SetFontSize(10.5);
    lines.StartLine();
    lines.Write(pilot->Nickname(), status.colours.value);
    lines.EndLine();
    lines.SetFontSize(10);
    // The face and the name are already drawn here, so a placeholder keeps both and loses only its
    // figures. The test reads Nickname0(), while the line above printed Nickname().
    if (pilot->Nickname0() == kPlaceholderNickname) {
        WriteEmptyCockpit(status);
        return true;
    }
    WritePilotLines(status, *pilot);
    status.unitLines.SetFontSize(9);
    WriteStatistics(status, *pilot);
    WriteDefence(status, *pilot);
    WriteSpecialPowers(status, *pilot);
    if (status.hidden) {
        // Skills are not shown for a hidden unit, so this leaves the same gap of 8 that
        // DrawPilotSkills leaves at its end.
        status.unitLines.MoveDown(8);
        return true;
    }
    DrawPilotSkills(status);
    return true;
}

}  // namespace qel::Status
