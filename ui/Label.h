// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A transparent label. It can show a caption, or be an empty hot spot that
// only catches the mouse over a picture beneath it. A hot spot with a hint
// takes the keyboard focus and answers Return and Space like a click.

#include <QColor>
#include <QWidget>

namespace lumora::ui {

class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr, const QString& caption = {});

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QColor fontColor() const { return m_color; }
    void setFontColor(const QColor& c);
    void setWordWrap(bool on);
    // Sizes the label to its text (single line unless word wrap is on).
    void setAutoSize(bool on);
    void setAlignment(Qt::Alignment a);
    void setBold(bool on);
    void setFontPixelSize(int px);
    QString hint() const { return toolTip(); }
    void setHint(const QString& hint);
    // Clicks and keys count only while this is on (labels that only show
    // text should not take the focus).
    void setHotSpot(bool on);

signals:
    void clicked();
    void mouseMoved(int x, int y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void fitToText();
    void updateAccessibleName();

    QString m_caption;
    QColor m_color = Qt::black;
    Qt::Alignment m_align = Qt::AlignLeft | Qt::AlignTop;
    bool m_wrap = false;
    bool m_autoSize = false;
    bool m_pressed = false;
};

} // namespace lumora::ui
