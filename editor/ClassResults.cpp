// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassResults.h"

#include "packing/CaptionRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace lumora::editor {

namespace {

struct QuestionTally {
    QuestionSummary summary;
    QHash<QString, int> wrongAnswers;
    double secondsSum = 0;
    int timed = 0;
    int order = 0; // first seen, for a stable order among equals
};

struct PupilTally {
    int series = 0;
    int gradeSum = 0;
    QHash<QString, int> wrong;
};

QString csvField(const QString& text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString csvNumber(double value)
{
    // A decimal comma, as Polish spreadsheets read numbers.
    return QString::number(value, 'f', 1).replace(u'.', u',');
}

QStringList topKeys(const QHash<QString, int>& counts, int most)
{
    QList<QPair<QString, int>> items;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        items.append({ it.key(), it.value() });
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.second != b.second ? a.second > b.second : a.first < b.first; });
    QStringList keys;
    for (int i = 0; i < items.size() && i < most; ++i)
        keys.append(items[i].first);
    return keys;
}

} // namespace

ResultsScan scanResultsFolder(const QString& folder, const std::function<void(int, int)>& progress, const std::atomic_bool* cancel)
{
    ResultsScan scan;
    const QDir dir(folder);
    if (!dir.exists()) {
        scan.problem = QStringLiteral("%1: nie ma takiego folderu").arg(folder);
        return scan;
    }
    QStringList names;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        if (isResultsFileName(name))
            names.append(name);
    const int total = int(names.size());
    for (int i = 0; i < total; ++i) {
        if (cancel && cancel->load()) {
            scan.cancelled = true;
            return scan;
        }
        if (progress && i % 50 == 0)
            progress(i, total);
        QFile file(dir.filePath(names[i]));
        // The size is looked at before anything is read, so an enormous file
        // costs nothing.
        if (QFileInfo(file).size() > MaxResultsFileBytes || !file.open(QIODevice::ReadOnly)) {
            ++scan.skipped;
            continue;
        }
        Result<ResultRecord> r = parseResults(file.read(MaxResultsFileBytes + 1));
        if (!r) {
            ++scan.skipped;
            continue;
        }
        scan.records.append(std::move(r.value()));
    }
    if (progress)
        progress(total, total);
    return scan;
}

QString skippedFilesText(int skipped)
{
    if (skipped <= 0)
        return {};
    return QStringLiteral("Pominięto %1, %2 nie da się odczytać.")
        .arg(packing::polishCount(skipped, QStringLiteral("plik"), QStringLiteral("pliki"), QStringLiteral("plików")),
             skipped == 1 ? QStringLiteral("którego") : QStringLiteral("których"));
}

QList<ResultsSet> resultsSets(const QList<ResultRecord>& records)
{
    QList<ResultsSet> sets;
    for (const ResultRecord& r : records) {
        const QDate day = r.when.date();
        auto it = std::find_if(sets.begin(), sets.end(), [&](const ResultsSet& s) { return s.name == r.setName && s.checksum == r.setChecksum; });
        if (it == sets.end()) {
            sets.append({ r.setName, r.setChecksum, 1, day, day });
            continue;
        }
        ++it->files;
        it->first = std::min(it->first, day);
        it->last = std::max(it->last, day);
    }
    std::sort(sets.begin(), sets.end(), [](const ResultsSet& a, const ResultsSet& b) {
        return a.name != b.name ? a.name.localeAwareCompare(b.name) < 0 : a.last > b.last;
    });
    return sets;
}

QStringList resultsSetLabels(const QList<ResultsSet>& sets)
{
    QStringList labels;
    for (const ResultsSet& s : sets) {
        const bool shared = std::count_if(sets.begin(), sets.end(), [&](const ResultsSet& o) { return o.name == s.name; }) > 1;
        const QString name = s.name.isEmpty() ? QStringLiteral("(bez nazwy)") : s.name;
        labels.append(shared ? QStringLiteral("%1 (wersja %2, do %3)").arg(name, s.checksum, s.last.toString(QStringLiteral("d.MM.yyyy"))) : name);
    }
    return labels;
}

QStringList resultsComputers(const QList<ResultRecord>& records)
{
    QSet<QString> names;
    for (const ResultRecord& r : records)
        names.insert(r.computer);
    QStringList sorted(names.begin(), names.end());
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    return sorted;
}

bool ResultsFilter::accepts(const ResultRecord& r) const
{
    if (r.setName != setName || r.setChecksum != setChecksum)
        return false;
    const QDate day = r.when.date();
    if (from.isValid() && day < from)
        return false;
    if (to.isValid() && day > to)
        return false;
    return computers.isEmpty() || computers.contains(r.computer);
}

double rightShare(const QuestionSummary& q)
{
    return q.answered ? double(q.right) / q.answered : 0;
}

ClassSummary summarise(const QList<ResultRecord>& records, const ResultsFilter& filter)
{
    ClassSummary s;
    QHash<QString, QuestionTally> questions;
    QMap<int, PupilTally> pupils;
    QHash<QString, AnimalSummary> animals;
    QHash<QString, RegionSummary> regions;

    for (const ResultRecord& r : records) {
        if (!filter.accepts(r))
            continue;
        if (r.kind != ResultKind::Quiz) {
            ++s.games;
            const QString key = resultKindWord(r.kind) + u'/' + r.animal;
            AnimalSummary& a = animals[key];
            a.kind = r.kind;
            a.animal = r.animal;
            ++a.played;
            if (!r.solved)
                ++a.missed;
            for (const QString& region : r.regionsWrong) {
                regions[region].region = region;
                ++regions[region].wrong;
            }
            for (const QString& region : r.regionsMissed) {
                regions[region].region = region;
                ++regions[region].missed;
            }
            continue;
        }
        ++s.series;
        if (r.grade)
            ++s.grades[size_t(*r.grade - 1)];
        PupilTally* pupil = nullptr;
        if (r.registerNumber) {
            pupil = &pupils[*r.registerNumber];
            ++pupil->series;
            pupil->gradeSum += r.grade.value_or(0);
        }
        for (const QuestionResult& q : r.questions) {
            QuestionTally& t = questions[q.question];
            if (t.summary.answered == 0 && t.summary.question.isEmpty()) {
                t.summary.question = q.question;
                t.order = int(questions.size());
            }
            ++t.summary.answered;
            if (q.right)
                ++t.summary.right;
            if (!q.seconds) {
                ++t.summary.timedOut;
            } else {
                t.secondsSum += *q.seconds;
                ++t.timed;
            }
            if (!q.right && !q.chosen.isEmpty())
                ++t.wrongAnswers[q.chosen];
            if (!q.right && pupil)
                ++pupil->wrong[q.question];
        }
    }

    QList<QuestionTally> tallies = questions.values();
    std::sort(tallies.begin(), tallies.end(), [](const QuestionTally& a, const QuestionTally& b) {
        const double sa = rightShare(a.summary), sb = rightShare(b.summary);
        if (sa != sb)
            return sa < sb;
        if (a.summary.answered != b.summary.answered)
            return a.summary.answered > b.summary.answered;
        return a.order < b.order;
    });
    for (QuestionTally& t : tallies) {
        if (const QStringList top = topKeys(t.wrongAnswers, 1); !top.isEmpty()) {
            t.summary.commonWrong = top.first();
            t.summary.commonWrongCount = t.wrongAnswers.value(top.first());
        }
        t.summary.averageSeconds = t.timed ? t.secondsSum / t.timed : 0;
        s.questions.append(t.summary);
    }
    for (auto it = pupils.begin(); it != pupils.end(); ++it)
        s.pupils.append({ it.key(), it->series, it->series ? double(it->gradeSum) / it->series : 0, topKeys(it->wrong, 3) });

    s.animals = animals.values();
    std::sort(s.animals.begin(), s.animals.end(), [](const AnimalSummary& a, const AnimalSummary& b) {
        const double ma = double(a.missed) / a.played, mb = double(b.missed) / b.played;
        if (ma != mb)
            return ma > mb;
        if (a.missed != b.missed)
            return a.missed > b.missed;
        return a.animal < b.animal;
    });
    s.regions = regions.values();
    std::sort(s.regions.begin(), s.regions.end(), [](const RegionSummary& a, const RegionSummary& b) {
        const int ta = a.wrong + a.missed, tb = b.wrong + b.missed;
        return ta != tb ? ta > tb : a.region < b.region;
    });
    return s;
}

QByteArray summaryCsv(const ClassSummary& s, const QString& title)
{
    QStringList rows;
    auto row = [&rows](const QStringList& fields) {
        QStringList out;
        for (const QString& f : fields)
            out.append(csvField(f));
        rows.append(out.join(u';'));
    };
    row({ title });
    row({});
    row({ QStringLiteral("Pytanie"), QStringLiteral("Odpowiedzi"), QStringLiteral("Dobrze"), QStringLiteral("Dobrze (%)"),
          QStringLiteral("Czas minął"), QStringLiteral("Najczęstsza zła odpowiedź"), QStringLiteral("Ile razy"), QStringLiteral("Średni czas (s)") });
    for (const QuestionSummary& q : s.questions)
        row({ q.question, QString::number(q.answered), QString::number(q.right), QString::number(qRound(rightShare(q) * 100)),
              QString::number(q.timedOut), q.commonWrong, q.commonWrongCount ? QString::number(q.commonWrongCount) : QString(),
              csvNumber(q.averageSeconds) });
    row({});
    row({ QStringLiteral("Ocena"), QStringLiteral("Serii") });
    for (int g = 1; g <= 6; ++g)
        row({ QString::number(g), QString::number(s.grades[size_t(g - 1)]) });
    if (!s.pupils.isEmpty()) {
        row({});
        row({ QStringLiteral("Numer w dzienniku"), QStringLiteral("Serii"), QStringLiteral("Średnia ocena"), QStringLiteral("Najczęściej źle") });
        for (const PupilSummary& p : s.pupils)
            row({ QString::number(p.number), QString::number(p.series), csvNumber(p.averageGrade), p.oftenWrong.join(QStringLiteral(" | ")) });
    }
    if (!s.animals.isEmpty()) {
        row({});
        row({ QStringLiteral("Zwierzę"), QStringLiteral("Gra"), QStringLiteral("Rozegrane"), QStringLiteral("Nieudane") });
        for (const AnimalSummary& a : s.animals)
            row({ a.animal, resultKindWord(a.kind), QString::number(a.played), QString::number(a.missed) });
    }
    if (!s.regions.isEmpty()) {
        row({});
        row({ QStringLiteral("Obszar"), QStringLiteral("Zaznaczony niepotrzebnie"), QStringLiteral("Pominięty") });
        for (const RegionSummary& r : s.regions)
            row({ r.region, QString::number(r.wrong), QString::number(r.missed) });
    }
    return QByteArray("\xEF\xBB\xBF") + (rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

} // namespace lumora::editor
