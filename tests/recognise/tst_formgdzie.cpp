// SPDX-License-Identifier: GPL-3.0-or-later
// The recognition window driven like a pupil would, offscreen: games played
// to a right answer and to a loss with a fixture picture set.

#include "activities/recognise/AnimalCover.h"
#include "activities/recognise/TFormGdzie.h"
#include "activities/puzzle/PictureChoice.h"
#include "data/Random.h"
#include "puzzle/PictureFixture.h"
#include "support/Fakes.h"
#include "support/Pointer.h"
#include "ui/ColorButton.h"
#include "ui/Edit.h"
#include "ui/ErrorReport.h"
#include "ui/Gauge.h"
#include "ui/ImageControl.h"
#include "ui/Label.h"

#include <QAccessible>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;
namespace gz = lumora::gdzie;

namespace {

struct WindowRig : PictureGameParts {
    TFormGdzie form { nullptr, set, SetPicture, random, services };

    explicit WindowRig(int textCount = 20)
        : PictureGameParts(textCount, 8)
    {
        ui::setErrorBoxes(&fakes.boxes);
        form.showForm();
    }
    ~WindowRig() { ui::setErrorBoxes(nullptr); }

    void clickTile(int tile)
    {
        const QPoint c = gz::tileOnCover(tile).center();
        QTest::mousePress(form.Rys1, Qt::LeftButton, {}, c);
        QTest::mouseRelease(form.Rys1, Qt::LeftButton, {}, c);
    }

    // Types text the way a keyboard delivers it, Polish letters included.
    void type(const QString& text)
    {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(form.NazwaEdit, &press);
        }
    }

    bool showsWholePicture() const
    {
        return form.Rys1->picture().convertToFormat(QImage::Format_RGB32).copy(gz::pictureOnCover())
            == SetPicture.convertToFormat(QImage::Format_RGB32);
    }

    bool tileShown(int tile) const
    {
        return form.Rys1->picture().convertToFormat(QImage::Format_RGB32).copy(gz::tileOnCover(tile))
            == SetPicture.convertToFormat(QImage::Format_RGB32).copy(gz::tileInPicture(tile));
    }

    int coveredTile() const
    {
        int t = 0;
        while (tileShown(t))
            ++t;
        return t;
    }
};

} // namespace

class TestFormGdzie : public QObject {
    Q_OBJECT
private slots:
    void gameWonByTypingTheName()
    {
        WindowRig rig;
        const AnimalGame& game = rig.form.game();
        QCOMPARE(rig.set.loaded.size(), 1);
        QCOMPARE(rig.form.NrEdit->text(), QString::number(game.AnimalNumber()));
        QCOMPARE(rig.form.NazwaEdit->text(), u"Tu wpisz nazwę"_s);
        QCOMPARE(rig.form.Postep->progress(), 100);
        QVERIFY(rig.form.Nastepny->isEnabled() && rig.form.NrBut->isEnabled());
        int shown = 0;
        for (int t = 0; t < 64; ++t)
            shown += rig.tileShown(t);
        QCOMPARE(shown, 6);

        const int tile = rig.coveredTile();
        rig.clickTile(tile);
        QVERIFY(rig.tileShown(tile));
        QCOMPARE(rig.form.Postep->progress(), 95);

        // Typed in small letters, the box turns them into capitals.
        rig.type(game.AnimalName().toLower());
        QCOMPARE(rig.form.NazwaEdit->text(), game.AnimalName());
        QTest::keyClick(rig.form.NazwaEdit, Qt::Key_Return);

        QCOMPARE(rig.form.Nazwa->caption(), u"Prób 1 - Fantastycznie"_s);
        QVERIFY(game.AnimalOver());
        QVERIFY(rig.showsWholePicture());
        QCOMPARE(rig.fakes.sound.played.last().sound, Sound::Plum);
        QVERIFY(rig.form.Nastepny->isEnabled() && rig.form.NrBut->isEnabled());
    }

    // With the keys alone: Shift+Tab from the answer box to the cover, the
    // arrows to a covered tile, Return uncovers it at a click's cost and the
    // keyboard stays on the cover; letters typed there go to the answer box.
    void gameWonWithTheKeys()
    {
        WindowRig rig;
        const AnimalGame& game = rig.form.game();
        QApplication::setActiveWindow(&rig.form);
        QVERIFY(QTest::qWaitForWindowActive(&rig.form));
        QVERIFY(rig.form.NazwaEdit->hasFocus());
        QTest::keyClick(rig.form.NazwaEdit, Qt::Key_Backtab);
        QVERIFY(rig.form.Rys1->hasFocus());

        const int tile = rig.coveredTile();
        for (int c = 0; c < tile % gz::TileColumns; ++c)
            QTest::keyClick(rig.form.Rys1, Qt::Key_Right);
        for (int r = 0; r < tile / gz::TileColumns; ++r)
            QTest::keyClick(rig.form.Rys1, Qt::Key_Down);
        QCOMPARE(rig.form.Rys1->cursorCell(), tile);
        QTest::keyClick(rig.form.Rys1, Qt::Key_Return);
        QVERIFY(rig.tileShown(tile));
        QCOMPARE(game.AnimalScore(), 49);
        QCOMPARE(rig.form.Postep->progress(), 95);
        QCOMPARE(QAccessible::queryAccessibleInterface(rig.form.Postep)->valueInterface()->currentValue().toInt(), 95);
        QVERIFY(rig.form.Rys1->hasFocus());
        // The cursor is on the screen only.
        QVERIFY(rig.tileShown(tile));

        const QString name = game.AnimalName();
        for (QChar c : name.toLower()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(QApplication::focusWidget(), &press);
        }
        QVERIFY(rig.form.NazwaEdit->hasFocus());
        QCOMPARE(rig.form.NazwaEdit->text(), name);
        QTest::keyClick(rig.form.NazwaEdit, Qt::Key_Return);
        QCOMPARE(rig.form.Nazwa->caption(), u"Prób 1 - Fantastycznie"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(rig.form.Nazwa)->text(QAccessible::Name), u"Prób 1 - Fantastycznie"_s);
    }

    void gameLostByWrongAnswers()
    {
        WindowRig rig;
        rig.form.Nastepny->click();
        QVERIFY(!rig.form.Nastepny->isEnabled() && !rig.form.NrBut->isEnabled());
        const QString name = rig.form.game().AnimalName();
        rig.form.NazwaEdit->setText(name + u" "_s); // a trailing space is a wrong answer
        for (int i = 0; i < 20; ++i)
            rig.form.Sprawdz->click();
        QCOMPARE(rig.form.Nazwa->caption(), u"NIESTETY NIE"_s);
        QCOMPARE(rig.form.Postep->progress(), 0);
        QVERIFY(!rig.form.game().AnimalOver());

        rig.form.Sprawdz->click();
        QCOMPARE(rig.form.Nazwa->caption(), u"Niestety - nie udało się"_s);
        QCOMPARE(rig.form.NazwaEdit->text(), name);
        QVERIFY(rig.showsWholePicture());
        QVERIFY(rig.form.Nastepny->isEnabled() && rig.form.NrBut->isEnabled());
        QCOMPARE(rig.fakes.sound.played.last().sound, Sound::Plim);

        // The right name now changes nothing.
        rig.form.Sprawdz->click();
        QCOMPARE(rig.form.Nazwa->caption(), u"Niestety - nie udało się"_s);
    }

    void gameLostByClicksKeepsTheNumberButtonLocked()
    {
        WindowRig rig;
        rig.form.NrEdit->setText(u"00"_s);
        rig.form.NrBut->click();
        const int n = rig.form.game().AnimalNumber();
        QVERIFY(n >= 1 && n <= 20);
        QCOMPARE(rig.form.NrEdit->text(), QString::number(n));

        for (int i = 0; i < 21; ++i)
            rig.clickTile(i);
        QCOMPARE(rig.form.Nazwa->caption(), u"Niestety - nie udało się"_s);
        QVERIFY(rig.form.Nastepny->isEnabled());
        QVERIFY(!rig.form.NrBut->isEnabled());
        QVERIFY(rig.showsWholePicture());
    }

    // A tile is uncovered by a completed click: a double click costs one
    // point, and a press that is let go off the picture costs none.
    void doubleClickUncoversOneTile()
    {
        WindowRig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.form));
        const int tile = rig.coveredTile();
        test::windowDoubleClick(rig.form.Rys1, gz::tileOnCover(tile).center());
        QVERIFY(rig.tileShown(tile));
        QCOMPARE(rig.form.game().AnimalScore(), 49);

        const QPoint other = gz::tileOnCover(rig.coveredTile()).center();
        QTest::mousePress(rig.form.Rys1, Qt::LeftButton, {}, other);
        QCOMPARE(rig.form.game().AnimalScore(), 49);
        QTest::mouseRelease(rig.form.Rys1, Qt::LeftButton, {}, QPoint(-20, other.y()));
        QCOMPARE(rig.form.game().AnimalScore(), 49);
    }

    void clicksOutsideThePictureCostNothing()
    {
        WindowRig rig;
        for (const QPoint p : { QPoint(0, 100), QPoint(385, 100), QPoint(100, 0) }) {
            QTest::mousePress(rig.form.Rys1, Qt::LeftButton, {}, p);
            QTest::mouseRelease(rig.form.Rys1, Qt::LeftButton, {}, p);
        }
        QCOMPARE(rig.form.game().AnimalScore(), 50);
        QCOMPARE(rig.form.Postep->progress(), 100);
    }

    // A set of 130 pictures: the number box shows a drawn 123 whole, and
    // "Wprowadź" takes it; typing still stops at two digits.
    void threeDigitNumbersAreShownWhole()
    {
        WindowRig rig(130);
        // A right answer ends each game, so that "Następny" is free again.
        auto answerRight = [&] {
            rig.form.NazwaEdit->setText(rig.form.game().AnimalName());
            rig.form.Sprawdz->click();
        };
        for (int i = 0; i < 200 && rig.form.game().AnimalNumber() < 100; ++i) {
            answerRight();
            rig.form.Nastepny->click();
        }
        const int drawn = rig.form.game().AnimalNumber();
        QVERIFY(drawn >= 100);
        QCOMPARE(rig.form.NrEdit->text(), QString::number(drawn));
        answerRight();
        rig.set.loaded.clear();
        rig.form.NrBut->click();
        QCOMPARE(rig.set.loaded, QList<int> { drawn });

        rig.form.NrEdit->selectAll();
        QTest::keyClicks(rig.form.NrEdit, u"987"_s);
        QCOMPARE(rig.form.NrEdit->text(), u"98"_s);
    }

    void windowWithoutPictureSet()
    {
        WindowRig rig(0);
        QCOMPARE(rig.fakes.boxes.shown.size(), 1);
        QCOMPARE(rig.fakes.boxes.shown.first().first, NoPictureSetText);
        rig.form.Nastepny->click();
        QCOMPARE(rig.fakes.boxes.shown.size(), 2);
        QVERIFY(rig.set.loaded.isEmpty());
        QCOMPARE(rig.form.Rys1->picture().pixel(100, 100), gz::CoverGrey);
    }
};

QTEST_MAIN(TestFormGdzie)
#include "tst_formgdzie.moc"
