// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegionTiles.h"

#include "activities/continents/MapGame.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>

namespace lumora::editor {

namespace {

// Used for the tiles and for the widget behind them, so that the gaps between tiles look like part
// of one board.
const QColor kBoard(0x2d, 0x6b, 0x34);

// Where each tile sits in the grid: row, column, columns spanned. The two
// world-wide regions have wide pictures, as on the game's board.
struct TilePlace {
    int row, column, span;
};
// The index is the region number less one. The rows hold 5, 4 and 2 tiles, eleven in all; regions
// 10 and 11 span columns 0–1 and 2–3. Adding a region means adding its place here.
constexpr TilePlace kPlaces[kRegionCount] = {
    { 0, 0, 1 }, { 0, 1, 1 }, { 0, 2, 1 }, { 0, 3, 1 }, { 0, 4, 1 },
    { 1, 0, 1 }, { 1, 1, 1 }, { 1, 2, 1 }, { 1, 3, 1 },
    { 2, 0, 2 }, { 2, 2, 2 },
};

} // namespace

RegionTile::RegionTile(const QImage& picture, const QString& name, QWidget* parent)
    : QAbstractButton(parent)
    , m_picture(picture)
{
    setText(name);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("%1: kliknij albo naciśnij spację, by zaznaczyć, że zwierzę tu żyje").arg(name));
    setAccessibleName(name);
}

QSize RegionTile::sizeHint() const
{
    // Leaves 6 pixels on each side and above the picture, and the rest for the caption. A picture
    // of 100 by 80 asks for 112 by 120: paintEvent() puts it at (6, 6) and starts the text at y =
    // 91, with 29 pixels left for it.
    return { m_picture.width() + 12, m_picture.height() + 40 };
}

void RegionTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kBoard);
    const QRect pic(QPoint((width() - m_picture.width()) / 2, 6), m_picture.size());
    // Before a picture is chosen the tiles are faded, like the other fields.
    p.setOpacity(isEnabled() ? 1.0 : 0.4);
    p.drawImage(pic, m_picture);
    if (isChecked()) {
        p.setPen(QPen(Qt::white, 3));
        // The frame lies 4 pixels outside the picture and its pen reaches 1.5 further, 5.5 in all,
        // which just fits the 6-pixel margin.
        p.drawRect(pic.adjusted(-4, -4, 4, 4));
    }
    if (hasFocus()) {
        p.setPen(QPen(QColor(0xff, 0xd8, 0x40), 1, Qt::DashLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
    QFont f = font();
    // Scaled on a local copy, so the widget's own font stays as it is and repeated painting
    // doesn't shrink it further.
    f.setPointSizeF(f.pointSizeF() * 0.85);
    f.setBold(isChecked());
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(2, pic.bottom() + 6, width() - 4, height() - pic.bottom() - 6),
        Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
}

RegionTiles::RegionTiles(QWidget* parent)
    : QWidget(parent)
{
    // Without this a child widget doesn't fill its background, and the palette colour set below
    // would not show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBoard);
    setPalette(pal);
    // The tiles' pictures are cut from the continents window's background.
    const QImage board(QStringLiteral(":/res/TFmapy.jpg"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    for (int i = 0; i < kRegionCount; ++i) {
        const RegionInfo& r = regions()[i];
        const QImage picture = board.copy(r.labelX, r.labelY, r.labelW, r.labelH);
        auto* tile = new RegionTile(picture, r.name, this);
        tile->setObjectName(QStringLiteral("region%1").arg(i + 1));
        m_tiles[i] = tile;
        grid->addWidget(tile, kPlaces[i].row, kPlaces[i].column, 1, kPlaces[i].span);
        // clicked comes from the user's action and not from setChecked(), so setMarks() can show
        // another picture's regions without regionToggled being sent back. Tile 0 reports region
        // 1.
        connect(tile, &QAbstractButton::clicked, this, [this, i](bool on) { emit regionToggled(i + 1, on); });
    }
}

void RegionTiles::setMarks(const std::array<bool, kRegionCount>& marks)
{
    for (int i = 0; i < kRegionCount; ++i)
        m_tiles[i]->setChecked(marks[i]);
}

void RegionTiles::mousePressEvent(QMouseEvent* event)
{
    m_tiles[0]->setFocus(Qt::MouseFocusReason);
    // Accepting the press keeps it from going on to the parent widget.
    event->accept();
}

} // namespace lumora::editor
