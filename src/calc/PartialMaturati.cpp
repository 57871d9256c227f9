#include "calc/PartialMaturati.h"

#include "calc/BoundReads.h"
#include "calc/ClosingReads.h"
#include "calc/MaturatoDispatch.h"
#include "calc/PartialMaturatiSupport.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"
#include "platform/db/Transaction.h"

using namespace partial_maturati_detail;

namespace partial_maturati_detail {

bool scriviChiusura(qint32 idAttivita, const QString& tabella, const CalcoloVoce& calcolo,
                    const std::function<bool()>& salta, const QString& titoloMancante, const LettureChiusura* letture) {
    const bool dellaPratica = letture && letture->copre(idAttivita);
    std::unique_ptr<kl::Recordset> rs;
    // Several years can hold a closing row of one item: year and item order.
    if (!dellaPratica)
        rs = calc_bound_reads::snapshotLegato(
            QStringLiteral("PARAMETERS [pIdAttivita] Long; SELECT Q.Cod_Gruppo, Q.Cod_Spesa, C.TipoAttivita FROM "
                           "Qry_Val_Att_e_Ore AS Q INNER JOIN Corsi AS C ON Q.IdAttivita = C.IdAttivita WHERE "
                           "Q.IdAttivita = [pIdAttivita] AND Q.Quadrimestre = 99 ORDER BY Q.AnnoSolare, Q.Cod_Gruppo, "
                           "Q.Cod_Spesa"),
            calc_bound_reads::numeriLong({{"pIdAttivita", idAttivita}}));
    MappaMacrovoci propria(QStringLiteral("CdC_Ms"));
    MappaMacrovoci& mappe = dellaPratica ? letture->mappa() : propria;
    // Made at the first row written, on the database open then.
    std::optional<RigheParziali> righe;
    // One item written; false when its mapping is missing.
    const auto scrivi = [&](const kl::Variant& gruppo, const kl::Variant& spesa, const kl::Variant& tipo) {
        if (salta()) return true;
        const int codGruppo = kl::CByte(gruppo);
        const int codSpesa = kl::CByte(spesa);
        const double maturato = calcolo(idAttivita, codGruppo, codSpesa, kl::CStr(tipo));
        const auto mappa = mappe.macrovoce(codGruppo, codSpesa);
        if (!mappa) {
            if (!titoloMancante.isEmpty()) macrovociMancanti(idAttivita, titoloMancante);
            return false;
        }
        if (dellaPratica && tabella == QLatin1String("TblMaturatiParziali")) {
            if (letture->parziali().iniziata())
                letture->parziali().inserisci(idAttivita, codGruppo, codSpesa, mappa->first, mappa->second, maturato);
            else
                letture->righeParziali().inserisci(idAttivita, codGruppo, codSpesa, mappa->first, mappa->second,
                                                   maturato);
            return true;
        }
        if (!righe) righe.emplace(tabella);
        righe->inserisci(idAttivita, codGruppo, codSpesa, mappa->first, mappa->second, maturato);
        return true;
    };
    if (dellaPratica) {
        for (const LettureChiusura::Voce& voce : letture->voci(idAttivita))
            if (!scrivi(voce.codGruppo, voce.codSpesa, voce.tipoAttivita)) return false;
        return true;
    }
    for (; !rs->eof(); rs->moveNext()) {
        if (!scrivi(rs->field(u"Cod_Gruppo"), rs->field(u"Cod_Spesa"), rs->field(u"TipoAttivita"))) {
            rs->close();
            return false;
        }
    }
    rs->close();
    return true;
}

bool caricaChiusura(const QString& caricatore, qint32 idAttivita, const std::function<bool()>& salta,
                    const QString& titoloMancante, const LettureChiusura* letture, DopoErrore dopoErrore) {
    try {
        // A load that fails half way takes back the rows it wrote: the
        // activity's items are there whole or not at all.
        kl::Transaction caricamento(databaseAperto(g_dbKL5500));
        const bool fatto = scriviChiusura(
            idAttivita, QStringLiteral("TblMaturatiParziali"),
            [letture](qint32 id, int codGruppo, int codSpesa, const QString& tipo) {
                return CalcolaMaturatoPerTipo(id, 0, 99, codGruppo, codSpesa, tipo, letture);
            },
            salta, titoloMancante, letture);
        caricamento.commit();
        return fatto;
    } catch (const kl::AppError& e) {
        erroreCaricamento(caricatore, kTitoloErrore, e);
        if (dopoErrore == DopoErrore::AlChiamante) throw;
        return false;
    }
}

}  // namespace partial_maturati_detail

bool CaricaMaturatiParziali580(qint32 IdAttivita, MappaMancante mancante, const LettureChiusura* letture,
                               DopoErrore dopoErrore) {
    return caricaChiusura(
        QStringLiteral("CaricaMaturatiParziali580"), IdAttivita, [] { return false; },
        mancante == MappaMancante::Segnala ? kTitoloMappaMancante : QString(), letture, dopoErrore);
}

bool CaricaMaturatiParziali_P82() {
    try {
        kl::Database& db = databaseAperto(g_dbKL5500);
        kl::Transaction transazione(db);
        db.execute(QStringLiteral("DELETE * FROM TblMaturatiParziali"));
        const auto rs = snapshotLocale(
            QStringLiteral(
                "SELECT C.IdCorsoPrincipale, G.Cod_Gruppo, M.Cod_Gruppo_M, M.Cod_Spesa_M, G.Cod_Spesa, "
                "Sum(G.Tot_Spesa) AS SommaMacrovoceEdizioni FROM (TabGrdMaturatoQR AS G INNER JOIN Corsi AS C ON "
                "G.IdAttivita = C.IdAttivita) INNER JOIN CdC_Ms AS M ON (M.CodDiret = C.CodDiret) AND (M.AnnGest = "
                "C.AnnGest) AND (M.Cod_Gruppo = G.Cod_Gruppo) AND (M.Cod_Spesa = G.Cod_Spesa) WHERE G.Periodo = 99 "
                "AND C.TipoAttivita = 'C' AND C.IdCorsoPrincipale = ") +
            QString::number(g_IdAttivita) +
            QStringLiteral(" GROUP BY C.IdCorsoPrincipale, G.Cod_Gruppo, M.Cod_Gruppo_M, M.Cod_Spesa_M, G.Cod_Spesa "
                           "ORDER BY G.Cod_Gruppo, G.Cod_Spesa, M.Cod_Gruppo_M, M.Cod_Spesa_M"));
        RigheParziali righe(QStringLiteral("TblMaturatiParziali"), true);
        for (; !rs->eof(); rs->moveNext())
            righe.inserisci(g_IdAttivita, kl::CByte(rs->field(u"Cod_Gruppo")), kl::CByte(rs->field(u"Cod_Spesa")),
                            kl::CByte(rs->field(u"Cod_Gruppo_M")), kl::CByte(rs->field(u"Cod_Spesa_M")),
                            kl::CDbl(rs->field(u"SommaMacrovoceEdizioni")));
        rs->close();
        transazione.commit();
        return true;
    } catch (const kl::AppError& e) {
        erroreCaricamento(QStringLiteral("CaricaMaturatiParziali_P82"), kTitoloErrore, e);
        return false;
    }
}

bool RicaricaParziali(const std::function<bool()>& carica, TabellaParziali tabella) {
    const QString nome = tabella == TabellaParziali::Attivita  ? QStringLiteral("TblMaturatiParzialiAttivita")
                         : tabella == TabellaParziali::Aziende ? QStringLiteral("TblMaturatiParzialiAziende")
                                                               : QStringLiteral("TblMaturatiParziali");
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction ricarica(db);
    db.execute(QStringLiteral("DELETE * FROM ") + nome + QStringLiteral(" WHERE IdAttivita = ") +
                   QString::number(g_IdAttivita),
               kl::FailOnError);
    const bool fatto = carica();
    // A loader that met a full disk has told it, and SQLite has undone the
    // deletion with the rest: there is nothing left to commit.
    if (!fatto && !ricarica.active()) return false;
    ricarica.commit();
    return fatto;
}
