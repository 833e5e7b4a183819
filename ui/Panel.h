// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A coloured panel with no bevel, a raised one or a lowered one.

#include "ui/ClickTracker.h"

#include <QColor>
#include <QWidget>

namespace lumora::ui {

enum class Bevel { None, Raised, Lowered };

class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);

    void setColor(const QColor& c);
    QColor color() const { return m_color; }
    void setBevel(Bevel b);
    // A panel without a colour shows what lies beneath it.
    void setTransparent(bool on);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QColor m_color = QColor(0xC0, 0xC0, 0xC0);
    Bevel m_bevel = Bevel::None;
    bool m_transparent = false;
    ClickTracker m_click;
};

} // namespace lumora::ui
