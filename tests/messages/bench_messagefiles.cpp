/*
 * Times three steps on 10,000 messages: reading a text file into a MessageGrid, encoding that grid
 * as a data file, and decoding the data file again. initTestCase builds the shared inputs once, so
 * each benchmark times only its own step.
 */
#include "messages/DataFileCodec.h"
#include "messages/MessageGrid.h"
#include "messages/TextFileCodec.h"

#include <QTest>

// Long lists: importing, saving and loading 10,000 messages must stay well clear of quadratic time.
class BenchMessageFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importTextFile();
    void writeDataFile();
    void readDataFile();

private:
    QByteArray m_textFile;
    MessageGrid m_grid;
    QByteArray m_dataFile;
};

void BenchMessageFiles::initTestCase()
{
    QStringList lines;
    for (int i = 0; i < 10000; ++i)
        lines << QStringLiteral("Message number %1, come back soon").arg(i);
    // With 2,000 repeated lines the input holds 12,000 lines, yet the grid must end up with 10,000
    // messages.
    lines += lines.mid(0, 2000); // repeated lines are checked and skipped
    m_textFile = TextFileCodec::encodeLines(lines);
    m_grid.appendNew(lines, false);
    QCOMPARE(m_grid.messageCount(), 10000);
    m_dataFile = DataFileCodec::encode(m_grid);
}

void BenchMessageFiles::importTextFile()
{
    QBENCHMARK {
        MessageGrid g;
        g.appendNew(TextFileCodec::readLines(m_textFile), false);
    }
}

void BenchMessageFiles::writeDataFile()
{
    QByteArray bytes;
    QBENCHMARK {
        bytes = DataFileCodec::encode(m_grid);
    }
    // Comparing with the bytes made in initTestCase also checks that encoding gives the same
    // result each time.
    QCOMPARE(bytes, m_dataFile);
}

void BenchMessageFiles::readDataFile()
{
    QBENCHMARK {
        MessageGrid g;
        QString error;
        QVERIFY(DataFileCodec::decode(m_dataFile, "bench.spbd", &g, &error));
    }
}

QTEST_GUILESS_MAIN(BenchMessageFiles)
#include "bench_messagefiles.moc"
