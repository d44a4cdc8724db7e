/*
 * Maps script keywords to command identifiers and identifiers back to their words. A single
 * constant table feeds both directions: WordsOf reads a row by its position, while KeywordIndex
 * builds a hash map from the keyword column on first use. The position of a row therefore matters
 * to the lookups by identifier, and the identifier written in the row matters to the lookup by
 * keyword. Nothing here changes after the map has been built, and the views handed out point at
 * the table's literals.
 */
#include "script/command_id.h"

#include <unordered_map>

namespace qel {
namespace {

// One row for each identifier. The words are views of string literals, which last as long as the
// program, so rows and answers can be passed on without copying the text.
struct CommandWords {
    CmdId id;
    // The form for display, which need not be unique: PaintString and PaintStringEnd share one,
    // and CaseElse has a space in its own. It is therefore no key for finding a command.
    TextView spelling;
    /// Keywords separated by "|"; empty for identifiers that no keyword gives directly.
    TextView keywords;
};

// WordsOf uses an identifier's numeric value as the row number, so the rows must stand in the
// order of the CmdId values. Two swapped rows would still compile and their keywords would still
// be found, but CommandSpelling and CommandKeyword would answer with each other's words. Keywords
// are written in lower case because they are compared with lowered text. A new command needs its
// row at the place that its value gives, not simply at the end.
constexpr CommandWords kCommandWords[] = {
    {CmdId::NotParsed, u"", u""},
    {CmdId::Nop, u"", u""},
    {CmdId::Arc, u"Arc", u"arc"},
    {CmdId::Array, u"Array", u"array"},
    {CmdId::Ask, u"Ask", u"ask"},
    {CmdId::Attack, u"Attack", u"attack"},
    {CmdId::AutoTalk, u"AutoTalk", u"autotalk"},
    {CmdId::BossRank, u"BossRank", u"bossrank"},
    {CmdId::Break, u"Break", u"break"},
    {CmdId::Call, u"Call", u"call"},
    {CmdId::Return, u"Return", u"return"},
    {CmdId::CallIntermissionCommand, u"CallIntermissionCommand", u"callintermissioncommand"},
    {CmdId::Cancel, u"Cancel", u"cancel"},
    {CmdId::Center, u"Center", u"center"},
    {CmdId::ChangeArea, u"ChangeArea", u"changearea"},
    {CmdId::ChangeLayer, u"ChangeLayer", u"changelayer"},
    {CmdId::ChangeMap, u"ChangeMap", u"changemap"},
    {CmdId::ChangeMode, u"ChangeMode", u"changemode"},
    {CmdId::ChangeParty, u"ChangeParty", u"changeparty"},
    {CmdId::ChangeTerrain, u"ChangeTerrain", u"changeterrain"},
    {CmdId::ChangeUnitBitmap, u"ChangeUnitBitmap", u"changeunitbitmap"},
    {CmdId::Charge, u"Charge", u"charge"},
    {CmdId::Circle, u"Circle", u"circle"},
    {CmdId::ClearEvent, u"ClearEvent", u"clearevent"},
    {CmdId::ClearImage, u"ClearImage", u"clearimage"},
    {CmdId::ClearLayer, u"ClearLayer", u"clearlayer"},
    {CmdId::ClearObj, u"ClearObj", u"clearobj"},
    {CmdId::ClearPicture, u"ClearPicture", u"clearpicture"},
    {CmdId::ClearSkill, u"ClearSkill", u"clearskill|clearability"},
    {CmdId::ClearSpecialPower, u"ClearSpecialPower", u"clearspecialpower|clearmind"},
    {CmdId::ClearStatus, u"ClearStatus", u"clearstatus"},
    {CmdId::Close, u"Close", u"close"},
    {CmdId::Cls, u"Cls", u"cls"},
    {CmdId::Color, u"Color", u"color"},
    {CmdId::ColorFilter, u"ColorFilter", u"colorfilter"},
    {CmdId::Combine, u"Combine", u"combine"},
    {CmdId::Confirm, u"Confirm", u"confirm"},
    {CmdId::Continue, u"Continue", u"continue"},
    {CmdId::CopyArray, u"CopyArray", u"copyarray"},
    {CmdId::CopyFile, u"CopyFile", u"copyfile"},
    {CmdId::Create, u"Create", u"create"},
    {CmdId::CreateFolder, u"CreateFolder", u"createfolder"},
    {CmdId::Debug, u"Debug", u"debug"},
    {CmdId::Destroy, u"Destroy", u"destroy"},
    {CmdId::Disable, u"Disable", u"disable"},
    {CmdId::Do, u"Do", u"do"},
    {CmdId::Loop, u"Loop", u"loop"},
    {CmdId::DrawOption, u"DrawOption", u"drawoption"},
    {CmdId::DrawWidth, u"DrawWidth", u"drawwidth"},
    {CmdId::Enable, u"Enable", u"enable"},
    {CmdId::Equip, u"Equip", u"equip"},
    {CmdId::Escape, u"Escape", u"escape"},
    {CmdId::ExchangeItem, u"ExchangeItem", u"exchangeitem"},
    {CmdId::Exec, u"Exec", u"exec"},
    {CmdId::Exit, u"Exit", u"exit"},
    {CmdId::Explode, u"Explode", u"explode"},
    {CmdId::ExpUp, u"ExpUp", u"expup"},
    {CmdId::FadeIn, u"FadeIn", u"fadein"},
    {CmdId::FadeOut, u"FadeOut", u"fadeout"},
    {CmdId::FillColor, u"FillColor", u"fillcolor"},
    {CmdId::FillStyle, u"FillStyle", u"fillstyle"},
    {CmdId::Finish, u"Finish", u"finish"},
    {CmdId::Fix, u"Fix", u"fix"},
    {CmdId::Font, u"Font", u"font"},
    {CmdId::For, u"For", u"for"},
    {CmdId::ForEach, u"ForEach", u"foreach"},
    {CmdId::Next, u"Next", u"next"},
    {CmdId::Forget, u"Forget", u"forget"},
    {CmdId::GameClear, u"GameClear", u"gameclear"},
    {CmdId::GameOver, u"GameOver", u"gameover"},
    {CmdId::FreeMemory, u"FreeMemory", u"freememory"},
    {CmdId::GetOff, u"GetOff", u"getoff"},
    {CmdId::Global, u"Global", u"global"},
    {CmdId::Goto, u"Goto", u"goto"},
    {CmdId::Hide, u"Hide", u"hide"},
    {CmdId::HotPoint, u"HotPoint", u"hotpoint"},
    {CmdId::If, u"If", u"if"},
    {CmdId::Else, u"Else", u"else"},
    {CmdId::ElseIf, u"ElseIf", u"elseif"},
    {CmdId::EndIf, u"EndIf", u"endif"},
    {CmdId::Incr, u"Incr", u"incr"},
    {CmdId::IncreaseMorale, u"IncreaseMorale", u"increasemorale"},
    {CmdId::Input, u"Input", u"input"},
    {CmdId::IntermissionCommand, u"IntermissionCommand", u"intermissioncommand"},
    {CmdId::Item, u"Item", u"item"},
    {CmdId::Join, u"Join", u"join"},
    {CmdId::KeepBGM, u"KeepBGM", u"keepbgm"},
    {CmdId::Land, u"Land", u"land"},
    {CmdId::Launch, u"Launch", u"launch"},
    {CmdId::Leave, u"Leave", u"leave"},
    {CmdId::LevelUp, u"LevelUp", u"levelup"},
    {CmdId::Line, u"Line", u"line"},
    {CmdId::LineRead, u"LineRead", u"lineread"},
    {CmdId::Load, u"Load", u"load"},
    {CmdId::Local, u"Local", u"local"},
    {CmdId::MakePilotList, u"MakePilotList", u"makepilotlist"},
    {CmdId::MakeUnitList, u"MakeUnitList", u"makeunitlist"},
    {CmdId::MapAbility, u"MapAbility", u"mapability"},
    {CmdId::MapAttack, u"MapAttack", u"mapattack|mapweapon"},
    {CmdId::Money, u"Money", u"money"},
    {CmdId::Monotone, u"Monotone", u"monotone"},
    {CmdId::Move, u"Move", u"move"},
    {CmdId::Night, u"Night", u"night"},
    {CmdId::Noon, u"Noon", u"noon"},
    {CmdId::Open, u"Open", u"open"},
    {CmdId::Option, u"Option", u"option"},
    {CmdId::Organize, u"Organize", u"organize"},
    {CmdId::Oval, u"Oval", u"oval"},
    {CmdId::PaintPicture, u"PaintPicture", u"paintpicture"},
    {CmdId::PaintString, u"PaintString", u"paintstring"},
    {CmdId::PaintStringEnd, u"PaintString", u""},
    {CmdId::PaintSysString, u"PaintSysString", u"paintsysstring"},
    {CmdId::Pilot, u"Pilot", u"pilot"},
    {CmdId::PlayMIDI, u"PlayMIDI", u"playmidi"},
    {CmdId::PlaySound, u"PlaySound", u"playsound"},
    {CmdId::Polygon, u"Polygon", u"polygon"},
    {CmdId::Print, u"Print", u"print"},
    {CmdId::PSet, u"PSet", u"pset"},
    {CmdId::Question, u"Question", u"question"},
    {CmdId::QuickLoad, u"QuickLoad", u"quickload"},
    {CmdId::Quit, u"Quit", u"quit"},
    {CmdId::RankUp, u"RankUp", u"rankup"},
    {CmdId::Read, u"Read", u"read"},
    {CmdId::RecoverEN, u"RecoverEN", u"recoveren"},
    {CmdId::RecoverHP, u"RecoverHP", u"recoverhp"},
    {CmdId::RecoverPlana, u"RecoverPlana", u"recoverplana"},
    {CmdId::RecoverSP, u"RecoverSP", u"recoversp"},
    {CmdId::Redraw, u"Redraw", u"redraw"},
    {CmdId::Refresh, u"Refresh", u"refresh"},
    {CmdId::Release, u"Release", u"release"},
    {CmdId::RemoveFile, u"RemoveFile", u"removefile"},
    {CmdId::RemoveFolder, u"RemoveFolder", u"removefolder"},
    {CmdId::RemoveItem, u"RemoveItem", u"removeitem"},
    {CmdId::RemovePilot, u"RemovePilot", u"removepilot"},
    {CmdId::RemoveUnit, u"RemoveUnit", u"removeunit"},
    {CmdId::RenameBGM, u"RenameBGM", u"renamebgm"},
    {CmdId::RenameFile, u"RenameFile", u"renamefile"},
    {CmdId::RenameTerm, u"RenameTerm", u"renameterm"},
    {CmdId::ReplacePilot, u"ReplacePilot", u"replacepilot"},
    {CmdId::Require, u"Require", u"require"},
    {CmdId::RestoreEvent, u"RestoreEvent", u"restoreevent"},
    {CmdId::Ride, u"Ride", u"ride"},
    {CmdId::SaveData, u"SaveData", u"savedata"},
    {CmdId::Select, u"Select", u"select"},
    {CmdId::SelectTarget, u"SelectTarget", u"selecttarget"},
    {CmdId::Sepia, u"Sepia", u"sepia"},
    {CmdId::Set, u"Set", u"set"},
    {CmdId::SetSkill, u"SetSkill", u"setskill|setability"},
    {CmdId::SetBullet, u"SetBullet", u"setbullet"},
    {CmdId::SetMessage, u"SetMessage", u"setmessage"},
    {CmdId::SetRelation, u"SetRelation", u"setrelation"},
    {CmdId::SetStatusStringColor, u"SetStatusStringColor", u"setstatusstringcolor"},
    {CmdId::SetStatus, u"SetStatus", u"setstatus"},
    {CmdId::SetStock, u"SetStock", u"setstock"},
    {CmdId::SetWindowColor, u"SetWindowColor", u"setwindowcolor"},
    {CmdId::SetWindowFrameWidth, u"SetWindowFrameWidth", u"setwindowframewidth"},
    {CmdId::Show, u"Show", u"show"},
    {CmdId::ShowImage, u"ShowImage", u"showimage"},
    {CmdId::ShowUnitStatus, u"ShowUnitStatus", u"showunitstatus"},
    {CmdId::Skip, u"Skip", u"skip"},
    {CmdId::Sort, u"Sort", u"sort"},
    {CmdId::SpecialPower, u"SpecialPower", u"specialpower|mind"},
    {CmdId::Split, u"Split", u"split"},
    {CmdId::StartBGM, u"StartBGM", u"startbgm"},
    {CmdId::StopBGM, u"StopBGM", u"stopbgm"},
    {CmdId::StopSummoning, u"StopSummoning", u"stopsummoning"},
    {CmdId::Supply, u"Supply", u"supply"},
    {CmdId::Sunset, u"Sunset", u"sunset"},
    {CmdId::Swap, u"Swap", u"swap"},
    {CmdId::Switch, u"Switch", u"switch"},
    {CmdId::Case, u"Case", u"case"},
    {CmdId::CaseElse, u"Case Else", u""},
    {CmdId::EndSw, u"EndSw", u"endsw"},
    {CmdId::Talk, u"Talk", u"talk"},
    {CmdId::End, u"End", u"end"},
    {CmdId::Suspend, u"Suspend", u"suspend"},
    {CmdId::Telop, u"Telop", u"telop"},
    {CmdId::Transform, u"Transform", u"transform"},
    {CmdId::Unit, u"Unit", u"unit"},
    {CmdId::Unset, u"Unset", u"unset"},
    {CmdId::Upgrade, u"Upgrade", u"upgrade"},
    {CmdId::UpVar, u"UpVar", u"upvar"},
    {CmdId::UseAbility, u"UseAbility", u"useability"},
    {CmdId::Wait, u"Wait", u"wait"},
    {CmdId::Water, u"Water", u"water"},
    {CmdId::WhiteIn, u"WhiteIn", u"whitein"},
    {CmdId::WhiteOut, u"WhiteOut", u"whiteout"},
    {CmdId::Write, u"Write", u"write"},
    {CmdId::PlayFlash, u"PlayFlash", u"playflash"},
    {CmdId::ClearFlash, u"ClearFlash", u"clearflash"},
};
// A forgotten or surplus row stops the build here. This also keeps the range check in WordsOf true
// to the table's real size. Only the count is compared, so the order of the rows remains the duty
// of whoever edits them.
static_assert(std::size(kCommandWords) == kCommandIdCount);

// The map holds views, not copies, so its keys are good only while the text they point at lives;
// the literals of the table meet that.
const std::unordered_map<TextView, CmdId>& KeywordIndex() {
    // Built inside a local static, so the work is done once, at the first lookup, and the language
    // guarantees that this happens a single time even if several threads arrive together. Callers
    // in the start-up of other source files also find it complete.
    static const std::unordered_map<TextView, CmdId> index = [] {
        std::unordered_map<TextView, CmdId> words;
        for (const CommandWords& command : kCommandWords) {
            // A command may have several keywords, and each becomes an entry of its own:
            // "setskill|setability" puts two words in the map, both leading to CmdId::SetSkill.
            for (const TextView keyword : Split(command.keywords, u"|")) {
                // Rows such as Nop and CaseElse have no keyword, because the parser assigns those
                // identifiers itself. Without the test an empty word would enter the map and be
                // found as a command. emplace leaves an existing entry alone, so if two rows
                // listed the same keyword the earlier row would keep it.
                if (!keyword.empty()) words.emplace(keyword, command.id);
            }
        }
        return words;
    }();
    return index;
}

const CommandWords& WordsOf(CmdId id) {
    const int index = static_cast<int>(id);
    // A value outside the table falls back to row 0, that of NotParsed, whose words are empty. A
    // caller with a bad identifier thus gets an empty text instead of a read past the end.
    return kCommandWords[index >= 0 && index < kCommandIdCount ? index : 0];
}

}  // namespace

// The word must already be in lower case, as the comparison is exact: "if" is found and "If" is
// not. CommandParser lowers the first element of a line before asking.
std::optional<CmdId> FindCommandKeyword(TextView lowerWord) {
    const auto& index = KeywordIndex();
    const auto found = index.find(lowerWord);
    // Having no entry is an ordinary answer, not an error. The parser takes it as the sign that
    // the line is an assignment or a call of a label by its name.
    if (found == index.end()) return std::nullopt;
    return found->second;
}

// Several identifiers can answer the same text, and NotParsed and Nop answer an empty one, so the
// result is for showing and not for finding the command again.
TextView CommandSpelling(CmdId id) { return WordsOf(id).spelling; }

// Of several keywords the first in the row stands for the command: ClearSkill gives "clearskill"
// and not "clearability". The order within the keyword column therefore matters here, though not
// to FindCommandKeyword.
TextView CommandKeyword(CmdId id) { return Before(WordsOf(id).keywords, u"|"); }

}  // namespace qel
