// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt Widgets window built the way the main window is (borderless,
// black, over the work area, with an 800 x 572 panel in its centre and a
// caption on it, since the main window shows captions) but with nothing
// else: the yardstick for the program's start-up time and memory.
// Prints LUMORA_PAINTED once the panel has been painted, like the program
// does when LUMORA_REPORT_PAINT is set.

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class Panel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(0x1B, 0x65, 0x24));
        if (!m_reported) {
            m_reported = true;
            QTimer::singleShot(0, [] {
                std::fputs("LUMORA_PAINTED\n", stdout);
                std::fflush(stdout);
            });
        }
    }

private:
    bool m_reported = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setStyleSheet(QStringLiteral("background: black"));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window.setGeometry(area);
    Panel panel(&window);
    panel.setGeometry((area.width() - 800) / 2, (area.height() - 580) / 2, 800, 572);
    QLabel caption(QStringLiteral("Sprawdź, ile wiesz"), &panel);
    caption.setStyleSheet(QStringLiteral("color: white"));
    caption.move(688, 97);
    window.show();
    return app.exec();
}
