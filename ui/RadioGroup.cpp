// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lumora::ui {

RadioGroup::RadioGroup(QWidget* parent, const QString& caption)
    : GroupBox(parent, caption)
    , m_group(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(0);
    setAccessibleName(caption.trimmed());
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::userSelected);
}

void RadioGroup::setItems(const QStringList& items)
{
    for (QAbstractButton* b : m_group->buttons()) {
        m_group->removeButton(b);
        delete b;
    }
    m_items = items;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setAccessibleName(items[i]);
        b->setPalette(palette());
        m_group->addButton(b, i);
        layout()->addWidget(b);
    }
}

int RadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (index < 0) {
        // An exclusive group never unchecks its last button by itself.
        m_group->setExclusive(false);
        for (QAbstractButton* b : m_group->buttons())
            b->setChecked(false);
        m_group->setExclusive(true);
        return;
    }
    if (m_items.isEmpty())
        return;
    m_group->button(std::min(index, int(m_items.size()) - 1))->setChecked(true);
}

void RadioGroup::setFontColor(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    // The indicator's dot keeps the style's own colour, so that the chosen
    // item stays visible on its white circle.
    setPalette(p);
    for (QAbstractButton* b : m_group->buttons())
        b->setPalette(p);
}

QRadioButton* RadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton*>(m_group->button(index));
}

} // namespace lumora::ui
