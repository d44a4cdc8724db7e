// PaintString, PaintSysString, Font, PaintPicture and ShowImage: text and picture files on the
// map view.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/errors.h"
#include "base/numbers.h"
#include "commands/conventions.h"
#include "commands/drawing_state.h"
#include "commands/registry.h"
#include "data/non_pilot_data.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "script/events.h"
#include "shell/draw_picture.h"
#include "shell/hex_colour.h"
#include "shell/main_window.h"
#include "shell/picture_cache.h"
#include "shell/view_pictures.h"
#include "shell/view_text.h"

namespace qel::Commands {
namespace {

// Words passed on to the drawing unchanged, matched whole. 右回転 and 左回転 are handled apart from this
// list because each takes the argument after it along.
constexpr TextView kImageOptions[] = {
    u"透過",         u"背景",       u"白黒",   u"セピア", u"明",   u"暗",       u"上下反転", u"左右反転",
    u"上半分",       u"下半分",     u"右半分", u"左半分", u"右上", u"左上",     u"右下",     u"左下",
    u"ネガポジ反転", u"シルエット", u"夕焼け", u"水中",   u"保持", u"フィルタ",
};

constexpr TextView kFontNames[][2] = {
    {u"Ｐ明朝", u"ＭＳ Ｐ明朝"},
    {u"Ｐゴシック", u"ＭＳ Ｐゴシック"},
    {u"明朝", u"ＭＳ 明朝"},
    {u"ゴシック", u"ＭＳ ゴシック"},
};

// Tests the last four characters in lower case, so "A.PNG" passes while "a.jpeg" does not.
bool IsPictureFileName(TextView name) { return IsOneOf(ToLower(Right(name, 4)), {u".bmp", u".jpg", u".gif", u".png"}); }

[[noreturn]] void ThrowBadPictureName(TextView name) {
    throw ScriptError{Concat(u"不正な画像ファイル名「", name, u"」が指定されています")};
}

bool IsPosition(TextView word) { return word == u"-" || IsNumber(word); }

// Far beyond the view, yet far enough from the limits of int that sums of two stay exact.
constexpr std::int64_t kFarAway = 1 << 29;

// The sum is made in 64 bits and clamped before the cast: 2000000000 with a base of 100 comes back
// as 536870912 instead of overflowing int.
int Offset(std::int64_t value, int base) { return static_cast<int>(std::clamp(value + base, -kFarAway, kFarAway)); }

/// "-" is the default (-1000); anything else is a whole number, offset by `base`.
int PositionOf(TextView word, int base) { return word == u"-" ? GUI::kDefaultSize : Offset(StrToLng(word), base); }

/// A picture named by a pilot, a character or a unit instead of a file.
Text PictureOfDefinition(const Text& name) {
    // A file name is returned without a look at the data lists. Otherwise the first list that
    // knows the name wins, so a name shared by a pilot and a unit gives the pilot's picture.
    if (IsPictureFileName(name)) return name;
    if (const PilotData* pilot = Qel::PilotDefList().Item(name)) return Concat(u"Pilot\\", pilot->Bitmap());
    if (const NonPilotData* character = Qel::NonPilotDefList().Item(name)) {
        return Concat(u"Pilot\\", character->Bitmap());
    }
    if (const UnitData* unit = Qel::UnitDefList().Item(name)) return Concat(u"Unit\\", unit->Bitmap());
    ThrowBadPictureName(name);
}

int ExecPaintString(CmdData& line) {
    const bool noNewLine = line.Name() == CmdId::PaintStringEnd;
    const auto atPosition = [&](const Text& x, const Text& y, const Text& text) {
        // Both flags are shared GUI state and are written on each positioned call, so a "-" in an
        // earlier command does not leave its axis centred for this one. A centred axis passes -1
        // and gets no event base offset.
        GUI::HCentering = x == u"-";
        GUI::VCentering = y == u"-";
        const int px = GUI::HCentering ? -1 : Offset(StrToLng(x), Event::BaseX);
        const int py = GUI::VCentering ? -1 : Offset(StrToLng(y), Event::BaseY);
        GUI::DrawString(text, px, py, noNewLine);
    };
    // ArgNum counts the command word as element 1, so a line with just a text has 2 elements and
    // one with x, y and text has 4.
    switch (line.ArgNum()) {
        case 2: GUI::DrawString(line.GetArgAsString(2), GUI::kDefaultSize, GUI::kDefaultSize, noNewLine); break;
        case 4: {
            // x and y are read into locals first because C++ leaves the evaluation order of call
            // arguments open; this keeps the script's expressions evaluated from left to right.
            const Text x = line.GetArgAsString(2);
            const Text y = line.GetArgAsString(3);
            atPosition(x, y, line.GetArgAsString(4));
            break;
        }
        case 5: {
            const Text x = line.GetArgAsString(2);
            const Text y = line.GetArgAsString(3);
            if (IsPosition(x) && IsPosition(y)) {
                atPosition(x, y, line.GetArgAsString(4));
            } else {
                GUI::DrawString(line.GetArgAsString(5), -1, -1, noNewLine);
            }
            break;
        }
        default: break;
    }
    return NextLine(line);
}

// The coordinates go to the drawing as written, without the event's base offset that PaintString
// adds.
int ExecPaintSysString(CmdData& line) {
    if (line.ArgNum() != 4 && line.ArgNum() != 5) ThrowArgumentCount(CmdId::PaintSysString);
    const int x = line.GetArgAsLong(2);
    const int y = line.GetArgAsLong(3);
    const Text text = line.GetArgAsString(4);
    const bool noRefresh = line.ArgNum() == 5 && line.GetArgAsString(5) == u"非同期";
    GUI::DrawSysString(x, y, text, noRefresh);
    return NextLine(line);
}

// Branch order matters, because a word that matches nothing becomes the font name. Matching is
// case sensitive, so "bold" would be taken for a font.
void ApplyFontWord(const Text& word, Canvas& view) {
    for (const auto& [shortName, fullName] : kFontNames) {
        if (word == shortName) {
            view.font.name = Text{fullName};
            return;
        }
    }
    if (word == u"Bold") {
        view.font.bold = true;
    } else if (word == u"Italic") {
        view.font.italic = true;
    } else if (word == u"Regular") {
        view.font.bold = false;
        view.font.italic = false;
    } else if (word == u"通常") {
        GUI::PermanentStringMode = false;
        GUI::KeepStringMode = false;
    } else if (word == u"背景") {
        GUI::PermanentStringMode = true;
    } else if (word == u"保持") {
        GUI::KeepStringMode = true;
    } else if (TrimSpaces(word).empty()) {
    } else if (word.ends_with(u"pt")) {
        // Kept as written, 0 and below too: the drawing gives such a font a line one pixel high.
        view.font.points = StrToDbl(DropRight(word, 2));
    } else if (word.size() == 7 && word.front() == u'#') {
        // A seven-character word starting with # that does not parse as a colour is dropped; it
        // does not fall through to the font name.
        if (const auto colour = ParseColour(word)) view.textColour = *colour;
    } else {
        view.font.name = word;
    }
}

int ExecFont(CmdData& line) {
    Canvas& view = GUI::MainPicture(0);
    if (line.ArgNum() <= 1) {
        GUI::ResetStringSettings();
        return NextLine(line);
    }
    // Words apply from left to right, so Bold followed by Regular ends without bold.
    for (int n = 2; n <= line.ArgNum(); ++n) ApplyFontWord(line.GetArgAsString(n), view);
    return NextLine(line);
}

/// The option words passed on to the drawing, each followed by a blank, and the place of the last
/// positional argument (4 when there is none).
struct PictureOptions {
    Text words;
    int lastPosition = 4;
};

// Entry n of args is script argument n, with 0 and 1 unused. Arguments 2 to 4 are the picture, x
// and y, so the scan starts at 5.
PictureOptions ReadPictureOptions(const std::vector<Text>& args) {
    PictureOptions read;
    const auto add = [&](TextView word) { read.words += Concat(word, u" "); };
    const int count = static_cast<int>(args.size()) - 1;
    for (int n = 5; n <= count; ++n) {
        const Text& word = args[static_cast<std::size_t>(n)];
        if (std::find(std::begin(kImageOptions), std::end(kImageOptions), word) != std::end(kImageOptions)) {
            add(word);
        } else if (word == u"右回転" || word == u"左回転") {
            add(word);
            // The angle is consumed with its word. Left to the loop, the "90" in 右回転 90 would
            // count as a position, and as argument 6 it would make ExecPaintPicture read a width
            // and height.
            if (n < count) add(args[static_cast<std::size_t>(++n)]);
        } else if (IsPosition(word)) {
            read.lastPosition = n;
        } else if (word.empty()) {
        } else if (word.size() == 7 && word.front() == u'#') {
            const auto colour = ParseColour(word);
            // White is dropped unless it directly follows フィルタ. n - 1 is at least 4 here, so the
            // look back stays inside args.
            const bool afterFilter = args[static_cast<std::size_t>(n - 1)] == u"フィルタ";
            if (colour && (*colour != Rgb(255, 255, 255) || afterFilter)) add(ToText(std::int64_t{*colour}));
        } else if ((word.ends_with(u'%') && IsNumber(DropRight(word, 1))) || Contains(word, u' ')) {
            add(word);
        } else {
            throw ScriptError{Concat(u"PaintPictureコマンドの", n, u"番目のパラメータ「", word, u"」が不正です")};
        }
    }
    return read;
}

int ExecPaintPicture(CmdData& line) {
    if (line.ArgNum() < 4) ThrowArgumentCount(CmdId::PaintPicture);
    // Each argument is evaluated once, whatever reads it.
    std::vector<Text> args(static_cast<std::size_t>(line.ArgNum()) + 1);
    for (int n = 2; n <= line.ArgNum(); ++n) args[static_cast<std::size_t>(n)] = line.GetArgAsString(n);
    const auto arg = [&](int n) -> const Text& {
        static const Text none;
        return n <= line.ArgNum() ? args[static_cast<std::size_t>(n)] : none;
    };
    // Options are read before the picture is looked up, so a bad option word is reported first.
    const PictureOptions options = ReadPictureOptions(args);
    Text file = PictureOfDefinition(arg(2));
    const int x = PositionOf(arg(3), Event::BaseX);
    const int y = PositionOf(arg(4), Event::BaseY);
    int width = GUI::kDefaultSize;
    int height = GUI::kDefaultSize;
    // Width and height count as a pair: a lone number at 5 leaves lastPosition at 5 and the
    // default size in force.
    if (options.lastPosition >= 6) {
        width = PositionOf(arg(5), 0);
        height = PositionOf(arg(6), 0);
        // The default size is itself negative (-1000), so it has to be exempted from the sign
        // test. Any other size of 0 or less draws nothing.
        if ((width != GUI::kDefaultSize && width <= 0) || (height != GUI::kDefaultSize && height <= 0)) {
            return NextLine(line);
        }
    }
    int sx = 0, sy = 0, sw = 0, sh = 0;
    // These four are read only when the last position is exactly argument 10; otherwise all of
    // them stay 0.
    if (options.lastPosition == 10) {
        sx = PositionOf(arg(7), 0);
        sy = PositionOf(arg(8), 0);
        sw = StrToLng(arg(9));
        sh = StrToLng(arg(10));
    }
    GUI::DrawPicture(file, x, y, width, height, sx, sy, sw, sh, options.words);
    return NextLine(line);
}

// Unlike PaintPicture, this takes a file name only, not the name of a pilot, character or unit,
// and it refreshes the view itself.
int ExecShowImage(CmdData& line) {
    Text file = line.GetArgAsString(2);
    if (!IsPictureFileName(file)) ThrowBadPictureName(file);
    int width = GUI::kDefaultSize;
    int height = GUI::kDefaultSize;
    if (line.ArgNum() >= 3) {
        width = line.GetArgAsLong(3);
        height = line.GetArgAsLong(4);
    }
    if (!GUI::IsMainFormVisible()) GUI::ShowMainForm();
    GUI::DrawPicture(file, GUI::kDefaultSize, GUI::kDefaultSize, width, height, 0, 0, 0, 0, u"");
    GUI::RefreshView();
    return NextLine(line);
}

constexpr Command kTextAndPictureCommands[] = {
    {CmdId::PaintString, ExecPaintString},       {CmdId::PaintStringEnd, ExecPaintString},
    {CmdId::PaintSysString, ExecPaintSysString}, {CmdId::Font, ExecFont},
    {CmdId::PaintPicture, ExecPaintPicture},     {CmdId::ShowImage, ExecShowImage},
};

}  // namespace

void RegisterTextAndPictureCommands() { RegisterCommands(kTextAndPictureCommands); }

}  // namespace qel::Commands
