// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionImportSession.h"

#include "QuestionIntake.h"
#include "QuestionList.h"
#include "QuestionPreviewDialog.h"
#include "Questions.h"
#include "SetDocument.h"
#include "packing/CaptionRules.h"
#include "packing/QuestionRules.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace lumora::editor {

namespace {

// "2 z tych pytań już są w zestawie", "5 z tych pytań już jest w zestawie".
QString repeatsInWords(int n)
{
    // One has its own sentence, with the verb in the singular. The number picks only the verb for
    // the rest: 2, 3 and 4 take "są", and so do 22 or 104, while 5, 12 and 112 take "jest". The
    // last two digits are looked at because 12 to 14 end in 2 to 4 and still take "jest".
    if (n == 1)
        return QStringLiteral("Jedno z tych pytań już jest w zestawie");
    const int tens = n % 100;
    const int ones = n % 10;
    const bool few = ones >= 2 && ones <= 4 && (tens < 12 || tens > 14);
    return QStringLiteral("%1 z tych pytań już %2 w zestawie").arg(n).arg(few ? QStringLiteral("są") : QStringLiteral("jest"));
}

} // namespace

QuestionImportSession::QuestionImportSession(SetDocument* doc, QWidget* page)
    : QObject(page)
    , m_doc(doc)
    , m_page(page)
    , m_intake(new QuestionIntake(this))
{
    m_row = new QWidget(page);
    m_row->setObjectName(QStringLiteral("questionImportProgress"));
    m_label = new QLabel(m_row);
    m_label->setWordWrap(true);
    m_bar = new QProgressBar(m_row);
    m_bar->setAccessibleName(QStringLiteral("Wczytywanie pytań"));
    m_cancel = new QPushButton(QStringLiteral("Anuluj"), m_row);
    m_cancel->setObjectName(QStringLiteral("cancelQuestionImport"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(m_bar, 1);
    bar->addWidget(m_cancel);
    auto* column = new QVBoxLayout(m_row);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_label);
    column->addLayout(bar);
    m_row->hide();

    // Both ways a reading can end go through m_intake: the button only asks it to stop, and
    // finished() still runs afterwards and hides the row.
    connect(m_cancel, &QPushButton::clicked, this, &QuestionImportSession::cancel);
    connect(m_intake, &QuestionIntake::progress, this, [this](qint64 done, qint64 total) {
        // The bar counts in thousandths: a file's bytes overflow its int.
        m_bar->setRange(0, 1000);
        // 512 bytes of 2048 give 250. A total of 0 shows 0 instead of dividing by it, and the
        // bound keeps a count past the total at 1000.
        m_bar->setValue(total > 0 ? int(qBound(qint64(0), done * 1000 / total, qint64(1000))) : 0);
    });
    connect(m_intake, &QuestionIntake::finished, this, &QuestionImportSession::finished);
}

QString QuestionImportSession::fileFilter()
{
    return QStringLiteral("Pytania (*.xlsx *.ods *.csv *.docx *.odt *.txt *.gift);;"
                          "Arkusz Excel, LibreOffice Calc, Kahoot!, Quizizz (*.xlsx *.ods *.csv);;"
                          "Dokument Word, LibreOffice Writer (*.docx *.odt);;"
                          "Tekst, Moodle Aiken i GIFT (*.txt *.gift);;Wszystkie pliki (*)");
}

void QuestionImportSession::importFile(const QString& given)
{
    // One reading at a time: a second request is dropped here, before a file dialog could open, so
    // m_source and the label keep describing the reading that runs.
    if (isBusy())
        return;
    QString path = given;
    // An empty path asks the teacher. The dialog opens in the folder of the last file read by this
    // session, and in the documents folder the first time. Closing it without a choice changes
    // nothing.
    if (path.isEmpty()) {
        if (m_folder.isEmpty())
            m_folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        path = QFileDialog::getOpenFileName(m_page, QStringLiteral("Importuj pytania"), m_folder, fileFilter());
        if (path.isEmpty())
            return;
    }
    m_folder = QFileInfo(path).absolutePath();
    m_source = QFileInfo(path).fileName();
    m_label->setText(QStringLiteral("Wczytywanie pytań z pliku %1…").arg(m_source));
    // A range of 0 to 0 makes Qt show a moving bar without a value. The first progress signal sets
    // the real range.
    m_bar->setRange(0, 0);
    m_row->show();
    // The number of questions in the set goes along so that the reader's limit covers only the
    // room that is left.
    m_intake->readFile(path, m_doc->questions()->count());
}

void QuestionImportSession::pasteClipboard()
{
    importMime(QApplication::clipboard()->mimeData());
}

bool QuestionImportSession::bringsQuestions(const QMimeData* mime)
{
    if (!mime)
        return false;
    // A local file is enough; web addresses alone don't count, but HTML or text beside them does.
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            return true;
    return mime->hasHtml() || mime->hasText();
}

void QuestionImportSession::importMime(const QMimeData* mime)
{
    if (isBusy())
        return;
    // bringsQuestions() comes first because it also turns down a null mime, which the calls after
    // it would dereference. Text and HTML of blanks alone count as nothing when there are no
    // addresses either.
    if (!bringsQuestions(mime) || (mime->urls().isEmpty() && mime->text().trimmed().isEmpty() && mime->html().trimmed().isEmpty())) {
        QMessageBox::information(m_page, QStringLiteral("Wklej pytania"),
            QStringLiteral("W schowku nie ma tekstu. Zaznacz pytania w dokumencie (Word, LibreOffice Writer, strona "
                           "internetowa), skopiuj je (Ctrl+C) i wklej tu ponownie (Ctrl+Shift+V)."));
        return;
    }
    // Files win over text: a file dragged from a file manager often carries its path as text too,
    // and that path is not a question.
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            return importFile(url.toLocalFile()); // one file at a time
    // An empty m_source marks a paste; finished() picks the title of its error message by it.
    m_source = QString();
    m_label->setText(QStringLiteral("Odczytywanie wklejonych pytań…"));
    m_bar->setRange(0, 0);
    m_row->show();
    m_intake->readPaste(mime->hasHtml() ? mime->html() : QString(), mime->text(), m_doc->questions()->count());
}

bool QuestionImportSession::isBusy() const
{
    return m_intake->isRunning();
}

void QuestionImportSession::cancel()
{
    m_intake->cancel();
}

void QuestionImportSession::finished()
{
    // The row goes first, so that a cancelled or failed reading doesn't leave it on the page. A
    // cancelled one ends here without a message, whatever the reader returned.
    m_row->hide();
    if (m_intake->wasCancelled())
        return;
    const QString title = m_source.isEmpty() ? QStringLiteral("Nie odczytano pytań")
                                             : QStringLiteral("Nie zaimportowano pytań");
    auto reading = m_intake->result();
    if (!reading) {
        QMessageBox::warning(m_page, title, reading.error().message);
        return;
    }
    // The questions are compared with the set as it is now, after the reading. The preview
    // outlives the dialog, which only points to it, and keeps the teacher's choices for the steps
    // below.
    QuestionPreview preview(std::move(*reading), m_doc->questions()->questions());
    QuestionPreviewDialog dialog(&preview, m_page);
    if (dialog.exec() != QDialog::Accepted || preview.count() == 0)
        return;
    Repeats repeats = Repeats::Add;
    if (const int n = preview.repeatCount(); n > 0) {
        QString example;
        // The first repeated question serves as the example in the message.
        for (int i = 0; i < preview.count() && example.isEmpty(); ++i)
            if (preview.isRepeat(i))
                example = preview.fields(i).question;
        // The values follow the order of the button texts below, and the answer is compared with
        // them.
        enum { Again, Leave, Cancel };
        const int answer = askTeacher(m_page, QMessageBox::Question, QStringLiteral("Pytania już są w zestawie"),
            QStringLiteral("%1, na przykład „%2”.\n\nDodać je jeszcze raz? Uczniowie dostaliby je wtedy dwa razy.")
                .arg(repeatsInWords(n), example),
            { QStringLiteral("Dodaj jeszcze raz"), QStringLiteral("Pomiń powtórzone"), QStringLiteral("Anuluj") }, Leave, Cancel);
        if (answer == Cancel)
            return;
        repeats = answer == Again ? Repeats::Add : Repeats::Leave;
    }
    // When every question was a repeat and the teacher leaves those out, the list is empty:
    // nothing is added and no signal goes out.
    const QList<QuestionFields> questions = preview.questions(repeats);
    if (questions.isEmpty())
        return;
    // The row is taken before adding, when the count is the place of the first new question: with
    // 5 in the set and 3 coming in, imported(5, 3) is sent.
    const int row = m_doc->questions()->count();
    m_doc->questions()->addQuestions(questions, row);
    emit imported(row, int(questions.size()));
}

void QuestionImportSession::acceptDropsOn(QWidget* target)
{
    target->setAcceptDrops(true);
    // eventFilter() then sees the target's drag and drop events before the target does; returning
    // true there keeps them from it.
    target->installEventFilter(this);
}

bool QuestionImportSession::eventFilter(QObject* watched, QEvent* event)
{
    Q_UNUSED(watched);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        // The list's own rows moving are the list's.
        if (drag->mimeData()->hasFormat(m_doc->questions()->rowsMimeType()) || !bringsQuestions(drag->mimeData()) || isBusy())
            return false;
        // Copy is set before accepting, so that a source offering a move is not told to remove its
        // own text or files.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData()->hasFormat(m_doc->questions()->rowsMimeType()) || !bringsQuestions(drop->mimeData()))
            return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The drag's data lives only as long as the drop: a copy is read.
        auto* copy = new QMimeData;
        for (const QString& format : drop->mimeData()->formats())
            copy->setData(format, drop->mimeData()->data(format));
        // Queued, so that the drop event returns to the drag's source before importMime() can open
        // a message box. A reading that is running by then is caught by importMime() itself.
        QMetaObject::invokeMethod(this, [this, copy] {
            importMime(copy);
            delete copy;
        }, Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
}

} // namespace lumora::editor
