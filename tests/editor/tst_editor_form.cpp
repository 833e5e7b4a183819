// SPDX-License-Identifier: GPL-3.0-or-later
// The picture form of the editor's window offscreen: what the teacher's
// typing, keys and clicks do there.

#include "EditorWindow.h"
#include "PictureForm.h"
#include "RegionTiles.h"
#include "SetDocument.h"
#include "WindowFixtures.h"
#include "support/Typing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::editor;
using editortest::addPhotos;
using lumora::test::typeText;

class TestEditorForm : public QObject {
    Q_OBJECT

private slots:
    // Copies of unsaved work go to a test folder, not the user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void nameTurnsToCapitalsAsTyped();
    void tabGoesDownTheFormInOrder();
    void roomLeftCountsOnlyWhatIsTyped();
    void tileClickMarksRegion();
};

void TestEditorForm::nameTurnsToCapitalsAsTyped()
{
    QTemporaryDir dir;
    EditorWindow window;
    window.show();
    addPhotos(window, dir.path(), 1);
    QLineEdit* name = window.findChild<PictureForm*>()->nameEdit();
    name->setFocus();
    typeText(name, QStringLiteral("żółw błotny"));
    QCOMPARE(name->text(), QStringLiteral("ŻÓŁW BŁOTNY"));
    QCOMPARE(window.document()->at(0).name, QStringLiteral("ŻÓŁW BŁOTNY"));
    // Blanks typed at the end go when the field is left.
    typeText(name, QStringLiteral("  "));
    QMetaObject::invokeMethod(name, "editingFinished");
    QCOMPARE(window.document()->at(0).name, QStringLiteral("ŻÓŁW BŁOTNY"));
}

// Tab from the name goes down the form as it reads: the description, the
// eleven region tiles, then the photo's author, licence and source; the
// regions' shortcut lands on the first tile without marking it.
void TestEditorForm::tabGoesDownTheFormInOrder()
{
    QTemporaryDir dir;
    EditorWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    addPhotos(window, dir.path(), 1);
    auto* form = window.findChild<PictureForm*>();
    const QList<QWidget*> expected = form->tabChain();
    form->nameEdit()->setFocus();
    QCOMPARE(QApplication::focusWidget(), form->nameEdit());
    QList<QWidget*> order { form->nameEdit() };
    while (order.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.append(QApplication::focusWidget());
    }
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(order[i] == expected[i], qPrintable(QStringLiteral("stop %1 is %2").arg(i).arg(order[i]->toolTip())));
    QCOMPARE(expected.size(), 16);
    QCOMPARE(order[1], form->descriptionEdit());
    QCOMPARE(order[2], form->regionTiles()->tile(1));

    // Back from the first tile is the description, not the board.
    form->regionTiles()->tile(1)->setFocus();
    QTest::keyClick(form->regionTiles()->tile(1), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), form->descriptionEdit());

    // The focus goes straight to the tile: the board in between would be
    // what a screen reader names.
    form->nameEdit()->setFocus();
    QList<QWidget*> focused;
    const auto watch = connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* now) { focused.append(now); });
    QTest::keyClick(form->nameEdit(), Qt::Key_Z, Qt::AltModifier);
    disconnect(watch);
    QCOMPARE(focused, QList<QWidget*> { form->regionTiles()->tile(1) });
    QVERIFY(!window.document()->at(0).regions[0]);

    // A click between the tiles does the same.
    form->nameEdit()->setFocus();
    QVERIFY(!form->regionTiles()->childAt(QPoint(2, 2)));
    QTest::mouseClick(form->regionTiles(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(QApplication::focusWidget(), form->regionTiles()->tile(1));
    QVERIFY(!window.document()->at(0).regions[0]);
}

// A picture with nothing typed uses none of the caption's 300 characters;
// once a name is typed, the name, " - " and the description count.
void TestEditorForm::roomLeftCountsOnlyWhatIsTyped()
{
    QTemporaryDir dir;
    EditorWindow window;
    window.show();
    addPhotos(window, dir.path(), 1);
    auto* form = window.findChild<PictureForm*>();
    auto* room = form->findChild<QLabel*>(QStringLiteral("roomLeft"));
    QVERIFY(room);
    QVERIFY2(!room->text().contains(QStringLiteral("297")), qPrintable(room->text()));
    QVERIFY(room->text().contains(QStringLiteral("300")));
    form->nameEdit()->setFocus();
    typeText(form->nameEdit(), QStringLiteral("lis"));
    QCOMPARE(room->text(), QStringLiteral("Zostało 294 z 300 znaków, które pokazuje „Zwierzęta na kontynentach”."));
}

void TestEditorForm::tileClickMarksRegion()
{
    QTemporaryDir dir;
    EditorWindow window;
    window.show();
    addPhotos(window, dir.path(), 1);
    RegionTiles* tiles = window.findChild<RegionTiles*>();
    QTest::mouseClick(tiles->tile(5), Qt::LeftButton);
    tiles->tile(9)->setFocus();
    QTest::keyClick(tiles->tile(9), Qt::Key_Space);
    QCOMPARE(window.document()->at(0).regionCode(), QStringLiteral("00001000100"));
    QTest::mouseClick(tiles->tile(5), Qt::LeftButton);
    QCOMPARE(window.document()->at(0).regionCode(), QStringLiteral("00000000100"));
    window.action("undo")->trigger();
    QVERIFY(tiles->tile(5)->isChecked());
}

QTEST_MAIN(TestEditorForm)
#include "tst_editor_form.moc"
