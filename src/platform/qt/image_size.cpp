#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "platform/image_size.h"
#include "platform/qt/glue.h"

namespace qel {
namespace {

std::uint32_t Unsigned(std::string_view bytes, std::size_t at, int size, bool bigEndian) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(bigEndian ? i : size - 1 - i)]);
        value = value << 8 | byte;
    }
    return value;
}

/// The formats whose headers say their size plainly are read here, since a decoder may refuse a
/// size it finds too large before telling it.
std::optional<Size> HeaderSize(std::string_view bytes) {
    if (bytes.size() >= 26 && bytes.starts_with("BM")) {
        // The oldest header, of 12 bytes, holds the size in two 16-bit words; read as the later
        // headers' 32-bit words, a small picture of that kind would seem far too large to keep.
        if (Unsigned(bytes, 14, 4, false) == 12) {
            return Size{static_cast<int>(Unsigned(bytes, 18, 2, false)),
                        static_cast<int>(Unsigned(bytes, 20, 2, false))};
        }
        // Heights are negative for rows from the top; the most negative has no positive twin.
        const auto extent = [&](std::size_t at) {
            const auto value = static_cast<std::int32_t>(Unsigned(bytes, at, 4, false));
            return static_cast<int>(std::min<std::int64_t>(std::abs(std::int64_t{value}), INT32_MAX));
        };
        return Size{extent(18), extent(22)};
    }
    if (bytes.size() >= 24 && bytes.starts_with("\x89PNG")) {
        return Size{static_cast<int>(Unsigned(bytes, 16, 4, true) & 0x7FFFFFFF),
                    static_cast<int>(Unsigned(bytes, 20, 4, true) & 0x7FFFFFFF)};
    }
    if (bytes.size() >= 10 && bytes.starts_with("GIF")) {
        return Size{static_cast<int>(Unsigned(bytes, 6, 2, false)), static_cast<int>(Unsigned(bytes, 8, 2, false))};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Size> DeclaredImageSize(std::string_view bytes) {
    if (const auto size = HeaderSize(bytes)) return size;
    qt::EnsureApplication();
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid()) return std::nullopt;
    return Size{size.width(), size.height()};
}

}  // namespace qel
