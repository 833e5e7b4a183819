// SPDX-License-Identifier: GPL-3.0-or-later
// The main window offscreen: start-up, the menu and its switching, the
// help, and what the pupil sees and a screen reader is told.
#include "ShellWindowsFixture.h"

#include <QtTest>

using namespace lumora;
using namespace lumora::shell;

class TestShellWindows : public QObject, private ShellWindowsFixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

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
};

QTEST_MAIN(TestShellWindows)
#include "tst_shell_windows.moc"
