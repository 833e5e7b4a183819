// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Layout.h"

#include "ui/CheckBox.h"
#include "ui/ColorButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/RadioGroup.h"

#include <QWidget>

namespace lumora::ui {

static void applyOne(QWidget* w, const ControlRow& s)
{
    if (s.fontPx > 0 || s.bold) {
        QFont f = programFont(s.fontPx > 0 ? s.fontPx : 11, s.bold);
        w->setFont(f);
    }
    if (auto* l = qobject_cast<Label*>(w)) {
        if (s.wordWrap)
            l->setWordWrap(true);
        if (s.fontColor.isValid())
            l->setFontColor(s.fontColor);
        if (!s.hint.isEmpty())
            l->setHint(s.hint);
        if (!s.caption.isEmpty())
            l->setCaption(s.caption);
        if (s.autoSize)
            l->setAutoSize(true);
        if (s.round)
            l->setRound(true);
    } else if (auto* b = qobject_cast<ColorButton*>(w)) {
        if (s.color.isValid())
            b->setButtonColor(s.color);
        if (s.fontColor.isValid())
            b->setFontColor(s.fontColor);
        if (!s.hint.isEmpty())
            b->setHint(s.hint);
        if (!s.caption.isEmpty())
            b->setCaption(s.caption);
    } else if (auto* p = qobject_cast<Panel*>(w)) {
        if (s.color.isValid())
            p->setColor(s.color);
    } else if (auto* f = qobject_cast<Form*>(w)) {
        if (s.color.isValid())
            f->setColor(s.color);
    } else if (auto* c = qobject_cast<CheckBox*>(w)) {
        if (!s.caption.isEmpty()) {
            c->setText(s.caption);
            c->setAccessibleName(s.caption.trimmed());
        }
        if (s.fontColor.isValid())
            c->setFontColor(s.fontColor);
    } else if (auto* r = qobject_cast<RadioGroup*>(w)) {
        if (!s.caption.isEmpty()) {
            r->setTitle(s.caption);
            r->setAccessibleName(s.caption.trimmed());
        }
        if (s.fontColor.isValid())
            r->setFontColor(s.fontColor);
    } else if (!s.hint.isEmpty()) {
        w->setToolTip(s.hint);
        w->setAccessibleName(s.hint);
    }
    if (!s.hint.isEmpty())
        w->setToolTip(s.hint);
    if (s.geometry != QRect()) {
        if (s.geometry.width() > 0 && s.geometry.height() > 0)
            w->setGeometry(s.geometry);
        else
            w->move(s.geometry.topLeft());
    }
    if (!s.visible)
        w->hide();
}

QStringList applyLayout(QWidget* root, const QList<ControlRow>& rows)
{
    QStringList missing;
    for (const ControlRow& s : rows) {
        QWidget* w = s.name == root->objectName() ? root : root->findChild<QWidget*>(s.name);
        if (!w) {
            missing.append(s.name);
            continue;
        }
        applyOne(w, s);
    }
    return missing;
}

} // namespace lumora::ui
