/*
 * Finds a terrain picture by trying file names in a fixed order until one exists.
 * SearchTerrainImageFile goes through the noted roots and, within each, through the three name
 * forms, so an earlier root wins whatever form its file has. The list of roots is built on first
 * use and kept until ForgetTerrainImageFolders drops it.
 */
#include "map/terrain_images.h"

#include <optional>
#include <vector>

#include "data/terrain.h"
#include "map/map_grid.h"
#include "platform/files.h"
#include "support/folders.h"

namespace qel::Map {
namespace {

constexpr TextView kPictureFolder = u"Bitmap\\Map\\";
constexpr ImageNameForm kFormsInOrder[] = {ImageNameForm::InOwnFolder, ImageNameForm::PaddedNumber,
                                           ImageNameForm::PlainNumber};

/// The roots in the order searched: the three that hold a picture folder, then the program's.
std::optional<std::vector<Text>> notedRoots;

// The program's folder is added without a check, so the list is never empty. The reference is
// valid only until the list is forgotten.
const std::vector<Text>& Roots() {
    if (!notedRoots) {
        notedRoots.emplace();
        for (const Text* root : {&Qel::ScenarioPath, &Qel::ExtDataPath, &Qel::ExtDataPath2}) {
            if (!root->empty() && IsFolder(Concat(*root, kPictureFolder))) notedRoots->push_back(*root);
        }
        notedRoots->push_back(Qel::AppPath);
    }
    return *notedRoots;
}

/// Four digits with leading zeros; a minus sign stays in front.
Text PaddedNumber(int number) {
    // Widened before the sign is turned, as the lowest int has no positive counterpart. 3 gives
    // 0003, -3 gives -0003, and 12345 keeps its five digits.
    Text digits = ToText(number < 0 ? -static_cast<std::int64_t>(number) : number);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), u'0');
    return number < 0 ? Concat(u"-", digits) : digits;
}

Text FileOfForm(ImageNameForm form, TextView root, TextView stem, int pictureNo) {
    switch (form) {
        case ImageNameForm::InOwnFolder:
            return Concat(root, kPictureFolder, stem, u"\\", stem, PaddedNumber(pictureNo), u".bmp");
        case ImageNameForm::PaddedNumber: return Concat(root, kPictureFolder, stem, PaddedNumber(pictureNo), u".bmp");
        case ImageNameForm::PlainNumber: return Concat(root, kPictureFolder, stem, pictureNo, u".bmp");
    }
    return {};
}

}  // namespace

Text SearchTerrainImageFile(int terrainID, int pictureNo, int x, int y) {
    if (terrainID == kNoLayer || pictureNo == kNoLayer) return {};
    const Text& stem = Qel::TerrainList().Bitmap(terrainID);
    for (const Text& root : Roots()) {
        for (const ImageNameForm form : kFormsInOrder) {
            Text file = FileOfForm(form, root, stem, pictureNo);
            if (!FileExists(file)) continue;
            // Written only on a find; a failed search leaves the square's earlier form in place.
            MapImageNameForm(x, y) = static_cast<int>(form);
            return file;
        }
    }
    return {};
}

void ForgetTerrainImageFolders() { notedRoots.reset(); }

}  // namespace qel::Map
