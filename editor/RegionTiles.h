// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The eleven regions of "Zwierzęta na kontynentach" as toggle tiles, in the
// order of the caption code, each with the picture and the name the pupils
// see in that window. A marked tile gets the white frame the game draws.

#include "PictureEntry.h"

#include <QAbstractButton>
#include <QWidget>
#include <array>

namespace lumora::editor {

class RegionTile : public QAbstractButton {
    Q_OBJECT
public:
    RegionTile(const QImage& picture, const QString& name, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_picture;
};

class RegionTiles : public QWidget {
    Q_OBJECT
public:
    explicit RegionTiles(QWidget* parent = nullptr);

    void setMarks(const std::array<bool, kRegionCount>& marks);
    QAbstractButton* tile(int region) const { return m_tiles[region - 1]; }

signals:
    void regionToggled(int region, bool on); // region 1..11

protected:
    // A click between the tiles puts the keyboard on the first one; the
    // board itself never takes the focus.
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::array<RegionTile*, kRegionCount> m_tiles {};
};

} // namespace lumora::editor
