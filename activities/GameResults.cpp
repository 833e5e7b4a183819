// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/GameResults.h"

namespace lumora {

GameResults::GameResults(ResultKind kind, QString activity)
    : m_kind(kind)
    , m_activity(std::move(activity))
{
}

void GameResults::start(const Services& services)
{
    m_running = true;
    m_startMs = services.results ? services.results->nowMs() : 0;
}

ResultRecord GameResults::finish(const Services& services, const QString& animal, bool solved) const
{
    ResultRecord r;
    r.kind = m_kind;
    r.activity = m_activity;
    r.animal = animal;
    r.solved = solved;
    if (services.results)
        r.gameSeconds = double(services.results->nowMs() - m_startMs) / 1000.0;
    return r;
}

void GameResults::record(const Services& services, ResultRecord result)
{
    if (!m_running)
        return;
    m_running = false;
    if (services.results && services.results->isOn())
        services.results->record(std::move(result));
}

} // namespace lumora
