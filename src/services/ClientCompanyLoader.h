#pragma once

#include "platform/base/Variant.h"

#include <QList>
#include <QString>
#include <array>
#include <span>

class FinestraCaricamento;
namespace kl {
class Recordset;
}

// The client-company loader: kl_AziendeCorsi.txt (24 fields a line, one
// company of one activity) is staged in AziendeCorsi_Provvi (emptied
// first), then applied to AziendeCorsi, where every company of an activity
// has three rows, stages 18 (approved amounts and trainees), 40 and 60:
// - an empty file changes nothing else;
// - courses of the file with RendicontoTrasmesso: "Per la pratica scaricata
//   è già stato trasmesso il rendiconto.", nothing applied;
// - no approved company of the dossier for the file's activities: every
//   line becomes its three rows (amounts and trainees on stage 18 only);
// - as many as the file: when EsistonoAziendeNuove or
//   EsistonoAziendeNonPiuPresenti answers true the user is asked
//   ("Aggiornamento Aziende Committenti"), else the update runs unasked;
// - any other count: the user is asked the second question.
// The update removes the dossier's companies the file no longer lists (all
// stages, their ConsuntiviAzienda rows, CommittentiGestiti "N" on their
// activity), rewrites the others on their three rows (NumAllievi on stage
// 18 only) and adds the new ones. No to a question applies nothing.
//
// The second argument is not used. True when applied, empty, refused or
// declined; the loader shows no progress. One transaction: on an error
// (a field its column cannot take, an empty or non-numeric field 11 or 13,
// a course missing, a company lacking one of its stage rows, an error of
// either check) nothing is changed, ErroreCaricamento is "AggAziendeCorsi -
// " with the number and description, and the result is false; no retry.
bool AggAziendeCorsi(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella);

// The one procedure of the client-company loaders of the dossier download
// (above) and of the final-report download (rendiconto/ClientCompanyReload),
// with their differences as options.
struct OpzioniAziendeCorsi {
    // An update also rewrites CofRedditoAllievi and AltroCof from the work
    // copy, which never carries them: the companies' co-financing amounts
    // are emptied.
    bool svuotaCofinanziamenti = false;
    // An empty field 12 (ContribPrivato) reads as 0; otherwise it fails like
    // fields 11 and 13.
    bool privatoVuotoZero = true;
    // Decimal fields are read with a point, whatever the locale; otherwise
    // the point becomes a comma and the text is read as an Italian number.
    bool decimaliConPunto = false;
    // An update gives a listed company's trainees to all three stage rows,
    // like its approved amounts; otherwise only the approved row takes them.
    bool allieviSuTuttiGliStadi = false;
    // The service and the file the lines come from, which a refused field's
    // message names.
    QString servizio = QStringLiteral("DATIPRATICHE");
    QString file = QStringLiteral("kl_AziendeCorsi.txt");
};

// The columns of AziendeCorsi (and its work copy) that the 24 fields of a
// line of the client-company file fill, field k at entry k - 1. Whatever
// writes such a file for the loaders writes it by these entries (the
// decimal fields 11 to 13 and 24 with a point).
inline constexpr std::array<const char16_t*, 24>
    kTracciatoAziendeCorsi{u"IdAttivita",     u"AzIpAddress",        u"AzCodice",        u"AzGruppoOperatore",
                           u"AzCodOperatore", u"AzDenominazione",    u"AzCompSubCodice", u"AzCompDenominazione",
                           u"AzCodFiscale",   u"Dimensioni",         u"ContribPubblico", u"ContribPrivato",
                           u"CostoTotale",    u"CodSettoreComparto", u"NumDipendenti",   u"NumAllievi",
                           u"Destinatario",   u"CodQuartiere",       u"PercMinPrivato",  u"StatoAvanzamento",
                           u"MenoDi15Dip",    u"NumPratica",         u"AnnGest",         u"CoeffQuotaPri"};

// One column of a work row and the value read for it.
struct ValoreColonna {
    const char16_t* colonna;
    kl::Variant valore;
};

// The work row of one record of the client-company file (24 fields, field k
// at entry k - 1): the columns of AziendeCorsi_Provvi it sets, with their
// values. Each field is read by its kind's reader: the keys, codes and
// counts whole numbers from 0 to their column's maximum, the approved
// amounts (fields 11 to 13) amounts of the files' forms, never negative,
// the minimum private percentage a whole percentage, the texts within their
// columns; a field refused raises ErroreCampoDiRisposta naming the field,
// opzioni.file and opzioni.servizio. The coefficient (field 24) is read as
// a decimal of at most 15 digits (a point, or a comma too unless
// decimaliConPunto), 0 when empty.
QList<ValoreColonna> ValoriAziendaProvvisoria(std::span<const QString> campi, const OpzioniAziendeCorsi& opzioni);

// Adds that row to the work copy `provvi` (AziendeCorsi_Provvi).
// Conversion errors: 13 (and 6 past a column's range).
void ScriviAziendaProvvisoria(kl::Recordset& provvi, std::span<const QString> campi,
                              const OpzioniAziendeCorsi& opzioni);
void ScriviAziendaProvvisoria(kl::Recordset& provvi, const QList<ValoreColonna>& valori);

// Applies the filled work copy to AziendeCorsi, for the dossier of its last
// record (`annGest`, `numPratica`): the refusal of a transmitted final
// report, the questions and the insertion or update described above. Errors
// reach the caller (the loader's transaction undoes everything).
void ApplicaAziendeProvvisorie(const QString& annGest, const QString& numPratica, const OpzioniAziendeCorsi& opzioni);
