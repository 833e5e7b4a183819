// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ActivityMenu.h"
#include "shell/Efekty.h"
#include "shell/WorkArea.h"
#include "support/Fakes.h"

#include <QtTest>

using namespace lumora;
using namespace lumora::shell;

Q_DECLARE_METATYPE(lumora::shell::ZoomRect)

namespace {

// Records what the menu asks the main window to do, one line per request.
class RecordingView final : public MenuView {
public:
    QStringList log;
    std::function<void()> duringZoom; // input that arrives mid-transition

    void stopClock(Clock c) override { log << (c == Clock::Quiz ? "stop quiz" : "stop puzzle"); }
    void closeActivityWindow(Activity code) override { log << QStringLiteral("close %1").arg(int(code)); }
    void showActivityWindow(Activity code) override { log << QStringLiteral("show %1").arg(int(code)); }
    void selectFirstNaturalist() override { log << "first naturalist"; }
    void processPendingMessages() override { log << "messages"; }
    void zoomOpen(QPoint o, const ZoomRect& t) override
    {
        log << QStringLiteral("zoom open %1,%2 -> %3,%4,%5,%6").arg(o.x()).arg(o.y()).arg(t.Left).arg(t.Top).arg(t.Right).arg(t.Bottom);
        if (duringZoom)
            duringZoom();
    }
    void zoomClose(QPoint o, const ZoomRect& t) override
    {
        log << QStringLiteral("zoom close %1,%2 -> %3,%4,%5,%6").arg(o.x()).arg(o.y()).arg(t.Left).arg(t.Top).arg(t.Right).arg(t.Bottom);
    }
    void showHeading(const QString& r) override { log << "heading " + r; }
    void setCaptionColor(Caption, const QColor&) override { }
    void startQuiz(Activity code) override { log << QStringLiteral("start quiz %1").arg(int(code)); }
    void openSetChooser() override { log << "chooser"; }
    void openSettings() override { log << "settings"; }
};

QImage pattern(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 7 + y) & 255, (y * 3) & 255, (x ^ y) & 255));
    return img;
}

const QColor kWhite(Qt::white), kSilver(0xC0, 0xC0, 0xC0), kRed(Qt::red);

} // namespace

class TestShellRules : public QObject {
    Q_OBJECT
private slots:
    void workAreaLayout_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("panel");
        QTest::addColumn<int>("centreX");
        QTest::addColumn<int>("centreY");
        QTest::addColumn<QPoint>("form2OnScreen");
        QTest::newRow("1024x738") << QRect(0, 0, 1024, 738) << QPoint(112, 79) << 512 << 369 << QPoint(212, 209);
        QTest::newRow("800x570 cut off at the top") << QRect(0, 0, 800, 570) << QPoint(0, -5) << 400 << 285 << QPoint(100, 125);
        QTest::newRow("1023x737 halves to even") << QRect(0, 0, 1023, 737) << QPoint(112, 78) << 512 << 368 << QPoint(212, 208);
        QTest::newRow("task bar on the left") << QRect(60, 0, 964, 768) << QPoint(82, 94) << 482 << 384 << QPoint(242, 224);
    }
    void workAreaLayout()
    {
        QFETCH(QRect, area);
        QFETCH(QPoint, panel);
        QFETCH(int, centreX);
        QFETCH(int, centreY);
        QFETCH(QPoint, form2OnScreen);
        const MainLayout l = arrangeForWorkArea(area);
        QCOMPARE(l.window, area);
        QCOMPARE(l.panel, panel);
        QCOMPARE(l.CentreX, centreX);
        QCOMPARE(l.CentreY, centreY);
        QCOMPARE(l.screenPosition("Form2"), form2OnScreen);
        QCOMPARE(l.screenPosition("FAutor"), area.topLeft() + panel + QPoint(190, 160));
    }

    void scaleThatFits_data()
    {
        QTest::addColumn<QSize>("workArea"); // in the screen's own pixels
        QTest::addColumn<double>("desktop");
        QTest::addColumn<double>("drawn");
        QTest::newRow("1024x768 at 1.5: the width decides") << QSize(1024, 768) << 1.5 << 1.28;
        QTest::newRow("1024x768 at 2") << QSize(1024, 768) << 2.0 << 1.28;
        QTest::newRow("800x600 at 1.5: down to 1") << QSize(800, 600) << 1.5 << 1.0;
        QTest::newRow("1920x1080 at 1.5 fits") << QSize(1920, 1080) << 1.5 << 1.5;
        QTest::newRow("1920x1080 at 2: the height decides") << QSize(1920, 1080) << 2.0 << 1.86;
        QTest::newRow("1920x1050 under a task bar at 2") << QSize(1920, 1050) << 2.0 << 1.81;
        QTest::newRow("portrait 1080x1920 at 2: the width decides") << QSize(1080, 1920) << 2.0 << 1.35;
        QTest::newRow("exactly twice the panel") << QSize(1600, 1160) << 2.0 << 2.0;
        QTest::newRow("too small even at 1") << QSize(800, 570) << 1.25 << 1.0;
        QTest::newRow("scale 1 stays") << QSize(640, 480) << 1.0 << 1.0;
        QTest::newRow("below 1 stays") << QSize(640, 480) << 0.75 << 0.75;
    }
    void scaleThatFits()
    {
        QFETCH(QSize, workArea);
        QFETCH(double, desktop);
        QFETCH(double, drawn);
        QCOMPARE(shell::scaleThatFits(workArea, desktop), drawn);
    }

    void zoomStepRounding_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("step");
        QTest::newRow("15") << 15 << 0;
        QTest::newRow("-15") << -15 << 0;
        QTest::newRow("45") << 45 << 2;
        QTest::newRow("-45") << -45 << -2;
        QTest::newRow("75") << 75 << 2;
        QTest::newRow("-75") << -75 << -2;
        QTest::newRow("16") << 16 << 1;
        QTest::newRow("-408") << -408 << -14;
        QTest::newRow("0") << 0 << 0;
    }
    void zoomStepRounding()
    {
        QFETCH(int, distance);
        QFETCH(int, step);
        QCOMPARE(zoomStep(distance), step);
    }

    void workedExampleRectangles_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<ZoomRect>("rect");
        QTest::newRow("2") << 2 << ZoomRect { 572, 90, 598, 108 };
        QTest::newRow("4") << 4 << ZoomRect { 544, 100, 596, 136 };
        QTest::newRow("9") << 9 << ZoomRect { 474, 125, 591, 206 };
        QTest::newRow("15") << 15 << ZoomRect { 390, 155, 585, 290 };
        QTest::newRow("20") << 20 << ZoomRect { 320, 180, 580, 360 };
        QTest::newRow("25") << 25 << ZoomRect { 250, 205, 575, 430 };
    }
    void workedExampleRectangles()
    {
        QFETCH(int, k);
        QFETCH(ZoomRect, rect);
        const ZoomRect target { 192, 219, 572, 489 };
        QCOMPARE(zoomRectAt(600, 80, target, k), rect);

        // The frame drawn at that scale outlines exactly that rectangle.
        QImage img(800, 572, QImage::Format_RGB888);
        img.fill(Qt::white);
        ui::Canvas canvas(&img);
        test::RecordingWaits waits;
        const int sL = zoomStep(target.Left - 600), sR = zoomStep(target.Right - 600);
        const int sT = zoomStep(target.Top - 80), sB = zoomStep(target.Bottom - 80);
        ZoomFrame(canvas, waits, 600, 80, sL, sR, sR, sL, sT, sT, sB, sB, k);
        QCOMPARE(waits.processed, 1);
        QRect drawn;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) != QColor(Qt::white))
                    drawn |= QRect(x, y, 1, 1);
        QCOMPARE(drawn, QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right, rect.Bottom)));
        QCOMPARE(img.pixelColor(rect.Left, rect.Top), QColor(Qt::black));
    }

    void transitionsLeaveEveryPixelAsItWas_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<ZoomRect>("target");
        QTest::newRow("open, worked example") << true << QPoint(600, 80) << ZoomRect { 192, 219, 572, 489 };
        QTest::newRow("close, worked example") << false << QPoint(600, 80) << ZoomRect { 192, 219, 572, 489 };
        // Partly outside the picture: clipped frames must still undo themselves.
        QTest::newRow("open, off the picture") << true << QPoint(600, 500) << ZoomRect { -300, 300, 1200, 900 };
        // Edges within 15 pixels of the origin get the step 0 and stay on its lines.
        QTest::newRow("close, two edges on the origin") << false << QPoint(600, 260) << ZoomRect { 590, 100, 1000, 270 };
    }
    void transitionsLeaveEveryPixelAsItWas()
    {
        QFETCH(bool, open);
        QFETCH(QPoint, origin);
        QFETCH(ZoomRect, target);
        const QImage before = pattern(800, 572);
        QImage img = before;
        ui::Canvas canvas(&img);
        canvas.setPenColor(Qt::green);
        test::RecordingWaits waits;
        bool sawChange = false;
        waits.onProcess = [&] { sawChange = sawChange || img != before; };
        if (open)
            ZoomOpen(canvas, waits, origin.x(), origin.y(), target);
        else
            ZoomClose(canvas, waits, origin.x(), origin.y(), target);
        QVERIFY(sawChange); // the frames were really drawn
        QCOMPARE(waits.processed, 12);
        QVERIFY(img == before);
        QCOMPARE(canvas.penMode(), ui::PenMode::Copy);
        QCOMPARE(canvas.penColor(), QColor(Qt::black));
    }

    void firstClickOpensWithoutClosing()
    {
        RecordingView view;
        ActivityMenu menu(view);
        menu.setCentre(512, 369);
        menu.setMenuColors(kWhite, kSilver, kRed);
        menu.click(Activity::Puzzle);
        QCOMPARE(view.log, (QStringList { "stop quiz", "messages", "heading Puzzle", "zoom open 600,260 -> 192,219,572,489",
                               "messages", "show 3" }));
        QCOMPARE(menu.CurrentActivity, Activity::Puzzle);
        QCOMPARE(menu.captionColor(Caption::LPuzzleText), kSilver);
    }

    void clicksBetweenActivities_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("same activity keeps its own clock") << 3 << 3 << QStringList { "stop quiz" };
        QTest::newRow("same quiz") << 1 << 1 << QStringList { "stop puzzle" };
        QTest::newRow("quiz to quiz, no transition")
            << 1 << 2 << QStringList { "stop puzzle", "stop quiz", "heading Rekordy", "start quiz 2" };
        QTest::newRow("puzzle to naturalists") << 3 << 6
                                               << QStringList { "stop quiz", "stop puzzle", "close 3", "messages",
                                                      "zoom close 600,260 -> 192,219,572,489", "heading Przyrodnicy",
                                                      "zoom open 600,460 -> 192,219,572,489", "messages",
                                                      "first naturalist", "show 6" };
        QTest::newRow("about to quiz") << 8 << 1
                                       << QStringList { "stop puzzle", "stop quiz", "close 8", "messages",
                                              "zoom close 600,500 -> 192,219,572,489", "heading Sprawdz",
                                              "zoom open 600,80 -> 192,219,572,489", "messages", "show 1",
                                              "start quiz 1" };
    }
    void clicksBetweenActivities()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, expected);
        RecordingView view;
        ActivityMenu menu(view);
        menu.setCentre(512, 369);
        menu.setMenuColors(kWhite, kSilver, kRed);
        menu.click(Activity(from));
        view.log.clear();
        menu.click(Activity(to));
        QCOMPARE(view.log, expected);
        QCOMPARE(menu.CurrentActivity, Activity(to));
        const Caption captions[] = { Caption::LSprawdzText, Caption::LStoliceText, Caption::LPuzzleText,
            Caption::LCoToText, Caption::LWielcyText, Caption::LMapyText, Caption::LNapAutorzy };
        for (Caption c : captions) {
            const bool active = c == activityEntry(Activity(to))->caption;
            QCOMPARE(menu.captionColor(c), active ? kSilver : kWhite);
        }
    }

    void clickDuringASwitchIsIgnored()
    {
        RecordingView view;
        ActivityMenu menu(view);
        menu.setCentre(512, 369);
        menu.setMenuColors(kWhite, kSilver, kRed);
        view.duringZoom = [&] { menu.click(Activity::Naturalists); };
        menu.click(Activity::Puzzle);
        QCOMPARE(menu.CurrentActivity, Activity::Puzzle);
        QCOMPARE(view.log.count(QStringLiteral("show 3")), 1);
        QVERIFY(!view.log.contains(QStringLiteral("show 6")));
        QVERIFY(!menu.switching());
        view.duringZoom = nullptr;
        menu.click(Activity::Naturalists);
        QCOMPARE(menu.CurrentActivity, Activity::Naturalists);
    }

    void hoverColoursCaptions()
    {
        RecordingView view;
        ActivityMenu menu(view);
        menu.setMenuColors(kWhite, kSilver, kRed);
        menu.click(Activity::Puzzle);
        menu.hover(HotSpot::LPuzzle); // the open activity's own button: nothing
        QCOMPARE(menu.captionColor(Caption::LPuzzleText), kSilver);
        menu.hover(HotSpot::LMapy);
        QCOMPARE(menu.captionColor(Caption::LMapyText), kRed);
        menu.hover(HotSpot::LWielcy);
        QCOMPARE(menu.captionColor(Caption::LMapyText), kWhite);
        QCOMPARE(menu.captionColor(Caption::LWielcyText), kRed);
        QCOMPARE(menu.captionColor(Caption::LPuzzleText), kSilver);
        menu.hover(HotSpot::LPrzyciski);
        QCOMPARE(menu.captionColor(Caption::LWielcyText), kWhite);
        QCOMPARE(menu.captionColor(Caption::LPuzzleText), kSilver);
        menu.click(Activity::About);
        menu.hover(HotSpot::LPomoc); // help reddens whatever is open
        QCOMPARE(menu.captionColor(Caption::LPomocText), kRed);
        menu.hover(HotSpot::LAutorzy);
        QCOMPARE(menu.captionColor(Caption::LPomocText), kRed);
    }

    void shortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("sets");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<int>("keyAfter");
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+L, three sets") << int(Qt::Key_L) << ctrl << 0 << 3 << QStringList { "chooser" } << int(Qt::Key_L);
        QTest::newRow("Ctrl+L, one set") << int(Qt::Key_L) << ctrl << 0 << 1 << QStringList {} << int(Qt::Key_L);
        QTest::newRow("Ctrl+Shift+L") << int(Qt::Key_L) << int(ctrl | Qt::ShiftModifier) << 0 << 3 << QStringList {} << int(Qt::Key_L);
        QTest::newRow("Ctrl+L, mouse held") << int(Qt::Key_L) << ctrl << int(Qt::LeftButton) << 3 << QStringList {} << int(Qt::Key_L);
        QTest::newRow("Ctrl+U") << int(Qt::Key_U) << ctrl << 0 << 0 << QStringList { "settings" } << int(Qt::Key_U);
        QTest::newRow("Ctrl+Shift+U") << int(Qt::Key_U) << int(ctrl | Qt::ShiftModifier) << 0 << 0 << QStringList {} << int(Qt::Key_U);
        QTest::newRow("Alt+Ctrl+U") << int(Qt::Key_U) << int(ctrl | Qt::AltModifier) << 0 << 0 << QStringList {} << int(Qt::Key_U);
        QTest::newRow("U alone") << int(Qt::Key_U) << 0 << 0 << 0 << QStringList {} << int(Qt::Key_U);
        QTest::newRow("Enter swallowed") << int(Qt::Key_Return) << ctrl << 0 << 3 << QStringList {} << 0;
    }
    void shortcuts()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, buttons);
        QFETCH(int, sets);
        QFETCH(QStringList, opened);
        QFETCH(int, keyAfter);
        RecordingView view;
        ActivityMenu menu(view);
        menu.FormKeyUp(key, Qt::KeyboardModifiers(modifiers), Qt::MouseButtons(buttons), sets);
        QCOMPARE(view.log, opened);
        QCOMPARE(key, keyAfter);
    }

    // Whole key sequences as they come from the keyboard: "+" a press, "-" a
    // release, each with the modifiers held at that moment. The shortcut
    // acts once, on whichever of its two keys comes up first.
    void shortcutSequences_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("letter up first") << QStringList { "+Ctrl", "+U Ctrl", "-U Ctrl", "-Ctrl" } << QStringList { "settings" };
        QTest::newRow("Ctrl up first") << QStringList { "+Ctrl", "+U Ctrl", "-Ctrl", "-U" } << QStringList { "settings" };
        QTest::newRow("Ctrl up first, chooser") << QStringList { "+Ctrl", "+L Ctrl", "-Ctrl", "-L" } << QStringList { "chooser" };
        QTest::newRow("Shift held at the press") << QStringList { "+U Ctrl Shift", "-Ctrl Shift", "-U Shift" } << QStringList {};
        QTest::newRow("another key in between") << QStringList { "+U Ctrl", "+A Ctrl", "-Ctrl", "-U" } << QStringList {};
        QTest::newRow("U alone, then Ctrl") << QStringList { "+U", "-U", "+Ctrl", "-Ctrl" } << QStringList {};
        QTest::newRow("twice") << QStringList { "+U Ctrl", "-Ctrl", "-U", "+U Ctrl", "-U Ctrl" } << QStringList { "settings", "settings" };
    }
    void shortcutSequences()
    {
        QFETCH(QStringList, events);
        QFETCH(QStringList, opened);
        RecordingView view;
        ActivityMenu menu(view);
        const QHash<QString, int> keys { { "Ctrl", Qt::Key_Control }, { "U", Qt::Key_U }, { "L", Qt::Key_L }, { "A", Qt::Key_A } };
        for (const QString& e : events) {
            const QStringList parts = e.mid(1).split(' ');
            int key = keys.value(parts[0]);
            // The words after the key: the modifiers held.
            Qt::KeyboardModifiers mods;
            if (parts.mid(1).contains("Ctrl"))
                mods |= Qt::ControlModifier;
            if (parts.mid(1).contains("Shift"))
                mods |= Qt::ShiftModifier;
            if (e.startsWith('+'))
                menu.FormKeyDown(key, mods, Qt::NoButton);
            else
                menu.FormKeyUp(key, mods, Qt::NoButton, 3);
        }
        QCOMPARE(view.log, opened);
    }
};

QTEST_GUILESS_MAIN(TestShellRules)
#include "tst_shell_rules.moc"
