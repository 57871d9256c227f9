#pragma once

#include "../../services/ServiceCallFixture.h"

#include <QString>

// The fixture dossier at the release of the balance, the region's services
// played by the stand-in: its final-report row; its three activities
// reported (course 1001, course 1002 merged into it, intervention 1003),
// each with approved expenses and a recognised public quota of group 17
// (the only group outside the sources): 10.000,00, 5.000,00 and 0,00;
// province "TO"; no client companies; no trainee deduction. Tests add
// characteristics, answers and instalments.
class ReleaseOfBalanceFixture : public ServiceCallFixture {
protected:
    ReleaseOfBalanceFixture();
    ~ReleaseOfBalanceFixture() override;

    // Builds the dossier and sets the working context above.
    void prepara();

    // The report R1_Verb_Rend in the program folder, read from KL5500.mdb.
    void preparaReport();

    // The recognised public quota of an activity (group 17, replaced).
    void quotaPubblica(int idAttivita, double euro);
    // A validated characteristic of an activity, with its certified answer
    // and a deduction percentage for "TO" (0: no deduction row).
    void caratteristica(int idAttivita, int codice, const QString& certificata, int percentuale = 0);
    // An instalment of the dossier, paid when it has a mandate date.
    void rata(const QString& tipo, int progr, double importo, const QString& dataMandato);
    // Corsi.ImportoDecurtazioni of an activity, "<null>" for Null.
    QString importoMemorizzato(int idAttivita);
};
