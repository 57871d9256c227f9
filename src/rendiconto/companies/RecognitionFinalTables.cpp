#include "declaration/ConsuntivoCommittentiSave.h"
#include "rendiconto/companies/RecognitionFinalTables.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "declaration/ClientCompanyWorkTable.h"
#include "maintenance/ExistenceChecks.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <initializer_list>

namespace recognition_final_tables {

void eseguiRiconosciuto(const QString& sql) { g_dbKL5500->execute(sql, kl::FailOnError); }

// The fields of a stage's AziendeCorsi rows taken from the first row of the
// same company in its work copy (the copy's order of insertion).
void copiaAziende(qint32 IdAttivita, int stato, const QString& copia, std::initializer_list<const char*> campi) {
    const auto lavoro =
        g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE IdAttivita = %2").arg(copia).arg(IdAttivita),
                                  kl::RecordsetType::Snapshot);
    const auto aziende =
        g_dbKL5500->openRecordset(QStringLiteral(
                                      "SELECT * FROM AziendeCorsi WHERE IdAttivita = %1 AND StatoAvanzamento = %2")
                                      .arg(IdAttivita)
                                      .arg(stato),
                                  kl::RecordsetType::Dynaset);
    for (; !aziende->eof(); aziende->moveNext()) {
        if (lavoro->eof() && lavoro->bof()) break;
        lavoro->findFirst(CriterioAzienda(CampoInStringa(aziende->field("AzIpAddress"), "str"),
                                          qint32(CampoInNumero(aziende->field("AzCodice"))),
                                          qint16(CampoInNumero(aziende->field("AzCompSubCodice")))));
        if (lavoro->noMatch()) continue;
        aziende->edit();
        for (const char* campo : campi) aziende->setField(QLatin1String(campo), lavoro->field(QLatin1String(campo)));
        aziende->update();
    }
    aziende->close();
    lavoro->close();
}

void flagRiconosciuto(qint32 IdAttivita, const char* flag) {
    eseguiRiconosciuto(QStringLiteral("UPDATE Corsi SET CommittentiGestitiRicon = '%1' WHERE IdAttivita = %2")
                           .arg(QLatin1String(flag))
                           .arg(IdAttivita));
}

}  // namespace recognition_final_tables

using namespace recognition_final_tables;

bool SalvaRiconosciutoCommittenti(qint32 IdAttivita, const std::function<bool()>& completezza) {
    kl::Transaction transazione(*g_dbKL5500);
    copiaAziende(IdAttivita, 40, QStringLiteral("AziendeCorsi40_Provvi"), {"ContribPubblico", "ContribPrivato"});
    SostituisciDaCopia(*g_dbKL5500, QStringLiteral("RiconosciutiAttivita"), IdAttivita);
    copiaAziende(IdAttivita, 60, QStringLiteral("AziendeCorsi60_Provvi"),
                 {"NumAllievi", "CofRedditoAllievi", "AltroCof", "CostoTotale", "PercMinPrivato", "NotePercMin"});
    SostituisciDaCopia(*g_dbKL5500, QStringLiteral("RiconosciutiAzienda"), IdAttivita);
    copiaAziende(IdAttivita, 60, QStringLiteral("AziendeCorsi60_Provvi"), {"ContribPubblico", "ContribPrivato"});
    // Only the current activity's downloaded percentages count: the table
    // may hold lines of another activity.
    if (EsisteCampoTabella(QStringLiteral("*"), QStringLiteral("TempPercAzienda")))
        eseguiRiconosciuto(
            QStringLiteral("UPDATE AziendeCorsi INNER JOIN TempPercAzienda ON (AziendeCorsi.IdAttivita = "
                           "TempPercAzienda.IdAttivita) AND (AziendeCorsi.AzIpAddress = TempPercAzienda.AzIpAddress) "
                           "AND (AziendeCorsi.AzCodice = TempPercAzienda.AzCodice) AND (AziendeCorsi.AzCompSubCodice "
                           "= TempPercAzienda.AzCompSubCodice) SET AziendeCorsi.PercMinPrivato = "
                           "TempPercAzienda.PercMinPrivato WHERE AziendeCorsi.IdAttivita = %1 AND "
                           "AziendeCorsi.StatoAvanzamento <> 18 AND AziendeCorsi.PercMinPrivato < "
                           "TempPercAzienda.PercMinPrivato")
                .arg(IdAttivita));
    const bool completa = completezza();
    flagRiconosciuto(IdAttivita, completa ? "S" : "N");
    transazione.commit();
    return completa;
}

void CancellaRiconosciutoCommittenti(qint32 IdAttivita) {
    kl::Transaction transazione(*g_dbKL5500);
    flagRiconosciuto(IdAttivita, "N");
    eseguiRiconosciuto(
        QStringLiteral("UPDATE AziendeCorsi SET ContribPubblico = Null, ContribPrivato = Null, CostoTotale = Null, "
                       "CofRedditoAllievi = Null, AltroCof = Null WHERE IdAttivita = %1 AND StatoAvanzamento = 60")
            .arg(IdAttivita));
    for (const char* tabella :
         {"RiconosciutiAttivita", "RiconosciutiAttivita_Provvi", "RiconosciutiAzienda", "RiconosciutiAzienda_Provvi"})
        eseguiRiconosciuto(
            QStringLiteral("DELETE * FROM %1 WHERE IdAttivita = %2").arg(QLatin1String(tabella)).arg(IdAttivita));
    transazione.commit();
}
