// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Random.h"

#include <QtTest>

using lumora::Random;

// Checks that a fixed seed gives a repeatable sequence, even after reseed(), and that random(n)
// stays within 0 to n - 1, reaches each value and returns 0 for n = 0.
class TestRandom : public QObject {
    Q_OBJECT
private slots:
    void fixedSeedRepeatsAfterReseed()
    {
        Random a(Random::Seeding::Fixed, 7), b(Random::Seeding::Fixed, 7);
        a.reseed();
        for (int i = 0; i < 50; ++i)
            QCOMPARE(a.random(500), b.random(500));
    }
    void staysInRangeAndCoversIt()
    {
        Random r(Random::Seeding::Fixed, 3);
        QSet<int> seen;
        // With three values, 1000 draws practically can't miss one.
        for (int i = 0; i < 1000; ++i) {
            const int v = r.random(3);
            QVERIFY(v >= 0 && v < 3);
            seen.insert(v);
        }
        QCOMPARE(seen.size(), 3);
        QCOMPARE(r.random(0), 0);
    }
};

QTEST_APPLESS_MAIN(TestRandom)
#include "tst_random.moc"
