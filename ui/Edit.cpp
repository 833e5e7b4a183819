#include "ui/Edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace lumora::ui {

QChar upperCase(QChar c)
{
    const QString up = QString(c).toUpper();
    return up.size() == 1 ? up[0] : c;
}

Edit::Edit(QWidget* parent)
    : QLineEdit(parent)
{
}

void Edit::setHint(const QString& hint)
{
    setToolTip(hint);
    setAccessibleName(hint);
}

void Edit::setColors(const QColor& back, const QColor& text)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, text);
    setPalette(p);
}

QString Edit::convert(const QString& typed)
{
    QString out;
    for (QChar c : typed) {
        if (m_filter)
            c = m_filter(c);
        if (c.isNull())
            continue;
        if (m_upper)
            c = upperCase(c);
        out.append(c);
        emit keyPressed(c);
    }
    return out;
}

QString Edit::fitTypingLimit(const QString& typed) const
{
    if (m_typingLimit <= 0)
        return typed;
    const qsizetype kept = text().size() - selectedText().size();
    return typed.left(std::max<qsizetype>(0, m_typingLimit - kept));
}

void Edit::keyPressEvent(QKeyEvent* e)
{
    const QString typed = e->text();
    const bool printable = !typed.isEmpty() && typed[0].isPrint()
        && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (!printable) {
        // Backspace goes through the filter too (as the character 8) so that
        // a filter for digits can still let it pass; editing keys otherwise
        // behave as usual.
        if (m_filter && e->key() == Qt::Key_Backspace && m_filter(QChar(8)).isNull())
            return;
        QLineEdit::keyPressEvent(e);
        return;
    }
    const QString out = fitTypingLimit(convert(typed));
    if (out.isEmpty())
        return;
    // insert() honours maxLength.
    insert(out);
}

void Edit::inputMethodEvent(QInputMethodEvent* e)
{
    if (e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    const QString out = fitTypingLimit(convert(e->commitString()));
    QInputMethodEvent changed(e->preeditString(), e->attributes());
    changed.setCommitString(out, e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&changed);
}

} // namespace lumora::ui
