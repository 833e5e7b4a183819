#pragma once

// A push button with its own background and text colours, showing a caption
// or a glyph.

#include <QAbstractButton>
#include <QColor>
#include <QImage>

namespace lumora::ui {

class ColorButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ColorButton(QWidget* parent = nullptr, const QString& caption = {});

    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    void setButtonColor(const QColor& c);
    QColor buttonColor() const { return m_back; }
    void setFontColor(const QColor& c);
    QColor fontColor() const { return m_fore; }
    void setGlyph(const QImage& glyph);
    void setHint(const QString& hint);
    void setFocusFrame(bool on) { m_focusFrame = on; update(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    QSize sizeHint() const override { return { 75, 25 }; }
    // Return presses the button as Space does.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void updateAccessibleName();

    QColor m_back = QColor(0xC0, 0xC0, 0xC0);
    QColor m_fore = Qt::black;
    QImage m_glyph;
    bool m_focusFrame = true;
};

} // namespace lumora::ui
