// SPDX-License-Identifier: GPL-3.0-or-later
// What a word processor gives another program, for the end-to-end tests:
// the text of a file as text/plain and, when given, HTML as text/html, both
// put on the X clipboard (kept for as long as the program runs, as X wants)
// and dragged from the window "Tekst do przeciągnięcia" when the mouse
// button goes down on it.
//
// usage: lumora-text-source TEXT.txt [HTML.html]
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextStream>

namespace {

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QMimeData* mime(const QString& text, const QString& html)
{
    auto* m = new QMimeData;
    m->setText(text);
    if (!html.isEmpty())
        m->setHtml(html);
    return m;
}

class Source : public QLabel {
public:
    Source(QString text, QString html)
        : QLabel(QStringLiteral("Tekst do przeciągnięcia"))
        , m_text(std::move(text))
        , m_html(std::move(html))
    {
        setWindowTitle(QStringLiteral("Tekst do przeciągnięcia"));
        setAlignment(Qt::AlignCenter);
        resize(240, 120);
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* drag = new QDrag(this);
        drag->setMimeData(mime(m_text, m_html));
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        QTextStream(stdout) << "dropped " << int(done) << Qt::endl;
    }

private:
    QString m_text;
    QString m_html;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    const QString text = readText(args[1]);
    const QString html = args.size() > 2 ? readText(args[2]) : QString();
    QApplication::clipboard()->setMimeData(mime(text, html));
    Source source(text, html);
    source.move(760, 600);
    source.show();
    QTextStream(stdout) << "ready" << Qt::endl;
    return app.exec();
}
