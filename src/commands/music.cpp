// StartBGM, PlayMIDI, StopBGM, KeepBGM, RenameBGM, PlaySound, PlayFlash and ClearFlash.
#include <algorithm>
#include <array>

#include "base/lists.h"
#include "base/numbers.h"
#include "commands/conventions.h"
#include "commands/registry.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "shell/flash.h"
#include "shell/sound.h"

namespace qel::Commands {
namespace {

// The rest of the line after the keyword.
Text RestOfLine(int line) {
    const TextView whole = TrimSpaces(Event::LineText(line));
    const std::size_t gap = whole.find_first_of(u" \t");
    return Text{gap == TextView::npos ? TextView{} : TrimSpaces(whole.substr(gap + 1))};
}

// One element is a term to evaluate; several are one file name with blanks, which the music search
// takes whole when it is put in parentheses.
Text MusicCandidate(int line) {
    Text rest = RestOfLine(line);
    if (ListLength(rest) != 1) return Concat(u"(", rest, u")");
    if (rest.starts_with(u"$(")) rest = Concat(u"\"", rest, u"\"");
    return Expression::GetValueAsString(rest, true);
}

// A run of lines of the same command names fallbacks: the last line whose file exists wins.
int StartMusicRun(CmdData& line, bool repeat) {
    const CmdId command = line.Name();
    int last = line.LineNum();
    while (last < Event::LastLine() && Event::EventCmd(last + 1).Name() == command) ++last;
    Text found;
    // The search goes from the bottom of the run upwards and stops at the first name that is
    // found, so the lines above it are not evaluated. When no line names an existing file, `found`
    // stays empty and is still passed to StartBGM.
    for (int candidate = last; candidate >= line.LineNum() && found.empty(); --candidate) {
        found = Sound::SearchMidiFile(MusicCandidate(candidate));
    }
    // Both flags are cleared before StartBGM runs, so a hold set by an earlier KeepBGM does not
    // outlast an explicit music command.
    Sound::KeepBGM = false;
    Sound::BossBGM = false;
    Sound::StartBGM(found, repeat);
    return last + 1;
}

int ExecStartBGM(CmdData& line) { return StartMusicRun(line, true); }
int ExecPlayMIDI(CmdData& line) { return StartMusicRun(line, false); }

int ExecStopBGM(CmdData& line) {
    Sound::KeepBGM = false;
    Sound::BossBGM = false;
    Sound::StopBGM(true);
    return NextLine(line);
}

int ExecKeepBGM(CmdData& line) {
    // ArgNum counts the keyword too, so 1 means that nothing follows it.
    if (line.ArgNum() != 1) ThrowArgumentCount(CmdId::KeepBGM);
    Sound::KeepBGM = true;
    return NextLine(line);
}

// Names are compared exactly, so `map1` is refused where `Map1` is accepted.
constexpr std::array<TextView, 11> kSituations{u"Map1",     u"Map2",         u"Map3",     u"Map4", u"Map5",   u"Map6",
                                               u"Briefing", u"Intermission", u"Subtitle", u"End",  u"default"};

int ExecRenameBGM(CmdData& line) {
    if (line.ArgNum() != 3) throw ScriptError{u"RenameBGMの引数の数が違います"};
    const Text situation = line.GetArgAsString(2);
    if (std::find(kSituations.begin(), kSituations.end(), situation) == kSituations.end()) {
        throw ScriptError{u"BGM名が不正です"};
    }
    // The situation becomes part of a global variable's name: Map1 stores the file name in
    // `BGM(Map1)`. Whether that file exists is not checked here.
    SetGlobal(Concat(u"BGM(", situation, u")"), Value::String(line.GetArgAsString(3)));
    return NextLine(line);
}

int ExecPlaySound(CmdData& line) {
    Text name = RestOfLine(line.LineNum());
    // A single element is evaluated as a term. Several elements go to PlayWave as written, without
    // the parentheses that the music search gets.
    if (ListLength(name) == 1) name = Expression::GetValueAsString(name, true);
    Sound::PlayWave(name);
    return NextLine(line);
}

// "-" centres the movie on the 480-dot view.
int FlashPosition(CmdData& line, int argument, int size) {
    // A movie 320 wide is placed at (480 - 320) / 2 = 80, and one larger than the view gets a
    // negative position. Dividing by 2.0 keeps the half of an odd difference for RoundToInt.
    if (line.GetArgAsString(argument) == u"-") return RoundToInt((480 - size) / 2.0);
    return line.GetArgAsLong(argument);
}

int ExecPlayFlash(CmdData& line) {
    const int count = line.ArgNum();
    if (count < 6) ThrowArgumentCount(CmdId::PlayFlash);
    const Text file = line.GetArgAsString(2);
    // The size is read before the position because a "-" can only be worked out once the width or
    // height is known.
    const int width = line.GetArgAsLong(5);
    const int height = line.GetArgAsLong(6);
    const int x = FlashPosition(line, 3, width);
    const int y = FlashPosition(line, 4, height);
    Text options;
    for (int i = 7; i <= count; ++i) options = Concat(options, u" ", line.GetArgAsString(i));
    Flash::PlayFlash(file, x, y, width, height, TrimSpaces(options));
    return NextLine(line);
}

int ExecClearFlash(CmdData& line) {
    Flash::ClearFlash();
    return NextLine(line);
}

constexpr Command kMusicCommands[] = {
    {CmdId::StartBGM, ExecStartBGM},   {CmdId::PlayMIDI, ExecPlayMIDI},     {CmdId::StopBGM, ExecStopBGM},
    {CmdId::KeepBGM, ExecKeepBGM},     {CmdId::RenameBGM, ExecRenameBGM},   {CmdId::PlaySound, ExecPlaySound},
    {CmdId::PlayFlash, ExecPlayFlash}, {CmdId::ClearFlash, ExecClearFlash},
};

}  // namespace

void RegisterMusicCommands() { RegisterCommands(kMusicCommands); }

}  // namespace qel::Commands
