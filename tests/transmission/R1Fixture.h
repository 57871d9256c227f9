#pragma once

#include "DpsFixture.h"

#include <QStringList>

#include <functional>

// The fixture dossier ready for the records of a final-report file:
// installation "0042", province "TO", a self-certified directive reporting
// courses and interventions, the print date 15/04/2009.
class R1Fixture : public DpsFixture {
protected:
    ~R1Fixture() override;

    // apri() and the final-report context above.
    void apriR1();
    // The lines that the writer puts into an open final-report file (the
    // file read back as bytes, Windows-1252, split at CR LF).
    QStringList scritte(const std::function<void()>& scrittore);
    // The lines of `righe` that begin with the prefix.
    static QStringList conInizio(const QStringList& righe, const QString& inizio);
    // An activity of the fixture dossier: a course of a macro-course, a
    // macro-course of a project, a project.
    kl::test::FixtureRow& corsoDelMacrocorso(int id, int idMacrocorso);
    kl::test::FixtureRow& macrocorso(int id, int idProgetto);
    kl::test::FixtureRow& progetto(int id);

    static const QString kChiave;  // "A", 417, 2009, 2009/1234 as the records begin
};
