#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The client companies of a declaration as their windows edit them: the
// work copy AziendeCorsiDichiarazioni_Provvi of the activity g_IdAttivita,
// in the period of the mode the opener set in g_Provenienza. Database
// errors reach the caller unless said otherwise.
namespace aziende_dichiarazione {

// "DICHIARAZIONECOSTI": the declaration's period (g_AnnoSolare as text,
// g_QuadrimestreNum); any other tag: the section-1 rideterminato rows
// (AnnoSolare "0", period 60).
enum class Modo { Dichiarazione, Rideterminato };
Modo ModoCorrente();

// The work-copy rows of the mode's period, as an SQL condition on
// AnnoSolare and Quadrimestre.
QString FiltroPeriodo(Modo modo);

// The list of the companies' window: the work copy joined with the
// approved companies, eight columns: AzGruppoOperatore, AzCodOperatore,
// Comp (the sub-code), AzCompDenominazione, NumAllievi, then the key read by
// position: 5 AzIpAddress, 6 AzCodice, 7 ChiaveSubCodice.
QString SorgenteAziende();
// The detail window's twelve: the same first five, ContribPubblico,
// ContribPrivato, PercMinPrivato, CostoTotale, then the key at 9, 10, 11.
QString SorgenteDettaglioAziende();

// Every work-copy row whose NumAllievi holds no value gets 0. Rows a field
// rule refuses are left as they are; any other failure is written to the
// log with its detail and the window opens all the same.
void AzzeraAllieviNonIndicati();

// Every work-copy row of the activity in the mode's period takes the
// NumAllievi of its company's approved row (stage 18); rows without one
// keep theirs. Failures are logged, as above.
void CompilaAllieviIstruttoria(Modo modo);

// Rebuilds AziendeCorsi60_Provvi: the activity's stage-60 AziendeCorsi rows
// with their sixteen columns (types kept), by group, operator and sub-code.
void CaricaAziendeCorsi60Provvi();

// The company's approved (stage 18) row of the activity, found by group,
// operator and sub-code: CoeffQuotaPri, 0 when not given or no row.
double LeggiCoeffQuotaPri(qint32 IdAttivita, const QString& AzGruppoOperatore, qint32 AzCodOperatore,
                          qint32 AzCompSubCodice);

// The company key within an activity.
struct ChiaveAzienda {
    QString AzIpAddress;
    qint32 AzCodice = 0;
    qint32 AzCompSubCodice = 0;
};

// NumAllievi of the company's work-copy row of the mode's period (Null when
// not given); 3021 when the row is missing.
kl::Variant LeggiNumAllievi(Modo modo, const ChiaveAzienda& azienda);
void ScriviNumAllievi(Modo modo, const ChiaveAzienda& azienda, const kl::Variant& numero);

// The company's stage-60 row in AziendeCorsi60_Provvi: group, operator,
// sub-code and name, percentage and note (Null as empty texts); none when
// the table holds no such row.
struct Azienda60 {
    QString AzGruppoOperatore;
    QString AzCodOperatore;
    QString AzCompSubCodice;
    QString AzCompDenominazione;
    kl::Variant PercMinPrivato;
    kl::Variant NotePercMin;
};
std::optional<Azienda60> LeggiAzienda60(const ChiaveAzienda& azienda);

// The company's approved row: PercMinPrivato and Dimensioni as texts (empty
// when not given or no row).
struct AziendaIstruttoria {
    QString PercMinPrivato;
    QString Dimensioni;
};
AziendaIstruttoria LeggiAziendaIstruttoria(const ChiaveAzienda& azienda);

// The activity's codes the minimum-percentage service is asked about
// (Corsi: CodAsse, CodMisura, CodAzione, CodPercorso), as texts.
struct CodiciAttivita {
    QString CodAsse;
    QString CodMisura;
    QString CodAzione;
    QString CodPercorso;
};
CodiciAttivita LeggiCodiciAttivita();

// The company's changed minimum percentage at riconosciuto (Null: none) and
// note, written at once into its stage-60 row of AziendeCorsi and of
// AziendeCorsi60_Provvi, in one transaction.
void ScriviPercMin60(const ChiaveAzienda& azienda, const kl::Variant& percentuale, const QString& nota);

}  // namespace aziende_dichiarazione
