// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PaintReport.h"

#include "ui/ImageControl.h"

#include <QEvent>
#include <QTimer>
#include <cstdio>

namespace lumora::shell {

namespace {

class PaintReport final : public QObject {
public:
    explicit PaintReport(ui::ImageControl* background)
        : QObject(background)
        , m_background(background)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == m_background && e->type() == QEvent::Paint && !m_background->picture().isNull()) {
            // Said once the paint is done; nothing is watched after that.
            m_background->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                std::fputs("LUMORA_PAINTED\n", stdout);
                std::fflush(stdout);
                deleteLater();
            });
        }
        return false;
    }

private:
    ui::ImageControl* m_background;
};

} // namespace

void reportFirstPaint(ui::ImageControl* background)
{
    background->installEventFilter(new PaintReport(background));
}

} // namespace lumora::shell
