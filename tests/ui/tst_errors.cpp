// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Fakes.h"
#include "ui/ColorButton.h"
#include "ui/ErrorReport.h"

#include <QtTest>

using namespace lumora;
using namespace lumora::ui;

namespace {

// A control whose own event handler fails, as a window handler might.
class FailingWidget : public QWidget {
public:
    int reached = 0;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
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

    void errorInAnEventHandlerDoesNotEscapeTheEventLoop()
    {
        FailingWidget w;
        w.resize(20, 20);
        w.show();
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(w.reached, 1);
        QCOMPARE(m_boxes.shown.size(), 1);
        QCOMPARE(m_boxes.shown[0].first, QString::fromUtf8("Nie można odczytać pliku"));
        // The loop still delivers events afterwards.
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(w.reached, 2);
    }
};

int main(int argc, char** argv)
{
    Application app(argc, argv);
    TestErrors t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_errors.moc"
