/*
 * Looks through the Bitmap folder and then the Sound folder for mistakes in how a collection was
 * unpacked, and words the first one as a message for the player. Within each folder the checks run
 * from its mere presence towards its contents, so a later check can rely on what the earlier ones
 * established. An empty text stands for no fault, and it is what lets the Sound checks run after
 * the Bitmap ones.
 */
#include "app/installation.h"

#include "platform/files.h"
#include "platform/paths.h"

namespace qel::Qel {
namespace {

constexpr TextView kGraphicsMissing = u"汎用グラフィック集が正しくインストールされていないと思われます。";
constexpr TextView kFixStructure = u"フォルダ構造を直してください。";
constexpr TextView kFixWidth = u"フォルダ名を半角文字に直してください。";

Text Lines(std::initializer_list<TextView> lines) { return Join(lines, kNewLine); }

bool HasFiles(TextView folder) { return !ListFolder(folder, u"*", Listing::Files).empty(); }

/// Files in sub-folders count too, as far as any collection nests them.
bool HasFilesAnywhere(TextView folder, int depth = 0) {
    // The starting folder is depth 0, so a file up to eight levels below it is found and a deeper
    // one is not. The limit also bounds the recursion.
    constexpr int kDeepestCollection = 8;
    if (HasFiles(folder)) return true;
    if (depth == kDeepestCollection) return false;
    for (const Text& sub : ListFolder(folder, u"*", Listing::Folders)) {
        if (HasFilesAnywhere(Concat(AsFolder(folder), sub), depth + 1)) return true;
    }
    return false;
}

/// One of the tile names that every graphics collection holds, in any of its layouts.
bool HasPlainTile(TextView appPath) {
    for (const TextView tile :
         {u"Bitmap\\Map\\plain\\plain0000.bmp", u"Bitmap\\Map\\plain0000.bmp", u"Bitmap\\Map\\plain0.bmp"}) {
        if (IsFile(Concat(appPath, tile))) return true;
    }
    return false;
}

// Called once no plain tile was found, so it always returns a message. The nested Map folder is
// tested first: files inside it would satisfy HasFilesAnywhere, and the player would be told of a
// partial installation instead.
Text MapFolderFault(TextView appPath) {
    if (IsFolder(Concat(appPath, u"Bitmap\\Map\\Map"))) {
        return Lines({u"Bitmap\\Mapフォルダ内にさらにMapフォルダが存在します。", Concat(appPath, u"Bitmap\\Map\\Map"),
                      kFixStructure});
    }
    if (!HasFilesAnywhere(Concat(appPath, u"Bitmap\\Map"))) {
        return Lines({u"Bitmap\\Mapフォルダ内にファイルがありません。", kGraphicsMissing});
    }
    return Lines({u"Bitmap\\Mapフォルダ内にplain0000.bmpがありません。",
                  u"一部のマップ画像ファイルしかインストールされていない恐れがあります。",
                  u"新規インストールのファイルを使って汎用グラフィック集をインストールしてください。"});
}

Text BitmapFault(TextView appPath) {
    if (!IsFolder(Concat(appPath, u"Bitmap"))) {
        return Lines({u"Bitmapフォルダがありません。",
                      u"Qel.exeと同じフォルダに汎用グラフィック集をインストールしてください。"});
    }
    if (IsFolder(Concat(appPath, u"Ｂｉｔｍａｐ"))) {
        return Lines(
            {u"Bitmapフォルダのフォルダ名が全角文字になっています。", Concat(appPath, u"Ｂｉｔｍａｐ"), kFixWidth});
    }
    if (IsFolder(Concat(appPath, u"Bitmap\\Bitmap"))) {
        return Lines({u"Bitmapフォルダ内にさらにBitmapフォルダが存在します。", Concat(appPath, u"Bitmap\\Bitmap"),
                      kFixStructure});
    }
    if (!IsFolder(Concat(appPath, u"Bitmap\\Event"))) {
        return Lines({u"Bitmap\\Eventフォルダが見つかりません。", kGraphicsMissing});
    }
    if (!IsFolder(Concat(appPath, u"Bitmap\\Map"))) {
        return Lines({u"Bitmap\\Mapフォルダがありません。", kGraphicsMissing});
    }
    // One tile is enough: plain0.bmp directly in Bitmap\Map passes even when the other two names
    // are absent.
    if (!HasPlainTile(appPath)) return MapFolderFault(appPath);
    return {};
}

Text SoundFault(TextView appPath) {
    if (!IsFolder(Concat(appPath, u"Sound"))) {
        return Lines({u"Soundフォルダがありません。", u"Qel.exeと同じフォルダに効果音集をインストールしてください。"});
    }
    if (IsFolder(Concat(appPath, u"Ｓｏｕｎｄ"))) {
        return Lines(
            {u"Soundフォルダのフォルダ名が全角文字になっています。", Concat(appPath, u"Ｓｏｕｎｄ"), kFixWidth});
    }
    if (IsFolder(Concat(appPath, u"Sound\\Sound"))) {
        return Lines(
            {u"Soundフォルダ内にさらにSoundフォルダが存在します。", Concat(appPath, u"Sound\\Sound"), kFixStructure});
    }
    // Only files directly in Sound count here; sub-folders are not searched as they are for
    // Bitmap\Map.
    if (!HasFiles(Concat(appPath, u"Sound"))) {
        return Lines(
            {u"Soundフォルダ内にファイルがありません。", u"Soundフォルダ内に効果音集をインストールしてください。"});
    }
    return {};
}

}  // namespace

Text InstallationFault(TextView appPath) {
    Text fault = BitmapFault(appPath);
    if (fault.empty()) fault = SoundFault(appPath);
    return fault;
}

}  // namespace qel::Qel
