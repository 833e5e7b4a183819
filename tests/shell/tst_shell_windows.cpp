// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ProgramState.h"
#include "shell/CloseQuestion.h"
#include "shell/Efekty.h"
#include "shell/ProgramWindows.h"
#include "shell/TFAutor.h"
#include "ui/Announcer.h"
#include "shell/TForm1.h"
#include "shell/TFUstawienia.h"
#include "shell/TFWyborZestawu.h"
#include "ui/ComboList.h"
#include <QRadioButton>
#include "activities/naturalists/NaturalistReader.h"
#include "activities/naturalists/TFOdkrywcy.h"
#include "activities/continents/TFmapy.h"
#include "activities/quiz/TForm2.h"
#include "activities/puzzle/TFormPuz.h"
#include "activities/recognise/TFormGdzie.h"
#include "ui/Edit.h"
#include "ui/Label.h"
#include "data/Grafika.h"
#include "ui/ColorButton.h"
#include "ui/ImageControl.h"
#include "support/Fakes.h"
#include "support/ModalRescue.h"
#include "ui/ErrorReport.h"
#include "ui/FocusRing.h"
#include "ui/ResourcePictures.h"

#include <QRadioButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <climits>
#include <QDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::shell;

namespace {

// Settings and picture sets in memory, recording what the windows ask for.
class FakeShellData final : public ShellData {
public:
    int setIndex = 0, tempo = 3, blokada = 1, czytaj = 0, sets = 3, czas = 9, dziennik = 0;
    QString wyniki;
    bool czasChosen = true;
    QStringList log;
    bool saveFails = false;
    QList<int> unreadableSets; // sets whose captions can't be read

    int SetIndex() const override { return setIndex; }
    void setSetIndex(int v) override { setIndex = v; }
    int Tempo() const override { return tempo; }
    void setTempo(int v) override { tempo = v; }
    int Blokada() const override { return blokada; }
    void setBlokada(int v) override { blokada = v; }
    int CzasPytania() const override { return czas; }
    void setCzasPytania(int v) override
    {
        czas = v;
        czasChosen = true;
    }
    bool CzasPytaniaChosen() const override { return czasChosen; }
    int Czytaj() const override { return czytaj; }
    void setCzytaj(int v) override { czytaj = v; }
    QString Wyniki() const override { return wyniki; }
    void setWyniki(const QString& v) override { wyniki = v; }
    int Dziennik() const override { return dziennik; }
    void setDziennik(int v) override { dziennik = v; }
    int SetCount() const override { return sets; }
    Status LoadSettings(const QString& dir) override
    {
        log << "load settings " + dir;
        return success();
    }
    Status SaveSettings() override
    {
        log << QStringLiteral("save %1 %2 %3").arg(setIndex).arg(tempo).arg(blokada);
        if (saveFails)
            return Error { QStringLiteral("Nie można zapisać pliku Lumo.ini") };
        return success();
    }
    Status OpenPictureData(const QString&, QStringList& items) override
    {
        log << "open picture data";
        items = { "Zestaw nr 1", "Zestaw nr 2", "Zestaw nr 3" };
        return success();
    }
    void ClosePictureData() override { log << "close picture data"; }
    bool LoadSetTexts() override
    {
        log << QStringLiteral("load texts %1").arg(setIndex);
        return !unreadableSets.contains(setIndex);
    }
};

QImage picture(int w, int h, int seed)
{
    QImage img(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 5 + seed) & 255, (y * 9 + seed) & 255, (x * y + seed) & 255));
    return img;
}

Result<QImage> testPictures(const QString& name)
{
    if (name == "TloGlowne")
        return picture(800, 572, 1);
    if (name == "PodOkrogle")
        return picture(178, 496, 2);
    if (name == "Missing")
        return Error { "Brak zasobu Missing" };
    return picture(313, 27, int(qHash(name) & 255));
}

// Presses and releases a key on whatever has the keyboard focus.
void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    QTest::keyClick(w, Qt::Key(key), mods);
}

} // namespace

class TestShellWindows : public QObject {
    Q_OBJECT
    FakeShellData m_data;
    test::FakeServices m_fakes;
    test::RecordingBoxes m_errors;
    ProgramWindows w {};

    TForm1* form1() { return w.Form1; }

private slots:
    void init()
    {
        ui::setPictureLoader(testPictures);
        ui::setErrorBoxes(&m_errors);
        m_errors.shown.clear();
        m_data = FakeShellData();
        m_fakes.waits.onProcess = nullptr;
        m_fakes.waits.processed = 0;
        m_fakes.reading.clear(); // nothing may call back into the last test's windows
        m_fakes.speech.setState(SpeechState::Ready);
        m_fakes.reading.setScreenReader(false);
        m_fakes.reading.setSwitch(false);
        program().services = m_fakes.services(); // what the activity windows use
        w = createWindows(m_fakes.services(), &m_data);
        form1()->setWorkArea(QRect(60, 0, 964, 768));
        form1()->show();
        QCoreApplication::processEvents(); // the data start-up follows the show
    }
    void cleanup()
    {
        delete w.Form1;
        ui::setErrorBoxes(nullptr);
    }

    void startUpArrangesAndLoads()
    {
        QCOMPARE(form1()->geometry(), QRect(60, 0, 964, 768));
        QCOMPARE(form1()->CentreX, 482);
        QCOMPARE(form1()->CentreY, 384);
        QCOMPARE(form1()->PTlo->pos(), QPoint(82, 94));
        // Children of the main window: placed in its coordinates.
        QCOMPARE(w.Form2->pos(), QPoint(182, 224));
        QCOMPARE(w.FAutor->pos(), QPoint(272, 254));
        QCOMPARE(form1()->ImTlo->picture(), testPictures("TloGlowne").value());
        QVERIFY(!form1()->PNagl->isVisible());
        QCOMPARE(form1()->menu().CurrentActivity, Activity::None);
        QCOMPARE(form1()->LPuzzleText->fontColor(), QColor(Qt::white));
        QCOMPARE(form1()->ProgramDir, QDir::toNativeSeparators(QDir::currentPath()));
        QCOMPARE(m_data.log, (QStringList { "load settings " + form1()->ProgramDir, "open picture data" }));
        QCOMPARE(program().SetPicture.size(), QSize(384, 256));
        QCOMPARE(w.FWyborZestawu->CWyborZestawu->items().size(), 3);
        QVERIFY(m_errors.shown.isEmpty());
        for (QWidget* f : { (QWidget*)w.Form2, (QWidget*)w.FormPuz, (QWidget*)w.FAutor })
            QVERIFY(!f->isVisible());
    }

    void missingBackgroundIsReportedAndStartUpGoesOn()
    {
        delete w.Form1;
        ui::setPictureLoader([](const QString& name) -> Result<QImage> {
            if (name == "TloGlowne")
                return Error { "Brak zasobu TloGlowne" };
            return testPictures(name);
        });
        m_data = FakeShellData();
        w = createWindows(m_fakes.services(), &m_data);
        form1()->show();
        QCoreApplication::processEvents();
        QCOMPARE(m_errors.shown.value(0).first, QStringLiteral("Brak zasobu TloGlowne"));
        QCOMPARE(m_errors.shown.value(0).second, QStringLiteral("Lumora 2.1"));
        QVERIFY(m_data.log.contains("open picture data"));
    }

    void menuClickSwitchesAndLeavesTheBackgroundAsItWas()
    {
        const QImage background = form1()->ImTlo->picture();
        QTest::mouseClick(form1()->LPuzzle, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(form1()->menu().CurrentActivity, Activity::Puzzle);
        QCOMPARE(program().currentActivity(), Activity::Puzzle);
        QVERIFY(w.FormPuz->isVisible());
        QVERIFY(form1()->PNagl->isVisible());
        QCOMPARE(form1()->ImNaglowek->picture(), testPictures("Puzzle").value());
        QCOMPARE(form1()->LPuzzleText->fontColor(), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(m_fakes.waits.processed, 12 + 2); // twelve frames, and before and after them
        QVERIFY(form1()->ImTlo->picture() == background);
        QCOMPARE(form1()->ImTlo->canvas().penMode(), ui::PenMode::Copy);

        w.FormPuz->Zeg1->setEnabled(true);
        w.FOdkrywcy->ListaKombo->setItemIndex(1);
        QTest::mouseClick(form1()->LWielcy, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!w.FormPuz->Zeg1->enabled());
        QVERIFY(!w.FormPuz->isVisible());
        QCOMPARE(w.FOdkrywcy->ListaKombo->itemIndex(), 0);
        // There is no naturalists' archive here: the reader says so and closes
        // itself, and the menu still counts it as the open activity.
        QCOMPARE(m_fakes.boxes.shown.value(m_fakes.boxes.shown.size() - 1).first, NaturalistReader::MissingData);
        QVERIFY(!w.FOdkrywcy->isVisible());
        QCOMPARE(program().currentActivity(), Activity::Naturalists);
        QCOMPARE(form1()->LPuzzleText->fontColor(), QColor(Qt::white));
        QVERIFY(form1()->ImTlo->picture() == background);
    }

    void secondClickDuringASwitchIsIgnored()
    {
        const QImage background = form1()->ImTlo->picture();
        int nested = 0;
        // The pupil clicks another button while the first transition draws.
        m_fakes.waits.onProcess = [&] {
            if (m_fakes.waits.processed == 5 && nested++ == 0)
                QTest::mouseClick(form1()->LMapy, Qt::LeftButton, {}, QPoint(5, 5));
        };
        QTest::mouseClick(form1()->LPuzzle, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(nested, 1);
        QCOMPARE(form1()->menu().CurrentActivity, Activity::Puzzle);
        QVERIFY(w.FormPuz->isVisible());
        QVERIFY(!w.Fmapy->isVisible());
        QVERIFY(form1()->ImTlo->picture() == background);
        QCOMPARE(form1()->ImTlo->canvas().penMode(), ui::PenMode::Copy);
    }

    void quizToQuizKeepsTheWindowAndChangesTheBank()
    {
        QTest::mouseClick(form1()->LSprawdz, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(w.Form2->bank(), 1);
        w.Form2->ZegF3.setEnabled(true);
        const int framesBefore = m_fakes.waits.processed;
        QTest::mouseClick(form1()->LStolice, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(m_fakes.waits.processed, framesBefore); // no transition
        QVERIFY(w.Form2->isVisible());
        QCOMPARE(w.Form2->bank(), 2);
        QVERIFY(!w.Form2->ZegF3.enabled());
        QCOMPARE(form1()->LSprawdzText->fontColor(), QColor(Qt::white));
        QCOMPARE(form1()->LStoliceText->fontColor(), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(form1()->ImNaglowek->picture(), testPictures("Rekordy").value());
    }

    void hoverTurnsACaptionRed()
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form1()->LPomoc, &move);
        QCOMPARE(form1()->LPomocText->fontColor(), QColor(Qt::red));
        QApplication::sendEvent(form1()->LPrzyciski, &move);
        QCOMPARE(form1()->LPomocText->fontColor(), QColor(Qt::white));
    }

    void helpOpensTheFileBesideTheProgram()
    {
        QTemporaryDir dir;
        const QString old = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QList<QUrl> opened;
        bool browser = true;
        const qsizetype boxesBefore = m_fakes.boxes.shown.size();
        form1()->setHelpOpener([&](const QUrl& u) {
            opened << u;
            return browser;
        });
        QTest::mouseClick(form1()->LPomoc, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(opened.isEmpty()); // no file, nothing opened and nothing said
        QFile help(dir.filePath("Lumora.html"));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        QTest::mouseClick(form1()->LPomoc, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QFileInfo(opened[0].toLocalFile()).fileName(), QStringLiteral("Lumora.html"));
        QCOMPARE(form1()->menu().CurrentActivity, Activity::None);
        QVERIFY(m_errors.shown.isEmpty());
        QCOMPARE(m_fakes.boxes.shown.size(), boxesBefore);
        // No web browser: the pupil is told why nothing opens, and where the help is.
        browser = false;
        QTest::mouseClick(form1()->LPomoc, Qt::LeftButton, {}, QPoint(5, 5));
        QDir::setCurrent(old);
        QCOMPARE(m_fakes.boxes.shown.size(), boxesBefore + 1);
        QVERIFY(m_fakes.boxes.shown.last().first.contains(QStringLiteral("przeglądarki")));
        QVERIFY(m_fakes.boxes.shown.last().first.contains(QStringLiteral("Lumora.html")));
    }

    // F1 opens the help as the "Pomoc" button does, from the menu and from
    // an open activity, which stays open; a held F1 opens it once.
    void f1OpensTheHelp()
    {
        QTemporaryDir dir;
        const QString old = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QFile help(dir.filePath("Lumora.html"));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        QList<QUrl> opened;
        form1()->setHelpOpener([&](const QUrl& u) {
            opened << u;
            return true;
        });
        activate();
        press(Qt::Key_F1);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QFileInfo(opened[0].toLocalFile()).fileName(), QStringLiteral("Lumora.html"));
        QTest::mouseClick(form1()->LPuzzle, Qt::LeftButton, {}, form1()->LPuzzle->rect().center());
        QWidget* inPuzzle = QApplication::focusWidget();
        QVERIFY(w.FormPuz->isAncestorOf(inPuzzle));
        press(Qt::Key_F1);
        QCOMPARE(opened.size(), 2);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(inPuzzle, &repeat);
        QDir::setCurrent(old);
        QCOMPARE(opened.size(), 2);
        QVERIFY(w.FormPuz->isVisible());
        QCOMPARE(form1()->menu().CurrentActivity, Activity::Puzzle);
    }

    void ctrlLOpensTheChooserOnTheCurrentSet()
    {
        m_data.setIndex = 2;
        bool modal = false;
        int shownIndex = -1;
        QTimer::singleShot(0, this, [&] {
            modal = w.FWyborZestawu->isModalShowing();
            shownIndex = w.FWyborZestawu->CWyborZestawu->itemIndex();
            w.FWyborZestawu->Panel1Click();
        });
        QTest::keyRelease(form1(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(modal);
        QCOMPARE(shownIndex, 2);
        QVERIFY(!w.FUstawienia->isVisible());
        QCOMPARE(m_data.setIndex, 2);
    }

    // Alt+F4 or the title bar's close ends the dialog's modal showing, so
    // that its shortcut opens it again.
    void dialogsClosedFromOutsideOpenAgain()
    {
        const std::pair<ui::Form*, Qt::Key> dialogs[] = { { w.FWyborZestawu, Qt::Key_L },
            { w.FUstawienia, Qt::Key_U } };
        for (auto [dialog, key] : dialogs) {
            for (int round = 0; round < 2; ++round) {
                bool opened = false;
                QTimer::singleShot(0, this, [&, dialog = dialog] {
                    opened = dialog->isModalShowing();
                    if (opened)
                        dialog->windowHandle()->close();
                });
                const test::ModalRescue rescue(dialog);
                QTest::keyRelease(form1(), key, Qt::ControlModifier);
                QVERIFY2(opened, qPrintable(dialog->objectName()));
                QVERIFY2(!rescue.rescued(), qPrintable(dialog->objectName()));
                QVERIFY(!dialog->isVisible());
            }
        }
        QCOMPARE(m_data.log.filter(QStringLiteral("save")).size(), 0);
    }

    void shortcutsActOnlyInTheMainWindow()
    {
        bool opened = false;
        const auto closeIfOpened = [&] {
            opened = false;
            QTimer::singleShot(0, this, [&] {
                opened = w.FUstawienia->isModalShowing();
                if (opened)
                    w.FUstawienia->BAnulujClick();
            });
        };
        QTest::mouseClick(form1()->LWielcy, Qt::LeftButton, {}, QPoint(5, 5));
        // A key released in a control of an activity window stays there.
        auto* control = new QWidget(w.FOdkrywcy);
        control->show();
        closeIfOpened();
        QTest::keyRelease(control, Qt::Key_U, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QVERIFY(!opened);
        closeIfOpened();
        QTest::keyRelease(form1(), Qt::Key_U, Qt::ControlModifier);
        QVERIFY(opened);
    }

    void settingsDialogShowsAndStores_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("blokada");
        QTest::addColumn<int>("shownItem");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("storedTempo");
        QTest::addColumn<int>("storedBlokada");
        QTest::newRow("3, locked") << 3 << 1 << 2 << true << 3 << 1;
        QTest::newRow("7 shows the last") << 7 << 1 << 2 << true << 3 << 1;
        QTest::newRow("0 selects none") << 0 << 1 << -1 << true << 0 << 1;
        // The smallest and largest 32-bit values, as a hand-edited file can hold.
        QTest::newRow("lowest int selects none") << INT_MIN << 1 << -1 << true << 0 << 1;
        QTest::newRow("highest int shows the last") << INT_MAX << 1 << 2 << true << 3 << 1;
        QTest::newRow("Blokada 2 is unticked") << 1 << 2 << 0 << false << 1 << 0;
    }
    void settingsDialogShowsAndStores()
    {
        QFETCH(int, tempo);
        QFETCH(int, blokada);
        QFETCH(int, shownItem);
        QFETCH(bool, ticked);
        QFETCH(int, storedTempo);
        QFETCH(int, storedBlokada);
        m_data.tempo = tempo;
        m_data.blokada = blokada;
        TFUstawienia* d = w.FUstawienia;
        d->showForm();
        QCOMPARE(d->RTempo->itemIndex(), shownItem);
        QCOMPARE(d->CBlokuj->isChecked(), ticked);
        d->BWprowadz->click();
        QCOMPARE(m_data.tempo, storedTempo);
        QCOMPARE(m_data.blokada, storedBlokada);
        QCOMPARE(m_data.log.last(), QStringLiteral("save 0 %1 %2").arg(storedTempo).arg(storedBlokada));
        QVERIFY(!d->isVisible());
    }

    // The quiz time: the dialog shows the stored choice and stores the one
    // picked; a time the dialog does not offer shows the nearest kind.
    void settingsDialogQuestionTime_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shownItem");
        QTest::addColumn<int>("pickedItem");
        QTest::addColumn<int>("storedAfter");
        QTest::newRow("standard, kept") << 9 << 0 << -1 << 9;
        QTest::newRow("standard to long") << 9 << 0 << 1 << 30;
        QTest::newRow("long to no limit") << 30 << 1 << 2 << 0;
        QTest::newRow("no limit to standard") << 0 << 2 << 0 << 9;
        QTest::newRow("45 from the file shows long") << 45 << 1 << -1 << 30;
        QTest::newRow("5 from the file shows standard") << 5 << 0 << -1 << 9;
    }
    void settingsDialogQuestionTime()
    {
        QFETCH(int, stored);
        QFETCH(int, shownItem);
        QFETCH(int, pickedItem);
        QFETCH(int, storedAfter);
        m_data.czas = stored;
        TFUstawienia* d = w.FUstawienia;
        d->showForm();
        QCOMPARE(d->RCzas->itemIndex(), shownItem);
        QCOMPARE(d->RTempo->itemIndex(), 2);
        if (pickedItem >= 0)
            d->RCzas->button(pickedItem)->click();
        d->BWprowadz->click();
        QCOMPARE(m_data.czas, storedAfter);
        QCOMPARE(m_data.tempo, 3);
        QCOMPARE(m_data.blokada, 1);
        QVERIFY(!d->isVisible());

        m_data.czas = stored;
        d->showForm();
        d->RCzas->button(1)->click();
        d->BAnuluj->click();
        QCOMPARE(m_data.czas, stored);
    }

    // With no time chosen and a screen reader running the dialog shows the
    // long time the quiz gives; confirmed untouched it chooses nothing, and
    // the time the teacher picks is chosen.
    void settingsDialogLeavesAnUnchosenTimeUnchosen()
    {
        m_data.czasChosen = false;
        m_fakes.reading.setScreenReader(true);
        TFUstawienia* d = w.FUstawienia;
        d->showForm();
        QCOMPARE(d->RCzas->itemIndex(), 1);
        d->BWprowadz->click();
        QVERIFY(!m_data.czasChosen);
        QCOMPARE(m_data.czas, 9);

        d->showForm();
        d->RCzas->button(0)->click();
        d->BWprowadz->click();
        QVERIFY(m_data.czasChosen);
        QCOMPARE(m_data.czas, 9);
    }

    // The time choice sits below the lock and reading aloud below the time,
    // each clear of the others and of the buttons.
    void settingsDialogStacksTheTimeChoiceAndReadingAloud()
    {
        TFUstawienia* d = w.FUstawienia;
        const QRect lock = d->BBlokuj->geometry();
        const QRect time = d->RCzas->geometry();
        const QRect reading = d->BCzytaj->geometry();
        QVERIFY(time.top() > lock.bottom());
        QVERIFY(reading.top() > time.bottom());
        QVERIFY(reading.bottom() < d->BWprowadz->geometry().top());
        QVERIFY(reading.bottom() < d->BAnuluj->geometry().top());
        QVERIFY(d->Panel1->rect().contains(d->BWprowadz->geometry()));
        QVERIFY(d->BCzytaj->rect().contains(d->CCzytaj->geometry()));
        for (QWidget* c : d->Panel1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (c == d->BCzytaj || c == d->RCzas)
                continue;
            QVERIFY2(!c->geometry().intersects(reading), qPrintable(c->objectName()));
            QVERIFY2(!c->geometry().intersects(time), qPrintable(c->objectName()));
        }

        // Tab goes from the lock to the time's choices, reading aloud, the
        // results and on to the buttons.
        // (A box that can't be turned on here takes no focus, nor does the
        // register number's while results are off.)
        QList<QWidget*> expected { d->RCzas->button(0), d->RCzas->button(1), d->RCzas->button(2), d->CCzytaj, d->CWyniki, d->BFolder, d->BAnuluj };
        if (!d->CCzytaj->isEnabled())
            expected.removeOne(d->CCzytaj);
        const QList<QWidget*> order = d->tabControls();
        const qsizetype lockAt = order.indexOf(d->CBlokuj);
        QVERIFY(lockAt >= 0 && lockAt + expected.size() < order.size());
        QCOMPARE(order.mid(lockAt + 1, expected.size()), expected);
    }

    // "Zapisuj wyniki": turned on, it asks for the folder; the register
    // number can be asked only with results on; "Anuluj" keeps all as it was.
    void settingsDialogTurnsResultsOnWithAFolder()
    {
        TFUstawienia* d = w.FUstawienia;
        QString answer;
        int asked = 0;
        d->setFolderChooser([&](QWidget*, const QString&) {
            ++asked;
            return answer;
        });
        m_data.wyniki.clear();
        m_data.dziennik = 0;
        d->showForm();
        QVERIFY(!d->CWyniki->isChecked());
        QVERIFY(!d->CDziennik->isEnabled());
        QCOMPARE(d->LWynikiFolder->caption(), QStringLiteral("Wyniki nie są zapisywane."));

        d->CWyniki->click(); // the teacher cancels the folder dialog
        QCOMPARE(asked, 1);
        QVERIFY(!d->CWyniki->isChecked());

        answer = QStringLiteral("/mnt/wyniki-\u0416"); // a letter Lumo.ini can't hold
        d->CWyniki->click();
        QVERIFY(!d->CWyniki->isChecked());
        QVERIFY(d->LWynikiFolder->caption().contains(QStringLiteral("nie da się zapisać")));

        answer = QStringLiteral("/mnt/wyniki klasy");
        d->CWyniki->click();
        QVERIFY(d->CWyniki->isChecked());
        QVERIFY(d->CDziennik->isEnabled());
        d->CDziennik->click();
        d->BWprowadz->click();
        // Kept as the system writes folders (backslashes on Windows).
        QCOMPARE(m_data.wyniki, QDir::toNativeSeparators(QStringLiteral("/mnt/wyniki klasy")));
        QCOMPARE(m_data.dziennik, 1);

        // Off again: neither is kept.
        d->showForm();
        QVERIFY(d->CWyniki->isChecked() && d->CDziennik->isChecked());
        d->CWyniki->click();
        QVERIFY(!d->CDziennik->isEnabled());
        d->BAnuluj->click();
        // Kept as the system writes folders (backslashes on Windows).
        QCOMPARE(m_data.wyniki, QDir::toNativeSeparators(QStringLiteral("/mnt/wyniki klasy")));
        d->showForm();
        d->CWyniki->click();
        d->BWprowadz->click();
        QCOMPARE(m_data.wyniki, QString());
        QCOMPARE(m_data.dziennik, 0);
    }

    void settingsDialogChangesAndCancels()
    {
        TFUstawienia* d = w.FUstawienia;
        d->showForm();
        d->RTempo->button(0)->click(); // "Bardzo szybkie"
        d->CBlokuj->setChecked(false);
        d->BAnuluj->click();
        QCOMPARE(m_data.tempo, 3);
        QCOMPARE(m_data.blokada, 1);
        QVERIFY(!m_data.log.last().startsWith("save"));
        QVERIFY(!d->isVisible());

        d->showForm();
        d->RTempo->button(0)->click();
        d->CBlokuj->setChecked(false);
        m_data.saveFails = true;
        d->BWprowadz->click();
        // The values are taken, the error is shown, and the dialog stays open.
        QCOMPARE(m_data.tempo, 1);
        QCOMPARE(m_data.blokada, 0);
        QCOMPARE(m_errors.shown.value(0).first, QStringLiteral("Nie można zapisać pliku Lumo.ini"));
        QVERIFY(d->isVisible());
    }

    // The switch is stored only through the dialog's box, and takes effect
    // at once; where speech can't work the box is disabled, says why, and
    // the stored choice is kept.
    void readingAloudSwitchInTheDialog_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("screenReader");
        QTest::addColumn<QString>("reason");
        QTest::newRow("service ready") << int(SpeechState::Ready) << false << "";
        QTest::newRow("no service") << int(SpeechState::NoService) << false << "Brak usługi mowy (speech-dispatcher).";
        QTest::newRow("no Polish voice") << int(SpeechState::NoPolishVoice) << false
                                         << "Usługa mowy nie ma polskiego głosu.";
        QTest::newRow("screen reader") << int(SpeechState::Ready) << true << "Działa czytnik ekranu, który już czyta.";
    }
    void readingAloudSwitchInTheDialog()
    {
        QFETCH(int, state);
        QFETCH(bool, screenReader);
        QFETCH(QString, reason);
        m_fakes.speech.setState(SpeechState(state));
        m_fakes.reading.setScreenReader(screenReader);
        m_fakes.reading.setSwitch(false);
        TFUstawienia* d = w.FUstawienia;
        d->showForm();
        QCOMPARE(d->CCzytaj->isChecked(), false);
        QCOMPARE(d->CCzytaj->isEnabled(), reason.isEmpty());
        QCOMPARE(d->LCzytajPowod->caption(), reason);
        // Below the other controls, above the buttons.
        QVERIFY(d->BCzytaj->geometry().top() > d->BBlokuj->geometry().bottom());
        QVERIFY(d->BCzytaj->geometry().bottom() < d->BWprowadz->geometry().top());
        if (reason.isEmpty()) {
            d->CCzytaj->setChecked(true);
            d->BWprowadz->click();
            QCOMPARE(m_data.czytaj, 1);
            QVERIFY(m_fakes.reading.readsAloud());
            d->showForm();
            QVERIFY(d->CCzytaj->isChecked());
            d->CCzytaj->setChecked(false);
            d->BWprowadz->click();
            QCOMPARE(m_data.czytaj, 0);
            QVERIFY(!m_fakes.reading.switchOn());
        } else {
            m_data.czytaj = 1;
            d->showForm();
            QVERIFY(d->CCzytaj->isChecked());
            d->BWprowadz->click();
            QCOMPARE(m_data.czytaj, 1); // kept for when speech works again
        }
        m_fakes.speech.setState(SpeechState::Ready);
        m_fakes.reading.setScreenReader(false);
    }

    // The service answers while the dialog is open: the box comes to life.
    void readingBoxFollowsTheServiceWhileOpen()
    {
        m_fakes.speech.setState(SpeechState::Starting);
        TFUstawienia* d = w.FUstawienia;
        d->showForm();
        QVERIFY(!d->CCzytaj->isEnabled());
        QCOMPARE(d->LCzytajPowod->caption(), QStringLiteral("Trwa łączenie z usługą mowy…"));
        m_fakes.speech.setState(SpeechState::Ready);
        QVERIFY(d->CCzytaj->isEnabled());
        QVERIFY(d->LCzytajPowod->caption().isEmpty());
        d->closeForm();
    }

    void chooserChangesTheSet()
    {
        TFWyborZestawu* c = w.FWyborZestawu;
        QSignalSpy chosen(c, &TFWyborZestawu::setChosen);
        c->CWyborZestawu->setItemIndex(0);
        c->showForm();
        c->CWyborZestawu->setFocus();
        c->CWyborZestawu->setCurrentIndex(2);
        emit c->CWyborZestawu->activated(2); // what the list sends for the pupil's choice
        QCOMPARE(m_data.setIndex, 2);
        QCOMPARE(m_data.log.mid(2), (QStringList { "load texts 2", "save 2 3 1" }));
        QVERIFY(!c->isVisible());
        QCOMPARE(chosen.size(), 1); // the quiz's start prompt follows it

        c->showForm();
        QTest::mouseClick(c->Label1, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(c->isVisible()); // the label is not the panel
        QTest::mouseClick(c->Panel1, Qt::LeftButton, {}, QPoint(220, 80));
        QVERIFY(!c->isVisible());
        QCOMPARE(m_data.setIndex, 2);
        QCOMPARE(m_data.log.size(), 4);
    }

    // The open list shows its sets in rows 13 pixels high, not in the
    // style's taller menu rows.
    void chooserRowsAre13PixelsHigh()
    {
        ui::ComboList* list = w.FWyborZestawu->CWyborZestawu;
        w.FWyborZestawu->showForm();
        list->showPopup();
        for (int row = 0; row < 3; ++row)
            QCOMPARE(list->view()->visualRect(list->model()->index(row, 0)).height(), 13);
        list->hidePopup();
        w.FWyborZestawu->closeForm();
    }

    // " Tempo pracy " is the frame's caption: the frame's top line runs
    // beside it at half its height, not under it.
    void tempoCaptionSitsInTheFrameLine()
    {
        TFUstawienia* d = w.FUstawienia;
        d->showForm();
        const QImage shot = d->grab(QRect(d->RTempo->mapTo(d, QPoint()), d->RTempo->size())).toImage();
        const QColor green(0x1B, 0x65, 0x24);
        const int captionHeight = QFontMetrics(d->RTempo->font()).height();
        int lineTop = 0; // first row of the frame, right of the caption
        while (lineTop < shot.height() && shot.pixelColor(shot.width() - 12, lineTop) == green)
            ++lineTop;
        QVERIFY2(lineTop >= 2 && lineTop <= captionHeight - 4,
            qPrintable(QStringLiteral("the frame starts at row %1, the caption is %2 high").arg(lineTop).arg(captionHeight)));
        int captionPixels = 0;
        for (int y = 0; y < captionHeight; ++y)
            for (int x = 8; x < 60; ++x)
                captionPixels += shot.pixelColor(x, y).lightness() > 200;
        QVERIFY(captionPixels > 20);
        d->closeForm();
    }

    // What a pupil sees as a round button is the button: seen from its
    // centre, each hot spot ends where the cream rim of its painted disc
    // ends, in eight directions, on the real artwork.
    void roundButtonsAnswerWhereTheirDiscsArePainted()
    {
        const QImage column = loadResourceImage(QStringLiteral("PodOkrogle")).value();
        const QImage top = loadResourceImage(QStringLiteral("TloGlowne")).value();
        struct Spot {
            ui::Label* label;
            const QImage& art;
            double outside; // a distance from the centre beyond the disc, short of other paint
        };
        const Spot spots[] = { { form1()->LSprawdz, column, 27 }, { form1()->LStolice, column, 27 },
            { form1()->LPanstwo, column, 27 }, { form1()->LPuzzle, column, 27 }, { form1()->LMapy, column, 27 },
            { form1()->LWielcy, column, 27 }, { form1()->LAutorzy, column, 17 }, { form1()->LPomoc, column, 17 },
            { form1()->LMinimize, top, 21 }, { form1()->LClose, top, 21 } };
        const auto pixelAt = [](QPointF p) { return QPoint(int(std::floor(p.x())), int(std::floor(p.y()))); };
        for (const Spot& spot : spots) {
            // The pictures lie at 0, 0 in the hot spots' parents.
            QWidget* parent = spot.label->parentWidget();
            const QPointF centre = QRectF(spot.label->geometry()).center();
            for (int step = 0; step < 8; ++step) {
                const double angle = step * M_PI / 4;
                const QPointF dir(std::cos(angle), std::sin(angle));
                double rim = -1, hit = -1;
                for (double t = spot.outside; t >= 0 && rim < 0; t -= 0.25) {
                    const QColor c = spot.art.pixelColor(pixelAt(centre + dir * t));
                    if (0.3 * c.red() + 0.59 * c.green() + 0.11 * c.blue() > 150)
                        rim = t;
                }
                for (double t = 0; t <= spot.outside; t += 0.25)
                    if (parent->childAt(pixelAt(centre + dir * t)) == spot.label)
                        hit = t;
                QVERIFY2(std::abs(rim - hit) <= 1.5,
                    qPrintable(QStringLiteral("%1 at %2°: disc to %3, hot spot to %4")
                                   .arg(spot.label->objectName())
                                   .arg(step * 45)
                                   .arg(rim)
                                   .arg(hit)));
            }
        }
    }

    void activate()
    {
        QApplication::setActiveWindow(form1());
        QVERIFY(QTest::qWaitForWindowActive(form1()));
    }

    // Each round button, clicked or pressed with Return, opens its own
    // window under its own heading, turns its caption silver and is what the
    // quiz reads as the open activity; the keyboard goes on into the window.
    void everyButtonOpensItsActivity_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("byKeys");
        const struct {
            const char* button;
            int code;
            const char* window;
            const char* heading;
            const char* caption;
        } rows[] = {
            { "LSprawdz", 1, "Form2", "Sprawdz", "LSprawdzText" },
            { "LStolice", 2, "Form2", "Rekordy", "LStoliceText" },
            { "LPuzzle", 3, "FormPuz", "Puzzle", "LPuzzleText" },
            { "LPanstwo", 4, "FormGdzie", "Coto", "LCoToText" },
            { "LWielcy", 6, "FOdkrywcy", "Przyrodnicy", "LWielcyText" },
            { "LMapy", 7, "Fmapy", "Gdzie", "LMapyText" },
            { "LAutorzy", 8, "FAutor", "OProgramie", "LNapAutorzy" },
        };
        for (const auto& r : rows) {
            for (bool keys : { false, true }) {
                QTest::addRow("%s %s", r.button, keys ? "Return" : "click")
                    << r.button << r.code << r.window << r.heading << r.caption << keys;
            }
        }
    }
    void everyButtonOpensItsActivity()
    {
        QFETCH(QString, button);
        QFETCH(int, code);
        QFETCH(QString, window);
        QFETCH(QString, heading);
        QFETCH(QString, caption);
        QFETCH(bool, byKeys);
        activate();
        auto* spot = form1()->findChild<ui::Label*>(button);
        auto* form = form1()->findChild<ui::Form*>(window);
        QVERIFY(spot && form);
        if (byKeys) {
            spot->setFocus(Qt::TabFocusReason);
            press(Qt::Key_Return);
        } else {
            QTest::mouseClick(spot, Qt::LeftButton, {}, spot->rect().center());
        }
        QCOMPARE(int(program().currentActivity()), code);
        QCOMPARE(form1()->ImNaglowek->picture(), testPictures(heading).value());
        QCOMPARE(form1()->findChild<ui::Label*>(caption)->fontColor(), QColor(0xC0, 0xC0, 0xC0));
        // Without its archive the naturalists' reader says so and closes itself.
        if (window == QLatin1String("FOdkrywcy"))
            return;
        QVERIFY(form->isVisible());
        // The about window has nothing to press: the keyboard stays in the menu.
        if (window == QLatin1String("FAutor")) {
            QVERIFY(form1()->menuTabOrder().contains(qobject_cast<ui::Label*>(QApplication::focusWidget())));
            return;
        }
        QVERIFY(form->isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), spot);
    }

    // Up and Down walk the round buttons; Return opens one and the keyboard
    // goes on into the activity; Escape brings it back to that button.
    void keyboardWalksTheMenuAndComesBack()
    {
        activate();
        QVERIFY(form1()->LSprawdz->hasFocus());
        press(Qt::Key_Up); // round from the top to the bottom
        QVERIFY(form1()->LPomoc->hasFocus());
        press(Qt::Key_Down);
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Down);
        QVERIFY(form1()->LPuzzle->hasFocus());
        press(Qt::Key_Return);
        QCOMPARE(form1()->menu().CurrentActivity, Activity::Puzzle);
        QVERIFY(w.FormPuz->isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_Tab);
        QVERIFY(w.FormPuz->isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_Escape);
        QVERIFY(form1()->LPuzzle->hasFocus());
        QVERIFY(w.FormPuz->isVisible());
        press(Qt::Key_Down);
        press(Qt::Key_Space); // Space opens as Return does
        QCOMPARE(form1()->menu().CurrentActivity, Activity::Continents);
        QVERIFY(w.Fmapy->isAncestorOf(QApplication::focusWidget()));
    }

    // "O programie" takes no keys: Escape there leaves the keyboard on its
    // disc, and the disc is said, as after the other windows.
    void escapeFromTheAboutWindowSaysTheDisc()
    {
        activate();
        form1()->LAutorzy->setFocus();
        press(Qt::Key_Return);
        QVERIFY(w.FAutor->isVisible());
        QVERIFY(form1()->LAutorzy->hasFocus());
        QStringList heard;
        connect(form1()->speech(), &ui::Announcer::said, this, [&](const QString& t) { heard << t; });
        press(Qt::Key_Escape);
        QTRY_COMPARE(heard, QStringList { QStringLiteral("O programie.") });
        QVERIFY(form1()->LAutorzy->hasFocus());
    }

    // Ctrl+L or Ctrl+U closed with Escape or Return gives the keyboard back
    // to the control that had it; the next Tab goes on from there.
    void focusComesBackAfterADialog()
    {
        activate();
        form1()->LPuzzle->setFocus(Qt::TabFocusReason);
        const std::pair<int, ui::Form*> dialogs[] = {
            { Qt::Key_L, w.FWyborZestawu }, { Qt::Key_U, w.FUstawienia },
        };
        for (auto [letter, dialog] : dialogs) {
            for (int closing : { int(Qt::Key_Escape), int(Qt::Key_Return) }) {
                test::ModalRescue rescue(dialog);
                QTimer::singleShot(0, this, [&, closing, dialog = dialog] {
                    QWidget* in = dialog->focusWidget() ? dialog->focusWidget() : dialog;
                    QTest::keyClick(in, Qt::Key(closing));
                });
                press(letter, Qt::ControlModifier);
                QVERIFY(!rescue.rescued());
                QVERIFY(!dialog->isVisible());
                QTRY_COMPARE(QApplication::focusWidget(), form1()->LPuzzle);
            }
        }
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form1()->LMapy);
    }

    // A click on a label, on a window's background, on a disabled button or
    // on the open activity's own button leaves the answer box with the
    // keyboard and its selection: the pupil's next letters still go in.
    void clicksBesideTheAnswerBoxKeepItsFocus()
    {
        activate();
        form1()->LPanstwoClick();
        TFormGdzie* game = w.FormGdzie;
        QVERIFY(game->isVisible());
        game->NazwaEdit->setFocus(Qt::TabFocusReason);
        game->NazwaEdit->setText(QStringLiteral("LIS"));
        game->NazwaEdit->selectAll();
        game->Sprawdz->setEnabled(false);
        const std::pair<QWidget*, QPoint> clicks[] = {
            { game->Nazwa, game->Nazwa->rect().center() },
            { game, QPoint(2, 2) },
            { game->Sprawdz, game->Sprawdz->rect().center() },
            { form1()->LPanstwo, form1()->LPanstwo->rect().center() },
            { form1(), QPoint(2, 2) },
        };
        for (auto [target, at] : clicks) {
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
            QVERIFY2(game->NazwaEdit->hasFocus(), qPrintable(target->objectName()));
            QCOMPARE(game->NazwaEdit->selectedText(), QStringLiteral("LIS"));
        }
        QCOMPARE(form1()->menu().CurrentActivity, Activity::Recognise);
    }

    void menuTabOrderEndsWithMinimiseAndClose()
    {
        activate();
        form1()->LPomoc->setFocus();
        press(Qt::Key_Tab);
        QVERIFY(form1()->LMinimize->hasFocus());
        press(Qt::Key_Tab);
        QVERIFY(form1()->LClose->hasFocus());
        press(Qt::Key_Tab);
        QVERIFY(form1()->LSprawdz->hasFocus());
        press(Qt::Key_Backtab);
        QVERIFY(form1()->LClose->hasFocus());
    }

    // Tab, Tab, Return in a quiz used to reach the close hot spot unseen and
    // end the program. Tab now stays in the quiz; no question, no end.
    void tabTabReturnInAQuizDoesNotClose()
    {
        activate();
        press(Qt::Key_Return); // "Sprawdź, ile wiesz"
        QVERIFY(w.Form2->isVisible());
        QVERIFY(w.Form2->ImNastepny->hasFocus());
        bool asked = false;
        QTimer::singleShot(0, this, [&] {
            if (form1()->closeQuestion()->isModalShowing()) {
                asked = true;
                form1()->closeQuestion()->closeForm();
            }
        });
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        press(Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(!asked);
        QVERIFY(w.Form2->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(w.Form2->LNrPytania->caption(), QStringLiteral("Pytanie numer: 1"));
    }

    // From the keyboard the close hot spot asks; "Nie" has the focus, so
    // Return keeps the program; only "Tak" goes on to end it.
    void closingFromTheKeyboardAsksFirst()
    {
        activate();
        auto* question = static_cast<CloseQuestion*>(form1()->closeQuestion());
        bool noFocused = false;
        QTimer::singleShot(0, this, [&] {
            noFocused = question->isModalShowing() && question->focusWidget() == question->BNie;
            QTest::keyClick(question->BNie, Qt::Key_Return);
        });
        QTest::keyClick(form1()->LClose, Qt::Key_Return);
        QVERIFY(noFocused);
        QVERIFY(!question->isVisible());
        QVERIFY(!question->confirmed());
        QCOMPARE(form1()->focusWidget(), form1()->LClose);

        QTimer::singleShot(0, this, [&] { QTest::keyClick(question->BNie, Qt::Key_Escape); });
        QTest::keyClick(form1()->LClose, Qt::Key_Space);
        QVERIFY(!question->isVisible());
        QVERIFY(!question->confirmed());

        QTimer::singleShot(0, this, [&] {
            QTest::keyClick(question->BNie, Qt::Key_Left);
            QCOMPARE(question->focusWidget(), question->BTak);
            QTest::keyClick(question->BTak, Qt::Key_Return);
        });
        QTest::keyClick(form1()->LClose, Qt::Key_Return);
        QVERIFY(question->confirmed()); // and the program was asked to end
    }

    // A pupil who lets go of Ctrl before the letter still gets the dialog,
    // once; and so does xdotool's "key ctrl+u".
    void shortcutActsOnWhicheverKeyComesUpFirst()
    {
        activate();
        int opened = 0;
        const auto closeWhenShown = [&] {
            QTimer::singleShot(0, this, [&] {
                if (w.FUstawienia->isModalShowing()) {
                    ++opened;
                    w.FUstawienia->BAnulujClick();
                }
            });
        };
        closeWhenShown();
        QTest::keyPress(form1()->LSprawdz, Qt::Key_U, Qt::ControlModifier);
        QTest::keyRelease(form1()->LSprawdz, Qt::Key_Control, Qt::NoModifier);
        QCOMPARE(opened, 1);
        QTest::keyRelease(form1()->LSprawdz, Qt::Key_U, Qt::NoModifier);
        QCoreApplication::processEvents();
        QCOMPARE(opened, 1);
    }

    // The focus ring lies on the screen over the picture, never in it: a
    // transition drawn while a hot spot shows its focus leaves the background
    // picture and the whole panel on the screen exactly as they were.
    void transitionLeavesBackgroundAsItWasWithFocusShown()
    {
        activate();
        ui::showFocusRings(true); // as after a key
        form1()->LClose->setFocus();
        const QImage picture = form1()->ImTlo->picture();
        const QImage screen = form1()->PTlo->grab().toImage();
        // The ring is shown, round inside the round hot spot (755, 7, 32 x 32).
        QCOMPARE(screen.pixelColor(756, 23), QColor(Qt::black));
        ZoomRect target { 162, 234, 542, 504 };
        ZoomOpen(form1()->ImTlo->canvas(), m_fakes.waits, 600, 80, target);
        ZoomClose(form1()->ImTlo->canvas(), m_fakes.waits, 600, 80, target);
        QVERIFY(form1()->ImTlo->picture() == picture);
        QVERIFY(form1()->PTlo->grab().toImage() == screen);
    }

    // A set whose captions can't be read doesn't become current: the set
    // before it stays, and the settings are not written.
    void unreadableSetLeavesThePreviousSetCurrent()
    {
        TFWyborZestawu* c = w.FWyborZestawu;
        m_data.setIndex = 0;
        m_data.unreadableSets = { 1 };
        const qsizetype logged = m_data.log.size();
        c->CWyborZestawu->setItemIndex(0);
        c->showForm();
        c->CWyborZestawu->setCurrentIndex(1);
        emit c->CWyborZestawu->activated(1);
        m_data.unreadableSets.clear();
        QCOMPARE(m_data.setIndex, 0);
        QCOMPARE(m_data.log.mid(logged), QStringList { "load texts 1" });
        QVERIFY(!c->isVisible());
        QVERIFY(m_errors.shown.isEmpty()); // the loader has told the pupil
    }

    void everyControlThePupilUsesIsNamed()
    {
        for (ui::Label* spot : { form1()->LSprawdz, form1()->LStolice, form1()->LPanstwo, form1()->LPuzzle,
                 form1()->LMapy, form1()->LWielcy, form1()->LAutorzy, form1()->LPomoc, form1()->LMinimize,
                 form1()->LClose })
            QVERIFY2(!spot->accessibleName().isEmpty(), qPrintable(spot->objectName()));
        QCOMPARE(form1()->LPuzzle->accessibleName(), QStringLiteral("Puzzle"));
        QCOMPARE(form1()->LClose->accessibleName(), QStringLiteral("Zamknij"));
        QCOMPARE(w.FUstawienia->BWprowadz->accessibleName(), QStringLiteral("Wprowadź"));
        QCOMPARE(w.FUstawienia->CBlokuj->accessibleName(), QStringLiteral("Blokuj ponowny wybór obrazka"));
        for (ui::Label* spot : form1()->menuTabOrder())
            QCOMPARE(QAccessible::queryAccessibleInterface(spot)->role(), QAccessible::Button);
        QCOMPARE(QAccessible::queryAccessibleInterface(form1()->LPuzzleText)->role(), QAccessible::StaticText);
    }

    void dialogsAnswerReturnAndEscape()
    {
        TFUstawienia* d = w.FUstawienia;
        d->showForm();
        d->RTempo->button(0)->setFocus();
        d->RTempo->button(0)->click();
        QTest::keyClick(d->RTempo->button(0), Qt::Key_Return);
        QCOMPARE(m_data.tempo, 1);
        QVERIFY(!d->isVisible());
        d->showForm();
        d->RTempo->button(2)->click();
        QTest::keyClick(d->CBlokuj, Qt::Key_Escape);
        QCOMPARE(m_data.tempo, 1);
        QVERIFY(!d->isVisible());

        TFWyborZestawu* c = w.FWyborZestawu;
        c->CWyborZestawu->setItemIndex(0);
        c->showForm();
        QTest::keyClick(c->CWyborZestawu, Qt::Key_Return);
        QVERIFY(!c->isVisible());
        QCOMPARE(m_data.log.size(), 3); // the set as it was: nothing written
        c->showForm();
        QTest::keyClick(c->CWyborZestawu, Qt::Key_Escape);
        QVERIFY(!c->isVisible());
        QCOMPARE(m_data.setIndex, 0);
    }
};

QTEST_MAIN(TestShellWindows)
#include "tst_shell_windows.moc"
