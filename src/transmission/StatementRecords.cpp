#include "transmission/StatementRecords.h"

#include "calc/DeductionApplication.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DossierKey.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "transmission/RecordFields.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"

#include <memory>

namespace statement_records_detail {

std::unique_ptr<kl::Recordset> righeDelloStato(quint8 stato) {
    if (stato == 40)
        return snapshotLocale(QStringLiteral("SELECT * FROM Consuntivi WHERE IdAttivita IN (SELECT IdAttivita FROM "
                                             "Corsi WHERE NumPratica = ") +
                              sqlTesto(g_NumPratica) + QStringLiteral(" AND Rendicontato = 'S' AND TipoAttivita IN ") +
                              g_TipoAttRendiconto + QStringLiteral(") ORDER BY IdAttivita, Cod_Gruppo_M, Cod_Spesa_M"));
    const QString tipi = DirettivaL2OperazioniP() ? QStringLiteral("TipoAttivita = 'P'")
                                                  : QStringLiteral("TipoAttivita IN ") + g_TipoAttRendiconto;
    return snapshotLocale(QStringLiteral("SELECT * FROM Riconosciuti WHERE IdAttivita IN (SELECT IdAttivita FROM "
                                         "Corsi WHERE ") +
                          condizionePraticaOperatore() + QStringLiteral(" AND Certificato = 'S' AND ") + tipi +
                          QStringLiteral(") ORDER BY IdAttivita, Cod_Gruppo_M, Cod_Spesa_M"));
}

void scriviRiga(quint8 stato, const kl::Recordset& rs) {
    const double totale = kl::CDbl(rs.field(u"Totale_Spesa_Euro"));
    const double importo = stato == 40 ? totale
                                       : ApplicaDecurtazioniImporto(totale, kl::CLng(rs.field(u"IdAttivita")),
                                                                    kl::CLng(rs.field(u"IdCorsoPrincipale")));
    const QString testoImporto = ImportoRecord(kl::Variant(importo), QStringLiteral("###0.00"));
    const kl::Variant allievi = rs.field(u"NumAllievi");
    ScriviRecordR1({QStringLiteral("I"), g_GrupOpe, QString::number(g_Operatore), g_AnnGest, g_NumPratica,
                    NumeroRecord(rs.field(u"IdAttivita")), NumeroRecord(rs.field(u"IdCorsoPrincipale")),
                    QString::number(stato), NumeroRecord(rs.field(u"Cod_Gruppo_M")),
                    NumeroRecord(rs.field(u"Cod_Spesa_M")), testoImporto,
                    allievi.isNull() ? QString() : kl::CStr(allievi).trimmed(), g_NumInstall},
                   false);
    const qint32 macrocorso = LeggiIdMacrocorso(kl::CLng(rs.field(u"IdAttivita")));
    if (macrocorso == 0) return;
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("INSERT INTO ") +
                     (stato == 40 ? QStringLiteral("TempConsuntiviI") : QStringLiteral("TempRiconosciutiI")) +
                     QStringLiteral(" (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdMacrocorso, IdProgetto, "
                                    "Totale_Spesa_Euro, NumAllievi) VALUES (") +
                     QStringList{NumeroRecord(rs.field(u"IdAttivita")), NumeroRecord(rs.field(u"Cod_Gruppo_M")),
                                 NumeroRecord(rs.field(u"Cod_Spesa_M")), QString::number(macrocorso),
                                 QString::number(kl::CLng(rs.field(u"IdCorsoPrincipale"))), testoImporto,
                                 sqlNumero(CampoInNumero(allievi))}
                         .join(QStringLiteral(", ")) +
                     QStringLiteral(")"),
                 kl::FailOnError);
}

}  // namespace statement_records_detail

using namespace statement_records_detail;

qint32 LeggiIdMacrocorso(qint32 IdAttivita) {
    // A lookup that fails reaches the writer, which tells it and leaves the
    // file incomplete: a 0 would drop the activity from its macro-course's
    // sums in the file sent.
    const auto rs = snapshotLocale(QStringLiteral("SELECT IdMacrocorso FROM Corsi WHERE IdAttivita = ") +
                                   QString::number(IdAttivita));
    const qint32 id = rs->eof() ? 0 : static_cast<qint32>(CampoInNumero(rs->field(u"IdMacrocorso")));
    rs->close();
    return id;
}

bool ScriviRecordConsuntiviR1(quint8 Stato) {
    if (Stato != 40 && !(Stato == 60 && g_Autocertificato == QStringLiteral("S"))) return true;
    kl::DebugRetry ripresa(QStringLiteral("Resume"), kl::DebugRetry::When::RunModeIsDebug);
    ripresa.onError([](const kl::AppError& e) { kl::MsgBox(e.numberAndDescription()); });
    std::unique_ptr<kl::Recordset> rs;
    if (!ripresa.run([&] { rs = righeDelloStato(Stato); })) return false;
    for (; !rs->eof(); rs->moveNext())
        if (!ripresa.run([&] { scriviRiga(Stato, *rs); })) return false;
    rs->close();
    return true;
}
