// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtServices.h"
#include "ui/WaveFile.h"

#include <QtTest>
#include <atomic>
#include <mutex>
#include <thread>

using namespace lumora;
using namespace lumora::ui;

namespace {

QByteArray fixture()
{
    QFile f(QStringLiteral(LUMORA_UI_FIXTURES "/tiny.wav"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// What the sound worker did with its device.
struct OutputLog {
    std::mutex m;
    int opens = 0, stops = 0, closes = 0;
    QList<int> framesPerSound;
};

struct FakeOutput final : PcmOutput {
    std::shared_ptr<OutputLog> log;
    int writeDelayMs = 0;
    bool device = true;
    bool open(const WaveSound&) override
    {
        std::lock_guard l(log->m);
        ++log->opens;
        log->framesPerSound.append(0);
        return device;
    }
    bool write(const char*, int frames) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(writeDelayMs));
        std::lock_guard l(log->m);
        log->framesPerSound.last() += frames;
        return true;
    }
    int pendingFrames() override { return 0; }
    void stop() override
    {
        std::lock_guard l(log->m);
        ++log->stops;
    }
    void close() override
    {
        std::lock_guard l(log->m);
        ++log->closes;
    }
};

ResourceSoundPlayer::OutputFactory fakeFactory(std::shared_ptr<OutputLog> log, int delayMs, bool device = true)
{
    return [=] {
        auto out = std::make_unique<FakeOutput>();
        out->log = log;
        out->writeDelayMs = delayMs;
        out->device = device;
        return out;
    };
}

bool waitUntil(const std::function<bool()>& cond)
{
    for (int i = 0; i < 500 && !cond(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return cond();
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(!fixture().isEmpty());
        // Stored in capitals: the player must still find it as "Plum".
        QFile f(m_dir.filePath(QStringLiteral("PLUM.WAV")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(fixture());
    }

    void parsesTheFixture()
    {
        Result<WaveSound> w = parseWave(fixture());
        QVERIFY(w.ok());
        QCOMPARE(w->channels, 1);
        QCOMPARE(w->sampleRate, 11025);
        QCOMPARE(w->bitsPerSample, 8);
        QCOMPARE(w->frames(), 300);
    }

    void refusesBrokenWaves_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = fixture();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not riff") << QByteArray("RIFX").append(good.mid(4));
        QTest::newRow("truncated data") << good.left(good.size() - 50);
        QByteArray notPcm = good;
        notPcm[20] = 3; // format tag: floating point
        QTest::newRow("not pcm") << notPcm;
        QByteArray noData = good.left(36);
        QTest::newRow("no data chunk") << noData;
        QByteArray bits = good;
        bits[34] = 12;
        QTest::newRow("12 bits") << bits;
    }
    void refusesBrokenWaves()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!parseWave(bytes).ok());
    }

    void findsTheSoundIgnoringCase()
    {
        ResourceSoundPlayer player(fakeFactory(std::make_shared<OutputLog>(), 0), m_dir.path());
        QCOMPARE(QFileInfo(player.findSound(Sound::Plum)).fileName(), QStringLiteral("PLUM.WAV"));
        QVERIFY(player.findSound(Sound::Plim).isEmpty());
    }

    void syncReturnsWhenTheWholeSoundIsPlayed()
    {
        auto log = std::make_shared<OutputLog>();
        ResourceSoundPlayer player(fakeFactory(log, 5), m_dir.path());
        player.play(Sound::Plum, SoundMode::Sync);
        std::lock_guard l(log->m);
        QCOMPARE(log->opens, 1);
        QCOMPARE(log->framesPerSound, QList<int> { 300 });
        QCOMPARE(log->stops, 0);
        QCOMPARE(log->closes, 1);
    }

    void newAsyncRequestStopsTheOnePlaying()
    {
        auto log = std::make_shared<OutputLog>();
        // 256 frames per chunk, 40 ms each: the first sound is still playing
        // when the second request comes.
        ResourceSoundPlayer player(fakeFactory(log, 40), m_dir.path());
        player.play(Sound::Plum, SoundMode::Async);
        QVERIFY(waitUntil([&] { std::lock_guard l(log->m); return log->opens == 1; }));
        player.play(Sound::Plum, SoundMode::Async);
        QVERIFY(waitUntil([&] { std::lock_guard l(log->m); return log->closes == 2; }));
        std::lock_guard l(log->m);
        QCOMPARE(log->stops, 1);
        QVERIFY(log->framesPerSound[0] < 300);
        QCOMPARE(log->framesPerSound[1], 300);
    }

    void missingSoundOrDeviceIsSilent()
    {
        auto log = std::make_shared<OutputLog>();
        {
            ResourceSoundPlayer player(fakeFactory(log, 0), m_dir.path());
            player.play(Sound::Plim, SoundMode::Sync); // no Plim in the folder
        }
        QCOMPARE(log->opens, 0);

        auto noDevice = std::make_shared<OutputLog>();
        ResourceSoundPlayer player(fakeFactory(noDevice, 0, false), m_dir.path());
        player.play(Sound::Plum, SoundMode::Sync);
        player.play(Sound::Plum, SoundMode::Async);
        std::lock_guard l(noDevice->m);
        QCOMPARE(noDevice->framesPerSound.value(0), 0);
    }
};

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
