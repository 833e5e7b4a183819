// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the windows both programs open (the edits' context
// menu, message boxes' standard buttons, the file dialog, key names in
// menus) are Polish once Qt's translations are loaded as the programs load
// them: no English word of them is left for a pupil or a teacher to read.

#include "ui/QtTranslations.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora::ui;

namespace {

// The English texts of Qt's standard menus, buttons and dialogs, as Qt
// shows them untranslated (without "&" and the shortcut after a tab).
// "OK" reads the same in Polish, and so do keys named as their keycaps are
// labelled on Polish keyboards too ("Del", "Esc", "PgUp", "Backspace").
const QStringList kEnglish = {
    "Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All", // an edit's menu
    "Cancel", "Yes", "No", "Save", "Discard", "Close", "Open", "Apply", "Abort", "Retry", "Ignore",
    "Look in:", "File name:", "Files of type:", "Back", "Forward", "Parent Directory", "Create New Folder",
    "List View", "Detail View", "Name", "Size", "Type", "Date Modified", "Choose", // the file dialog
    "Ctrl+Up", "Ctrl+Down", "Space", // key names
};

QString plain(QString text)
{
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

// Every text a window shows in its labels, buttons and menus.
QStringList textsOf(QWidget* w)
{
    QStringList texts;
    for (QLabel* l : w->findChildren<QLabel*>())
        texts << plain(l->text());
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        texts << plain(b->text());
    for (QAction* a : w->findChildren<QAction*>())
        texts << plain(a->text()) << a->shortcut().toString(QKeySequence::NativeText);
    for (QAction* a : w->actions())
        texts << plain(a->text()) << a->shortcut().toString(QKeySequence::NativeText);
    return texts;
}

QStringList english(const QStringList& texts)
{
    QStringList found;
    for (const QString& t : texts)
        if (kEnglish.contains(t))
            found << t;
    found.removeDuplicates();
    return found;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(loadQtPolish(*qApp), "qt6-translations-l10n is not installed"); }

    // Under a system language other than Polish (the tests run under C or
    // C.UTF-8) the file dialogs' sizes, dates and type names are Polish.
    void numbersDatesAndFileTypesArePolish()
    {
        const QLocale locale;
        QCOMPARE(locale.language(), QLocale::Polish);
        QCOMPARE(locale.formattedDataSize(3754000), QStringLiteral("3,58 MiB"));
        QCOMPARE(locale.toString(QDate(2027, 1, 4), QStringLiteral("d MMM yyyy")), QStringLiteral("4 sty 2027"));
        const QString jpeg = QMimeDatabase().mimeTypeForName(QStringLiteral("image/jpeg")).comment();
        QVERIFY2(!jpeg.contains(QStringLiteral("image"), Qt::CaseInsensitive), qPrintable(jpeg));
    }

    // What the file dialog lists: a file's size, type and date as its model
    // writes them.
    void fileDialogListsInPolish()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows gives Qt's file dialogs sizes and dates in its own regional format");
#endif
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("zdjecie.jpg")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(3754000, 'x'));
        QVERIFY(f.setFileTime(QDateTime(QDate(2027, 1, 4), QTime(13, 5)), QFileDevice::FileModificationTime));
        f.close();
        QFileSystemModel model;
        model.setRootPath(dir.path());
        QModelIndex file;
        QTRY_VERIFY((file = model.index(f.fileName())).isValid());
        QTRY_COMPARE(model.index(file.row(), 1, file.parent()).data().toString(), QStringLiteral("3,58 MiB"));
        QCOMPARE(model.index(file.row(), 2, file.parent()).data().toString(), QStringLiteral("Obraz JPEG"));
        QCOMPARE(model.index(file.row(), 3, file.parent()).data().toString(), QStringLiteral("4.01.2027 13:05"));
        QCOMPARE(QLocale::system().formattedDataSize(824), QStringLiteral("824 bajty"));
    }

    void editMenuIsPolish()
    {
        QLineEdit edit(QStringLiteral("LIS"));
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        const QStringList texts = textsOf(menu.get());
        QVERIFY(!texts.isEmpty());
        QCOMPARE(english(texts), QStringList());
    }

    void messageBoxButtonsArePolish()
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Lumora"), QStringLiteral("Zapisać?"),
            QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No | QMessageBox::Save
                | QMessageBox::Discard | QMessageBox::Close);
        QCOMPARE(english(textsOf(&box)), QStringList());
    }

    void fileDialogIsPolish()
    {
        QFileDialog dialog(nullptr, QStringLiteral("Dodaj zdjęcia"), QDir::tempPath());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QStringList texts = textsOf(&dialog);
        QCOMPARE(english(texts), QStringList());
        dialog.hide();
    }

    void keyNamesInMenusArePolish()
    {
        for (const QKeySequence& keys :
            { QKeySequence(Qt::CTRL | Qt::Key_Up), QKeySequence(Qt::CTRL | Qt::Key_Down), QKeySequence(Qt::Key_Space) }) {
            const QString name = keys.toString(QKeySequence::NativeText);
            QVERIFY2(!kEnglish.contains(name), qPrintable(name));
        }
    }
};

// As the programs start, under a system language other than Polish.
int main(int argc, char** argv)
{
    qunsetenv("LC_ALL");
    qunsetenv("LC_NUMERIC");
    qunsetenv("LC_TIME");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", "C.UTF-8");
    usePolishFormats();
    QApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_translations.moc"
