/*
 * Turns a weapon's name into one colour kanji by a table of words, in which several spellings,
 * among them words for darkness and holiness, share a colour; a name that matches nothing yields
 * an empty view.
 */
#include "battle_fx/name_colours.h"

#include "battle_fx/weapon_rules.h"

namespace qel::Effect {
namespace {

const Rule<TextView> kColourWords[] = {
    {Contains({u"レッド", u"赤"}), u"赤"},
    {Contains({u"ブルー", u"青"}), u"青"},
    {Contains({u"イエロー", u"黄"}), u"黄"},
    {Contains({u"グリーン", u"緑"}), u"緑"},
    {Contains({u"ピンク", u"桃"}), u"桃"},
    {Contains({u"ブラウン", u"橙"}), u"橙"},
    {Contains({u"ブラック", u"黒", u"ダーク", u"闇"}), u"黒"},
    {Contains({u"ホワイト", u"白", u"ホーリー", u"聖"}), u"白"},
};

}  // namespace

TextView ColourInName(TextView name) {
    const TextView* colour = FirstMatch(kColourWords, Strike{.name = name});
    return colour ? *colour : TextView{};
}

}  // namespace qel::Effect
