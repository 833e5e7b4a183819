// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtServices.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef LUMORA_HAVE_ALSA
#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <optional>
#include <type_traits>
#endif

namespace lumora::ui {

namespace {

class NoOutput final : public PcmOutput {
public:
    bool open(const WaveSound&) override { return false; }
    bool write(const char*, int) override { return false; }
    int pendingFrames() override { return 0; }
    void stop() override { }
    void close() override { }
};

#ifdef LUMORA_HAVE_ALSA
// ALSA would print its own complaints (no card, no configuration) to the
// terminal; a missing device is normal on school and build machines.
void quietAlsa(const char*, int, const char*, int, const char*, ...) { }

// ALSA's library, opened with the first sound rather than linked: a
// program that stays silent never loads it. Null when it can't be opened.
struct AlsaLibrary {
    decltype(&snd_lib_error_set_handler) lib_error_set_handler;
    decltype(&snd_pcm_open) pcm_open;
    decltype(&snd_pcm_nonblock) pcm_nonblock;
    decltype(&snd_pcm_set_params) pcm_set_params;
    decltype(&snd_pcm_writei) pcm_writei;
    decltype(&snd_pcm_recover) pcm_recover;
    decltype(&snd_pcm_frames_to_bytes) pcm_frames_to_bytes;
    decltype(&snd_pcm_delay) pcm_delay;
    decltype(&snd_pcm_drop) pcm_drop;
    decltype(&snd_pcm_close) pcm_close;

    static const AlsaLibrary* get()
    {
        static const std::optional<AlsaLibrary> library = open();
        return library ? &*library : nullptr;
    }

private:
    static std::optional<AlsaLibrary> open()
    {
        void* handle = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return std::nullopt;
        AlsaLibrary a {};
        bool found = true;
        auto bind = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(handle, name));
            found = found && function;
        };
        bind(a.lib_error_set_handler, "snd_lib_error_set_handler");
        bind(a.pcm_open, "snd_pcm_open");
        bind(a.pcm_nonblock, "snd_pcm_nonblock");
        bind(a.pcm_set_params, "snd_pcm_set_params");
        bind(a.pcm_writei, "snd_pcm_writei");
        bind(a.pcm_recover, "snd_pcm_recover");
        bind(a.pcm_frames_to_bytes, "snd_pcm_frames_to_bytes");
        bind(a.pcm_delay, "snd_pcm_delay");
        bind(a.pcm_drop, "snd_pcm_drop");
        bind(a.pcm_close, "snd_pcm_close");
        if (!found)
            return std::nullopt;
        a.lib_error_set_handler(quietAlsa);
        return a;
    }
};

class AlsaOutput final : public PcmOutput {
public:
    bool open(const WaveSound& w) override
    {
        m_alsa = AlsaLibrary::get();
        if (!m_alsa)
            return false;
        if (m_alsa->pcm_open(&m_pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
            m_pcm = nullptr;
            return false;
        }
        m_alsa->pcm_nonblock(m_pcm, 0);
        const snd_pcm_format_t format = w.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
        if (m_alsa->pcm_set_params(m_pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(w.channels),
                unsigned(w.sampleRate), 1, 100000)
            < 0) {
            close();
            return false;
        }
        return true;
    }
    bool write(const char* data, int frames) override
    {
        while (frames > 0) {
            snd_pcm_sframes_t n = m_alsa->pcm_writei(m_pcm, data, snd_pcm_uframes_t(frames));
            if (n < 0)
                n = m_alsa->pcm_recover(m_pcm, int(n), 1);
            if (n < 0)
                return false;
            frames -= int(n);
            data += n * m_alsa->pcm_frames_to_bytes(m_pcm, 1);
        }
        return true;
    }
    int pendingFrames() override
    {
        snd_pcm_sframes_t delay = 0;
        if (m_alsa->pcm_delay(m_pcm, &delay) < 0)
            return 0;
        return delay > 0 ? int(delay) : 0;
    }
    void stop() override { m_alsa->pcm_drop(m_pcm); }
    void close() override
    {
        if (m_pcm)
            m_alsa->pcm_close(m_pcm);
        m_pcm = nullptr;
    }
    ~AlsaOutput() override { close(); }

private:
    const AlsaLibrary* m_alsa = nullptr;
    snd_pcm_t* m_pcm = nullptr;
};
#endif

QString soundName(Sound s)
{
    return s == Sound::Plum ? QStringLiteral("Plum") : QStringLiteral("Plim");
}

} // namespace

std::unique_ptr<PcmOutput> makeSystemOutput()
{
#ifdef LUMORA_HAVE_ALSA
    return std::make_unique<AlsaOutput>();
#else
    return std::make_unique<NoOutput>();
#endif
}

// The worker plays one request at a time. Each request gets a number; a
// newer request makes the one playing stop at its next chunk.
struct ResourceSoundPlayer::Worker {
    std::mutex mutex;
    std::condition_variable wake, finished;
    std::shared_ptr<const WaveSound> pending;
    quint64 requested = 0; // number of the newest request
    quint64 done = 0; // every request up to this one has ended
    bool quit = false;
    OutputFactory factory;
    std::thread thread;

    explicit Worker(OutputFactory f)
        : factory(std::move(f))
    {
        thread = std::thread([this] { run(); });
    }
    ~Worker()
    {
        {
            std::lock_guard lock(mutex);
            quit = true;
        }
        wake.notify_all();
        thread.join();
    }

    quint64 submit(std::shared_ptr<const WaveSound> sound)
    {
        std::lock_guard lock(mutex);
        pending = std::move(sound);
        ++requested;
        wake.notify_all();
        return requested;
    }

    void waitFor(quint64 id)
    {
        std::unique_lock lock(mutex);
        finished.wait(lock, [&] { return done >= id || quit; });
    }

    bool superseded(quint64 id)
    {
        std::lock_guard lock(mutex);
        return requested != id || quit;
    }

    void run()
    {
        std::unique_ptr<PcmOutput> out = factory ? factory() : nullptr;
        if (!out)
            out = std::make_unique<NoOutput>();
        for (;;) {
            std::shared_ptr<const WaveSound> sound;
            quint64 id = 0;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return quit || pending; });
                if (quit)
                    break;
                sound = std::move(pending);
                pending.reset();
                id = requested;
            }
            playOne(*out, *sound, id);
            {
                std::lock_guard lock(mutex);
                done = id;
            }
            finished.notify_all();
        }
        finished.notify_all();
    }

    void playOne(PcmOutput& out, const WaveSound& w, quint64 id)
    {
        if (!out.open(w))
            return;
        constexpr int chunk = 256;
        const char* data = w.samples.constData();
        const int total = w.frames();
        bool stopped = false;
        for (int at = 0; at < total; at += chunk) {
            if (superseded(id)) {
                stopped = true;
                break;
            }
            const int n = std::min(chunk, total - at);
            if (!out.write(data + qsizetype(at) * w.frameBytes(), n)) {
                stopped = true;
                break;
            }
        }
        // Wait until the queued frames are heard, unless a newer sound comes.
        while (!stopped && out.pendingFrames() > 0) {
            if (superseded(id)) {
                stopped = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (stopped)
            out.stop();
        out.close();
    }
};

ResourceSoundPlayer::ResourceSoundPlayer(OutputFactory factory, QString folder)
    : m_folder(std::move(folder))
    , m_factory(std::move(factory))
{
}

ResourceSoundPlayer::~ResourceSoundPlayer() = default;

QString findSoundFile(const QString& folder, Sound sound)
{
    const QString wanted = soundName(sound) + QStringLiteral(".wav");
    const QStringList names = QDir(folder).entryList(QDir::Files);
    for (const QString& n : names)
        if (n.compare(wanted, Qt::CaseInsensitive) == 0)
            return QDir(folder).filePath(n);
    return {};
}

QString ResourceSoundPlayer::findSound(Sound sound) const
{
    return findSoundFile(m_folder, sound);
}

std::shared_ptr<const WaveSound> ResourceSoundPlayer::load(Sound sound)
{
    const int key = int(sound);
    if (m_cache.contains(key))
        return m_cache.value(key);
    std::shared_ptr<const WaveSound> result;
    const QString path = findSound(sound);
    QFile f(path);
    if (!path.isEmpty() && f.open(QIODevice::ReadOnly)) {
        Result<WaveSound> parsed = parseWave(f.readAll());
        if (parsed.ok())
            result = std::make_shared<const WaveSound>(std::move(parsed.value()));
    }
    m_cache.insert(key, result);
    return result;
}

void ResourceSoundPlayer::play(Sound sound, SoundMode mode)
{
    // A sound that cannot be found or read is skipped without a word.
    std::shared_ptr<const WaveSound> w = load(sound);
    if (!w || w->frames() == 0)
        return;
    // The worker and its sound device start with the first sound: a
    // program that stays silent holds neither.
    if (!m_worker)
        m_worker = std::make_unique<Worker>(std::move(m_factory));
    const quint64 id = m_worker->submit(std::move(w));
    if (mode == SoundMode::Sync)
        m_worker->waitFor(id);
}

} // namespace lumora::ui
