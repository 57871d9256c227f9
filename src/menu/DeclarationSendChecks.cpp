#include "menu/DeclarationSendChecks.h"

#include "calc/ClientCompanyDeclarationRows.h"
#include "core/ClientCompanyChecks.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DirectiveYearRules.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/PeriodRegisters.h"
#include "core/SqlLiterals.h"
#include "maintenance/ClosingYearMove.h"
#include "menu/DeclaredReceiptsComparison.h"
#include "menu/DeclaredTotalChecks.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

namespace declaration_send_checks {

const QString kImportiDiversi = QStringLiteral(
    "Gli importi totali calcolati in base alle quote parte presenti in VX7310\r\n"
    "non corrispondono a quelli inseriti e salvati nelle dichiarazioni dei costi.\r\n");

}  // namespace declaration_send_checks

bool PraticaContestoGestisceCommittenti() {
    return PraticaGestisceCommittenti(g_CodDiret, g_AnnGest.trimmed().toInt(), g_NumPratica);
}

bool PeriodoContestoAmmesso() {
    return PeriodoSuccessivoAmmesso(g_NumPratica, g_QuadrimestreNum, g_AnnoSolare.trimmed().toInt(),
                                    g_AnnGest.trimmed().toInt(), g_CodDiret);
}

bool ControllaMaturatoCommittenti(bool ricalcolaChiusura) {
    if (!PraticaContestoGestisceCommittenti() ||
        VerificaMaturatoCompleto(g_NumPratica, g_QuadrimestreNum, g_AnnoSolare))
        return true;
    if (ricalcolaChiusura && g_Quadrimestre == QLatin1String("C")) ControllaMaturatoDPS99Pratica();
    kl::MsgBox(QStringLiteral("Per la pratica ") + g_NumPratica +
               QStringLiteral(", nella dichiarazione di spesa sul periodo ") + g_Quadrimestre + QStringLiteral(" - ") +
               g_AnnoSolare +
               QStringLiteral("\r\ni dati di Contributo Pubblico e privato non sono completi.\r\nE' necessario "
                              "verificarli/completarli accedendo alla sezione 'Calcolo del maturato "
                              "pubblico'.\r\nNon è possibile procedere all'invio."));
    return false;
}

bool EsistePeriodoSuccessivoTrasmessoStampa() {
    if (g_Quadrimestre == QLatin1String("C")) return false;
    return !PeriodiSuccessiviTrasmessi(g_CodDiret, g_AnnGest, g_NumPratica, g_AnnoSolare, g_Quadrimestre).isEmpty();
}

PeriodiSuccessivi ControllaPeriodiSuccessivi() {
    if (!EsistePeriodoSuccessivoTrasmessoStampa()) return PeriodiSuccessivi::NessunoTrasmesso;
    if (!LeggiDataStampa().isEmpty()) return PeriodiSuccessivi::PeriodoStampato;
    kl::MsgBox(QStringLiteral("Il periodo selezionato non è stato gestito con la versione aggiornata "
                              "dell'applicativo.\r\nNon si hanno garanzie che i dati contenuti siano coerenti con "
                              "quelli eventualmente già trasmessi."),
               kl::vbExclamation, QStringLiteral("Stampa non effettuabile"));
    return PeriodiSuccessivi::NonGestito;
}

bool ConfrontoRicevuteAccettato(const TestiConfrontoRicevute& testi) {
    using declaration_send_checks::kImportiDiversi;
    switch (EsitoConfrontoImportiDichiaratiCalcolati()) {
    case EsitoConfronto::Concordanti: return true;
    case EsitoConfronto::NonEseguito: return false;
    case EsitoConfronto::Discordanti: break;
    }
    if (LeggiObbligoGiustificativi()) {
        kl::MsgBox(kImportiDiversi + QStringLiteral("E' necessario procedere ad un ricalcolo degli stessi nella "
                                                    "sezione dichiarazione costi."),
                   kl::vbExclamation, testi.titoloRifiuto);
        return false;
    }
    return kl::MsgBox(kImportiDiversi +
                          QStringLiteral("Se gli importi delle dichiarazioni di spesa sono stati inseriti "
                                         "manualmente,\r\n (e non calcolati) la situazione puo' essere considerata "
                                         "corretta.\r\n diversamente occorre effettuare il ricalcolo degli stessi "
                                         "nella sezione dichiarazione costi.\r\n") +
                          testi.domanda,
                      kl::vbYesNo, testi.titoloDomanda) == kl::Answer::Yes;
}

bool ControlliImportiDichiarati(const FinestreComando& finestre, const TestiConfrontoRicevute& testi) {
    if (finestre.attesa) {
        finestre.attesa(QStringLiteral("Controllo Dati in corso..."));
        finestre.attesa(QStringLiteral("Continua Controllo Dati..."));
    }
    if (EsisteDichiaratoSuperioreMaturato()) {
        // The list takes the panel away when it shows.
        eseguiPasso(finestre.anomalie);
        if (!g_ProseguiStampaAnomalie) return false;
    }
    const PeriodiSuccessivi successivi = ControllaPeriodiSuccessivi();
    if (successivi == PeriodiSuccessivi::NonGestito ||
        (successivi == PeriodiSuccessivi::NessunoTrasmesso && !ConfrontoRicevuteAccettato(testi))) {
        eseguiPasso(finestre.fineAttesa);
        return false;
    }
    return true;
}

bool EsistonoCommittentiPeriodo() {
    return contaRighe(QStringLiteral("SELECT AziendeCorsiDichiarazioni.IdAttivita FROM AziendeCorsiDichiarazioni "
                                     "INNER JOIN Corsi ON AziendeCorsiDichiarazioni.IdAttivita = Corsi.IdAttivita "
                                     "WHERE AziendeCorsiDichiarazioni.AnnoSolare = ") +
                      sqlTesto(g_AnnoSolare) + QStringLiteral(" AND AziendeCorsiDichiarazioni.Quadrimestre = ") +
                      QString::number(g_QuadrimestreNum) + QStringLiteral(" AND Corsi.NumPratica = ") +
                      sqlTesto(g_NumPratica)) > 0;
}

bool CorreggiAnnoSolareChiusura(const QString& annoCentrale) {
    // The working context follows the declaration only where it went: after
    // a failed move (the database put back) the declaration is still on its
    // old year.
    if (!SpostaAnnoSolareDPS99(g_NumPratica, g_AnnoSolare, annoCentrale, 99)) return false;
    g_AnnoSolare = annoCentrale;
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE Impostazioni SET AnnoSolare = ") + sqlTesto(annoCentrale), kl::FailOnError);
    return true;
}
