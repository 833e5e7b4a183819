// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-pak and a set's own quiz questions ("Pytania.txt").
#include "PakTool.h"
#include "data/Cp1250.h"
#include "data/Jpeg.h"
#include "data/VfsPak.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList questions(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out.append(QStringLiteral("Gdzie żyje ptak nr %1?*w lesie*w wodzie*w mieście*%2").arg(i).arg(i % 3 + 1));
    return out;
}

QByteArray cp1250(const QStringList& lines)
{
    return encodeCp1250(lines.join("\r\n") + "\r\n").value();
}

struct Run {
    int code = 0;
    QString out;
    QString err;
};

Run pakRun(const QStringList& args)
{
    Run r;
    QTextStream out(&r.out), err(&r.err);
    r.code = pak::run(args, out, err);
    return r;
}

} // namespace

class TestPakQuestions : public QObject {
    Q_OBJECT
private slots:
    // A teacher's UTF-8 file, blanks around the fields and an empty line
    // included, goes into the set as Windows-1250 CR LF records; list shows
    // it, extract gives it back, and packing the extracted folder again
    // gives the same file.
    void questionsRoundTripThroughThePacker()
    {
        QTemporaryDir tmp;
        const QString folder = tmp.filePath("lekcja");
        QVERIFY(writeFile(folder + "/Teksty.txt", QString::fromUtf8("10000000000 Lis - rudy ssak\n").toUtf8()));
        QVERIFY(writeFile(folder + "/Im1.jpg", encodeJpeg(QImage(QSize(384, 256), QImage::Format_RGB888), 90)));
        QStringList typed = questions(11);
        typed[0] = QStringLiteral("  Który ptak nie lata? * struś *wróbel*  sikora * 1 ");
        typed.insert(5, QString());
        QVERIFY(writeFile(folder + "/Pytania.txt", typed.join("\n").toUtf8()));
        const QString set = tmp.filePath("Ptaki z wycieczki.dat");
        QString summary;
        const QStringList problems = pak::createSet(folder, set, &summary);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QVERIFY2(summary.contains(QStringLiteral("1 obrazek, 11 pytań")), qPrintable(summary));

        QStringList packed = questions(11);
        packed[0] = QStringLiteral("Który ptak nie lata?*struś*wróbel*sikora*1");
        TVfsPAK archive;
        QVERIFY(archive.Open(set, fmOpenRead).value());
        QCOMPARE(archive.Names(), QStringList({ "Teksty.txt", "Pytania.txt", "Im1.jpg" }));
        QCOMPARE(archive.Extract("Pytania.txt").value(), cp1250(packed));
        archive.Close();

        const Run verify = pakRun({ "verify", set });
        QCOMPARE(verify.code, 0);
        QVERIFY2(verify.out.contains(QStringLiteral("11 pytań")), qPrintable(verify.out));
        const Run list = pakRun({ "list", set });
        QVERIFY2(list.out.contains(QStringLiteral("Pytania.txt\t%1").arg(cp1250(packed).size())), qPrintable(list.out));

        QCOMPARE(pakRun({ "extract", set, tmp.filePath("out") }).code, 0);
        QCOMPARE(readFile(tmp.filePath("out/Pytania.txt")), cp1250(packed));
        QVERIFY(pak::createSet(tmp.filePath("out"), tmp.filePath("again.dat")).isEmpty());
        QVERIFY(archive.Open(tmp.filePath("again.dat"), fmOpenRead).value());
        QCOMPARE(archive.Extract("Pytania.txt").value(), cp1250(packed));
    }

    // Questions and no pictures: a set without a caption file.
    void setOfQuestionsAlone()
    {
        QTemporaryDir tmp;
        QVERIFY(writeFile(tmp.filePath("quiz/Pytania.txt"), cp1250(questions(10))));
        const QString set = tmp.filePath("Quiz.dat");
        QVERIFY(pak::createSet(tmp.filePath("quiz"), set).isEmpty());
        TVfsPAK archive;
        QVERIFY(archive.Open(set, fmOpenRead).value());
        QCOMPARE(archive.Names(), QStringList { "Pytania.txt" });
        const Run verify = pakRun({ "verify", set });
        QCOMPARE(verify.code, 0);
        QVERIFY2(verify.out.contains(QStringLiteral("0 obrazków, 10 pytań")), qPrintable(verify.out));
        QVERIFY2(verify.err.isEmpty(), qPrintable(verify.err));
    }

    // A bad record is refused with its line and the reason, and nothing is
    // written.
    void badRecordsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("third"); // the bytes of line 3
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing field") << QByteArray("Ile nóg ma ptak?*2*4*1") << "wiersz 3: brakuje pola: jest 4 z 5";
        QTest::newRow("key not 1 to 3") << QByteArray("Ile nóg ma ptak?*2*4*6*4") << "wiersz 3: numer dobrej odpowiedzi „4”";
        QTest::newRow("star in a field") << QByteArray("Ile to 2*2?*4*5*6*1") << "wiersz 3: znak „*” wewnątrz pola";
        QTest::newRow("too long") << QByteArray(200, 'x').append("*a*b*c*1") << "wiersz 3: za długie: 208 znaków";
        QTest::newRow("not in 1250") << QByteArray("Co znaczy 鳥?*ptak*ryba*kot*1") << "wiersz 3: znak „鳥”";
        QTest::newRow("damaged UTF-8") << QByteArray("Gdzie żyje \xC5 żubr?*w puszczy*w morzu*na łące*1")
                                       << "wiersz 3, bajt 13 (0xC5";
    }
    void badRecordsAreRefused()
    {
        QFETCH(QByteArray, third);
        QFETCH(QString, reason);
        QTemporaryDir tmp;
        QStringList lines = questions(12);
        QByteArray bytes = lines.mid(0, 2).join("\n").toUtf8() + "\n" + third + "\n" + lines.mid(2).join("\n").toUtf8();
        QVERIFY(writeFile(tmp.filePath("quiz/Pytania.txt"), bytes));
        const Run create = pakRun({ "create", tmp.filePath("Quiz.dat"), tmp.filePath("quiz") });
        QCOMPARE(create.code, 1);
        QVERIFY2(create.err.contains(QStringLiteral("Pytania.txt, ") + reason), qPrintable(create.err));
        QVERIFY(create.err.contains(QStringLiteral("Nic nie zapisano.")));
        QVERIFY(!QFile::exists(tmp.filePath("Quiz.dat")));
    }

    // What the quiz still asks but a teacher would want to know.
    void verifyWarns_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("warning");
        QTest::newRow("few questions") << questions(3) << "Pytania.txt: Zestaw ma 3 pytania";
        QStringList repeated = questions(11);
        repeated[3] = repeated[1];
        QTest::newRow("repeated question") << repeated << "Pytania.txt, wiersz 4: powtarza pytanie z wiersza 2";
        QStringList equal = questions(10);
        equal[6] = QStringLiteral("Który ssak lata?*nietoperz*Nietoperz*kret*3");
        QTest::newRow("equal answers") << equal << "Pytania.txt, wiersz 7: Odpowiedzi 1 i 2 są takie same";
    }
    void verifyWarns()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, warning);
        QTemporaryDir tmp;
        QVERIFY(writeFile(tmp.filePath("quiz/Pytania.txt"), lines.join("\n").toUtf8()));
        const QString set = tmp.filePath("Quiz.dat");
        QCOMPARE(pakRun({ "create", set, tmp.filePath("quiz") }).code, 0);
        const Run verify = pakRun({ "verify", set });
        QCOMPARE(verify.code, 0);
        QVERIFY2(verify.err.contains(QStringLiteral("Uwaga: ") + warning), qPrintable(verify.err));
    }

    // A file in Windows-1250, the set's own encoding: what the quiz would
    // show garbled is refused by the packer and by verify alike, with its line.
    void garbledRecordsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("third"); // the bytes of line 3
        QTest::addColumn<QString>("reason");   // empty: the line is sound
        QTest::newRow("bell") << QByteArray("Ile n\xf3g ma \x07ptak?*2*4*6*1") << "wiersz 3: znak sterujący 0x07 w pytaniu";
        for (const char byte : { '\x81', '\x83', '\x88', '\x90', '\x98' })
            QTest::addRow("byte 0x%02X", uchar(byte)) << QByteArray("Ile n\xf3g ma ptak?*2*4*6").append(byte).append("*1")
                                                     << QStringLiteral("wiersz 3: bajt 0x%1 w odpowiedzi 3")
                                                            .arg(QString::number(uchar(byte), 16).toUpper());
        QTest::newRow("UTF-8 line") << QStringLiteral("Gdzie żyje żubr?*w puszczy*w morzu*w górach*1").toUtf8()
                                    << "wiersz 3: wiersz zapisano w UTF-8";
        QTest::newRow("empty right answer") << QByteArray("Ile n\xf3g ma ptak?*2*4* *3") << "wiersz 3: dobra odpowiedź (3) jest pusta";
        QTest::newRow("blank after the key") << QByteArray("Ile n\xf3g ma ptak?*2*4*6*1 ") << "";
    }
    void garbledRecordsAreRefused()
    {
        QFETCH(QByteArray, third);
        QFETCH(QString, reason);
        QTemporaryDir tmp;
        const QStringList lines = questions(12);
        const QByteArray bytes = cp1250(lines.mid(0, 2)) + third + "\r\n" + cp1250(lines.mid(2));
        QVERIFY(writeFile(tmp.filePath("quiz/Pytania.txt"), bytes));
        const Run create = pakRun({ "create", tmp.filePath("Quiz.dat"), tmp.filePath("quiz") });
        QVERIFY(pak::packRaw(tmp.filePath("raw.dat"), { tmp.filePath("quiz/Pytania.txt") }).isEmpty());
        const Run verify = pakRun({ "verify", tmp.filePath("raw.dat") });
        if (reason.isEmpty()) {
            QVERIFY2(create.code == 0, qPrintable(create.err));
            QVERIFY2(verify.code == 0, qPrintable(verify.err));
            QVERIFY2(verify.out.contains(QStringLiteral("13 pytań")), qPrintable(verify.out));
            return;
        }
        QCOMPARE(create.code, 1);
        QVERIFY2(create.err.contains(QStringLiteral("Pytania.txt, ") + reason), qPrintable(create.err));
        QCOMPARE(verify.code, 1);
        QVERIFY2(verify.err.contains(QStringLiteral("Pytania.txt, ") + reason), qPrintable(verify.err));
    }

    // In a finished set, a record the quiz can't ask is a problem.
    void verifyFindsBrokenRecords()
    {
        QTemporaryDir tmp;
        QStringList lines = questions(10);
        lines[8] = QStringLiteral("Pytanie bez klucza*a*b*c");
        QVERIFY(writeFile(tmp.filePath("raw/Pytania.txt"), cp1250(lines)));
        QVERIFY(pak::packRaw(tmp.filePath("a.dat"), { tmp.filePath("raw/Pytania.txt") }).isEmpty());
        const Run verify = pakRun({ "verify", tmp.filePath("a.dat") });
        QCOMPARE(verify.code, 1);
        QVERIFY2(verify.err.contains(QStringLiteral("Pytania.txt, wiersz 9: brakuje pola")), qPrintable(verify.err));
    }

    // lumora-pak pytania: the records alone on standard output, so that a
    // spreadsheet becomes a set's Pytania.txt; the notes of shortened
    // questions, the refusals and the format on standard error; status 1
    // when a file gave no question.
    void pytaniaPrintsRecordsAndReasons()
    {
        QTemporaryDir tmp;
        const QString sheet = tmp.filePath("kahoot.csv");
        QStringList rows { ",Question - max 120 characters,Answer 1 - max 75 characters,Answer 2 - max 75 characters,"
                           "Answer 3 - max 75 characters,Answer 4 - max 75 characters,Time limit (sec),Correct answer(s) - choose at least one" };
        for (int i = 1; i <= 10; ++i)
            rows.append(QStringLiteral("%1,Gdzie żyje ptak nr %1?,w lesie,w wodzie,w mieście,,20,%2").arg(i).arg(i % 3 + 1));
        rows.append(QStringLiteral("11,Który ptak nie lata?,kos,struś,wróbel,sikora,20,2"));
        rows.append(QStringLiteral("12,Wieloryb jest rybą.,Prawda,Fałsz,,,20,2"));
        QVERIFY(writeFile(sheet, rows.join("\r\n").toUtf8()));
        const QString empty = tmp.filePath("notatki.txt");
        QVERIFY(writeFile(empty, "Zakupy: mleko, chleb.\n"));

        const Run both = pakRun({ "pytania", sheet, empty });
        QCOMPARE(both.code, 1);
        QCOMPARE(both.out, questions(10).join('\n') + QStringLiteral("\nKtóry ptak nie lata?*kos*struś*wróbel*2\n"));
        const QStringList err = both.err.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(err.value(0), QStringLiteral("Uwaga: kahoot.csv, wiersz 12: skrócone z 4 odpowiedzi, pominięta: „sikora”"));
        QCOMPARE(err.value(1), QStringLiteral("kahoot.csv, wiersz 13: pytanie prawda/fałsz (dwie odpowiedzi); quiz zadaje pytania "
                                              "z trzema odpowiedziami"));
        QCOMPARE(err.value(2), QStringLiteral("kahoot.csv: Rozpoznano arkusz Kahoot!: 11 pytań, 1 skrócone z 4 odpowiedzi, 1 odrzucone"));
        QVERIFY2(err.value(3).startsWith(QStringLiteral("notatki.txt, cały plik: nie znaleziono żadnego pytania")), qPrintable(both.err));

        const Run one = pakRun({ "pytania", sheet });
        QCOMPARE(one.code, 0);
        QCOMPARE(one.out, both.out);
        // What it printed is a set's question file.
        const QString folder = tmp.filePath("zestaw");
        QVERIFY(writeFile(folder + "/Pytania.txt", one.out.toUtf8()));
        QVERIFY(pak::createSet(folder, tmp.filePath("quiz.dat")).isEmpty());
        QCOMPARE(pakRun({ "pytania" }).code, 2);
    }
};

QTEST_GUILESS_MAIN(TestPakQuestions)
#include "tst_pak_questions.moc"
