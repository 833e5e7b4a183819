// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A one-line edit with a maximum length, a limit on typing, optional
// upper-case conversion
// (Polish letters included: ą becomes Ą, ż becomes Ż) and a key filter that
// may change or drop each typed character. Text that arrives by other roads
// (pasted with the keys or the context menu, dropped, put in by the input
// method) goes through the same filter and conversion, character by
// character, and is cut to the maximum length. No shortcut of the program
// empties the box: Ctrl+U, which Qt binds to deleting the line on X11, is
// left to the window.

#include <QChar>
#include <QClipboard>
#include <QLineEdit>
#include <functional>

namespace lumora::ui {

// Upper case of one letter as the pupil expects it, Polish letters included.
QChar upperCase(QChar c);

class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);

    void setUpperCase(bool on) { m_upper = on; }
    // At most this many characters can be typed into the box (0: no limit).
    // Unlike setMaxLength it leaves longer text that the program puts in
    // whole: a number box that takes two typed digits still shows 123.
    void setTypingLimit(int characters) { m_typingLimit = characters; }
    // Return QChar() from the filter to drop the key.
    void setKeyFilter(std::function<QChar(QChar)> filter) { m_filter = std::move(filter); }
    void setHint(const QString& hint);
    void setColors(const QColor& back, const QColor& text);
    // Pastes from the clipboard (or the X11 selection) as if typed.
    void pasteTyped(QClipboard::Mode mode = QClipboard::Clipboard);

    // returnPressed() is QLineEdit's own signal.
signals:
    // A typed character after filtering and conversion.
    void keyPressed(QChar c);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString convert(const QString& typed);
    // Text from outside the keyboard keeps only what could be typed (no
    // line breaks or other control characters) and goes through convert.
    QString convertPasted(const QString& text);
    void insertTyped(const QString& text);
    // The part of `typed` that fits the typing limit once it replaces the
    // selection.
    QString fitTypingLimit(const QString& typed) const;

    bool m_upper = false;
    int m_typingLimit = 0;
    std::function<QChar(QChar)> m_filter;
};

} // namespace lumora::ui
