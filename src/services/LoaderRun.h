#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QStringList>
#include <functional>

class FinestraCaricamento;
namespace kl {
class Database;
}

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

// The lines of a downloaded file, decoded from Windows-1252: a line ends at
// CR LF, LF or CR. A missing file raises 53.
QStringList righe(const QString& percorso);

// Advances pbCaricaDB by one, only while it is below its maximum.
void avanzaBarra(FinestraCaricamento& finestra);

// Shows the path, the table and the count 0.
void mostraInizio(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella);

// Whole numbers of a field: 32-bit, 16-bit, 8-bit unsigned. An empty text
// or one that is not a number raises 13; out of range 6.
kl::Variant inLong(const QString& campo);
kl::Variant inIntero(const QString& campo);
kl::Variant inByte(const QString& campo);

// The text for a numeric criterion: the number the text reads as, without
// blanks ("IdAttivita=" + numeroCriterio(campo)). Not a number: 13.
QString numeroCriterio(const QString& campo);

}  // namespace caricamento
