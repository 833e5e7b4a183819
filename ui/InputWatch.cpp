// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/InputWatch.h"

#include "ui/FocusRing.h"
#include "ui/HeldKeys.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace lumora::ui {

namespace {

// A key's identity: its scan code where the platform gives one, else the key
// code.
quint32 keyId(const QKeyEvent& key)
{
    return key.nativeScanCode() ? key.nativeScanCode() : quint32(key.key());
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

// A text that is only read scrolls on while an arrow or a page key is held,
// as in any reader: nothing is chosen or answered by it.
bool scrollsWhileHeld(const QKeyEvent* key)
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || !focus->property(kScrollsWhileHeld).toBool())
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

class InputWatch final : public QObject {
public:
    explicit InputWatch(QObject* parent)
        : QObject(parent)
    {
        m_clock.start();
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // A key from the window system comes first to its window and is
            // then handed on to the focused control and its parents, passing
            // here each time: it is judged once, at the window. (Keys a test
            // sends straight to a control pass unjudged.)
            auto* key = static_cast<QKeyEvent*>(event);
            const bool press = event->type() == QEvent::KeyPress;
            if (target->isWindowType()) {
                const quint32 id = keyId(*key);
                if (!m_keys.accept({ press, id, key->timestamp(), key->isAutoRepeat(), m_clock.elapsed() })
                    && !(press && scrollsWhileHeld(key)))
                    return true;
                if (press && !isModifierKey(key->key()))
                    m_revealed = !focusRingsShown();
            }
            if (press && !isModifierKey(key->key()))
                showFocusRings(true);
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            showFocusRings(false);
            return false;
        case QEvent::ApplicationDeactivate:
            // The releases of keys held now go to another program.
            m_keys.clear();
            return false;
        default:
            return false;
        }
    }

public:
    bool isDown(quint32 id) const { return m_keys.isDown(id); }
    bool revealed() const { return m_revealed; }

private:
    HeldKeys m_keys;
    bool m_revealed = false;
    QElapsedTimer m_clock;
};

QPointer<InputWatch> g_watch;

} // namespace

void watchInput(QApplication& app)
{
    g_watch = new InputWatch(&app);
    app.installEventFilter(g_watch);
}

bool keyRevealedFocus()
{
    return g_watch && g_watch->revealed();
}

void afterRealRelease(const QKeyEvent& release, QObject* context, std::function<void()> act)
{
    if (!g_watch) {
        act();
        return;
    }
    const quint32 id = keyId(release);
    QTimer::singleShot(kReleaseSettleMs, context, [id, act = std::move(act)] {
        if (!g_watch || !g_watch->isDown(id))
            act();
    });
}

} // namespace lumora::ui
