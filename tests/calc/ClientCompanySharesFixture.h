#pragma once

#include "CalcFixture.h"

#include <QString>
#include <QStringList>

// CalcFixture with a small client-company set-up of its own, apart from its
// courses 3001-3003: course kAttivita (type "C", 200 hours, no merged
// course) of the fixture dossier, reported ("S"), CodPercorso 1, and the
// spending items that count in the calculation (group 40 public items,
// group 41 private-only ones). The share module's state is reset, the
// caller's g_TotQuotePrivateCommittenti is -1 and g_Provenienza empty.
class ClientCompanySharesFixture : public CalcFixture {
protected:
    void SetUp() override;

    static constexpr int kAttivita = 5001;

    // A company row of AziendeCorsi (or a table of its columns): key
    // (activity, stage, ip, AzCodice 1, AzCompSubCodice 0) and further
    // columns as SQL text by name ("NumAllievi=6", "ContribPubblico=Null").
    void azienda(int id, int stato, const QString& ip, const QStringList& colonne,
                 const QString& tabella = QStringLiteral("AziendeCorsi"));
    // A company row of AziendeCorsiDichiarazioni or its work copy.
    void dichiarazione(const QString& tabella, int id, const QString& anno, int quadrimestre, const QString& ip,
                       const QString& allievi, const QString& pubblico = QStringLiteral("Null"),
                       const QString& privato = QStringLiteral("Null"));
    // An item of group 40 (public) or 41 (private-only) with its counting
    // code, approved (stage 18) for the activity.
    void voceApprovata(int id, int gruppo, int spesa, int codice, double euro, double totEuro,
                       const QString& allieviValore);
    // A work table made from AziendeCorsi's columns, empty
    // (AziendeCorsi40_Provvi, AziendeCorsi60_Provvi, TempPercAzienda).
    void tabellaDiLavoro(const QString& nome, const QString& colonne = QStringLiteral("*"));

    // The rows of a share table of the activity: "ip|public|private", the
    // amounts with all their digits; ordered by ip.
    QStringList quote(const QString& tabella, const QString& pubblica = QStringLiteral("QuotaPubblicaMaturata"),
                      const QString& privata = QStringLiteral("QuotaCofinanziamentoMaturata"));
    static QString quota(const QString& ip, double pubblica, double privata);
    static QString cifra(double valore);

    // The worked example of the consuntivo split at closing: PbI 10,000 (item
    // 40.1, code 4, 900 x 10 trainees, 9,000, declared with 9 trainees, and
    // item 40.2, code 99, 1,000, not declared), PrI 1,000 (item 41.1, code
    // 99, declared); companies A (6 trainees, 5,000 public) and B (4,
    // 3,500), percentage 10 and trainees 3 and 4 at stage 40.
    void esempioChiusura();

    // The error message of the maturato and consuntivo calculations.
    static QString erroreMaturate(int numero, const QString& descrizione, int id = kAttivita);
    static QString erroreRiconosciuto(int numero, const QString& descrizione, int id = kAttivita);
};
