// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of the nine windows fits its control in the font the
// program really draws it with: Liberation Sans, the font the layout was
// made for, also where the system has no copy of it. The check runs in a
// child process ("--check") twice: with the system's fonts, and with a
// font configuration that offers DejaVu Sans alone.

#include "shell/ProgramState.h"
#include "shell/ProgramWindows.h"
#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "support/NoShellData.h"
#include "ui/CheckBox.h"
#include "ui/ColorButton.h"
#include "ui/Label.h"
#include "ui/ProgramFont.h"

#include <QApplication>
#include <QFontInfo>
#include <QLayout>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;

namespace {

QString where(const QWidget* w)
{
    return w->window()->objectName() + "." + w->objectName();
}

// The captions that don't fit, one line each, and the families in use.
QStringList problems()
{
    QStringList out;
    for (bool bold : { false, true }) {
        const QFontInfo info(ui::programFont(11, bold));
        if (info.family() != ui::kProgramFontFamily)
            out << QStringLiteral("font %1 drawn in %2").arg(bold ? "bold" : "regular", info.family());
    }
    test::FakeServices fakes;
    test::NoShellData data;
    program().services = fakes.services();
    shell::ProgramWindows w = shell::createWindows(fakes.services(), &data);
    std::unique_ptr<shell::TForm1> form1(w.Form1);
    QList<QWidget*> all = form1->findChildren<QWidget*>();
    for (QWidget* top : QApplication::topLevelWidgets())
        all += top->findChildren<QWidget*>();
    // The radio groups place their items when first shown: place them now.
    for (QWidget* c : all)
        if (c->layout())
            c->layout()->activate();
    for (QWidget* c : all) {
        if (QFontInfo(c->font()).family() != ui::kProgramFontFamily && (qobject_cast<ui::Label*>(c)
                || qobject_cast<ui::ColorButton*>(c) || qobject_cast<QAbstractButton*>(c)))
            out << QStringLiteral("%1 drawn in %2").arg(where(c), QFontInfo(c->font()).family());
        const QFontMetrics fm(c->font());
        if (auto* l = qobject_cast<ui::Label*>(c); l && !l->caption().isEmpty()) {
            const QRect need = fm.boundingRect(QRect(QPoint(), QSize(l->width(), 10000)),
                l->wordWrap() ? Qt::TextWordWrap : 0, l->caption());
            if (need.width() > l->width() || need.height() > l->height())
                out << QStringLiteral("%1 \"%2\" needs %3 x %4 in %5 x %6")
                           .arg(where(l), l->caption())
                           .arg(need.width())
                           .arg(need.height())
                           .arg(l->width())
                           .arg(l->height());
        } else if (auto* b = qobject_cast<ui::ColorButton*>(c)) {
            if (fm.horizontalAdvance(b->caption()) + 4 > b->width())
                out << QStringLiteral("%1 \"%2\" is wider than the button").arg(where(b), b->caption());
        } else if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->text().isEmpty()) {
            if (b->sizeHint().width() > b->width() && b->width() > 0 && b->isVisibleTo(b->window()))
                out << QStringLiteral("%1 \"%2\" needs %3 of %4 pixels")
                           .arg(where(b), b->text())
                           .arg(b->sizeHint().width())
                           .arg(b->width());
        }
    }
    program().services = {};
    return out;
}

int checkChild()
{
    int argc = 1;
    char name[] = "tst_fonts";
    char* argv[] = { name, nullptr };
    QApplication app(argc, argv);
    if (!ui::installProgramFont()) {
        std::fputs("the program font is missing\n", stdout);
        return 1;
    }
    const QStringList found = problems();
    for (const QString& p : found)
        std::fprintf(stdout, "%s\n", p.toUtf8().constData());
    return found.isEmpty() ? 0 : 1;
}

} // namespace

class TestFonts : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void captionsFit_data()
    {
        QTest::addColumn<bool>("systemFonts");
        QTest::newRow("the system's fonts") << true;
        QTest::newRow("DejaVu Sans alone") << false;
    }
    void captionsFit()
    {
        QFETCH(bool, systemFonts);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!systemFonts) {
            QFile config(m_dir.filePath(QStringLiteral("fonts.conf")));
            QVERIFY(config.open(QIODevice::WriteOnly));
            config.write(QStringLiteral(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>%1</cachedir>
</fontconfig>
)")
                             .arg(m_dir.filePath(QStringLiteral("cache")))
                             .toUtf8());
            config.close();
            env.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
        }
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--check") });
        QVERIFY(child.waitForFinished(60000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
            qPrintable(out + QString::fromUtf8(child.readAllStandardError())));
    }
};

int main(int argc, char** argv)
{
    if (argc == 2 && QByteArray(argv[1]) == "--check")
        return checkChild();
    QApplication app(argc, argv);
    TestFonts t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_fonts.moc"
