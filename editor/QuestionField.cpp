// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionField.h"

#include <QKeyEvent>
#include <QMimeData>

namespace lumora::editor {

namespace {

// A question is one line of the set's file: line breaks become blanks.
QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : text)
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u' ';
    return text;
}

} // namespace

QuestionField::QuestionField(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Undo and redo belong to the set (the page's commands), not the field.
    setUndoRedoEnabled(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_setting)
            emit textEdited(toPlainText());
    });
    fitHeight();
}

void QuestionField::setText(const QString& text)
{
    if (text == toPlainText())
        return;
    m_setting = true;
    setPlainText(text);
    moveCursor(QTextCursor::End);
    m_setting = false;
}

void QuestionField::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        emit returnPressed();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void QuestionField::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText())
        insertPlainText(oneLine(source->text()));
}

void QuestionField::changeEvent(QEvent* e)
{
    QPlainTextEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        fitHeight();
}

// Room for kLines lines and the frame; a longer text scrolls down.
void QuestionField::fitHeight()
{
    const int lines = fontMetrics().lineSpacing() * kLines;
    const int margins = int(2 * document()->documentMargin()) + 2 * frameWidth() + contentsMargins().top()
        + contentsMargins().bottom();
    setFixedHeight(lines + margins);
}

} // namespace lumora::editor
