/*
 * Prepares the world in which each battle presentation test runs and turns what happened there
 * into text that can be compared. Definitions are loaded once per process, while rosters,
 * variables, map, selection and message lists are reset both before and after every test.
 * Generated script labels append their calls to one global variable, and speech and sounds are
 * read back from the transcript. DefineAnimations switches battle animation on, so a test that
 * wants it off must do that afterwards. Fixed dice are checked when they are replaced and again at
 * teardown.
 */
#include "fx_fixture.h"

#include "base/dice.h"
#include "commands/registry.h"
#include "data/data_file.h"
#include "data/dialog_data.h"
#include "data/message_data.h"
#include "data/non_pilot_data.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "platform/images.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/registration.h"
#include "script/variables.h"
#include "shell/message_window.h"
#include "shell/music_files.h"
#include "support/folders.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "support/transcript.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/units_roster.h"

namespace qel::fx_tests {
namespace {

// Name, power, min and max range, precision, bullets, EN, morale, adaption, critical, attributes.
constexpr TextView kArmament =
    u"ビームサーベル, 2000, 1, 1, +0, -, -, -, AAAA, +0, 武\n"
    u"ライフル, 2000, 1, 4, +0, -, -, -, AAAA, +0, 射2\n"
    u"冷凍砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 冷1\n"
    u"ランス, 1000, 1, 1, +0, -, -, -, AAAA, +0, 突\n";

Text UnitDefinitions() {
    // Every definition ends with the same armament, so the Weapon numbers hold for each test unit:
    // the third line, 冷凍砲, is Freezer.
    const auto unit = [](TextView name, TextView nickname, TextView features, TextView unitClass = u"演出汎用") {
        return Concat(name, u"\n", nickname, u", ", name, u", ", unitClass, u", 1, 2\n陸, 3, M, 1000, 100\n", features,
                      u"\n3000, 100, 1000, 60\nAAAA, ", name, u".bmp\n", kArmament, u"\n");
    };
    return Concat(unit(u"演出機", u"演出機", u"特殊能力なし"),
                  unit(u"演出専用機", u"量産型アキラ専用カスタム改(仮)", u"特殊能力なし"),
                  unit(u"演出盾機", u"演出盾機", u"特殊能力\n小型シールド"),
                  unit(u"演出人", u"演出人", u"特殊能力なし", u"(演出)"));
}

// Only the name and the sex vary. The sex matters to the fear tests, where ロボ, defined with a
// dash, does not scream.
Text PilotDefinition(TextView name, TextView sex) {
    return Concat(name, u"\n", name, u", ", name, u", ", sex, u", 汎用, AAAA, 10\n特殊能力なし\n",
                  u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\n", name, u".bmp, -\n\n");
}

// Discards reported data problems, so a mistake in test text shows up in a failed expectation and
// not as a warning.
class IgnoreWarnings : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

void LoadDefinitionsOnce() {
    // A function-local static is initialised once, so later tests reuse these definitions. That
    // works because ResetWorld leaves the definition lists alone.
    static const bool loaded = [] {
        IgnoreWarnings warnings;
        Qel::UnitDefList().LoadText(u"unit.txt", UnitDefinitions(), warnings);
        Qel::PilotDefList().LoadText(u"pilot.txt",
                                     Concat(PilotDefinition(u"アキラ", u"男性"), PilotDefinition(u"ミサキ", u"女性"),
                                            PilotDefinition(u"ケン", u"男性"), PilotDefinition(u"ロボ", u"-")),
                                     warnings);
        // Only アキラ gets a separate hurt face. That is why some expectations name アキラ(ダメージ) as the
        // speaker, while ケン and ミサキ scream under their own names.
        Qel::NonPilotDefList().LoadText(u"non_pilot.txt", Text{u"アキラ(ダメージ)\nアキラ, akira_d.bmp\n"}, warnings);
        return true;
    }();
    (void)loaded;
}

// Records left over from one test could otherwise answer in the next, since these lists outlive
// the fixture.
void ClearMessageFiles() {
    Qel::MessageList().Clear();
    Qel::EffectList().Clear();
    Qel::AnimationList().Clear();
    Qel::ExtAnimationList().Clear();
    Qel::DialogList().Clear();
}

// Runs at both ends of a test, so a test neither inherits state nor leaves any behind.
void ResetWorld() {
    Units::Clear();
    Units::ReleaseRetired();
    Units::IDCount = 0;
    Pilots::Clear();
    Pilots::ReleaseRetired();
    Event::GlobalVariableList.Clear();
    Event::LocalVariableList.Clear();
    // Positions passed to Make have to fit this grid.
    Map::SetMapSize(10, 10);
    // With the ally phase as the default, an ally's strike speaks as an attack. Tests of counters
    // set the phase to 敵.
    Qel::Phase = u"味方";
    // The selection holds plain pointers, which would otherwise still refer to the units and
    // pilots removed above.
    Commands::SelectedUnit = nullptr;
    Commands::SelectedTarget = nullptr;
    Commands::SelectedWeapon = 0;
    Commands::SelectedTargetWeapon = 0;
    Commands::SelectedSpecialPower.clear();
    Commands::SelectedPilot = nullptr;
    Event::SelectedUnitForEvent = nullptr;
    Event::SelectedTargetForEvent = nullptr;
    ClearMessageFiles();
}

void Load(MessageDataList& list, TextView fileName, TextView text) {
    IgnoreWarnings warnings;
    list.LoadText(fileName, Text{text}, warnings);
}

}  // namespace

FxTest::FxTest() {
    LoadDefinitionsOnce();
    ResetWorld();
    Qel::ScenarioPath = scenario.path();
    // The cache is dropped after the path changes, so sounds are looked up in this test's own
    // folder.
    Sound::ResetSoundFolderCache();
    // Must not be zero, because a zero wait suppresses animations and sounds.
    GUI::MessageWait = 700;
    Qel::BattleAnimation = true;
    Qel::ExtendedAnimation = true;
    Transcript::Watch(true);
    Transcript::Clear();
}

FxTest::~FxTest() {
    // The check comes first, while dice_ still knows how many rolls were made; then the fixed
    // roller is uninstalled. The temporary folder is a member, so it is destroyed after this body,
    // when ScenarioPath no longer names it.
    ExpectDiceUsed();
    LoadDice({});
    GUI::CloseMessageForm();
    Transcript::Clear();
    Transcript::Watch(false);
    ResetWorld();
    Sound::ResetSoundFolderCache();
    Qel::ScenarioPath.clear();
}

Unit& FxTest::Make(TextView name, TextView pilotName, Side side, int x, int y) {
    Unit* unit = Units::Add(name, 0, side);
    // A misspelt unit name stops the test here instead of leading to a null dereference below.
    if (unit == nullptr) throw RangeError{Concat(u"no unit ", name)};
    unit->X = x;
    unit->Y = y;
    unit->Area = Area::Ground;
    unit->Status = UnitStatus::Deployed;
    // The square is overwritten without a check, so a second unit needs a position other than the
    // default (5, 5).
    Map::UnitGrid(x, y) = unit;
    Pilot* pilot = Pilots::Add(pilotName, 1, side);
    pilot->Ride(*unit);
    return *unit;
}

void FxTest::LoadMessages(TextView text) { Load(Qel::MessageList(), u"pilot_message.txt", text); }
void FxTest::LoadEffects(TextView text) { Load(Qel::EffectList(), u"effect.txt", text); }
void FxTest::LoadAnimations(TextView text) { Load(Qel::AnimationList(), u"animation.txt", text); }
void FxTest::LoadExtAnimations(TextView text) { Load(Qel::ExtAnimationList(), u"ext_animation.txt", text); }

void FxTest::LoadDialogs(TextView text) {
    IgnoreWarnings warnings;
    Qel::DialogList().LoadText(u"pilot_dialog.txt", Text{text}, warnings);
}

void FxTest::DefineAnimations(std::initializer_list<TextView> names, TextView more) {
    Text script{u"プロローグ:\nExit\n"};
    for (TextView name : names) {
        // Each label builds its note in a loop over its arguments, putting a comma before all but
        // the first. For バリア発動 called with - and 攻撃無効化, the note grows from "バリア発動(" to
        // "バリア発動(-,攻撃無効化", and then ")；" closes it as it is appended to `calls`.
        script += Concat(u"戦闘アニメ_", name, u":\nnote = \"", name, u"(\"\n", u"For i = 1 To ArgNum\n",
                         u"If i > 1 Then\nnote = note & \",\"\nEndIf\nnote = note & Args(i)\nNext\n",
                         u"calls = calls & note & \")；\"\nReturn\n");
    }
    script += more;
    // The language and the commands are registered before the script that uses them is loaded.
    Script::RegisterLanguage();
    Commands::RegisterScriptCommands();
    const Text path = scenario.Write(u"test.eve", script);
    Event::InitEventData();
    Event::LoadEventData(path);
    // The labels stand in for the library, whose absence the load has just noted.
    Qel::BattleAnimation = true;
    Expression::DefineGlobalVariable(u"calls");
}

Text FxTest::Calls() { return Expression::GetValueAsString(u"calls"); }

std::vector<Text> FxTest::Said() {
    std::vector<Text> said;
    for (const Transcript::Entry& entry : Transcript::Entries()) {
        if (entry.channel != Transcript::Channel::Said) continue;
        // A spoken line is shown in brackets; narration is not.
        TextView text = entry.text;
        // Removes one bracket from each end: 「今だ！」 has five characters, and substr(1, 3) leaves
        // 今だ！.
        if (text.starts_with(u"「") && text.ends_with(u"」")) text = text.substr(1, text.size() - 2);
        said.push_back(Concat(entry.who, u":", text));
    }
    return said;
}

std::vector<Text> FxTest::Played() {
    std::vector<Text> played;
    for (const Transcript::Entry& entry : Transcript::Entries()) {
        if (entry.channel != Transcript::Channel::Played) continue;
        // Accepts either separator, so Sound\Charge.wav becomes Charge.wav; a name without a
        // folder is kept whole.
        const std::size_t slash = entry.text.find_last_of(u"\\/");
        played.push_back(slash == Text::npos ? entry.text : entry.text.substr(slash + 1));
    }
    return played;
}

void FxTest::AddSound(TextView name) {
    // The content is a placeholder. The cache is reset afterwards because it may have been filled
    // before this file existed.
    scenario.Write(Concat(u"Sound\\", name), u"-");
    Sound::ResetSoundFolderCache();
}

void FxTest::AddPicture(const TempFolder& folder, TextView relativePath) {
    folder.WriteBytes(relativePath, EncodePng(Surface{8, 8, Rgb(255, 128, 0)}));
}

// An empty list states that no roll may happen at all. The values are handed out as given,
// whatever the number of sides, so a test must choose rolls that suit the die.
void FxTest::FixDice(std::vector<int> rolls) {
    ExpectDiceUsed();
    dice_ = std::make_shared<FixedDice>(FixedDice{std::move(rolls), 0});
    // The roller holds its own share of the dice state, so it stays valid after dice_ is reset.
    LoadDice([dice = dice_](int sides) {
        if (dice->next == dice->rolls.size()) {
            ADD_FAILURE() << "An unexpected roll of a die of " << sides << " sides";
            // The failure is already recorded; 1 is a legal roll that lets the code under test
            // carry on.
            return 1;
        }
        return dice->rolls[dice->next++];
    });
}

void FxTest::ExpectDiceUsed() {
    // A null dice_ means nothing was fixed, which passes. Resetting it below keeps the same
    // leftover rolls from being reported twice.
    if (dice_ && dice_->next != dice_->rolls.size()) {
        ADD_FAILURE() << "Only " << dice_->next << " of " << dice_->rolls.size() << " fixed rolls were made";
    }
    dice_.reset();
}

void FxTest::DefineOption(TextView name) { Expression::DefineGlobalVariable(Concat(u"Option(", name, u")")); }

void FxTest::SetLocal(TextView name, TextView value) {
    Expression::DefineLocalVariable(name);
    Expression::SetVariableAsString(name, value);
}

}  // namespace qel::fx_tests
