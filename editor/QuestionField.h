// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The question's field on the "Pytania" page: one paragraph that wraps onto
// up to three lines, so that a long question is read whole instead of
// scrolling sideways. It answers like a line edit: Return goes on (the page
// decides where), a pasted line break becomes a blank, and textEdited comes
// only from the teacher's typing, not from setText.
//
//   auto* field = new QuestionField(parent);
//   connect(field, &QuestionField::textEdited, ...); field->setText(q.question);

#include <QPlainTextEdit>

namespace lumora::editor {

class QuestionField : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int kLines = 3;

    explicit QuestionField(QWidget* parent = nullptr);

    QString text() const { return toPlainText(); }
    // Shows text; the cursor goes to its end, as a line edit's does.
    void setText(const QString& text);

signals:
    void textEdited(const QString& text);
    void returnPressed();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void changeEvent(QEvent* e) override;

private:
    void fitHeight();

    bool m_setting = false;
};

} // namespace lumora::editor
