/*
 * Matches the opening and closing commands of a script with a stack of open blocks. Check takes
 * the lines one at a time, in script order, and pushes or pops open_ by the command found; Finish
 * then reports a block still open and gives the verdict. After a mistake the stack is left so that
 * later lines can still be judged. CheckArgumentCounts does not use the stack and walks the line
 * table by itself.
 */
#include "script/block_check.h"

#include "base/cp932.h"
#include "base/lists.h"
#include "script/line_table.h"

namespace qel::Event {
namespace {

bool IsTalkType(CmdId id) {
    return id == CmdId::Ask || id == CmdId::AutoTalk || id == CmdId::Question || id == CmdId::Talk;
}

/// Measured in the scripts' code page, where half-width kana take one byte too.
bool IsSingleByteWord(TextView word) { return ByteWidth(word) == static_cast<int>(word.size()); }

TextView OwnKeyword(CmdId id) {
    switch (id) {
        case CmdId::AutoTalk: return u"autotalk";
        case CmdId::Ask: return u"ask";
        case CmdId::Question: return u"question";
        default: return u"talk";
    }
}

TextView MissingPartner(CmdId id) {
    switch (id) {
        case CmdId::Ask: return u"Askに対応するEndがありません";
        case CmdId::AutoTalk: return u"AutoTalkに対応するEndがありません";
        case CmdId::Do: return u"Doに対応するLoopがありません";
        case CmdId::For: return u"Forに対応するNextがありません";
        case CmdId::ForEach: return u"ForEachに対応するNextがありません";
        case CmdId::If: return u"Ifに対応するEndIfがありません";
        case CmdId::Question: return u"Questionに対応するEndがありません";
        case CmdId::Switch: return u"Switchに対応するEndSwがありません";
        default: return u"Talkに対応するEndがありません";
    }
}

constexpr TextView kTalkUnclosed = u"Talkに対応するEndがありません";

}  // namespace

bool BlockChecker::InnermostIsTalkType() const { return !open_.empty() && IsTalkType(open_.back().id); }

// Nothing sets sound_ back to true, so one report decides what Finish returns and a checker serves
// a single pass.
void BlockChecker::Report(int line, TextView message) {
    DisplayEventErrorMessage(line, message);
    sound_ = false;
}

// Tests for Talk alone: an open AutoTalk, Ask or Question stays. Popping uncovers the block around
// it: in If, Talk, EndIf the Talk is reported and the EndIf still finds its If.
void BlockChecker::CloseOpenTalk() {
    if (!InnermostIs(CmdId::Talk)) return;
    Report(open_.back().line, kTalkUnclosed);
    open_.pop_back();
}

// A mismatch leaves the stack as it was, so a stray EndIf inside a Do is reported once and the
// Loop after it still finds its Do.
void BlockChecker::Close(CmdId id, int line, TextView missing) {
    if (InnermostIs(id)) {
        open_.pop_back();
    } else {
        Report(line, missing);
    }
}

void BlockChecker::CheckEmptyLine(CmdData& line) {
    const int number = line.LineNum();
    // A line of one space may stand inside talk: it is emptied and parsed again, and the early
    // return keeps it from ending the block.
    if (LineText(number) == u" ") {
        SetLineText(number, Text{});
        line.Parse(Text{});
        return;
    }
    if (!InnermostIsTalkType()) return;
    bool unclosed = number == LastLine();
    if (!unclosed) {
        const Text word = ToLower(ListIndex(LineText(number + 1), 1));
        // After an empty line the talk may go on with a word that has double-byte characters, its
        // own keyword, End or Suspend. Another single-byte word, say Wait, counts as a command
        // outside the block.
        unclosed =
            IsSingleByteWord(word) && word != OwnKeyword(open_.back().id) && word != u"end" && word != u"suspend";
    }
    if (unclosed) {
        Report(open_.back().line, kTalkUnclosed);
        open_.pop_back();
    }
}

void BlockChecker::CheckAsk(CmdData& line, int lastQuestionArgument) {
    CloseOpenTalk();
    int stop = 0;
    // Searches from the end for the last argument that is not a display option; stop stays 0 when
    // there is none.
    for (int i = line.ArgNum(); i >= 2; --i) {
        const Text& word = line.GetArg(i);
        if (!IsOneOf(word, {u"通常", u"拡大", u"連続表示", u"キャンセル可"})) {
            stop = i;
            break;
        }
    }
    // When that argument is number 3, Question (limit 3) opens a block but Ask (limit 2) does not.
    const bool opens = stop == 0 || (stop >= 2 && stop <= lastQuestionArgument && line.GetArg(stop) != u"終了");
    if (opens) open_.push_back({line.Name(), line.LineNum()});
}

void BlockChecker::Check(CmdData& line) {
    const CmdId id = line.Name();
    const int number = line.LineNum();
    // Talk text may hold unpaired brackets, so a count of -1 is reported only outside it.
    if (line.ArgNum() == -1 && !InnermostIsTalkType()) Report(number, u"括弧の対応が取れていません");
    switch (id) {
        case CmdId::Nop: return CheckEmptyLine(line);
        case CmdId::Ask: return CheckAsk(line, 2);
        case CmdId::Question: return CheckAsk(line, 3);
        case CmdId::AutoTalk:
        case CmdId::Talk:
            // A repeated Talk goes on with the open block, so one End closes a run of them.
            if (!InnermostIs(id)) open_.push_back({id, number});
            return;
        case CmdId::Do:
        case CmdId::For:
        case CmdId::ForEach:
        case CmdId::Switch:
            CloseOpenTalk();
            open_.push_back({id, number});
            return;
        case CmdId::Loop: CloseOpenTalk(); return Close(CmdId::Do, number, u"Loopに対応するDoがありません");
        case CmdId::Exit:
        case CmdId::PlaySound:
        case CmdId::Wait:
            if (InnermostIsTalkType()) {
                Report(open_.back().line, kTalkUnclosed);
                open_.pop_back();
            }
            return;
        case CmdId::Next: {
            if (line.ArgNum() > 2 && InnermostIs(CmdId::Talk)) return;
            if (line.ArgNum() <= 2) CloseOpenTalk();
            if (InnermostIs(CmdId::For) || InnermostIs(CmdId::ForEach)) {
                open_.pop_back();
            } else {
                Report(number, u"Nextに対応するコマンドがありません");
            }
            return;
        }
        case CmdId::If:
            CloseOpenTalk();
            // Without "then" as the fourth argument the If opens no block and needs no EndIf.
            if (line.GetArg(4) == u"then") open_.push_back({id, number});
            return;
        case CmdId::Else:
        case CmdId::ElseIf:
            CloseOpenTalk();
            if (!InnermostIs(CmdId::If)) {
                Report(number, id == CmdId::Else ? u"Elseに対応するIfがありません" : u"ElseIfに対応するIfがありません");
                // Opens the If that was missed, so that the EndIf to come is not reported as well.
                open_.push_back({CmdId::If, number});
            }
            return;
        case CmdId::EndIf: CloseOpenTalk(); return Close(CmdId::If, number, u"EndIfに対応するIfがありません");
        case CmdId::Case:
        case CmdId::CaseElse:
            CloseOpenTalk();
            if (!InnermostIs(CmdId::Switch)) {
                Report(number, u"Caseに対応するSwitchがありません");
                open_.push_back({CmdId::Switch, number});
            }
            return;
        case CmdId::EndSw: CloseOpenTalk(); return Close(CmdId::Switch, number, u"EndSwに対応するSwitchがありません");
        case CmdId::End:
            if (InnermostIsTalkType()) {
                open_.pop_back();
            } else {
                Report(number, u"Endに対応するTalkがありません");
            }
            return;
        case CmdId::Suspend:
            if (InnermostIs(CmdId::Talk) || InnermostIs(CmdId::AutoTalk)) {
                open_.pop_back();
            } else {
                Report(number, u"Suspendに対応するTalkがありません");
            }
            return;
        default: return;
    }
}

bool BlockChecker::Finish() {
    // Only the innermost block is named; those around it are dropped without a message.
    if (!open_.empty()) Report(open_.back().line, MissingPartner(open_.back().id));
    open_.clear();
    return sound_;
}

bool CheckArgumentCounts(int firstLine) {
    bool sound = true;
    for (int number = firstLine; number <= LastLine(); ++number) {
        CmdData& line = EventCmd(number);
        const int count = line.ArgNum();
        TextView message;
        if (line.Name() == CmdId::Create && count < 8) message = u"Createコマンドのパラメータ数が違います";
        if (line.Name() == CmdId::Pilot && count < 3) message = u"Pilotコマンドのパラメータ数が違います";
        // The count includes the command word: 3 means Unit with two arguments.
        if (line.Name() == CmdId::Unit && count != 3) message = u"Unitコマンドのパラメータ数が違います";
        if (message.empty()) continue;
        DisplayEventErrorMessage(number, message);
        sound = false;
    }
    return sound;
}

}  // namespace qel::Event
