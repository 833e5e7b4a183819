// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/naturalists/NaturalistReader.h"
#include "services/ReadAloud.h"
#include "support/Fakes.h"

#include <QtTest>

using namespace lumora;

namespace {

// A small archive in memory: texts name their member, each photo is a
// one-colour picture whose size tells which photo it is.
struct Archive {
    bool present = true;
    QStringList missing;
    bool fallbackPresent = true;
    test::FakeServices fakes;
    QStringList photosRead;

    NaturalistReader::Loaders loaders()
    {
        NaturalistReader::Loaders l;
        l.text = [this](const QString& member) -> std::optional<QStringList> {
            if (!present || missing.contains(member)) {
                fakes.boxes.show(QStringLiteral("Błąd"), QStringLiteral("Problem z odczytem"));
                return std::nullopt;
            }
            return QStringList { QStringLiteral("Tekst ") + member, QStringLiteral("druga linia") };
        };
        l.photo = [this](const QString& member, QImage& into) -> Status {
            photosRead << member;
            if (!present || missing.contains(member))
                return Error { QStringLiteral("Brak pliku ") + member };
            into = QImage(100 + member.size(), 120, QImage::Format_RGB888);
            into.fill(Qt::darkGreen);
            return success();
        };
        l.fallbackText = [this]() -> Result<QStringList> {
            if (!fallbackPresent)
                return Error { QStringLiteral("Nie można otworzyć pliku Wstep.txt") };
            return QStringList { QStringLiteral("Wstęp z pliku") };
        };
        return l;
    }
};

} // namespace

class TestNaturalistReader : public QObject {
    Q_OBJECT
private slots:
    void entries_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("title");
        QTest::newRow("1") << 1 << "Wstep.txt" << "book.jpg" << "WPROWADZENIE";
        QTest::newRow("2 before the common era, no parenthesis") << 2 << "Arystoteles.txt" << "Arystoteles.jpg"
                                                                 << "ARYSTOTELES (384-322 p.n.e.";
        QTest::newRow("3 before the common era") << 3 << "Teofrast.txt" << "Teofrast.jpg"
                                                 << "TEOFRAST Z ERESOS (ok. 371-287 p.n.e.)";
        QTest::newRow("6 no parenthesis") << 6 << "Lamarck.txt" << "book.jpg" << "JEAN-BAPTISTE LAMARCK (1744-1829";
        QTest::newRow("9 no parenthesis") << 9 << "Darwin.txt" << "Darwin.jpg" << "KAROL DARWIN (1809-1882";
        QTest::newRow("11 with Ł") << 11 << "Szafer.txt" << "Szafer.jpg" << "WŁADYSŁAW SZAFER (1886-1970)";
    }
    void entries()
    {
        QFETCH(int, n);
        QFETCH(QString, text);
        QFETCH(QString, photo);
        QFETCH(QString, title);
        Archive a;
        NaturalistReader r(a.fakes.services(), a.loaders());
        r.SelectNaturalist(n);
        QCOMPARE(r.NaturalistTextFile, text);
        QCOMPARE(r.NaturalistPhotoFile, photo);
        QCOMPARE(r.screen().Tytul, title);
    }

    void sixEntriesShareTheBook()
    {
        QStringList shared;
        for (int n = 1; n <= NaturalistCount; ++n)
            if (naturalistEntries()[n - 1].photoFile == QStringLiteral("book.jpg"))
                shared << QString::number(n);
        QCOMPARE(shared, QStringList({ "1", "4", "5", "6", "8", "10" }));
    }

    void outOfRangeKeepsTitleAndClearsNames()
    {
        Archive a;
        NaturalistReader r(a.fakes.services(), a.loaders());
        r.SelectNaturalist(5);
        r.SelectNaturalist(12);
        QVERIFY(r.NaturalistTextFile.isEmpty() && r.NaturalistPhotoFile.isEmpty());
        QCOMPARE(r.screen().Tytul, QStringLiteral("KAROL LINNEUSZ (1707-1778)"));
    }

    void everyShowStartsAtTheIntroduction()
    {
        Archive a;
        NaturalistReader r(a.fakes.services(), a.loaders());
        r.FormShow();
        QVERIFY(r.ListaKomboClick(8).ok()); // Karol Darwin
        QCOMPARE(r.screen().RE.first(), QStringLiteral("Tekst Darwin.txt"));
        QCOMPARE(r.screen().portrait.width(), 100 + int(strlen("Darwin.jpg")));
        r.FormShow();
        QCOMPARE(r.screen().listIndex, 0);
        QCOMPARE(r.screen().Tytul, QStringLiteral("WPROWADZENIE"));
        QCOMPARE(r.screen().RE.first(), QStringLiteral("Tekst Wstep.txt"));
        QCOMPARE(a.photosRead.last(), QStringLiteral("book.jpg"));
        QVERIFY(r.screen().open);
        QVERIFY(a.fakes.boxes.shown.isEmpty());
    }

    // A long text is read only when asked for: even with reading aloud on,
    // choosing an entry reads nothing and stops the entry read before; F5
    // reads the chosen entry's title and text from the start.
    void entryIsReadOnlyOnF5()
    {
        Archive a;
        a.fakes.reading.setSwitch(true);
        NaturalistReader r(a.fakes.services(), a.loaders());
        r.FormShow();
        a.fakes.reading.readAgain();
        QCOMPARE(a.fakes.speech.said, QStringList { QStringLiteral("Wprowadzenie. Tekst Wstep.txt druga linia") });
        QVERIFY(r.ListaKomboClick(8).ok());
        QCOMPARE(a.fakes.speech.stops, 1);
        QCOMPARE(a.fakes.speech.said.size(), 1);
        a.fakes.reading.readAgain();
        QCOMPARE(a.fakes.speech.said.last(), QStringLiteral("%1. Tekst Darwin.txt druga linia").arg(ReadAloud::speakable(r.screen().Tytul)));
    }

    void entrySharingTheBookChangesTheTitle()
    {
        Archive a;
        NaturalistReader r(a.fakes.services(), a.loaders());
        r.FormShow();
        const QImage intro = r.screen().portrait;
        QVERIFY(r.ListaKomboClick(4).ok()); // Karol Linneusz
        QCOMPARE(r.screen().portrait, intro);
        QCOMPARE(r.screen().Tytul, QStringLiteral("KAROL LINNEUSZ (1707-1778)"));
    }

    void archiveMissingShowsBothMessagesAndCloses()
    {
        Archive a;
        a.present = false;
        NaturalistReader r(a.fakes.services(), a.loaders());
        r.FormShow();
        QCOMPARE(a.fakes.boxes.shown.size(), 2);
        QCOMPARE(a.fakes.boxes.shown[0].second, QStringLiteral("Problem z odczytem"));
        QCOMPARE(a.fakes.boxes.shown[1].first, NaturalistReader::MissingData);
        QCOMPARE(a.fakes.boxes.shown[1].second, QStringLiteral("Błąd"));
        QVERIFY(!r.screen().open);
        QVERIFY(r.screen().RE.isEmpty());
    }

    void missingTextKeepsTitleAndPortrait()
    {
        Archive a;
        a.missing << QStringLiteral("Mendel.txt");
        NaturalistReader r(a.fakes.services(), a.loaders());
        r.FormShow();
        QVERIFY(r.ListaKomboClick(7).ok());
        QCOMPARE(a.fakes.boxes.shown.size(), 1);
        QVERIFY(r.screen().RE.isEmpty());
        QCOMPARE(r.screen().Tytul, QStringLiteral("GRZEGORZ MENDEL (1822-1884)"));
        QVERIFY(r.screen().open);
    }

    // Behind the box about an unreadable text the plate is empty: the last
    // entry's portrait must not stand beside the new title.
    void boxAboutATextStandsOverAnEmptyPlate()
    {
        Archive a;
        a.missing << QStringLiteral("Mendel.txt");
        NaturalistReader::Loaders loaders = a.loaders();
        NaturalistReader* reader = nullptr;
        bool plateEmptyBehindTheBox = false;
        loaders.text = [&, read = loaders.text](const QString& member) {
            if (member == QStringLiteral("Mendel.txt"))
                plateEmptyBehindTheBox = reader->screen().portrait.isNull();
            return read(member);
        };
        NaturalistReader r(a.fakes.services(), loaders);
        reader = &r;
        r.FormShow();
        QVERIFY(r.ListaKomboClick(8).ok()); // Darwin, with a portrait of his own
        QVERIFY(!r.screen().portrait.isNull());
        QVERIFY(r.ListaKomboClick(7).ok()); // Mendel: no text
        QVERIFY(plateEmptyBehindTheBox);
        QVERIFY(!r.screen().portrait.isNull()); // then the book is shown
    }

    void missingPhotoFallsBackToThePlainIntroduction()
    {
        Archive a;
        a.missing << QStringLiteral("Humboldt.jpg");
        NaturalistReader r(a.fakes.services(), a.loaders());
        r.FormShow();
        QVERIFY(r.ListaKomboClick(6).ok());
        QCOMPARE(r.screen().listIndex, 6); // the list keeps the pupil's choice
        QCOMPARE(r.screen().Tytul, QStringLiteral("WPROWADZENIE"));
        QCOMPARE(r.screen().RE, QStringList { QStringLiteral("Wstęp z pliku") });
        QCOMPARE(a.photosRead.last(), QStringLiteral("book.jpg"));
    }

    void failingFallbackIsReported()
    {
        Archive a;
        a.missing << QStringLiteral("Darwin.jpg");
        a.fallbackPresent = false;
        NaturalistReader r(a.fakes.services(), a.loaders());
        r.FormShow();
        const int photos = a.photosRead.size();
        const Status s = r.ListaKomboClick(8);
        QVERIFY(!s.ok());
        QVERIFY(s.error().message.contains(QStringLiteral("Wstep.txt")));
        QCOMPARE(a.photosRead.size(), photos + 1); // the book is not tried after the failure
    }
};

QTEST_APPLESS_MAIN(TestNaturalistReader)
#include "tst_naturalist_reader.moc"
