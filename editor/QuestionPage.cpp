// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionPage.h"

#include "Checks.h"
#include "ChecksBox.h"
#include "MovableRowsView.h"
#include "QuestionField.h"
#include "QuestionImport.h"
#include "QuestionImportSession.h"
#include "QuestionList.h"
#include "QuizTryOut.h"
#include "activities/quiz/TForm2.h"
#include "SetDocument.h"
#include "ShortList.h"
#include "packing/QuestionRules.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QUndoStack>
#include <QVBoxLayout>

namespace lumora::editor {

namespace {

// Builds the page where a set's quiz questions are edited: the list and its buttons on the left,
// the form for the chosen question on the right. The widgets hold no state of their own. Typing, a
// click on a right answer, a move or a removal goes to m_questions under the list's current row,
// and the model's signals then lead to showCurrent, which fills the form from the model again and
// ends by refreshing the checks of the whole set. A change of the chosen row takes the same way.
// Handlers ask currentRow anew each time, so no row number is kept that a move could make stale.
QLabel* heading(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("heading"));
    label->setBuddy(buddy);
    return label;
}

// Rich text is fixed here because these labels are given the HTML that checksHtml makes; word wrap
// lets a long message grow downwards instead of widening the column.
QLabel* checkLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    return label;
}

// The choice of the right answer beside each answer. Each stays on the Tab
// road just before its answer, checked or not (Qt leaves only the last
// focused one of a group there), so that Shift+Tab from an answer reaches
// its choice and Space makes it the right one.
class KeyChoice : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // The base class must run first: it is there that Qt takes the Tab focus from the other
    // buttons of the group, and the loop then gives it back. In the other order the loop's work
    // would be undone at once.
    void focusInEvent(QFocusEvent* e) override
    {
        QRadioButton::focusInEvent(e);
        if (group())
            for (QAbstractButton* b : group()->buttons())
                b->setFocusPolicy(Qt::StrongFocus);
    }
};

// The list of questions: a question dragged to another place moves there,
// Ctrl+↑/↓ moves the chosen one and Delete removes it. These keys belong to
// the list while it has the focus, not to the window's picture commands.
class QuestionListView : public MovableRowsView {
public:
    QuestionListView(QuestionPage* page, QWidget* parent)
        : MovableRowsView(parent)
        , m_page(page)
    {
        setSelectionMode(QAbstractItemView::SingleSelection);
        setDragDropMode(QAbstractItemView::InternalMove);
    }

protected:
    // The modifiers are compared whole, so Ctrl+Shift+↑ or Shift+Delete is not counted as the
    // list's own and goes on to the usual handling.
    static bool ownKey(const QKeyEvent* key)
    {
        const bool ctrl = key->modifiers() == Qt::ControlModifier;
        return (ctrl && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down))
            || (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Delete);
    }
    bool event(QEvent* e) override
    {
        // Accepting a ShortcutOverride tells Qt to send the key here as an ordinary key press
        // instead of firing a shortcut for it; the work itself is done in keyPressEvent.
        if (e->type() == QEvent::ShortcutOverride && ownKey(static_cast<QKeyEvent*>(e))) {
            e->accept();
            return true;
        }
        return QListView::event(e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (ownKey(e)) {
            if (e->key() == Qt::Key_Delete)
                m_page->removeCurrent();
            else
                m_page->moveCurrent(e->key() == Qt::Key_Up ? -1 : 1);
            // The key is used up even when nothing could move: Ctrl+↑ on the first question does
            // nothing, and the view does not get it for its own navigation.
            e->accept();
            return;
        }
        QListView::keyPressEvent(e);
    }

private:
    // Not owned: the page makes this view and, as its ancestor widget, also deletes it.
    QuestionPage* m_page;
};

} // namespace

QuestionPage::QuestionPage(SetDocument* doc, QWidget* parent)
    : QWidget(parent)
    , m_doc(doc)
    , m_questions(doc->questions())
{
    setObjectName(QStringLiteral("questionPage"));
    auto* list = new QuestionListView(this, this);
    m_list = list;
    m_list->setObjectName(QStringLiteral("questionList"));
    // Must come before the connection to selectionModel() at the end of the constructor, because
    // setModel gives the view a new selection model and a connection to the earlier one would stay
    // silent.
    m_list->setModel(m_questions);
    // The second number is the row the question has after the move, as in moveCurrent, so the same
    // number selects it in its new place.
    connect(list, &MovableRowsView::moveRequested, this, [this](int from, int to) {
        m_questions->moveQuestion(from, to);
        setCurrentRow(to);
    });
    m_list->setToolTip(QStringLiteral("Pytania zestawu w kolejności pliku; przeciągnij albo użyj Ctrl+↑ i Ctrl+↓, by zmienić kolejność"));
    m_setChecks = checkLabel(QStringLiteral("questionSetChecks"), this);

    auto* add = new QPushButton(QStringLiteral("&Dodaj pytanie"), this);
    add->setObjectName(QStringLiteral("addQuestion"));
    m_remove = new QPushButton(QStringLiteral("&Usuń pytanie"), this);
    m_remove->setObjectName(QStringLiteral("removeQuestion"));
    m_up = new QPushButton(QStringLiteral("Wyżej"), this);
    m_up->setObjectName(QStringLiteral("questionUp"));
    m_up->setToolTip(QStringLiteral("Przesuń pytanie o jedno miejsce w górę (Ctrl+↑ na liście)"));
    m_down = new QPushButton(QStringLiteral("Niżej"), this);
    m_down->setObjectName(QStringLiteral("questionDown"));
    m_down->setToolTip(QStringLiteral("Przesuń pytanie o jedno miejsce w dół (Ctrl+↓ na liście)"));
    auto* import = new QPushButton(QStringLiteral("&Importuj pytania…"), this);
    import->setObjectName(QStringLiteral("importQuestions"));
    import->setToolTip(QStringLiteral("Dodaj pytania z pliku: arkusza Excel lub LibreOffice (też Kahoot! i Quizizz), "
                                      "dokumentu Word lub LibreOffice Writer, CSV, Moodle Aiken lub GIFT"));
    auto* paste = new QPushButton(QStringLiteral("Wkl&ej pytania"), this);
    paste->setObjectName(QStringLiteral("pasteQuestions"));
    paste->setToolTip(QStringLiteral("Wklej test skopiowany z dokumentu albo strony (Ctrl+Shift+V); "
                                     "możesz też upuścić tu zaznaczony tekst lub plik"));
    // Made before the layouts, as its progress row is placed in the left column below.
    m_import = new QuestionImportSession(doc, this);
    auto* tryIt = new QPushButton(QStringLiteral("&Wypróbuj"), this);
    tryIt->setObjectName(QStringLiteral("tryQuiz"));
    tryIt->setToolTip(QStringLiteral("Zagraj w „Sprawdź, ile wiesz” na pytaniach tego zestawu, tak jak zobaczą go uczniowie"));

    m_form = new QWidget(this);
    m_question = new QuestionField(m_form);
    m_question->setObjectName(QStringLiteral("question"));
    m_question->setPlaceholderText(QStringLiteral("np. Który ptak nie lata?"));
    m_keyGroup = new QButtonGroup(this);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->addWidget(heading(QStringLiteral("Py&tanie"), m_question, m_form), 0, 0, 1, 2);
    grid->addWidget(m_question, 1, 0, 1, 2);
    // Index 0 belongs to the question and 1 to 3 to the answers. The same numbering is used by
    // setField, by the field of a check and by showsWhole, so a new field would have to be added
    // to all of them.
    m_fieldChecks[0] = checkLabel(QStringLiteral("questionCheck"), m_form);
    grid->addWidget(m_fieldChecks[0], 2, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Dobra"), m_form), 3, 0);
    for (int i = 0; i < 3; ++i) {
        // Made before its answer field because Qt's Tab order follows the order in which widgets
        // are created; swapping the two would put the choice after its answer.
        m_keys[i] = new KeyChoice(m_form);
        m_keys[i]->setObjectName(QStringLiteral("key%1").arg(i + 1));
        m_keys[i]->setAccessibleName(QStringLiteral("Odpowiedź %1 jest dobra").arg(i + 1));
        m_keys[i]->setToolTip(QStringLiteral("Zaznacz, jeśli to dobra odpowiedź"));
        // The ids run from 1 to 3 to match QuestionFields::key, so a click passes its id straight
        // to setKey: a click on the second choice sends 2, and showCurrent checks m_keys[1] when
        // the key is 2.
        m_keyGroup->addButton(m_keys[i], i + 1);
        m_answers[i] = new QLineEdit(m_form);
        m_answers[i]->setObjectName(QStringLiteral("answer%1").arg(i + 1));
        m_fieldChecks[i + 1] = checkLabel(QStringLiteral("answerCheck%1").arg(i + 1), m_form);
        // Each answer takes three rows of the grid, heading, field and checks, after the three of
        // the question. For the second answer, i = 1, these are rows 6, 7 and 8. Row 3 also holds
        // the caption of the choices in column 0.
        grid->addWidget(heading(QStringLiteral("Odpowiedź &%1").arg(i + 1), m_answers[i], m_form), 3 + 3 * i, 1);
        grid->addWidget(m_keys[i], 4 + 3 * i, 0, Qt::AlignCenter);
        grid->addWidget(m_answers[i], 4 + 3 * i, 1);
        grid->addWidget(m_fieldChecks[i + 1], 5 + 3 * i, 1);
    }
    m_roomLeft = new QLabel(m_form);
    m_roomLeft->setObjectName(QStringLiteral("questionRoomLeft"));
    m_recordChecks = checkLabel(QStringLiteral("recordChecks"), m_form);
    auto* formColumn = new QVBoxLayout(m_form);
    formColumn->addLayout(grid);
    formColumn->addWidget(m_roomLeft);
    formColumn->addWidget(m_recordChecks);
    formColumn->addStretch(1);

    auto* buttons = new QGridLayout;
    buttons->addWidget(add, 0, 0);
    buttons->addWidget(m_remove, 0, 1);
    buttons->addWidget(m_up, 1, 0);
    buttons->addWidget(m_down, 1, 1);
    buttons->addWidget(paste, 2, 0);
    buttons->addWidget(import, 2, 1);
    buttons->addWidget(tryIt, 3, 0, 1, 2);
    auto* left = new QVBoxLayout;
    left->addWidget(heading(QStringLiteral("&Lista pytań"), m_list, this));
    left->addWidget(m_list, 1);
    left->addLayout(buttons);
    left->addWidget(m_import->progressRow());
    // Many repeats scroll in their box instead of squeezing the list.
    m_setChecksBox = new ChecksBox(m_setChecks, 3, 8, this);
    left->addWidget(m_setChecksBox);
    auto* leftBox = new QWidget(this);
    leftBox->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    // The left column keeps its width, so widening the window gives all the new room to the form.
    leftBox->setFixedWidth(330);
    auto* columns = new QHBoxLayout(this);
    columns->addWidget(leftBox);
    columns->addWidget(m_form, 1);

    // Undo and redo belong to the set, not to a text field's own history.
    m_question->installEventFilter(this);
    for (QLineEdit* answer : m_answers)
        answer->installEventFilter(this);

    // The page's own widgets go before the list: edits they send after the
    // list is gone (as the window is torn down) reach no one.
    connect(m_question, &QuestionField::textEdited, m_questions, [this](const QString& text) {
        m_questions->setField(currentRow(), 0, text);
    });
    // textEdited comes from the user's typing and not from setText, so showCurrent can fill these
    // fields without writing the text back to the model as a new edit.
    for (int i = 0; i < 3; ++i)
        connect(m_answers[i], &QLineEdit::textEdited, m_questions, [this, i](const QString& text) {
            m_questions->setField(currentRow(), i + 1, text);
        });
    // idClicked is sent for a click or a key press but not for setChecked, so showing another
    // question does not change its right answer.
    connect(m_keyGroup, &QButtonGroup::idClicked, m_questions, [this](int key) { m_questions->setKey(currentRow(), key); });
    connect(m_question, &QuestionField::returnPressed, this, [this] { m_answers[0]->setFocus(Qt::TabFocusReason); });
    // Return leads from the question through the answers to the third, where it stops, hence two
    // connections and not three.
    for (int i = 0; i < 2; ++i)
        connect(m_answers[i], &QLineEdit::returnPressed, this, [this, i] { m_answers[i + 1]->setFocus(Qt::TabFocusReason); });
    connect(add, &QPushButton::clicked, this, &QuestionPage::addQuestion);
    connect(m_remove, &QPushButton::clicked, this, &QuestionPage::removeCurrent);
    connect(m_up, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveCurrent(1); });
    // The lambda drops the signal's bool and leaves the path at its empty default, which makes the
    // import ask for a file.
    connect(import, &QPushButton::clicked, this, [this] { importQuestions(); });
    connect(paste, &QPushButton::clicked, this, &QuestionPage::pasteQuestions);
    auto* pasteKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), this);
    // The shortcut works while the focus is on this page or on a widget inside it, and not
    // elsewhere in the window.
    pasteKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(pasteKey, &QShortcut::activated, this, &QuestionPage::pasteQuestions);
    m_import->acceptDropsOn(this);
    // A list view receives drags through its viewport, so the page alone would not be offered what
    // is dropped over the list.
    m_import->acceptDropsOn(m_list->viewport());
    connect(m_import, &QuestionImportSession::imported, this, [this](int row) {
        setCurrentRow(row);
        m_list->setFocus(Qt::OtherFocusReason);
    });
    connect(tryIt, &QPushButton::clicked, this, &QuestionPage::tryQuiz);

    // A change in any row redraws, not just one in the chosen row, because the checks of the set
    // depend on all the questions.
    connect(m_questions, &QAbstractItemModel::dataChanged, this, [this] { showCurrent(); });
    // Choosing the new row normally redraws through currentChanged; the call after it covers the
    // case where the chosen row did not change and that signal is not sent.
    connect(m_questions, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first) {
        setCurrentRow(first);
        showCurrent();
    });
    connect(m_questions, &QAbstractItemModel::rowsRemoved, this, [this] { showCurrent(); });
    connect(m_questions, &QAbstractItemModel::rowsMoved, this, [this] { showCurrent(); });
    connect(m_questions, &QAbstractItemModel::modelReset, this, [this] {
        // On an emptied list this does nothing, and it is the showCurrent after it that clears and
        // disables the form.
        setCurrentRow(0);
        showCurrent();
    });
    // Tied to the list: the window's document, and with it the list, goes
    // before this page when the window is torn down.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, m_questions, [this] { showCurrent(); });
    showCurrent();
}

QuestionPage::~QuestionPage() = default;

int QuestionPage::currentRow() const
{
    // Gives -1 when nothing is chosen. The edit handlers pass this number on untested; they can,
    // as showCurrent disables the form when there is no row.
    const QModelIndex i = m_list->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void QuestionPage::setCurrentRow(int row)
{
    // A row out of range is ignored, and callers count on it: removeCurrent passes -1 once the
    // last question is gone, and the reset handler passes 0 even for an empty list.
    if (row >= 0 && row < m_questions->count())
        m_list->setCurrentIndex(m_questions->index(row));
}

void QuestionPage::addQuestion()
{
    // The new question goes right after the chosen one, or to the end when none is chosen: with
    // row 2 chosen it becomes row 3.
    const int row = currentRow() >= 0 ? currentRow() + 1 : m_questions->count();
    // No answer is right until the teacher says which.
    QuestionFields fresh;
    fresh.key = NoKey;
    m_questions->addQuestions({ fresh }, row);
    // Comes after the insertion, whose rowsInserted handler chooses the new row and enables the
    // form. In a set that was empty the form is disabled until then, and a disabled field can't
    // take the focus.
    m_question->setFocus(Qt::OtherFocusReason);
}

QString QuestionPage::removeText() const
{
    return QStringLiteral("&Usuń pytanie");
}

bool QuestionPage::canRemove() const
{
    return currentRow() >= 0;
}

bool QuestionPage::canMove(int delta) const
{
    const int row = currentRow();
    return row >= 0 && row + delta >= 0 && row + delta < m_questions->count();
}

void QuestionPage::removeCurrent()
{
    const int row = currentRow();
    if (row < 0)
        return;
    m_questions->removeQuestions({ row });
    // The question that followed now has the removed one's number, so the choice stays in place.
    // After the last of five, row 4, goes, the count is 4 and qMin(4, 3) chooses row 3.
    setCurrentRow(qMin(row, m_questions->count() - 1));
}

void QuestionPage::moveCurrent(int delta)
{
    const int row = currentRow();
    // The list's keys come here without asking canMove, so the bounds are tested again. The test
    // for no row is needed too: -1 moved by 1 gives 0, which would pass both bounds.
    if (row < 0 || row + delta < 0 || row + delta >= m_questions->count())
        return;
    m_questions->moveQuestion(row, row + delta);
    setCurrentRow(row + delta);
}

void QuestionPage::importQuestions(const QString& path)
{
    m_import->importFile(path);
}

void QuestionPage::pasteQuestions()
{
    m_import->pasteClipboard();
}

void QuestionPage::tryQuiz()
{
    const QStringList records = usableQuestionRecords(m_questions->records());
    // Counts the records left by the filter, not the rows of the list, so a set with enough
    // questions can still stop here when some are unfinished.
    if (records.size() < SetQuestionsForQuiz) {
        QMessageBox::information(this, QStringLiteral("Wypróbuj"),
            QStringLiteral("Zestaw ma %1 gotowych do zadania. „Sprawdź, ile wiesz” zadaje pytania zestawu, gdy jest ich "
                           "co najmniej %2; z mniejszą liczbą uczniowie dostaną pytania wbudowane.")
                .arg(packing::questionCount(int(records.size())))
                .arg(SetQuestionsForQuiz));
        return;
    }
    // The window is made at the first try and then used again. Each play hands it the records as
    // they are at that moment, so later edits show up at the next click.
    if (!m_tryOut)
        m_tryOut = new QuizTryOut(this);
    m_tryOut->play(m_doc->setName(), records);
}

void QuestionPage::showCurrent()
{
    const int row = currentRow();
    // There are questions but none is chosen. Choosing the first sends currentChanged, which calls
    // this method again with a valid row, so this run ends here.
    if (row < 0 && m_questions->count() > 0) {
        setCurrentRow(0);
        return;
    }
    m_showing = true;
    const bool any = row >= 0;
    m_form->setEnabled(any);
    m_remove->setEnabled(any);
    m_up->setEnabled(row > 0);
    m_down->setEnabled(any && row < m_questions->count() - 1);
    // With no row an empty question stands in, so the code below clears the form by the same steps
    // that fill it.
    const QuestionFields q = any ? m_questions->at(row) : QuestionFields {};
    const QString texts[4] = { q.question, q.answers[0], q.answers[1], q.answers[2] };
    m_question->setText(texts[0]);
    // An answer that already holds its text is left alone, because setText moves the cursor to the
    // end. Typing comes back here through the model's dataChanged, and without the test a letter
    // typed in mid-word would throw the cursor out of its place.
    for (int i = 1; i < 4; ++i)
        if (m_answers[i - 1]->text() != texts[i])
            m_answers[i - 1]->setText(texts[i]);
    // A group that allows one choice can't otherwise be left with none.
    m_keyGroup->setExclusive(false);
    // A key that matches no button, such as NoKey in a new question, leaves all three unchecked.
    for (int i = 0; i < 3; ++i)
        m_keys[i]->setChecked(any && q.key == i + 1);
    // Must be switched back on, or clicking one choice would no longer clear the other.
    m_keyGroup->setExclusive(true);
    QList<packing::CaptionCheck> byField[4];
    QList<packing::CaptionCheck> whole;
    if (any) {
        // A check with a negative field concerns the record as a whole and goes to the label under
        // the form; the others go beside the field they name.
        for (const packing::QuestionCheck& c : packing::checkQuestion(q))
            (c.field >= 0 ? byField[c.field] : whole).append(c);
        // The quiz shrinks a long text to fit its place; past the smallest
        // print it would cut the end off.
        for (int i = 0; i < 4; ++i)
            if (!TForm2::showsWhole(i, texts[i]))
                byField[i].append({ packing::CaptionCheck::Warning,
                    i == 0 ? QStringLiteral("Pytanie jest za długie, by quiz pokazał je w całości; skróć je.")
                           : QStringLiteral("Odpowiedź %1 jest za długa, by quiz pokazał ją w całości; skróć ją.").arg(i) });
    }
    // Labels with nothing to say are hidden, so that their empty rows take no height in the grid.
    for (int i = 0; i < 4; ++i) {
        m_fieldChecks[i]->setText(checksHtml(byField[i]));
        m_fieldChecks[i]->setVisible(!byField[i].isEmpty());
    }
    // Measured on the record built from all the fields and below zero when it is too long: with a
    // limit of 200, a record of 215 gives -15, shown as 15 characters too many.
    const int left = QuestionRecordLength - int(questionRecord(q).size());
    m_roomLeft->setText(!any ? QString()
            : left >= 0      ? QStringLiteral("Zostało %1 z %2 znaków na pytanie z odpowiedziami.").arg(left).arg(QuestionRecordLength)
                             : QStringLiteral("O %1 znaków za dużo: quiz czyta najwyżej %2.").arg(-left).arg(QuestionRecordLength));
    m_recordChecks->setText(checksHtml(whole));
    m_showing = false;
    updateSetChecks();
}

void QuestionPage::updateSetChecks()
{
    const int n = m_questions->count();
    int firstError = -1;
    const QStringList errors = questionErrors(*m_doc, &firstError);
    QList<packing::CaptionCheck> checks = questionSetChecks(*m_doc);
    // Put in front so that errors are read before the warnings. It gives just their number, as the
    // wording of each stands in the form of its question.
    if (!errors.isEmpty())
        checks.prepend({ packing::CaptionCheck::Error,
            QStringLiteral("Do poprawienia: %1 (pytania na czerwono na liście).")
                .arg(packing::polishCount(int(errors.size()), QStringLiteral("błąd"), QStringLiteral("błędy"),
                    QStringLiteral("błędów"))) });
    QString text = QStringLiteral("<b>W zestawie: %1</b><br>").arg(packing::questionCount(n));
    if (n == 0)
        text += QStringLiteral("Zestaw bez pytań: „Sprawdź, ile wiesz” pyta z wbudowanego zbioru.");
    else
        text += checksHtml(checks, QStringLiteral("„Sprawdź, ile wiesz” zada te pytania."));
    m_setChecksBox->setText(text);
}

bool QuestionPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A text field would accept this event and undo in its own history. Ignoring the event and
        // keeping it from the field leaves the key to the window's shortcuts.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lumora::editor
