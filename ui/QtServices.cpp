// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtServices.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <memory>
#include <vector>

namespace lumora::ui {

void QtMessageBoxes::show(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setAccessibleName(title);
    box.exec();
}

void QtWaits::processPendingMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {

// Holds the pupil's input back while a pause runs. Presses, releases, keys
// and the wheel are kept and posted again afterwards, in order; moves are
// dropped, since only where the pointer ends up matters.
class InputHold final : public QObject {
public:
    InputHold() { qApp->installEventFilter(this); }
    ~InputHold() override
    {
        qApp->removeEventFilter(this);
        for (auto& [target, event] : m_kept)
            if (target)
                QCoreApplication::postEvent(target, event.release());
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ShortcutOverride:
            if (!event->spontaneous())
                return false;
            if (event->type() != QEvent::ShortcutOverride)
                m_kept.emplace_back(QPointer<QObject>(target), std::unique_ptr<QEvent>(event->clone()));
            return true;
        case QEvent::MouseMove:
        case QEvent::HoverMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return event->spontaneous();
        default:
            return false;
        }
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_kept;
};

} // namespace

void QtWaits::pause(int ms)
{
    if (ms <= 0)
        return;
    InputHold hold;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    // A coarse timer can fire a little early; make up the difference.
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    }
}

} // namespace lumora::ui
