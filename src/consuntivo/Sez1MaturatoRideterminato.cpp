#include "consuntivo/Sez1MaturatoRideterminato.h"

#include "core/CentsTolerance.h"
#include "calc/ClientCompanyShareState.h"
#include "calc/ClientCompanyShares.h"
#include "calc/MaturatoDispatch.h"
#include "calc/MaturatoGridTable.h"
#include "consuntivo/ApprovedLookups.h"
#include "consuntivo/Sez1Rideterminato.h"
#include "core/ActivityLookups.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ConnectionScope.h"
#include "receipts/CoursePathPredicates.h"
#include "receipts/FlatRateCifChoice.h"

#include <cmath>

namespace {

const QString kProvvi = QStringLiteral("TabGrdMaturatoQR_Provvi");

// The maturato is reduced to direct costs: the dossier chose the flat-rate
// CIF and the activity carries its own quote shares (or is merged on an L2
// directive). Asked of the receipts database once for all the items.
bool riduzioneForfait(qint32 IdAttivita) {
    ConnessioneVX7310Scope connessione;
    return LeggiSceltaForfaitCIFDirettiva() == QLatin1String("S") &&
           (!CorsoSenzaQuoteParteProprie(IdAttivita) || CorsoAccorpatoL2(IdAttivita));
}

void AggiornaQuoteAziendeRideterminato(qint32 IdAttivita) {
    databaseAperto(g_dbKL5500)
        .execute(
            QStringLiteral(
                "UPDATE AziendeCorsiDichiarazioni_Provvi INNER JOIN QuotePubblichePrivatePeriodo ON "
                "(AziendeCorsiDichiarazioni_Provvi.IdAttivita = QuotePubblichePrivatePeriodo.IdAttivita) AND "
                "(AziendeCorsiDichiarazioni_Provvi.AzIpAddress = QuotePubblichePrivatePeriodo.AzIpAddress) AND "
                "(AziendeCorsiDichiarazioni_Provvi.AzCodice = QuotePubblichePrivatePeriodo.AzCodice) AND "
                "(AziendeCorsiDichiarazioni_Provvi.AzCompSubCodice = QuotePubblichePrivatePeriodo.AzCompSubCodice) "
                "SET AziendeCorsiDichiarazioni_Provvi.ContribPubblico = "
                "QuotePubblichePrivatePeriodo.QuotaPubblicaMaturata, AziendeCorsiDichiarazioni_Provvi.ContribPrivato "
                "= QuotePubblichePrivatePeriodo.QuotaCofinanziamentoMaturata, "
                "AziendeCorsiDichiarazioni_Provvi.CostoTotale = QuotePubblichePrivatePeriodo.QuotaPubblicaMaturata + "
                "QuotePubblichePrivatePeriodo.QuotaCofinanziamentoMaturata WHERE "
                "AziendeCorsiDichiarazioni_Provvi.IdAttivita = ") +
                QString::number(IdAttivita) +
                QStringLiteral(" AND AziendeCorsiDichiarazioni_Provvi.AnnoSolare = '0' AND "
                               "AziendeCorsiDichiarazioni_Provvi.Quadrimestre = 60"),
            kl::FailOnError);
}

void righeMaturato(qint32 IdAttivita, bool riduzione) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    db.execute(QStringLiteral("DELETE FROM ") + kProvvi, kl::FailOnError);
    const auto provvi = db.openRecordset(kProvvi, kl::RecordsetType::Dynaset);
    PercorriVociMaturatoQR(IdAttivita, [&](const VoceMaturatoQR& voce) {
        double pieno = voce.maturato;
        const double approvato = LeggiTotEuroApprovato(IdAttivita, quint8(voce.gruppo), quint8(voce.spesa));
        // Strictly less than 0.05: a difference of 0.05 itself, which the
        // doubles may hold a hair below it, keeps the maturato; 0.048 does not.
        if (sottoCentesimi(pieno, approvato, 5)) pieno = approvato;
        provvi->addNew();
        provvi->setField(u"IdAttivita", IdAttivita);
        provvi->setField(u"Periodo", 60);
        provvi->setField(u"AnnoSolare", 0);
        provvi->setField(u"Cod_Gruppo", voce.gruppo);
        provvi->setField(u"Cod_Spesa", voce.spesa);
        provvi->setField(u"Descr_Breve", voce.descrizione);
        provvi->setField(u"parametroEuro", voce.parametroEuro);
        provvi->setField(u"Ore", voce.ore);
        provvi->setField(u"Val_Att", voce.valoreAtteso);
        provvi->setField(u"Tot_Spesa", riduzione ? pieno / 1.2 : pieno);
        provvi->setField(u"Tot_SpesaPieno", pieno);
        provvi->update();
    });
    provvi->close();
}

}  // namespace

bool SottoTrappolaMaturatoQR(const std::function<void()>& passi) {
    kl::DebugRetry retry(QStringLiteral("RESUME"), kl::DebugRetry::When::RunModeIsDebug);
    retry.onError([](const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Maturato Rideterminato (CaricaMaturatoQR) - ") + QString::number(e.number()) +
                       QStringLiteral(" - ") + e.description(),
                   kl::vbCritical, QStringLiteral("Contattare il V.M.T."));
    });
    return retry.run(passi);
}

void PercorriVociMaturatoQR(qint32 IdAttivita, const std::function<void(const VoceMaturatoQR&)>& visita) {
    const auto voci = snapshotLocale(
        QStringLiteral("SELECT A.*, C.Parametro_Spesa, C.Euro, B.TipoAttivita FROM Qry_Val_Att_e_Ore_provvi A, Corsi "
                       "B, Corsi_Spese_Approvate C, Centri_di_Costo D WHERE A.IdAttivita = B.IdAttivita AND "
                       "A.IdAttivita = C.IdAttivita AND A.Cod_Gruppo = C.Cod_Gruppo AND A.Cod_Spesa = C.Cod_Spesa AND "
                       "A.IdAttivita=") +
        QString::number(IdAttivita) +
        QStringLiteral(" AND A.AnnoSolare=0 AND A.Quadrimestre=60 AND C.StatoAvanzamentoSpesa=18 AND "
                       "A.Cod_Gruppo=D.Cod_Gruppo AND D.Concorre_Fonti <>'S' ORDER BY A.Cod_Gruppo, A.Cod_Spesa"));
    for (; !voci->eof(); voci->moveNext()) {
        VoceMaturatoQR voce;
        voce.gruppo = kl::CLng(voci->field(u"Cod_Gruppo"));
        voce.spesa = kl::CLng(voci->field(u"Cod_Spesa"));
        voce.descrizione = voci->field(u"Descr_Breve");
        voce.parametroLire = voci->field(u"Parametro_Spesa");
        voce.parametroEuro = voci->field(u"Euro");
        voce.ore = voci->field(u"Ore");
        voce.valoreAtteso = voci->field(u"Val_Att");
        voce.maturato = CalcolaMaturatoPerTipoProvvi(IdAttivita, 0, 60, voce.gruppo, voce.spesa,
                                                     kl::CStr(voci->field(u"TipoAttivita")));
        visita(voce);
    }
    voci->close();
}

MaturatoQR CostruisciMaturatoQR(qint32 IdAttivita, const CaselleRideterminato& caselle) {
    AssicuraTabelleGrdMaturatoQR();
    MaturatoQR risultato;
    bool incoerenti = false;
    const bool fatto = SottoTrappolaMaturatoQR([&] {
        incoerenti = caselle.aziendeGestite && !ControllaAllieviCommittenti(IdAttivita);
        if (incoerenti) {
            databaseAperto(g_dbKL5500).execute(QStringLiteral("DELETE FROM ") + kProvvi, kl::FailOnError);
            return;
        }
        const bool riduzione = contaRighe(QStringLiteral("SELECT IdAttivita FROM Val_Att_e_Ore_Provvi")) > 0 &&
                               riduzioneForfait(IdAttivita);
        kl::Transaction transazione(databaseAperto(g_dbKL5500));
        righeMaturato(IdAttivita, riduzione);
        risultato.ridotto = riduzione && contaRighe(QStringLiteral("SELECT IdAttivita FROM ") + kProvvi) > 0;
        if (DirettivaCorrenteGestisceCommittenti()) CalcolaQuoteAziendeRideterminato(IdAttivita, caselle);
        transazione.commit();
    });
    if (!fatto)
        risultato.esito = EsitoMaturatoQR::Errore;
    else
        risultato.esito = incoerenti ? EsitoMaturatoQR::AziendeIncoerenti : EsitoMaturatoQR::Fatto;
    return risultato;
}

void CalcolaQuoteAziendeRideterminato(qint32 IdAttivita, const CaselleRideterminato& caselle) {
    if (!VerificaCompletezzaRideterminato(IdAttivita, caselle) || !ControllaAllieviCommittenti(IdAttivita)) return;
    if (CorsoPercorso3(IdAttivita)) return;
    const double pubblico = SommaTotSpesaNonSoloCofinanziamento();
    g_Provenienza = QStringLiteral("RICONOSCIUTORIDETERMINATO");
    g_TotQuotePrivateCommittenti = -1;
    const QString tabella = QStringLiteral("QuotePubblichePrivatePeriodo");
    if (DirettivaUtilizzaCoeffIstr() == QLatin1String("S"))
        AggTabQuoteMaturate60Coeff(IdAttivita, tabella, QStringLiteral("A"), pubblico);
    else
        AggTabQuoteMaturate60(IdAttivita, tabella, QStringLiteral("A"), pubblico);
    if (g_TotQuotePrivateCommittenti == -1) return;
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE TabGrdMaturatoQR_Provvi SET Tot_Spesa = ") +
                     QString::number(g_TotQuotePrivateCommittenti, 'g', 17) +
                     QStringLiteral(" WHERE Cod_Gruppo & '-' & Cod_Spesa IN (SELECT Cod_Gruppo & '-' & Cod_Spesa FROM "
                                    "Centri_di_Costo_Spese WHERE SoloCofinanziamento = 'S')"),
                 kl::FailOnError);
    AggiornaQuoteAziendeRideterminato(IdAttivita);
}

bool CostruisciMaturatoQRProgetto(qint32 IdProgetto) {
    AssicuraTabelleGrdMaturatoQR();
    kl::Database& db = databaseAperto(g_dbKL5500);
    // A retry starts the build again from an empty work table.
    return SottoTrappolaMaturatoQR([&] {
        db.execute(QStringLiteral("DELETE FROM ") + kProvvi, kl::FailOnError);
        const auto provvi = db.openRecordset(kProvvi, kl::RecordsetType::Dynaset);
        const auto edizioni = snapshotLocale(
            QStringLiteral("SELECT Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, Descr_Breve, parametroEuro, "
                           "Sum(Tot_Spesa) AS TotaleEdizioni, Sum(Tot_SpesaPieno) AS TotaleEdizioniPieno FROM "
                           "TabGrdMaturatoQR WHERE Periodo = 60 AND IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE "
                           "IdCorsoPrincipale = ") +
            QString::number(IdProgetto) +
            QStringLiteral(" AND TipoAttivita = 'C') GROUP BY Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, Descr_Breve, "
                           "parametroEuro"));
        for (; !edizioni->eof(); edizioni->moveNext()) {
            provvi->addNew();
            provvi->setField(u"IdAttivita", IdProgetto);
            provvi->setField(u"Periodo", 60);
            provvi->setField(u"AnnoSolare", 0);
            provvi->setField(u"Cod_Gruppo", edizioni->field(u"Cod_Gruppo"));
            provvi->setField(u"Cod_Spesa", edizioni->field(u"Cod_Spesa"));
            provvi->setField(u"Descr_Breve", edizioni->field(u"Descr_Breve"));
            provvi->setField(u"parametroEuro", edizioni->field(u"parametroEuro"));
            provvi->setField(u"Ore", 0);
            provvi->setField(u"Val_Att", 0);
            provvi->setField(u"Tot_Spesa", edizioni->field(u"TotaleEdizioni"));
            provvi->setField(u"Tot_SpesaPieno", edizioni->field(u"TotaleEdizioniPieno"));
            provvi->update();
        }
        provvi->close();
    });
}
