// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds go to Windows' PlaySound straight from memory, waiting where
// the quiz waits; the screen reader is found through Windows' own flag.
#include "ui/QtServices.h"
#include "ui/ScreenReaderWatch.h"
#include "ui/WindowsDesktop.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <windows.h>
#include <mmsystem.h>

using namespace lumora;
using namespace lumora::ui;

namespace {

struct Call {
    QByteArray wave; // what PlaySound could read at the address, up to the WAVE's size
    const void* address;
    unsigned flags;
};

// Stands in for PlaySound and keeps what it was given.
struct Recorder {
    QList<Call> calls;
    WindowsSoundPlayer::PlayFunction function()
    {
        return [this](const void* wave, unsigned flags) {
            QByteArray bytes;
            if (wave && flags & SND_MEMORY) {
                // A RIFF file tells its own length after the first 4 bytes.
                const auto* p = static_cast<const char*>(wave);
                quint32 size = 0;
                std::memcpy(&size, p + 4, 4);
                bytes = QByteArray(p, qsizetype(size) + 8);
            }
            calls.append({ bytes, wave, flags });
            return true;
        };
    }
};

QByteArray resource(const QString& name)
{
    QFile f(QStringLiteral(":/res/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Windows' flag, put back as it was when the test ends.
class ScreenReaderFlag {
public:
    ScreenReaderFlag() { ::SystemParametersInfoW(SPI_GETSCREENREADER, 0, &m_saved, 0); }
    ~ScreenReaderFlag() { set(m_saved); }
    static bool set(BOOL on) { return ::SystemParametersInfoW(SPI_SETSCREENREADER, on, nullptr, SPIF_SENDCHANGE); }

private:
    BOOL m_saved = FALSE;
};

} // namespace

class TestWindowsDesktop : public QObject {
    Q_OBJECT

private slots:
    void playModes_data()
    {
        QTest::addColumn<int>("sound");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("file");
        QTest::addColumn<unsigned>("flags");
        QTest::newRow("Plum, the quiz waits") << int(Sound::Plum) << int(SoundMode::Sync) << "Plum.wav"
                                              << unsigned(SND_MEMORY | SND_NODEFAULT | SND_SYNC);
        QTest::newRow("Plim, elsewhere") << int(Sound::Plim) << int(SoundMode::Async) << "Plim.wav"
                                         << unsigned(SND_MEMORY | SND_NODEFAULT | SND_ASYNC);
    }
    // The whole WAVE resource goes to Windows from memory, with the wait
    // the caller asked for; no sound of Windows' own stands in for it.
    void playModes()
    {
        QFETCH(int, sound);
        QFETCH(int, mode);
        QFETCH(QString, file);
        QFETCH(unsigned, flags);
        Recorder recorder;
        WindowsSoundPlayer player(recorder.function());
        player.play(Sound(sound), SoundMode(mode));
        QCOMPARE(recorder.calls.size(), 1);
        QCOMPARE(recorder.calls[0].flags, flags);
        QCOMPARE(recorder.calls[0].wave, resource(file));
    }

    // An asynchronous sound is read from memory while it plays: every
    // request plays from the same bytes, which live as long as the player,
    // and the player stops the sound before they go.
    void asynchronousSoundKeepsItsMemory()
    {
        Recorder recorder;
        {
            WindowsSoundPlayer player(recorder.function());
            player.play(Sound::Plim, SoundMode::Async);
            player.play(Sound::Plum, SoundMode::Async);
            player.play(Sound::Plim, SoundMode::Async);
            QCOMPARE(recorder.calls.size(), 3);
            QCOMPARE(recorder.calls[0].address, recorder.calls[2].address);
            QVERIFY(recorder.calls[0].address != recorder.calls[1].address);
        }
        QCOMPARE(recorder.calls.size(), 4);
        QCOMPARE(recorder.calls[3].address, nullptr);
    }

    void missingOrBrokenSoundIsSilent()
    {
        QTemporaryDir dir;
        QFile broken(dir.filePath("plum.WAV"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("RIFF\x04\x00\x00\x00WAVE");
        broken.close();
        Recorder recorder;
        WindowsSoundPlayer player(recorder.function(), dir.path());
        player.play(Sound::Plum, SoundMode::Sync); // there, but no sound in it
        player.play(Sound::Plim, SoundMode::Async); // not there
        QVERIFY(recorder.calls.isEmpty());
    }

    // A sound file found whatever its letter case, as on Linux.
    void soundFoundIgnoringCase()
    {
        QTemporaryDir dir;
        QVERIFY(QFile::copy(QStringLiteral(":/res/Plum.wav"), dir.filePath("PLUM.wav")));
        Recorder recorder;
        WindowsSoundPlayer player(recorder.function(), dir.path());
        player.play(Sound::Plum, SoundMode::Sync);
        QCOMPARE(recorder.calls.size(), 1);
        QCOMPARE(recorder.calls[0].wave, resource("Plum.wav"));
    }

    void screenReaderFlag()
    {
        ScreenReaderFlag saved;
        QVERIFY(ScreenReaderFlag::set(TRUE));
        QVERIFY(screenReaderRunning());
        QVERIFY(ScreenReaderFlag::set(FALSE));
        QVERIFY(!screenReaderRunning());
    }

    // The watch the program uses tells a screen reader that starts or ends
    // while it runs, once each.
    void watchFollowsTheFlag()
    {
        ScreenReaderFlag saved;
        QVERIFY(ScreenReaderFlag::set(FALSE));
        ScreenReaderWatch watch;
        QList<bool> told;
        watch.setHandler([&](bool running) { told.append(running); });
        watch.start();
        QVERIFY(!watch.running());
        QVERIFY(ScreenReaderFlag::set(TRUE));
        QTRY_VERIFY_WITH_TIMEOUT(watch.running(), 3 * ScreenReaderWatch::PollMs);
        QVERIFY(ScreenReaderFlag::set(FALSE));
        QTRY_VERIFY_WITH_TIMEOUT(!watch.running(), 3 * ScreenReaderWatch::PollMs);
        QCOMPARE(told, (QList<bool> { true, false }));
    }
};

QTEST_GUILESS_MAIN(TestWindowsDesktop)
#include "tst_windows_desktop.moc"
