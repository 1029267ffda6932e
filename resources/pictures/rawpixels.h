#pragma once

// Pictures as ready pixels: a width and a height (32 bits each, little
// endian) and then the rows of premultiplied ARGB pixels, 32 bits each in
// the byte order of the machine that built the program, with no padding.
// The build draws the pictures into this form so that showing one is a
// copy; it is read from the program's own resources, but a short or
// mismatched file still gives a null image rather than a read past its end.

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <cstring>

namespace zarvane {

inline constexpr qsizetype kRawPixelsHeader = 8;
// Far above any picture of the program; it keeps the size arithmetic small.
inline constexpr quint32 kRawPixelsMaxSide = 4096;

inline QByteArray encodeRawPixels(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    QByteArray bytes(kRawPixelsHeader + rowBytes * image.height(), Qt::Uninitialized);
    qToLittleEndian(quint32(image.width()), bytes.data());
    qToLittleEndian(quint32(image.height()), bytes.data() + 4);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(bytes.data() + kRawPixelsHeader + y * rowBytes, image.constScanLine(y),
            size_t(rowBytes));
    return bytes;
}

inline QImage decodeRawPixels(QByteArrayView bytes)
{
    if (bytes.size() < kRawPixelsHeader)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes.data());
    const quint32 height = qFromLittleEndian<quint32>(bytes.data() + 4);
    if (width == 0 || height == 0 || width > kRawPixelsMaxSide || height > kRawPixelsMaxSide)
        return {};
    const qsizetype rowBytes = qsizetype(width) * 4;
    if (bytes.size() != kRawPixelsHeader + rowBytes * qsizetype(height))
        return {};
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(
            image.scanLine(y), bytes.data() + kRawPixelsHeader + y * rowBytes, size_t(rowBytes));
    return image;
}

} // namespace zarvane
