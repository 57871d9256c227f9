#pragma once

#include "../startup/StartupFixture.h"

#include "support/fixtures/FixtureRow.h"

#include <QString>
#include <QStringList>

// The fixture dossier as the section-1 selector and the overall-data
// windows see it: directive 60-2009 (M layout, structure "N", reported
// types C and I), euro, self-certified, mode "CONSUNTIVO". Tests change the
// globals or the rows before buildSez1().
class Sez1Fixture : public StartupFixture {
protected:
    Sez1Fixture();
    ~Sez1Fixture() override;

    // build(), then the globals of the section-1 windows.
    void buildSez1();

    // A project (TipoAttivita "P") of the dossier and a course merged into
    // it (ProgrAccorp 1, IdCorsoPrincipale the project).
    kl::test::FixtureRow& addProject(int idAttivita);
    kl::test::FixtureRow& addProjectCourse(int idAttivita, int idProgetto, int progrAccorp = 1);

    // After buildSez1(): the directive is structured in projects, in the
    // database and in g_StrutturaProgetto.
    void projectStructure();

    // The whole local database as text (structure and rows).
    QString picture() const;
};
