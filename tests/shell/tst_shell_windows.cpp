#include "data/ProgramState.h"
#include "shell/ProgramWindows.h"
#include "shell/TFAutor.h"
#include "shell/TForm1.h"
#include "shell/TFUstawienia.h"
#include "shell/TFWyborZestawu.h"
#include "activities/naturalists/NaturalistReader.h"
#include "activities/naturalists/TFOdkrywcy.h"
#include "activities/continents/TFmapy.h"
#include "activities/quiz/TForm2.h"
#include "activities/puzzle/TFormPuz.h"
#include "support/Fakes.h"
#include "ui/ErrorReport.h"
#include "ui/ResourcePictures.h"

#include <QRadioButton>
#include <climits>
#include <QtTest>

using namespace lumora;
using namespace lumora::shell;

namespace {

// Settings and picture sets in memory, recording what the windows ask for.
class FakeShellData final : public ShellData {
public:
    int setIndex = 0, tempo = 3, blokada = 1, sets = 3;
    QStringList log;
    bool saveFails = false;
    QList<int> unreadableSets; // sets whose captions can't be read

    int SetIndex() const override { return setIndex; }
    void setSetIndex(int v) override { setIndex = v; }
    int Tempo() const override { return tempo; }
    void setTempo(int v) override { tempo = v; }
    int Blokada() const override { return blokada; }
    void setBlokada(int v) override { blokada = v; }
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
        QCOMPARE(form1()->menu().CurrentActivity, 0);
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
        QCOMPARE(form1()->menu().CurrentActivity, 3);
        QCOMPARE(program().CurrentActivity, 3);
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
        QCOMPARE(program().CurrentActivity, 6);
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
        QCOMPARE(form1()->menu().CurrentActivity, 3);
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
        form1()->setHelpOpener([&](const QUrl& u) { opened << u; });
        QTest::mouseClick(form1()->LPomoc, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(opened.isEmpty()); // no file, nothing opened and nothing said
        QFile help(dir.filePath("Lumora.html"));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        QTest::mouseClick(form1()->LPomoc, Qt::LeftButton, {}, QPoint(5, 5));
        QDir::setCurrent(old);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QFileInfo(opened[0].toLocalFile()).fileName(), QStringLiteral("Lumora.html"));
        QCOMPARE(form1()->menu().CurrentActivity, 0);
        QVERIFY(m_errors.shown.isEmpty());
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

    void chooserChangesTheSet()
    {
        TFWyborZestawu* c = w.FWyborZestawu;
        c->CWyborZestawu->setItemIndex(0);
        c->showForm();
        c->CWyborZestawu->setFocus();
        c->CWyborZestawu->setCurrentIndex(2);
        emit c->CWyborZestawu->activated(2); // what the list sends for the pupil's choice
        QCOMPARE(m_data.setIndex, 2);
        QCOMPARE(m_data.log.mid(2), (QStringList { "load texts 2", "save 2 3 1" }));
        QVERIFY(!c->isVisible());

        c->showForm();
        QTest::mouseClick(c->Label1, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(c->isVisible()); // the label is not the panel
        QTest::mouseClick(c->Panel1, Qt::LeftButton, {}, QPoint(220, 80));
        QVERIFY(!c->isVisible());
        QCOMPARE(m_data.setIndex, 2);
        QCOMPARE(m_data.log.size(), 4);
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
    }
};

QTEST_MAIN(TestShellWindows)
#include "tst_shell_windows.moc"
