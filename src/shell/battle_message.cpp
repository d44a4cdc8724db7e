/*
 * Plays one battle message: splits its line at ";" and ":" into parts and runs them in order as
 * texts, pictures, sounds, animations, clearings or pauses. DisplayBattleMessage sets up the face
 * and saves the message window's status, then a temporary BattleLine formats each part and picks
 * its action by KindOfBattlePart. The parts are linked by pause_: a number part sets it, a part
 * that spends it returns false, and Play then resets it to kNoPause. A picture drawn without a
 * wait only marks needRefresh_, so several placed one after another can appear together at a later
 * refresh.
 */
#include "shell/battle_message.h"

#include <algorithm>
#include <optional>

#include "base/lists.h"
#include "base/numbers.h"
#include "map/map_grid.h"
#include "platform/answering.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "script/events.h"
#include "script/expression.h"
#include "shell/draw_picture.h"
#include "shell/main_window.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "shell/sound.h"
#include "shell/view_pictures.h"
#include "support/settings.h"
#include "support/transcript.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::GUI {
namespace {

// Not owned; while it is null, animation parts pass without effect.
BattleAnimationPort* animationPort = nullptr;

// Means that no pause is pending. Distinct from 0, which the part "0" sets: after "0" a text does
// not wait at all, while with this mark it works out its wait from its lines.
constexpr int kNoPause = -1000;

// Words that ParsePicture hands on to DrawPicture unchanged, matched exactly. Rotation, colour and
// 消去 have their own branches there; a word that fits none of these is dropped silently.
constexpr TextView kPassedOptions[] = {u"透過",     u"背景",     u"白黒",   u"セピア", u"明",           u"暗",
                                       u"上下反転", u"左右反転", u"上半分", u"下半分", u"右半分",       u"左半分",
                                       u"右上",     u"左上",     u"右下",   u"左下",   u"ネガポジ反転", u"シルエット",
                                       u"夕焼け",   u"水中",     u"保持"};

bool HasExtension(TextView word, std::initializer_list<TextView> extensions) {
    for (TextView extension : extensions) {
        if (EndsWithIgnoringCase(word, extension)) return true;
    }
    return false;
}

bool IsPictureName(TextView word) { return HasExtension(word, {u".bmp", u".jpg", u".gif", u".png"}); }
bool IsSoundName(TextView word) { return HasExtension(word, {u".wav", u".mp3"}); }

// --- Pictures ---------------------------------------------------------------------------------

struct PictureRun {
    Text head;
    int first = 0;
    int last = 0;
    Text extension;
};

// "head[first-last].ext" names head01.ext … ; anything else is one picture.
std::optional<PictureRun> RunOf(TextView name) {
    // The size check comes first, or the subtraction would wrap. Looking for "]" five places from
    // the end admits only four-character endings: "fire[1-3].bmp" gives the head "fire", 1, 3 and
    // ".bmp".
    if (name.size() < 5 || name[name.size() - 5] != u']') return std::nullopt;
    const std::size_t open = name.rfind(u'[');
    // Searched from the bracket on, so the hyphen in the head of "a-b[1-3].bmp" is not taken for
    // the one in the range.
    const std::size_t dash = name.find(u'-', open == TextView::npos ? 0 : open);
    if (open == TextView::npos || dash == TextView::npos || dash > name.size() - 5) return std::nullopt;
    const auto first = ParseNumber(name.substr(open + 1, dash - open - 1));
    const auto last = ParseNumber(name.substr(dash + 1, name.size() - 5 - dash - 1));
    if (!first || !last) return std::nullopt;
    return PictureRun{Text{name.substr(0, open)}, RoundToInt(*first), RoundToInt(*last),
                      Text{name.substr(name.size() - 4)}};
}

// Pads to at least two digits: 7 becomes "07", 120 stays "120".
Text TwoDigits(int number) {
    Text digits = ToText(std::abs(number));
    while (digits.size() < 2) digits.insert(0, u"0");
    return number < 0 ? Concat(u"-", digits) : digits;
}

struct PicturePart {
    bool inFace = false;
    Text name;
    // When set, the frames are named by RunFrameName and `name` goes unused.
    std::optional<PictureRun> run;
    PicturePlace place;
    Text options;
    bool clearFirst = false;
};

// Null at the first character that is no hex digit. The caller passes six digits, so the result
// stays within 0xFFFFFF and cannot overflow.
std::optional<int> HexNumber(TextView digits) {
    int value = 0;
    for (char16_t c : digits) {
        const TextView hex = u"0123456789abcdef";
        const std::size_t digit = hex.find(FoldCase(c));
        if (digit == TextView::npos) return std::nullopt;
        value = value * 16 + static_cast<int>(digit);
    }
    return value;
}

void AddOption(Text& options, TextView word) {
    if (!options.empty()) options += u' ';
    options += word;
}

}  // namespace

// Each of the four is read from its own word, whatever the others are: "a.bmp 64 64 100" asks for
// a place across only. Option words there, "-" and missing words leave the default.
PicturePlace PlaceOfPicturePart(TextView part) {
    const int count = LLength(part);
    // The position is tested before the word is used as a number. The -1000 goes on to DrawPicture
    // as it is; it has nothing to do with kNoPause, though the number is the same.
    const auto value = [&](int position) {
        const TextView word = LIndex(part, position);
        if (position > count || !IsNumber(word)) return -1000;
        return RoundToInt(ParseNumber(word).value_or(0));
    };
    return {value(2), value(3), value(4), value(5)};
}

namespace {

PicturePart ParsePicture(TextView part) {
    PicturePart picture;
    const int count = LLength(part);
    TextView name = LIndex(part, 1);
    // The mark comes off before RunOf sees the name, so the head of a run does not carry it into
    // the frames' file names.
    if (name.starts_with(u"@")) {
        picture.inFace = true;
        name.remove_prefix(1);
    }
    picture.name = Text{name};
    picture.run = RunOf(name);
    picture.place = PlaceOfPicturePart(part);
    for (int position = 2; position <= count; ++position) {
        const TextView word = LIndex(part, position);
        // Rotation is the one option of two words: its angle is joined to it, and the extra step
        // keeps the loop from reading the angle as a word of its own.
        if (IsOneOf(word, {u"右回転", u"左回転"})) {
            AddOption(picture.options, Concat(word, u" ", LIndex(part, position + 1)));
            ++position;
        } else if (std::find(std::begin(kPassedOptions), std::end(kPassedOptions), word) != std::end(kPassedOptions)) {
            AddOption(picture.options, word);
        } else if (word.size() == 7 && word[0] == u'#') {
            const auto rgb = HexNumber(word.substr(1));
            // White adds no option at all.
            if (rgb && *rgb != 0xFFFFFF) {
                const int value = *rgb;
                // Swaps red and blue, and the result is written in decimal: "#FF8000" becomes
                // 0x0080FF and is passed as "33023".
                const int bgr = (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16 & 0xFF);
                AddOption(picture.options, ToText(bgr));
            }
        } else if (word == u"消去") {
            picture.clearFirst = true;
        }
    }
    return picture;
}

Text RunFrameName(const PictureRun& run, int number) { return Concat(run.head, TwoDigits(number), run.extension); }

// --- Playing ----------------------------------------------------------------------------------

class BattleLine {
public:
    BattleLine(TextView speaker, TextView options, const SpeakerLook& look)
        : speaker_(speaker), options_(options), look_(look), ratios_(CurrentBreakRatios()) {}

    void Play(const std::vector<Text>& parts) {
        for (const Text& raw : parts) {
            // Taken before the part runs, so it tells of the pause left by earlier parts. Both 0
            // and kNoPause count as no wait.
            noWait_ = pause_ < 1;
            Text part = raw;
            // Whatever formatting does to the base point is undone before the part is drawn. The
            // part is formatted only at its turn and its kind judged afterwards, so an expression
            // may yield a picture name or a pause.
            Event::SaveBasePoint();
            Expression::FormatMessage(part);
            Event::RestoreBasePoint();
            if (!PlayPart(part)) pause_ = kNoPause;
        }
        Finish();
    }

private:
    // True when the pending pause stays for the next part.
    bool PlayPart(TextView part) {
        switch (KindOfBattlePart(part)) {
            case BattlePartKind::Picture:
                // Pressing the right button skips pictures and sounds, but their pause stays
                // pending for the next part.
                if (IsRButtonPressed(false)) return true;
                return PlayPicture(ParsePicture(part));
            case BattlePartKind::Sound: {
                if (IsRButtonPressed(false)) return true;
                Sound::PlayWave(part);
                if (noWait_) return true;
                if (needRefresh_) RefreshView();
                Sleep(pause_);
                return false;
            }
            case BattlePartKind::Animation:
                if (animationPort != nullptr) animationPort->ShowAnimation(part.substr(1));
                return true;
            case BattlePartKind::Clear:
                ClearPicture();
                needRefresh_ = true;
                return true;
            case BattlePartKind::Keep: IsAnimationPictureDrawn = false; return true;
            // In hundredths of the stored unit: "5" gives 500 milliseconds, "0.5" gives 50. A
            // second pause in a row replaces the first instead of adding to it.
            case BattlePartKind::Pause: pause_ = RoundToInt(100 * ParseNumber(part).value_or(0)); return true;
            case BattlePartKind::Empty: return true;
            case BattlePartKind::Text: PlayText(Text{part}); return false;
        }
        return false;
    }

    // The frames of a run stay until their share of the pause has passed.
    void HoldFrame(Millis start, int frame, int frames) {
        if (noWait_) return;
        // A run of one picture holds it for the whole pause.
        const Millis until = frames > 0 ? start + static_cast<Millis>(pause_) * frame / frames : start + pause_;
        while (Now() < until) Sleep(std::min<Millis>(20, until - Now()));
    }

    bool PlayPicture(const PicturePart& picture) {
        if (picture.inFace) {
            PlayFacePicture(picture);
            return false;
        }
        const Millis start = Now();
        if (!picture.run) {
            if (picture.clearFirst) ClearPicture();
            Text name = picture.name;
            DrawPicture(name, picture.place.x, picture.place.y, picture.place.width, picture.place.height, 0, 0, 0, 0,
                        picture.options);
            needRefresh_ = true;
            // Without a pause the picture is drawn but not yet shown; needRefresh_ leaves that to
            // a later part or to Finish.
            if (noWait_) return true;
            RefreshView();
            HoldFrame(start, 1, 1);
            needRefresh_ = false;
            return false;
        }
        const PictureRun& run = *picture.run;
        // Unlike a single picture, every frame is refreshed even without a pause; otherwise only
        // the last would be seen. A range that runs backwards draws nothing.
        for (int number = run.first, frame = 1; number <= run.last; ++number, ++frame) {
            if (picture.clearFirst) ClearPicture();
            Text name = RunFrameName(run, number);
            DrawPicture(name, picture.place.x, picture.place.y, picture.place.width, picture.place.height, 0, 0, 0, 0,
                        picture.options);
            RefreshView();
            HoldFrame(start, frame, run.last - run.first);
        }
        return false;
    }

    void PlayFacePicture(const PicturePart& picture) {
        if (!IsMessageFormVisible()) OpenMessageForm();
        const Millis start = Now();
        Text options = Concat(picture.options, u" メッセージ");
        // Gives the face the same tint as the map when that is drawn in sepia or black and white.
        if (IsOneOf(Map::MapDrawMode, {u"セピア", u"白黒"})) options = Concat(options, u" ", Map::MapDrawMode);
        const auto draw = [&](Text name) {
            DrawPicture(name, 0, 0, 64, 64, 0, 0, 0, 0, options);
            RefreshMessageForm();
            LastFaceFile = name;
        };
        if (!picture.run) {
            draw(picture.name);
            HoldFrame(start, 1, 1);
            return;
        }
        const PictureRun& run = *picture.run;
        for (int number = run.first, frame = 1; number <= run.last; ++number, ++frame) {
            draw(RunFrameName(run, number));
            HoldFrame(start, frame, run.last - run.first);
        }
    }

    // --- Text parts ---

    bool IsNamed(TextView text) const {
        // Tested first, so a system message stays unnamed even when it is written in quotation
        // marks.
        if (speaker_ == u"システム") return false;
        if (!speaker_.empty() && speaker_ != u"-") return true;
        return (text.starts_with(u"「") && text.ends_with(u"」")) || (text.starts_with(u"『") && text.ends_with(u"』"));
    }

    Pilot* SelectedMainPilot() const {
        Unit* unit = Commands::SelectedUnit;
        // Applies to the speaker "-" alone. The pilot count is checked before the main pilot is
        // asked for, as a unit may have none.
        if (speaker_ != u"-" || unit == nullptr || unit->CountPilot() == 0) return nullptr;
        return unit->MainPilot();
    }

    Text Bracketed(Text text, bool open) const {
        // An open text has no closing bracket yet, so only its start is tested and one character
        // is cut instead of two: "(abc)" becomes "（abc）", and the open "(abc" becomes "（abc".
        const bool inParens = (text.starts_with(u"(") || text.starts_with(u"（")) &&
                              (open || text.ends_with(u")") || text.ends_with(u"）"));
        if (inParens) {
            const TextView inner = TextView{text}.substr(1, text.size() - (open ? 1 : 2));
            return open ? Concat(u"（", inner) : Concat(u"（", inner, u"）");
        }
        const bool quoted = open ? text.starts_with(u"「") || text.starts_with(u"『")
                                 : (text.starts_with(u"「") && text.ends_with(u"」")) ||
                                       (text.starts_with(u"『") && text.ends_with(u"』"));
        if (quoted) return text;
        return open ? Concat(u"「", text) : Concat(u"「", text, u"」");
    }

    void PlayText(Text text) {
        RestoreMessageFormStatus();
        ClearMessageText();
        SetBaseMessageStyle();
        const bool named = IsNamed(text);
        const bool open = text.ends_with(u":");
        // A closing ":" means the next part repeats this text and adds to it. The colon itself is
        // not printed.
        if (open) {
            text.pop_back();
            carried_ = previousLines_;
        }
        if (named) {
            Pilot* mainPilot = SelectedMainPilot();
            if (mainPilot != nullptr) ShowSpeakerFace(LookUpSpeaker(mainPilot->ID), options_);
            if (!look_.nickname.empty())
                PrintMessage(look_.nickname, false);
            else if (mainPilot != nullptr)
                PrintMessage(mainPilot->Nickname(), false);
            text = Bracketed(std::move(text), open);
        }
        // At least 1, so the first text of a line is charged for all its lines.
        carried_ = std::max(carried_, 1);
        Transcript::Record(Transcript::Channel::Said, speaker_, text);
        const int lines = PrintLines(text, named);
        if (pause_ == kNoPause) {
            // Lines already read are not charged again: 3 lines with carried_ at 1 wait three
            // times MessageWait, with carried_ at 2 only twice.
            pause_ = MessageWait * (lines - carried_ + 1);
            if (options_ == u"高速") pause_ /= 2;
        }
        if (needRefresh_) RefreshView();
        DoEvents();
        WaitForPause();
        previousLines_ = lines;
    }

    // Decides whether the line begun at t ends around j. With `after` the character at j closes
    // the line, with `dropSpace` it is left out of both lines, and with neither it opens the next
    // one. The width w does not include that character.
    bool BreaksBefore(TextView text, std::size_t t, std::size_t j, bool& after, bool& dropSpace) const {
        after = false;
        dropSpace = false;
        const char16_t ch = text[j];
        const int w = MessageLen(text.substr(t, j - t));
        // Comes before the look-ahead below, so a line that is nearly full is cut even in front of
        // a closing mark.
        if (w > 0.95 * kMessageTextWidth) {
            after = true;
            return true;
        }
        // A mark or space in the next two places puts the break off, so that the new line does not
        // begin with it.
        for (std::size_t k = j + 1; k <= j + 2 && k < text.size(); ++k) {
            if (TextView{u"。、…‥・･～ー－！？」』）) ."}.find(text[k]) != TextView::npos) return false;
        }
        if (j + 3 < text.size() && text[j + 3] == u'.') return false;
        // What remains fits on one line, so no break is wanted.
        if (MessageLen(text.substr(t)) < 0.95 * kMessageTextWidth) return false;
        // An assignment, not a comparison: it sets the flag and returns true in one step.
        if (ch == u'。' && w > ratios_.b * kMessageTextWidth) return after = true;
        if (ch == u' ' && w > ratios_.b * kMessageTextWidth) return dropSpace = true;
        if (ch == u'、' && w > ratios_.c * kMessageTextWidth) return after = true;
        if (ch != u'。' && ch != u' ' && ch != u'、' && w > ratios_.a * kMessageTextWidth) return true;
        return false;
    }

    int PrintLines(TextView text, bool named) {
        int lines = 0;
        const auto line = [&](TextView piece) {
            PrintMessage(piece, !named);
            if (named) MessageCanvas().Print(u"  ", false);
            ++lines;
        };
        std::size_t t = 0;
        bool inTag = false;
        for (std::size_t j = 0; j < text.size(); ++j) {
            const char16_t ch = text[j];
            if (ch == u'<') inTag = true;
            // Kept: a tag's closing ">" is no break point either; a line cut before it would
            // print the rest of the tag as text.
            if (inTag) {
                if (ch == u'>') inTag = false;
                continue;
            }
            // Reached only outside tags, so a dot within a tag does not end the line. A leading or
            // doubled dot has no text before it and prints nothing.
            if (ch == u'.') {
                if (j > t) line(text.substr(t, j - t));
                t = j + 1;
                continue;
            }
            bool after = false;
            bool dropSpace = false;
            if (!BreaksBefore(text, t, j, after, dropSpace)) continue;
            if (after) {
                line(text.substr(t, j - t + 1));
                t = j + 1;
            } else {
                line(text.substr(t, j - t));
                t = dropSpace ? j + 1 : j;
            }
        }
        // Printed even when nothing is left, so the count is at least 1, on which the wait in
        // PlayText relies.
        line(text.substr(std::min(t, text.size())));
        SetBaseMessageStyle();
        return lines;
    }

    void WaitForPause() {
        const Question question = Question::For(MessageWindow());
        const Millis start = Now();
        // Cleared first, or an earlier click would end this wait at once.
        IsFormClicked = false;
        while (Now() < start + pause_ && !IsFormClicked && !IsRButtonPressed(false))
            WaitUntil(start + pause_, &question);
    }

    void Finish() {
        // For the speaker "-" the window is left as the last part made it, and a pause at the end
        // of the line is not waited for.
        if (speaker_ == u"-") return;
        if (needRefresh_) RefreshView();
        // Only a pause that no part has spent is still pending here, as in "text;5".
        if (pause_ != kNoPause) WaitForPause();
        RestoreMessageFormStatus();
        DoEvents();
    }

    Text speaker_;
    Text options_;
    SpeakerLook look_;
    BreakRatios ratios_;
    int pause_ = kNoPause;
    bool noWait_ = true;
    bool needRefresh_ = false;
    int previousLines_ = 0;
    int carried_ = 0;
};

}  // namespace

// Keeps the bare pointer: the port must outlive the messages played, or be replaced by null first.
void SetBattleAnimationPort(BattleAnimationPort* port) { animationPort = port; }

// The order matters. File names are tested before "@", so "@face.bmp" is a picture for the face
// box and not an animation. A pause must be a number as a whole, while the picture and sound tests
// look at the first word only.
BattlePartKind KindOfBattlePart(TextView part) {
    const TextView first = LIndex(part, 1);
    if (IsPictureName(first)) return BattlePartKind::Picture;
    if (IsSoundName(first)) return BattlePartKind::Sound;
    if (part.starts_with(u"@")) return BattlePartKind::Animation;
    if (EqualsIgnoringCase(first, u"clear")) return BattlePartKind::Clear;
    if (first == u"keep") return BattlePartKind::Keep;
    if (!part.empty() && IsNumber(part)) return BattlePartKind::Pause;
    if (part.empty()) return BattlePartKind::Empty;
    return BattlePartKind::Text;
}

// A ":" makes the text grow, a ";" starts afresh: "a:b;c" gives "a:", "ab" and "c". The loop runs
// one step past the end to store the last segment, so a line ending in ";" yields an empty part,
// which has no effect.
std::vector<Text> BattleMessageParts(TextView line) {
    std::vector<Text> parts;
    Text collected;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != u';' && line[i] != u':') continue;
        const TextView segment = line.substr(start, i - start);
        if (i == line.size()) {
            parts.push_back(Concat(collected, segment));
        } else if (line[i] == u';') {
            parts.push_back(Concat(collected, segment));
            collected.clear();
        } else {
            collected += segment;
            parts.push_back(Concat(collected, u":"));
        }
        start = i + 1;
    }
    return parts;
}

void DisplayBattleMessage(TextView speaker, TextView line, TextView options) {
    if (IsMessageFormMinimized()) return;
    if (MessageWindow().Title() == kAutoMessageCaption) MessageWindow().SetTitle(kMessageCaption);
    SpeakerLook look;
    if (speaker == u"システム") {
        FacePicture().surface.Fill(Rgb(255, 255, 255));
        LastFaceFile.clear();
        RefreshMessageForm();
    } else if (!speaker.empty() && speaker != u"-") {
        look = LookUpSpeaker(speaker);
        ShowSpeakerFace(look, options);
    }
    // With an empty line the face has been changed but nothing is played, and the status is not
    // saved.
    if (line.empty()) return;
    // Must precede Play, since PlayText and Finish restore this status.
    SaveMessageFormStatus();
    BattleLine{speaker, options, look}.Play(BattleMessageParts(line));
}

}  // namespace qel::GUI
