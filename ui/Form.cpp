// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Form.h"

#include "ui/ErrorReport.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace lumora::ui {

Form::Form(QWidget* parent, Kind kind)
    : QWidget(parent, kind == Kind::Dialog ? Qt::Dialog | Qt::FramelessWindowHint : Qt::Widget)
    , m_kind(kind)
{
    setAutoFillBackground(true);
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
}

void Form::keyReleaseEvent(QKeyEvent* e)
{
    e->accept();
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

void Form::showModal()
{
    if (m_loop)
        return;
    if (m_kind == Kind::Dialog) {
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect area = s->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    m_loop = &loop;
    showForm();
    if (isVisible())
        loop.exec();
    m_loop = nullptr;
    setWindowModality(Qt::NonModal);
}

} // namespace lumora::ui
