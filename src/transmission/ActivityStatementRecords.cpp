#include "transmission/ActivityStatementRecords.h"

#include "transmission/AggregateGroups.h"
#include "calc/DeductionApplication.h"
#include "core/ActivityLookups.h"
#include "core/DatabaseHandles.h"
#include "core/DossierKey.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "transmission/RecordFields.h"
#include "transmission/StatementRecords.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"
#include "transmission/WriterErrors.h"

namespace activity_statement_records_detail {

const QString kMaschera = QStringLiteral("###0.00");

bool statoValido(quint8 stato) { return stato == 40 || stato == 60; }

QString tabellaQ(quint8 stato) {
    return stato == 40 ? QStringLiteral("TempConsuntiviAttivitaQ") : QStringLiteral("TempRiconosciutiAttivitaQ");
}

// The rows of the stage's table of the dossier's reported (40) or
// certified (60) activities.
std::unique_ptr<kl::Recordset> righe(quint8 stato, const QString& consuntivo, const QString& riconosciuto,
                                     const QString& ordine) {
    return snapshotLocale(
        QStringLiteral("SELECT * FROM ") + (stato == 40 ? consuntivo : riconosciuto) +
        QStringLiteral(" WHERE IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE ") + condizionePraticaOperatore() +
        (stato == 40 ? QStringLiteral(" AND Rendicontato = 'S')") : QStringLiteral(" AND Certificato = 'S')")) +
        QStringLiteral(" ORDER BY ") + ordine);
}

QString importo(quint8 stato, const kl::Recordset& rs, qint32 principale) {
    const double totale = kl::CDbl(rs.field(u"TotaleSpesa"));
    const double valore =
        stato == 40 ? totale : ApplicaDecurtazioniImporto(totale, kl::CLng(rs.field(u"IdAttivita")), principale);
    return ImportoRecord(kl::Variant(valore), kMaschera);
}

void scriviConAvviso(const QStringList& campi) {
    if (g_ModoEsecuzione == QStringLiteral("DEBUG") && ComponiRecord(campi).contains(QStringLiteral(",##")))
        kl::MsgBox(QStringLiteral("Tutti i campi devono essere valorizzati, quelli numerici se nulli ---> 0 o 0.00"),
                   kl::vbOKOnly);
    ScriviRecordR1(campi, false);
}

QStringList inizio(const QString& lettera) {
    return {lettera, g_GrupOpe, QString::number(g_Operatore), g_AnnGest, g_NumPratica};
}

// The sums of the stage's copies per aggregate activity of `tipo`, the
// copies chosen by `colonna` = the aggregate's IdAttivita.
void somme(quint8 stato, const QString& tipo, const QString& colonna) {
    PerGruppoDegliAggregati(tipo, tabellaQ(stato), colonna, QStringLiteral("Sum(TotaleSpesa) AS Importo"),
                            [stato](const kl::Recordset& aggregato, const kl::Recordset& gruppo) {
                                ScriviRecordR1(inizio(QStringLiteral("Q"))
                                                   << NumeroRecord(aggregato.field(u"IdAttivita"))
                                                   << NumeroRecord(gruppo.field(u"Cod_Gruppo_M"))
                                                   << NumeroRecord(gruppo.field(u"Cod_Spesa_M"))
                                                   << QString::number(stato)
                                                   << NumeroRecord(gruppo.field(u"IdProgetto"))
                                                   << ImportoRecord(gruppo.field(u"Importo"), kMaschera)
                                                   << g_NumInstall,
                                               false);
                            });
}

}  // namespace activity_statement_records_detail

using namespace activity_statement_records_detail;

bool ScriviRecordConsuntiviAttivitaR1(quint8 Stato) {
    if (!statoValido(Stato)) return true;
    return ScritturaConErroriPropri([Stato] {
        const auto rs = righe(Stato, QStringLiteral("ConsuntiviAttivita"), QStringLiteral("RiconosciutiAttivita"),
                              QStringLiteral("IdAttivita, Cod_Gruppo_M, Cod_Spesa_M"));
        for (; !rs->eof(); rs->moveNext()) {
            const qint32 id = kl::CLng(rs->field(u"IdAttivita"));
            const QString testoImporto = importo(Stato, *rs, Stato == 40 ? 0 : LeggiIdCorsoPrincipale(id));
            const QStringList campi = inizio(QStringLiteral("Q"))
                                      << NumeroRecord(rs->field(u"IdAttivita"))
                                      << NumeroRecord(rs->field(u"Cod_Gruppo_M"))
                                      << NumeroRecord(rs->field(u"Cod_Spesa_M")) << QString::number(Stato)
                                      << NumeroRecord(rs->field(u"IdCorsoPrincipale")) << testoImporto << g_NumInstall;
            databaseAperto(g_dbKL5500)
                .execute(QStringLiteral("INSERT INTO ") + tabellaQ(Stato) +
                             QStringLiteral(" (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdMacrocorso, IdProgetto, "
                                            "TotaleSpesa) VALUES (") +
                             QStringList{QString::number(id), QString::number(kl::CLng(rs->field(u"Cod_Gruppo_M"))),
                                         QString::number(kl::CLng(rs->field(u"Cod_Spesa_M"))),
                                         QString::number(LeggiIdMacrocorso(id)),
                                         QString::number(kl::CLng(rs->field(u"IdCorsoPrincipale"))), testoImporto}
                                 .join(QStringLiteral(", ")) +
                             QStringLiteral(")"),
                         kl::FailOnError);
            scriviConAvviso(campi);
        }
        rs->close();
    });
}

bool ScriviRecordMacrocorsoQR1(quint8 Stato) {
    if (!statoValido(Stato)) return true;
    return ScritturaConErroriPropri([Stato] { somme(Stato, QStringLiteral("M"), QStringLiteral("IdMacrocorso")); });
}

bool ScriviRecordPianoQR1(quint8 Stato) {
    if (!statoValido(Stato)) return true;
    return ScritturaConErroriPropri([Stato] { somme(Stato, QStringLiteral("P"), QStringLiteral("IdProgetto")); });
}

bool ScriviRecordConsuntiviAziendaR1(quint8 Stato) {
    if (!statoValido(Stato)) return true;
    return ScritturaConErroriPropri([Stato] {
        const auto rs = righe(Stato, QStringLiteral("ConsuntiviAzienda"), QStringLiteral("RiconosciutiAzienda"),
                              QStringLiteral("IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, "
                                             "Cod_Spesa_M"));
        for (; !rs->eof(); rs->moveNext())
            scriviConAvviso(inizio(QStringLiteral("R"))
                            << NumeroRecord(rs->field(u"IdAttivita")) << CampoRecordInTesto(rs->field(u"AzIpAddress"))
                            << NumeroRecord(rs->field(u"AzCodice")) << NumeroRecord(rs->field(u"AzCompSubCodice"))
                            << NumeroRecord(rs->field(u"Cod_Gruppo_M")) << NumeroRecord(rs->field(u"Cod_Spesa_M"))
                            << QString::number(Stato) << NumeroRecord(rs->field(u"IdCorsoPrincipale"))
                            << importo(Stato, *rs, Stato == 40 ? 0 : kl::CLng(rs->field(u"IdCorsoPrincipale")))
                            << g_NumInstall);
        rs->close();
    });
}
