// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/naturalists/TFOdkrywcy.h"
#include "ui/Announcer.h"
#include "data/Cp1250.h"
#include "data/Jpeg.h"
#include "packing/PakWriter.h"
#include "data/PictureData.h"
#include "shell/ProgramState.h"
#include "support/Fakes.h"
#include "ui/ComboList.h"
#include "ui/ErrorReport.h"
#include "ui/ImageControl.h"
#include "ui/InputWatch.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/PopupMenu.h"

#include <QClipboard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;

namespace {

QByteArray jpegOf(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(colour);
    return encodeJpeg(image, 90);
}

QByteArray cp1250(const QString& text)
{
    return encodeCp1250(text).value();
}

// A program folder with the naturalists' archive holding the introduction,
// Darwin (text and portrait) and the book, but nothing of Humboldt; and a
// plain "Wstep.txt" beside it. The program's data and services point at it
// while the fixture lives.
struct ReaderFixture {
    QTemporaryDir dir;
    test::FakeServices fakes;
    PictureData data;
    QByteArray bookJpeg = jpegOf(QSize(60, 80), Qt::darkGreen);
    QByteArray darwinJpeg = jpegOf(QSize(150, 200), Qt::blue);
    QString previousDir = QDir::currentPath();

    explicit ReaderFixture(bool withArchive = true, bool withPlainIntroduction = true)
    {
        QDir(dir.path()).mkdir(QStringLiteral("Varia"));
        if (withArchive) {
            PakWriter pak;
            QStringList darwin;
            for (int i = 1; i <= 80; ++i)
                darwin.append(QStringLiteral("Wiersz %1 o podróży na okręcie Beagle.").arg(i));
            (void)pak.add(QStringLiteral("Wstep.txt"), cp1250(QStringLiteral("Wprowadzenie z archiwum.")));
            (void)pak.add(QStringLiteral("Darwin.txt"), cp1250(darwin.join(QStringLiteral("\r\n"))));
            (void)pak.add(QStringLiteral("book.jpg"), bookJpeg);
            (void)pak.add(QStringLiteral("Darwin.jpg"), darwinJpeg);
            QVERIFY(pak.writeTo(dir.filePath(QStringLiteral("Varia/Mens.dat"))).ok());
        }
        if (withPlainIntroduction) {
            QFile plain(dir.filePath(QStringLiteral("Wstep.txt")));
            QVERIFY(plain.open(QIODevice::WriteOnly));
            plain.write(cp1250(QStringLiteral("Wstęp z pliku: żółw i łoś.\r\nDrugi wiersz.")));
        }
        QDir::setCurrent(dir.path());
        data.setProgramDir(dir.path());
        data.setBoxes(&fakes.boxes);
        program().data = &data;
        program().services = fakes.services();
        ui::setErrorBoxes(&fakes.boxes);
    }
    ~ReaderFixture()
    {
        ui::setErrorBoxes(nullptr);
        program().data = nullptr;
        program().services = {};
        QDir::setCurrent(previousDir);
    }
    static QImage decoded(const QByteArray& jpeg) { return decodeJpeg(jpeg).value(); }
};

// The pupil picks an entry with the keyboard: from the entry before it,
// one press of the down arrow.
void pickWithKeyboard(TFOdkrywcy& w, int index)
{
    w.ListaKombo->setItemIndex(index - 1);
    w.ListaKombo->setFocus();
    QTest::keyClick(w.ListaKombo, Qt::Key_Down);
}

} // namespace

class TestNaturalistWindow : public QObject {
    Q_OBJECT
private slots:
    // As in the program: the keys the pupil uses show the focus ring.
    void initTestCase() { ui::watchInput(*qApp); }

    void missingArchiveShowsBothMessagesInOrderAndHides()
    {
        ReaderFixture f(false);
        TFOdkrywcy w;
        w.showForm();
        const QList<QPair<QString, QString>> expected = {
            { QStringLiteral("Błąd"), QStringLiteral("Problem z odczytem") },
            { QStringLiteral("BRAK PLIKÓW Z DANYMI. TEN MODUŁ NIE MOŻE DZIAŁAĆ"), QStringLiteral("Błąd") },
        };
        QCOMPARE(f.fakes.boxes.shown, expected);
        QVERIFY(!w.isVisible());
    }

    // Behind each box the window shows what the steps before it have done:
    // the new title, an empty page and an empty plate, not the design
    // caption or the entry read before.
    void boxesShowOverTheStepsDoneSoFar_data()
    {
        QTest::addColumn<int>("pick"); // -1: the archive goes before the window is shown again
        QTest::addColumn<QStringList>("titlesBehindBoxes");
        const QString intro = QStringLiteral("WPROWADZENIE");
        QTest::newRow("first show without the archive") << -2 << QStringList { intro, intro };
        QTest::newRow("shown again after Darwin, archive gone") << -1 << QStringList { intro, intro };
        QTest::newRow("Humboldt after Darwin") << 6 << QStringList { QStringLiteral("ALEKSANDER VON HUMBOLDT (1769-1859)") };
    }
    void boxesShowOverTheStepsDoneSoFar()
    {
        QFETCH(int, pick);
        QFETCH(QStringList, titlesBehindBoxes);
        ReaderFixture f(pick != -2);
        TFOdkrywcy w;
        if (pick != -2) {
            w.showForm();
            pickWithKeyboard(w, 8);
            QCOMPARE(w.RE->lines().size(), 80);
        }
        QStringList titles;
        f.fakes.boxes.onShow = [&] {
            titles.append(w.Tytul->caption());
            QVERIFY2(w.RE->toPlainText().isEmpty(), "the last entry's text shows behind the box");
            QCOMPARE(w.ListaKombo->itemIndex(), std::max(pick, 0));
            // A show starts afresh, and so does a choice: the last entry's
            // portrait does not stand beside the new title.
            QVERIFY(w.ImOdkr->picture().isNull());
        };
        if (pick == -1) {
            w.closeForm();
#ifdef Q_OS_WIN
            // Windows removes no file a program holds open, and the reader
            // keeps its archive open.
            if (!QFile::remove(f.dir.filePath(QStringLiteral("Varia/Mens.dat"))))
                QSKIP("the open archive stays on Windows");
#else
            QVERIFY(QFile::remove(f.dir.filePath(QStringLiteral("Varia/Mens.dat"))));
#endif
        }
        if (pick < 0)
            w.showForm();
        else
            pickWithKeyboard(w, pick);
        QCOMPARE(titles, titlesBehindBoxes);
    }

    // Opening says the window's title, its keys, the entry's title and the
    // beginning of its text, a long text cut at a word; choosing an entry
    // moves the focus to its text, which a screen reader hears with the
    // entry's title as its name, and nothing says the entry again.
    void openingAndChoosingAreSaid()
    {
        ReaderFixture f;
        TFOdkrywcy w;
        QStringList heard;
        QObject::connect(w.speech, &ui::Announcer::said, [&](const QString& t) { heard << t; });
        w.showForm();
        QTRY_COMPARE(heard.size(), 1);
        QVERIFY(heard[0].startsWith(QStringLiteral("Wielcy przyrodnicy. ")));
        QVERIFY(heard[0].endsWith(QStringLiteral("Escape przenosi klawiaturę do menu. WPROWADZENIE. Wprowadzenie z archiwum.")));
        pickWithKeyboard(w, 8);
        QVERIFY(w.RE->hasFocus());
        QCOMPARE(QAccessible::queryAccessibleInterface(w.RE)->text(QAccessible::Name), w.Tytul->caption());
        QVERIFY(w.Tytul->caption().startsWith(QStringLiteral("KAROL DARWIN")));
        QTest::qWait(2 * ui::Announcer::SpeakDelayMs);
        QCOMPARE(heard.size(), 1);
        // Where the focus is on the text already, a choice is said: the
        // title and the beginning, a long text cut at a word.
        w.ListaKombo->setItemIndex(8);
        emit w.ListaKombo->userSelected(8);
        QTRY_COMPARE(heard.size(), 2);
        QVERIFY(heard[1].startsWith(QStringLiteral("KAROL DARWIN (1809-1882. Wiersz 1 o podróży na okręcie Beagle. Wiersz 2")));
        QVERIFY(heard[1].endsWith(QStringLiteral("…")));
        QVERIFY(heard[1].size() < 460);
    }

    void showStartsAtTheIntroduction()
    {
        ReaderFixture f;
        TFOdkrywcy w;
        QCOMPARE(w.size(), QSize(489, 366));
        QCOMPARE(w.ListaKombo->count(), 11);
        w.showForm();
        pickWithKeyboard(w, 8);
        QCOMPARE(w.Tytul->caption(), QStringLiteral("KAROL DARWIN (1809-1882"));
        w.closeForm();
        w.showForm();
        QVERIFY(w.isVisible());
        QCOMPARE(w.ListaKombo->itemIndex(), 0);
        QCOMPARE(w.Tytul->caption(), QStringLiteral("WPROWADZENIE"));
        QCOMPARE(w.RE->lines(), QStringList { QStringLiteral("Wprowadzenie z archiwum.") });
        QCOMPARE(w.ImOdkr->picture(), ReaderFixture::decoded(f.bookJpeg));
        QVERIFY(f.fakes.boxes.shown.isEmpty());
    }

    void selectionShowsTheEntryAndCopiesThePortraitAtDecodedSize()
    {
        ReaderFixture f;
        TFOdkrywcy w;
        w.showForm();
        // Choosing from code reports nothing.
        w.ListaKombo->setItemIndex(8);
        QCOMPARE(w.Tytul->caption(), QStringLiteral("WPROWADZENIE"));

        pickWithKeyboard(w, 8);
        QCOMPARE(w.ListaKombo->itemIndex(), 8);
        QCOMPARE(w.Tytul->caption(), QStringLiteral("KAROL DARWIN (1809-1882"));
        QCOMPARE(w.RE->lines().size(), 80);
        QCOMPARE(w.ImOdkr->size(), QSize(96, 117));

        QGuiApplication::clipboard()->clear();
        QCOMPARE(w.ReMenu->actions().size(), 1);
        QCOMPARE(w.ReMenu->actions().constFirst()->text(), QStringLiteral("Kopiuj zdjęcie"));
        w.ReMenu->actions().constFirst()->trigger();
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(150, 200));
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB888),
            ReaderFixture::decoded(f.darwinJpeg).convertToFormat(QImage::Format_RGB888));
    }

    // Tab goes round the list, the text and the portrait, each showing its
    // focus; the menu key on the portrait opens its menu, Escape closes it.
    void readerUsedWithTheKeys()
    {
        ReaderFixture f;
        TFOdkrywcy w;
        w.showForm();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(w.RE->hasFocus());
        QTest::keyClick(w.RE, Qt::Key_Tab);
        QVERIFY(w.ImOdkr->hasFocus());
        QCOMPARE(w.ImOdkr->grab().toImage().pixelColor(0, 0), QColor(Qt::black));
        QTest::keyClick(w.ImOdkr, Qt::Key_Tab);
        QVERIFY(w.ListaKombo->hasFocus());
        w.ListaKombo->setItemIndex(7);
        QTest::keyClick(w.ListaKombo, Qt::Key_Down);
        QCOMPARE(w.Tytul->caption(), QStringLiteral("KAROL DARWIN (1809-1882"));
        QVERIFY(w.RE->hasFocus()); // a chosen entry is there to be read
        QCOMPARE(w.RE->viewport()->grab().toImage().pixelColor(0, 0), QColor(Qt::black));

        w.ImOdkr->setFocus();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0));
        QApplication::sendEvent(w.ImOdkr, &menuKey);
        QVERIFY(w.ReMenu->isVisible());
        QVERIFY(w.ReMenu->geometry().contains(w.ImOdkr->mapToGlobal(w.ImOdkr->rect().center())));
        w.ReMenu->close();
    }

    void longTextScrollsWithTheKeysWithoutAScrollBar()
    {
        ReaderFixture f;
        TFOdkrywcy w;
        w.showForm();
        pickWithKeyboard(w, 8);
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.RE));
        QCOMPARE(w.RE->verticalScrollBar()->value(), 0);
        QTest::keyClick(w.RE, Qt::Key_PageDown);
        QVERIFY(w.RE->verticalScrollBar()->value() > 0);
        QVERIFY(!w.RE->verticalScrollBar()->isVisible());
    }

    // Humboldt has neither text nor portrait in the archive: the reader
    // falls back to the plain introduction beside the program.
    void unreadableEntryFallsBackToThePlainIntroduction_data()
    {
        QTest::addColumn<bool>("plainIntroduction");
        QTest::newRow("introduction present") << true;
        QTest::newRow("introduction missing") << false;
    }
    void unreadableEntryFallsBackToThePlainIntroduction()
    {
        QFETCH(bool, plainIntroduction);
        ReaderFixture f(true, plainIntroduction);
        TFOdkrywcy w;
        w.showForm();
        pickWithKeyboard(w, 6);
        QCOMPARE(w.ListaKombo->itemIndex(), 6); // the list keeps the pupil's choice
        QCOMPARE(w.Tytul->caption(), QStringLiteral("WPROWADZENIE"));
        QCOMPARE(f.fakes.boxes.shown.value(0).second, QStringLiteral("Problem z odczytem"));
        if (plainIntroduction) {
            QCOMPARE(f.fakes.boxes.shown.size(), 1);
            QCOMPARE(w.RE->lines(),
                QStringList({ QStringLiteral("Wstęp z pliku: żółw i łoś."), QStringLiteral("Drugi wiersz.") }));
            QCOMPARE(w.ImOdkr->picture(), ReaderFixture::decoded(f.bookJpeg));
        } else {
            QCOMPARE(f.fakes.boxes.shown.size(), 2);
            QVERIFY(f.fakes.boxes.shown[1].first.contains(QLatin1String("Wstep.txt")));
            QCOMPARE(f.fakes.boxes.shown[1].second, QStringLiteral("Lumora 2.1"));
            QVERIFY(w.RE->toPlainText().isEmpty());
        }
        QVERIFY(w.isVisible());
    }
};

QTEST_MAIN(TestNaturalistWindow)
#include "tst_naturalist_window.moc"
