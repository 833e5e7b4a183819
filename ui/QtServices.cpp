// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtServices.h"

#include "ui/FocusReturn.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <vector>

namespace lumora::ui {

void QtMessageBoxes::show(const QString& text, const QString& title)
{
    // Closed, the box gives the keyboard back as the program's dialogs do.
    const FocusReturn back;
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setAccessibleName(title);
    box.exec();
}

void QtWaits::processPendingMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {

// The control of a window under a point of it, as the window would pick it
// for a press now, and the point in the control's own coordinates.
QWidget* controlAt(QObject* target, QPointF pos, QPointF& local)
{
    if (auto* widget = qobject_cast<QWidget*>(target)) {
        local = pos;
        return widget;
    }
    auto* window = qobject_cast<QWindow*>(target);
    if (!window)
        return nullptr;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* top : tops) {
        if (top->windowHandle() != window)
            continue;
        QWidget* control = top->childAt(pos.toPoint());
        if (!control)
            control = top;
        local = control->mapFrom(top, pos);
        return control;
    }
    return nullptr;
}

// Hands a held mouse event to its control, unless the control has gone,
// been hidden or disabled, or a modal window now keeps input from it.
void deliverHeld(const QPointer<QWidget>& control, QMouseEvent* e)
{
    if (!control || !control->isVisible() || !control->isEnabled())
        return;
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && control->window() != modal)
        return;
    if (e->type() == QEvent::MouseButtonPress) {
        // A press focuses as it would have at once (Qt does it only for
        // input straight from the window system).
        for (QWidget* w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
            if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
                w->setFocus(Qt::MouseFocusReason);
                break;
            }
        }
    }
    QApplication::sendEvent(control, e);
}

// Holds the pupil's input back while a pause runs and hands it on
// afterwards, in order. A press goes to the control that was under the
// pointer when the pupil pressed, and the release and double click that
// follow go with it; a control that is hidden or disabled by then gets
// nothing, so a click never lands on a control that appeared during the
// pause. Keys and the wheel go to their window. Moves are dropped, since
// only where the pointer ends up matters.
class InputHold final : public QObject {
public:
    InputHold() { qApp->installEventFilter(this); }
    ~InputHold() override
    {
        qApp->removeEventFilter(this);
        for (auto& deliver : m_kept)
            QMetaObject::invokeMethod(qApp, std::move(deliver), Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (!event->spontaneous())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            holdMouse(target, static_cast<const QMouseEvent*>(event));
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            m_kept.emplace_back([target = QPointer<QObject>(target), e = std::shared_ptr<QEvent>(event->clone())] {
                if (target)
                    QCoreApplication::sendEvent(target, e.get());
            });
            return true;
        case QEvent::ShortcutOverride:
        case QEvent::MouseMove:
        case QEvent::HoverMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }

private:
    void holdMouse(QObject* target, const QMouseEvent* e)
    {
        QPointF local;
        QWidget* control = nullptr;
        if (e->type() == QEvent::MouseButtonRelease && m_pressed) {
            control = m_pressed;
            local = control->mapFromGlobal(e->globalPosition());
        } else {
            control = controlAt(target, e->position(), local);
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            if (e->buttons() == Qt::NoButton)
                m_pressed = nullptr;
        } else {
            m_pressed = control;
        }
        if (!control)
            return;
        // The window gets the second press of a double click both as a press
        // and as a double click; its controls get only the double click.
        if (e->type() == QEvent::MouseButtonDblClick && m_lastPress == m_kept.size() && m_lastPress > 0)
            m_kept.pop_back();
        auto copy = std::make_shared<QMouseEvent>(e->type(), local, e->scenePosition(), e->globalPosition(),
            e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
        m_kept.emplace_back([control = QPointer<QWidget>(control), copy] { deliverHeld(control, copy.get()); });
        m_lastPress = e->type() == QEvent::MouseButtonPress ? m_kept.size() : 0;
    }

    std::vector<std::function<void()>> m_kept;
    // The control that got the last held press, while a button is down.
    QPointer<QWidget> m_pressed;
    // How many were kept when the last kept event was a press; else 0.
    std::size_t m_lastPress = 0;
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
