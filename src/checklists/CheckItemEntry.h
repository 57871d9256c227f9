#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// What the auditor records on one item of an operation's check list of the
// final report (period "R"), and the three levels of completeness: the
// item, the operation's list and every list of the dossier.

// The texts of the Verifica and Esito choices, the empty one first.
const QStringList& TestiVerifica();
const QStringList& TestiEsito();

// The stored code of a choice's text ("SI - effettuata" -> "SI", empty ->
// empty); none for a text that is no choice (the column is then left as it
// is).
std::optional<QString> CodiceVerifica(const QString& testo);
std::optional<QString> CodiceEsito(const QString& testo);
// The choice's text of a stored code; none for a code that is no choice.
std::optional<QString> TestoVerifica(const QString& codice);
std::optional<QString> TestoEsito(const QString& codice);

// What the item panel holds, as the user left it (texts not trimmed: a note
// of blanks is a note).
struct VocePannello {
    QString verifica;  // the text of the Verifica choice
    QString esito;     // the text of the Esito choice
    QString motivazione;
    QString raccomandazione;
};

// The rules of an entry, in order: the message of the first one it breaks,
// or an empty text when it may be saved.
QString MotivoRifiutoVoce(const VocePannello& voce);

// The item of the operation's list that the panel shows.
struct ChiaveVoce {
    qint32 idOperazione = 0;
    QString codIndice;
    QString codIndicatore;
    qint32 numSequenzaItem = 0;
};

enum class EsitoSalvataggio {
    Salvata,
    // A normalised note or recommendation is longer than its column: nothing
    // is written and the message names the field.
    TestoTroppoLungo,
    // The item is no longer in the database: nothing is written.
    VoceAssente,
};

struct SalvataggioVoce {
    EsitoSalvataggio esito = EsitoSalvataggio::Salvata;
    QString messaggio;  // for the two refusals
};

// The longest note or recommendation a column holds.
inline constexpr qsizetype kLunghezzaNote = 255;

// Writes the panel into the item's row, and only there: Verifica and Esito
// by their codes (a text that is no choice leaves the column as it is), the
// note and the recommendation normalised (NormalizzaTestoASCII),
// FlagStampata "N" (the item must be printed again), VoceCompleta `completa`
// ("S" or "N") and SchedaCompleta empty. Database errors reach the caller.
SalvataggioVoce SalvaVoce(const ChiaveVoce& chiave, const VocePannello& voce, const QString& completa);

// The items of the operation's list (period "R") whose VoceCompleta is set
// and is not "S".
qint32 VociIncomplete(qint32 idOperazione);

// SchedaCompleta on every item of the operation's list (period "R"): "S"
// when none is incomplete, "N" otherwise, in one statement. True when the
// list is complete. Database errors reach the caller.
bool AggiornaSchedaCompleta(qint32 idOperazione);

// Every operation numbered for a check list (OperazioneNumCheckList, any
// period) of the current dossier's reported activities (g_NumPratica,
// Rendicontato "S") has items of period "R".
bool NessunaOperazioneSenzaScheda();

// A status label's caption and colour value (0x00BBGGRR).
struct Situazione {
    QString testo;
    qint32 colore = 0;
};
inline constexpr qint32 kColoreIncompleto = 255;
inline constexpr qint32 kColoreCompleto = 32768;

// The shown item, complete or not.
Situazione SituazioneVoce(bool completa);
// The operation's list by its count of incomplete items.
Situazione SituazioneScheda(qint32 vociIncomplete);
// The check list of an operation whose download the user refused.
Situazione SchedaNonCompilata();
// The dossier: with no operation in the window's list, "NON compilate";
// otherwise by VerificaCheckListCompilate for the dossier and period "R".
Situazione SituazionePratica(bool operazioniElencate);
