#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Turns the downloaded banner bytes into a picture of bounded size. A few kilobytes of PNG can
// announce tens of millions of pixels, so the size is read first: pictures above the pixel cap are
// refused, larger ones than the banner can show are read scaled down. Safe on any thread.
namespace BannerImage {

// Largest picture decoded at all (4096 x 4096).
inline constexpr qint64 kMaxSourcePixels = 4096LL * 4096;
// The decoded picture fits in this box, aspect ratio kept; the banner shows far less.
inline constexpr QSize kMaxDecodedSize{2048, 1024};

struct Decoded
{
    bool ok = false; // false: no picture, or one too large
    QImage image;
};

Decoded decode(const QByteArray &data);

} // namespace BannerImage
