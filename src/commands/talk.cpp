// Talk and AutoTalk: the lines up to End or Suspend are messages, spoken by the speaker that the
// opening line and later speaker lines name. AutoTalk plays them as timed battle messages.
#include <cstdint>
#include <optional>

#include "base/scope.h"
#include "commands/blocks.h"
#include "commands/conventions.h"
#include "commands/registry.h"
#include "data/non_pilot_data.h"
#include "data/pilot_data_list.h"
#include "map/map_grid.h"
#include "script/line_table.h"
#include "shell/battle_message.h"
#include "shell/draw_picture.h"
#include "shell/hex_colour.h"
#include "shell/main_window.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "shell/view_pictures.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

// Words of a speaker line that change the face's drawing.
constexpr TextView kImageWords[] = {
    u"白黒", u"セピア", u"明",   u"暗",   u"上下反転",     u"左右反転",   u"上半分", u"下半分", u"右半分", u"左半分",
    u"右上", u"左上",   u"右下", u"左下", u"ネガポジ反転", u"シルエット", u"夕焼け", u"水中",   u"通常"};

// Only a whole word matches.
bool IsImageWord(TextView word) {
    for (TextView image : kImageWords) {
        if (word == image) return true;
    }
    return false;
}

// What a speaker line says.
struct SpeakerLine {
    // Already resolved by SpeakerOf; stays empty when lastPositional is 0.
    Text speaker;
    // Drawing words with their values, separated by spaces, in the order written.
    Text options;
    // Suppresses the cursor only; the view still moves to the speaker.
    bool hidden = false;
    // Lasts beyond this line: the flag it sets is cleared at End, not at Suspend.
    bool out = false;
    // The argument that decides the form: 0 none, 2 speaker, 3 position word, 4 square.
    int lastPositional = 0;
    // Filled only in form 3, as x and y are only in form 4.
    Text position;
    int x = 0;
    int y = 0;
};

// Tells the two commands apart: own is the command that counts as a speaker line inside the block,
// autoTalk selects the way messages are shown and the name used in errors.
struct Block {
    CmdId own;
    bool autoTalk;
    TextView keyword() const { return autoTalk ? u"AutoTalk" : u"Talk"; }
};

void AddOption(Text& options, TextView word) {
    if (!options.empty()) options += u' ';
    options += word;
}

// "#RRGGBB" as the blue-green-red number that pictures take. A malformed colour is no script error
// of its own but a fault of the line, which the frame reports in Talk's words.
Text FilterColour(TextView colour) {
    const std::optional<Colour> read = ParseColour(colour);
    if (!read) throw RangeError{u"a filter colour that is not #RRGGBB"};
    // Given as decimal text: "#FF0000" becomes "255", since red is the lowest byte.
    return ToText(static_cast<std::int64_t>(*read));
}

bool IsKnownSpeaker(TextView name) {
    return Pilots::IsDefined(name) || Qel::PilotDefList().IsDefined(name) || Qel::NonPilotDefList().IsDefined(name);
}

// "@name" stands for the main pilot of the unit that the named pilot is in. If there is no such
// pilot, unit or crew, the bare name is returned without the check that other names have to pass.
Text SpeakerOf(TextView written) {
    if (written.empty() || written == u"システム") return Text{written};
    if (written.starts_with(u"@")) {
        const TextView name = written.substr(1);
        if (Pilot* pilot = Pilots::Item(name);
            pilot != nullptr && pilot->Unit != nullptr && pilot->Unit->CountPilot() > 0) {
            return pilot->Unit->MainPilot()->Name();
        }
        return Text{name};
    }
    if (!IsKnownSpeaker(written)) throw ScriptError(Concat(u"「", written, u"」というパイロットが定義されていません"));
    return Text{written};
}

// The loop sets options aside and notes the last argument that isn't one; that index then decides
// which arguments are read as speaker, position or square. Speaker, 母艦, セピア gives 3: argument 4 is
// an option. An image word as argument 2 is taken for a speaker's name.
SpeakerLine ReadSpeakerLine(CmdData& line, const Block& block) {
    const int count = line.ArgNum();
    if (count < 0) throw ScriptError(Concat(block.keyword(), u"コマンドのパラメータの括弧の対応が取れていません"));
    SpeakerLine read;
    for (int i = 2; i <= count; ++i) {
        const Text word = line.GetArgAsString(i);
        if (word == u"非表示") {
            read.hidden = true;
        } else if (word == u"枠外") {
            read.out = true;
        } else if (i >= 3 && IsImageWord(word)) {
            AddOption(read.options, word);
        } else if (word == u"右回転" || word == u"左回転") {
            AddOption(read.options, Concat(word, u" ", line.GetArgAsString(i + 1)));
            // The angle belongs to the rotation; left in the loop it would count as a positional
            // argument.
            ++i;
        } else if (word == u"フィルタ") {
            AddOption(read.options,
                      Concat(word, u" ", FilterColour(line.GetArgAsString(i + 1)), u" ", line.GetArgAsString(i + 2)));
            // Skips the colour and the value after it, for the same reason.
            i += 2;
        } else if (!word.empty()) {
            // Empty arguments don't move the index, so a line with nothing but an empty speaker is
            // form 0.
            read.lastPositional = i;
        }
    }
    // The index counts options that stand in between: speaker, 非表示, 3, 4 puts the last number at 5
    // and is refused. Options therefore go after the positional arguments.
    if (read.lastPositional >= 5) throw ScriptError(Concat(block.keyword(), u"コマンドの引数の数が違います"));
    if (read.lastPositional >= 2) read.speaker = SpeakerOf(line.GetArgAsString(2));
    if (read.lastPositional == 3) read.position = line.GetArgAsString(3);
    if (read.lastPositional == 4) {
        read.x = line.GetArgAsLong(3);
        read.y = line.GetArgAsLong(4);
    }
    return read;
}

// --- Marking the speaker ----------------------------------------------------------------------

std::optional<Square> CarrierSquare() {
    // The first deployed ally with the carrier feature wins; a carrier that is off the map doesn't
    // count.
    for (Unit* unit : Units::Snapshot()) {
        if (unit->Party0() == Side::Ally && unit->Status == UnitStatus::Deployed &&
            unit->IsFeatureAvailable(Symbol{u"母艦"})) {
            return Square{unit->X, unit->Y};
        }
    }
    return std::nullopt;
}

// A name such as "A(B)" falls back to "A" when only "A" is a pilot. Any other name that is no
// pilot is tried as a non-pilot character, whose nickname may be that of a pilot.
std::optional<Square> SpeakerSquare(TextView speaker) {
    if (speaker == u"母艦") return CarrierSquare();
    Text name{speaker};
    if (Contains(name, u'(') && !Pilots::IsDefined(name) && Pilots::IsDefined(Before(name, u"("))) {
        name = Text{Before(name, u"(")};
    } else if (!Pilots::IsDefined(name)) {
        if (const NonPilotData* character = Qel::NonPilotDefList().Item(name)) name = character->Nickname();
    }
    const Pilot* pilot = Pilots::Item(name);
    if (pilot == nullptr) return std::nullopt;
    if (pilot->Unit == nullptr || !IsOnMapOrStored(*pilot->Unit)) {
        // An allied pilot who is not on the map is shown at the carrier instead; others get no
        // square.
        if (pilot->Party == Side::Ally) return CarrierSquare();
        return std::nullopt;
    }
    return Square{pilot->Unit->X, pilot->Unit->Y};
}

// A zero in either coordinate means that the square is looked up from the speaker. A given square
// outside the map, or a speaker without one, leaves the view alone.
void ShowSpeakerPosition(TextView speaker, bool hidden, int x, int y) {
    std::optional<Square> place;
    if (x != 0 && y != 0) {
        if (!Map::IsInside(x, y)) return;
        place = Square{x, y};
    } else {
        place = SpeakerSquare(speaker);
    }
    if (!place) return;
    // Skipped when the view is centred there already, which saves a redraw for each line of the
    // same speaker.
    if (place->x != GUI::MapX || place->y != GUI::MapY) {
        GUI::Center(place->x, place->y);
        GUI::RedrawScreen();
    }
    if (!hidden && !GUI::IsCursorVisible) {
        // The cursor must not count as a picture the script drew: with the flag left set,
        // IsMarkingSuppressed would stop the marking of later speakers.
        const bool drawn = GUI::IsPictureDrawn;
        Text cursor = u"Event\\cursor.bmp";
        GUI::DrawPicture(cursor, -1000, -1000, -1000, -1000, 0, 0, 0, 0, u"透過");
        GUI::IsPictureDrawn = drawn;
        GUI::IsCursorVisible = true;
    }
    GUI::RefreshView();
}

// Asked only for a line that names a speaker and no position. An explicit position or square is
// marked even in these cases.
bool IsMarkingSuppressed() {
    return Qel::Phase == u"プロローグ" || Qel::Phase == u"エピローグ" || !GUI::IsMainFormVisible() ||
           GUI::IsPictureDrawn || Map::MapFileName.empty();
}

void OpenIfClosed() {
    if (!GUI::IsMessageFormVisible()) GUI::OpenMessageForm();
}

// --- The block --------------------------------------------------------------------------------

class TalkBlock {
public:
    // The block passed in is fixed for the run, while speaker and options change with each speaker
    // line.
    explicit TalkBlock(Block block) : block_(block) {}

    // The line after the End or Suspend; ScriptError for a fault of the block's own lines.
    int Run(int first) {
        // Starts at the opening line itself, so that it is read like any later speaker line. An
        // error is shown with the number of the line at fault and ends the run with -1. Reaching
        // the last line without an End throws from outside the try, and so leaves Run.
        for (int line = first; line <= Event::LastLine(); ++line) {
            try {
                if (const auto next = RunLine(line)) return *next;
            } catch (const ScriptError& error) {
                Event::DisplayEventErrorMessage(line, error.message());
                return -1;
            }
        }
        GUI::CloseMessageForm();
        throw ScriptError(Concat(block_.keyword(), u"とEndが対応していません"));
    }

private:
    // Gives a line number only when the block is over. A line that is neither this block's own
    // command nor End or Suspend is spoken as text, even if it reads as another command: Talk
    // inside AutoTalk is a message.
    std::optional<int> RunLine(int line) {
        const CmdId id = Blocks::CommandAt(line);
        CmdData& command = Event::EventCmd(line);
        if (id == block_.own) {
            Speak(ReadSpeakerLine(command, block_));
        } else if (id == CmdId::End || id == CmdId::Suspend) {
            const bool end = id == CmdId::End;
            if (command.ArgNum() != 1) {
                throw ScriptError(Concat(end ? u"End" : u"Suspend", u"部分の引数の数が違います"));
            }
            // Suspend leaves the window open and its state untouched, so a following block can go
            // on in it.
            if (end) {
                GUI::CloseMessageForm();
                GUI::IsMessageWindowOut = false;
            }
            return line + 1;
        } else {
            Say(Event::LineText(line));
        }
        return std::nullopt;
    }

    void Speak(const SpeakerLine& read) {
        if (read.out) GUI::IsMessageWindowOut = true;
        if (read.lastPositional == 0) {
            // An empty text only draws the previous speaker's face again (none: nothing), yet the
            // renderer is asked all the same. The messages that follow have no speaker.
            Show(u"");
            // Cleared only after Show, which still needs the previous speaker and options.
            speaker_.clear();
        } else {
            speaker_ = read.speaker;
        }
        options_ = read.options;
        bool suppressed = false;
        switch (read.lastPositional) {
            case 2:
                // When marking is suppressed the window isn't opened here either; it waits for the
                // first message, where Say opens it.
                suppressed = IsMarkingSuppressed();
                if (!suppressed) ShowSpeakerPosition(speaker_, read.hidden, 0, 0);
                break;
            case 3: Mark(read); break;
            case 4:
                // AutoTalk marks nothing for a zero coordinate, where Talk would look up the
                // speaker's square.
                if (block_.autoTalk && (read.x == 0 || read.y == 0)) break;
                ShowSpeakerPosition(speaker_, read.hidden, read.x, read.y);
                break;
            default: break;
        }
        if (!suppressed) OpenIfClosed();
    }

    // Any other position word marks nothing and is no error; the window opens all the same.
    void Mark(const SpeakerLine& read) {
        if (read.position == u"母艦")
            ShowSpeakerPosition(u"母艦", read.hidden, 0, 0);
        else if (read.position == u"中央")
            ShowSpeakerPosition(speaker_, read.hidden, 0, 0);
    }

    void Say(TextView text) {
        OpenIfClosed();
        Show(text);
    }

    void Show(TextView text) {
        if (block_.autoTalk)
            GUI::DisplayBattleMessage(speaker_, text, options_);
        else
            GUI::DisplayMessage(speaker_, text, options_);
    }

    Block block_;
    // This and options_ hold from one speaker line to the next and apply to each message between
    // them.
    Text speaker_;
    Text options_;
};

int ExecTalk(CmdData& line) { return TalkBlock{{CmdId::Talk, false}}.Run(line.LineNum()); }

int ExecAutoTalk(CmdData& line) {
    // Put back however the block ends, an error included.
    const ScopedValue<int> speed{GUI::MessageWait, 700};
    return TalkBlock{{CmdId::AutoTalk, true}}.Run(line.LineNum());
}

constexpr Command kTalkCommands[] = {
    {CmdId::Talk, ExecTalk},
    {CmdId::AutoTalk, ExecAutoTalk},
};

}  // namespace

void RegisterTalkCommands() { RegisterCommands(kTalkCommands); }

}  // namespace qel::Commands
