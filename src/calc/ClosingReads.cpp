#include "calc/ClosingReads.h"

#include "calc/BoundReads.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

using calc_bound_reads::snapshotDellaPratica;

// The row's activity and item: its first three columns.
std::pair<qint64, std::pair<qint64, qint64>> chiaveRiga(const kl::Recordset& rs) {
    return {kl::CLng(rs.field(0)), {kl::CLng(rs.field(1)), kl::CLng(rs.field(2))}};
}

}  // namespace

LettureChiusura::LettureChiusura(const QString& numPratica) {
    {
        const auto rs =
            snapshotDellaPratica(QStringLiteral(
                                     "SELECT IdAttivita, DurataAnnOre FROM Corsi WHERE NumPratica = [pNumPratica]"),
                                 numPratica);
        for (; !rs->eof(); rs->moveNext())
            durate_.insert(kl::CLng(rs->field(u"IdAttivita")), rs->field(u"DurataAnnOre"));
        rs->close();
    }
    // The activities' rows are searched by activity (the tables' keys lead
    // with it), so the reads grow with the dossier, not with the database.
    {
        // In each activity the order of its own read of the items, which is
        // also the year order in which an item's first declared row comes.
        // The rows of Qry_Val_Att_e_Ore, read from the tables it joins: the
        // same rows and values, since its join on Corsi is the one made here
        // and its join on Centri_di_Costo (kept rows, a unique key) gives no
        // column read here; but no view to expand, which made preparing the
        // read cost about what the read itself costs.
        const auto rs = snapshotDellaPratica(
            QStringLiteral("SELECT V.IdAttivita, V.Cod_Gruppo, V.Cod_Spesa, V.Val_Att, V.Ore, S.Cod_Conteggio, "
                           "C.TipoAttivita FROM ((Val_Att_e_Ore AS V INNER JOIN Corsi AS C ON V.IdAttivita = "
                           "C.IdAttivita) INNER JOIN Quadrimestri AS P ON V.Quadrimestre = P.Quadrimestre) LEFT JOIN "
                           "Centri_di_Costo_Spese AS S ON (S.Cod_Spesa = V.Cod_Spesa) AND (S.Cod_Gruppo = "
                           "V.Cod_Gruppo) WHERE V.IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE NumPratica = "
                           "[pNumPratica]) AND V.Quadrimestre = 99 ORDER BY V.IdAttivita, V.AnnoSolare, "
                           "V.Cod_Gruppo, V.Cod_Spesa"),
            numPratica);
        // The columns by their place in the select, read once per row.
        for (; !rs->eof(); rs->moveNext()) {
            const Chiave chiave = chiaveRiga(*rs);
            voci_[qint32(chiave.first)].append({rs->field(1), rs->field(2), rs->field(6)});
            if (!dichiarate_.contains(chiave)) dichiarate_.insert(chiave, {rs->field(3), rs->field(4), rs->field(5)});
        }
        rs->close();
    }
    {
        const auto rs = snapshotDellaPratica(
            QStringLiteral("SELECT A.IdAttivita, A.Cod_Gruppo, A.Cod_Spesa, A.Euro, A.TotEuro, A.Ore_Spesa FROM "
                           "Corsi_Spese_Approvate AS A WHERE A.IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE "
                           "NumPratica = [pNumPratica]) ORDER BY A.IdAttivita, A.Cod_Gruppo, A.Cod_Spesa, "
                           "A.StatoAvanzamentoSpesa"),
            numPratica);
        for (; !rs->eof(); rs->moveNext()) {
            const Chiave chiave = chiaveRiga(*rs);
            if (!approvate_.contains(chiave)) approvate_.insert(chiave, {rs->field(3), rs->field(4), rs->field(5)});
        }
        rs->close();
    }
}

const QList<LettureChiusura::Voce>& LettureChiusura::voci(qint32 idAttivita) const {
    static const QList<Voce> nessuna;
    const auto trovate = voci_.constFind(idAttivita);
    return trovate == voci_.constEnd() ? nessuna : *trovate;
}

const LettureChiusura::Dichiarata* LettureChiusura::dichiarata(qint32 idAttivita, int codGruppo, int codSpesa) const {
    const auto trovata = dichiarate_.constFind({idAttivita, {codGruppo, codSpesa}});
    return trovata == dichiarate_.constEnd() ? nullptr : &*trovata;
}

partial_maturati_detail::RigheParziali& LettureChiusura::righeParziali() const {
    if (!righe_) righe_.emplace(QStringLiteral("TblMaturatiParziali"));
    return *righe_;
}

ParzialiChiusura& LettureChiusura::parziali() const {
    if (!parziali_) parziali_.emplace(righeParziali());
    return *parziali_;
}

const LettureChiusura::Approvata* LettureChiusura::approvata(qint32 idAttivita, int codGruppo, int codSpesa) const {
    const auto trovata = approvate_.constFind({idAttivita, {codGruppo, codSpesa}});
    return trovata == approvate_.constEnd() ? nullptr : &*trovata;
}
