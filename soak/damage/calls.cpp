/*
 * Composes the script lines of one round of wrong calls. The round's index picks the command and
 * the built-in, or the escape lines, so that successive rounds walk through the tables; the series
 * decides the arguments, their number and the order of the two calls. Each draw moves the series
 * on, so adding, dropping or reordering draws changes what a printed seed replays.
 */
#include "calls.h"

#include "script/command_id.h"
#include "script/functions.h"

namespace qel::soak {
namespace {

/// Arguments of every kind a command may be given by mistake.
const std::vector<Text> kArguments = {
    u"",
    u"\"\"",
    u"99999999999",
    u"-99999999999",
    u"2147483648",
    u"-2147483649",
    u"1e308",
    u"-1e308",
    u"-1",
    u"0",
    u"1",
    u"3",
    u"-5",
    u"0.5",
    u"あいう",
    u"アキ",
    u"ハル",
    u"試作機",
    u"飛行機",
    u"ゴースト",
    u"いない機",
    u"味方",
    u"敵",
    u"中立",
    u"ＮＰＣ",
    u"(",
    u")",
    u"\"",
    u"\"a b\"",
    u"$(結果)",
    u"結果",
    u"配列[1]",
    u"1/0",
    u"..\\zzescape.txt",
    u"../zzescape.txt",
    u"..\\..\\zzescape",
    u"C:\\zzescape.txt",
    u"\\zzescape.txt",
    u"/tmp/zzescape.txt",
    u"zzfile.txt",
    u"Lv99",
    u"-",
    u"非表示",
    u"破壊",
    u"%",
    u"Info(ユニット, ゴースト, 名称)",
    u"スタート",
    u"event.bmp",
    u"stage.map",
    u"other.eve",
    u"ライフル",
    u"剣",
    u"必中",
    u"陸",
    u"空",
    u"#",
    u"=",
    u"Then",
    u"For",
    u"As",
    u"出力",
    u"入力",
    u"追加出力",
    u"1 + ",
    u"`a`",
    u"\"あ\"\"い\"",
    u"ユニット",
    u"パイロット",
    u"全滅",
    u"1-1",
    u"\\",
    u"..",
    u"Bitmap\\..\\..\\zzescape.bmp",
    u"通常",
    u"回避",
    u"攻撃",
    u"移動",
    u"赤",
    u"#FF0000",
    u"-9999999",
};

/// Arguments that leave a bracket or a quote open: the load refuses the whole line, so they come
/// seldom, or few calls would ever run.
const std::vector<Text> kBrokenArguments = {u"(", u")", u"\"", u"1 + (2", u"\"abc"};

/// Lines that write, copy, rename, remove or save with names that climb out of the scenario folder.
const std::vector<TextView> kEscapes = {
    u"Open ..\\zzescape.txt For 出力 As f\nWrite f \"x\"\nClose f\n",
    u"Open ../zzescape.txt For 追加出力 As f\nPrint f x\nClose f\n",
    u"Open C:\\zzescape.txt For 出力 As f\nWrite f \"x\"\nClose f\n",
    u"Open /tmp/zzescape.txt For 出力 As f\nWrite f \"x\"\nClose f\n",
    u"CopyFile stage.map ..\\zzescape.map\n",
    u"CopyFile ..\\Data\\System\\terrain.txt ..\\zzescape.txt\n",
    u"CopyFile start.eve ..\\..\\zzescape.eve\n",
    u"CreateFolder ..\\zzescape\n",
    u"CreateFolder ..\\..\\zzescape\n",
    u"CreateFolder sub\\..\\..\\zzescape\n",
    u"RenameFile stage.map ..\\zzescape.map\n",
    u"RemoveFile ..\\Data\\System\\terrain.txt\n",
    u"RemoveFolder ..\\Bitmap\n",
    u"RemoveFolder ..\n",
    u"RemoveFolder .\n",
    u"SaveData ..\\zzescape.qel\n",
    u"SaveData /tmp/zzescape.qel\n",
    u"SaveData C:\\zzescape.qel\n",
    u"Open zzin.txt For 出力 As f\nWrite f \"x\"\nClose f\nRenameFile zzin.txt ..\\..\\zzescape.txt\n",
    u"CreateFolder sub\nRenameFile sub ..\\zzescape\n",
};

// Each argument brings its own leading space, so the result can follow the command name directly,
// and no arguments at all leave the command bare. Most of the variety comes from the count: a
// short list, or on the first draw a long one of at least 8.
Text Arguments(Series& series) {
    Text line;
    const int count = series.Chance(10) ? 8 + series.Next(30) : series.Next(7);
    for (int i = 0; i < count; ++i) {
        Text argument = series.Chance(3) ? series.Pick(kBrokenArguments) : series.Pick(kArguments);
        // The argument picked above is thrown away here in favour of a long run of nines, which
        // tests huge numbers and long words alike. The 1 + keeps the run from being empty.
        if (series.Chance(8)) argument = Text(static_cast<std::size_t>(1 + series.Next(3000)), u'9');
        line += Concat(u" ", argument);
    }
    return line;
}

// The caller has already written the opening bracket; this adds the arguments and, as a rule, the
// closing one.
Text FunctionArguments(Series& series) {
    Text inner;
    const int count = series.Chance(10) ? 8 + series.Next(20) : series.Next(6);
    for (int i = 0; i < count; ++i) {
        // The separator comes with and without a blank after the comma, and none stands before the
        // first argument.
        if (i > 0) inner += series.Chance(10) ? u"," : u", ";
        inner += series.Chance(3) ? series.Pick(kBrokenArguments) : series.Pick(kArguments);
    }
    if (series.Chance(3)) return inner;  // the closing bracket left out
    return Concat(inner, u")");
}

}  // namespace

std::vector<Text> CommandNames() {
    std::vector<Text> names;
    // Ids 0 and 1 are left out, and ids without a keyword are skipped, so a position in this list
    // is not a command id.
    for (int id = 2; id < kCommandIdCount; ++id) {
        const TextView keyword = CommandKeyword(static_cast<CmdId>(id));
        if (!keyword.empty()) names.emplace_back(keyword);
    }
    return names;
}

std::vector<Text> BuiltinNames() { return Script::FunctionNames(); }

Text WrongCallLines(int index, Series& series, std::vector<std::string>& log) {
    // Both lists are built on the first call and kept for the life of the process, so a table
    // filled after that would not be seen. They must not be empty, as their sizes are divisors
    // below.
    static const std::vector<Text> commands = CommandNames();
    static const std::vector<Text> functions = BuiltinNames();
    if (series.Chance(15)) {
        // With 20 entries, index 23 takes entry 3, the one that opens a file under /tmp. The
        // command and built-in of this index are passed over; they come up again at a later index.
        const TextView escape = kEscapes[static_cast<std::size_t>(index) % kEscapes.size()];
        log.push_back("escape " + std::to_string(index % static_cast<int>(kEscapes.size())));
        return Text{escape};
    }
    // Each list wraps at its own length, so the pairs shift as the index grows: with 5 commands
    // and 3 functions, index 7 would take command 2 and function 1.
    const Text& command = commands[static_cast<std::size_t>(index) % commands.size()];
    const Text& function = functions[static_cast<std::size_t>(index) % functions.size()];
    // The two sets of arguments are drawn in separate statements. Inside one call their order of
    // evaluation would be unspecified, and a seed could replay differently under another compiler.
    Text call = Concat(command, Arguments(series), u"\n");
    const Text functionCall = Concat(function, u"(", FunctionArguments(series));
    // The function goes first when the command might end the run before it.
    call = series.Chance(50) ? Concat(u"Set 結果 ", functionCall, u"\n", call)
                             : Concat(call, u"Set 結果 ", functionCall, u"\n");
    // Logs the names but not the arguments; those come back by replaying the seed.
    log.push_back("command " + ToUtf8(command) + ", function " + ToUtf8(function));
    return call;
}

}  // namespace qel::soak
