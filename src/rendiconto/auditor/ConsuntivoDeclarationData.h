#pragma once

#include <QString>

#include <array>
#include <optional>

// The values of the consuntivo self-declaration, gathered afresh for each
// print from the working context and KL5500.mdb; the printed page and the
// document template read the same record.

// One amount cell: an item that does not apply (its service gave exactly
// -99) has value 0 and empty label and amount.
struct CellaImportoDichiarazione {
    double ValoreVoce = 0;
    QString Etichetta;
    QString Importo;  // "###,###,##0.00"
};

// One column of the amount table: the items "generali", "allievi",
// "Contr.Priv" in this order, and the sum of their values ("###,###,##0.00",
// zero included).
struct ColonnaImportiDichiarazione {
    std::array<CellaImportoDichiarazione, 3> voci;
    QString Totale;
};

struct DatiDichiarazioneConsuntivo {
    QString TipoStampaConsuntivo;  // "Bozza" or "Definitivo", as passed
    QString Attuatore;             // g_DenominazioneOperatore
    QString CodOper;               // GrupOpe followed by Operatore ("A417")
    QString NumDet;
    QString DetDel;
    QString AnnoGest;
    QString ComplessivoEuro;  // ImportoTotaleConvenzione, "###,###,##0.00#"
    QString Indirizzo;        // street - postcode - municipality name
    QString Tel;
    QString Fax;
    QString PersonaContatto;
    QString DirettivaAnno;  // "60-2009"
    QString Pratica;
    QString Cprev;
    QString Cattivati;
    QString Cconclusi;
    // Columns "18" (Preventivo), "rdt" (Maturato Chiusura) and "40"
    // (Consuntivo/Rendiconto), in this order.
    std::array<ColonnaImportiDichiarazione, 3> colonne;
    QString VersioneProgramma;  // "(Ver.3.12.4)"
};

// The labels of the three items, in the table's order.
inline const std::array<QString, 3> kEtichetteVociDichiarazione = {QStringLiteral("Spese generali"),
                                                                   QStringLiteral("Spese allievi"),
                                                                   QStringLiteral("Contributo Privato")};

// A column from the three values its services gave, in item order.
ColonnaImportiDichiarazione ColonnaDichiarazione(const std::array<double, 3>& valori);

// Gathers the record for the working-context dossier: first rebuilds the
// partial re-determined values (CaricaRideterminatiParziali; nothing, and
// no further message, when that build stopped after its own), then reads
// the identity, the administrative seat of Rendiconti (the seat's own data
// when AmmCoincide is true, the administration's otherwise), the activity
// counts and the amounts of the calculation services. Traps nothing: a
// dossier without a Rendiconti row is AppError 3021 with the text
// "Per la pratica <n> non sono presenti i dati del rendiconto." so that the
// caller can show it; an overflow of the started-activity count is 6;
// database errors reach the caller.
std::optional<DatiDichiarazioneConsuntivo> RaccogliDatiDichiarazioneConsuntivo(const QString& tipoStampa);
