// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtSpeech.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace lumora;

// A speech service that takes connections and never answers: what a hung
// speech-dispatcher looks like to its clients.
class SilentService {
public:
    explicit SilentService(const QString& path)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray p = QFile::encodeName(path);
        std::memcpy(address.sun_path, p.constData(), size_t(std::min<qsizetype>(p.size(), sizeof address.sun_path - 1)));
        ok = ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(m_fd, 8) == 0;
    }
    ~SilentService() { ::close(m_fd); }
    bool ok = false;

    // Whether a client connects within the time given; one that does is
    // turned away at once.
    bool connectionArrives(int ms)
    {
        pollfd p { m_fd, POLLIN, 0 };
        if (::poll(&p, 1, ms) <= 0)
            return false;
        const int client = ::accept(m_fd, nullptr, nullptr);
        if (client >= 0)
            ::close(client);
        return true;
    }

private:
    int m_fd = -1;
};

// The threads of this process.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

class TestSpeechService : public QObject {
    Q_OBJECT
private slots:
    // A service that hangs: the window's side gives up on it, says so, fails
    // every reading at once without waiting, and can still be ended.
    void hangingServiceIsGivenUpOn()
    {
        QTemporaryDir dir;
        const QString socket = dir.filePath(QStringLiteral("speechd.sock"));
        auto service = std::make_unique<SilentService>(socket);
        QVERIFY(service->ok);
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(socket));
        // A session bus that only notes who comes to it.
        const QString busSocket = dir.filePath(QStringLiteral("bus.sock"));
        SilentService bus(busSocket);
        QVERIFY(bus.ok);
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(busSocket));

        const int threadsBefore = threadCount();
        auto speech = std::make_unique<ui::QtSpeech>();
        int changes = 0;
        speech->setStateHandler([&] { ++changes; });
        QElapsedTimer clock;
        clock.start();
        speech->start();
        QCOMPARE(speech->state(), SpeechState::Starting);
        QTRY_COMPARE_WITH_TIMEOUT(speech->state(), SpeechState::NotResponding, ui::QtSpeech::StartTimeoutMs + 3000);
        QCOMPARE(changes, 1);

        bool ended = false;
        SpeechEnd how = SpeechEnd::Finished;
        speech->say(QStringLiteral("Pytanie"), [&](SpeechEnd e) { ended = true; how = e; });
        QVERIFY(!ended); // never inside say
        QTRY_VERIFY_WITH_TIMEOUT(ended, 1000);
        QCOMPARE(how, SpeechEnd::Failed);

        // The thread stuck in the service does not hold the program's end.
        clock.restart();
        speech.reset();
        QVERIFY(clock.elapsed() < 3000);

        // When the service lets go of the thread given up on, that thread
        // starts nothing more: reaching the bus while the process ends
        // crashed it.
        service.reset();
        QVERIFY(!bus.connectionArrives(2000));
        // And it ends, its thread with it.
        QTRY_COMPARE_WITH_TIMEOUT(threadCount(), threadsBefore, 5000);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_GUILESS_MAIN(TestSpeechService)
#include "tst_speech_service.moc"
