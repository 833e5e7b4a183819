// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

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

QString Edit::convertPasted(const QString& text)
{
    QString printable;
    for (QChar c : text)
        if (c.isPrint())
            printable.append(c);
    return convert(printable);
}

void Edit::insertTyped(const QString& text)
{
    const QString out = fitTypingLimit(convertPasted(text));
    // insert() replaces the selection and honours maxLength.
    if (!out.isEmpty())
        insert(out);
}

void Edit::pasteTyped(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    insertTyped(QGuiApplication::clipboard()->text(mode));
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
    // Ctrl+V and Shift+Insert.
    if (e->matches(QKeySequence::Paste)) {
        pasteTyped();
        return;
    }
    // Qt's X11 binding empties the line on Ctrl+U, which is the program's
    // settings shortcut: the key goes on to the window, the text stays.
    if (e->matches(QKeySequence::DeleteCompleteLine)) {
        e->ignore();
        return;
    }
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

void Edit::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's own paste would insert the clipboard unfiltered. Qt names
    // the action only by its (translated) text.
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) != QLineEdit::tr("&Paste"))
            continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] { pasteTyped(); });
    }
    menu->popup(e->globalPos());
}

void Edit::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasText()) {
        QLineEdit::dropEvent(e);
        return;
    }
    const QString out = convertPasted(e->mimeData()->text());
    if (out.isEmpty()) {
        e->ignore();
        return;
    }
    // QLineEdit places the dropped text at the pointer; it gets the
    // converted text to place.
    QMimeData converted;
    converted.setText(out);
    QDropEvent copy(e->position(), e->possibleActions(), &converted, e->buttons(), e->modifiers(), e->type());
    copy.setDropAction(e->dropAction());
    QLineEdit::dropEvent(&copy);
    e->setDropAction(copy.dropAction());
    e->setAccepted(copy.isAccepted());
}

void Edit::mouseReleaseEvent(QMouseEvent* e)
{
    // The middle button pastes the X11 selection.
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect();
        pasteTyped(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

} // namespace lumora::ui
