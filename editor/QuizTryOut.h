// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Wypróbuj": the quiz window of the program itself, in a window of the
// editor, asking the set's questions as they are now (saved or not), as
// the pupils will see them in "Sprawdź, ile wiesz". Closing the window stops
// its clock; the next try starts a new series.

#include <QDialog>
#include <QStringList>
#include <memory>

namespace lumora {
class Random;
class TForm2;
namespace ui {
struct QtServices;
}
}

namespace lumora::editor {

class QuizTryOut : public QDialog {
    Q_OBJECT
public:
    explicit QuizTryOut(QWidget* parent = nullptr);
    ~QuizTryOut() override;

    // Shows the window with a new series of the records (sound ones).
    void play(const QString& setName, const QStringList& records);
    TForm2* quiz() const { return m_quiz; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<ui::QtServices> m_platform;
    std::unique_ptr<Random> m_random;
    TForm2* m_quiz = nullptr;
    QString m_setName;
    QStringList m_records;
};

} // namespace lumora::editor
