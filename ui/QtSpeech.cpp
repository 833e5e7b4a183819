// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtSpeech.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QThread>
#include <atomic>
#include <utility>

namespace lumora::ui {

namespace {

// Windows' own speech (SAPI), speech-dispatcher elsewhere.
#ifdef Q_OS_WIN
const QString kEngine = QStringLiteral("sapi");
#else
const QString kEngine = QStringLiteral("speechd");
#endif

} // namespace

// Lives on the speech thread and owns the QTextToSpeech object there. It
// tells the window's side what happens through queued signals.
class SpeechWorker final : public QObject {
    Q_OBJECT
public:
    void start()
    {
        m_tts = new QTextToSpeech(kEngine, this);
        // The speechd engine reports from speech-dispatcher's own thread.
        connect(m_tts, &QTextToSpeech::stateChanged, this, &SpeechWorker::ttsState, Qt::QueuedConnection);
        const SpeechState state = chooseVoice();
        // A worker given up on while the service held it must not start
        // anything new: the process may be ending, and reaching the session
        // bus then races the bus library's own teardown.
        if (m_abandoned)
            return;
        emit stateKnown(int(state));
    }

    // Called from the window's thread when it stops waiting for this one.
    void abandon() { m_abandoned = true; }

    void say(quint64 serial, const QString& text)
    {
        if (!m_tts)
            return;
        m_serial = serial;
        // The engine's next "ready" may still be that of the reading this
        // one cuts short; this reading has ended only after it has begun.
        m_awaitBegin = true;
        m_tts->say(text);
        emit handedOver(serial);
    }

    void stop()
    {
        m_serial = 0;
        if (m_tts)
            m_tts->stop();
    }

signals:
    void stateKnown(int state);
    void handedOver(quint64 serial);
    void begun(quint64 serial);
    void ended(quint64 serial, bool finished);

private:
    SpeechState chooseVoice()
    {
        if (m_tts->engine() != kEngine)
            return SpeechState::NoService;
        const QList<QLocale> locales = m_tts->availableLocales();
        if (locales.isEmpty())
            return SpeechState::NoService;
        for (const QLocale& locale : locales) {
            if (locale.language() != QLocale::Polish)
                continue;
            m_tts->setLocale(locale);
            if (m_tts->locale().language() == QLocale::Polish)
                return SpeechState::Ready;
        }
        return SpeechState::NoPolishVoice;
    }

    void ttsState(QTextToSpeech::State state)
    {
        if (!m_serial)
            return;
        if (state == QTextToSpeech::Speaking && m_awaitBegin) {
            m_awaitBegin = false;
            emit begun(m_serial);
        } else if (state == QTextToSpeech::Ready && !m_awaitBegin) {
            emit ended(std::exchange(m_serial, 0), true);
        } else if (state == QTextToSpeech::Error) {
            emit ended(std::exchange(m_serial, 0), false);
        }
    }

    QTextToSpeech* m_tts = nullptr;
    quint64 m_serial = 0;
    bool m_awaitBegin = false;
    std::atomic_bool m_abandoned { false };
};

QtSpeech::QtSpeech(QObject* parent)
    : QObject(parent)
{
    for (QTimer* t : { &m_startWatch, &m_beginWatch, &m_endWatch })
        t->setSingleShot(true);
    connect(&m_startWatch, &QTimer::timeout, this, [this] {
        if (m_state == SpeechState::Starting)
            setState(SpeechState::NotResponding);
    });
    connect(&m_beginWatch, &QTimer::timeout, this, [this] {
        // The service took no notice of the text: the reading has failed,
        // and until the service shows signs of life nothing more is read.
        endReading(SpeechEnd::Failed);
        setState(SpeechState::NotResponding);
    });
    connect(&m_endWatch, &QTimer::timeout, this, [this] { endReading(SpeechEnd::Failed); });
}

QtSpeech::~QtSpeech()
{
    if (!m_thread)
        return;
    // The worker lives until its thread has finished, which cannot happen
    // before quit() below.
    m_worker->abandon();
    m_thread->quit();
    if (m_thread->wait(1000)) {
        delete m_thread;
        return;
    }
    // A thread held by a hanging service is not waited for: it goes when
    // the service lets it go, or with the process.
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
}

void QtSpeech::start()
{
    if (m_thread)
        return;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("speech"));
    m_worker = new SpeechWorker;
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &SpeechWorker::stateKnown, this, &QtSpeech::workerState);
    connect(m_worker, &SpeechWorker::begun, this, &QtSpeech::begun);
    connect(m_worker, &SpeechWorker::ended, this, &QtSpeech::workerEnded);
    connect(m_worker, &SpeechWorker::handedOver, this, [this](quint64 serial) {
        if (serial == m_serial && m_handedOver)
            m_handedOver(double(m_since.nsecsElapsed()) / 1e6);
    });
    m_thread->start(QThread::LowPriority);
    m_startWatch.start(StartTimeoutMs);
    QMetaObject::invokeMethod(m_worker, &SpeechWorker::start, Qt::QueuedConnection);
}

void QtSpeech::setState(SpeechState s)
{
    if (s == m_state)
        return;
    m_state = s;
    if (m_stateChanged)
        m_stateChanged();
}

void QtSpeech::workerState(int s)
{
    m_startWatch.stop();
    setState(SpeechState(s));
}

void QtSpeech::say(const QString& text, Ended ended)
{
    if (m_state != SpeechState::Ready || !m_worker) {
        // Nothing can be read: the reading fails at once, though never
        // inside say.
        QTimer::singleShot(0, this, [ended = std::move(ended)] {
            if (ended)
                ended(SpeechEnd::Failed);
        });
        return;
    }
    static quint64 next = 0;
    const quint64 serial = ++next;
    m_serial = serial;
    m_ended = std::move(ended);
    m_length = text.size();
    m_since.start();
    m_endWatch.stop();
    m_beginWatch.start(BeginTimeoutMs);
    SpeechWorker* worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, serial, text] { worker->say(serial, text); }, Qt::QueuedConnection);
}

void QtSpeech::stop()
{
    m_serial = 0;
    m_ended = {};
    m_beginWatch.stop();
    m_endWatch.stop();
    if (SpeechWorker* worker = m_worker)
        QMetaObject::invokeMethod(worker, [worker] { worker->stop(); }, Qt::QueuedConnection);
}

void QtSpeech::begun(quint64 serial)
{
    if (m_state == SpeechState::NotResponding)
        setState(SpeechState::Ready);
    if (serial != m_serial)
        return;
    m_beginWatch.stop();
    m_endWatch.start(endTimeoutMs(m_length));
}

void QtSpeech::workerEnded(quint64 serial, bool finished)
{
    if (m_state == SpeechState::NotResponding && finished)
        setState(SpeechState::Ready);
    if (serial == m_serial)
        endReading(finished ? SpeechEnd::Finished : SpeechEnd::Failed);
}

void QtSpeech::endReading(SpeechEnd how)
{
    const bool cutShort = how == SpeechEnd::Failed && m_serial != 0;
    m_serial = 0;
    m_beginWatch.stop();
    m_endWatch.stop();
    // A reading given up on must not go on speaking over the next one.
    if (cutShort && m_worker) {
        SpeechWorker* worker = m_worker;
        QMetaObject::invokeMethod(worker, [worker] { worker->stop(); }, Qt::QueuedConnection);
    }
    if (auto ended = std::exchange(m_ended, {}))
        ended(how);
}

} // namespace lumora::ui

#include "QtSpeech.moc"
