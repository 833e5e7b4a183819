#include "data/CaptionLine.h"
#include "data/Cp1250.h"
#include "data/TextLines.h"

#include <QStringDecoder>
#include <QtTest>

using namespace lumora;

class TestText : public QObject {
    Q_OBJECT

private slots:
    // Our table against Qt's ICU-backed codec, where this Qt build has one.
    void tableAgreesWithIcu()
    {
        QStringDecoder icu("windows-1250");
        if (!icu.isValid())
            QSKIP("this Qt has no windows-1250 codec to compare with");
        const QList<int> unassigned { 0x81, 0x83, 0x88, 0x90, 0x98 };
        for (int b = 0; b < 256; ++b) {
            if (unassigned.contains(b))
                continue;
            const QByteArray one(1, char(b));
            QCOMPARE(decodeCp1250(one), QString(icu.decode(one)));
        }
    }

    void everyByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        QCOMPARE(encodeCp1250(decodeCp1250(all)).value(), all);
    }

    void polishLettersMapToTheirBytes()
    {
        const QString letters = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
        QCOMPARE(encodeCp1250(letters).value(),
                 QByteArray("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"));
    }

    void encodingRefusesWhatTheCodePageLacks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::newRow("spanish n") << QString::fromUtf8("Niño") << 3;
        QTest::newRow("emoji") << QString::fromUtf8("ab🦊") << 3;
        QTest::newRow("cyrillic") << QString::fromUtf8("лис") << 1;
    }
    void encodingRefusesWhatTheCodePageLacks()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        auto r = encodeCp1250(text);
        QVERIFY(!r.ok());
        QVERIFY2(r.error().message.contains(QStringLiteral("pozycja %1").arg(position)), qPrintable(r.error().message));
    }

    void detectsUtf8OrFallsBackToCp1250_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("utf-8") << QByteArray("\xC5\x81\x6F\xC5\x9B") << QString::fromUtf8("Łoś");
        QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF\xC5\x81") << QString::fromUtf8("Ł");
        QTest::newRow("windows-1250") << QByteArray("\xA3o\x9C") << QString::fromUtf8("Łoś");
        QTest::newRow("ascii") << QByteArray("Lis") << QString("Lis");
        QTest::newRow("cut utf-8 sequence") << QByteArray("a\xC5") << QString::fromUtf8("aĹ");
    }
    void detectsUtf8OrFallsBackToCp1250()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(decodeUtf8OrCp1250(bytes), text);
    }

    void splitsLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("crlf with final break") << QByteArray("a\r\nb\r\n") << QStringList { "a", "b" };
        QTest::newRow("no final break") << QByteArray("a\r\nb") << QStringList { "a", "b" };
        QTest::newRow("lf") << QByteArray("a\nb\n") << QStringList { "a", "b" };
        QTest::newRow("cr") << QByteArray("a\rb\r") << QStringList { "a", "b" };
        QTest::newRow("lf cr is two breaks") << QByteArray("a\n\rb") << QStringList { "a", "", "b" };
        QTest::newRow("empty line kept") << QByteArray("a\r\n\r\nb") << QStringList { "a", "", "b" };
        QTest::newRow("empty text") << QByteArray() << QStringList {};
        QTest::newRow("break alone") << QByteArray("\r\n") << QStringList { "" };
        QTest::newRow("zero byte ends the text") << QByteArray("a\r\nb\0c\r\nd", 9) << QStringList { "a", "b" };
        QTest::newRow("windows-1250") << QByteArray("\xAF\xF3\xB3w\r\n") << QStringList { QString::fromUtf8("Żółw") };
    }
    void splitsLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(linesFromCp1250(bytes), lines);
    }

    void splitsCaptionLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("usual") << QString::fromUtf8("10000100000 Żubr - największy ssak Europy") << "10000100000"
                               << QString::fromUtf8("Żubr") << QString::fromUtf8("największy ssak Europy");
        QTest::newRow("dash in description") << "00000000001|Lis - rudy - sprytny" << "00000000001" << "Lis"
                                             << "rudy - sprytny";
        QTest::newRow("hyphen inside the name") << "00000000001 LIS-FENEK - lis pustynny" << "00000000001"
                                                << "LIS-FENEK" << "lis pustynny";
        QTest::newRow("no \" - \": first hyphen ends the name") << "00000000001 LIS -rudy" << "00000000001" << "LIS"
                                                                << "rudy";
        QTest::newRow("no dash: all name") << "00000000001 Lis" << "00000000001" << "Lis" << "";
        QTest::newRow("short line") << "0101" << "0101" << "" << "";
    }
    void splitsCaptionLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, description);
        const CaptionLine c = splitCaptionLine(line);
        QCOMPARE(c.code, code);
        QCOMPARE(c.name, name);
        QCOMPARE(c.description, description);
    }

    void checksCaptionLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("problem"); // part of the message, empty for a sound line
        QTest::newRow("sound") << QString::fromUtf8("11000000000 Łoś - duży jeleniowaty") << "";
        QTest::newRow("code too short") << "1100000000 Los - jeleniowaty" << "11";
        QTest::newRow("code has a 2") << "11000000002 Los - jeleniowaty" << "11";
        QTest::newRow("only the code") << "11000000000" << "brakuje";
        QTest::newRow("no spaces round the dash") << "11000000000 Los-jeleniowaty" << "nazwa - opis";
        QTest::newRow("no name") << "11000000000  - jeleniowaty" << "nazwy";
        QTest::newRow("no description") << "11000000000 Los - " << "opisu";
        QTest::newRow("no dash") << "11000000000 Los" << "nazwa - opis";
        QTest::newRow("hyphen inside the name") << "11000000000 LIS-FENEK - lis pustynny" << "";
    }
    void checksCaptionLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, problem);
        const QStringList problems = checkCaptionLine(line);
        if (problem.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        else
            QVERIFY2(problems.join("; ").contains(problem), qPrintable(problems.join("; ")));
    }
};

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
