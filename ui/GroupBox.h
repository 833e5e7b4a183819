// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A group frame: an etched line round the group, starting half a text line
// below the top, with the caption set into the top line at the left rather
// than written above it.
//
//   auto* box = new ui::GroupBox(panel, QStringLiteral(" Tempo pracy "));

#include <QGroupBox>

namespace lumora::ui {

class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent = nullptr, const QString& caption = {});

    // Where the caption is drawn, inside the box.
    QRect captionRect() const;
    // The row of the frame's top line.
    int frameTop() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace lumora::ui
