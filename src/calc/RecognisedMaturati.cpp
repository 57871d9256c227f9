#include "calc/RecognisedMaturati.h"

#include "calc/MaturatoDispatch.h"
#include "calc/PartialMaturati.h"
#include "calc/PartialMaturatiSupport.h"
#include "calc/WorkTableClone.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"

using namespace partial_maturati_detail;
using calc_work_tables::NomeTabella;
using calc_work_tables::ricreaDaModello;

namespace recognised_maturati_detail {

const QString kTitoloMancante = QStringLiteral("Calcolo maturati sulle macrovoci di spesa a rendiconto");
const QString kRideterminati = QStringLiteral("TblRideterminatiParziali");

}  // namespace recognised_maturati_detail

using namespace recognised_maturati_detail;

bool CaricaMaturatiParzialiRiconosciuto(qint16 Allievi, qint16 Ore) {
    bool esito = false;
    kl::DebugRetry ripeti(QStringLiteral("RESUME"), kl::DebugRetry::When::RunModeIsDebug);
    ripeti.onError([](const kl::AppError& e) {
        erroreCaricamento(QStringLiteral("CaricaMaturatiParzialiRiconosciuto"), kTitoloErrore, e);
    });
    const bool completato = ripeti.run([&] {
        kl::Database& db = databaseAperto(g_dbKL5500);
        kl::Transaction transazione(db);
        ricreaDaModello(db, QStringLiteral("TblMaturatiRicon"), QStringLiteral("TblMaturati"), NomeTabella::Esatto);
        ricreaDaModello(db, QStringLiteral("TblMaturatiParzialiRicon"), QStringLiteral("TblMaturatiParziali"),
                        NomeTabella::Esatto);
        esito = scriviChiusura(
            g_IdAttivita, QStringLiteral("TblMaturatiParzialiRicon"),
            [Allievi, Ore](qint32 id, int codGruppo, int codSpesa, const QString& tipo) {
                return CalcolaMaturatoPerTipoParametri(id, Allievi, Ore, codGruppo, codSpesa, tipo);
            },
            [] { return false; }, kTitoloMancante);
        transazione.commit();
    });
    return completato && esito;
}

bool ScriviRecordTblRideterminatiParziali(qint32 IdAttivita) {
    try {
        kl::Transaction transazione(databaseAperto(g_dbKL5500));
        const bool esito = scriviChiusura(
            IdAttivita, kRideterminati,
            [](qint32 id, int codGruppo, int codSpesa, const QString& tipo) {
                return CalcolaMaturatoPerTipoRideterminati(id, 0, 99, codGruppo, codSpesa, tipo);
            },
            [] { return false; }, kTitoloMancante);
        transazione.commit();
        return esito;
    } catch (const kl::AppError& e) {
        erroreCaricamento(QStringLiteral("ScriviRecordTblRideterminatiParziali"), kTitoloErrore, e);
        return false;
    }
}

void CaricaRideterminatiParziali() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    ricreaDaModello(db, kRideterminati, QStringLiteral("TblMaturatiParziali"), NomeTabella::IgnoraMaiuscole);
    const auto corsi = snapshotLocale(QStringLiteral("SELECT IdAttivita, ProgrAccorp FROM Corsi WHERE NumPratica = ") +
                                      sqlTesto(g_NumPratica) + QStringLiteral(" AND TipoAttivita IN ") +
                                      g_TipoAttRendiconto + QStringLiteral(" ORDER BY IdAttivita"));
    for (; !corsi->eof(); corsi->moveNext()) {
        const qint32 idAttivita = kl::CLng(corsi->field(u"IdAttivita"));
        const kl::Variant progrAccorp = corsi->field(u"ProgrAccorp");
        const bool principale = !progrAccorp.isNull() && kl::CDbl(progrAccorp) == 0;
        if (principale && DirettivaL2OperazioniP()) {
            g_IdAttivita = idAttivita;
            CaricaMaturatiParziali_P82();
        } else {
            ScriviRecordTblRideterminatiParziali(idAttivita);
        }
    }
    corsi->close();
    transazione.commit();
}
