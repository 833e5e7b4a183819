// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A box for a list of checks whose text changes: as tall as its text, from
// `fewest` to `most` lines, and scrolling only beyond that. Its last line is
// never cut off, and a long list does not push the page's list of pictures
// or questions out of sight.
//
//   auto* box = new ChecksBox(label, 4, 10, parent);
//   box->setText(html);  // not label->setText: the box fits itself to it

#include <QScrollArea>

class QLabel;

namespace lumora::editor {

class ChecksBox : public QScrollArea {
    Q_OBJECT
public:
    ChecksBox(QLabel* label, int fewest, int most, QWidget* parent);

    void setText(const QString& text);
    QLabel* label() const { return m_label; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void fit();

    QLabel* m_label;
    int m_fewest;
    int m_most;
};

} // namespace lumora::editor
