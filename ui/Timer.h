// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window timer: fires timeout() every interval while enabled.

#include <QObject>
#include <QTimer>

namespace lumora::ui {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr, int intervalMs = 1000);

    int interval() const { return m_timer.interval(); }
    void setInterval(int ms);
    bool enabled() const { return m_timer.isActive(); }
    // Enabling a running timer leaves it alone; disabling a stopped one too.
    void setEnabled(bool on);

signals:
    void timeout();

private:
    QTimer m_timer;
};

} // namespace lumora::ui
