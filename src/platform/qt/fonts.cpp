#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

#include <array>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "base/cp932.h"
#include "platform/fonts.h"
#include "platform/qt/drawn_text.h"
#include "platform/qt/glue.h"

namespace qel {
namespace {

enum class Face : std::uint8_t { Gothic, Mincho };

/// The families that authors name, with what stands in for each where the ＭＳ fonts are missing.
struct KnownFamily {
    TextView name;
    TextView otherName;
    TextView standIn;
    Face face;
    bool fixedPitch;
};

constexpr std::array kKnownFamilies{
    KnownFamily{u"ＭＳ ゴシック", u"MS Gothic", u"IPAGothic", Face::Gothic, true},
    KnownFamily{u"ＭＳ Ｐゴシック", u"MS PGothic", u"IPAPGothic", Face::Gothic, false},
    KnownFamily{u"ＭＳ 明朝", u"MS Mincho", u"IPAMincho", Face::Mincho, true},
    KnownFamily{u"ＭＳ Ｐ明朝", u"MS PMincho", u"IPAPMincho", Face::Mincho, false},
    KnownFamily{u"ＭＳ ＵＩ Ｇｏｔｈｉｃ", u"MS UI Gothic", u"IPAPGothic", Face::Gothic, false},
};

const KnownFamily* Known(TextView name) {
    for (const KnownFamily& family : kKnownFamilies) {
        if (name == family.name || EqualsIgnoringCase(name, family.otherName)) return &family;
    }
    return nullptr;
}

bool IsInstalled(TextView family) {
    static const QStringList installed = QFontDatabase::families();
    return installed.contains(qt::ToQString(family), Qt::CaseInsensitive);
}

/// A family the toolkit can draw: the one named, else its stand-in, else a Japanese font of the same look.
Text ResolveAnew(const Font& font) {
    if (const KnownFamily* known = Known(font.name)) {
        for (const TextView candidate : {known->name, known->otherName}) {
            if (IsInstalled(candidate)) return Text{candidate};
        }
        return Text{known->standIn};
    }
    if (IsInstalled(font.name)) return font.name;
    const bool mincho = Contains(font.name, u"明朝") || Contains(ToLower(font.name), u"mincho");
    return mincho ? u"IPAPMincho" : u"IPAPGothic";
}

// Every string drawn and measured asks for its family; the installed fonts never change while the
// program runs, so each name is resolved once.
const Text& Resolve(const Font& font) {
    qt::EnsureApplication();
    static std::unordered_map<Text, Text> resolved;
    if (const auto found = resolved.find(font.name); found != resolved.end()) return found->second;
    return resolved.emplace(font.name, ResolveAnew(font)).first->second;
}

void SetHighBytes(Surface& surface, Rect area) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (Colour& pixel : surface.Row(y).subspan(static_cast<std::size_t>(area.left), area.width())) {
            pixel |= 0xFF000000;
        }
    }
}

/// Points at 96 dots per inch.
int PixelSize(const Font& font) { return std::max(1, static_cast<int>(std::lround(font.points * 96.0 / 72.0))); }

/// The width of a half-width character of a fixed-pitch font; a full-width one is twice as wide.
int HalfWidth(const Font& font) { return (PixelSize(font) + 1) / 2; }

}  // namespace

bool IsFixedPitch(const Font& font) {
    if (const KnownFamily* known = Known(font.name)) return known->fixedPitch;
    qt::EnsureApplication();
    return QFontDatabase::isFixedPitch(qt::ToQString(Resolve(font)));
}

Text InstalledFamily(const Font& font) { return Resolve(font); }

int LineHeight(const Font& font) { return PixelSize(font); }

namespace {

/// What a look-up asks for, without copying the font's name or the text.
struct MeasuredTextView {
    const Font& font;
    TextView text;
};

struct MeasuredText {
    Font font;
    Text text;
    operator MeasuredTextView() const { return {font, text}; }  // NOLINT(google-explicit-constructor)
};

// Transparent, so that a remembered width is found from the caller's font and text as they stand.
struct MeasuredTextHash {
    using is_transparent = void;
    std::size_t operator()(const MeasuredTextView& key) const {
        std::size_t hash = std::hash<TextView>{}(key.text);
        hash = hash * 31 + std::hash<TextView>{}(key.font.name);
        hash = hash * 31 + std::hash<double>{}(key.font.points);
        return hash * 8 + (key.font.bold ? 4 : 0) + (key.font.italic ? 2 : 0) + (key.font.underline ? 1 : 0);
    }
};

struct MeasuredTextEqual {
    using is_transparent = void;
    bool operator()(const MeasuredTextView& left, const MeasuredTextView& right) const {
        return left.text == right.text && left.font == right.font;
    }
};

// Messages and panels measure the same lines again and again, and the toolkit shapes the whole
// string every time; the installed fonts never change while the program runs.
int MeasuredWidth(const Font& font, TextView text) {
    static std::unordered_map<MeasuredText, int, MeasuredTextHash, MeasuredTextEqual> widths;
    constexpr std::size_t kMostRemembered = 8192;
    if (const auto found = widths.find(MeasuredTextView{font, text}); found != widths.end()) return found->second;
    const QFontMetricsF metrics(qt::QtFont(font));
    const int width = static_cast<int>(std::lround(metrics.horizontalAdvance(qt::ToQString(text))));
    if (widths.size() >= kMostRemembered) widths.clear();
    widths.emplace(MeasuredText{font, Text{text}}, width);
    return width;
}

}  // namespace

int TextWidth(const Font& font, TextView text) {
    if (IsFixedPitch(font)) return ByteWidth(text) * HalfWidth(font);
    return MeasuredWidth(font, text);
}

Point DrawText(Surface& surface, Point at, TextView text, const Font& font, Colour colour) {
    return DrawText(surface, at, text, font, colour, surface.bounds());
}

Point DrawText(Surface& surface, Point at, TextView text, const Font& font, Colour colour, Rect clip) {
    const int width = TextWidth(font, text);
    const Point next{at.x + width, at.y};
    clip = Intersection(clip, surface.bounds());
    const Rect touched = Intersection(clip, Rect::At(at, {width, LineHeight(font)}));
    if (text.empty() || touched.empty()) return next;

    // The toolkit blends glyphs as if the high byte were opacity: make it opaque while it draws,
    // with a margin, since italics and tall glyphs reach beyond the line's box.
    const int margin = LineHeight(font);
    const Rect reach = Intersection(clip, {at.x - margin, at.y - margin, at.x + width + margin, at.y + 2 * margin});
    const qt::DrawnLine line{text, font, colour, at, clip, reach};
    qt::DrawnLines::Before before;
    if (qt::LinesDrawn().Reuse(surface, line, before)) return next;
    SetHighBytes(surface, reach);
    // The line leaves nothing outside its reach, as the memory of drawn lines also takes it.
    QImage image = qt::ImageTouching(surface, reach);
    QPainter painter(&image);
    painter.setClipRect(clip.left, clip.top, clip.width(), clip.height());
    painter.setRenderHint(QPainter::TextAntialiasing, font.smooth);
    const QFont qtFont = qt::QtFont(font);
    painter.setFont(qtFont);
    painter.setPen(QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)));

    // The line is exactly as high as the font's size, so the baseline divides it as the font's own
    // ascent and descent do.
    const QFontMetricsF metrics(qtFont);
    const double ascentShare = metrics.ascent() / std::max(1.0, metrics.ascent() + metrics.descent());
    const double baseline = at.y + LineHeight(font) * ascentShare;
    if (IsFixedPitch(font)) {
        // Glyph by glyph on the grid, whatever the font's own advances.
        int x = at.x;
        for (const char16_t c : text) {
            // A blank has no ink; columns padded with blanks cost nothing to draw.
            if (c != u' ') painter.drawText(QPointF(x, baseline), QString(QChar(c)));
            x += ByteWidth(c) * HalfWidth(font);
        }
    } else {
        painter.drawText(QPointF(at.x, baseline), qt::ToQString(text));
    }
    painter.end();
    qt::ClearHighBytes(surface, reach);
    qt::LinesDrawn().Remember(surface, line, std::move(before));
    return next;
}

std::int64_t LinesDrawnFromMemory() { return qt::LinesDrawn().reused(); }
void ForgetDrawnLines() { qt::LinesDrawn().Forget(); }

namespace qt {

namespace {

struct FontHash {
    std::size_t operator()(const Font& font) const {
        std::size_t hash = std::hash<Text>{}(font.name);
        hash = hash * 31 + std::hash<double>{}(font.points);
        return hash * 16 + (font.bold ? 8 : 0) + (font.italic ? 4 : 0) + (font.underline ? 2 : 0) +
               (font.smooth ? 1 : 0);
    }
};

QFont MakeQtFont(const Font& font) {
    QFont qtFont(ToQString(Resolve(font)));
    qtFont.setPixelSize(PixelSize(font));
    qtFont.setBold(font.bold);
    qtFont.setItalic(font.italic);
    qtFont.setUnderline(font.underline);
    qtFont.setStyleStrategy(font.smooth ? QFont::PreferDefault : QFont::NoAntialias);
    qtFont.setHintingPreference(QFont::PreferFullHinting);
    return qtFont;
}

}  // namespace

// Made for every string drawn and every width measured; a font's description is made once.
QFont QtFont(const Font& font) {
    static std::unordered_map<Font, QFont, FontHash> made;
    constexpr std::size_t kMostRemembered = 256;
    if (const auto found = made.find(font); found != made.end()) return found->second;
    if (made.size() >= kMostRemembered) made.clear();
    return made.emplace(font, MakeQtFont(font)).first->second;
}

void ClearHighBytes(Surface& surface, Rect area) {
    area = Intersection(area, surface.bounds());
    for (int y = area.top; y < area.bottom; ++y) {
        for (Colour& pixel : surface.Row(y).subspan(static_cast<std::size_t>(area.left), area.width())) {
            pixel &= 0xFFFFFF;
        }
    }
}

Surface SurfaceOf(const QImage& image) {
    const QImage converted = image.convertToFormat(QImage::Format_RGBX8888);
    Surface surface{converted.width(), converted.height()};
    for (int y = 0; y < converted.height(); ++y) {
        const auto* row = reinterpret_cast<const Colour*>(converted.constScanLine(y));
        std::copy_n(row, converted.width(), surface.Row(y).begin());
    }
    ClearHighBytes(surface, surface.bounds());
    return surface;
}

}  // namespace qt
}  // namespace qel
