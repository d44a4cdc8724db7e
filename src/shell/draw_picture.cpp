/*
 * Puts a picture on the view, the map background, the face or the status panel, from a name, a
 * place and a string of option words. DrawPicture turns the words into an Options value and a
 * Request. Draw then asks the slot cache for the most finished copy it holds, does the steps still
 * missing (load, cut, transform, stretch), stores results under keys of their own, copies to the
 * target and records what changed. Two globals run through it: GUI::TransparentColor is set before
 * any pixel work and read by painting, filters and copying, while LastRotationAngle carries the
 * turn of one transformed drawing over to the next.
 */
#include "shell/draw_picture.h"

#include <optional>

#include "base/errors.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "map/map_grid.h"
#include "platform/drawing.h"
#include "shell/graphics.h"
#include "shell/picture_cache.h"
#include "shell/picture_files.h"
#include "shell/view_pictures.h"
#include "support/error_report.h"
#include "support/settings.h"

namespace qel::GUI {
namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
/// Stretched copies are kept only up to this size.
constexpr int kSmall = 480;
/// A cut of more pixels than this is refused.
constexpr std::int64_t kMaxCutPixels = std::int64_t{4096} * 4096;

enum class Target { View, Background, Face, Status };

/// What the option words ask for. Words that change colours are counted in the colour key,
/// words that change the shape, the filter and the see-through colour in the shape key.
struct Options {
    bool transparent = false;
    bool background = false;
    bool message = false;
    bool status = false;
    bool keep = false;
    bool monotone = false, sepia = false, sunset = false, water = false, negative = false, silhouette = false;
    bool mirrorX = false, mirrorY = false;
    bool upperHalf = false, lowerHalf = false, leftHalf = false, rightHalf = false;
    bool upperRight = false, upperLeft = false, lowerRight = false, lowerLeft = false;
    // Counts, not flags: 明 明 runs the brightening step twice.
    int bright = 0;
    int dark = 0;
    // Signed degrees, clockwise when positive; the last turn word wins.
    int angle = 0;
    bool filter = false;
    Colour filterColour = 0;
    // Strength of the filter from 0 to 1, one half unless a percentage is among the words.
    double filterRatio = 0.5;
    Text colourKey;
    Text shapeKey;

    bool FiltersPixels() const {
        return monotone || sepia || sunset || water || negative || silhouette || bright > 0 || dark > 0 || mirrorX ||
               mirrorY || filter;
    }
    // A full turn alone leaves the picture as it is, but once a copy is made any turn asks for the
    // pixel pass and so for its size rule.
    bool NeedsPixelPass() const { return FiltersPixels() || angle != 0; }
    bool PaintsParts() const {
        return upperHalf || lowerHalf || leftHalf || rightHalf || upperRight || upperLeft || lowerRight || lowerLeft;
    }
    // Decides whether a changed copy is made and cached at all. 透過 alone does not count, since
    // see-through is applied while copying to the target, so the unchanged picture can serve.
    bool Transforms() const { return FiltersPixels() || angle % 360 != 0 || PaintsParts(); }
    // When several target words are given, メッセージ wins over ステータス, and that over 背景.
    Target target() const {
        if (message) return Target::Face;
        if (status) return Target::Status;
        return background ? Target::Background : Target::View;
    }
};

// Leaves a space in front of the first word, which ReadOptions trims off at the end.
void AddToKey(Text& key, TextView word) { key += Concat(u" ", word); }

/// The map's draw mode, applied to pictures drawn on the background as if its word were given.
void ApplyMapMode(Options& options) {
    const Text& mode = Map::MapDrawMode;
    if (mode == u"夜") {
        // Adds to any 暗 words already counted, so a picture drawn with 暗 on a night map is
        // darkened twice.
        ++options.dark;
    } else if (mode == u"白黒") {
        options.monotone = true;
    } else if (mode == u"セピア") {
        options.sepia = true;
    } else if (mode == u"夕焼け") {
        options.sunset = true;
    } else if (mode == u"水中") {
        options.water = true;
    } else if (mode == u"フィルタ") {
        options.filter = true;
        // Replaces a colour given in the option words; the strength stays what the words set, or
        // one half.
        options.filterColour = Map::MapDrawFilterColor;
    } else {
        return;
    }
    // The mode becomes part of the key, so a copy made for a night map is not found again when the
    // same picture is drawn in another mode.
    AddToKey(options.colourKey, mode);
}

// Ties an option word to the flag it sets; `colour` chooses between the colour key and the shape
// key.
struct FlagWord {
    TextView word;
    bool Options::*flag;
    bool colour;
};

constexpr FlagWord kFlagWords[] = {
    {u"透過", &Options::transparent, true},
    {u"白黒", &Options::monotone, true},
    {u"セピア", &Options::sepia, true},
    {u"夕焼け", &Options::sunset, true},
    {u"水中", &Options::water, true},
    {u"ネガポジ反転", &Options::negative, true},
    {u"シルエット", &Options::silhouette, true},
    {u"左右反転", &Options::mirrorX, false},
    {u"上下反転", &Options::mirrorY, false},
    {u"上半分", &Options::upperHalf, false},
    {u"下半分", &Options::lowerHalf, false},
    {u"右半分", &Options::rightHalf, false},
    {u"左半分", &Options::leftHalf, false},
    {u"右上", &Options::upperRight, false},
    {u"左上", &Options::upperLeft, false},
    {u"右下", &Options::lowerRight, false},
    {u"左下", &Options::lowerLeft, false},
};

// Going through an unsigned value keeps the low 24 bits of a negative number: -1 becomes 0xFFFFFF,
// white.
Colour ColourNumber(TextView word) {
    return static_cast<Colour>(static_cast<std::uint32_t>(StrToLng(word))) & 0xFFFFFF;
}

// Reads the words from left to right, and order matters for numbers: after フィルタ a number is the
// filter's colour, before it the see-through colour. So フィルタ 255 filters with 255, while 255 フィルタ
// makes 255 see-through and leaves the filter black. Besides filling Options it sets
// GUI::TransparentColor.
Options ReadOptions(TextView words) {
    Options options;
    const int count = LLength(words);
    for (int i = 1; i <= count; ++i) {
        const TextView word = LIndex(words, i);
        bool known = false;
        for (const FlagWord& row : kFlagWords) {
            if (word != row.word) continue;
            options.*row.flag = true;
            AddToKey(row.colour ? options.colourKey : options.shapeKey, word);
            known = true;
        }
        if (known) continue;
        if (word == u"明" || word == u"暗") {
            ++(word == u"明" ? options.bright : options.dark);
            AddToKey(options.colourKey, word);
        } else if (word == u"右回転" || word == u"左回転") {
            // Takes the following word as the degrees and steps over it, so that the loop does not
            // read it as a colour. A turn word at the very end means 0 degrees.
            const int degrees = i < count ? StrToLng(LIndex(words, ++i)) : 0;
            options.angle = word == u"右回転" ? degrees : -degrees;
            // Brings equal turns to one key: 左回転 90 gives -90, then 270, the same entry as 右回転
            // 270.
            const int normal = (options.angle % 360 + 360) % 360;
            AddToKey(options.shapeKey, Concat(u"右回転=", normal));
        } else if (word == u"背景") {
            options.background = true;
        } else if (word == u"メッセージ") {
            options.message = true;
        } else if (word == u"ステータス") {
            options.status = true;
        } else if (word == u"保持") {
            options.keep = true;
        } else if (word == u"フィルタ") {
            // Nothing goes into a key yet, because a colour or percentage may still follow; both
            // are added after the loop.
            options.filter = true;
        } else if (word.size() > 1 && word.back() == u'%' && IsNumber(word.substr(0, word.size() - 1))) {
            // 30% gives 0.3 and 150% is held at 1. The test stands before the one for plain
            // numbers, and a lone % falls through to the error.
            options.filterRatio = std::clamp(StrToDbl(word.substr(0, word.size() - 1)) / 100, 0.0, 1.0);
        } else if (IsNumber(word)) {
            if (options.filter) {
                options.filterColour = ColourNumber(word);
            } else {
                GUI::TransparentColor = ColourNumber(word);
                // The see-through colour is painted into cut-away parts and the corners of turned
                // pictures, so copies made with different colours need different keys.
                AddToKey(options.shapeKey, ToText(static_cast<std::int64_t>(GUI::TransparentColor)));
            }
        } else {
            // Thrown while the words are read, before a canvas is touched or a file looked for.
            throw ScriptError{Concat(u"画像オプション「", word, u"」は使えません")};
        }
    }
    // Waits for the end of the loop because 背景 may stand anywhere among the words, and so that the
    // map's filter colour has the last say.
    if (options.background) ApplyMapMode(options);
    if (options.filter) {
        // The filter's colour and strength decide the picture, whichever word set them.
        AddToKey(options.shapeKey, Concat(u"フィルタ=", static_cast<std::int64_t>(options.filterColour)));
        AddToKey(options.shapeKey, Concat(u"フィルタ透過度=", FormatNum(options.filterRatio)));
    }
    options.colourKey = Text{TrimSpaces(options.colourKey)};
    options.shapeKey = Text{TrimSpaces(options.shapeKey)};
    return options;
}

Canvas& TargetCanvas(Target target) {
    switch (target) {
        case Target::Face: return FacePicture();
        case Target::Status: return UnitStatusPicture();
        case Target::Background: return BackPicture();
        case Target::View: break;
    }
    // The view is the one target that needs SaveScreen, and it must run before the first pixel
    // changes. Draw asks for its canvas at the start, so this happens even when the picture then
    // turns out to be missing.
    SaveScreen();
    return MainPicture(0);
}

// One drawing as the steps below share it. `name` refers to the caller's own text, so a replaced
// name reaches the caller, and `options` must outlive the request.
struct Request {
    Text& name;
    Point at;
    Size size;
    int sourceX, sourceY, sourceWidth, sourceHeight;
    const Options& options;

    // Builds the cache key for one degree of completion. Without options it names untouched
    // pixels, without `cutOut` the whole file, and with kNatural as the drawn size a copy that has
    // not been stretched.
    PictureKey Key(bool withOptions, Size drawn, bool cutOut = true) const {
        PictureKey key{name};
        if (withOptions) {
            key.colourKey = options.colourKey;
            key.shapeKey = options.shapeKey;
        }
        key.drawnWidth = drawn.width;
        key.drawnHeight = drawn.height;
        if (cutOut) {
            key.sourceX = sourceX;
            key.sourceY = sourceY;
            key.sourceWidth = sourceWidth;
            key.sourceHeight = sourceHeight;
        }
        return key;
    }
};

constexpr Size kNatural{kDefaultSize, kDefaultSize};

/// Puts a picture into a fresh slot under its key and answers the slot.
int Keep(Surface picture, PictureKey key) {
    // Starts from a 64-bit factor so that the product is not worked out in int, where a large
    // picture could overflow.
    const std::int64_t bytes = std::int64_t{kBytesPerPixel} * picture.width() * picture.height();
    const int slot = GetPicBuf(bytes);
    PicBuf(slot).picture = std::move(picture);
    PicBuf(slot).key = std::move(key);
    return slot;
}

// How far a cached copy has come: Exact has options and size applied, Natural has the options but
// its own size, and Raw still needs the options and perhaps the cut.
enum class Stage { Exact, Natural, Raw };
struct Found {
    int slot;
    Stage stage;
};

// Tries the most finished copy first, so that the least work is left: same options and size, same
// options unstretched, the bare cut, and last the whole file.
std::optional<Found> LookUp(const Request& request) {
    if (auto slot = FindPicBuf(request.Key(true, request.size))) return Found{*slot, Stage::Exact};
    if (auto slot = FindPicBuf(request.Key(true, kNatural))) return Found{*slot, Stage::Natural};
    if (request.sourceWidth != 0) {
        if (auto slot = FindPicBuf(request.Key(false, kNatural))) return Found{*slot, Stage::Raw};
    }
    if (auto slot = FindPicBuf(request.Key(false, kNatural, false))) return Found{*slot, Stage::Raw};
    return std::nullopt;
}

// Answers the three unit tiles that are taken from UnitTilePicture and not from a file. The
// comparison is with lower-case names, so the caller must lower the name first.
std::optional<Surface> SpecialTile(TextView lowerName) {
    constexpr struct {
        TextView name;
        UnitTile tile;
    } kTiles[] = {{u"effect_tile(ally).bmp", UnitTile::Ally},
                  {u"effect_tile(enemy).bmp", UnitTile::Enemy},
                  {u"effect_tile(neutral).bmp", UnitTile::Neutral}};
    for (const auto& row : kTiles) {
        if (lowerName == Concat(u"common\\", row.name) || lowerName == Concat(u"anime\\common\\", row.name)) {
            return UnitTilePicture(row.tile);
        }
    }
    return std::nullopt;
}

// Finds and reads the file and answers its slot, or nullopt when no folder has it or the read
// fails. The path and the key use `name` as it stands after the folder search.
std::optional<int> LoadIntoSlot(Text& name) {
    const std::optional<Text> folder = FindPictureFolder(name);
    if (!folder) return std::nullopt;
    // The size is known only once the file is read, so the slot is asked for with none, before
    // the read, and the budget counts the picture from the next allocation on. The slot is named
    // only once it holds the picture: an error window shown by the read lets other drawings run.
    const int slot = GetPicBuf(0);
    std::optional<Surface> picture = LoadPictureFile(Concat(*folder, name));
    if (!picture) {
        ClearPicBuf(slot);
        return std::nullopt;
    }
    PicBuf(slot).key = PictureKey{name};
    // Measured before the next line moves the picture away.
    PicBuf(slot).bytes = std::int64_t{kBytesPerPixel} * picture->width() * picture->height();
    PicBuf(slot).picture = std::move(*picture);
    return slot;
}

/// The rectangle asked for, cut into a slot of its own; nullopt for a cut that is refused.
std::optional<Surface> CutOut(const Request& request, const Surface& picture) {
    const int width = request.sourceWidth;
    const int height = request.sourceHeight;
    // A side below 1 covers negative values and a height left out (-1000). The product is taken in
    // 64 bits because both sides can be as large as 2^29.
    if (width < 1 || height < 1 || std::int64_t{width} * height > kMaxCutPixels) return std::nullopt;
    // Each axis is centred by itself when left out: a cut 40 wide from a picture 100 wide starts
    // at 30.
    const int x = request.sourceX == kDefaultSize ? (picture.width() - width) / 2 : request.sourceX;
    const int y = request.sourceY == kDefaultSize ? (picture.height() - height) / 2 : request.sourceY;
    Surface cut{width, height};
    cut.Copy(picture, Rect::At({x, y}, {width, height}), {0, 0});
    return cut;
}

// The option names the part that stays; the rest is painted in the see-through colour. With an odd
// height of 5, 上半分 keeps rows 0 and 1 and 下半分 keeps rows 2 to 4, so the two halves never overlap.
void PaintParts(Surface& picture, const Options& options) {
    const int w = picture.width();
    const int h = picture.height();
    const Colour paint = GUI::TransparentColor;
    if (options.upperHalf) picture.Fill({0, h / 2, w, h}, paint);
    if (options.lowerHalf) picture.Fill({0, 0, w, h / 2}, paint);
    if (options.leftHalf) picture.Fill({w / 2, 0, w, h}, paint);
    if (options.rightHalf) picture.Fill({0, 0, w / 2, h}, paint);
    // The corner options keep a triangle, painted away column by column. For 左上 in a 32 × 32
    // picture, column 0 loses row 31 alone and column 31 loses every row. The edge moves one row
    // per column, so it runs from corner to corner in square pictures only.
    for (int x = 0; x < w; ++x) {
        if (options.upperLeft) picture.Fill({x, h - 1 - x, x + 1, h}, paint);
        if (options.upperRight) picture.Fill({x, x, x + 1, h}, paint);
        if (options.lowerLeft) picture.Fill({x, 0, x + 1, x + 1}, paint);
        if (options.lowerRight) picture.Fill({x, 0, x + 1, h - x}, paint);
    }
}

/// The filters in their fixed order, whatever the order of the words.
void RunPixelPass(Surface& picture, const Options& options) {
    // With 透過 the filters skip pixels of the see-through colour, which would otherwise be
    // recoloured and show up in the keyed copy.
    const auto keep = options.transparent ? Graphics::Keep::Transparent : Graphics::Keep::Nothing;
    if (options.monotone) Graphics::Monotone(picture, keep);
    if (options.sepia) Graphics::Sepia(picture, keep);
    if (options.sunset) Graphics::SunsetFilter(picture, keep);
    if (options.water) Graphics::WaterFilter(picture, keep);
    // Takes no keep argument because it compares with the see-through colour itself. It runs
    // before the negative, so シルエット and ネガポジ反転 without 透過 give a white figure on black.
    if (options.silhouette) Graphics::Silhouette(picture);
    if (options.negative) Graphics::NegPosReverse(picture, keep);
    if (options.filter) Graphics::ColorFilter(picture, options.filterColour, options.filterRatio, keep);
    for (int i = 0; i < options.bright; ++i) Graphics::Bright(picture, keep);
    for (int i = 0; i < options.dark; ++i) Graphics::Dark(picture, keep);
    if (options.mirrorY) Graphics::VReverse(picture);
    if (options.mirrorX) Graphics::HReverse(picture);
    // LastRotationAngle still holds the angle of the previous transformed drawing here. A quarter
    // turn of a square picture is therefore exact after a turn of 90 and sampled after one of 45.
    if (options.angle % 360 != 0) Graphics::Rotate(picture, options.angle, LastRotationAngle % 90 != 0);
}

/// The transformed copy; nullopt after the size error.
std::optional<Surface> Transform(const Request& request, Surface picture) {
    const Options& options = request.options;
    PaintParts(picture, options);
    if (options.NeedsPixelPass()) {
        // The rule is on the number of pixels, not on each side: 32 × 33 = 1056 passes, 33 × 33 =
        // 1089 is refused.
        if (std::int64_t{picture.width()} * picture.height() % 4 != 0) {
            ErrorMessage(Concat(request.name, u"の画像サイズが4の倍数になっていません"));
            return std::nullopt;
        }
        RunPixelPass(picture, options);
    }
    // Must follow the pixel pass, which reads the old value. A transformed drawing without a turn
    // sets it to 0, and one refused for its size leaves it alone.
    LastRotationAngle = options.angle;
    return picture;
}

// Works out the top left corner, replacing just the coordinates that were left out. Background
// drawings are centred on the whole map, others on the view.
Point Placement(const Request& request, Size size) {
    Point at = request.at;
    const Options& options = request.options;
    if (!options.background || options.message) {
        if (at.x == kDefaultSize) at.x = (MainPixelWidth - size.width) / 2;
        if (at.y == kDefaultSize) at.y = (MainPixelHeight - size.height) / 2;
        if (request.at.x == kDefaultSize || request.at.y == kDefaultSize) {
            // Effects are centred on the middle square, which an even view puts half a square off.
            if (ContainsAny(request.name, {u"EFFECT_", u"スペシャルパワー\\", u"精神コマンド\\"})) {
                // The shift applies only to an axis that was centred here. In a view 640 pixels
                // wide with an even MainWidth, an effect 64 wide goes from 288 to 272.
                if (request.at.x == kDefaultSize && MainWidth % 2 == 0) at.x -= 16;
                if (request.at.y == kDefaultSize && MainHeight % 2 == 0) at.y -= 16;
            }
        }
    } else {
        if (at.x == kDefaultSize) at.x = (MapPixelWidth - size.width) / 2;
        // With no map file loaded, the height to centre in is taken as 480.
        if (at.y == kDefaultSize) at.y = ((Map::MapFileName.empty() ? 480 : MapPixelHeight) - size.height) / 2;
    }
    return at;
}

// Records a finished drawing, so it must run after the pixels are on the target.
void Bookkeep(const Options& options, Rect drawn) {
    if (options.background && !options.message) {
        Map::IsMapDirty = true;
        Surface& masked = MaskedBackPicture().surface;
        // The area is copied afresh before it is darkened, so drawing twice on one spot does not
        // darken the masked map twice.
        masked.Copy(BackPicture().surface, drawn, {drawn.left, drawn.top});
        DarkenSquares(masked, drawn);
        return;
    }
    if (options.message || options.status) return;
    // A drawing may hang over the edges, so its area is trimmed to the view before it is added.
    GrowPaintedArea(std::max(drawn.left, 0), std::max(drawn.top, 0), std::min(drawn.right, MainPixelWidth - 1),
                    std::min(drawn.bottom, MainPixelHeight - 1));
    IsAnimationPictureDrawn = true;
    IsPictureDrawn = true;
    IsCursorVisible = false;
    // Copies from the finished view, not from the picture, so whatever shows through see-through
    // pixels is carried along.
    if (options.keep) MainPicture(1).surface.Copy(MainPicture(0).surface, drawn, {drawn.left, drawn.top});
}

// Fills a rectangle in place of reading a black or white picture; options that change pixels have
// no effect here. With place and size left out on a target 480 wide, x is (480 + 1000) / 2 = 740
// and the far edge 740 - 1000 = -260, which after the swap spans -260 to 740.
bool FillSpecial(const Request& request, Colour colour) {
    Canvas& target = TargetCanvas(request.options.target());
    Point at = request.at;
    if (at.x == kDefaultSize) at.x = (target.width() - request.size.width) / 2;
    if (at.y == kDefaultSize) at.y = (target.height() - request.size.height) / 2;
    // A size left out reaches as far to the left and above the point, which covers the view.
    Rect area{at.x, at.y, at.x + request.size.width, at.y + request.size.height};
    if (area.right < area.left) std::swap(area.left, area.right);
    if (area.bottom < area.top) std::swap(area.top, area.bottom);
    target.surface.Fill(area, colour);
    Bookkeep(request.options, area);
    return true;
}

/// Copies the picture onto the target, stretched and see-through as asked.
void CopyOnto(Surface& target, Rect to, const Surface& picture, bool transparent) {
    const bool stretched = to.width() != picture.width() || to.height() != picture.height();
    if (!stretched) {
        if (transparent) {
            CopyKeyed(target, picture, picture.bounds(), {to.left, to.top}, GUI::TransparentColor);
        } else {
            target.Copy(picture, {to.left, to.top});
        }
        return;
    }
    Stretch(target, to, picture, picture.bounds(),
            transparent ? std::optional<Colour>{GUI::TransparentColor} : std::nullopt);
}

// Runs one request from cache to target. False means there was no picture or that its cut or
// transformation was refused; a picture wholly off the target still counts as drawn.
bool Draw(Request& request) {
    const Options& options = request.options;
    const Target target = options.target();
    Canvas& canvas = TargetCanvas(target);
    if (IsKnownMissing(request.name)) return false;

    std::optional<Found> found = LookUp(request);
    std::optional<int> source;
    // Holds a unit tile, which has no slot. Once a changed copy has been stored it is reset, and
    // `picture` points into the cache instead.
    std::optional<Surface> special;
    // Also right for a picture just loaded or a unit tile: nothing has been done to it yet.
    Stage stage = Stage::Raw;
    if (found) {
        source = found->slot;
        stage = found->stage;
    } else {
        const Text lower = ToLower(request.name);
        if (lower == u"black.bmp" || lower == u"event\\black.bmp") return FillSpecial(request, Rgb(0, 0, 0));
        if (lower == u"white.bmp" || lower == u"event\\white.bmp") return FillSpecial(request, kWhite);
        special = SpecialTile(lower);
        if (!special) {
            source = LoadIntoSlot(request.name);
            if (!source) return false;
        }
    }

    const Surface* picture = special ? &*special : &PicBuf(*source).picture;
    if (stage == Stage::Raw) {
        const bool cuts =
            request.sourceWidth != 0 && Size{request.sourceWidth, request.sourceHeight} != picture->size();
        // A slot found under a key with a source width is the cut itself, and cutting it again
        // would take the wrong piece.
        const bool isCut = found && PicBuf(found->slot).key.sourceWidth != 0;
        if (cuts && !isCut) {
            std::optional<Surface> cut = CutOut(request, *picture);
            if (!cut) return false;
            // Stored without the options, so that the same cut with other option words can start
            // from here. `picture` must then be pointed at the new slot.
            source = Keep(std::move(*cut), request.Key(false, kNatural));
            special.reset();
            picture = &PicBuf(*source).picture;
        }
        if (options.Transforms()) {
            std::optional<Surface> changed = Transform(request, *picture);
            if (!changed) return false;
            source = Keep(std::move(*changed), request.Key(true, kNatural));
            special.reset();
            picture = &PicBuf(*source).picture;
        }
    }

    Size size = request.size;
    if (size.width == kDefaultSize) size.width = picture->width();
    if (size.height == kDefaultSize) size.height = picture->height();
    const Point at = Placement(request, size);
    const Rect drawn = Rect::At(at, size);
    // Edges that merely touch do not count as overlap: at x = -32 a picture 32 wide ends at 0 and
    // is off, at -31 one column shows.
    const bool offTarget = at.x >= canvas.width() || at.y >= canvas.height() || at.x + size.width < 1 ||
                           at.y + size.height < 1 || size.width < 1 || size.height < 1;
    const bool stretched = size != picture->size();
    // A copy found filtered but unstretched is stretched straight onto the target and not stored,
    // unless the drawing is off the target.
    const bool keepStretched = Qel::KeepStretchedImage && (stage != Stage::Natural || offTarget);
    // A size below one has no pixels to keep, so no stretched copy is made for it.
    if (stretched && keepStretched && size.width <= kSmall && size.height <= kSmall && size.width >= 1 &&
        size.height >= 1) {
        Surface copy{size.width, size.height};
        // Stretched without a see-through colour, so those pixels stay in the copy. CopyOnto then
        // finds equal sizes and applies the colour during a plain copy.
        Stretch(copy, copy.bounds(), *picture, picture->bounds());
        source = Keep(std::move(copy), request.Key(true, size));
        special.reset();
        picture = &PicBuf(*source).picture;
    }
    // Returns only after the caching above, so a drawing placed off the target still prepares its
    // copies for later ones. Nothing is marked as drawn.
    if (offTarget) return true;
    CopyOnto(canvas.surface, drawn, *picture, options.transparent);
    Bookkeep(options, drawn);
    return true;
}

}  // namespace

namespace {
// Far beyond any target, yet far enough from the limits of int that a corner plus a size stays exact.
constexpr int kFarAway = 1 << 29;
// With both held to 2^29, a corner plus a size is at most 2^30, well inside int.
int Limited(int value) { return value == kDefaultSize ? value : std::clamp(value, -kFarAway, kFarAway); }
}  // namespace

bool DrawPicture(Text& name, int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                 int sourceHeight, TextView options) {
    x = Limited(x);
    y = Limited(y);
    width = Limited(width);
    height = Limited(height);
    sourceX = Limited(sourceX);
    sourceY = Limited(sourceY);
    if (name.empty() || name == u"-.bmp" || name == u"EFFECT_Void.bmp") return false;
    // Must come before the words are read: a number among them replaces white, and a colour from
    // an earlier drawing must not linger.
    GUI::TransparentColor = kWhite;
    const Options read = ReadOptions(options);
    Request request{name, {x, y}, {width, height}, sourceX, sourceY, sourceWidth, sourceHeight, read};
    return Draw(request);
}

void ResetPictureDrawing() {
    ResetPictureFinder();
    InitPicBuf();
    // With 0 here, the first quarter turn of a square picture is exact and not sampled.
    LastRotationAngle = 0;
}

}  // namespace qel::GUI
