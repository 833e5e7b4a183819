// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A one-line edit with a maximum length, optional upper-case conversion
// (Polish letters included: ą becomes Ą, ż becomes Ż) and a key filter that
// may change or drop each typed character.

#include <QChar>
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
    // Return QChar() from the filter to drop the key.
    void setKeyFilter(std::function<QChar(QChar)> filter) { m_filter = std::move(filter); }
    void setHint(const QString& hint);
    void setColors(const QColor& back, const QColor& text);

    // returnPressed() is QLineEdit's own signal.
signals:
    // A typed character after filtering and conversion.
    void keyPressed(QChar c);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    QString convert(const QString& typed);

    bool m_upper = false;
    std::function<QChar(QChar)> m_filter;
};

} // namespace lumora::ui
