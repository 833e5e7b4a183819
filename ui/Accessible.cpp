// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Accessible.h"

#include <QAccessibleWidget>
#include <QMetaObject>
#include <QVariant>
#include <QWidget>
#include <utility>

namespace lumora::ui {

namespace {

const char* const RoleProperty = "lumoraAccessibleRole";
const char* const CheckedProperty = "lumoraAccessibleChecked";
const char* const ValueProperty = "lumoraAccessibleValue";
const char* const MinimumProperty = "lumoraAccessibleMinimum";
const char* const MaximumProperty = "lumoraAccessibleMaximum";

// A widget of ours as the screen reader sees it: the role, check state and
// value it was given, and a press action for the controls that act on a
// click (their clicked() signal).
class ControlAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ControlAccessible(QWidget* w)
        : QAccessibleWidget(w)
    {
    }

    QAccessible::Role role() const override
    {
        return QAccessible::Role(widget()->property(RoleProperty).toInt());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QVariant checked = widget()->property(CheckedProperty);
        if (checked.isValid()) {
            s.checkable = true;
            s.checked = checked.toBool();
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface && widget()->property(ValueProperty).isValid())
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (acts())
            names.prepend(role() == QAccessible::CheckBox ? toggleAction() : pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (acts() && (name == pressAction() || name == toggleAction()))
            QMetaObject::invokeMethod(widget(), "clicked", Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(name);
    }

    QVariant currentValue() const override { return widget()->property(ValueProperty); }
    void setCurrentValue(const QVariant&) override { }
    QVariant maximumValue() const override { return widget()->property(MaximumProperty); }
    QVariant minimumValue() const override { return widget()->property(MinimumProperty); }
    QVariant minimumStepSize() const override { return 1; }

private:
    bool acts() const
    {
        const QAccessible::Role r = role();
        return (r == QAccessible::Button || r == QAccessible::CheckBox) && widget()->isEnabled();
    }
};

QAccessibleInterface* controlFactory(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (w && w->property(RoleProperty).isValid())
        return new ControlAccessible(w);
    return nullptr;
}

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

void setAccessibleRole(QWidget* w, QAccessible::Role role)
{
    installFactory();
    w->setProperty(RoleProperty, int(role));
    // Qt makes a widget's interface the first time anything is said about
    // it (setting its name does) and keeps it; one made before the role was
    // known is Qt's plain one, and is dropped so that ours replaces it.
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(w);
    if (current && !dynamic_cast<ControlAccessible*>(current))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
}

void setAccessibleChecked(QWidget* w, bool checked)
{
    const QVariant old = w->property(CheckedProperty);
    if (old.isValid() && old.toBool() == checked)
        return;
    w->setProperty(CheckedProperty, checked);
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent e(w, changed);
    QAccessible::updateAccessibility(&e);
}

void setAccessibleValue(QWidget* w, int value, int minimum, int maximum)
{
    w->setProperty(MinimumProperty, minimum);
    w->setProperty(MaximumProperty, maximum);
    const QVariant old = w->property(ValueProperty);
    if (old.isValid() && old.toInt() == value)
        return;
    w->setProperty(ValueProperty, value);
    QAccessibleValueChangeEvent e(w, value);
    QAccessible::updateAccessibility(&e);
}

AccessibilityActivation::AccessibilityActivation(std::function<void()> activated)
    : m_activated(std::move(activated))
{
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive())
        accessibilityActiveChanged(true);
}

AccessibilityActivation::~AccessibilityActivation()
{
    QAccessible::removeActivationObserver(this);
}

void AccessibilityActivation::accessibilityActiveChanged(bool active)
{
    if (!active)
        return;
    if (auto activated = std::exchange(m_activated, {}))
        activated();
}

} // namespace lumora::ui
