// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassResultsWindow.h"

#include "ResultsReport.h"
#include "data/FileReason.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace lumora::editor {

// The grade chart of the window, drawn as on the printed page.
class GradeChart : public QWidget {
public:
    // The minimum height keeps the bars readable when the tab is squeezed; the constructor also
    // sets a maximum size on the chart.
    explicit GradeChart(QWidget* parent)
        : QWidget(parent)
    {
        setMinimumHeight(180);
        setAccessibleName(QStringLiteral("Oceny serii"));
    }
    // Stores the counts for the next paint and puts the same numbers into the accessible
    // description, since a screen reader gets nothing from a painted chart. Grades run 1 to 6 but
    // the array starts at 0, so grade g sits at g - 1: counts {0, 2, 5, 0, 0, 0} read "ocena 1: 0,
    // ocena 2: 2, ocena 3: 5" and so on.
    void setGrades(const std::array<int, 6>& grades)
    {
        m_grades = grades;
        QStringList parts;
        for (int g = 1; g <= 6; ++g)
            parts.append(QStringLiteral("ocena %1: %2").arg(g).arg(grades[size_t(g - 1)]));
        setAccessibleDescription(parts.join(QStringLiteral(", ")));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The margins scale with nothing: a widget of 560 by 260 leaves 528 by 244 for the chart.
        drawGradeChart(p, QRectF(rect()).adjusted(16, 8, -16, -8), m_grades);
    }

private:
    std::array<int, 6> m_grades {};
};

namespace {

// Item data role that carries the share of right answers, 0..1, from fillTables to the delegate.
// The display text holds only a rounded percentage, which would be too coarse and would have to be
// parsed back.
constexpr int ShareRole = Qt::UserRole + 1;

// "Dobrze" as a bar and the count beside it.
class ShareBar : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Lets the style draw an empty cell first, so selection and focus look as in the other
    // columns, then paints the bar in the left half and the text to its right.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        // The text is taken out before the style draws the cell; otherwise it would appear twice,
        // once under the bar.
        o.text.clear();
        o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        const double share = index.data(ShareRole).toDouble();
        const QRect r = option.rect.adjusted(4, 0, -4, 0);
        // At most 14 pixels high, with 4 pixels kept free in low rows: a row of 30 gives 14, a row
        // of 16 gives 12.
        const int h = std::min(14, r.height() - 4);
        const QRect back(r.left(), r.center().y() - h / 2, r.width() / 2, h);
        p->fillRect(back, QColor(0xe6, 0xe6, 0xe6));
        // The coloured part covers the share of the grey back bar. A cell 200 wide leaves 192
        // after the margins, so the back bar is 96 wide and a share of 0.25 fills 24 of it in red.
        // Exactly half right already counts as green.
        p->fillRect(QRect(back.left(), back.top(), int(back.width() * share), back.height()), share < 0.5 ? QColor(0xb0, 0x00, 0x20) : QColor(0x1f, 0x7a, 0x3a));
        p->setPen(option.palette.color(QPalette::Text));
        p->drawText(QRect(back.right() + 6, option.rect.top(), r.width() / 2, option.rect.height()), Qt::AlignVCenter, text);
    }
};

// Builds an empty read-only table with whole-row, single selection. The first column takes the
// spare width unless the caller sets another resize mode afterwards. Sorting stays off, so a row
// number is also the index into the summary list the table was filled from.
QTableWidget* makeTable(QWidget* parent, const QStringList& headers, const QString& name)
{
    auto* t = new QTableWidget(0, int(headers.size()), parent);
    t->setHorizontalHeaderLabels(headers);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->setWordWrap(true);
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    t->setAccessibleName(name);
    return t;
}

// Puts a new item into the cell. The table owns it and deletes the one it replaces, so extra data
// such as ShareRole is lost on each call and must be set again after it. Column 0 keeps the
// default alignment, the others are centred.
void setCell(QTableWidget* t, int row, int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    if (column > 0)
        item->setTextAlignment(Qt::AlignCenter);
    t->setItem(row, column, item);
}

// One decimal in the default locale; with a Polish one 3.46 becomes "3,5 s".
QString seconds(double s)
{
    return QLocale().toString(s, 'f', 1) + QStringLiteral(" s");
}

// The switch names each kind and has no default label, so a compiler can warn when a kind is added
// and not handled here. Quiz leaves the switch and shares the final return.
QString gameName(ResultKind kind)
{
    switch (kind) {
    case ResultKind::Puzzle:
        return QStringLiteral("Puzzle");
    case ResultKind::Recognise:
        return QStringLiteral("Rozpoznaj to zwierzę");
    case ResultKind::Continents:
        return QStringLiteral("Zwierzęta na kontynentach");
    case ResultKind::Quiz:
        break;
    }
    return QStringLiteral("Quiz");
}

} // namespace

// Builds the widgets first and connects them last, so setting them up triggers no refresh. Nothing
// is read here: the window stays empty, with its export buttons disabled, until openFolder is
// called.
ClassResultsWindow::ClassResultsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Wyniki klasy"));
    resize(900, 640);

    auto* open = new QPushButton(QStringLiteral("Otwórz &folder wyników…"), this);
    m_folderLabel = new QLabel(QStringLiteral("Wybierz folder, do którego komputery uczniów zapisują wyniki."), this);
    m_folderLabel->setWordWrap(true);
    auto* top = new QHBoxLayout;
    top->addWidget(open);
    top->addWidget(m_folderLabel, 1);

    m_set = new QComboBox(this);
    m_set->setAccessibleName(QStringLiteral("Zestaw"));
    m_set->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_from = new QDateEdit(this);
    m_to = new QDateEdit(this);
    for (QDateEdit* d : { m_from, m_to }) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("d.MM.yyyy"));
    }
    m_from->setAccessibleName(QStringLiteral("Od dnia"));
    m_to->setAccessibleName(QStringLiteral("Do dnia"));
    m_computers = new QToolButton(this);
    m_computers->setText(QStringLiteral("Wszystkie komputery"));
    m_computers->setPopupMode(QToolButton::InstantPopup);
    m_computers->setMenu(new QMenu(m_computers));
    m_computers->setAccessibleName(QStringLiteral("Komputery"));
    auto* filters = new QHBoxLayout;
    auto* setLabel = new QLabel(QStringLiteral("&Zestaw:"), this);
    setLabel->setBuddy(m_set);
    auto* fromLabel = new QLabel(QStringLiteral("&Od:"), this);
    fromLabel->setBuddy(m_from);
    auto* toLabel = new QLabel(QStringLiteral("&Do:"), this);
    toLabel->setBuddy(m_to);
    filters->addWidget(setLabel);
    filters->addWidget(m_set, 1);
    filters->addWidget(fromLabel);
    filters->addWidget(m_from);
    filters->addWidget(toLabel);
    filters->addWidget(m_to);
    filters->addWidget(m_computers);

    m_progress = new QProgressBar(this);
    m_progress->setAccessibleName(QStringLiteral("Czytanie wyników"));
    m_cancelButton = new QPushButton(QStringLiteral("Anuluj"), this);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(m_progress, 1);
    statusRow->addWidget(m_cancelButton);
    statusRow->addWidget(m_status, 2);
    // Shown only while a folder is being read: openFolder shows both, readingDone hides them
    // again.
    m_progress->hide();
    m_cancelButton->hide();

    m_tabs = new QTabWidget(this);
    // The order of the headers is the column numbering that fillTables writes to; the delegate and
    // the resize modes below depend on it too.
    m_questions = makeTable(this, { QStringLiteral("Pytanie"), QStringLiteral("Odpowiedzi"), QStringLiteral("Dobrze"),
                                    QStringLiteral("Najczęstsza zła odpowiedź"), QStringLiteral("Średni czas") },
                            QStringLiteral("Pytania, najtrudniejsze najpierw"));
    m_questions->setObjectName(QStringLiteral("questions"));
    // A view does not take ownership of its delegate, so the table is given as parent to have it
    // deleted along with it.
    m_questions->setItemDelegateForColumn(2, new ShareBar(m_questions));
    m_questions->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_questions->horizontalHeader()->setSectionResizeMode(4, QHeaderView::ResizeToContents);
    m_questions->setColumnWidth(2, 190);
    m_questions->setColumnWidth(3, 210);
    m_show = new QPushButton(QStringLiteral("Po&każ na stronie „Pytania”"), this);
    m_show->setEnabled(false);
    auto* questionsPage = new QWidget(this);
    auto* ql = new QVBoxLayout(questionsPage);
    ql->addWidget(m_questions);
    ql->addWidget(m_show, 0, Qt::AlignLeft);
    m_tabs->addTab(questionsPage, QStringLiteral("Pytania"));
    m_chart = new GradeChart(this);
    m_chart->setMaximumSize(560, 260);
    auto* gradesPage = new QWidget(this);
    auto* gl = new QVBoxLayout(gradesPage);
    gl->addWidget(new QLabel(QStringLiteral("Ile serii quizu skończyło się każdą oceną (1 – niedostateczny … 6 – celujący):"), gradesPage));
    gl->addWidget(m_chart);
    gl->addStretch(1);
    m_tabs->addTab(gradesPage, QStringLiteral("Oceny"));
    m_pupils = makeTable(this, { QStringLiteral("Numer w dzienniku"), QStringLiteral("Serii"), QStringLiteral("Średnia ocena"),
                                 QStringLiteral("Najczęściej źle") },
                         QStringLiteral("Uczniowie według numeru w dzienniku"));
    // Overrides makeTable's stretched first column: a register number is short, so the spare width
    // goes to the list of questions instead.
    m_pupils->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_pupils->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_tabs->addTab(m_pupils, QStringLiteral("Uczniowie"));
    m_animals = makeTable(this, { QStringLiteral("Zwierzę"), QStringLiteral("Gra"), QStringLiteral("Rozegrane"), QStringLiteral("Nieudane") },
                          QStringLiteral("Zwierzęta najczęściej nierozpoznane"));
    m_regions = makeTable(this, { QStringLiteral("Obszar"), QStringLiteral("Zaznaczony niepotrzebnie"), QStringLiteral("Pominięty") },
                          QStringLiteral("Obszary najczęściej mylone"));
    auto* picturesPage = new QWidget(this);
    auto* pl = new QHBoxLayout(picturesPage);
    pl->addWidget(m_animals, 3);
    pl->addWidget(m_regions, 2);
    m_tabs->addTab(picturesPage, QStringLiteral("Gry z obrazkami"));

    m_csv = new QPushButton(QStringLiteral("Eksportuj &CSV…"), this);
    m_pdf = new QPushButton(QStringLiteral("Eksportuj &PDF…"), this);
    auto* close = new QPushButton(QStringLiteral("Zamknij"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_csv);
    bottom->addWidget(m_pdf);
    bottom->addStretch(1);
    bottom->addWidget(close);
    m_csv->setEnabled(false);
    m_pdf->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(filters);
    layout->addLayout(statusRow);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(bottom);

    connect(open, &QPushButton::clicked, this, &ClassResultsWindow::chooseFolder);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Only raises the flag. The reading ends by itself and still arrives in readingDone, with the
    // records gathered so far. Before the first folder there is no flag yet, hence the check.
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        if (m_cancel)
            *m_cancel = true;
    });
    // Connected before any future is set, so that even a very short reading cannot finish
    // unnoticed.
    connect(&m_watcher, &QFutureWatcher<ResultsScan>::finished, this, &ClassResultsWindow::readingDone);
    // Choosing another set moves both dates to the first and last day of that set, so its whole
    // range is shown at first.
    connect(m_set, &QComboBox::currentIndexChanged, this, [this] {
        const int i = m_set->currentIndex();
        if (i >= 0 && i < m_sets.size()) {
            // Without the blockers each setDate would call refresh, the first time with the new
            // start and the old end. The single refresh below does the work once with both dates
            // in place.
            const QSignalBlocker a(m_from), b(m_to);
            m_from->setDate(m_sets[i].first);
            m_to->setDate(m_sets[i].last);
        }
        refresh();
    });
    connect(m_from, &QDateEdit::dateChanged, this, &ClassResultsWindow::refresh);
    connect(m_to, &QDateEdit::dateChanged, this, &ClassResultsWindow::refresh);
    connect(m_questions, &QTableWidget::itemSelectionChanged, this, [this] { m_show->setEnabled(!m_questions->selectedItems().isEmpty()); });
    // Shared by the button and the double click. The table row is used directly as the index into
    // the summary, which holds because refresh replaces the summary and refills the table
    // together. With no current row, currentRow is -1 and nothing is emitted.
    auto showQuestion = [this] {
        const int row = m_questions->currentRow();
        if (row >= 0 && row < m_summary.questions.size())
            emit openQuestion(m_summary.questions[row].question);
    };
    connect(m_show, &QPushButton::clicked, this, showQuestion);
    connect(m_questions, &QTableWidget::cellDoubleClicked, this, showQuestion);
    connect(m_csv, &QPushButton::clicked, this, [this] { askExport(false); });
    connect(m_pdf, &QPushButton::clicked, this, [this] { askExport(true); });
}

// Asks a running reading to stop and waits for it, so that no worker outlives the window. How long
// this blocks depends on how soon the scan looks at the flag.
ClassResultsWindow::~ClassResultsWindow()
{
    if (m_cancel)
        *m_cancel = true;
    m_watcher.waitForFinished();
}

bool ClassResultsWindow::isReading() const
{
    return m_watcher.isRunning();
}

// Starts in the folder opened last. An empty answer means the dialog was cancelled, and the
// current results stay as they are.
void ClassResultsWindow::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Folder wyników"), m_folder);
    if (!folder.isEmpty())
        openFolder(folder);
}

// Starts reading a folder in a worker thread and returns at once; the results come through
// readingDone. An earlier reading is cancelled and waited for first, so two never run side by
// side.
void ClassResultsWindow::openFolder(const QString& folder)
{
    if (m_cancel)
        *m_cancel = true;
    m_watcher.waitForFinished();
    m_folder = folder;
    m_folderLabel->setText(QDir::toNativeSeparators(folder));
    // Each reading gets a flag of its own. Setting the old one back to false could revive a
    // cancelled reading, and the shared pointer keeps the flag alive for as long as the worker
    // holds it.
    m_cancel = std::make_shared<std::atomic_bool>(false);
    // A range of 0 to 0 shows a busy bar until the first progress call brings the total.
    m_progress->setRange(0, 0);
    m_progress->show();
    m_cancelButton->show();
    m_status->setText(QStringLiteral("Czytam wyniki…"));
    // The progress comes from the reading thread; the bar is updated on
    // the window's own.
    QPointer<QProgressBar> bar = m_progress;
    // Runs in the worker, so it only queues the update to the bar's thread. The pointer is tested
    // again when the queued call runs, as the bar may be gone by then.
    auto progress = [bar](int done, int total) {
        QMetaObject::invokeMethod(bar, [bar, done, total] {
            if (bar) {
                bar->setRange(0, total);
                bar->setValue(done);
            }
        }, Qt::QueuedConnection);
    };
    // The worker gets copies of the folder, the callback and the flag and never touches the
    // window's members. Its result waits in the future until readingDone fetches it.
    m_watcher.setFuture(QtConcurrent::run([folder, progress, cancel = m_cancel] { return scanResultsFolder(folder, progress, cancel.get()); }));
}

// Runs in the window's thread, after a cancelled reading as well as a complete one. The order
// matters: fillFilters needs the new scan, refresh needs the new sets and filters, and folderRead
// goes out when the tables are already filled.
void ClassResultsWindow::readingDone()
{
    m_progress->hide();
    m_cancelButton->hide();
    m_scan = m_watcher.result();
    fillFilters();
    refresh();
    emit folderRead();
}

// Rebuilds the set chooser, the dates and the computers menu from the scan. It does not refresh;
// readingDone does that once afterwards.
void ClassResultsWindow::fillFilters()
{
    // Clearing and filling the chooser changes its current index, which would otherwise run
    // refresh with the filters half replaced.
    const QSignalBlocker block(m_set);
    m_sets = resultsSets(m_scan.records);
    m_set->clear();
    m_set->addItems(resultsSetLabels(m_sets));
    if (!m_sets.isEmpty()) {
        // The set played last comes first to hand.
        int latest = 0;
        // Only a later day replaces the choice, so among sets last played on the same day the
        // first in the list wins.
        for (int i = 1; i < m_sets.size(); ++i)
            if (m_sets[i].last > m_sets[latest].last)
                latest = i;
        m_set->setCurrentIndex(latest);
        const QSignalBlocker a(m_from), b(m_to);
        m_from->setDate(m_sets[latest].first);
        m_to->setDate(m_sets[latest].last);
    }
    QMenu* menu = m_computers->menu();
    // The old actions go together with their ticks, so a newly read folder starts with every
    // computer included, but the button's text is changed only by a toggle.
    menu->clear();
    for (const QString& name : resultsComputers(m_scan.records)) {
        QAction* a = menu->addAction(name);
        a->setCheckable(true);
        // Counts the ticks afresh on each toggle instead of keeping a running number. Two ticks
        // show "Komputery: 2"; none shows "Wszystkie komputery", which matches the filter, where
        // an empty set of names means every computer.
        connect(a, &QAction::toggled, this, [this] {
            int checked = 0;
            for (QAction* x : m_computers->menu()->actions())
                checked += x->isChecked();
            m_computers->setText(checked ? QStringLiteral("Komputery: %1").arg(checked) : QStringLiteral("Wszystkie komputery"));
            refresh();
        });
    }
}

// Reads the filter from the controls each time, so no second copy can fall out of step. The set is
// found by index in m_sets, since the chooser's label may carry an added checksum and is not the
// plain name.
ResultsFilter ClassResultsWindow::currentFilter() const
{
    ResultsFilter f;
    const int i = m_set->currentIndex();
    if (i >= 0 && i < m_sets.size()) {
        f.setName = m_sets[i].name;
        f.setChecksum = m_sets[i].checksum;
    }
    f.from = m_from->date();
    f.to = m_to->date();
    for (QAction* a : m_computers->menu()->actions())
        if (a->isChecked())
            f.computers.insert(a->text());
    return f;
}

// The chosen range for the title of an export; a range of a single day is written once instead of
// twice.
QString ClassResultsWindow::daysText() const
{
    const QString from = m_from->date().toString(QStringLiteral("d.MM.yyyy"));
    const QString to = m_to->date().toString(QStringLiteral("d.MM.yyyy"));
    return from == to ? from : QStringLiteral("%1 – %2").arg(from, to);
}

QString ClassResultsWindow::statusText() const
{
    return m_status->text();
}

// Recomputes everything shown from the records in memory, without reading the folder again. Called
// after a reading and whenever the set, a date or a computer changes.
void ClassResultsWindow::refresh()
{
    // With no sets there is nothing to filter by, and an empty summary clears the tables of the
    // folder shown before.
    m_summary = m_sets.isEmpty() ? ClassSummary {} : summarise(m_scan.records, currentFilter());
    fillTables();
    QStringList parts;
    // The first matching case wins. A folder that could not be read or a reading that was cut
    // short must come before "no results yet", because an empty list proves nothing then. The
    // sentence on skipped files is added in every case.
    if (!m_scan.problem.isEmpty())
        parts.append(m_scan.problem);
    else if (m_scan.cancelled)
        parts.append(QStringLiteral("Czytanie przerwane: pokazane są wyniki przeczytane do tej chwili."));
    else if (m_sets.isEmpty())
        parts.append(QStringLiteral("W tym folderze nie ma jeszcze wyników."));
    else
        parts.append(QStringLiteral("Serii quizu: %1, gier z obrazkami: %2.").arg(m_summary.series).arg(m_summary.games));
    if (const QString skipped = skippedFilesText(m_scan.skipped); !skipped.isEmpty())
        parts.append(skipped);
    m_status->setText(parts.join(u' '));
    // Looks at what passed the filter, not at what was read: a range of days without any game
    // disables both exports, while 0 series and 3 games leave them enabled.
    const bool any = m_summary.series + m_summary.games > 0;
    m_csv->setEnabled(any);
    m_pdf->setEnabled(any);
}

// Writes m_summary into the tables and the chart in the order of its lists, already sorted.
// Setting the row count first drops surplus rows and makes room for new ones; setCell then
// replaces the remaining items.
void ClassResultsWindow::fillTables()
{
    const ClassSummary& s = m_summary;
    m_questions->setRowCount(int(s.questions.size()));
    for (int r = 0; r < s.questions.size(); ++r) {
        const QuestionSummary& q = s.questions[r];
        setCell(m_questions, r, 0, q.question);
        setCell(m_questions, r, 1, QString::number(q.answered));
        // Five right of eight gives 0.625, shown as "5 z 8 (63%)". The bar gets the unrounded
        // share in the next step, after setCell has created the item it is stored on.
        setCell(m_questions, r, 2, QStringLiteral("%1 z %2 (%3%)").arg(q.right).arg(q.answered).arg(qRound(rightShare(q) * 100)));
        m_questions->item(r, 2)->setData(ShareRole, rightShare(q));
        setCell(m_questions, r, 3, q.commonWrong.isEmpty() ? QString() : QStringLiteral("%1 (%2×)").arg(q.commonWrong).arg(q.commonWrongCount));
        // The average covers only answers given in time. When all of them timed out, say 4 of 4,
        // there is no average to show and the text says so.
        setCell(m_questions, r, 4, q.answered > q.timedOut ? seconds(q.averageSeconds) : QStringLiteral("czas minął"));
    }
    // Done after the texts are in, since wrapped questions decide how high a row must be.
    m_questions->resizeRowsToContents();
    m_chart->setGrades(s.grades);
    m_pupils->setRowCount(int(s.pupils.size()));
    for (int r = 0; r < s.pupils.size(); ++r) {
        const PupilSummary& p = s.pupils[r];
        setCell(m_pupils, r, 0, QString::number(p.number));
        setCell(m_pupils, r, 1, QString::number(p.series));
        setCell(m_pupils, r, 2, QLocale().toString(p.averageGrade, 'f', 1));
        setCell(m_pupils, r, 3, p.oftenWrong.join(QStringLiteral("; ")));
    }
    m_animals->setRowCount(int(s.animals.size()));
    for (int r = 0; r < s.animals.size(); ++r) {
        const AnimalSummary& a = s.animals[r];
        setCell(m_animals, r, 0, a.animal);
        setCell(m_animals, r, 1, gameName(a.kind));
        setCell(m_animals, r, 2, QString::number(a.played));
        setCell(m_animals, r, 3, QString::number(a.missed));
    }
    m_regions->setRowCount(int(s.regions.size()));
    for (int r = 0; r < s.regions.size(); ++r) {
        setCell(m_regions, r, 0, s.regions[r].region);
        setCell(m_regions, r, 1, QString::number(s.regions[r].wrong));
        setCell(m_regions, r, 2, QString::number(s.regions[r].missed));
    }
}

// Writes the summary now on screen, filters included, and returns the reason for a failure or an
// empty string on success. The title names the chosen set and days so the file can be understood
// by itself.
QString ClassResultsWindow::exportCsv(const QString& path) const
{
    const int i = m_set->currentIndex();
    const QString title = QStringLiteral("Wyniki klasy: %1, %2").arg(i >= 0 ? m_set->itemText(i) : QString(), daysText());
    return writeWholeFile(path, summaryCsv(m_summary, title));
}

// Same contract as exportCsv: the shown summary goes out, and an empty string means success.
QString ClassResultsWindow::exportPdf(const QString& path) const
{
    const int i = m_set->currentIndex();
    return writeResultsPdf(path, m_summary, { i >= 0 ? m_set->itemText(i) : QString(), daysText() });
}

void ClassResultsWindow::askExport(bool pdf)
{
    // Suggested outside the results folder, which the editor never writes to.
    const QString suggested = QDir::home().filePath(pdf ? QStringLiteral("wyniki-klasy.pdf") : QStringLiteral("wyniki-klasy.csv"));
    const QString path = QFileDialog::getSaveFileName(this, pdf ? QStringLiteral("Eksportuj PDF") : QStringLiteral("Eksportuj CSV"), suggested,
                                                      pdf ? QStringLiteral("Dokument PDF (*.pdf)") : QStringLiteral("Arkusz CSV (*.csv)"));
    if (path.isEmpty())
        return;
    // The export returns its reason instead of showing it, so the message box is here alone; a
    // successful export stays silent.
    if (const QString why = pdf ? exportPdf(path) : exportCsv(path); !why.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Eksport"), QStringLiteral("Nie udało się zapisać pliku %1: %2").arg(QDir::toNativeSeparators(path), why));
}

} // namespace lumora::editor
