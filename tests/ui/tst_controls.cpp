// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CheckBox.h"
#include "ui/ColorButton.h"
#include "ui/ComboList.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Gauge.h"
#include "ui/ImageControl.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/Panel.h"
#include "ui/ProgramFont.h"
#include "ui/RadioGroup.h"
#include "ui/Timer.h"
#include "support/Typing.h"

#include <QAbstractItemView>
#include <QRadioButton>
#include <QtTest>

using namespace lumora::ui;
using lumora::test::typeText;

namespace {

class CountingForm : public Form {
public:
    using Form::Form;
    int shows = 0, closes = 0;

protected:
    void FormShow() override { ++shows; }
    void FormClose() override { ++closes; }
};

// Types text the way a keyboard layout delivers it, Polish letters included
// (QTest::keyClicks takes Latin-1 only).
} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    // A dialog stands in the middle of the screen: the room left over is
    // shared equally, halves rounded to the even pixel.
    void dialogIsCentred_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("settings on 1024x768") << QRect(0, 0, 1024, 768) << QSize(226, 182) << QPoint(399, 293);
        QTest::newRow("chooser on 1024x738") << QRect(0, 0, 1024, 738) << QSize(226, 86) << QPoint(399, 326);
        QTest::newRow("half a pixel to even") << QRect(0, 0, 1023, 767) << QSize(226, 182) << QPoint(398, 292);
        QTest::newRow("area off the origin") << QRect(100, 30, 1024, 768) << QSize(226, 182) << QPoint(499, 323);
    }
    void dialogIsCentred()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        QCOMPARE(Form::centredIn(area, size), at);
    }

    void editConvertsToUpperCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("latin") << "lis" << "LIS";
        QTest::newRow("polish") << QString::fromUtf8("ąćęłńóśźż") << QString::fromUtf8("ĄĆĘŁŃÓŚŹŻ");
        QTest::newRow("mixed") << QString::fromUtf8("Żółw") << QString::fromUtf8("ŻÓŁW");
        QTest::newRow("digits stay") << "a1b2" << "A1B2";
    }
    void editConvertsToUpperCase()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Edit e;
        e.setUpperCase(true);
        typeText(&e, typed);
        QCOMPARE(e.text(), shown);
    }

    void editKeepsMaxLengthAndFiltersKeys()
    {
        Edit e;
        e.setMaxLength(3);
        QList<QChar> reported;
        connect(&e, &Edit::keyPressed, this, [&](QChar c) { reported.append(c); });
        // Only digits pass; letters are dropped before they reach the text.
        e.setKeyFilter([](QChar c) { return c.isDigit() || c == QChar(8) ? c : QChar(); });
        QTest::keyClicks(&e, "1a2b34");
        QCOMPARE(e.text(), QStringLiteral("123"));
        QCOMPARE(reported.size(), 4); // 1, 2, 3 and 4 passed the filter
        QTest::keyClick(&e, Qt::Key_Backspace);
        QCOMPARE(e.text(), QStringLiteral("12"));

        bool returned = false;
        connect(&e, &Edit::returnPressed, this, [&] { returned = true; });
        QTest::keyClick(&e, Qt::Key_Return);
        QVERIFY(returned);
    }

    void labelClicksAndHoversWithoutButton()
    {
        QWidget host;
        Label l(&host);
        l.setGeometry(0, 0, 40, 40);
        host.show();
        int clicks = 0;
        QList<QPoint> moves;
        connect(&l, &Label::clicked, this, [&] { ++clicks; });
        connect(&l, &Label::mouseMoved, this, [&](int x, int y) { moves.append({ x, y }); });
        QTest::mouseClick(&l, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicks, 1);
        QTest::mouseClick(&l, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(clicks, 1);

        QMouseEvent hover(QEvent::MouseMove, QPointF(7, 9), QPointF(7, 9), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&l, &hover);
        QMouseEvent drag(QEvent::MouseMove, QPointF(8, 9), QPointF(8, 9), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&l, &drag);
        QCOMPARE(moves, QList<QPoint> { QPoint(7, 9) });
    }

    void hotSpotLabelAnswersKeysAndIsNamed()
    {
        Label l;
        l.setHint(QStringLiteral("Zamknij"));
        QCOMPARE(l.accessibleName(), QStringLiteral("Zamknij"));
        QCOMPARE(l.toolTip(), QStringLiteral("Zamknij"));
        int clicks = 0;
        connect(&l, &Label::clicked, this, [&] { ++clicks; });
        QTest::keyClick(&l, Qt::Key_Return);
        QCOMPARE(clicks, 0); // a plain label does not take keys
        l.setHotSpot(true);
        QTest::keyClick(&l, Qt::Key_Return);
        QTest::keyClick(&l, Qt::Key_Space);
        QCOMPARE(clicks, 2);
        l.setCaption(QStringLiteral("Puzzle"));
        QCOMPARE(l.accessibleName(), QStringLiteral("Puzzle"));
    }

    // A caption longer than its label is drawn smaller until all of it fits
    // (the quiz's question: two lines of bold at 11 px in 261 × 41; an
    // answer: one line in 265 × 21), never below the smallest size given.
    void longCaptionIsShrunkToFit_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("shown"); // "full", "smaller" or "smallest"
        QTest::newRow("short question") << true << QSize(261, 41) << 60 << "full";
        QTest::newRow("long question") << true << QSize(261, 41) << 175 << "smaller";
        QTest::newRow("question past any size") << true << QSize(261, 41) << 600 << "smallest";
        QTest::newRow("short answer") << false << QSize(265, 21) << 20 << "full";
        QTest::newRow("long answer") << false << QSize(265, 21) << 55 << "smaller";
    }
    void longCaptionIsShrunkToFit()
    {
        QFETCH(bool, wrap);
        QFETCH(QSize, size);
        QFETCH(int, length);
        QFETCH(QString, shown);
        const QString words = QStringLiteral("Który ptak widziany nad jeziorem ma najdłuższy dziób? ");
        QString text;
        while (text.size() < length)
            text += words;
        text.truncate(length);

        Label label;
        label.setFont(programFont(11, wrap));
        label.setWordWrap(wrap);
        label.resize(size);
        label.setShrinkToFit(8);
        label.setCaption(text);

        const int px = label.shownPixelSize();
        QFont f = label.font();
        f.setPixelSize(px);
        const QFontMetrics fm(f);
        const bool fits = wrap ? fm.boundingRect(QRect(QPoint(), QSize(size.width(), 100000)), Qt::TextWordWrap, text).height() <= size.height()
                               : fm.horizontalAdvance(text) <= size.width();
        if (shown == QLatin1String("full")) {
            QCOMPARE(px, 11);
        } else if (shown == QLatin1String("smaller")) {
            QVERIFY2(px < 11 && px >= 8, qPrintable(QString::number(px)));
            QVERIFY(fits);
            // One pixel more would not fit: the largest size that does is used.
            QCOMPARE(Label::fittingPixelSize(label.font(), size, wrap, text, px + 1), 0);
        } else {
            QCOMPARE(px, 8);
            QVERIFY(!fits);
            QCOMPARE(Label::fittingPixelSize(label.font(), size, wrap, text, 8), 0);
        }
        // Without the setting the caption keeps its size, cut off or not.
        label.setShrinkToFit(0);
        QCOMPARE(label.shownPixelSize(), 11);
    }

    void comboListSignalsOnlyThePupilsChoice()
    {
        ComboList c;
        c.setItems({ "Zestaw nr 1", "Zestaw nr 2", "Zestaw nr 3" });
        QList<int> chosen;
        connect(&c, &ComboList::userSelected, this, [&](int i) { chosen.append(i); });
        c.setItemIndex(1);
        QCOMPARE(c.itemIndex(), 1);
        QVERIFY(chosen.isEmpty());
        c.setItemIndex(9);
        QCOMPARE(c.itemIndex(), -1);
        c.show();
        c.setFocus();
        c.setItemIndex(0);
        // A reader's list chooses as the arrows move.
        QTest::keyClick(&c, Qt::Key_Down);
        QCOMPARE(chosen, QList<int> { 1 });
        chosen.clear();
        // A chooser's closed list only moves, with the keys and the wheel.
        c.setArrowsOnlyMove(true);
        c.setItemIndex(0);
        QTest::keyClick(&c, Qt::Key_Down);
        QTest::keyClick(&c, Qt::Key_Down);
        QTest::keyClick(&c, Qt::Key_Up);
        QCOMPARE(c.itemIndex(), 1);
        QWheelEvent wheel(QPointF(5, 5), c.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&c, &wheel);
        QCOMPARE(c.itemIndex(), 2);
        QVERIFY(chosen.isEmpty());
        // Return in the open list chooses.
        c.showPopup();
        QTRY_VERIFY(c.view()->isVisible());
        c.view()->setCurrentIndex(c.model()->index(0, 0));
        QTest::keyClick(c.view(), Qt::Key_Return);
        QCOMPARE(chosen, QList<int> { 0 });
    }

    // A name too long for the closed box ends with "…" instead of being cut
    // off mid-word; a short one is shown as it is.
    void comboListEndsACutNameWithAnEllipsis()
    {
        ComboList c;
        c.resize(193, 21);
        const QString name = QStringLiteral("Zestaw nr 1 – Na wsi, w lesie i nad rzeką");
        c.setItems({ name, QStringLiteral("Zestaw nr 2") });
        c.setItemIndex(0);
        const QString shown = c.shownText();
        QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() < name.size(), qPrintable(shown));
        QVERIFY(name.startsWith(shown.chopped(1)));
        c.setItemIndex(1);
        QCOMPARE(c.shownText(), QStringLiteral("Zestaw nr 2"));
    }

    // The open list is as wide as its longest name, however narrow the box:
    // a set's name is read whole.
    void comboListIsAsWideAsItsLongestName()
    {
        ComboList c;
        c.resize(193, 21);
        const QString longest = QStringLiteral("Zestaw nr 2 – Wycieczka do zoo w Poznaniu i w Gdańsku");
        c.setItems({ QStringLiteral("Zestaw nr 1 – Ptaki"), longest });
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        c.showPopup();
        QAbstractItemView* list = c.view();
        QTRY_VERIFY(list->isVisible());
        const QRect row = list->visualRect(c.model()->index(1, 0));
        QVERIFY2(list->viewport()->width() >= list->fontMetrics().horizontalAdvance(longest),
            qPrintable(QString::number(list->viewport()->width())));
        QVERIFY(row.width() >= list->fontMetrics().horizontalAdvance(longest));
        c.hidePopup();
    }

    void radioGroupIndexBounds_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("got");
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("last") << 2 << 2;
        QTest::newRow("above the last") << 6 << 2;
        QTest::newRow("below 0 clears") << -1 << -1;
    }
    void radioGroupIndexBounds()
    {
        QFETCH(int, set);
        QFETCH(int, got);
        RadioGroup r(nullptr, QStringLiteral(" Tempo pracy "));
        r.setItems({ "Bardzo szybkie", "Szybkie", "Wolne" });
        r.setItemIndex(1);
        r.setItemIndex(set);
        QCOMPARE(r.itemIndex(), got);
        QCOMPARE(r.accessibleName(), QStringLiteral("Tempo pracy"));
        QCOMPARE(r.button(2)->accessibleName(), QStringLiteral("Wolne"));
    }

    void gaugeKeepsProgressInRange()
    {
        Gauge g;
        g.resize(20, 100);
        g.setMinValue(0);
        g.setMaxValue(10);
        g.setProgress(15);
        QCOMPARE(g.progress(), 10);
        QCOMPARE(g.filledHeight(), 100);
        g.setProgress(-3);
        QCOMPARE(g.progress(), 0);
        g.setProgress(5);
        QCOMPARE(g.filledHeight(), 50);
    }

    // The gauge has no border: the bar reaches every edge when full, and
    // an empty gauge is all background.
    void gaugeIsDrawnWithoutBorder_data()
    {
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("barTop"); // first row of the bar, 258 when there is none
        QTest::newRow("full") << 100 << 0;
        QTest::newRow("half") << 50 << 129;
        QTest::newRow("empty") << 0 << 258;
    }
    void gaugeIsDrawnWithoutBorder()
    {
        QFETCH(int, progress);
        QFETCH(int, barTop);
        const QColor bar(0x00, 0x40, 0x00), back(0xC6, 0xFF, 0xC6);
        Gauge g;
        g.resize(5, 258);
        g.setColors(bar, back);
        g.setProgress(progress);
        const QImage shot = g.grab().toImage();
        for (int y = 0; y < 258; ++y)
            for (int x = 0; x < 5; ++x)
                QCOMPARE(shot.pixelColor(x, y), y < barTop ? back : bar);
    }

    void timerEnablesAndStops()
    {
        Timer t(nullptr, 10);
        int ticks = 0;
        connect(&t, &Timer::timeout, this, [&] { ++ticks; });
        t.setEnabled(true);
        QVERIFY(t.enabled());
        QTRY_VERIFY(ticks >= 2);
        t.setEnabled(false);
        const int stoppedAt = ticks;
        QTest::qWait(50);
        QCOMPARE(ticks, stoppedAt);
    }

    void imageControlCanvasDrawsOnItsOwnCopy()
    {
        QImage original(10, 10, QImage::Format_RGB888);
        original.fill(Qt::white);
        ImageControl im;
        im.setPicture(original);
        im.canvas().setPenColor(Qt::black);
        im.canvas().line(0, 0, 5, 0);
        QCOMPARE(im.picture().pixelColor(2, 0), QColor(Qt::black));
        QCOMPARE(original.pixelColor(2, 0), QColor(Qt::white));
    }

    void imageControlDecodesItsSourceWhenFirstShown()
    {
        QWidget window;
        window.resize(40, 40);
        auto* im = new ImageControl(&window);
        im->resize(10, 10);
        int loads = 0;
        im->setPictureSource([&] {
            ++loads;
            QImage img(10, 10, QImage::Format_RGB888);
            img.fill(Qt::green);
            return img;
        });
        QCOMPARE(loads, 0); // a hidden window holds no pixels
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(loads, 1);
        QCOMPARE(im->picture().pixelColor(3, 3), QColor(Qt::green));
        window.hide();
        window.show();
        im->repaint();
        QCOMPARE(loads, 1);
    }

    void imageControlSourceReadBeforeShowIsTheControlsOwnCopy()
    {
        // The source hands out a picture someone else keeps drawing on, as
        // the games do with their boards.
        QImage board(10, 10, QImage::Format_RGB32);
        board.fill(Qt::white);
        ImageControl im;
        im.setPictureSource([&] { return board; });
        im.canvas().setPenColor(Qt::black);
        im.canvas().line(0, 0, 5, 0);
        QCOMPARE(im.picture().pixelColor(2, 0), QColor(Qt::black));
        QCOMPARE(board.pixelColor(2, 0), QColor(Qt::white));
    }

    void imageControlPictureReplacesAPendingSource()
    {
        QImage given(4, 4, QImage::Format_RGB888);
        given.fill(Qt::red);
        const struct {
            const char* name;
            bool failing;
        } cases[] = { { "source replaced", false }, { "failing source", true } };
        for (const auto& c : cases) {
            ImageControl im;
            bool called = false;
            im.setPictureSource([&] {
                called = true;
                return QImage();
            });
            if (c.failing) {
                QVERIFY2(im.picture().isNull(), c.name);
                QVERIFY2(called, c.name);
            } else {
                im.setPicture(given);
                QVERIFY2(!called, c.name);
                QVERIFY2(im.picture() == given, c.name);
            }
        }
    }

    void formRunsItsShowAndCloseHooks()
    {
        QWidget main;
        CountingForm f(&main);
        main.show();
        QVERIFY(!f.isVisible());
        f.showForm();
        QVERIFY(f.isVisible());
        QCOMPARE(f.shows, 1);
        QVERIFY(f.parentWidget() == &main);
        QVERIFY(!f.isWindow());
        f.closeForm();
        QVERIFY(!f.isVisible());
        QCOMPARE(f.closes, 1);
    }

    void modalDialogWaitsUntilClosed()
    {
        CountingForm dlg(nullptr, Form::Kind::Dialog);
        dlg.resize(226, 86);
        bool wasModal = false;
        QTimer::singleShot(20, &dlg, [&] {
            wasModal = dlg.isModalShowing() && dlg.isVisible();
            dlg.closeForm();
        });
        dlg.showModal();
        QVERIFY(wasModal);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.shows, 1);
        QCOMPARE(dlg.closes, 1);
    }

    void layoutTableSetsControlsAndReportsUnknownNames()
    {
        QWidget root;
        root.setObjectName("TFUstawienia");
        auto* l = new Label(&root);
        l->setObjectName("Label1");
        auto* b = new ColorButton(&root);
        b->setObjectName("BWprowadz");
        auto* p = new Panel(&root);
        p->setObjectName("Panel1");
        const QStringList missing = applyLayout(&root,
            {
                { .name = "Panel1", .geometry = { 0, 0, 226, 182 }, .color = QColor(0x1B, 0x65, 0x24) },
                { .name = "Label1", .geometry = { 24, 10, 152, 13 }, .caption = "Zmiana ustawień programu", .fontColor = Qt::white, .bold = true },
                { .name = "BWprowadz", .geometry = { 141, 149, 75, 20 }, .caption = "Wprowadź", .color = QColor(0x00, 0x40, 0x00), .fontColor = Qt::white },
                { .name = "Nowhere", .geometry = { 1, 1, 1, 1 } },
            });
        QCOMPARE(missing, QStringList { "Nowhere" });
        QCOMPARE(p->geometry(), QRect(0, 0, 226, 182));
        QCOMPARE(p->color(), QColor(0x1B, 0x65, 0x24));
        QCOMPARE(l->caption(), QStringLiteral("Zmiana ustawień programu"));
        QCOMPARE(l->fontColor(), QColor(Qt::white));
        QVERIFY(l->font().bold());
        QCOMPARE(b->geometry(), QRect(141, 149, 75, 20));
        QCOMPARE(b->buttonColor(), QColor(0x00, 0x40, 0x00));
        QCOMPARE(b->accessibleName(), QStringLiteral("Wprowadź"));
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
