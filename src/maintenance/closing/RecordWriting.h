#pragma once

#include "platform/base/AppError.h"
#include "platform/ui/DebugRetry.h"

#include <QString>

#include <functional>
#include <optional>

struct CanaleScarico;

namespace kl {
class Database;
class Recordset;
}  // namespace kl

// The frame shared by the loaders of a downloaded closing declaration.

enum class ModoRiga { Nuova, Modifica };

// A new row (or the current one edited), filled and saved; when filling or
// saving fails the edit is cancelled, so the recordset can go on, and the
// error reaches the caller.
void SalvaRiga(kl::Recordset& rs, ModoRiga modo, const std::function<void()>& riempi);

// What a loader does with a record that fails in the "DEBUG" run mode (in
// any other mode the error ends the load).
enum class ErroreRecord {
    Riprova,             // "RESUME", then the record again
    RiprovaSenzaAvviso,  // the record again at once, after the loader's mend
    Salta,               // nothing shown, on to the next record
};

// Runs one record's step with the loader's policy. The retries are bounded
// (platform/ui DebugRetry): a failure that stays ends the load.
class RipetiRecord {
public:
    explicit RipetiRecord(ErroreRecord politica);
    void operator()(const std::function<void()>& passo, const std::function<void()>& primaDiRiprovare = {});
    // True when `errore` is the one a retry let through, already in the
    // maintainers' log.
    bool giaRegistrato(const kl::AppError& errore) const;

private:
    ErroreRecord politica_;
    // The one retry of every record: each run starts it afresh, and whether
    // it is offered is asked at every record, as the run mode may change.
    kl::DebugRetry riprova_;
    std::optional<kl::AppError> registrato_;
};

enum class EsitoFile { Fallito, Vuoto, Caricato };

// One file loaded in one transaction of `db`: the body reads the file and
// says how it went. Loaded or empty keeps the changes, failed (or any error)
// undoes them all; a loaded file then shows the wait panel's check caption
// (SegnalaControlloDati), the channel's panel. True unless it failed. An
// error that ends the load goes to the maintainers' log (once) and leaves
// `procedura`, " - ", the number, " - " and the description in the
// channel's failure text (a failed body leaves its own).
bool CaricaFileInTransazione(kl::Database& db, const CanaleScarico& canale, const QString& procedura,
                             ErroreRecord politica, const std::function<EsitoFile(RipetiRecord&)>& corpo);
