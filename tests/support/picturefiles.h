#pragma once
// Picture files that are not what they claim, made on the spot: a PNG whose header
// declares any size, a PNG whose pixels are a long run of zeros deflated 160 to one
// (a decompression bomb), a BMP and an ICO with absurd headers.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>

namespace picturefiles {

inline QByteArray be32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray le(quint32 value, int size) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes.left(size);
}

inline quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xffffffff;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

inline QByteArray pngChunk(const char* type, const QByteArray& data) {
    const QByteArray body = QByteArray(type, 4) + data;
    return be32(data.size()) + body + be32(crc32(body));
}

// Deflate's bits, least significant first; Huffman codes go most significant first.
struct BitWriter {
    QByteArray bytes;
    quint32 pending = 0;
    int count = 0;
    void put(quint32 value, int bits) {
        pending |= value << count;
        for (count += bits; count >= 8; count -= 8, pending >>= 8) bytes.append(char(pending));
    }
    void code(quint32 value, int bits) {
        quint32 reversed = 0;
        for (int i = 0; i < bits; ++i) reversed |= ((value >> i) & 1) << (bits - 1 - i);
        put(reversed, bits);
    }
};

// A zlib stream of `size` zero bytes in one block of deflate's fixed codes: a zero,
// then copies of 258 bytes from one back (13 bits each), 160 to one.
inline QByteArray zeroStream(qint64 size) {
    BitWriter out;
    out.put(1, 1);        // the final block,
    out.put(1, 2);        // with the fixed codes
    out.code(0x30, 8);    // a zero
    qint64 left = size - 1;
    for (; left >= 258; left -= 258) {
        out.code(0xc5, 8);  // length 258
        out.code(0, 5);     // distance 1
    }
    for (; left > 0; --left) out.code(0x30, 8);
    out.code(0, 7);  // end of block
    out.put(0, 7);   // to a whole byte
    // The Adler-32 of zeros: its low half stays 1, its high half counts the bytes.
    const auto count = quint32(size % 65521);
    return QByteArray("\x78\x01", 2) + out.bytes + be32(count << 16 | 1);
}

// An RGBA PNG declaring `width` × `height` pixels, its image data `idat`.
inline QByteArray png(quint32 width, quint32 height, const QByteArray& idat) {
    const QByteArray header = be32(width) + be32(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", idat) + pngChunk("IEND", {});
}

// A PNG declaring `side` × `side` pixels with one row of image data.
inline QByteArray pngDeclaring(quint32 side) { return png(side, side, zeroStream(1 + 4 * qint64(side))); }

// A fully zero `side` × `side` RGBA PNG: 4·side² bytes when decoded, a 160th of that
// as a file.
inline QByteArray pngBomb(int side) { return png(side, side, zeroStream(qint64(side) * (1 + 4 * side))); }

// A picture in `format` ("png", "jpg", ...), its pixels a pattern that does not
// compress to nothing.
inline QByteArray encoded(QSize size, const char* format) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// A BMP whose header (`headerSize` long, it says) declares `width` × `height` pixels
// and `bits` bits per pixel, with `pixels` bytes of data after it at `offset`.
inline QByteArray bmp(qint32 width, qint32 height, quint16 bits, quint32 offset, int pixels,
                      quint32 headerSize = 40) {
    QByteArray info = le(headerSize, 4) + le(quint32(width), 4) + le(quint32(height), 4) + le(1, 2) +
                      le(bits, 2) + QByteArray(24, '\0');
    QByteArray file = "BM" + le(quint32(14 + 40 + pixels), 4) + le(0, 4) + le(offset, 4) + info;
    return file + QByteArray(pixels, '\x55');
}

// An ICO whose directory lists `count` pictures, the first one 256 × 256 pixels of 32
// bits, `size` bytes long at `offset`.
inline QByteArray ico(quint16 count, quint32 size, quint32 offset) {
    return le(0, 2) + le(1, 2) + le(count, 2) + QByteArray("\x00\x00\x00\x00", 4) + le(1, 2) +
           le(32, 2) + le(size, 4) + le(offset, 4) + QByteArray(16, '\x01');
}

}  // namespace picturefiles
