// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop session ending under the editor: a logout or a shutdown sends
// the process SIGTERM (SIGHUP when the terminal it was started from goes).
// The signal becomes ending() on the GUI thread; the recovery copy is
// written and kept for the next start, and the editor then ends with status
// 0 without asking anything (nobody is there to answer).
//
//   SessionEnd sessionEnd;       // in main(), before the window
//   connect(SessionEnd::instance(), &SessionEnd::ending, ...);

#include <QObject>

class QSocketNotifier;

namespace lumora::editor {

class SessionEnd : public QObject {
    Q_OBJECT
public:
    // Takes over SIGTERM and SIGHUP for the process; one at a time.
    explicit SessionEnd(QObject* parent = nullptr);
    ~SessionEnd() override;

    // The one in use, or nullptr.
    static SessionEnd* instance();

signals:
    // Emitted once per signal; the application quits right after.
    void ending(int signal);

private:
    void arrived();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace lumora::editor
