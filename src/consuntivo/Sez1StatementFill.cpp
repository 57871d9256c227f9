#include "consuntivo/Sez1StatementFill.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "core/SqlLiterals.h"

namespace {

// The rows of a work copy of the activity, each given to `riga` in edit.
template <class Riga>
void perRiga(kl::Database& db, const QString& tabella, qint32 idAttivita, Riga riga) {
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE IdAttivita = ") +
                                   QString::number(idAttivita),
                               kl::RecordsetType::Dynaset);
    for (; !rs->eof(); rs->moveNext()) riga(*rs);
    rs->close();
}

}  // namespace

std::optional<int> CompilaConsuntivoDaMaturato(qint32 IdAttivita, bool fermaSenzaMaturato) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    const QString id = QString::number(IdAttivita);
    kl::Transaction transazione(db);
    std::optional<int> mancante;
    auto riga = db.openRecordset(QStringLiteral("SELECT * FROM Consuntivi_Provvi WHERE IdAttivita = ") + id,
                                 kl::RecordsetType::Dynaset);
    for (; !riga->eof(); riga->moveNext()) {
        const int gruppo = int(kl::CLng(riga->field(u"Cod_Gruppo_M")));
        auto maturato = snapshotLocale(QStringLiteral("SELECT Tot_Spesa FROM tblMaturati WHERE IdAttivita = ") + id +
                                       QStringLiteral(" AND Cod_Gruppo_M = ") + QString::number(gruppo));
        if (maturato->eof()) {
            if (!fermaSenzaMaturato) continue;
            mancante = gruppo;
            break;
        }
        const kl::Variant euro = maturato->field(u"Tot_Spesa");
        riga->edit();
        riga->setField(u"Totale_Spesa", euro.isNull() ? kl::Variant::null()
                                                      : kl::Variant(kl::roundHalfEven(kl::CDbl(euro) * kLirePerEuro)));
        riga->setField(u"Totale_Spesa_Euro", euro);
        riga->update();
    }
    riga->close();
    transazione.commit();
    return mancante;
}

void CopiaRiconosciutoDaConsuntivo(qint32 IdAttivita) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    const QString id = QString::number(IdAttivita);
    kl::Transaction transazione(db);
    perRiga(db, QStringLiteral("Riconosciuti_Provvi"), IdAttivita, [&](kl::Recordset& riga) {
        const QString gruppo = QString::number(kl::CLng(riga.field(u"Cod_Gruppo_M")));
        const QString spesa = QString::number(kl::CLng(riga.field(u"Cod_Spesa_M")));
        if (contaRighe(QStringLiteral("SELECT CdC_Ms.Cod_Gruppo_M FROM CdC_Ms INNER JOIN Centri_di_Costo ON "
                                      "CdC_Ms.Cod_Gruppo = Centri_di_Costo.Cod_Gruppo WHERE "
                                      "Centri_di_Costo.Concorre_Fonti = 'S' AND CdC_Ms.CodDiret = ") +
                       QString::number(g_CodDiret) + QStringLiteral(" AND CdC_Ms.AnnGest = ") + sqlTesto(g_AnnGest) +
                       QStringLiteral(" AND CdC_Ms.Cod_Gruppo_M = ") + gruppo +
                       QStringLiteral(" AND CdC_Ms.Cod_Spesa_M = ") + spesa) > 0)
            return;
        auto salvata = snapshotLocale(QStringLiteral("SELECT Totale_Spesa, Totale_Spesa_Euro FROM Consuntivi WHERE "
                                                     "IdAttivita = ") +
                                      id + QStringLiteral(" AND Cod_Gruppo_M = ") + gruppo);
        if (salvata->eof()) return;
        riga.edit();
        riga.setField(u"Totale_Spesa", salvata->field(u"Totale_Spesa"));
        riga.setField(u"Totale_Spesa_Euro", salvata->field(u"Totale_Spesa_Euro"));
        riga.update();
    });
    transazione.commit();
}

void PrecaricaRideterminatoDaChiusura(qint32 IdAttivita) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE FROM Val_Att_e_Ore_Provvi"), kl::FailOnError);
    db.execute(QStringLiteral("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                              "Cod_Spesa, Val_Att, Ore) SELECT Val_Att_e_Ore.IdAttivita, 0 AS AnnoSolare, 60 AS "
                              "Quadrimestre, Val_Att_e_Ore.Cod_Gruppo, Val_Att_e_Ore.Cod_Spesa, Val_Att_e_Ore.Val_Att, "
                              "Val_Att_e_Ore.Ore FROM Val_Att_e_Ore WHERE Val_Att_e_Ore.IdAttivita = ") +
                   QString::number(IdAttivita) + QStringLiteral(" AND Quadrimestre = 99"),
               kl::FailOnError);
    transazione.commit();
}
