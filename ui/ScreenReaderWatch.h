// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a screen reader runs on the desktop, followed while the program
// runs. Orca started from the desktop's settings sets ScreenReaderEnabled
// on the session bus; Orca started by hand (from a terminal or a launcher)
// leaves it false, but registers itself as an application on the
// accessibility bus, where the watch looks for it too.
//
// Nothing is asked before start(): the program starts the watch when
// reading aloud is on, when F5 is pressed, or when a screen reader turns on
// the program's accessibility, so that a program that never speaks holds no
// connection to the accessibility bus.
//
//   ScreenReaderWatch watch;
//   watch.setHandler([&](bool running) { reading.setScreenReader(running); });
//   watch.start();
//
// On Windows, NVDA, Narrator and the other screen readers raise Windows'
// own flag (SPI_GETSCREENREADER) while they run: the watch asks it at the
// start and then every PollMs (ScreenReaderWatch_win.cpp).

#include <QObject>
#ifndef Q_OS_WIN
#include <QDBusConnection>
#endif
#include <QString>
#include <QTimer>
#include <functional>

class QDBusMessage;

namespace lumora::ui {

class ScreenReaderWatch final : public QObject {
    Q_OBJECT
public:
    // Asks the desktop's session bus.
    explicit ScreenReaderWatch(QObject* parent = nullptr);
#ifndef Q_OS_WIN
    // Asks the given bus instead (tests give one of their own).
    explicit ScreenReaderWatch(const QDBusConnection& session, QObject* parent = nullptr);
#else
    static constexpr int PollMs = 1000;
#endif
    ~ScreenReaderWatch() override;

    // Asks once and then follows the changes; later calls do nothing.
    void start();
    bool started() const { return m_started; }
    // What is known so far: false until an answer says otherwise.
    bool running() const { return m_enabled || m_onBus; }
    // Called with running() whenever it changes.
    void setHandler(std::function<void(bool)> handler) { m_handler = std::move(handler); }

#ifndef Q_OS_WIN
    // Whether an application of this name on the accessibility bus is a
    // screen reader.
    static bool isScreenReaderName(const QString& applicationName);
    // How long after an application comes to or leaves the accessibility
    // bus it is looked for again: it registers itself a moment after it
    // connects.
    static constexpr int RecheckDelayMs = 1000;
#endif

#ifndef Q_OS_WIN
private slots:
    void statusChanged(const QString& interface, const QVariantMap& changed, const QStringList&);
    void busNameChanged(const QString& name, const QString& oldOwner, const QString& newOwner);
#endif

private:
    // Tells the handler when running() has changed since it last heard.
    void update()
    {
        const bool now = running();
        if (now == m_reported)
            return;
        m_reported = now;
        if (m_handler)
            m_handler(now);
    }
#ifndef Q_OS_WIN
    void watchDesktop();
    void connectAccessibilityBus(const QString& address);
    void askRegistry();
    void applicationsAnswered(unsigned round, bool screenReader);

    QDBusConnection m_session;
#endif
    QString m_a11yName;
    bool m_started = false;
    bool m_enabled = false; // ScreenReaderEnabled
    bool m_onBus = false; // a screen reader registered on the accessibility bus
    bool m_reported = false;
    unsigned m_round = 0;
    QTimer m_recheck;
    std::function<void(bool)> m_handler;
};

} // namespace lumora::ui
