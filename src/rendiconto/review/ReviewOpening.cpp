#include "rendiconto/review/ReviewOpening.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/Clock.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

bool PraticaBloccataRendicon(const QString& NumPratica) {
    return contaRighe(QStringLiteral("SELECT NumPratica FROM Corsi WHERE NumPratica = ") + sqlTesto(NumPratica) +
                      QStringLiteral(" AND RendicontoTrasmesso = True")) > 0;
}

int ContaDocumentiCIF(const QString& AnnualitaCIF) {
    const auto rs = snapshotAperto(g_cnVX7310, QStringLiteral("SELECT DISTINCT ProgrGiustificativo FROM GiustifSede "
                                                              "WHERE AnnualitaCIF = ") +
                                                   sqlTesto(AnnualitaCIF));
    const int conta = rs->recordCount();
    rs->close();
    return conta;
}

void ScriviPredefinitiQuoteParte(const QString& NumPratica) {
    kl::Database& vx = databaseAperto(g_cnVX7310);
    const QString attivita =
        QStringLiteral("IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(NumPratica) + ')';
    kl::Transaction transazione(vx);
    vx.execute(QStringLiteral("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = QuotaParteEuro "
                              "WHERE RiconosciutoQuotaParte IS NULL AND ") +
                   attivita,
               kl::FailOnError);
    vx.execute(QStringLiteral("UPDATE ElencoGiustif SET DataQuietanza = ") + LetteraleData(kl::clock().today()) +
                   QStringLiteral(" WHERE ProgrGiustificativo = '000000' AND AnnualitaCif = '0000' "
                                  "AND DataQuietanza IS NULL AND GrupOpe = ") +
                   sqlTesto(g_GrupOpe) + QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore),
               kl::FailOnError);
    const auto cif = vx.openRecordset(QStringLiteral("SELECT * FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' "
                                                     "AND TotDocumentiCif IS NULL AND ") +
                                          attivita + QStringLiteral(" ORDER BY AnnualitaCIF"),
                                      kl::RecordsetType::Dynaset);
    for (; !cif->eof(); cif->moveNext()) {
        const int documenti = ContaDocumentiCIF(CampoInStringa(cif->field(u"AnnualitaCIF"), QStringLiteral("str")));
        cif->edit();
        cif->setField(u"TotDocumentiCif", documenti);
        cif->update();
    }
    cif->close();
    transazione.commit();
}
