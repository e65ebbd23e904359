#include "platform/graphics/ImageFile.h"

#include <QBuffer>
#include <QImageReader>

#include <string>

QImage ReadImageFile(quenlo::TStream& stream, const char* format) {
    std::string bytes(std::size_t(stream.Size() - stream.Position()), '\0');
    stream.ReadBuffer(bytes.data(), std::int64_t(bytes.size()));
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    QImage image;
    reader.read(&image);
    return image;
}
