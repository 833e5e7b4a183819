// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChecksBox.h"

#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace lumora::editor {

namespace {

constexpr int kPadding = 14;

} // namespace

ChecksBox::ChecksBox(QLabel* label, int fewest, int most, QWidget* parent)
    : QScrollArea(parent)
    , m_label(label)
    , m_fewest(fewest)
    , m_most(most)
{
    setObjectName(label->objectName() + QStringLiteral("Box"));
    setWidget(label);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fit();
}

void ChecksBox::setText(const QString& text)
{
    m_label->setText(text);
    fit();
}

void ChecksBox::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    fit();
}

void ChecksBox::fit()
{
    const int line = m_label->fontMetrics().lineSpacing();
    // The label's width once it is laid out; before that, the box's.
    const int w = std::max(1, (width() > 0 ? width() : m_label->width()) - verticalScrollBar()->sizeHint().width());
    const int needed = m_label->heightForWidth(w) + kPadding;
    const int height = std::clamp(needed, m_fewest * line + kPadding, m_most * line + kPadding);
    if (height != this->height() || minimumHeight() != height)
        setFixedHeight(height);
}

} // namespace lumora::editor
