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

MacrovoceSez1 macrovoce(const kl::Recordset& riga) {
    return {int(kl::CLng(riga.field(u"Cod_Gruppo_M"))), int(kl::CLng(riga.field(u"Cod_Spesa_M")))};
}

}  // namespace

std::optional<MacrovoceSez1> CompilaConsuntivoDaMaturato(qint32 IdAttivita, const OpzioniCompilazioneSez1& opzioni) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    const QString id = QString::number(IdAttivita);
    kl::Transaction transazione(db);
    std::optional<MacrovoceSez1> mancante;
    auto riga = db.openRecordset(QStringLiteral("SELECT * FROM Consuntivi_Provvi WHERE IdAttivita = ") + id,
                                 kl::RecordsetType::Dynaset);
    for (; !riga->eof(); riga->moveNext()) {
        const MacrovoceSez1 voce = macrovoce(*riga);
        QString cerca = QStringLiteral("SELECT Tot_Spesa FROM tblMaturati WHERE IdAttivita = ") + id +
                        QStringLiteral(" AND Cod_Gruppo_M = ") + QString::number(voce.gruppo);
        if (opzioni.perMacrovoce) cerca += QStringLiteral(" AND Cod_Spesa_M = ") + QString::number(voce.spesa);
        auto maturato = snapshotLocale(cerca);
        if (maturato->eof()) {
            if (!opzioni.fermaSenzaRiscontro) continue;
            mancante = voce;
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

std::optional<MacrovoceSez1> CopiaRiconosciutoDaConsuntivo(qint32 IdAttivita, const OpzioniCompilazioneSez1& opzioni) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    const QString id = QString::number(IdAttivita);
    kl::Transaction transazione(db);
    std::optional<MacrovoceSez1> mancante;
    auto riga = db.openRecordset(QStringLiteral("SELECT * FROM Riconosciuti_Provvi WHERE IdAttivita = ") + id,
                                 kl::RecordsetType::Dynaset);
    for (; !riga->eof(); riga->moveNext()) {
        const MacrovoceSez1 voce = macrovoce(*riga);
        const QString gruppo = QString::number(voce.gruppo);
        if (contaRighe(QStringLiteral("SELECT CdC_Ms.Cod_Gruppo_M FROM CdC_Ms INNER JOIN Centri_di_Costo ON "
                                      "CdC_Ms.Cod_Gruppo = Centri_di_Costo.Cod_Gruppo WHERE "
                                      "Centri_di_Costo.Concorre_Fonti = 'S' AND CdC_Ms.CodDiret = ") +
                       QString::number(g_CodDiret) + QStringLiteral(" AND CdC_Ms.AnnGest = ") + sqlTesto(g_AnnGest) +
                       QStringLiteral(" AND CdC_Ms.Cod_Gruppo_M = ") + gruppo +
                       QStringLiteral(" AND CdC_Ms.Cod_Spesa_M = ") + QString::number(voce.spesa)) > 0)
            continue;
        auto salvata = snapshotLocale(QStringLiteral("SELECT Totale_Spesa, Totale_Spesa_Euro FROM Consuntivi WHERE "
                                                     "IdAttivita = ") +
                                      id + QStringLiteral(" AND Cod_Gruppo_M = ") + gruppo);
        if (salvata->eof()) {
            if (!opzioni.fermaSenzaRiscontro) continue;
            mancante = voce;
            break;
        }
        riga->edit();
        riga->setField(u"Totale_Spesa", salvata->field(u"Totale_Spesa"));
        riga->setField(u"Totale_Spesa_Euro", salvata->field(u"Totale_Spesa_Euro"));
        riga->update();
    }
    riga->close();
    transazione.commit();
    return mancante;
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
