// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keyboard as the program has it: the input watch on, so
// that held keys act once and the focus ring shows only after the keyboard,
// and every key handed to the window as the window system hands it over.

#include "activities/puzzle/TFormPuz.h"
#include "activities/recognise/TFormGdzie.h"
#include "shell/ProgramState.h"
#include "shell/ProgramWindows.h"
#include "shell/TForm1.h"
#include "shell/TFUstawienia.h"
#include "support/Fakes.h"
#include "support/NoShellData.h"
#include "support/Pointer.h"
#include "ui/Edit.h"
#include "ui/ErrorReport.h"
#include "ui/FocusRing.h"
#include "ui/InputWatch.h"
#include "ui/Label.h"
#include "ui/ResourcePictures.h"

#include <QtTest>

using namespace lumora;
using namespace lumora::shell;

namespace {

Result<QImage> plainPictures(const QString& name)
{
    QImage img(name == "TloGlowne" ? QSize(800, 572) : QSize(313, 27), QImage::Format_RGB888);
    img.fill(Qt::darkGreen);
    return img;
}

// A key as X11 hands it to the window: with its scan code and time stamp.
void windowKey(QWidget* window, QEvent::Type type, int key, quint32 scan, quint64 timestamp,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent e(type, key, modifiers, scan, 0, 0, text);
    e.setTimestamp(timestamp);
    QCoreApplication::sendEvent(window->windowHandle(), &e);
}

constexpr quint32 kCtrl = 37, kU = 30, kTab = 23, kDown = 116, kUp = 111, kReturn = 36, kEscape = 9;

} // namespace

class TestMenuKeys : public QObject {
    Q_OBJECT
    test::FakeServices m_fakes;
    test::NoShellData m_data;
    ProgramWindows w {};
    quint64 m_time = 1000;

    TForm1* form1() { return w.Form1; }
    void tap(int key, quint32 scan)
    {
        windowKey(form1(), QEvent::KeyPress, key, scan, m_time += 100);
        windowKey(form1(), QEvent::KeyRelease, key, scan, m_time += 50);
    }

private slots:
    void initTestCase() { ui::watchInput(*qApp); }
    void init()
    {
        ui::setPictureLoader(plainPictures);
        ui::setErrorBoxes(&m_fakes.boxes);
        program().services = m_fakes.services();
        w = createWindows(m_fakes.services(), &m_data);
        form1()->setWorkArea(QRect(0, 0, 1024, 768));
        form1()->show();
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(form1());
        QVERIFY(QTest::qWaitForWindowActive(form1()));
        ui::showFocusRings(false); // as at start: no key pressed yet
    }
    void cleanup()
    {
        delete w.Form1;
        ui::setErrorBoxes(nullptr);
    }

    // The keyboard starts, unseen, on the first disc: the first Tab or
    // arrow shows it there, the next one moves on.
    void firstKeyShowsTheFirstDisc_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<uint>("scan");
        QTest::addColumn<QString>("then");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << uint(kTab) << "LStolice";
        QTest::newRow("Down") << int(Qt::Key_Down) << uint(kDown) << "LStolice";
        QTest::newRow("Up") << int(Qt::Key_Up) << uint(kUp) << "LPomoc";
    }
    void firstKeyShowsTheFirstDisc()
    {
        QFETCH(int, key);
        QFETCH(uint, scan);
        QFETCH(QString, then);
        QCOMPARE(QApplication::focusWidget(), form1()->LSprawdz);
        tap(key, scan);
        QVERIFY(ui::focusRingsShown());
        QCOMPARE(QApplication::focusWidget(), form1()->LSprawdz);
        tap(key, scan);
        QCOMPARE(QApplication::focusWidget()->objectName(), then);
    }

    // With the keyboard on the menu, a click on the open activity's own disc
    // changes nothing; Return on it takes the keyboard back in.
    void clickOnTheOpenActivitysDiscChangesNothing()
    {
        test::windowClick(form1()->LPuzzle, QPoint(21, 21));
        QCOMPARE(form1()->menu().CurrentActivity, Activity::Puzzle);
        QVERIFY(w.FormPuz->isAncestorOf(QApplication::focusWidget()));
        tap(Qt::Key_Escape, kEscape);
        QCOMPARE(QApplication::focusWidget(), form1()->LPuzzle);
        test::windowClick(form1()->LPuzzle, QPoint(21, 21));
        QCOMPARE(QApplication::focusWidget(), form1()->LPuzzle);
        tap(Qt::Key_Return, kReturn);
        QVERIFY(w.FormPuz->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(form1()->menu().CurrentActivity, Activity::Puzzle);
    }

    // Ctrl+U held in the answer box, with X11's repeats (a release and a
    // press at one time stamp), opens the settings once, when it comes up,
    // and the pupil's answer stays.
    void heldCtrlUInAnActivityOpensOnce()
    {
        test::windowClick(form1()->LPanstwo, QPoint(21, 21));
        ui::Edit* answer = w.FormGdzie->NazwaEdit;
        answer->setFocus(Qt::TabFocusReason); // without a picture set the game starts elsewhere
        answer->setText(QStringLiteral("KOT"));
        int opened = 0;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (w.FUstawienia->isModalShowing()) {
                ++opened;
                w.FUstawienia->BAnulujClick();
            }
        });
        closer.start(5);
        windowKey(form1(), QEvent::KeyPress, Qt::Key_Control, kCtrl, 1000, Qt::ControlModifier);
        windowKey(form1(), QEvent::KeyPress, Qt::Key_U, kU, 1100, Qt::ControlModifier, QStringLiteral("\x15"));
        for (quint64 t = 1600; t < 2200; t += 40) {
            windowKey(form1(), QEvent::KeyRelease, Qt::Key_U, kU, t, Qt::ControlModifier);
            windowKey(form1(), QEvent::KeyPress, Qt::Key_U, kU, t, Qt::ControlModifier, QStringLiteral("\x15"));
            QTest::qWait(2 * ui::kReleaseSettleMs);
        }
        QCOMPARE(opened, 0);
        windowKey(form1(), QEvent::KeyRelease, Qt::Key_U, kU, 2300, Qt::ControlModifier);
        windowKey(form1(), QEvent::KeyRelease, Qt::Key_Control, kCtrl, 2400);
        QTRY_COMPARE(opened, 1);
        QTest::qWait(4 * ui::kReleaseSettleMs);
        QCOMPARE(opened, 1);
        QCOMPARE(answer->text(), QStringLiteral("KOT"));
        QTRY_VERIFY(answer->hasFocus());
    }
};

QTEST_MAIN(TestMenuKeys)
#include "tst_menu_keys.moc"
