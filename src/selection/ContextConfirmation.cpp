#include "selection/ContextConfirmation.h"

#include "calc/ParameterReductionRules.h"
#include "core/ActivityLookups.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DossierActivityPredicates.h"
#include "core/DossierState.h"
#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/PeriodRegisters.h"
#include "core/ReceiptsConnection.h"
#include "core/SqlLiterals.h"
#include "core/WorkingContextLoad.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "receipts/DossierAlignment.h"
#include "selection/ContextChoice.h"
#include "selection/FlatRateCifRealignment.h"
#include "selection/PeriodChecks.h"
#include "startup/HoursSplitRepair.h"

namespace context_confirmation {

const QString kNonCompatibili = QStringLiteral(
    "Anno Solare e Quadrimestre non compatibili. Non sono ammessi periodi inferiori al 3° quadrimestre 2000.");

// Step 1.
bool chiusuraGiaInserita(const SceltaContesto& scelta) {
    if (scelta.codicePeriodo() != QLatin1String("C")) return false;
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT AnnoSolare FROM Qry_Spese_Sostenute WHERE GrupOpe = ") + sqlTesto(g_GrupOpe) +
        QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore) + QStringLiteral(" AND AnnGest = ") +
        sqlTesto(scelta.annoGest) + QStringLiteral(" AND NumPratica = ") + sqlTesto(scelta.numPratica) +
        QStringLiteral(" AND Quadrimestre = 99 AND AnnoSolare <> ") + sqlNumero(kl::Val(scelta.annoSolare)));
    if (rs->eof()) return false;
    const QString anno = kl::CStr(rs->field(QStringLiteral("AnnoSolare")));
    rs->close();
    kl::MsgBox(righeMessaggio({QStringLiteral("per la pratica selezionata la dichiarazione di CHIUSURA"),
                               QStringLiteral("è stata inserita sull'anno solare ") + anno + QStringLiteral("."),
                               QStringLiteral("Non è possibile compilarne una seconda.")}),
               kl::vbExclamation, QStringLiteral("Selezione"));
    return true;
}

// Step 2.
bool praticaPadreMancante(const SceltaContesto& scelta) {
    const QString mancanti = PraticaPadreMancante(scelta.numPratica);
    if (mancanti.isEmpty()) return false;
    kl::MsgBox(righeMessaggio({QStringLiteral("Attenzione, la pratica ") + scelta.numPratica +
                                   QStringLiteral(" contiene degli interventi handicap"),
                               QStringLiteral("il cui corso padre appartiene ad una pratica non presente nella base "
                                              "dati."),
                               QStringLiteral("Per poterla selezionare e gestire è necessario scaricare le seguenti "
                                              "pratiche: "),
                               mancanti}),
               kl::vbInformation, QStringLiteral("selezione criteri"));
    return true;
}

// Step 3.
bool committentiMancanti(const SceltaContesto& scelta) {
    if (!PraticaGestisceCommittenti(quint8(kl::Val(scelta.codiceDirettiva())), int(kl::Val(scelta.annoGest)),
                                    scelta.numPratica))
        return false;
    if (contaRighe(QStringLiteral("SELECT IdAttivita FROM AziendeCorsi WHERE IdAttivita IN (SELECT IdAttivita FROM "
                                  "Corsi WHERE NumPratica = ") +
                   sqlTesto(scelta.numPratica) + QStringLiteral(")")) > 0)
        return false;
    kl::MsgBox(righeMessaggio({QStringLiteral("La pratica selezionata prevede la gestione delle committenti ma è "
                                              "stata scaricata con una versione precedente dell'applicativo."),
                               QStringLiteral("Prima di selezionarla è necessario procedere all'aggiornamento della "
                                              "pratica dal menu' principale.")}));
    if (EsisteQuadrimestre99(g_NumPratica))
        kl::MsgBox(righeMessaggio(
            {QStringLiteral("Inoltre per la pratica ") + g_NumPratica +
                 QStringLiteral(" risulta essere stata inserita la dichiarazione di chiusura."),
             QStringLiteral("Tale dichiarazione non puo' piu' essere considerata completa in quanto mancante del "
                            "numero "),
             QStringLiteral("di allievi per singola committente (ora indispensabile)."),
             QStringLiteral("Occorre cancellare la dichiarazione di chiusura e reinserirla.")}));
    return true;
}

// Step 4.
bool decurtazioneIncompleta(const SceltaContesto& scelta) {
    const int direttiva = int(kl::Val(scelta.codiceDirettiva()));
    const int anno = int(kl::Val(scelta.annoGest));
    const bool interessata = (direttiva == 5 && anno == 2004) || (direttiva == 2 && anno == 2005) ||
                             (direttiva == 33 && anno == 2006) || (direttiva == 1 && anno == 2006);
    if (!interessata || !EsistonoPraticheDaDecurtare(scelta.numPratica)) return false;
    kl::MsgBox(righeMessaggio({QStringLiteral("La pratica selezionata appartiene ad una direttiva interessata dalla "
                                              "decurtazione dei costi di certificazione."),
                               QStringLiteral("I dati delle attività appartenenti alla pratica selezionata sono però "
                                              "incompleti al fine del ricalcolo."),
                               QStringLiteral("Per poterla selezionare deve essere effettuato un nuovo scarico "
                                              "tramite la funzione"),
                               QStringLiteral("'Scarica pratica da Internet' del menù principale.")}));
    return true;
}

// Step 6: the one row, edited in place.
void scriviImpostazioni(const SceltaContesto& scelta) {
    const auto impostazioni =
        databaseAperto(g_dbKL5500).openRecordset(QStringLiteral("Impostazioni"), kl::RecordsetType::Dynaset);
    impostazioni->moveFirst();
    impostazioni->edit();
    impostazioni->setField(QStringLiteral("GrupOpe"), kl::Variant(g_GrupOpe));
    impostazioni->setField(QStringLiteral("Operatore"), kl::Variant(g_Operatore));
    impostazioni->setField(QStringLiteral("AnnGest"), kl::Variant(scelta.annoGest));
    impostazioni->setField(QStringLiteral("CodDiret"),
                           kl::Variant(int(kl::CByte(kl::Variant(scelta.codiceDirettiva())))));
    impostazioni->setField(QStringLiteral("AnnoSolare"), kl::Variant(scelta.annoSolare));
    impostazioni->setField(QStringLiteral("Quadrimestre"), kl::Variant(scelta.codicePeriodo()));
    impostazioni->setField(QStringLiteral("Valuta"), kl::Variant(g_Valuta));
    impostazioni->setField(QStringLiteral("NumPratica"), kl::Variant(scelta.numPratica));
    impostazioni->update();
    impostazioni->close();
}

// Step 8.
void avvisiPratica(const SceltaContesto& scelta) {
    const QString titolo = QStringLiteral("Selezione Criteri");
    const QString nessunaModifica = QStringLiteral("Non sarà possibile apportare modifiche ai dati.");
    if (g_RendicontoTrasmesso) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Risulta essere stato trasmesso e stampato il mod. R1 definitivo."),
                                   nessunaModifica}),
                   kl::vbInformation, titolo);
        return;
    }
    if (!LeggiDataRichiestaRevisore(scelta.numPratica)) return;
    kl::MsgBox(righeMessaggio(
                   {QStringLiteral("Risulta essere stata inviata la richiesta del Revisore."), nessunaModifica}),
               kl::vbInformation, titolo);
    if (scelta.codicePeriodo() == QLatin1String("C")) return;
    const QString successivi =
        EsistePeriodoSuccessivoSelez(int(kl::Val(scelta.codiceDirettiva())), scelta.annoGest, scelta.numPratica,
                                     scelta.annoSolare, scelta.codicePeriodo());
    if (successivi.isEmpty()) return;
    kl::MsgBox(righeMessaggio({QStringLiteral("Risultano essere stati trasmessi i periodi ") + successivi,
                               QStringLiteral("successivi a quello selezionato."),
                               QStringLiteral("Non sarà possibile ricalcolare gli importi delle dichiarazioni "
                                              "precedenti.")}),
               kl::vbInformation, titolo);
}

}  // namespace context_confirmation

EsitoConferma ConfermaContestoSelezion(SceltaContesto& scelta, FinestraServizi& finestra) {
    using namespace context_confirmation;
    if (chiusuraGiaInserita(scelta) || praticaPadreMancante(scelta) || committentiMancanti(scelta) ||
        decurtazioneIncompleta(scelta))
        return EsitoConferma::Fermata;

    if (!PeriodoMinimoAmmesso(scelta.annoSolare, scelta.codicePeriodo())) {
        kl::MsgBox(kNonCompatibili, kl::vbCritical);
        return EsitoConferma::Fermata;
    }
    if (!RendicontoTrasmessoPratica(scelta.numPratica) && !LeggiDataRichiestaRevisore(scelta.numPratica) &&
        !ControlliPeriodoSelezion(scelta, finestra))
        return EsitoConferma::Fermata;

    scriviImpostazioni(scelta);
    ImpostaPreselezioni();
    LeggiRendicontoTrasmesso();
    avvisiPratica(scelta);

    if (DirettivaObbligoGiustificativi(g_NumPratica) && !RendicontoTrasmessoPratica(g_NumPratica))
        VerificaAllineamentoVX7310(g_NumPratica);
    if (RamoCIFSelezion(finestra) == EsitoRamoCIF::AccessoNegato) return EsitoConferma::ContestoScritto;

    ChiudiConnessioneVX7310();
    CorreggiOreTeoriaPraticaStage(g_NumPratica);
    return EsitoConferma::Conclusa;
}
