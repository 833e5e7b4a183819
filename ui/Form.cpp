// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Form.h"

#include "ui/Accessible.h"
#include "ui/ErrorReport.h"
#include "ui/FocusReturn.h"

#include <QCloseEvent>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <cmath>

namespace lumora::ui {

Form::Form(QWidget* parent, Kind kind)
    : QWidget(parent, kind == Kind::Dialog ? Qt::Dialog | Qt::FramelessWindowHint : Qt::Widget)
    , m_kind(kind)
{
    setAutoFillBackground(true);
    setAccessibleRole(this, kind == Kind::Dialog ? QAccessible::Dialog : QAccessible::Pane);
    hide();
}

void Form::setColor(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
}

void Form::setBackground(const QImage& picture)
{
    m_background = picture;
    update();
}

void Form::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    if (!m_background.isNull()) {
        QPainter p(this);
        p.drawImage(0, 0, m_background);
    }
}

void Form::keyPressEvent(QKeyEvent* e)
{
    e->accept();
    if (e->key() == Qt::Key_Escape) {
        if (m_kind == Kind::Dialog)
            guarded([this] { FormCancel(); });
        else
            emit escapePressed();
    } else if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && m_kind == Kind::Dialog
        && !e->isAutoRepeat()) {
        guarded([this] { FormAccept(); });
    } else if (e->key() == Qt::Key_F5 && m_kind == Kind::Child && !e->isAutoRepeat()) {
        emit readAgainPressed();
    } else if (e->key() == Qt::Key_F1 && m_kind == Kind::Child && !e->isAutoRepeat()
        && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        emit helpPressed();
    }
}

QList<QWidget*> Form::tabControls() const
{
    QList<QWidget*> controls;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !w->focusProxy())
            controls.append(w);
    }
    return controls;
}

bool Form::focusFirstControl()
{
    const QList<QWidget*> controls = tabControls();
    if (controls.isEmpty())
        return false;
    controls.first()->setFocus(Qt::TabFocusReason);
    return true;
}

bool Form::focusNextPrevChild(bool next)
{
    // A window being hidden hands the focus on to the window behind it.
    if (!isVisible())
        return QWidget::focusNextPrevChild(next);
    const QList<QWidget*> controls = tabControls();
    if (controls.isEmpty())
        return true;
    QWidget* current = QApplication::focusWidget();
    if (!isAncestorOf(current))
        current = focusWidget(); // this window's own, while it is not active
    while (current && current != this && !controls.contains(current))
        current = current->parentWidget();
    const qsizetype at = controls.indexOf(current);
    qsizetype to = 0;
    if (at < 0)
        to = next ? 0 : controls.size() - 1;
    else
        to = (at + (next ? 1 : controls.size() - 1)) % controls.size();
    controls.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Form::keyReleaseEvent(QKeyEvent* e)
{
    e->accept();
}

void Form::closeEvent(QCloseEvent* e)
{
    // The window manager's close goes the same way as the program's own, so
    // that FormClose runs and a modal showing ends.
    e->ignore();
    closeForm();
}

void Form::hideEvent(QHideEvent* e)
{
    // Hidden by any other road (hide(), a parent closing) a window can no
    // longer be answered: its modal showing ends too. A window merely
    // minimised stays modal.
    if (m_loop && !e->spontaneous())
        m_loop->quit();
    QWidget::hideEvent(e);
}

void Form::showForm()
{
    show();
    if (m_kind == Kind::Child)
        raise();
    else
        activateWindow();
    guarded([this] { FormShow(); });
}

void Form::closeForm()
{
    guarded([this] { FormClose(); });
    hide();
    if (m_loop)
        m_loop->quit();
}

QPoint Form::centredIn(const QRect& area, QSize size)
{
    // nearbyint rounds halves to the even neighbour.
    return area.topLeft()
        + QPoint(int(std::nearbyint((area.width() - size.width()) / 2.0)),
            int(std::nearbyint((area.height() - size.height()) / 2.0)));
}

void Form::showModal()
{
    if (m_loop)
        return;
    if (m_kind == Kind::Dialog) {
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect area = s->availableGeometry();
            move(centredIn(area, size()));
        }
    }
    setWindowModality(Qt::ApplicationModal);
    // The control that had the keyboard gets it back when the dialog is
    // closed, whichever way: the next Tab goes on from there.
    const FocusReturn back(this);
    QEventLoop loop;
    m_loop = &loop;
    showForm();
    if (isVisible())
        loop.exec();
    m_loop = nullptr;
    setWindowModality(Qt::NonModal);
}

} // namespace lumora::ui
