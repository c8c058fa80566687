/*
 * Decodes downloaded banner bytes into an image. Pictures above the pixel cap are refused, and
 * larger ones than the decoded box are read scaled into it. Any failure gives ok false and a null
 * image.
 */
#include "gui/online/BannerImage.h"

#include <QBuffer>
#include <QImageReader>

namespace BannerImage {

Decoded decode(const QByteArray &data)
{
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A picture whose header lies about its size still cannot take more than this.
    reader.setAllocationLimit(int(kMaxSourcePixels * 8 / (1024LL * 1024)));
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxSourcePixels)
        return {};
    if (size.width() > kMaxDecodedSize.width() || size.height() > kMaxDecodedSize.height())
        reader.setScaledSize(size.scaled(kMaxDecodedSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    Decoded result;
    result.ok = reader.read(&result.image);
    if (!result.ok)
        result.image = QImage();
    return result;
}

} // namespace BannerImage
