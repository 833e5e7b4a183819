// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScreenReaderWatch.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QVariantMap>
#include <memory>

namespace lumora::ui {

namespace {

const QString BusService = QStringLiteral("org.a11y.Bus");
const QString BusPath = QStringLiteral("/org/a11y/bus");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString Registry = QStringLiteral("org.a11y.atspi.Registry");
const QString RootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString AccessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
constexpr int CallTimeoutMs = 2000;

// Calls `answered` with the reply once it comes (an error reply included).
void callLater(QDBusConnection& bus, const QDBusMessage& call, QObject* context,
    std::function<void(const QDBusMessage&)> answered)
{
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, CallTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
        [answered = std::move(answered)](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            answered(QDBusPendingReply<>(*w).reply());
        });
}

QDBusMessage propertyGet(const QString& service, const QString& path, const QString& interface, const QString& name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(service, path, Properties, QStringLiteral("Get"));
    get << interface << name;
    return get;
}

QVariant propertyValue(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().value<QDBusVariant>().variant();
}

// The (bus name, object path) pairs of GetChildren's answer.
QList<std::pair<QString, QString>> applications(const QDBusMessage& reply)
{
    QList<std::pair<QString, QString>> out;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return out;
    const QDBusArgument arg = reply.arguments().first().value<QDBusArgument>();
    if (arg.currentSignature() != QLatin1String("a(so)"))
        return out;
    arg.beginArray();
    while (!arg.atEnd()) {
        QString name;
        QDBusObjectPath path;
        arg.beginStructure();
        arg >> name >> path;
        arg.endStructure();
        out.append({ name, path.path() });
    }
    arg.endArray();
    return out;
}

} // namespace

ScreenReaderWatch::ScreenReaderWatch(QObject* parent)
    : ScreenReaderWatch(QDBusConnection::sessionBus(), parent)
{
}

ScreenReaderWatch::ScreenReaderWatch(const QDBusConnection& session, QObject* parent)
    : QObject(parent)
    , m_session(session)
{
    m_recheck.setSingleShot(true);
    m_recheck.setInterval(RecheckDelayMs);
    connect(&m_recheck, &QTimer::timeout, this, &ScreenReaderWatch::askRegistry);
}

ScreenReaderWatch::~ScreenReaderWatch()
{
    if (!m_a11yName.isEmpty())
        QDBusConnection::disconnectFromBus(m_a11yName);
}

bool ScreenReaderWatch::isScreenReaderName(const QString& applicationName)
{
    return applicationName.trimmed().compare(QLatin1String("orca"), Qt::CaseInsensitive) == 0;
}

void ScreenReaderWatch::start()
{
    if (m_started)
        return;
    m_started = true;
    watchDesktop();
}

// Linux: the session bus tells ScreenReaderEnabled, and the accessibility
// bus (whose address the session bus gives) lists the applications there.
// Every call is asynchronous: the window never waits for a bus.
void ScreenReaderWatch::watchDesktop()
{
    if (!m_session.isConnected())
        return;
    m_session.connect(BusService, BusPath, Properties, QStringLiteral("PropertiesChanged"), this,
        SLOT(statusChanged(QString, QVariantMap, QStringList)));
    callLater(m_session, propertyGet(BusService, BusPath, QStringLiteral("org.a11y.Status"), QStringLiteral("ScreenReaderEnabled")),
        this, [this](const QDBusMessage& reply) {
            m_enabled = propertyValue(reply).toBool();
            update();
        });
    callLater(m_session, QDBusMessage::createMethodCall(BusService, BusPath, BusService, QStringLiteral("GetAddress")),
        this, [this](const QDBusMessage& reply) {
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                connectAccessibilityBus(reply.arguments().first().toString());
        });
}

void ScreenReaderWatch::connectAccessibilityBus(const QString& address)
{
    if (address.isEmpty() || !m_a11yName.isEmpty())
        return;
    m_a11yName = QStringLiteral("lumora-screen-reader-watch-%1").arg(quintptr(this), 0, 16);
    QDBusConnection a11y = QDBusConnection::connectToBus(address, m_a11yName);
    if (!a11y.isConnected())
        return;
    // An application that comes or goes: a screen reader may have started
    // or ended; it is looked for once it has had a moment to register.
    a11y.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"), this,
        SLOT(busNameChanged(QString, QString, QString)));
    askRegistry();
}

void ScreenReaderWatch::askRegistry()
{
    if (m_a11yName.isEmpty())
        return;
    QDBusConnection a11y(m_a11yName);
    const unsigned round = ++m_round;
    callLater(a11y, QDBusMessage::createMethodCall(Registry, RootPath, AccessibleInterface, QStringLiteral("GetChildren")),
        this, [this, round](const QDBusMessage& reply) {
            const auto apps = applications(reply);
            if (apps.isEmpty()) {
                applicationsAnswered(round, false);
                return;
            }
            // Each application's name is asked; the round ends with the
            // first screen reader found, or when every one has answered.
            auto left = std::make_shared<qsizetype>(apps.size());
            QDBusConnection bus(m_a11yName);
            for (const auto& [service, path] : apps) {
                callLater(bus, propertyGet(service, path, AccessibleInterface, QStringLiteral("Name")), this,
                    [this, round, left](const QDBusMessage& nameReply) {
                        const bool found = isScreenReaderName(propertyValue(nameReply).toString());
                        if (found || --*left == 0)
                            applicationsAnswered(round, found);
                    });
            }
        });
}

void ScreenReaderWatch::applicationsAnswered(unsigned round, bool screenReader)
{
    if (round != m_round)
        return;
    // Later answers of the same round change nothing.
    ++m_round;
    m_onBus = screenReader;
    update();
}

void ScreenReaderWatch::statusChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
{
    if (interface != QLatin1String("org.a11y.Status") || !changed.contains(QStringLiteral("ScreenReaderEnabled")))
        return;
    m_enabled = changed.value(QStringLiteral("ScreenReaderEnabled")).toBool();
    update();
}

void ScreenReaderWatch::busNameChanged(const QString& name, const QString&, const QString&)
{
    // Unique names (":1.42") are the connections themselves; the
    // well-known names they take come and go with them.
    if (name.startsWith(QLatin1Char(':')))
        m_recheck.start();
}

} // namespace lumora::ui
