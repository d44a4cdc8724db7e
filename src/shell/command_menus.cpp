/*
 * Keeps the items of the unit and map menus in two arrays that live as long as the program. The
 * public accessors fill them with the defaults on first use and then hand out references, so
 * callers change the stored items directly. ResetCommandMenus puts the defaults back at any later
 * time, except for one check mark that it carries over.
 */
#include "shell/command_menus.h"

#include "shell/main_window.h"

namespace qel::GUI {
namespace {

// The position in this table is the item's index, which PopUpMenu returns, so moving an entry
// changes what callers receive. The blanks hold places 25 to 34 and keep the last caption at 35.
constexpr TextView kUnitCaptions[kUnitCommandItems] = {
    u"移動",
    u"テレポート",
    u"ジャンプ",
    u"会話",
    u"攻撃",
    u"修理",
    u"補給",
    u"アビリティ",
    u"チャージ",
    u"スペシャルパワー",
    u"変形",
    u"分離",
    u"合体",
    u"ハイパーモード",
    u"地上",
    u"空中",
    u"地中",
    u"水中",
    u"発進",
    u"アイテム",
    u"召喚解除",
    u"命令",
    u"特殊能力一覧",
    u"武装一覧",
    u"アビリティ一覧",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"待機",
};

struct MapDefault {
    TextView caption;
    bool visible;
};
// Indexed like the unit captions. Unlike those, each entry also says whether the item starts
// visible.
constexpr MapDefault kMapDefaults[kMapCommandItems] = {
    {u"ターン終了", true},
    {u"中断", true},
    {u"部隊表", true},
    {u"スペシャルパワー検索", true},
    {u"全体マップ", true},
    {u"作戦目的", false},
    {u"", false},
    {u"", false},
    {u"", false},
    {u"", false},
    {u"", false},
    {u"", false},
    {u"", false},
    {u"", false},
    {u"", false},
    {u"", false},
    {u"自動反撃モード", true},
    {u"設定変更", true},
    {u"リスタート", false},
    {u"クイックロード", true},
    {u"クイックセーブ", true},
};

UnitCommandMenu& UnitMenu() {
    static UnitCommandMenu menu;
    return menu;
}

MapCommandMenu& MapMenu() {
    static MapCommandMenu menu;
    return menu;
}

// Tells the accessors whether the defaults have been filled in yet.
bool& IsReset() {
    static bool reset = false;
    return reset;
}

}  // namespace

// Works on UnitMenu and MapMenu directly: the public accessors would call back here without end,
// as the flag is set only in the last line.
void ResetCommandMenus() {
    for (int i = 0; i < kUnitCommandItems; ++i) UnitMenu()[i] = {Text{kUnitCaptions[i]}, true, false};
    // Item 16 is the automatic counterattack mode. Its mark is saved before the loop overwrites
    // the item and restored afterwards; on the first reset it is simply false.
    const bool autoDefense = MapMenu()[16].checked;
    for (int i = 0; i < kMapCommandItems; ++i) MapMenu()[i] = {Text{kMapDefaults[i].caption}, kMapDefaults[i].visible};
    MapMenu()[16].checked = autoDefense;
    IsReset() = true;
}

UnitCommandMenu& UnitCommandItems() {
    if (!IsReset()) ResetCommandMenus();
    return UnitMenu();
}

MapCommandMenu& MapCommandItems() {
    if (!IsReset()) ResetCommandMenus();
    return MapMenu();
}

// An index outside 0 to 35 gives an empty text instead of reading past the array.
Text UnitCommandItemCaption(int index) {
    if (index < 0 || index >= kUnitCommandItems) return {};
    return UnitCommandItems()[index].caption;
}

}  // namespace qel::GUI
