// SPDX-License-Identifier: GPL-3.0-or-later
// Renders an SVG drawing into a PNG for a build that has no Qt SVG:
//   dilatany-render-drawing IN.svg OUT.png AREA_WIDTH AREA_HEIGHT SCALE
// The drawing is fitted into AREA_WIDTH x AREA_HEIGHT with its proportions
// kept, as the window shows it, and rendered at SCALE times that size on white.
//
// And the program's icon for Windows:
//   dilatany-render-drawing --icon IN.svg OUT.ico PNG_PREFIX SIZE...
// renders the SVG on a transparent background at each SIZE (pixels, 1 to
// 256) into one .ico file, and each size also as PNG_PREFIX-SIZE.png, for the
// window icon of a Qt without Qt SVG.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void PutLe16(QByteArray &out, int value)
{
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

void PutLe32(QByteArray &out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xff));
}

// One image of the icon as Windows stores it. Below 256 pixels a 32-bit
// device-independent bitmap: BITMAPINFOHEADER with twice the height (the
// colour rows and the AND mask), the rows bottom up in BGRA, then the 1-bit
// mask, each of its rows padded to 4 bytes. At 256 pixels a PNG, which every
// Windows since Vista reads there and which keeps the file small.
QByteArray IconImage(const QImage &image)
{
    QByteArray data;
    const int size = image.width();
    if (size >= 256) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return data;
    }
    const int maskStride = ((size + 31) / 32) * 4;
    PutLe32(data, 40);
    PutLe32(data, static_cast<std::uint32_t>(size));
    PutLe32(data, static_cast<std::uint32_t>(2 * size));
    PutLe16(data, 1);  // planes
    PutLe16(data, 32); // bits per pixel
    PutLe32(data, 0);  // BI_RGB
    PutLe32(data, static_cast<std::uint32_t>(size * size * 4 + maskStride * size));
    PutLe32(data, 0);
    PutLe32(data, 0);
    PutLe32(data, 0);
    PutLe32(data, 0);
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = size - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            data.append(static_cast<char>(qBlue(row[x])));
            data.append(static_cast<char>(qGreen(row[x])));
            data.append(static_cast<char>(qRed(row[x])));
            data.append(static_cast<char>(qAlpha(row[x])));
        }
    }
    // The mask: 1 where the pixel is fully transparent.
    for (int y = size - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        QByteArray mask(maskStride, '\0');
        for (int x = 0; x < size; ++x)
            if (qAlpha(row[x]) == 0)
                mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
        data.append(mask);
    }
    return data;
}

int RenderIcon(const char *svgPath, const char *icoPath, const char *pngPrefix, const std::vector<int> &sizes)
{
    QSvgRenderer renderer(QString::fromLocal8Bit(svgPath));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read the icon %s\n", svgPath);
        return 1;
    }
    std::vector<QByteArray> images;
    for (const int size : sizes) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
        const QString png = QString::fromLocal8Bit(pngPrefix) + QStringLiteral("-%1.png").arg(size);
        if (!straight.save(png, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
            return 1;
        }
        images.push_back(IconImage(straight));
    }
    // ICONDIR, one ICONDIRENTRY per image, then the images.
    QByteArray ico;
    PutLe16(ico, 0);
    PutLe16(ico, 1); // an icon, not a cursor
    PutLe16(ico, static_cast<int>(sizes.size()));
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int size = sizes[i];
        ico.append(static_cast<char>(size >= 256 ? 0 : size)); // 0 stands for 256
        ico.append(static_cast<char>(size >= 256 ? 0 : size));
        ico.append('\0'); // no palette
        ico.append('\0');
        PutLe16(ico, 1);  // planes
        PutLe16(ico, 32); // bits per pixel
        PutLe32(ico, static_cast<std::uint32_t>(images[i].size()));
        PutLe32(ico, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const QByteArray &image : images)
        ico.append(image);
    QFile file(QString::fromLocal8Bit(icoPath));
    if (!file.open(QIODevice::WriteOnly) || file.write(ico) != ico.size() || !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", icoPath);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // No display is needed to paint into an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc >= 2 && QByteArray(argv[1]) == "--icon") {
        std::vector<int> sizes;
        for (int i = 5; i < argc; ++i) {
            const int size = std::atoi(argv[i]);
            if (size < 1 || size > 256) {
                std::fprintf(stderr, "an icon size is 1 to 256 pixels, not %s\n", argv[i]);
                return 2;
            }
            sizes.push_back(size);
        }
        if (sizes.empty()) {
            std::fprintf(stderr, "usage: %s --icon IN.svg OUT.ico PNG_PREFIX SIZE...\n", argv[0]);
            return 2;
        }
        return RenderIcon(argv[2], argv[3], argv[4], sizes);
    }
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s IN.svg OUT.png AREA_WIDTH AREA_HEIGHT SCALE\n", argv[0]);
        return 2;
    }
    const int areaWidth = std::atoi(argv[3]);
    const int areaHeight = std::atoi(argv[4]);
    const int scale = std::atoi(argv[5]);
    if (areaWidth <= 0 || areaHeight <= 0 || scale <= 0) {
        std::fprintf(stderr, "the area and the scale must be positive whole numbers\n");
        return 2;
    }

    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read the drawing %s\n", argv[1]);
        return 1;
    }
    const QSize fitted = renderer.defaultSize().scaled(areaWidth, areaHeight, Qt::KeepAspectRatio);
    QImage image(fitted * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
