// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: every window shows it, at every size it is asked for,
// and the .ico file of the Windows programs holds each size the build renders.
#include "app/program_icon.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <vector>

namespace {

// The icon's background and the transparent corners outside its rounded square.
constexpr QRgb kFill = qRgb(0xee, 0xf3, 0xf8);

const std::vector<int> kSizes{DILATANY_ICON_SIZES};

bool Near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 2 && qAbs(qGreen(a) - qGreen(b)) <= 2 && qAbs(qBlue(a) - qBlue(b)) <= 2;
}

// The picture of the icon, not an empty or a wrong one: the corner is clear,
// a point of the background inside the frame has the background's colour.
void CheckPicture(const QImage &image, int size)
{
    QCOMPARE(image.size(), QSize(size, size));
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(argb.pixel(0, 0)), 0);
    const QRgb inside = argb.pixel(size * 12 / 64, size * 12 / 64);
    QCOMPARE(qAlpha(inside), 255);
    QVERIFY2(Near(inside, kFill), qPrintable(QString::number(inside, 16)));
}

} // namespace

class ProgramIconTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void the_icon_has_every_size()
    {
        const QIcon icon = dilatany::app::ProgramIcon();
        QVERIFY(!icon.isNull());
        for (const int size : kSizes) {
            const QPixmap pixmap = icon.pixmap(QSize(size, size));
            QVERIFY2(!pixmap.isNull(), qPrintable(QString::number(size)));
            CheckPicture(pixmap.toImage(), size);
        }
    }

    void every_window_shows_it()
    {
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        QVERIFY(app != nullptr);
        dilatany::app::InstallProgramIcon(*app);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Dilatany"));
        window.show();
        const QImage shown = window.windowIcon().pixmap(QSize(32, 32)).toImage();
        const QImage expected = dilatany::app::ProgramIcon().pixmap(QSize(32, 32)).toImage();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
    }

    void the_ico_file_holds_every_size()
    {
        QImageReader reader(QStringLiteral(DILATANY_TEST_ICO));
        if (!QImageReader::supportedImageFormats().contains("ico"))
            QSKIP("This Qt reads no .ico files (the Windows build leaves that out)");
        QCOMPARE(reader.imageCount(), static_cast<int>(kSizes.size()));
        std::vector<int> found;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            found.push_back(image.width());
            CheckPicture(image, image.width());
        }
        QCOMPARE(found, kSizes);
    }
};

QTEST_MAIN(ProgramIconTest)
#include "tst_program_icon.moc"
