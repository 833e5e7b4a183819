// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecoveryOffer.h"

#include "Questions.h"
#include "RecoveryCopy.h"
#include "SetDocument.h"
#include "packing/CaptionRules.h"
#include "packing/QuestionRules.h"

#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>

namespace lumora::editor {

namespace {

// "3 obrazki, 16 pytań": what the copy holds, so that the teacher sees her
// questions are there too.
QString contentsInWords(const OpenedSet& set)
{
    QString words = packing::pictureCount(int(set.pictures.size()));
    // A set without questions gets the picture count alone, with no comma and no "0 pytań" after
    // it.
    if (!set.questions.isEmpty())
        words += QStringLiteral(", ") + packing::questionCount(int(set.questions.size()));
    return words;
}

} // namespace

// No copy exists until setFolder() has run. It must come before offer(), which compares each path
// found with m_copy's and uses m_copy again after a recovery.
RecoveryOffer::RecoveryOffer(SetDocument* doc, QMainWindow* window)
    : QObject(window)
    , m_doc(doc)
    , m_window(window)
{
}

RecoveryOffer::~RecoveryOffer()
{
    // m_copy is also a child of this object. Deleting it here takes it out of the child list
    // first, so QObject's destructor doesn't delete it a second time.
    delete m_copy;
}

void RecoveryOffer::setFolder(const QString& folder)
{
    // Deleting the old copy removes its file, unless it was kept for the next start, and on the
    // first call the pointer is null, which delete accepts. The new copy writes nothing until the
    // document changes or update() is called.
    delete m_copy;
    m_folder = folder;
    m_copy = new RecoveryCopy(m_doc, folder, this);
}

void RecoveryOffer::offer()
{
    for (const QString& path : RecoveryCopy::leftBehind(m_folder)) {
        // This editor's own copy is still in use by m_copy, so it must be neither offered nor
        // discarded here.
        if (path == m_copy->filePath())
            continue;
        auto recovered = RecoveryCopy::read(path);
        // A copy that read() rejects is reported and deleted; left in place it would bring the
        // same warning at every start.
        if (!recovered) {
            QMessageBox::warning(m_window, QStringLiteral("Nie można odzyskać zmian"), recovered.error().message);
            RecoveryCopy::discard(path);
            continue;
        }
        const QString name = recovered->filePath.isEmpty() ? QStringLiteral("Nowy zestaw")
                                                           : QFileInfo(recovered->filePath).completeBaseName();
        // The values are positions in the list of button labels below, so both must keep the same
        // order.
        enum { Recover, Later, Discard };
        const int answer = askTeacher(m_window, QMessageBox::Question, QStringLiteral("Odzyskać niezapisane zmiany?"),
            QStringLiteral("Edytor zestawów nie został ostatnio zamknięty jak zwykle (na przykład zabrakło prądu).\n\n"
                           "Zachowała się kopia zestawu „%1” (%3) z %2. Otworzyć ją?\n\n"
                           "„Nie teraz” zostawia kopię do następnego uruchomienia.")
                .arg(name, QLocale(QLocale::Polish).toString(recovered->written, QStringLiteral("d.MM.yyyy, 'godz.' HH:mm")),
                    contentsInWords(recovered->set)),
            { QStringLiteral("Odzyskaj"), QStringLiteral("Nie teraz"), QStringLiteral("Usuń kopię") }, Recover, Later);
        if (answer == Discard)
            RecoveryCopy::discard(path);
        if (answer != Recover)
            continue;
        // Taken out before the set is moved into the document, as a moved-from set can't be relied
        // on to still hold them.
        const QStringList problems = recovered->set.problems;
        loadIntoDocument(*m_doc, std::move(recovered->set), recovered->filePath);
        // update() below removes the file of a document that counts as unmodified. The mark makes
        // it write the recovered set to this editor's own copy at once instead.
        m_doc->markUnsaved();
        RecoveryCopy::discard(path);
        m_copy->update();
        if (!problems.isEmpty())
            QMessageBox::warning(m_window, QStringLiteral("Nie wszystko odzyskano"), problems.join(u'\n'));
        m_window->statusBar()->showMessage(QStringLiteral("Odzyskano zestaw „%1”. Zapisz go, by zachować zmiany.").arg(name), 15000);
        return; // one set at a time; the others are offered at the next start
    }
}

} // namespace lumora::editor
