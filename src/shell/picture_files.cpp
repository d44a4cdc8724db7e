/*
 * Turns a short picture name into the folder that holds the file, and loads a picture from a path
 * into a surface. FindPictureFolder answers from a memo where it can; otherwise a Search tries the
 * folders of the scenario, the extra data and the program. One static Finder holds the probed
 * folders, the memo and the last result, which IsKnownMissing reads. The folders are probed once,
 * so a change of the data paths takes effect only after ResetPictureFinder. LoadPictureFile uses
 * none of this state.
 */
#include "shell/picture_files.h"

#include <array>
#include <unordered_map>

#include "base/numbers.h"
#include "data/terrain.h"
#include "platform/files.h"
#include "platform/image_size.h"
#include "platform/images.h"
#include "support/error_report.h"
#include "support/folders.h"

namespace qel::GUI {
namespace {

// The values index kSubFolders and Root::has, so the names below must keep this order.
enum Sub { kBitmap, kAnime, kEvent, kCutin, kPilot, kUnit, kMap, kSubCount };
constexpr TextView kSubFolders[kSubCount] = {u"Bitmap\\",        u"Bitmap\\Anime\\", u"Bitmap\\Event\\",
                                             u"Bitmap\\Cutin\\", u"Bitmap\\Pilot\\", u"Bitmap\\Unit\\",
                                             u"Bitmap\\Map\\"};

/// Beyond this many pixels a picture is not kept: a file claiming more is treated as absent.
constexpr std::int64_t kMaxPicturePixels = std::int64_t{4096} * 4096;

// The product is taken in 64 bits, since two large sides would overflow an int. Exactly 4096 by
// 4096 still passes.
bool IsTooLarge(Size size) { return std::int64_t{size.width} * size.height > kMaxPicturePixels; }

// A false flag means that the folder is absent or, for some of the program's folders, that it was
// not probed.
struct Root {
    Text path;
    std::array<bool, kSubCount> has{};
};

struct CaseBlindHash {
    std::size_t operator()(const Text& text) const { return HashIgnoringCase(text); }
};
struct CaseBlindEqual {
    bool operator()(const Text& a, const Text& b) const { return EqualsIgnoringCase(a, b); }
};

struct Finder {
    bool ready = false;
    /// Scenario, the two extra data folders, and the program.
    std::array<Root, 4> roots;
    // Maps a name to its folder, for names found as written. An empty folder records a name that
    // was found nowhere.
    std::unordered_map<Text, Text, CaseBlindHash, CaseBlindEqual> memo;
    // Empty or a folder of the scenario: hits in the other roots clear it. Run tries it before the
    // wider search.
    Text lastFolder;
    Text lastName;
    bool lastFound = false;
};

Finder& TheFinder() {
    static Finder finder;
    return finder;
}

// The values index Finder::roots and must match the order of the paths in ProbeFolders.
enum RootIndex { kScenario, kExt1, kExt2, kApp };

void ProbeFolders(Finder& finder) {
    const Text paths[] = {Qel::ScenarioPath, Qel::ExtDataPath, Qel::ExtDataPath2, Qel::AppPath};
    for (int r = 0; r < 4; ++r) {
        Root& root = finder.roots[static_cast<std::size_t>(r)];
        root.path = paths[r];
        for (int s = 0; s < kSubCount; ++s) {
            // The program's own folders other than these are always searched. A root is used as it
            // stands, so an empty extra data path looks in the working folder.
            const bool probed = r != kApp || s == kCutin || s == kPilot || s == kUnit;
            root.has[static_cast<std::size_t>(s)] = probed && IsFolder(Concat(root.path, kSubFolders[s]));
        }
    }
    finder.ready = true;
}

/// A tile number written with at least four digits.
Text FourDigits(int number) {
    // Widened before the sign is dropped, because the lowest int has no positive counterpart in 32
    // bits. 7 gives 0007 and -7 gives -0007.
    Text digits = ToText(number < 0 ? -static_cast<std::int64_t>(number) : number);
    while (digits.size() < 4) digits.insert(0, 1, u'0');
    return number < 0 ? Concat(u"-", digits) : digits;
}

/// The length of the stem of "stem123.bmp": the last position before the digits and dashes that
/// end the name; 0 when the name is not of that form. The ending is taken as written: a tile
/// named "plain3.BMP" keeps its own name.
int TileStemLength(TextView name) {
    const int length = Length(name);
    if (length < 6 || Right(name, 4) != u".bmp" || !IsDigit(name[static_cast<std::size_t>(length - 5)])) {
        return 0;
    }
    // For plain12.bmp the length is 11 and p starts at 6, on the last digit; the loop steps over
    // the 1 and stops at 5, the length of plain. A name of digits alone runs down to 0 and so is
    // no tile.
    int p = length - 5;
    while (p >= 1 && (IsDigit(name[static_cast<std::size_t>(p - 1)]) || name[static_cast<std::size_t>(p - 1)] == u'-'))
        --p;
    return p;
}

// Mid counts from 1, so the number starts at stem + 1 and ends before .bmp: plain3.bmp with stem 5
// gives plain0003.bmp. A dash before the digits is read as a minus sign, so a-1.bmp becomes
// a-0001.bmp.
Text Renumbered(TextView name, int stem) {
    const TextView number = Mid(name, stem + 1, Length(name) - 4 - stem);
    return Concat(Left(name, stem), FourDigits(StrToLng(number)), u".bmp");
}

bool IsTerrainBitmap(TextView stem) {
    const TerrainDataList& terrains = Qel::TerrainList();
    for (int n = 1; n <= terrains.Count(); ++n) {
        if (terrains.Bitmap(terrains.OrderedID(n)) == stem) return true;
    }
    return false;
}

// One search for one name. It refers to the caller's name, which must not change until Run has
// returned.
struct Search {
    Finder& finder;
    const Text& name;
    Text tileFolder;
    Text tileName;
    bool renamed = false;

    bool Exists(TextView folder, TextView file) const { return FileExists(Concat(folder, file)); }

    const Root& RootAt(RootIndex r) const { return finder.roots[static_cast<std::size_t>(r)]; }
    Text Under(RootIndex r, Sub s) const { return Concat(RootAt(r).path, kSubFolders[s]); }

    // With `always` the Anime and Event folders are tried whatever their flags say, because
    // ProbeFolders leaves those of the program false. Cutin, Pilot and Unit go by their flags in
    // every root.
    std::optional<Text> TrySubFolders(RootIndex r, bool always) const {
        for (Sub s : {kAnime, kEvent, kCutin, kPilot, kUnit}) {
            const bool allowed = RootAt(r).has[s] || (always && (s == kAnime || s == kEvent));
            if (allowed && Exists(Under(r, s), name)) return Under(r, s);
        }
        return std::nullopt;
    }

    /// The four tries under Bitmap\Map\; a hit with the renumbered name renames the picture.
    std::optional<Text> TryMapFolder(RootIndex r) {
        // In the tile's own folder the name as written goes first, in Map itself the four-digit
        // name. For plain3.bmp the order is plain\plain3.bmp, plain\plain0003.bmp, plain0003.bmp,
        // plain3.bmp.
        const Text map = Under(r, kMap);
        if (!tileFolder.empty()) {
            if (Exists(Concat(map, tileFolder), name)) return Concat(map, tileFolder);
            if (Exists(Concat(map, tileFolder), tileName)) return Renamed(Concat(map, tileFolder));
        }
        if (!tileName.empty() && Exists(map, tileName)) return Renamed(map);
        if (Exists(map, name)) return map;
        return std::nullopt;
    }

    Text Renamed(Text folder) {
        renamed = true;
        return folder;
    }

    void PrepareTileNames() {
        if (!Contains(name, u'\\')) {
            const int stem = TileStemLength(name);
            const char16_t first = name.empty() ? u'\0' : name.front();
            if (stem >= 1 && first >= u'a' && first <= u'z' && IsTerrainBitmap(Left(name, stem))) {
                tileFolder = Concat(Left(name, stem), u"\\");
                tileName = Renumbered(name, stem);
            }
        } else if (StartsWithIgnoringCase(name, u"map\\") && !Contains(Mid(name, 5), u'\\')) {
            const TextView rest = Mid(name, 5);
            const int stem = TileStemLength(rest);
            if (stem > 0) {
                tileFolder = Concat(Left(rest, stem), u"\\");
                tileName = Renumbered(rest, stem);
            }
        }
    }

    /// Steps after the shortcuts; sets the last folder as each root wants.
    std::optional<Text> Run() {
        if (Contains(name, u"\\EFFECT_")) {
            for (RootIndex r : {kScenario, kExt1, kExt2, kApp}) {
                if ((r == kApp || RootAt(r).has[kAnime]) && Exists(Under(r, kAnime), name)) {
                    finder.lastFolder.clear();
                    return Under(r, kAnime);
                }
            }
        }
        // Comes before the ordered search, so a file in the last folder wins over one of the same
        // name in another scenario folder.
        if (!finder.lastFolder.empty() && Exists(finder.lastFolder, name)) return finder.lastFolder;
        if (Contains(name, u"Bitmap\\")) {
            if (RootAt(kScenario).has[kBitmap] && Exists(RootAt(kScenario).path, name)) {
                finder.lastFolder = RootAt(kScenario).path;
                return RootAt(kScenario).path;
            }
            if (Exists(RootAt(kApp).path, name)) {
                finder.lastFolder.clear();
                return RootAt(kApp).path;
            }
        }
        if (Contains(name, u'\\')) {
            for (RootIndex r : {kScenario, kExt1, kExt2, kApp}) {
                if ((r == kApp || RootAt(r).has[kBitmap]) && Exists(Under(r, kBitmap), name)) {
                    finder.lastFolder = r == kScenario ? Under(r, kBitmap) : Text{};
                    return Under(r, kBitmap);
                }
            }
        }
        // Must come before InScenario, since TryMapFolder reads the tile names.
        PrepareTileNames();
        if (auto found = InScenario()) {
            finder.lastFolder = *found;
            return found;
        }
        for (RootIndex r : {kExt1, kExt2}) {
            if (!RootAt(r).has[kBitmap]) continue;
            auto found = TrySubFolders(r, false);
            if (!found && RootAt(r).has[kMap]) found = TryMapFolder(r);
            if (found) {
                finder.lastFolder.clear();
                return found;
            }
        }
        auto found = TrySubFolders(kApp, true);
        if (!found) found = TryMapFolder(kApp);
        if (found) finder.lastFolder.clear();
        return found;
    }

    std::optional<Text> InScenario() {
        if (Exists(Under(kScenario, kBitmap), name)) return Under(kScenario, kBitmap);
        if (!RootAt(kScenario).has[kBitmap]) return std::nullopt;
        if (auto found = TrySubFolders(kScenario, false)) return found;
        if (RootAt(kScenario).has[kMap]) return TryMapFolder(kScenario);
        return std::nullopt;
    }
};

}  // namespace

bool IsKnownMissing(TextView name) {
    const Finder& finder = TheFinder();
    // An empty last name means that nothing has been searched for yet, so nothing counts as
    // missing.
    return !finder.lastFound && !finder.lastName.empty() && finder.lastName == name;
}

std::optional<Text> FindPictureFolder(Text& name) {
    Finder& finder = TheFinder();
    if (!finder.ready) ProbeFolders(finder);
    const auto remember = [&](std::optional<Text> folder) {
        finder.lastName = name;
        finder.lastFound = folder.has_value();
        return folder;
    };
    // Only a drive makes the name a path to take as it stands; "\Event\a.bmp" is searched for.
    if (name.size() >= 2 && name[1] == u':') {
        finder.lastFolder.clear();
        return remember(Text{});
    }
    if (const auto known = finder.memo.find(name); known != finder.memo.end()) {
        if (known->second.empty()) return remember(std::nullopt);
        finder.lastFolder.clear();
        return remember(known->second);
    }
    Search search{finder, name};
    const std::optional<Text> found = search.Run();
    if (!found) {
        finder.memo[name] = Text{};
        return remember(std::nullopt);
    }
    // The memo can give back a folder but not a new name, so a renamed tile is not entered, and a
    // later call with the old name searches again.
    if (search.renamed) {
        name = search.tileName;
    } else {
        finder.memo[name] = *found;
    }
    return remember(found);
}

void ResetPictureFinder() { TheFinder() = Finder{}; }

std::optional<Surface> LoadPictureFile(TextView path) {
    const Text ending = ToLower(Right(path, 4));
    if (!IsOneOf(ending, {u".bmp", u".jpg", u".gif", u".png"})) {
        ErrorMessage(
            Concat(u"画像ファイル", kNewLine, path, kNewLine, u"の画像フォーマットはサポートされていません。"));
        return std::nullopt;
    }
    const std::optional<std::string> bytes = ReadFileBytes(path);
    // A picture too large to keep is passed over as if it were not there, before it is decoded.
    if (bytes) {
        if (const auto size = DeclaredImageSize(*bytes); size && IsTooLarge(*size)) return std::nullopt;
    }
    std::optional<Surface> picture = bytes ? DecodeImage(*bytes) : std::nullopt;
    if (!picture) {
        ErrorMessage(Concat(u"画像ファイル", kNewLine, path, kNewLine, u"の読み込み中にエラーが発生しました。",
                            kNewLine, u"画像ファイルが壊れていないか確認して下さい。"));
        return std::nullopt;
    }
    // The check before decoding works only when a size could be read from the bytes; this one
    // covers the other pictures.
    if (IsTooLarge(picture->size())) return std::nullopt;
    return picture;
}

}  // namespace qel::GUI
