// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ResultsRecorder.h"

#include "data/ResultsOutbox.h"

#include <QDeadlineTimer>
#include <QSysInfo>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace lumora {

// What the delivery thread shares with the recorder. The thread holds its
// own reference, so a delivery stuck on a hung share outlives the window
// without touching anything the program has already freed.
struct ResultsRecorder::Shared {
    std::mutex mutex;
    std::condition_variable idle;
    bool running = false;
    bool again = false;
    QString outboxFolder;
    QString target; // the results folder of the latest request
    ResultsRecorder::Deliver deliver = [](const QString& outbox, const QString& folder) { ResultsOutbox(outbox).deliverTo(folder); };
};

ResultsRecorder::ResultsRecorder()
    : m_shared(std::make_shared<Shared>())
    , m_random(std::random_device {}())
{
}

ResultsRecorder::~ResultsRecorder() = default;

void ResultsRecorder::configure(QString outboxFolder, std::function<QString()> resultsFolder, QString computer)
{
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->outboxFolder = std::move(outboxFolder);
    }
    m_resultsFolder = std::move(resultsFolder);
    m_computer = computer.isEmpty() ? QSysInfo::machineHostName() : std::move(computer);
}

void ResultsRecorder::setDeliver(Deliver deliver)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->deliver = std::move(deliver);
}

bool ResultsRecorder::isOn() const
{
    return m_resultsFolder && !m_resultsFolder().isEmpty();
}

qint64 ResultsRecorder::nowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ResultsRecorder::setCurrentSet(std::function<std::pair<QString, QString>()> currentSet)
{
    m_currentSet = std::move(currentSet);
}

void ResultsRecorder::record(ResultRecord result)
{
    if (!isOn())
        return;
    if (result.setName.isEmpty() && m_currentSet)
        std::tie(result.setName, result.setChecksum) = m_currentSet();
    if (!result.when.isValid()) {
        // With its offset from UTC, so that computers in one folder agree.
        const QDateTime now = QDateTime::currentDateTime();
        result.when = now.toOffsetFromUtc(now.offsetFromUtc());
    }
    if (result.computer.isEmpty())
        result.computer = m_computer;
    QString outboxFolder;
    {
        std::lock_guard lock(m_shared->mutex);
        outboxFolder = m_shared->outboxFolder;
    }
    const QString name = resultsFileName(result.when, result.computer, quint32(m_random()));
    const Status stored = ResultsOutbox(outboxFolder).store(result, name);
    m_lastProblem = stored ? QString() : stored.error().message;
    deliverWaiting();
}

void ResultsRecorder::deliverWaiting()
{
    if (!isOn())
        return;
    const QString target = m_resultsFolder();
    std::unique_lock lock(m_shared->mutex);
    if (m_shared->outboxFolder.isEmpty())
        return;
    m_shared->target = target;
    if (m_shared->running) {
        // The running delivery goes round once more and takes this too.
        m_shared->again = true;
        return;
    }
    m_shared->running = true;
    lock.unlock();
    std::thread([shared = m_shared] {
        std::unique_lock lock(shared->mutex);
        do {
            shared->again = false;
            const QString outbox = shared->outboxFolder;
            const QString target = shared->target;
            const Deliver deliver = shared->deliver;
            lock.unlock();
            deliver(outbox, target);
            lock.lock();
        } while (shared->again);
        shared->running = false;
        shared->idle.notify_all();
    }).detach();
}

bool ResultsRecorder::waitForDeliveries(int timeoutMs) const
{
    std::unique_lock lock(m_shared->mutex);
    return m_shared->idle.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !m_shared->running; });
}

} // namespace lumora
