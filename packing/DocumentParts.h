// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the .docx and the .odt reader share: a paragraph put together with
// its emphasis marks, a list level's numbering and the counters of a
// list's levels.

#include "packing/MarkedText.h"

#include <QString>

namespace lumora::packing::reading {

// List levels deeper than this are read as this one.
constexpr int kLevels = 9;

// One paragraph being put together, emphasis marked where it changes.
class Paragraph {
public:
    void add(const QString& text, bool emphasis)
    {
        if (text.isEmpty())
            return;
        if (emphasis != m_on) {
            m_text += QChar(emphasis ? EmphasisOn : EmphasisOff);
            m_on = emphasis;
        }
        m_text += text;
    }
    void picture() { m_text += QChar(PictureMark); }
    QString take()
    {
        if (m_on)
            m_text += QChar(EmphasisOff);
        m_on = false;
        QString t;
        t.swap(m_text);
        return t;
    }

private:
    QString m_text;
    bool m_on = false;
};

// The counters of a list's levels; a level's counter starts again when a
// shallower level moves on.
struct Counters {
    int n[kLevels] = {};
    int next(int level, int start)
    {
        level = qBound(0, level, kLevels - 1);
        for (int l = level + 1; l < kLevels; ++l)
            n[l] = 0;
        n[level] = n[level] ? n[level] + 1 : start;
        return n[level];
    }
};

// How a list level numbers its items: the counter's style ("1", "a",
// "i", "•", or none), the text around it and the first number.
struct ListLevel {
    QString style = QStringLiteral("1");
    QString text = QStringLiteral("%1.");
    int start = 1;
};

} // namespace lumora::packing::reading
