// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A drop-down list to choose from (no typing). setItemIndex selects without
// a signal; userSelected comes only from the pupil's own choice, with the
// mouse or the keys. A name too long for the closed box ends with "…".

#include <QComboBox>

namespace lumora::ui {

class ComboList : public QComboBox {
    Q_OBJECT
public:
    explicit ComboList(QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    QStringList items() const;
    int itemIndex() const { return currentIndex(); }
    void setItemIndex(int index);
    void setHint(const QString& hint);
    // Rows of the open list this many pixels high, whatever the style's own
    // menu rows are.
    void setItemHeight(int px);

    // On the closed list the arrows, the letters and the wheel only move the
    // selection, and choose nothing: a choice is made in the open list (the
    // window takes Return to choose what is shown, Escape to leave things as
    // they were). Off by default: the arrows choose as they move.
    void setArrowsOnlyMove(bool on) { m_arrowsOnlyMove = on; }

    // The current item's name as the closed box shows it: cut to its room
    // with "…" at the end when it is too long.
    QString shownText() const;

signals:
    void userSelected(int index);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    // The box as the style draws it, but its focus shown with the program's
    // ring (and only once the keyboard is used), not the style's own frame.
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_arrowsOnlyMove = false;
    bool m_moving = false; // a key or the wheel on the closed list, only moving
};

} // namespace lumora::ui
