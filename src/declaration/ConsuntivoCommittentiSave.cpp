#include "declaration/ConsuntivoCommittentiSave.h"

#include "calc/ClientCompanyShares.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "declaration/ClientCompanyWorkTable.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QHash>

namespace consuntivo_committenti_save {

struct RigaLavoro {
    kl::Variant allievi, pubblico, privato;
};

QString chiave(const kl::Recordset& rs) {
    return TestoChiaveAzienda(rs.field("AzIpAddress"), rs.field("AzCodice"), rs.field("AzCompSubCodice"));
}

void AggAziendeCorsi40(kl::Database& db, qint32 IdAttivita) {
    QHash<QString, RigaLavoro> lavoro;
    const auto copia =
        db.openRecordset(QStringLiteral("SELECT * FROM AziendeCorsi40_Provvi"), kl::RecordsetType::Snapshot);
    for (; !copia->eof(); copia->moveNext()) {
        const QString k = chiave(*copia);
        if (!lavoro.contains(k))
            lavoro.insert(k, {copia->field("NumAllievi"), copia->field("ContribPubblico"),
                              copia->field("ContribPrivato")});
    }
    const auto aziende =
        db.openRecordset(QStringLiteral("SELECT * FROM AziendeCorsi WHERE IdAttivita = %1 AND StatoAvanzamento = 40")
                             .arg(IdAttivita),
                         kl::RecordsetType::Dynaset);
    for (; !aziende->eof(); aziende->moveNext()) {
        const auto riga = lavoro.constFind(chiave(*aziende));
        if (riga == lavoro.constEnd()) continue;
        aziende->edit();
        aziende->setField("NumAllievi", riga->allievi);
        aziende->setField("ContribPubblico", riga->pubblico);
        aziende->setField("ContribPrivato", riga->privato);
        if (!riga->pubblico.isNull() || !riga->privato.isNull())
            aziende->setField("CostoTotale",
                              riga->pubblico.isNull() || riga->privato.isNull()
                                  ? kl::Variant::null()
                                  : kl::Variant(CampoInNumero(riga->pubblico) + CampoInNumero(riga->privato)));
        aziende->update();
    }
}

}  // namespace consuntivo_committenti_save

void SostituisciDaCopia(kl::Database& db, const QString& tabella, qint32 IdAttivita) {
    db.execute(QStringLiteral("DELETE * FROM %1 WHERE IdAttivita = %2").arg(tabella).arg(IdAttivita), kl::FailOnError);
    db.execute(QStringLiteral("INSERT INTO %1 SELECT * FROM %1_Provvi WHERE IdAttivita = %2")
                   .arg(tabella)
                   .arg(IdAttivita),
               kl::FailOnError);
}

using namespace consuntivo_committenti_save;

bool SalvaConsuntivoCommittenti(qint32 IdAttivita, const std::function<bool()>& completezza) {
    kl::Database& db = *g_dbKL5500;
    kl::Transaction transazione(db);
    SostituisciDaCopia(db, QStringLiteral("ConsuntiviAttivita"), IdAttivita);
    AggAziendeCorsi40(db, IdAttivita);
    SostituisciDaCopia(db, QStringLiteral("ConsuntiviAzienda"), IdAttivita);
    const bool completa = completezza();
    AggQueryFlag(IdAttivita, completa ? QStringLiteral("S") : QStringLiteral("N"));
    transazione.commit();
    return completa;
}

void AggQueryFlag(qint32 IdAttivita, const QString& flag) {
    g_dbKL5500->execute(QStringLiteral("UPDATE Corsi SET CommittentiGestiti = '%1' WHERE IdAttivita = %2")
                            .arg(flag == QLatin1String("S") ? "S" : "N")
                            .arg(IdAttivita),
                        kl::FailOnError);
}

void CancellaDatiCommittentiAttivita(qint32 IdAttivita) {
    kl::Database& db = *g_dbKL5500;
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("UPDATE Corsi SET CommittentiGestiti = 'N', CommittentiGestitiRicon = 'N', Certificato = "
                              "'' WHERE IdAttivita = %1")
                   .arg(IdAttivita),
               kl::FailOnError);
    for (int stato : {40, 60})
        db.execute(QStringLiteral("UPDATE AziendeCorsi SET NumAllievi = Null WHERE IdAttivita = %1 AND "
                                  "StatoAvanzamento = %2")
                       .arg(IdAttivita)
                       .arg(stato),
                   kl::FailOnError);
    for (const char* tabella :
         {"ConsuntiviAttivita", "ConsuntiviAzienda", "TblMaturatiAttivita", "TblMaturatiAziende",
          "RiconosciutiAttivita", "RiconosciutiAttivita_Provvi", "RiconosciutiAzienda", "RiconosciutiAzienda_Provvi"})
        db.execute(QStringLiteral("DELETE * FROM %1 WHERE IdAttivita = %2").arg(QLatin1String(tabella)).arg(IdAttivita),
                   kl::FailOnError);
    transazione.commit();
}

void CompilaConsuntivoDaPreventivo(qint32 IdAttivita) {
    kl::Database& db = *g_dbKL5500;
    QHash<QString, kl::Variant> approvati;
    const auto preventivo = db.openRecordset(QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa FROM "
                                                            "TblMaturatiAttivita WHERE IdAttivita = %1")
                                                 .arg(IdAttivita),
                                             kl::RecordsetType::Snapshot);
    for (; !preventivo->eof(); preventivo->moveNext()) {
        const QString k =
            CampoInStringa(preventivo->field(0), "num") + '-' + CampoInStringa(preventivo->field(1), "num");
        if (!approvati.contains(k)) approvati.insert(k, preventivo->field(2));
    }
    kl::Transaction transazione(db);
    const auto lavoro = db.openRecordset(QStringLiteral("SELECT * FROM ConsuntiviAttivita_Provvi WHERE IdAttivita = %1")
                                             .arg(IdAttivita),
                                         kl::RecordsetType::Dynaset);
    for (; !lavoro->eof(); lavoro->moveNext()) {
        const QString k = CampoInStringa(lavoro->field("Cod_Gruppo_M"), "num") + '-' +
                          CampoInStringa(lavoro->field("Cod_Spesa_M"), "num");
        lavoro->edit();
        lavoro->setField("TotaleSpesa", approvati.value(k, kl::Variant::null()));
        lavoro->update();
    }
    transazione.commit();
}

OstacoloRicalcolo VerificaRicalcolabile(qint32 IdAttivita) {
    const auto chiusura =
        g_dbKL5500
            ->openRecordset(QStringLiteral(
                                "SELECT IdAttivita FROM Val_Att_e_Ore WHERE IdAttivita = %1 AND Quadrimestre = 99")
                                .arg(IdAttivita),
                            kl::RecordsetType::Snapshot);
    if (chiusura->eof()) return OstacoloRicalcolo::ChiusuraMancante;
    const auto allievi = g_dbKL5500->openRecordset(QStringLiteral("SELECT IdAttivita FROM AziendeCorsi40_Provvi WHERE "
                                                                  "IdAttivita = %1 AND NumAllievi Is Null")
                                                       .arg(IdAttivita),
                                                   kl::RecordsetType::Snapshot);
    if (!allievi->eof()) return OstacoloRicalcolo::AllieviMancanti;
    return OstacoloRicalcolo::Nessuno;
}

void RicalcolaQuoteAziende40(qint32 IdAttivita) {
    AggTabQuoteConsuntivoChiusura(IdAttivita, QStringLiteral("QuotePubblichePrivate40"), QStringLiteral("N"));
    g_dbKL5500
        ->execute(QStringLiteral(
                      "UPDATE AziendeCorsi40_Provvi INNER JOIN QuotePubblichePrivate40 ON "
                      "(AziendeCorsi40_Provvi.IdAttivita = QuotePubblichePrivate40.IdAttivita) AND "
                      "(AziendeCorsi40_Provvi.AzIpAddress = QuotePubblichePrivate40.AzIpAddress) AND "
                      "(AziendeCorsi40_Provvi.AzCodice = QuotePubblichePrivate40.AzCodice) AND "
                      "(AziendeCorsi40_Provvi.AzCompSubCodice = QuotePubblichePrivate40.AzCompSubCodice) SET "
                      "AziendeCorsi40_Provvi.ContribPubblico = QuotePubblichePrivate40.QuotaPubblicaMaturata, "
                      "AziendeCorsi40_Provvi.ContribPrivato = QuotePubblichePrivate40.QuotaCofinanziamentoMaturata, "
                      "AziendeCorsi40_Provvi.CostoTotale = QuotePubblichePrivate40.QuotaPubblicaMaturata + "
                      "QuotePubblichePrivate40.QuotaCofinanziamentoMaturata"),
                  kl::FailOnError);
}
