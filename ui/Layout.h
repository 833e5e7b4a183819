// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window's controls as one table of data, applied in one place:
//
//   static const QList<ui::ControlRow> kLayout = {
//       { .name = "LClose", .geometry = { 752, 4, 38, 38 }, .hint = "Zamknij" },
//   };
//   ui::applyLayout(this, kLayout);
//
// Each row finds the control by its object name (the window itself when the
// name is its own) and sets what the row gives; empty fields are left alone.

#include "ui/ProgramFont.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace lumora::ui {

// Makes a control under the object name that its layout row finds it by.
template <class T>
T* makeControl(QWidget* parent, const char* name)
{
    auto* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

struct ControlRow {
    QString name;
    // Width or height 0 keeps the control's own size (labels sized to
    // text); an empty QRect() leaves the place alone too.
    QRect geometry;
    QString caption = {};
    QString hint = {};
    QColor color = {}; // background of panels, buttons and windows
    QColor fontColor = {};
    int fontPx = 0; // 0: the window's font size
    bool bold = false;
    bool wordWrap = false;
    bool autoSize = false;
    bool visible = true;
    // A label over a painted round button: the geometry is the square
    // around the disc and only the disc catches the mouse.
    bool round = false;
};

// Applies the rows; returns the names that matched no control.
QStringList applyLayout(QWidget* root, const QList<ControlRow>& rows);

} // namespace lumora::ui
