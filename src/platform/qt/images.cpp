/*
 * Turns encoded picture bytes into a surface and a surface into PNG bytes, both by way of the
 * toolkit's image type; bytes that do not decode give an empty optional and no error.
 */
#include <QBuffer>
#include <QImage>

#include "platform/images.h"
#include "platform/qt/glue.h"

namespace qel {

std::optional<Surface> DecodeImage(std::string_view bytes) {
    qt::EnsureApplication();
    QImage image;
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    if (!image.loadFromData(data, static_cast<int>(bytes.size())) || image.isNull()) return std::nullopt;
    return qt::SurfaceOf(image);
}

std::string EncodePng(const Surface& surface) {
    qt::EnsureApplication();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    qt::ImageOf(surface).save(&buffer, "PNG");
    return bytes.toStdString();
}

}  // namespace qel
