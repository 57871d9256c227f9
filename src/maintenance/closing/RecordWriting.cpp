#include "maintenance/closing/RecordWriting.h"

#include "core/Globals.h"
#include "maintenance/closing/ClosingFiles.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"

void SalvaRiga(kl::Recordset& rs, ModoRiga modo, const std::function<void()>& riempi) {
    if (modo == ModoRiga::Nuova)
        rs.addNew();
    else
        rs.edit();
    try {
        riempi();
        rs.update();
    } catch (...) {
        if (rs.editMode() != kl::EditMode::None) rs.cancelUpdate();
        throw;
    }
}

RipetiRecord::RipetiRecord(ErroreRecord politica)
    : politica_(politica), riprova_(QStringLiteral("RESUME"), kl::DebugRetry::When::RunModeIsDebug) {
    if (politica_ == ErroreRecord::RiprovaSenzaAvviso) riprova_.withoutBox();
}

void RipetiRecord::operator()(const std::function<void()>& passo, const std::function<void()>& primaDiRiprovare) {
    if (!riprova_.offered()) {
        // No retry in this run mode: the step once, and an error that ends
        // the load is logged as the retry logs it.
        if (politica_ == ErroreRecord::Salta) {
            passo();
            return;
        }
        try {
            passo();
        } catch (const kl::AppError& e) {
            kl::logError(e);
            registrato_ = e;
            throw *registrato_;
        }
        return;
    }
    if (politica_ == ErroreRecord::Salta) {
        try {
            passo();
        } catch (const kl::AppError& e) {
            // The record is left out without a word: the log keeps why.
            kl::logError(e);
        }
        return;
    }
    bool primo = true;
    const bool fatto = riprova_.run([&] {
        if (!primo && primaDiRiprovare) primaDiRiprovare();
        primo = false;
        passo();
    });
    if (!fatto) {
        registrato_ = riprova_.lastError();
        throw *registrato_;
    }
}

bool RipetiRecord::giaRegistrato(const kl::AppError& errore) const {
    return registrato_ && registrato_->number() == errore.number() &&
           registrato_->description() == errore.description();
}

bool CaricaFileInTransazione(kl::Database& db, const CanaleScarico& canale, const QString& procedura,
                             ErroreRecord politica, const std::function<EsitoFile(RipetiRecord&)>& corpo) {
    EsitoFile esito = EsitoFile::Fallito;
    RipetiRecord ripeti(politica);
    try {
        kl::Transaction transazione(db);
        esito = corpo(ripeti);
        if (esito == EsitoFile::Fallito) return false;
        transazione.commit();
    } catch (const kl::AppError& e) {
        if (!ripeti.giaRegistrato(e)) kl::logError(e, procedura);
        if (canale.fallimento) canale.fallimento(procedura + QStringLiteral(" - ") + e.numberAndDescription());
        return false;
    }
    if (esito == EsitoFile::Caricato) SegnalaControlloDati(canale.attesa, canale.attesaResta);
    return true;
}
