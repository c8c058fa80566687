/*
 * Checks the fake desktop's two routines directly: copying text trims the blanks and line breaks
 * around it, and opening an item passes a web address through unchanged, turns a path into a local
 * file URL and opens nothing for an empty item.
 */
#include "FakeDesktop.h"

#include <QTest>

// What every window hands to the desktop goes through the same two routines.
class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void copyTextTrims();
    void openExternally_data();
    void openExternally();
};

void TestDesktop::copyTextTrims()
{
    FakeDesktop desktop;
    desktop.copyText(QStringLiteral("\r\n  code \r\n"));
    QCOMPARE(desktop.clipboard, QStringLiteral("code"));
}

void TestDesktop::openExternally_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QList<QUrl>>("opened");
    QTest::newRow("web address") << "https://site.example/a?b=1"
                                 << QList<QUrl>{QUrl(QStringLiteral("https://site.example/a?b=1"))};
    QTest::newRow("folder") << "/tmp/q/" << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/q/"))};
    // An empty item must leave the list of opened addresses empty, not add an empty URL.
    QTest::newRow("nothing") << "" << QList<QUrl>{};
}

void TestDesktop::openExternally()
{
    QFETCH(QString, item);
    QFETCH(QList<QUrl>, opened);
    FakeDesktop desktop;
    desktop.openExternally(item);
    QCOMPARE(desktop.openedUrls, opened);
}

QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
