// SPDX-License-Identifier: GPL-3.0-or-later
// The screen reader's watch on Windows: Windows' own flag, asked now and
// then (Windows tells a change only to top-level windows).
#include "ui/ScreenReaderWatch.h"

#include "ui/WindowsDesktop.h"

namespace lumora::ui {

ScreenReaderWatch::ScreenReaderWatch(QObject* parent)
    : QObject(parent)
{
    m_recheck.setInterval(PollMs);
    connect(&m_recheck, &QTimer::timeout, this, [this] {
        m_enabled = screenReaderRunning();
        update();
    });
}

ScreenReaderWatch::~ScreenReaderWatch() = default;

void ScreenReaderWatch::start()
{
    if (m_started)
        return;
    m_started = true;
    m_enabled = screenReaderRunning();
    update();
    m_recheck.start();
}

} // namespace lumora::ui

#include "moc_ScreenReaderWatch.cpp"
