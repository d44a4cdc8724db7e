// The Qel.ini written at the first start: every key with a comment that tells the player what it does.
#include <vector>

#include "base/cp932.h"
#include "base/errors.h"
#include "platform/files.h"
#include "support/folders.h"
#include "support/settings.h"

namespace qel::Qel {
namespace {

// One comment may head several keys, as the one for the extra data folders does for ExtDataPath
// and ExtDataPath2.
struct Option {
    TextView comment;
    std::vector<TextView> keyLines;
};

struct Music {
    TextView key;
    TextView situation;
};

// Each key also names its default file, so the entry Map1 yields the line "Map1=Map1.mid" under
// its situation.
constexpr Music kMusic[] = {
    {u"Opening", u"Qel起動時"},
    {u"Map1", u"味方フェイズ開始時"},
    {u"Map2", u"敵フェイズ開始時"},
    {u"Map3", u"屋内マップの味方フェイズ開始時"},
    {u"Map4", u"屋内マップの敵フェイズ開始時"},
    {u"Map5", u"宇宙マップの味方フェイズ開始時"},
    {u"Map6", u"宇宙マップの敵フェイズ開始時"},
    {u"Briefing", u"プロローグ・エピローグ開始時"},
    {u"Intermission", u"インターミッション開始時"},
    {u"Subtitle", u"テロップ表示時"},
    {u"End", u"ゲームオーバー時"},
    {u"default", u"戦闘時のデフォルトMIDI"},
};

// The options hold views, not copies, so the line passed in must outlive the returned list;
// Template passes string literals, which last for the whole run.
std::vector<Option> Options(TextView useDirectMusicLine) {
    return {
        {u";メッセージのウェイト。標準は700", {u"MessageWait=700"}},
        {u";ターン数の表示 [On|Off]", {u"Turn=Off"}},
        {u";マス目の表示 [On|Off]", {u"Square=Off"}},
        {u";敵フェイズにはＢＧＭを変更しない [On|Off]", {u"KeepEnemyBGM=Off"}},
        {u";自動防御モード [On|Off]", {u"AutoDefense=Off"}},
        {u";自動カーソル移動 [On|Off]", {u"AutoMoveCursor=On"}},
        {u";スペシャルパワーアニメ [On|Off]", {u"SpecialPowerAnimation=On"}},
        {u";戦闘アニメ [On|Off]", {u"BattleAnimation=On"}},
        {u";戦闘アニメの拡張機能 [On|Off]", {u"ExtendedAnimation=On"}},
        {u";武器準備アニメの自動選択表示 [On|Off]", {u"WeaponAnimation=On"}},
        {u";移動アニメ [On|Off]", {u"MoveAnimation=On"}},
        {u";MIDI音源リセットの種類 [None|GM|GS|XG]", {u"MidiReset=None"}},
        {u";MIDI演奏にDirectMusicを使う [On|Off]", {useDirectMusicLine}},
        {u";DirectMusicで使うMIDI音源のポート番号 [自動検索=0]", {u"MIDIPortID=0"}},
        {u";MP3再生時の音量 (0～100)", {u"MP3Volume=50"}},
        {u";MP3の出力フレーム数", {u"MP3OutputBlock=20"}},
        {u";MP3の入力直後のスリープ時間(ミリ秒)", {u"MP3InputSleep=5"}},
        {u";画像バッファの枚数", {u"ImageBufferNum=64"}},
        {u";画像バッファの最大サイズ (MB)", {u"MaxImageBufferSize=8"}},
        {u";拡大画像を画像バッファに保存する [On|Off]", {u"KeepStretchedImage="}},
        {u";透過描画にAPI関数TransparentBltを使う [On|Off]", {u"UseTransparentBlt=On"}},
        {u";拡張データのフォルダ (フルパスで指定)", {u"ExtDataPath=", u"ExtDataPath2="}},
        {u";デバッグモード [On|Off]", {u"DebugMode=Off"}},
        {u";新ＧＵＩ(テスト中) [On|Off]", {u"NewGUI=Off"}},
    };
}

// Builds the whole file in memory, section by section: the heading, [Option], [Log] and [BGM].
// Only the DirectMusic line depends on the machine.
Text Template(bool directMusicStarts) {
    Text text;
    // Ends each line with kNewLine, so an empty content makes a blank line.
    auto line = [&text](TextView content) { text += Concat(content, kNewLine); };
    for (const TextView heading : {u";Qelの設定ファイルです。", u";項目の内容に関してはヘルプの",
                                   u"; 操作方法 => マップコマンド => 設定変更", u";の項を参照して下さい。", u""}) {
        line(heading);
    }
    line(u"[Option]");
    for (const Option& option : Options(directMusicStarts ? u"UseDirectMusic=On" : u"UseDirectMusic=Off")) {
        line(option.comment);
        for (const TextView keyLine : option.keyLines) line(keyLine);
        // A blank line closes each option, after its last key, so that a comment stays visibly
        // tied to the keys below it.
        line(u"");
    }
    for (const TextView log : {u"[Log]", u";前回使用したフォルダ", u"LastFolder=", u""}) line(log);
    line(u"[BGM]");
    for (const Music& music : kMusic) {
        line(Concat(u";", music.situation));
        line(Concat(music.key, u"=", music.key, u".mid"));
    }
    line(u"");
    return text;
}

}  // namespace

void CreateIniFile(bool (*startDirectMusic)()) {
    // Without a probe DirectMusic is taken to start, and the file says On; with one, its answer
    // decides. The probe runs outside the try block, so an exception from it reaches the caller.
    const bool directMusicStarts = !startDirectMusic || startDirectMusic();
    try {
        // Encoded as CP932 because the comments are Japanese text and the template is held in
        // UTF-16. The file goes beside the program, not in the scenario folder; AppPath already
        // ends in a backslash.
        WriteFileBytes(Concat(AppPath, u"Qel.ini"), EncodeCp932(Template(directMusicStarts)));
    } catch (const FileError&) {
        // A read-only installation runs on the defaults.
    }
}

}  // namespace qel::Qel
