// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScreenReaderWatch.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <functional>
#include <memory>

using namespace lumora;

namespace {

// One application as the accessibility registry lists it.
struct ApplicationRef {
    QString service;
    QDBusObjectPath path;
};

// Writes the D-Bus structure (so), a string and an object path. Without beginStructure and
// endStructure the two fields would go out as separate values. The field order must match the
// reading operator below.
QDBusArgument& operator<<(QDBusArgument& arg, const ApplicationRef& a)
{
    arg.beginStructure();
    arg << a.service << a.path;
    arg.endStructure();
    return arg;
}

// Reads the fields in the order they were written. qDBusRegisterMetaType needs both operators to
// compile, although the fake desktop only sends this type.
const QDBusArgument& operator>>(const QDBusArgument& arg, ApplicationRef& a)
{
    arg.beginStructure();
    arg >> a.service >> a.path;
    arg.endStructure();
    return arg;
}

} // namespace

// QVariant::fromValue needs this for the type. The macro has to stand at global scope, which is
// why the unnamed namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(ApplicationRef)

namespace {

const QString RootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// Answers every call to one object path with `answer`.
class Responder final : public QDBusVirtualObject {
public:
    using Answer = std::function<QVariant(const QDBusMessage&)>;
    explicit Responder(Answer answer)
        : m_answer(std::move(answer))
    {
    }
    QString introspect(const QString&) const override { return {}; }
    // An invalid QVariant from the answer function means the call is not known here. It goes back
    // as an UnknownMethod error, so the caller hears at once instead of waiting for its timeout.
    // The result tells QtDBus whether the call was handled.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QVariant value = m_answer(message);
        QDBusMessage reply = value.isValid() ? message.createReply(value)
                                             : message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("no"));
        return connection.send(reply);
    }

private:
    Answer m_answer;
};

// A property is read with Get(interface, property), so argument 1 is the name wanted; the
// interface is not checked. For any other call the result is an empty string, which matches none
// of the names the responders compare it with.
QString propertyName(const QDBusMessage& m)
{
    return m.member() == QLatin1String("Get") && m.arguments().size() == 2 ? m.arguments().at(1).toString() : QString();
}

// A private bus that serves as both the session bus and the accessibility
// bus: org.a11y.Bus (the status and the address) and the registry, with
// the applications a test registers.
class FakeDesktop {
public:
    // Each early return leaves ok false, and the tests then skip instead of failing.
    FakeDesktop()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            return;
        // With --nofork the daemon stays the process that QProcess started, so the destructor's
        // kill() reaches it. The address is printed on descriptor 1, standard output, where it is
        // read below.
        m_daemon.start(daemon, { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1") });
        if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(5000))
            return;
        address = QString::fromLatin1(m_daemon.readLine()).trimmed();
        // QtDBus keeps connections by name for the whole process, and connecting again under a
        // used name gives the old connection. So only one FakeDesktop may live at a time, and its
        // destructor must release this name.
        server = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, QStringLiteral("desktop")));
        if (!server->isConnected())
            return;
        // The objects come before the service names, so whoever sees a name appear already finds
        // an object behind it.
        server->registerVirtualObject(QStringLiteral("/org/a11y/bus"), &m_bus);
        server->registerVirtualObject(RootPath, &m_registry);
        ok = server->registerService(QStringLiteral("org.a11y.Bus"))
            && server->registerService(QStringLiteral("org.a11y.atspi.Registry"));
    }
    ~FakeDesktop()
    {
        for (const QString& name : m_names)
            QDBusConnection::disconnectFromBus(name);
        if (server)
            QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
        // kill() only asks for the end; waiting for it keeps QProcess from being destroyed while
        // its process still runs.
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    // An application on the bus, registered with the registry under its name.
    void addApplication(const QString& name)
    {
        // The count makes the names app-0, app-1 and so on, so two applications with the same name
        // still get separate connections.
        const QString connection = QStringLiteral("app-%1").arg(m_names.size());
        QDBusConnection app = QDBusConnection::connectToBus(address, connection);
        // The name is captured by value because the responder answers calls long after this
        // function has returned.
        auto responder = std::make_unique<Responder>([name](const QDBusMessage& m) -> QVariant {
            if (propertyName(m) == QLatin1String("Name"))
                return QVariant::fromValue(QDBusVariant(name));
            return {};
        });
        app.registerVirtualObject(RootPath, responder.get());
        // The registry lists the connection's unique bus name, such as :1.5, and not the
        // application's own name. A client has to ask the root object for its Name property to
        // learn that.
        m_apps.append({ app.baseService(), QDBusObjectPath(RootPath) });
        m_names.append(connection);
        // The bus connection holds a plain pointer to the responder. Keeping it in a unique_ptr
        // leaves its address unchanged when the vector grows.
        m_responders.push_back(std::move(responder));
    }

    QString address;
    std::unique_ptr<QDBusConnection> server;
    bool ok = false;
    // Read anew at each call, so a test sets it before the watch starts asking.
    bool screenReaderEnabled = false;

private:
    QProcess m_daemon;
    QList<ApplicationRef> m_apps;
    QStringList m_names;
    std::vector<std::unique_ptr<Responder>> m_responders;
    // GetAddress hands out this same daemon's address, which makes one bus play both parts.
    // Property values are wrapped in QDBusVariant because Get returns a variant, while GetAddress
    // returns a plain string. The lambda holds this, so the object must stay where it was built.
    Responder m_bus { [this](const QDBusMessage& m) -> QVariant {
        if (m.member() == QLatin1String("GetAddress"))
            return address;
        if (propertyName(m) == QLatin1String("ScreenReaderEnabled"))
            return QVariant::fromValue(QDBusVariant(screenReaderEnabled));
        return {};
    } };
    Responder m_registry { [this](const QDBusMessage& m) -> QVariant {
        if (m.member() == QLatin1String("GetChildren"))
            return QVariant::fromValue(m_apps);
        if (propertyName(m) == QLatin1String("Name"))
            return QVariant::fromValue(QDBusVariant(QStringLiteral("main")));
        return {};
    } };
};

} // namespace

// What the watch makes of the desktop: the session's switch, or a screen
// reader registered on the accessibility bus, whichever says one runs.
class TestScreenReaderWatch : public QObject {
    Q_OBJECT
private slots:
    // Runs before any test, since a reply with an unregistered type cannot be marshalled. The list
    // needs its own registration because GetChildren answers with the whole list.
    void initTestCase()
    {
        qDBusRegisterMetaType<ApplicationRef>();
        qDBusRegisterMetaType<QList<ApplicationRef>>();
    }

    // The whole name has to match, in any case of letters: "Orca" counts, "orcas-game" does not.
    void namesOfScreenReaders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("screenReader");
        QTest::newRow("orca") << "orca" << true;
        QTest::newRow("capitals") << "Orca" << true;
        QTest::newRow("another application") << "lumora" << false;
        QTest::newRow("a name containing it") << "orcas-game" << false;
        QTest::newRow("empty") << "" << false;
    }
    void namesOfScreenReaders()
    {
        QFETCH(QString, name);
        QFETCH(bool, screenReader);
        QCOMPARE(ui::ScreenReaderWatch::isScreenReaderName(name), screenReader);
    }

    void findsTheScreenReader_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("applications");
        QTest::addColumn<bool>("running");
        QTest::newRow("nothing runs") << false << QStringList { "lumora" } << false;
        QTest::newRow("started from the settings") << true << QStringList {} << true;
        // Orca started by hand leaves the switch off.
        QTest::newRow("started by hand") << false << QStringList { "lumora", "orca" } << true;
        QTest::newRow("no applications at all") << false << QStringList {} << false;
    }
    void findsTheScreenReader()
    {
        QFETCH(bool, enabled);
        QFETCH(QStringList, applications);
        QFETCH(bool, running);
        FakeDesktop desktop;
        if (!desktop.ok)
            QSKIP("dbus-daemon is not available");
        desktop.screenReaderEnabled = enabled;
        for (const QString& name : applications)
            desktop.addApplication(name);

        QDBusConnection session = QDBusConnection::connectToBus(desktop.address, QStringLiteral("session"));
        {
            // The inner block destroys the watch before its connection's name is released below.
            ui::ScreenReaderWatch watch(session);
            QList<bool> told;
            watch.setHandler([&](bool r) { told << r; });
            // Nothing is asked before start().
            QTest::qWait(100);
            QVERIFY(!watch.running());
            watch.start();
            if (running) {
                // The whole list is compared, so a false reported ahead of the true would fail as
                // well.
                QTRY_COMPARE(told, QList<bool> { true });
            } else {
                // Silence cannot be waited for, so the watch gets a fixed half second in which it
                // must not call the handler.
                QTest::qWait(500);
                QVERIFY(told.isEmpty());
            }
            QCOMPARE(watch.running(), running);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("session"));
    }

    // Orca started while the program runs is found a moment after it has
    // registered.
    void findsAScreenReaderStartedLater()
    {
        FakeDesktop desktop;
        if (!desktop.ok)
            QSKIP("dbus-daemon is not available");
        desktop.addApplication(QStringLiteral("lumora"));
        QDBusConnection session = QDBusConnection::connectToBus(desktop.address, QStringLiteral("session"));
        {
            ui::ScreenReaderWatch watch(session);
            watch.start();
            // Gives the first look time to finish without a screen reader, so that the one added
            // next has to be found by a later look.
            QTest::qWait(300);
            QVERIFY(!watch.running());
            desktop.addApplication(QStringLiteral("orca"));
            // The limit follows the watch's own delay before it looks again, with three seconds to
            // spare for a slow machine.
            QTRY_VERIFY_WITH_TIMEOUT(watch.running(), ui::ScreenReaderWatch::RecheckDelayMs + 3000);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("session"));
    }
};

// Only a QCoreApplication is made: D-Bus needs an event loop here, but no display.
QTEST_GUILESS_MAIN(TestScreenReaderWatch)
#include "tst_screen_reader_watch.moc"
