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

// The picture's size, or an empty size when `bytes` are too short, too long
// or declare a side of 0 or above the limit.
inline QSize rawPixelsSize(QByteArrayView bytes)
{
    if (bytes.size() < kRawPixelsHeader)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes.data());
    const quint32 height = qFromLittleEndian<quint32>(bytes.data() + 4);
    if (width == 0 || height == 0 || width > kRawPixelsMaxSide || height > kRawPixelsMaxSide)
        return {};
    if (bytes.size() != kRawPixelsHeader + qsizetype(width) * 4 * qsizetype(height))
        return {};
    return { int(width), int(height) };
}

inline QImage decodeRawPixels(QByteArrayView bytes)
{
    const QSize size = rawPixelsSize(bytes);
    if (size.isEmpty())
        return {};
    const qsizetype rowBytes = qsizetype(size.width()) * 4;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(
            image.scanLine(y), bytes.data() + kRawPixelsHeader + y * rowBytes, size_t(rowBytes));
    return image;
}

// An image that reads its pixels from `bytes` themselves, which must outlive
// it (the program's own resources do). Null where the bytes are not a
// picture, or not aligned for 32-bit pixels.
inline QImage viewRawPixels(QByteArrayView bytes)
{
    const QSize size = rawPixelsSize(bytes);
    const auto *pixels = reinterpret_cast<const uchar *>(bytes.data()) + kRawPixelsHeader;
    if (size.isEmpty() || reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0)
        return {};
    return { pixels, size.width(), size.height(), qsizetype(size.width()) * 4,
        QImage::Format_ARGB32_Premultiplied };
}

} // namespace zarvane
