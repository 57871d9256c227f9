#pragma once

#include "support/fixtures/FixtureDossier.h"

#include <QString>

// The activities of a load's dossier: `count` of them numbered from
// `first`, named "Corso 0", "Corso 1"... with progressives from 10.
inline void addBenchActivities(kl::test::FixtureDossier& dossier, int first, int count) {
    for (int a = 0; a < count; ++a) {
        kl::test::FixtureDossier::Activity activity;
        activity.idAttivita = first + a;
        activity.denCorso = QStringLiteral("Corso %1").arg(a);
        activity.progrAttivita = 10 + a;
        dossier.addActivity(activity);
    }
}

// The condition that picks the rows of those activities.
inline QByteArray benchActivitiesCondition(int first) { return "IdAttivita >= " + QByteArray::number(first); }
