// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Coarse outlines of the continents and of Poland, drawn by hand as
// longitude/latitude point tables. They only need to be recognisable on
// tiles of about fifty pixels.

#include <QPolygonF>
#include <QVector>

namespace artgen {

enum class Landmass { Asia, Antarctica, NorthAmerica, SouthAmerica, Africa, Europe, Australia };

// The polygons of one landmass, each as (longitude, latitude) points.
QVector<QPolygonF> landmass(Landmass which);

// Islands left off the continent tiles (they would shrink the mainland
// there) but shown on the world maps.
QVector<QPolygonF> otherIslands();

// Poland's border as (longitude, latitude) points.
QPolygonF polandOutline();

} // namespace artgen
