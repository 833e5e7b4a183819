// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtServices.h"

#include "ui/FocusReturn.h"
#include "ui/Form.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <vector>

namespace lumora::ui {

namespace {

// Qt places a box over its parent before it has its final size; this one
// stands centred on the screen once it has it, as the program's dialogs do
// (the box itself, the window manager's frame around it).
class CentredBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
            setGeometry(QRect(Form::centredIn(s->availableGeometry(), size()), size()));
    }
};

} // namespace

void QtMessageBoxes::show(const QString& text, const QString& title)
{
    // Closed, the box gives the keyboard back as the program's dialogs do.
    const FocusReturn back;
    CentredBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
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
    explicit InputHold(HeldInput input)
        : m_drop(input == HeldInput::Dropped)
    {
        qApp->installEventFilter(this);
    }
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
        if (m_drop && dropped(event))
            return true;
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
    // Presses made during the pause are lost, and so are their releases;
    // a release of what was pressed before it is kept.
    bool dropped(const QEvent* event)
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            m_droppedKeys.insert(key->nativeScanCode() ? key->nativeScanCode() : quint32(key->key()));
            return true;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            return m_droppedKeys.remove(key->nativeScanCode() ? key->nativeScanCode() : quint32(key->key()));
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_droppedButtons |= static_cast<const QMouseEvent*>(event)->button();
            return true;
        case QEvent::MouseButtonRelease: {
            const Qt::MouseButton button = static_cast<const QMouseEvent*>(event)->button();
            const bool wasDropped = m_droppedButtons & button;
            m_droppedButtons &= ~button;
            return wasDropped;
        }
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }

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

    bool m_drop = false;
    QSet<quint32> m_droppedKeys;
    Qt::MouseButtons m_droppedButtons;
    std::vector<std::function<void()>> m_kept;
    // The control that got the last held press, while a button is down.
    QPointer<QWidget> m_pressed;
    // How many were kept when the last kept event was a press; else 0.
    std::size_t m_lastPress = 0;
};

} // namespace

void QtWaits::pause(int ms, HeldInput input)
{
    if (ms <= 0)
        return;
    InputHold hold(input);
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
