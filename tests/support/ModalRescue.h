// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ends a modal showing that the test expected to end by itself, after a
// while, so that a failing test stops instead of waiting forever; rescued()
// says that it had to. The timer lives as long as the object.
//
//   test::ModalRescue rescue(dialog); dialog->showModal(); QVERIFY(!rescue.rescued());

#include "ui/Form.h"

#include <QTimer>

namespace lumora::test {

class ModalRescue {
public:
    explicit ModalRescue(ui::Form* dialog, int ms = 3000)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this, dialog] {
            if (dialog->isModalShowing()) {
                m_rescued = true;
                dialog->closeForm();
            }
        });
        m_timer.start(ms);
    }
    bool rescued() const { return m_rescued; }

private:
    QTimer m_timer;
    bool m_rescued = false;
};

} // namespace lumora::test
