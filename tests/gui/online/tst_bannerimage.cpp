/*
 * Checks that BannerImage::decode turns picture bytes into an image inside a fixed box and pixel
 * count, or reports failure with an empty image. Each data row gives the bytes, the expected ok
 * flag and the expected size, and decode() compares both.
 */
#include "gui/online/BannerImage.h"

#include <QBuffer>
#include <QTest>

namespace {

QByteArray encoded(QSize size, const char *format)
{
    // One bit per pixel keeps huge test pictures small in memory.
    QImage image(size, QImage::Format_Mono);
    // Every pixel gets the same bit, so even a 5600 x 5600 picture encodes to few bytes.
    image.fill(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

// Banner bytes from the network become a picture of bounded size, or none.
class TestBannerImage : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
};

void TestBannerImage::decode_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QSize>("decodedSize");
    QTest::newRow("small picture as it is") << encoded(QSize(40, 20), "PNG") << true << QSize(40, 20);
    // 4096 x 4096 is 16,777,216 pixels and still decodes, while 4097 x 4096 fails, so the cap sits
    // exactly there; the accepted picture is then shrunk to 1024 high.
    QTest::newRow("at the pixel cap, scaled") << encoded(QSize(4096, 4096), "PNG") << true << QSize(1024, 1024);
    // The rows imply a box 2048 wide and 1024 high, with the aspect kept and rounded down: 400 x
    // 2048 / 8000 = 102.4 gives 102, and the tall row's 300 x 1024 / 3000 gives 102 too.
    QTest::newRow("wide picture scaled to the box") << encoded(QSize(8000, 400), "PNG") << true << QSize(2048, 102);
    QTest::newRow("tall picture scaled to the box") << encoded(QSize(300, 3000), "PNG") << true << QSize(102, 1024);
    QTest::newRow("5600 x 5600 refused") << encoded(QSize(5600, 5600), "PNG") << false << QSize(0, 0);
    QTest::newRow("one pixel above the cap refused") << encoded(QSize(4097, 4096), "PNG") << false << QSize(0, 0);
    QTest::newRow("no picture") << QByteArray("<html>hi</html>") << false << QSize(0, 0);
    // Only the first 60 bytes are kept, so the stream ends mid-picture and must not yield a
    // partial image.
    QTest::newRow("cut-off picture") << encoded(QSize(400, 400), "PNG").left(60) << false << QSize(0, 0);
}

void TestBannerImage::decode()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, ok);
    QFETCH(QSize, decodedSize);
    const BannerImage::Decoded d = BannerImage::decode(data);
    QCOMPARE(d.ok, ok);
    QCOMPARE(d.image.size(), decodedSize);
}

QTEST_GUILESS_MAIN(TestBannerImage)
#include "tst_bannerimage.moc"
