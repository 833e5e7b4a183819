// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader learns about the program's own controls. Qt knows
// the role of its standard widgets; our labels, pictures and frames are
// plain widgets to it, so each of them says here what it is to the pupil:
//
//   ui::setAccessibleRole(LClose, QAccessible::Button);
//   ui::setAccessibleChecked(tile, true); // a marked region tile
//   ui::setAccessibleValue(gauge, 45, 0, 100);
//
// Names and descriptions are Qt's own (setAccessibleName and
// setAccessibleDescription), which tell the screen reader when they change.

#include <QAccessible>
#include <QString>
#include <functional>

class QWidget;

namespace lumora::ui {

void setAccessibleRole(QWidget* w, QAccessible::Role role);
// Makes the control checkable and reports its state when it changes.
void setAccessibleChecked(QWidget* w, bool checked);
// A number the control shows (a gauge, a countdown); reported when it changes.
void setAccessibleValue(QWidget* w, int value, int minimum, int maximum);

// Runs `activated` once, when a screen reader (or another assistive tool)
// turns on the program's accessibility, or at once when it is on already.
class AccessibilityActivation final : public QAccessible::ActivationObserver {
public:
    explicit AccessibilityActivation(std::function<void()> activated);
    ~AccessibilityActivation();
    AccessibilityActivation(const AccessibilityActivation&) = delete;
    AccessibilityActivation& operator=(const AccessibilityActivation&) = delete;
    void accessibilityActiveChanged(bool active) override;

private:
    std::function<void()> m_activated;
};

} // namespace lumora::ui
