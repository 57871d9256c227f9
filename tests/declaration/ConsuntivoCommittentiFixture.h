#pragma once

#include "../calc/ClientCompanySharesFixture.h"

#include <QString>
#include <QStringList>

// The client-company consuntivo of activity kAttivita (5001, directive
// 60-2009, euro): macro-items 50.0 "MACRO A" (its group counts in the
// totals) and 51.0 "MACRO B" (its group does not), approved at activity
// level from items 40.1 (9,000, macro 50) and 40.2 (1,000, macro 51), and
// at company level from items 41.1 (500, macro 50) and 40.2 (1,000, macro 51). Companies are added by
// the tests; the globals of the client-company windows start cleared.
class ConsuntivoCommittentiFixture : public ClientCompanySharesFixture {
protected:
    void SetUp() override;

    // The macro-items, the approved items and their mappings; with `sez1`
    // the activity's section-1 consuntivo row (table Consuntivi).
    void preparaAttivita(bool sez1 = true);
    // A client company at a stage: AzIpAddress `ip`, AzCodice 1,
    // AzCompSubCodice 0, operator "G" with code `ordine` (the company
    // order), trainees and minimum percentage as SQL text ("Null" allowed),
    // further columns as "Name=value".
    void committente(int stato, const QString& ip, int ordine, const QString& allievi,
                     const QString& percentuale = QStringLiteral("20"), const QStringList& altre = {});
    // Companies C, A, B, in this company order (operator codes 1, 2, 3),
    // at stages 18 (4 trainees each) and 40 (2, 3 and 5), percentage 20.
    void treCommittenti();

    // The client-company consuntivo saved for the activity: activity-level
    // amounts of macro-items 50 and 51, and the amount of each company's
    // macro-items 50 and 51 ("Null" allowed).
    void consuntivoSalvato(double macro50, double macro51, const QString& azienda, const QString& importo50,
                           const QString& importo51);

    // The consuntivo split's worked example (esempioChiusura: companies A
    // and B, 3 and 4 trainees at stage 40, the closing declared) with a
    // section-1 consuntivo of 0 euro whose macro-item the directive maps,
    // and a directive that asks no quote-share total: the save checks all
    // pass once the shares are recalculated.
    void esempioSalvataggio();

    // Rows of a query, columns joined by "|".
    QStringList righe(const QString& select) { return rows(select); }
};
