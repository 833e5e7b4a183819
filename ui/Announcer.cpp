// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Announcer.h"

#include "ui/Accessible.h"

#include <QTimer>

namespace lumora::ui {

Announcer::Announcer(QWidget* window)
    : QWidget(window)
    , m_notice(new QWidget(this))
{
    setObjectName(QStringLiteral("Announcer"));
    // One pixel in the corner, never painted and never in the way of a click.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleRole(this, QAccessible::StatusBar);
    m_notice->setGeometry(0, 0, 1, 1);
    m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleRole(m_notice, QAccessible::Notification);
    m_notice->hide();
}

QString Announcer::joined(const QStringList& sentences)
{
    QString text;
    for (QString s : sentences) {
        s = s.trimmed();
        if (s.isEmpty())
            continue;
        if (!QStringLiteral(".!?:…").contains(s.back()))
            s += QLatin1Char('.');
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += s;
    }
    return text;
}

void Announcer::say(const QString& sentence, const QString& topic)
{
    if (const qsizetype at = topic.isEmpty() ? -1 : m_topics.indexOf(topic); at >= 0) {
        m_pending.removeAt(at);
        m_topics.removeAt(at);
    }
    m_pending.append(sentence);
    m_topics.append(topic);
    if (m_flushQueued)
        return;
    m_flushQueued = true;
    QTimer::singleShot(SpeakDelayMs, this, [this] {
        if (m_flushQueued)
            flush();
    });
}

void Announcer::hideEvent(QHideEvent* e)
{
    m_notice->hide();
    m_pending.clear();
    m_topics.clear();
    m_flushQueued = false;
    QWidget::hideEvent(e);
}

void Announcer::withdraw(const QString& topic)
{
    if (const qsizetype at = m_topics.indexOf(topic); at >= 0) {
        m_pending.removeAt(at);
        m_topics.removeAt(at);
    }
}

void Announcer::flush()
{
    m_flushQueued = false;
    const QString text = joined(m_pending);
    m_pending.clear();
    m_topics.clear();
    if (text.isEmpty())
        return;
    m_last = text;
    // The notification appears anew: hidden, renamed, shown.
    m_notice->hide();
    m_notice->setAccessibleName(text);
    m_notice->show();
    raise();
    emit said(text);
}

} // namespace lumora::ui
