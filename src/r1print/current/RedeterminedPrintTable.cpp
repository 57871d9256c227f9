#include "r1print/current/RedeterminedPrintTable.h"

#include "calc/DeclaredValues.h"
#include "calc/MaturatoDispatch.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "core/SqlLiterals.h"
#include "core/TextProcedures.h"
#include "maintenance/ExistenceChecks.h"
#include "receipts/CoursePathPredicates.h"
#include "receipts/FlatRateCifChoice.h"
#include "receipts/FlatRateCifShares.h"
#include "receipts/ReceiptsLink.h"

#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

#include <functional>

namespace {

const QString kTabella = QStringLiteral("RideterminatiStampaR1");

// One step of the build under the build's error rule.
void passo(const std::function<void()>& azione) {
    bool tabellaRifatta = false;
    kl::DebugRetry ripresa;
    ripresa.withoutBox().onError([](const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Si è verificato un errore in fase di caricamento dei dati di Rideterminato: ") +
                       e.description() +
                       QStringLiteral("\nL'applicativo deve essere terminato. Contattare l'assistenza tecnica "
                                      "riportando questo messaggio."),
                   kl::vbInformation, QStringLiteral("CaricaRideterminatiST_R1"));
    });
    const bool fatto = ripresa.run([&] {
        try {
            azione();
        } catch (const kl::AppError& e) {
            // The table left by an earlier build: dropped, and the step
            // runs again once.
            if (e.number() != kl::dberr::TableExists || tabellaRifatta) throw;
            tabellaRifatta = true;
            if (EsisteTabella(kTabella)) CancellaTabellaKL(kTabella);
            azione();
        }
    });
    if (!fatto) kl::EndProgram();
}

// The activity's re-determined total, and the macro-item group of its last
// item (`gruppo` unchanged without items).
double totaleRideterminato(qint32 idAttivita, int& gruppo) {
    const auto voci = snapshotAperto(
        g_dbKL5500,
        QStringLiteral("SELECT Qry_Val_Att_e_Ore.Cod_Gruppo, Qry_Val_Att_e_Ore.Cod_Spesa, Corsi.TipoAttivita FROM "
                       "((Qry_Val_Att_e_Ore INNER JOIN Corsi ON Qry_Val_Att_e_Ore.IdAttivita = Corsi.IdAttivita) "
                       "INNER JOIN Corsi_Spese_Approvate ON (Qry_Val_Att_e_Ore.IdAttivita = "
                       "Corsi_Spese_Approvate.IdAttivita) AND (Qry_Val_Att_e_Ore.Cod_Gruppo = "
                       "Corsi_Spese_Approvate.Cod_Gruppo) AND (Qry_Val_Att_e_Ore.Cod_Spesa = "
                       "Corsi_Spese_Approvate.Cod_Spesa)) INNER JOIN Centri_di_Costo ON Qry_Val_Att_e_Ore.Cod_Gruppo "
                       "= Centri_di_Costo.Cod_Gruppo WHERE Qry_Val_Att_e_Ore.IdAttivita = %1 AND "
                       "Qry_Val_Att_e_Ore.AnnoSolare = 0 AND Qry_Val_Att_e_Ore.Quadrimestre = 60 AND "
                       "Corsi_Spese_Approvate.StatoAvanzamentoSpesa = 18 AND Centri_di_Costo.Concorre_Fonti <> 'S'")
            .arg(idAttivita));
    double totale = 0;
    for (; !voci->eof(); voci->moveNext()) {
        const int codGruppo = kl::CInt(voci->field(0));
        const int codSpesa = kl::CInt(voci->field(1));
        gruppo = LeggiCodGruppoM(g_CodDiret, g_AnnGest, codGruppo, codSpesa);
        double importo = CalcolaMaturatoPerTipo(idAttivita, 0, 60, codGruppo, codSpesa, kl::CStr(voci->field(2)));
        if (LeggiSceltaForfaitCIFDirettiva() == QLatin1String("S") && !CorsoSenzaQuoteParteProprie(idAttivita) &&
            !EsisteQuotaParteForfaitCorso(idAttivita))
            importo /= 1.2;
        totale += importo;
    }
    voci->close();
    return totale;
}

}  // namespace

void CaricaRideterminatiST_R1() {
    passo([] {
        if (EsisteTabella(kTabella)) CancellaTabellaKL(kTabella);
    });
    passo([] {
        databaseAperto(g_dbKL5500)
            .execute(QStringLiteral(
                         "SELECT RICONOSCIUTI.IdAttivita, RICONOSCIUTI.Cod_Gruppo_M, RICONOSCIUTI.Cod_Spesa_M, "
                         "RICONOSCIUTI.IdCorsoPrincipale, RICONOSCIUTI.Totale_Spesa_Euro, RICONOSCIUTI.NumAllievi, "
                         "RICONOSCIUTI.Totale_Spesa_EuroOriginale, RICONOSCIUTI.Totale_Spesa_EuroRidotta, "
                         "Centri_di_Costo_Spese.Descrizione INTO RideterminatiStampaR1 FROM (RICONOSCIUTI INNER JOIN "
                         "Centri_di_Costo_Spese ON RICONOSCIUTI.Cod_Gruppo_M = Centri_di_Costo_Spese.Cod_Gruppo) "
                         "INNER JOIN Corsi ON RICONOSCIUTI.IdAttivita = Corsi.IdAttivita WHERE "
                         "Centri_di_Costo_Spese.Cod_Spesa = 0 AND Corsi.NumPratica = ") +
                         sqlTesto(g_NumPratica),
                     kl::FailOnError);
    });
    passo([] {
        databaseAperto(g_dbKL5500)
            .execute(QStringLiteral("UPDATE RideterminatiStampaR1 SET Totale_Spesa_EuroOriginale = "
                                    "Totale_Spesa_Euro, Totale_Spesa_Euro = 0"),
                     kl::FailOnError);
    });
    passo([] {
        databaseAperto(g_dbVX7310);
        ChiudiDbVX7310();
        ApriConnessioneVX7310(QStringLiteral("Multiutenza"));
    });
    std::unique_ptr<kl::Recordset> attivita;
    passo([&] {
        attivita = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT DISTINCT IdAttivita FROM RideterminatiStampaR1 "
                                                             "ORDER BY IdAttivita"));
    });
    int gruppo = 0;
    while (!attivita->eof()) {
        const qint32 idAttivita = kl::CLng(attivita->field(0));
        passo([&] {
            const double totale = kl::roundHalfEven(totaleRideterminato(idAttivita, gruppo), 2);
            databaseAperto(g_dbKL5500)
                .execute(QStringLiteral("UPDATE RideterminatiStampaR1 SET Totale_Spesa_Euro = %1 WHERE IdAttivita = "
                                        "%2 AND Cod_Gruppo_M = %3")
                             .arg(VirgolaInPunto(kl::CStr(kl::Variant(totale))))
                             .arg(idAttivita)
                             .arg(gruppo),
                         kl::FailOnError);
        });
        attivita->moveNext();
    }
    passo([&] {
        attivita->close();
        ChiudiConnessioneVX7310();
    });
    passo([] { ApriDbVX7310(); });
}

void CancellaTabellaKL(const QString& nomeTabella) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    auto tabelle = db.tableDefs();
    for (const auto& tabella : tabelle) {
        if (tabella->name() == nomeTabella) {
            tabelle.remove(nomeTabella);
            break;
        }
    }
    tabelle.refresh();
}

kl::Variant SommaGruppoRideterminati(const kl::Variant& nonUsato, int codGruppoM) {
    Q_UNUSED(nonUsato);
    const auto somma = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Sum(Totale_Spesa_Euro) AS SommaGruppo FROM "
                                                                 "RideterminatiStampaR1 WHERE Cod_Gruppo_M = ") +
                                                      QString::number(codGruppoM));
    return somma->field(QStringLiteral("SommaGruppo"));
}
