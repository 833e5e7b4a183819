// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataTestSupport.h"
#include "data/VfsPak.h"
#include "support/FilePermissions.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

Q_DECLARE_METATYPE(QIODevice::OpenMode)

class TestVfsPak : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        if (!writeFile(path, bytes))
            qFatal("cannot write fixture %s", qPrintable(path));
        return path;
    }

private slots:
    void readsWhatTheWriterWrote()
    {
        PakWriter w;
        QVERIFY(w.add("Teksty.txt", "10000000000 Lis - ssak\r\n").ok());
        QVERIFY(w.add("Im1.jpg", QByteArray(5000, 'x')).ok());
        QVERIFY(w.add(QString::fromUtf8("Żółw.txt"), "z").ok());
        TVfsPAK pak;
        auto r = pak.Open(file("a.dat", w.build()), fmOpenRead | fmShareDenyWrite);
        QVERIFY2(r.ok(), qPrintable(r.ok() ? QString() : r.error().message));
        QVERIFY(*r);
        QCOMPARE(pak.Names(), QStringList({ "Teksty.txt", "Im1.jpg", QString::fromUtf8("Żółw.txt") }));
        QCOMPARE(pak.Extract("Im1.jpg").value(), QByteArray(5000, 'x'));
        QCOMPARE(pak.Extract(QString::fromUtf8("żÓŁW.TXT")).value(), QByteArray("z"));
        QCOMPARE(pak.Extract("teksty.txt").value(), QByteArray("10000000000 Lis - ssak\r\n"));
        QVERIFY(!pak.Extract("Im2.jpg").ok());
        QVERIFY(!pak.Contains("Im2.jpg"));
    }

    void firstEntryOfANameWins()
    {
        const QByteArray body = "firstsecond";
        const QByteArray bytes = pakHeader(12 + body.size(), 256) + body + pakEntry("Im1.jpg", 12, 5)
            + pakEntry("IM1.JPG", 17, 6);
        TVfsPAK pak;
        QVERIFY(pak.Open(file("dup.dat", bytes), fmOpenRead).value());
        QCOMPARE(pak.Extract("im1.jpg").value(), QByteArray("first"));
        QCOMPARE(pak.ExtractAt(1).value(), QByteArray("second"));
    }

    void directoryEdgeCases()
    {
        // A directory length of 300 holds two whole entries; the 44 bytes
        // left over are ignored. A 120-byte name fills its field with no zero
        // byte and is read whole. A member of size 0 gives empty data.
        const QByteArray longName(120, 'N');
        QByteArray dir = pakEntry(longName, 12, 3) + pakEntry("empty.txt", 15, 0) + QByteArray(44, '\x7f');
        const QByteArray bytes = pakHeader(15, 300) + "abc" + dir;
        TVfsPAK pak;
        QVERIFY(pak.Open(file("edges.dat", bytes), fmOpenRead).value());
        QCOMPARE(pak.EntryCount(), 2);
        QCOMPARE(pak.Names(), QStringList({ QString::fromLatin1(longName), "empty.txt" }));
        QCOMPARE(pak.Extract(QString::fromLatin1(longName)).value(), QByteArray("abc"));
        auto empty = pak.Extract("EMPTY.TXT");
        QVERIFY(empty.ok());
        QVERIFY(empty->isEmpty());
    }

    void refusedOpenForgetsThePreviousArchive()
    {
        PakWriter w;
        QVERIFY(w.add("Teksty.txt", "x").ok());
        TVfsPAK pak;
        QVERIFY(pak.Open(file("good.dat", w.build()), fmOpenRead).value());
        QVERIFY(pak.Contains("Teksty.txt"));
        auto r = pak.Open(file("text.dat", "just some text, not an archive"), fmOpenRead);
        QVERIFY(r.ok());
        QVERIFY(!*r);
        QVERIFY(!pak.isOpen());
        QVERIFY(!pak.Contains("Teksty.txt"));
        QVERIFY(!pak.Extract("Teksty.txt").ok());
    }

    void brokenArchives_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("outcome"); // "error", "refused", "badMember", "noMembers"

        const QByteArray entry = pakEntry("Im1.jpg", 12, 4);
        QTest::newRow("header cut short") << QByteArray("PACK\x0c\0", 6) << "error";
        QTest::newRow("three bytes") << QByteArray("PAC") << "error";
        QTest::newRow("pack in small letters") << pakHeader(12, 0, "pack") << "refused";
        QTest::newRow("zip file") << (QByteArray("PK\x03\x04", 4) + QByteArray(40, '\0')) << "refused";
        QTest::newRow("negative directory offset") << (pakHeader(-128, 128) + entry) << "error";
        QTest::newRow("directory offset past the end") << (pakHeader(1000000000, 128) + entry) << "error";
        QTest::newRow("huge directory length") << (pakHeader(12, 0x7fffff80) + entry) << "error";
        QTest::newRow("directory runs past the end") << (pakHeader(12, 256) + entry) << "error";
        QTest::newRow("directory offset+length wraps 32 bits")
            << (pakHeader(0x7fffff00, 0x7fffff00) + entry) << "error";
        // A negative length counts as no members, like a length of 0.
        QTest::newRow("negative directory length") << (pakHeader(12, -256) + entry) << "noMembers";
        QTest::newRow("member offset negative") << (pakHeader(12, 128) + pakEntry("Im1.jpg", -5, 4)) << "badMember";
        QTest::newRow("member size negative") << (pakHeader(12, 128) + pakEntry("Im1.jpg", 12, -1)) << "badMember";
        QTest::newRow("member size huge")
            << (pakHeader(12, 128) + pakEntry("Im1.jpg", 12, 0x7fffffff)) << "badMember";
        QTest::newRow("member offset past the end")
            << (pakHeader(12, 128) + pakEntry("Im1.jpg", 5000, 1)) << "badMember";
        QTest::newRow("member runs past the end")
            << (pakHeader(16, 128) + "abcd" + pakEntry("Im1.jpg", 12, 200)) << "badMember";
        QTest::newRow("member offset+size wraps 32 bits")
            << (pakHeader(12, 128) + pakEntry("Im1.jpg", 0x7ffffff0, 0x7ffffff0)) << "badMember";
    }

    void brokenArchives()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, outcome);
        TVfsPAK pak;
        auto r = pak.Open(file("broken.dat", bytes), fmOpenRead | fmShareDenyWrite);
        if (outcome == "error") {
            QVERIFY(!r.ok());
            QVERIFY(r.error().message.contains("broken.dat"));
            QVERIFY(!pak.isOpen());
            QVERIFY(pak.Names().isEmpty());
            return;
        }
        QVERIFY(r.ok());
        if (outcome == "refused") {
            QVERIFY(!*r);
            QVERIFY(!pak.isOpen());
            return;
        }
        QVERIFY(*r);
        if (outcome == "noMembers") {
            QVERIFY(pak.Names().isEmpty());
            QVERIFY(!pak.Extract("Im1.jpg").ok());
            return;
        }
        QCOMPARE(pak.Names(), QStringList { "Im1.jpg" });
        auto member = pak.Extract("Im1.jpg");
        QVERIFY(!member.ok());
        QVERIFY(member.error().message.contains(QString::fromUtf8("błąd odczytu")));
    }

    void badMemberLeavesTheOthersReadable()
    {
        const QByteArray bytes = pakHeader(16, 256) + "good" + pakEntry("bad", 12, 9999) + pakEntry("good", 12, 4);
        TVfsPAK pak;
        QVERIFY(pak.Open(file("mixed.dat", bytes), fmOpenRead).value());
        QVERIFY(!pak.Extract("bad").ok());
        QCOMPARE(pak.Extract("good").value(), QByteArray("good"));
    }

    // Archives are read, never written: an empty file is an empty archive in
    // either mode and keeps its 0 bytes.
    void emptyFileIsAnEmptyArchiveAndStaysEmpty_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("read") << int(fmOpenRead | fmShareDenyWrite);
        QTest::newRow("read-write") << int(fmOpenReadWrite | fmShareDenyWrite);
    }
    void emptyFileIsAnEmptyArchiveAndStaysEmpty()
    {
        QFETCH(int, mode);
        const QString path = file("empty.dat", {});
        const QDateTime modified = QFileInfo(path).lastModified();
        TVfsPAK pak;
        auto r = pak.Open(path, quint16(mode));
        QVERIFY(r.ok());
        QVERIFY(*r);
        QVERIFY(pak.Names().isEmpty());
        QVERIFY(!pak.Extract("Teksty.txt").ok());
        pak.Close();
        QCOMPARE(QFileInfo(path).size(), 0);
        QCOMPARE(QFileInfo(path).lastModified(), modified);
    }

    void missingFileIsAnErrorAndIsNotCreated()
    {
        const QString path = m_dir.filePath("nothing-here.dat");
        TVfsPAK pak;
        auto r = pak.Open(path, fmOpenReadWrite | fmShareDenyWrite);
        QVERIFY(!r.ok());
        QVERIFY(r.error().message.contains(QStringLiteral("nie ma takiego pliku")));
        QVERIFY(!QFile::exists(path));
    }

    // Whatever mode the caller names, the file system is asked for reading
    // only, so read-only media and write-protected files open like others.
    void everyOpenAsksForReadingOnly()
    {
        PakWriter w;
        (void)w.add("Teksty.txt", "abc");
        const QString path = file("media.dat", w.build());
        TVfsPAK pak;
        QList<QIODevice::OpenMode> asked;
        pak.setFileOpener([&](QFile& f, QIODevice::OpenMode mode) {
            asked.append(mode);
            return (mode & QIODevice::WriteOnly) ? false : f.open(mode);
        });
        for (quint16 mode : { quint16(fmOpenRead), quint16(fmOpenReadWrite) }) {
            auto r = pak.Open(path, mode | fmShareDenyWrite);
            QVERIFY(r.ok() && *r);
            QCOMPARE(pak.Extract("Teksty.txt").value(), QByteArray("abc"));
        }
        QCOMPARE(asked.size(), 2);
        for (QIODevice::OpenMode mode : asked)
            QVERIFY(!(mode & QIODevice::WriteOnly));
    }

    // A real write-protected file, with the permissions binding root too.
    void writeProtectedFileOpens()
    {
        PakWriter w;
        (void)w.add("Teksty.txt", "abc");
        const QString path = file("ro.dat", w.build());
        TVfsPAK pak;
        Result<bool> r = false;
        QVERIFY(withPermissions({ { path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther } },
                                [&] { r = pak.Open(path, fmOpenReadWrite | fmShareDenyWrite); }));
        QVERIFY(r.ok() && *r);
        QCOMPARE(pak.Extract("Teksty.txt").value(), QByteArray("abc"));
    }

    // An archive that can't be read says why in Polish words.
    void unreadableArchiveSaysWhy()
    {
        const QString path = file("locked.dat", pakHeader(12, 0));
        TVfsPAK pak;
        Result<bool> r = false;
        QVERIFY(withPermissions({ { path, QFileDevice::WriteOwner } }, [&] { r = pak.Open(path, fmOpenRead | fmShareDenyWrite); }));
        QVERIFY(!r.ok());
        QVERIFY2(r.error().message.contains(QString::fromUtf8("brak uprawnień")), qPrintable(r.error().message));
        auto folder = pak.Open(m_dir.path(), fmOpenRead | fmShareDenyWrite);
        QVERIFY(!folder.ok());
        QVERIFY2(folder.error().message.contains(QString::fromUtf8("to jest folder")),
                 qPrintable(folder.error().message));
    }

    void writerRefusesNamesThatDoNotFit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("120 bytes") << QString(120, u'a') << true;
        QTest::newRow("121 bytes") << QString(121, u'a') << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("polish letters") << QString::fromUtf8("Źródło.txt") << true;
        QTest::newRow("not in the code page") << QString::fromUtf8("日本.txt") << false;
    }
    void writerRefusesNamesThatDoNotFit()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        PakWriter w;
        QCOMPARE(w.add(name, "x").ok(), accepted);
        QCOMPARE(w.count(), accepted ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestVfsPak)
#include "tst_vfspak.moc"
