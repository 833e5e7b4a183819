// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A frame of one pixel around a region tile: its top and left edges in a
// lighter shade of the frame's colour and its bottom and right edges in a
// darker one, so that the tile looks raised. It only draws; clicks go to
// the click area in front of it.

#include <QColor>
#include <QWidget>

namespace lumora {

class ClrBevel : public QWidget {
    Q_OBJECT
public:
    explicit ClrBevel(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    // The two shades the frame is drawn in.
    QColor lightShade() const;
    QColor darkShade() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor m_color = QColor(0xF0, 0xF0, 0xF0);
};

} // namespace lumora
