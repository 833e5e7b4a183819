// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's mouse and clipboard reaching the controls by every road the
// window system offers: double clicks, pastes and drops, and windows closed
// from outside while modal.

#include "support/ModalRescue.h"
#include "support/Pointer.h"
#include "ui/ColorButton.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/ImageControl.h"
#include "ui/Label.h"
#include "ui/Panel.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

using namespace lumora::ui;
using lumora::test::windowClick;
using lumora::test::windowDoubleClick;

namespace {

QChar digitsOnly(QChar c)
{
    return c.isDigit() || c == QChar(8) ? c : QChar();
}

// The two kinds of box the activities have: the answer box and a number box.
enum class Box { Answer, Number };

void setUp(Edit& e, Box box)
{
    if (box == Box::Answer) {
        e.setUpperCase(true);
    } else {
        e.setMaxLength(2);
        e.setKeyFilter(digitsOnly);
    }
}

enum class Road { CtrlV, ShiftInsert, ContextMenu, Drop };

void paste(Edit& e, Road road, const QString& text)
{
    switch (road) {
    case Road::CtrlV:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
        break;
    case Road::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&e, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Road::ContextMenu: {
        QGuiApplication::clipboard()->setText(text);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), e.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&e, &menuEvent);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        const auto action = std::find_if(actions.begin(), actions.end(),
            [](QAction* a) { return a->text().startsWith(QLineEdit::tr("&Paste")); });
        QVERIFY(action != actions.end());
        (*action)->trigger();
        menu->close();
        break;
    }
    case Road::Drop: {
        // A drop goes to the control that accepted the drag's entry.
        QMimeData data;
        data.setText(text);
        const QPoint at(e.width() - 2, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&e, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&e, &drop);
        break;
    }
    }
}

} // namespace

Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(Road)

namespace {

class ClosingForm : public Form {
public:
    using Form::Form;
    int closes = 0;

protected:
    void FormClose() override { ++closes; }
};

} // namespace

class TestInput : public QObject {
    Q_OBJECT
private slots:
    // The platform reports a double click as press, release, double-click,
    // release: every control that answers clicks answers it once, while the
    // image's mouse-down answers both presses.
    void doubleClickIsOneClick()
    {
        QWidget window;
        window.resize(300, 100);
        auto* label = new Label(&window);
        label->setGeometry(0, 0, 50, 50);
        label->setHotSpot(true);
        auto* image = new ImageControl(&window);
        image->setGeometry(60, 0, 50, 50);
        auto* panel = new Panel(&window);
        panel->setGeometry(120, 0, 50, 50);
        auto* button = new ColorButton(&window, QStringLiteral("Następny"));
        button->setGeometry(180, 0, 75, 25);
        int labelClicks = 0, imageClicks = 0, imageClicksAt = 0, imageDowns = 0, panelClicks = 0, buttonClicks = 0;
        connect(label, &Label::clicked, this, [&] { ++labelClicks; });
        connect(image, &ImageControl::clicked, this, [&] { ++imageClicks; });
        connect(image, &ImageControl::clickedAt, this, [&](int x, int y) {
            ++imageClicksAt;
            QCOMPARE(QPoint(x, y), QPoint(20, 30));
        });
        connect(image, &ImageControl::mouseDown, this, [&] { ++imageDowns; });
        connect(panel, &Panel::clicked, this, [&] { ++panelClicks; });
        connect(button, &ColorButton::clicked, this, [&] { ++buttonClicks; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        windowDoubleClick(label, QPoint(20, 30));
        windowDoubleClick(image, QPoint(20, 30));
        windowDoubleClick(panel, QPoint(20, 30));
        windowDoubleClick(button, QPoint(20, 10));
        QCOMPARE(labelClicks, 1);
        QCOMPARE(imageClicks, 1);
        QCOMPARE(imageClicksAt, 1);
        QCOMPARE(imageDowns, 2);
        QCOMPARE(panelClicks, 1);
        QCOMPARE(buttonClicks, 1);
        QVERIFY(!button->isDown());

        // Two separate clicks are still two.
        windowClick(label, QPoint(20, 30));
        windowClick(label, QPoint(20, 30));
        QCOMPARE(labelClicks, 3);
    }

    // A release that ends on the panel after a press elsewhere is no click
    // on it: the chooser closes only when its own panel is clicked.
    void panelClicksOnlyWhenPressedOnIt()
    {
        QWidget window;
        window.resize(200, 100);
        auto* panel = new Panel(&window);
        panel->setGeometry(0, 0, 200, 100);
        auto* label = new Label(panel);
        label->setGeometry(10, 10, 50, 20);
        int clicks = 0;
        connect(panel, &Panel::clicked, this, [&] { ++clicks; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        windowClick(label, QPoint(5, 5));
        QCOMPARE(clicks, 0);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(100, 50), QPointF(100, 50), Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &release);
        QCOMPARE(clicks, 0);
        windowClick(panel, QPoint(100, 50));
        QCOMPARE(clicks, 1);
    }

    void pasteGoesThroughFilterAndConversion_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<Box>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        const std::pair<const char*, Road> roads[] = { { "Ctrl+V", Road::CtrlV },
            { "Shift+Insert", Road::ShiftInsert }, { "context menu", Road::ContextMenu }, { "drop", Road::Drop } };
        for (auto [name, road] : roads) {
            auto row = [&](const char* what) -> QTestData& { return QTest::addRow("%s, %s", name, what); };
            row("small letters") << road << Box::Answer << QString() << "koza" << "KOZA";
            row("polish letters") << road << Box::Answer << QString() << "żółw" << "ŻÓŁW";
            row("line break dropped") << road << Box::Answer << QString() << "lis\n" << "LIS";
            // The filter comes first, the box's length second.
            row("letters among digits") << road << Box::Number << QString() << "a1b2c3" << "12";
            row("letters only") << road << Box::Number << QString() << "abc" << "";
            row("after a digit") << road << Box::Number << "7" << "x5y6" << "75";
        }
    }
    void pasteGoesThroughFilterAndConversion()
    {
        QFETCH(Road, road);
        QFETCH(Box, box);
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        Edit e;
        setUp(e, box);
        e.resize(120, 21);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        e.setFocus();
        e.setText(before);
        e.end(false);
        paste(e, road, pasted);
        QCOMPARE(e.text(), shown);
    }

    void pasteReplacesTheSelection()
    {
        Edit e;
        setUp(e, Box::Number);
        e.setText(QStringLiteral("12"));
        e.selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("nr 9"));
        QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.text(), QStringLiteral("9"));
    }

    // Ctrl+U is the program's settings shortcut; Qt's X11 binding for it,
    // "delete the whole line", must not empty the pupil's answer. The key
    // goes on to the window, which opens the settings.
    void ctrlULeavesTheTextAndGoesOn_data()
    {
        QTest::addColumn<Box>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("answer box") << Box::Answer << "KOT";
        QTest::newRow("number box") << Box::Number << "12";
    }
    void ctrlULeavesTheTextAndGoesOn()
    {
        QFETCH(Box, box);
        QFETCH(QString, text);
        struct Window : QWidget {
            int keys = 0;
            void keyPressEvent(QKeyEvent* e) override { keys += e->key() == Qt::Key_U; }
        } window;
        auto* e = new Edit(&window);
        setUp(*e, box);
        window.show();
        e->setFocus();
        e->setText(text);
        for (bool selected : { false, true }) {
            if (selected)
                e->selectAll();
            QTest::keyClick(e, Qt::Key_U, Qt::ControlModifier);
            QCOMPARE(e->text(), text);
        }
        QCOMPARE(window.keys, 2);
    }

    // Closing a modal dialog from outside (Alt+F4, the window manager's
    // close) ends its modal showing, so that it can be shown again.
    void closedFromOutsideEndsTheModalShowing()
    {
        QWidget main;
        main.show();
        ClosingForm dialog(&main, Form::Kind::Dialog);
        dialog.resize(226, 86);
        for (int round = 0; round < 2; ++round) {
            QTimer::singleShot(50, &dialog, [&] {
                QVERIFY(dialog.isModalShowing());
                dialog.windowHandle()->close(); // the road of WM_DELETE_WINDOW
            });
            const lumora::test::ModalRescue rescue(&dialog);
            dialog.showModal();
            QVERIFY(!rescue.rescued());
            QVERIFY(!dialog.isModalShowing());
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.closes, round + 1);
        }
    }

    void hiddenDialogEndsTheModalShowing()
    {
        ClosingForm dialog(nullptr, Form::Kind::Dialog);
        dialog.resize(100, 50);
        QTimer::singleShot(50, &dialog, [&] { dialog.hide(); });
        const lumora::test::ModalRescue rescue(&dialog);
        dialog.showModal();
        QVERIFY(!rescue.rescued());
        QVERIFY(!dialog.isModalShowing());
    }
};

QTEST_MAIN(TestInput)
#include "tst_input.moc"
