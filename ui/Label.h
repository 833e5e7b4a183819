// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A transparent label. It can show a caption, or be an empty hot spot that
// only catches the mouse over a picture beneath it. A hot spot takes the
// keyboard focus, shows it with the focus ring and answers Return and Space
// like a click; a checkable one (a tile the pupil marks) answers Space only,
// so that Return goes on to its window. The ring of a hot spot with a
// caption is drawn around the label, outside it, so that it covers no
// letter.

#include "ui/ClickTracker.h"

#include <QAccessible>
#include <QColor>
#include <QWidget>

namespace lumora::ui {

class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr, const QString& caption = {});

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QColor fontColor() const { return m_color; }
    void setFontColor(const QColor& c);
    void setWordWrap(bool on);
    bool wordWrap() const { return m_wrap; }
    // A caption too long for the label (too wide for one line, or too tall
    // or wide when word-wrapped) is drawn smaller, down to minimumPx, so that
    // all of it shows rather than its end cut off. A word-wrapped label as
    // tall as two lines thus wraps a long caption onto two lines first.
    void setShrinkToFit(int minimumPx);
    // The pixel size the caption is drawn in.
    int shownPixelSize() const { return shownFont().pixelSize(); }
    // The largest pixel size from font's own down to minimumPx at which text
    // fits a label of the size given; 0 when it fits at none of them.
    static int fittingPixelSize(QFont font, QSize size, bool wrap, const QString& text, int minimumPx);
    // Sizes the label to its text (single line unless word wrap is on).
    void setAutoSize(bool on);
    void setAlignment(Qt::Alignment a);
    void setBold(bool on);
    void setFontPixelSize(int px);
    QString hint() const { return toolTip(); }
    void setHint(const QString& hint);
    // Clicks and keys count only while this is on (labels that only show
    // text should not take the focus).
    void setHotSpot(bool on);
    // A round hot spot over a painted disc: only the disc inscribed in the
    // label catches the mouse; its corners belong to what lies beneath.
    void setRound(bool on);
    // A hot spot that is marked and unmarked; screen readers hear its state.
    void setCheckable(bool on);
    void setChecked(bool on);
    bool isChecked() const { return m_checked; }
    // Words a screen reader hears before the caption ("1: " before an answer).
    void setAccessiblePrefix(const QString& prefix);
    // What a screen reader hears instead of the prefix and the caption
    // (the quiz's question with its answers); empty: the caption again.
    void setSpokenText(const QString& text);
    // Keeps the role a screen reader is told whether or not the label takes
    // clicks at the moment: Orca keeps the first role it saw of an object.
    // Such a label also keeps the focus when it stops taking clicks.
    void setFixedAccessibleRole(QAccessible::Role role);

signals:
    void clicked();
    void mouseMoved(int x, int y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void fitToText();
    QFont shownFont() const;
    // The ring around a captioned hot spot: shown while it has the focus.
    void placeOutsideRing();
    void updateAccessibleName();

    QString m_caption;
    QString m_prefix;
    QString m_spoken;
    int m_fixedRole = -1;
    QColor m_color = Qt::black;
    Qt::Alignment m_align = Qt::AlignLeft | Qt::AlignTop;
    bool m_wrap = false;
    int m_shrinkTo = 0;
    bool m_autoSize = false;
    bool m_round = false;
    ClickTracker m_click;
    bool m_checkable = false;
    bool m_checked = false;
    QWidget* m_outsideRing = nullptr;
};

} // namespace lumora::ui
