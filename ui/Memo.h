#pragma once

// Read-only multi-line text with word wrap and an optional vertical scroll bar.

#include <QPlainTextEdit>
#include <QStringList>

namespace lumora::ui {

class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);

    void setLines(const QStringList& lines);
    QStringList lines() const;
    void setWordWrap(bool on);
    void setScrollBar(bool on);
    void setColors(const QColor& back, const QColor& text);
    void setHint(const QString& hint);

protected:
    // A read-only text shows no caret, so the focus is shown by the ring.
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

} // namespace lumora::ui
