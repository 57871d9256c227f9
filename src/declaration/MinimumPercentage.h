#pragma once

#include "services/ServiceProtocol.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The minimum private co-financing percentage of a client company at
// riconosciuto: what the companies' window hands to the percentage window
// and gets back, the region's service that lists the allowed percentages
// (KL5500.ini, section "CONNESSIONE", key PERC_MIN_PRIV, through the bridge)
// and its reply file PercMinPriv.txt.

// The company and activity whose percentage is changed. The companies'
// window fills every field before it opens the percentage window; the
// percentage window puts the chosen percentage and note into
// PercMinPrivato and NotePercMin when the user confirms.
struct DatiPercMin {
    QString CodAsse;
    QString CodMisura;
    QString CodAzione;
    QString CodPercorso;
    QString Dimensioni;
    QString PercMinIstruttoria;
    QString IdAttivita;
    QString AzIpAddress;
    QString AzCodice;
    QString AzCompSubCodice;
    QString PercMinPrivato;
    QString NotePercMin;
    QString DescrDimensione;
};
extern DatiPercMin g_DatiPercMin;
// The service's query ("?annogestione=..."), as the companies' window built
// it from g_DatiPercMin.
extern QString g_ParametriPercMinPriv;

// The query's pairs: annogestione (g_AnnGest), direttiva (g_CodDiret),
// asse, misura, azione, codpercorso, dimimpresa and percminist from the
// record; the values unencoded.
QList<CampoQuery> QueryPercMinPriv(const DatiPercMin& dati);

// The size word of a size code: "GRANDE", "MEDIA", "PICCOLA", "MICRO" for
// "G", "M", "P", "Y"; the grid's "Grande", "Media", "Piccola", "Micro".
// Empty for any other code.
QString DescrizioneDimensione(const QString& codice);
QString ParolaDimensione(const QString& codice);

// The service's reply file, in its reply container.
inline const QString kFilePercMinPriv = QStringLiteral("PercMinPriv.txt");
// The fields of a record of PercMinPriv.txt, in order: the columns of the
// work table TempPercMinPrivDimensione that they fill.
inline constexpr std::array<const char16_t*, 5> kTracciatoPercMinPriv{u"Dimensioni", u"PercMinPrivato", u"ZonaPrior",
                                                                      u"TipoFormaz", u"DestSvantaggio"};

// One record of PercMinPriv.txt: size code, percentage, priority-zone,
// training-type and disadvantaged-target codes.
struct RigaPercMin {
    QString Dimensioni;
    QString PercMinPrivato;
    QString ZonaPrior;
    QString TipoFormaz;
    QString DestSvantaggio;
};

// The records of the file's lines (ScomponiRecord, so g_CampiRecord
// changes); a line whose first field is empty is skipped. A malformed line
// raises ScomponiRecord's error (5 or 9).
QList<RigaPercMin> LeggiRighePercMin(const QStringList& righe);

// Rebuilds TempPercMinPrivDimensione (empty, its columns typed as
// AziendeCorsi's Dimensioni, PercMinPrivato and Destinatario) and fills it
// with the records, in one transaction. A percentage that is not a whole
// number from 0 to 100 (PercentualeDiRisposta: "10.0" is 10 and "1.00" is
// 1, a point being the decimal separator; "7.5" is none; 13, its
// description naming the service, the field and what it holds) or a value
// its column refuses is raised to the caller; the table then keeps the
// last download's rows (a bad percentage) or stays empty (a refused
// value). A failure to drop or create the table ends the rebuild (the
// "DEBUG" run mode shows "debug" first) and the rows are not loaded.
void CaricaTempPercMinPrivDimensione(const QList<RigaPercMin>& righe);

// The distinct percentages of the work table, ascending.
QList<qint16> PercentualiScaricate();
// Its rows by size code and percentage.
QList<RigaPercMin> RighePercMinScaricate();

// The confirmation of the percentage window, for the chosen entry P and the
// note N against g_DatiPercMin: close without writing back (nothing
// changed), write back and close, or stay with a "Dati incoerenti." message.
struct EsitoConfermaPercMin {
    enum class Azione { Chiudi, ScriviEChiudi, Rifiuta } azione;
    QString messaggio;
};
EsitoConfermaPercMin VerificaConfermaPercMin(const QString& P, const QString& N, const DatiPercMin& dati);

// A percentage as the whole number its text holds (blanks around allowed);
// none for any other text.
std::optional<int> PercentualeIntera(const QString& testo);
