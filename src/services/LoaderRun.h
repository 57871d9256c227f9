#pragma once

#include "core/LineViews.h"
#include "core/ReplyFieldRefusal.h"
#include "platform/base/Variant.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class FinestraCaricamento;
namespace kl {
class AppError;
class Database;
class DebugRetry;
class Recordset;
}  // namespace kl

// What the loaders of downloaded files share beyond the window: the failure
// convention, the reading of a file's lines and the conversions of fields.
namespace caricamento {

// How a loader behaves in the "DEBUG" run mode when a step fails.
enum class RitentaInDebug { No, Si };

// Runs a loader's body in one transaction of g_dbKL5500: when the body
// raises an AppError the transaction is rolled back (the tables stay as they
// were), ErroreCaricamento becomes the loader's name, " - ", the number,
// " - " and the description, and the result is false. In the "DEBUG" run
// mode a loader that retries shows "RESUME" and runs the whole body again,
// a bounded number of times (platform/ui DebugRetry). The body's own false
// (an empty file, a refusal: it sets its own text) rolls back too. The end
// of the program passes through.
bool esegui(FinestraCaricamento& finestra, const QString& nomeCaricatore, RitentaInDebug ritenta,
            const std::function<bool()>& corpo);

// esegui for any loading state: `errore` takes the failure text (name,
// " - ", number, " - ", description) of each failed run, then `mostra`, when
// given, reports it. `retry` says whether and how the "DEBUG" mode retries
// (maxAttempts 1: never).
bool esegui(QString& errore, const QString& nomeCaricatore, kl::DebugRetry& retry,
            const std::function<void(const kl::AppError&)>& mostra, const std::function<bool()>& corpo);

// The lines of a downloaded file, decoded from Windows-1252: a line ends at
// CR LF, LF or CR. A missing file raises 53.
QStringList righe(const QString& percorso);
// The same lines as views into the file's text, which the result keeps.
VisteRighe righeViste(const QString& percorso);

// Advances pbCaricaDB by one, only while it is below its maximum.
void avanzaBarra(FinestraCaricamento& finestra);

// Shows the path, the table and the count 0.
void mostraInizio(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella);

// The outcome of scorriRighe: the table still open, the lines counted and
// whether the walk reached the end of the file.
struct Scorrimento {
    std::unique_ptr<kl::Recordset> rs;
    qint64 conta = 0;
    bool completo = true;
};

// The walk every loader makes over its downloaded file: opens `tabella` of
// `db` as a dynaset, reads the lines of `percorso` and shows the start, in
// that order (a missing table fails before a missing file). Then for each
// line, in order: splits it, without blanks at its ends, into CampiScarico,
// runs `riga` on the table and the fields, counts the line, shows the count
// and advances pbCaricaDB. When `riga` returns false the walk stops there,
// that line not counted, and `completo` is false. Errors pass through.
Scorrimento scorriRighe(kl::Database& db, FinestraCaricamento& finestra, const QString& percorso,
                        const QString& tabella,
                        const std::function<bool(kl::Recordset& rs, const std::array<QString, 51>& campi)>& riga);

// The number a field reads as. An empty text or one that is not a number
// raises 13.
double numero(const QString& campo);

// A decimal number written with a point and no grouping ("1234.56",
// "-0.5"), whatever the locale. An empty text or one that is not such a
// number raises 13.
double numeroConPunto(const QString& campo);

// Whole numbers of a field: 32-bit, 16-bit, 8-bit unsigned. An empty text
// or one that is not a number raises 13; out of range 6.
kl::Variant inLong(const QString& campo);
kl::Variant inIntero(const QString& campo);
kl::Variant inByte(const QString& campo);

// A field of one of the dossier download's files (the service
// DATIPRATICHE), named by its column and its file, for its reader's
// refusal: "IdAttivita di kl_corsi.txt".
CampoDiRisposta campoScaricato(const QString& file, const QString& colonna, const QString& testo);

// The whole number a field holds for a column of type `tipo` (Byte,
// Integer or Long), typed for it: from 0 to the type's maximum, since the
// dossier's keys, codes, hours and counts are never negative. Any other
// form, the empty text included, is refused (ConteggioDiRisposta).
CampoLetto<kl::Variant> conteggioPerColonna(const QString& testo, int tipo);

// The value of a field for the column `indice` of `rs`: a whole number by
// conteggioPerColonna, anything else by ValorePerColonna (a text that fits
// the column, a date dd/mm/yyyy). Refused: ErroreCampoDiRisposta naming
// `campo`.
kl::Variant valorePerColonna(const kl::Recordset& rs, int indice, const CampoDiRisposta& campo);

// The text for a numeric criterion: the number the text reads as, without
// blanks ("IdAttivita=" + numeroCriterio(campo)). Not a number: 13.
QString numeroCriterio(const QString& campo);

}  // namespace caricamento
