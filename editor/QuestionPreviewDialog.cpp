// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionPreviewDialog.h"

#include "QuestionIntake.h"
#include "packing/CaptionRules.h"
#include "packing/QuestionRules.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lumora::editor {

namespace {

// Shows the questions held by a QuestionPreview before they are added, with the lines that were
// refused listed below. The constructor has fillQuestion make one branch of the tree per question;
// a shortened question also gets a combo box for the answers to leave out. A choice there is
// written to the preview at once, and that branch alone is built again from it. The preview is
// therefore the only holder of the result: it belongs to the caller, must outlive the dialog, and
// is read by the caller after the dialog is accepted.
QLabel* heading(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("heading"));
    label->setBuddy(buddy);
    label->setWordWrap(true);
    return label;
}

const QColor kShortened(0x8a, 0x5a, 0x00);
const QColor kRefused(0xb0, 0x00, 0x20);

} // namespace

QuestionPreviewDialog::QuestionPreviewDialog(QuestionPreview* preview, QWidget* parent)
    : QDialog(parent)
    , m_preview(preview)
{
    setObjectName(QStringLiteral("questionPreview"));
    setWindowTitle(QStringLiteral("Pytania do dodania"));
    const packing::QuestionReading& reading = preview->reading();

    auto* summary = new QLabel(reading.summary, this);
    summary->setObjectName(QStringLiteral("previewSummary"));
    summary->setWordWrap(true);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("previewQuestions"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setUniformRowHeights(false);
    m_tree->setAccessibleName(QStringLiteral("Odczytane pytania"));
    // Must run upwards from 0, since each new branch is added at the end and fillQuestion later
    // finds question i as top-level item i.
    for (int i = 0; i < preview->count(); ++i)
        fillQuestion(i);
    m_tree->expandAll();

    m_refused = new QListWidget(this);
    m_refused->setObjectName(QStringLiteral("previewRefused"));
    m_refused->setWordWrap(true);
    m_refused->setAccessibleName(QStringLiteral("Nieodczytane wiersze"));
    for (const packing::RefusedQuestion& r : reading.refused) {
        auto* item = new QListWidgetItem(r.message(), m_refused);
        item->setForeground(kRefused);
        if (!r.text.isEmpty())
            item->setToolTip(QStringLiteral("Tak zapisano: %1").arg(r.text));
    }

    auto* buttons = new QDialogButtonBox(this);
    const int n = preview->count();
    m_add = buttons->addButton(
        n == 0 ? QStringLiteral("Dodaj") : QStringLiteral("Dodaj %1").arg(packing::questionCount(n)), QDialogButtonBox::AcceptRole);
    m_add->setObjectName(QStringLiteral("previewAdd"));
    // With nothing read the dialog still opens, to show what was refused, but it can only be
    // cancelled.
    m_add->setEnabled(n > 0);
    m_add->setDefault(n > 0);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("previewCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(summary);
    column->addWidget(heading(n == 0 ? QStringLiteral("Nie odczytano żadnego pytania.")
                                     : QStringLiteral("&Odczytane pytania (dobra odpowiedź z „✓”):"),
        m_tree, this));
    column->addWidget(m_tree, 3);
    if (!reading.refused.isEmpty()) {
        column->addWidget(heading(QStringLiteral("&Nie odczytano (%1) – popraw je w pliku albo dopisz potem w edytorze:")
                                      .arg(reading.refused.size()),
            m_refused, this));
        column->addWidget(m_refused, 1);
    } else {
        // Left out of the layout in this case, so it has to be hidden, or it would be drawn in the
        // dialog's corner over the other widgets.
        m_refused->hide();
    }
    column->addWidget(buttons);
    resize(720, 560);
}

// Serves both the first filling and a rebuild: a missing branch is added, an existing one loses
// its rows and gets new ones. Gives null for a question that was not shortened.
QComboBox* QuestionPreviewDialog::fillQuestion(int i)
{
    const packing::ReadQuestion& read = m_preview->reading().questions[i];
    auto* item = i < m_tree->topLevelItemCount() ? m_tree->topLevelItem(i) : new QTreeWidgetItem(m_tree);
    qDeleteAll(item->takeChildren());
    const QuestionFields& q = m_preview->fields(i);
    QString title = QStringLiteral("%1. %2").arg(i + 1).arg(q.question);
    if (m_preview->isRepeat(i))
        title += QStringLiteral("   (już jest w zestawie)");
    item->setText(0, title);
    item->setToolTip(0, read.place);
    QFont bold = item->font(0);
    bold.setBold(true);
    item->setFont(0, bold);
    for (int a = 0; a < 3; ++a) {
        auto* answer = new QTreeWidgetItem(item);
        // The key counts from 1 and the answers from 0, so key 2 marks the answer at index 1.
        const bool right = q.key == a + 1;
        answer->setText(0, (right ? QStringLiteral("✓ ") : QStringLiteral("    ")) + q.answers[size_t(a)]);
        if (right) {
            answer->setFont(0, bold);
            // A screen reader is given words in place of the tick, which it may not read out.
            answer->setData(0, Qt::AccessibleTextRole, QStringLiteral("dobra odpowiedź: %1").arg(q.answers[size_t(a)]));
        }
    }
    const QList<QList<int>> choices = m_preview->dropChoices(i);
    if (choices.isEmpty())
        return nullptr;
    auto* note = new QTreeWidgetItem(item);
    note->setForeground(0, kShortened);
    note->setText(0, QStringLiteral("⚠ skrócone z %1 odpowiedzi, pominięta: %2")
                         .arg(read.sourceAnswers.size())
                         .arg(m_preview->droppedText(i)));
    auto* choice = new QTreeWidgetItem(item);
    auto* combo = new QComboBox(m_tree);
    combo->setObjectName(QStringLiteral("dropChoice%1").arg(i + 1));
    combo->setAccessibleName(QStringLiteral("Którą odpowiedź pominąć w pytaniu %1").arg(i + 1));
    // Each choice is a list of indexes into the source answers, not into the three kept. Leaving
    // out 1 and 3 of five names the second and the fourth, joined by "i".
    for (const QList<int>& drop : choices) {
        QStringList quoted;
        for (const int a : drop)
            quoted.append(QStringLiteral("„%1”").arg(read.sourceAnswers.value(a)));
        combo->addItem(QStringLiteral("Pomiń %1").arg(quoted.join(QStringLiteral(" i "))), QVariant::fromValue(drop));
    }
    // Lists are equal only when their order is too, so 3, 1 would not be found among the choices
    // as 1, 3. Without a match the index is -1 and the box shows no choice.
    QList<int> current = m_preview->dropped(i);
    std::sort(current.begin(), current.end());
    combo->setCurrentIndex(int(choices.indexOf(current)));
    m_tree->setItemWidget(choice, 0, combo);
    // activated comes from the user's choice and not from setCurrentIndex, so filling the box does
    // not start a rebuild.
    connect(combo, &QComboBox::activated, this, [this, i, combo](int index) {
        if (m_preview->setDropped(i, combo->itemData(index).value<QList<int>>())) {
            // Rebuilt after the signal returns: the combo box goes with its row.
            QMetaObject::invokeMethod(this, [this, i] {
                QComboBox* again = fillQuestion(i);
                // The rows were taken out and made anew, so the branch is opened again, and the
                // focus goes to the new box, as the one that had it was deleted.
                m_tree->topLevelItem(i)->setExpanded(true);
                if (again)
                    again->setFocus();
            }, Qt::QueuedConnection);
        }
    });
    return combo;
}

} // namespace lumora::editor
