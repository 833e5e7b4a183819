// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FocusStyle.h"

#include "ui/FocusRing.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace lumora::ui {

namespace {

class FocusStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect && option && painter) {
            if (!focusRingsShown())
                return;
            // Around the caption, with a little room so that the lines do
            // not cross its letters.
            drawFocusRing(*painter, option->rect.adjusted(-3, -2, 3, 2));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

QStyle* makeFocusStyle()
{
    return new FocusStyle;
}

} // namespace lumora::ui
