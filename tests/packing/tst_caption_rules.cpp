// SPDX-License-Identifier: GPL-3.0-or-later
// The caption rules: what the editor shows beside a picture and what
// lumora-pak refuses or warns about, and reading a teacher's text files.

#include "packing/CaptionRules.h"
#include "packing/TextInput.h"

#include "data/CaptionLine.h"
#include "data/Cp1250.h"

#include <QtTest>

using namespace lumora;
using namespace lumora::packing;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(lumora::packing::CaptionCheck::Level)

namespace {

const QString kEurope = u"00000100000"_s;

} // namespace

class TestCaptionRules : public QObject {
    Q_OBJECT

private slots:
    void namesAreTrimmedAndInCapitals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("Polish letters") << u"żółw błotny"_s << u"ŻÓŁW BŁOTNY"_s;
        QTest::newRow("every Polish letter") << u"ąćęłńóśźż"_s << u"ĄĆĘŁŃÓŚŹŻ"_s;
        QTest::newRow("blanks at the ends") << u"  lew \t"_s << u"LEW"_s;
        QTest::newRow("already right") << u"LIS-FENEK"_s << u"LIS-FENEK"_s;
        QTest::newRow("nothing") << u"   "_s << QString();
    }
    void namesAreTrimmedAndInCapitals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QCOMPARE(normaliseName(typed), name);
    }

    // Each row: what the check must say (a part of its message) and at
    // which level; an empty part means the caption is sound.
    void checksOfOneCaption_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("says");
        QTest::addColumn<CaptionCheck::Level>("level");
        const auto E = CaptionCheck::Error;
        const auto W = CaptionCheck::Warning;
        QTest::newRow("sound") << kEurope << u"ŻUBR"_s << u"największy ssak Europy - i ciężki"_s << QString() << E;
        QTest::newRow("hyphen in the name") << kEurope << u"LIS-FENEK"_s << u"lis pustyni"_s << QString() << E;
        QTest::newRow("no name") << kEurope << u" "_s << u"opis"_s << u"Brak nazwy"_s << E;
        QTest::newRow("name holding \" - \"") << kEurope << u"LIS - POLARNY"_s << u"opis"_s << u"„ - ”"_s << E;
        QTest::newRow("name ending in \" -\"") << kEurope << u"LIS -"_s << u"opis"_s << u"„ - ”"_s << E;
        QTest::newRow("control character") << kEurope << u"KOT\x01"_s << u"opis"_s << u"niewidoczny znak"_s << E;
        QTest::newRow("tab in the description") << kEurope << u"KOT"_s << u"a\tb"_s << u"tabulator"_s << E;
        QTest::newRow("lower case") << kEurope << u"Lis"_s << u"opis"_s << u"„LIS”"_s << W;
        QTest::newRow("blank at the end") << kEurope << u"LEW "_s << u"opis"_s << u"„LEW”"_s << W;
        QTest::newRow("not in Windows-1250") << kEurope << u"KOT"_s << u"A → B"_s << u"„→”"_s << E;
        QTest::newRow("no description") << kEurope << u"KOT"_s << u""_s << u"Brak opisu"_s << E;
        QTest::newRow("too long for the continents game")
            << kEurope << u"KOT"_s << QString(298, u'x') << u"jest 304"_s << W;
        QTest::newRow("just fits") << kEurope << u"KOT"_s << QString(294, u'x') << QString() << W;
        QTest::newRow("long name") << kEurope << QString(25, u'A') << u"opis"_s << u"25 znaków"_s << W;
        QTest::newRow("no region") << u"00000000000"_s << u"KOT"_s << u"opis"_s << u"żadnego obszaru"_s << W;
        QTest::newRow("short code") << u"0000010000"_s << u"KOT"_s << u"opis"_s << u"11 znaków"_s << E;
        QTest::newRow("code with a 2") << u"00000200000"_s << u"KOT"_s << u"opis"_s << u"11 znaków"_s << E;
    }
    void checksOfOneCaption()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, says);
        QFETCH(CaptionCheck::Level, level);
        const QList<CaptionCheck> checks = checkCaption(code, name, description);
        QStringList messages;
        for (const CaptionCheck& c : checks)
            messages.append(c.message);
        if (says.isEmpty()) {
            QVERIFY2(checks.isEmpty(), qPrintable(messages.join('\n')));
            return;
        }
        QCOMPARE(checks.size(), 1);
        QVERIFY2(checks[0].message.contains(says), qPrintable(checks[0].message));
        QCOMPARE(checks[0].level, level);
        QCOMPARE(hasError(checks), level == CaptionCheck::Error);
    }

    // Whatever name passes the checks comes back whole from the line the
    // activities read, whatever the description holds.
    void soundCaptionsComeBackFromTheirLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("plain") << u"ŁOŚ"_s << u"jeleniowaty"_s;
        QTest::newRow("hyphen in the name") << u"KOZA-ŚRUBOROGA"_s << u"żyje w górach"_s;
        QTest::newRow("dashes in the description") << u"SOWA"_s << u"ptak - drapieżny - nocny"_s;
        QTest::newRow("name ending in a hyphen") << u"X-"_s << u"opis"_s;
    }
    void soundCaptionsComeBackFromTheirLine()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QVERIFY(!hasError(checkCaption(kEurope, name, description)));
        const QString line = captionLine(kEurope, name, description);
        QVERIFY(checkCaptionLine(line).isEmpty());
        const CaptionLine c = splitCaptionLine(line);
        QCOMPARE(c.code, kEurope);
        QCOMPARE(c.name, name);
        QCOMPARE(c.description, description);
    }

    // A character the caption file can't hold is named in words, with the
    // field, the words before it and what to type instead; an emoji is named
    // and never drawn, and is one character however many code points it has.
    void charactersInTeachersWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("says");
        QTest::addColumn<QString>("neverShows");
        QTest::newRow("arrow") << u"KOT"_s << u"Ryby z tej rzeki płyną → w dół"_s
                               << QStringList { u"W opisie, po „…"_s, u"rzeki płyną ”"_s, u"strzałka „→”"_s, u"wpisz zamiast niego „->”"_s }
                               << u"U+"_s;
        QTest::newRow("emoji in the name") << u"LIS🦊"_s << u"opis"_s
                                           << QStringList { u"W nazwie, po „LIS”"_s, u"emotikona (obrazek: lis)"_s, u"usuń go"_s }
                                           << u"🦊"_s;
        QTest::newRow("emoji of several code points")
            << u"KOT"_s << u"👨‍👩‍👧 na spacerze"_s << QStringList { u"na początku: emotikona (obrazek)"_s } << u"niewidoczny"_s;
        QTest::newRow("letter with a mark") << u"KOT"_s << u"jak jaguar z España"_s
                                            << QStringList { u"litera „ñ”"_s, u"wpisz zamiast niego „n”"_s } << u"U+"_s;
        QTest::newRow("Greek letter") << u"KOT"_s << u"Ωmega"_s << QStringList { u"grecka litera „Ω”"_s } << u"U+"_s;
        QTest::newRow("zero-width space") << u"KOT"_s << u"ab\u200Bcd"_s
                                          << QStringList { u"niewidoczna spacja"_s, u"tuż za „b” i naciśnij Delete"_s }
                                          << u"U+"_s;
    }
    void charactersInTeachersWords()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QStringList, says);
        QFETCH(QString, neverShows);
        const QList<CaptionCheck> checks = checkCaption(kEurope, name, description);
        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks[0].level, CaptionCheck::Error);
        for (const QString& part : says)
            QVERIFY2(checks[0].message.contains(part), qPrintable(checks[0].message));
        QVERIFY2(!checks[0].message.contains(neverShows), qPrintable(checks[0].message));
    }

    void checksOfASet_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<QString>("says");
        QTest::newRow("none") << 0 << u"żadnego"_s;
        QTest::newRow("one") << 1 << u"1 obrazek. Gdy obrazków jest mniej niż 17, w grach szybko powtarzają się te same zdjęcia; dodaj jeszcze 16 obrazków."_s;
        QTest::newRow("two") << 2 << u"2 obrazki."_s;
        QTest::newRow("twelve") << 12 << u"12 obrazków. Gdy obrazków jest mniej niż 17"_s;
        QTest::newRow("fifteen") << 15 << u"dodaj jeszcze 2 obrazki."_s;
        QTest::newRow("sixteen") << 16 << u"dodaj jeszcze 1 obrazek."_s;
        QTest::newRow("seventeen") << 17 << QString();
        QTest::newRow("99, the last one a number box takes") << 99 << QString();
        QTest::newRow("100") << 100 << u"100 obrazków, a w grach można wpisać numer obrazka tylko do 99"_s;
        QTest::newRow("132") << 132 << u"132 obrazki"_s;
    }
    void checksOfASet()
    {
        QFETCH(int, pictures);
        QFETCH(QString, says);
        const QList<CaptionCheck> checks = checkSet(pictures);
        if (says.isEmpty()) {
            QVERIFY(checks.isEmpty());
            return;
        }
        QCOMPARE(checks.size(), 1);
        QVERIFY2(checks[0].message.contains(says), qPrintable(checks[0].message));
        QCOMPARE(checks[0].level, pictures == 0 ? CaptionCheck::Error : CaptionCheck::Warning);
    }

    // The forms checkSet does not reach, as the packer's summaries use them.
    void polishCounts()
    {
        const auto count = [](int n) { return polishCount(n, u"obrazek"_s, u"obrazki"_s, u"obrazków"_s); };
        QCOMPARE(count(0), u"0 obrazków"_s);
        QCOMPARE(count(22), u"22 obrazki"_s);
        QCOMPARE(count(104), u"104 obrazki"_s);
        QCOMPARE(count(112), u"112 obrazków"_s);
        QCOMPARE(count(121), u"121 obrazków"_s);
    }

    void teachersTextsInEitherEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");  // empty: refused
        QTest::addColumn<QString>("error"); // part of the refusal
        const QString polish = u"ŻUBR - żyje w Białowieży\r\nŻÓŁW - gad\r\n"_s;
        QTest::newRow("UTF-8") << polish.toUtf8() << polish << QString();
        QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF") + polish.toUtf8() << polish << QString();
        QTest::newRow("Windows-1250") << encodeCp1250(polish).value() << polish << QString();
        QTest::newRow("Windows-1250 forming a UTF-8 pair") << encodeCp1250(u"ŻÓŁW"_s).value() << u"ŻÓŁW"_s << QString();
        QByteArray damaged = polish.toUtf8();
        damaged.insert(damaged.indexOf("gad"), '\xB3');
        QTest::newRow("UTF-8 with a stray byte, CR LF") << damaged << QString() << u"T.txt, wiersz 2, bajt 11 (0xB3"_s;
        QByteArray cut = polish.toUtf8();
        cut.replace(QByteArray("\xC5\xBC"), QByteArray("\xC5")); // the first "ż" loses its second byte
        QTest::newRow("UTF-8 letter cut short") << cut << QString() << u"wiersz 1, bajt 9 (0xC5, po „ŻUBR - ”)"_s;
    }
    void teachersTextsInEitherEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QString, error);
        auto read = readTeacherText(bytes, u"T.txt"_s);
        if (error.isEmpty()) {
            QVERIFY(read.ok());
            QCOMPARE(*read, text);
        } else {
            QVERIFY(!read.ok());
            QVERIFY2(read.error().message.contains(error), qPrintable(read.error().message));
        }
    }
};

QTEST_GUILESS_MAIN(TestCaptionRules)
#include "tst_caption_rules.moc"
