// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A vertical gauge without a border, filling from the bottom: min, max and
// progress.

#include <QColor>
#include <QWidget>

namespace lumora::ui {

class Gauge : public QWidget {
    Q_OBJECT
public:
    explicit Gauge(QWidget* parent = nullptr);

    int minValue() const { return m_min; }
    int maxValue() const { return m_max; }
    int progress() const { return m_progress; }
    void setMinValue(int v);
    void setMaxValue(int v);
    // Kept between min and max.
    void setProgress(int v);
    void setColors(const QColor& fore, const QColor& back);
    void setHint(const QString& hint);
    // Height in pixels of the filled part for the current progress.
    int filledHeight() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_min = 0, m_max = 100, m_progress = 0;
    QColor m_fore = Qt::black, m_back = Qt::white;
};

} // namespace lumora::ui
