// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Fakes.h"
#include "ui/ColorButton.h"
#include "ui/ErrorReport.h"
#include "ui/ImageControl.h"

#include <QtTest>

using namespace lumora;
using namespace lumora::ui;

namespace {

// An object whose own event handler lets an error through, as a handler
// without a guard would: only the application's last resort catches it.
class UnguardedObject : public QObject {
public:
    int reached = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++reached;
        throw std::runtime_error("Nie można odczytać pliku");
    }
};

} // namespace

class TestErrors : public QObject {
    Q_OBJECT
    test::RecordingBoxes m_boxes;

private slots:
    void init()
    {
        m_boxes.shown.clear();
        setErrorBoxes(&m_boxes);
    }
    void cleanup() { setErrorBoxes(nullptr); }

    void handlerStopsAtItsFailingStep()
    {
        QStringList steps;
        const bool ok = guarded([&] {
            steps << "first";
            fail(QString::fromUtf8("Zła wartość ustawienia"));
            steps << "second";
        });
        QVERIFY(!ok);
        QCOMPARE(steps, QStringList { "first" });
        QCOMPARE(m_boxes.shown.size(), 1);
        QCOMPARE(m_boxes.shown[0].first, QString::fromUtf8("Zła wartość ustawienia"));
        QCOMPARE(m_boxes.shown[0].second, QStringLiteral("Lumora 2.1"));
    }

    void failedStatusBecomesTheReportedText()
    {
        guarded([] { check(Status(Error { QStringLiteral("Nie można zapisać pliku Lumo.ini") })); });
        QCOMPARE(m_boxes.shown.value(0).first, QStringLiteral("Nie można zapisać pliku Lumo.ini"));
        QVERIFY(guarded([] { check(success()); }));
        QCOMPARE(m_boxes.shown.size(), 1);
    }

    void guardedConnectionReportsAndTheProgramGoesOn()
    {
        ColorButton b(nullptr, QStringLiteral("Następny"));
        int after = 0;
        connectGuarded(&b, &ColorButton::clicked, this, [&] { throw std::runtime_error("boom"); });
        connectGuarded(&b, &ColorButton::clicked, this, [&] { ++after; });
        b.click();
        b.click();
        QCOMPARE(m_boxes.shown.size(), 2);
        QCOMPARE(m_boxes.shown[0].first, QStringLiteral("boom"));
        QCOMPARE(after, 2); // the other handler of the same click still runs
    }

    // Our controls catch in their own event handlers: a picture that fails
    // to load while the control is shown and painted is reported once the
    // event is over (no box inside a paint), and nothing reaches Qt.
    void controlCatchesInItsOwnEventHandler()
    {
        ImageControl im;
        im.resize(20, 20);
        int loads = 0;
        im.setPictureSource([&]() -> QImage {
            ++loads;
            throw std::runtime_error("Nie można odczytać obrazka");
        });
        im.show();
        im.repaint();
        QVERIFY(m_boxes.shown.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(loads, 1);
        QCOMPARE(m_boxes.shown.size(), 1);
        QCOMPARE(m_boxes.shown[0].first, QString::fromUtf8("Nie można odczytać obrazka"));
        // The control goes on without its picture.
        im.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(m_boxes.shown.size(), 1);
        QVERIFY(im.picture().isNull());
    }

    // What a handler lets through is still reported by the application's
    // last resort, and later events are delivered.
    void lastResortReportsWhatAHandlerLetThrough()
    {
        UnguardedObject o;
        QEvent e(QEvent::User);
        QCoreApplication::sendEvent(&o, &e);
        QCOMPARE(o.reached, 1);
        QCOMPARE(m_boxes.shown.size(), 1);
        QCOMPARE(m_boxes.shown[0].first, QString::fromUtf8("Nie można odczytać pliku"));
        QCoreApplication::sendEvent(&o, &e);
        QCOMPARE(o.reached, 2);
    }
};

int main(int argc, char** argv)
{
    Application app(argc, argv);
    TestErrors t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_errors.moc"
