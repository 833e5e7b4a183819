// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/continents/ClrBevel.h"
#include "activities/continents/TFmapy.h"
#include "ui/Announcer.h"
#include "data/Grafika.h"
#include "data/Random.h"
#include "data/SetMessages.h"
#include "support/Fakes.h"
#include "support/Pointer.h"
#include "ui/ColorButton.h"
#include "ui/ErrorReport.h"
#include "ui/ImageControl.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/Panel.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QAccessible>
#include <QtTest>

using namespace lumora;

namespace {

// A set of one picture: the caption line and the picture are the test's to
// change; every draw names picture 1.
struct MapWindow {
    test::FakeServices fakes;
    Random random { Random::Seeding::Fixed, 3 };
    QStringList texts { QStringLiteral("00001000000 Lew - wielki kot sawanny.") };
    QImage picture = solid(QSize(384, 256), Qt::darkYellow);
    bool pictureFails = false;
    QString problem = NoPictureSetText; // why the set names no picture
    TFmapy form { nullptr, fakes.services(), random,
        { [this] { return texts; },
            [this](int) -> Result<QImage> {
                if (pictureFails)
                    return Error { QStringLiteral("Im1.jpg: uszkodzony obraz") };
                return picture;
            },
            [this] { return problem; } } };

    MapWindow()
    {
        ui::setErrorBoxes(&fakes.boxes);
        form.showForm();
    }
    ~MapWindow() { ui::setErrorBoxes(nullptr); }

    static QImage solid(QSize size, QColor c)
    {
        QImage i(size, QImage::Format_RGB888);
        i.fill(c);
        return i;
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // A line of "Lew - " followed by words until the description fills
    // `lines` lines of a memo laid out exactly like MText without a scroll
    // bar, as Qt itself wraps it.
    QString descriptionOfLines(int lines)
    {
        ui::Memo probe;
        probe.setFrameStyle(QFrame::NoFrame);
        probe.setFont(form.MText->font());
        probe.resize(form.MText->size());
        probe.show();
        QString text = QStringLiteral("Lew - ");
        for (int word = 0; word < 200; ++word) {
            const QString longer = text + QStringLiteral("żyje%1 ").arg(word);
            probe.setLines({ longer.trimmed() });
            // The shortest description that fills the lines keeps within the
            // 300 characters the memo shows, whatever the font's width.
            if (shownLines(probe) >= lines)
                return longer.trimmed();
            text = longer;
        }
        return {};
    }
    static int shownLines(ui::Memo& memo)
    {
        int lines = 0;
        auto* layout = memo.document()->documentLayout();
        for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next()) {
            layout->blockBoundingRect(b);
            lines += b.layout()->lineCount();
        }
        return lines;
    }
};

} // namespace

class TestMapWindow : public QObject {
    Q_OBJECT
private slots:
    void firstShowShowsTheCollageCornerUnscaledThenTheWholeCollage()
    {
        QImage collage;
        QVERIFY(LoadResourceBitmap(QStringLiteral("GdzieCzolo"), collage).ok());
        QCOMPARE(collage.size(), QSize(384, 256));

        MapWindow w;
        QVERIFY(w.form.Rysunek->stretch());
        QCOMPARE(w.form.Rysunek->size(), QSize(300, 200));
        QCOMPARE(w.form.Rysunek->picture().size(), QSize(300, 200));
        QCOMPARE(w.form.Rysunek->picture().convertToFormat(QImage::Format_RGB888),
            collage.copy(0, 0, 300, 200).convertToFormat(QImage::Format_RGB888));

        // After a turn the collage covers the turn's 384 x 256 picture.
        w.click(w.form.Nastepny);
        QCOMPARE(w.form.Rysunek->picture().pixelColor(10, 10), QColor(Qt::darkYellow));
        w.form.closeForm();
        w.form.showForm();
        QCOMPARE(w.form.Rysunek->picture().size(), QSize(384, 256));
        QCOMPARE(w.form.Rysunek->picture().convertToFormat(QImage::Format_RGB888),
            collage.convertToFormat(QImage::Format_RGB888));
        QCOMPARE(w.form.Podpis->caption(), QStringLiteral("Wybierz \"Następny\""));
        QVERIFY(!w.form.Sprawdz->isEnabled());
    }

    void turnPlayedThroughTheControls()
    {
        MapWindow w;
        w.texts = { QStringLiteral("10001000000 Lew - wielki kot.") }; // Asia and Africa
        w.click(w.form.Nastepny);
        QCOMPARE(w.form.Podpis->caption(), QStringLiteral("Lew"));
        QVERIFY(!w.form.Nastepny->isEnabled());
        QVERIFY(w.form.Sprawdz->isEnabled());
        QVERIFY(!w.form.Ozwierzu->isVisible());
        // Rysunek keeps its own copy of the loaded picture.
        w.picture.fill(Qt::black);
        QCOMPARE(w.form.Rysunek->picture().pixelColor(0, 0), QColor(Qt::darkYellow));

        ClrBevel* asia = w.form.RegionFrames[1];
        ClrBevel* europe = w.form.RegionFrames[6];
        w.click(w.form.findChild<ui::Label*>(QStringLiteral("L3"))); // Azja
        w.click(w.form.findChild<ui::Label*>(QStringLiteral("L4"))); // Europa
        QVERIFY(asia->isVisible() && europe->isVisible());
        QCOMPARE(europe->color(), QColor(Qt::white));

        w.click(w.form.Sprawdz);
        QCOMPARE(w.form.Podpis->caption(), QStringLiteral("NIESTETY, BŁĘDNIE"));
        QCOMPARE(asia->color(), QColor(Qt::white));
        QCOMPARE(europe->color(), QColor(Qt::red));
        QVERIFY(w.form.RegionFrames[5]->isVisible());
        QCOMPARE(w.form.RegionFrames[5]->color(), QColor(Qt::yellow)); // Africa, missed
        QVERIFY(w.form.Ozwierzu->isVisible());
        QCOMPARE(w.form.MText->lines(), QStringList { QStringLiteral("Lew - wielki kot.") });
        QVERIFY(w.form.Nastepny->isEnabled());
        QVERIFY(!w.form.Sprawdz->isEnabled());
        QCOMPARE(w.fakes.sound.played.size(), 1);
        QCOMPARE(w.fakes.sound.played[0].sound, Sound::Plim);
    }

    // The pupil who listens hears the animal's name as its picture appears
    // and the verdict after "Sprawdź"; a second "Sprawdź" says nothing.
    void nameAndVerdictAreSaid_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("right") << "L3" << "DOSKONALE.";
        QTest::newRow("wrong") << "L4" << "NIESTETY, BŁĘDNIE. Niepotrzebnie: Europa. Pominięte: Azja. Lew - wielki kot.";
    }
    void nameAndVerdictAreSaid()
    {
        QFETCH(QString, mark);
        QFETCH(QString, verdict);
        MapWindow w;
        w.texts = { QStringLiteral("10000000000 Lew - wielki kot.") }; // Asia
        QStringList heard;
        QObject::connect(w.form.speech, &ui::Announcer::said, [&](const QString& t) { heard << t; });
        QTRY_COMPARE(heard.size(), 1); // the window's title as it opens
        heard.clear();
        w.click(w.form.Nastepny);
        QTRY_COMPARE(heard, QStringList { QStringLiteral("Lew.") });
        heard.clear();
        w.click(w.form.findChild<ui::Label*>(mark));
        w.click(w.form.Sprawdz);
        QTRY_COMPARE(heard, QStringList { verdict });
        w.click(w.form.Sprawdz);
        QTest::qWait(2 * ui::Announcer::SpeakDelayMs);
        QCOMPARE(heard.size(), 1);
    }

    // Pupils double-click often: the region ends up marked, not marked and
    // unmarked at once.
    void doubleClickedRegionStaysMarked()
    {
        MapWindow w;
        w.click(w.form.Nastepny);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        ui::Label* asia = w.form.findChild<ui::Label*>(QStringLiteral("L3"));
        test::windowDoubleClick(asia, QPoint(5, 5));
        QVERIFY(w.form.RegionFrames[1]->isVisible());
        test::windowDoubleClick(asia, QPoint(5, 5));
        QVERIFY(!w.form.RegionFrames[1]->isVisible());
    }

    // With the keys alone: Return on "Następny", the arrows among the tiles,
    // Space marks and unmarks, Return judges; the tiles say their state.
    void turnPlayedWithTheKeys()
    {
        MapWindow w;
        w.texts = { QStringLiteral("00001100000 Lew - wielki kot.") }; // Africa and Europe
        QApplication::setActiveWindow(&w.form);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.form.Nastepny->setFocus();
        QTest::keyClick(w.form.Nastepny, Qt::Key_Return);
        ui::Label* europe = w.form.RegionAreas[6];
        QVERIFY(europe->hasFocus()); // the first tile of the round
        QTest::keyClick(europe, Qt::Key_Space);
        QTest::keyClick(europe, Qt::Key_Right);
        ui::Label* africa = w.form.RegionAreas[5];
        QVERIFY(africa->hasFocus());
        QTest::keyClick(africa, Qt::Key_Space);
        QTest::keyClick(africa, Qt::Key_Down);
        ui::Label* asia = w.form.RegionAreas[1];
        QVERIFY(asia->hasFocus());
        QTest::keyClick(asia, Qt::Key_Space);
        QTest::keyClick(asia, Qt::Key_Space); // unmarked again
        QVERIFY(!w.form.game().Chosen[1]);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(africa);
        QCOMPARE(a->role(), QAccessible::CheckBox);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Afryka"));
        QVERIFY(a->state().checked);
        QVERIFY(!QAccessible::queryAccessibleInterface(asia)->state().checked);

        QTest::keyClick(asia, Qt::Key_Return);
        QCOMPARE(w.form.Podpis->caption(), QStringLiteral("DOSKONALE"));
        QVERIFY(w.form.Nastepny->hasFocus());
    }

    void wrongMarksAreSaidAfterTheVerdict()
    {
        MapWindow w;
        w.texts = { QStringLiteral("00001000000 Lew - wielki kot.") }; // Africa
        QApplication::setActiveWindow(&w.form);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.form.Nastepny->setFocus();
        QTest::keyClick(w.form.Nastepny, Qt::Key_Space);
        ui::Label* europe = w.form.RegionAreas[6];
        QTest::keyClick(europe, Qt::Key_Space);
        QTest::keyClick(europe, Qt::Key_Enter);
        QCOMPARE(w.form.Podpis->caption(), QStringLiteral("NIESTETY, BŁĘDNIE"));
        QCOMPARE(europe->accessibleDescription(), QStringLiteral("zaznaczony błędnie"));
        QCOMPARE(w.form.RegionAreas[5]->accessibleDescription(), QStringLiteral("pominięty"));
        QCOMPARE(w.form.RegionAreas[1]->accessibleDescription(), QString());
    }

    void clickAreasCarryTheRegionNames()
    {
        MapWindow w;
        const auto* poland = w.form.findChild<ui::Label*>(QStringLiteral("L14"));
        QVERIFY(poland);
        QCOMPARE(poland->hint(), QStringLiteral("Polska"));
        QCOMPARE(poland->geometry(), QRect(398, 256, 49, 49));
        QCOMPARE(w.form.RegionFrames[9]->geometry(), QRect(394, 251, 58, 58));
        QCOMPARE(w.form.RegionAreas[9], poland);
    }

    void memoScrollBar_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("scrollBar");
        QTest::newRow("four lines") << 4 << false;
        QTest::newRow("five lines") << 5 << true;
    }
    void memoScrollBar()
    {
        QFETCH(int, lines);
        QFETCH(bool, scrollBar);
        MapWindow w;
        const QString description = w.descriptionOfLines(lines);
        QVERIFY(!description.isEmpty());
        QVERIFY(description.size() <= 300);
        w.texts = { QStringLiteral("00000000000 ") + description };
        w.click(w.form.Nastepny);
        w.click(w.form.findChild<ui::Label*>(QStringLiteral("L1"))); // a wrong mark shows the description
        w.click(w.form.Sprawdz);
        QVERIFY(w.form.Ozwierzu->isVisible());
        QCOMPARE(w.form.displayedLines(), lines);
        QCOMPARE(w.form.MText->verticalScrollBarPolicy(),
            scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }

    // The captions under the bottom row of tiles reach into the description
    // area: after a wrong answer its box leaves them whole.
    void descriptionLeavesTheRegionCaptionsWhole()
    {
        QImage background;
        QVERIFY(LoadResourceBitmap(QStringLiteral("TFmapy"), background).ok());
        MapWindow w;
        w.texts = { QStringLiteral("10001000000 Lew - wielki kot sawanny.") };
        w.click(w.form.Nastepny);
        w.click(w.form.Sprawdz); // nothing marked: wrong, frames only on the right
        QVERIFY(w.form.Ozwierzu->isVisible());
        const QRect captions(8, 306, 342, 13); // "Ameryka Płd." ... "Lądy całej Ziemi"
        QCOMPARE(w.form.grab(captions).toImage().convertToFormat(QImage::Format_RGB32),
            background.copy(captions).convertToFormat(QImage::Format_RGB32));
    }

    void failedPictureLeavesTheTurnUnstarted()
    {
        MapWindow w;
        w.pictureFails = true;
        w.click(w.form.Nastepny);
        QCOMPARE(w.fakes.boxes.shown.size(), 1);
        QCOMPARE(w.fakes.boxes.shown[0].first, QStringLiteral("Im1.jpg: uszkodzony obraz"));
        QCOMPARE(w.fakes.boxes.shown[0].second, QStringLiteral("Lumora 2.1"));
        QCOMPARE(w.form.Podpis->caption(), QStringLiteral("Wybierz \"Następny\""));
        QVERIFY(w.form.Nastepny->isEnabled());
        QVERIFY(!w.form.Sprawdz->isEnabled());
        // Region clicks still count for nothing.
        w.click(w.form.findChild<ui::Label*>(QStringLiteral("L1")));
        QVERIFY(!w.form.RegionFrames[5]->isVisible());

        w.pictureFails = false;
        w.click(w.form.Nastepny);
        QCOMPARE(w.form.Podpis->caption(), QStringLiteral("Lew"));
    }

    // A set that names no picture: the box gives the set's own reason, in
    // the words of the other games.
    void emptySetIsReported()
    {
        MapWindow w;
        w.texts.clear();
        w.problem = emptyCaptionsText(QStringLiteral("ZESTAW.DAT"));
        w.click(w.form.Nastepny);
        QCOMPARE(w.fakes.boxes.shown.size(), 1);
        QCOMPARE(w.fakes.boxes.shown[0].first, emptyCaptionsText(QStringLiteral("ZESTAW.DAT")));
        QVERIFY(w.form.Nastepny->isEnabled());
    }

    void bevelIsLightAtTopLeftAndDarkAtBottomRight()
    {
        ClrBevel bevel;
        bevel.resize(58, 58);
        bevel.setColor(Qt::red);
        QImage shot(bevel.size(), QImage::Format_ARGB32);
        shot.fill(Qt::transparent);
        bevel.render(&shot);
        QCOMPARE(shot.pixelColor(0, 20), bevel.lightShade());
        QCOMPARE(shot.pixelColor(20, 0), bevel.lightShade());
        QCOMPARE(shot.pixelColor(57, 20), bevel.darkShade());
        QCOMPARE(shot.pixelColor(20, 57), bevel.darkShade());
        QCOMPARE(shot.pixelColor(20, 20).alpha(), 0); // only a frame
        QVERIFY(bevel.lightShade().lightness() > bevel.darkShade().lightness());
    }
};

QTEST_MAIN(TestMapWindow)
#include "tst_map_window.moc"
