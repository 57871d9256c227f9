#include "calc/ApprovedAmountsRounding.h"
#include "calc/MacroCourseCorrections.h"
#include "calc/ParameterAdjustment.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DossierState.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/DoEvents.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ConsuntivoChecks.h"
#include "receipts/DirectiveTableChecks.h"
#include "receipts/DossierAlignment.h"
#include "receipts/FlatRateCifChoice.h"
#include "schema/upgrade/SupportTables.h"
#include "startup/ApprovedDataAlignment.h"
#include "startup/CheckListCleanup.h"
#include "startup/ClientCompanyDossierChecks.h"
#include "startup/Directive4_2013Corrections.h"
#include "startup/Directive58PrivateContribution.h"
#include "startup/DossiersToRedownload585.h"
#include "startup/EuroTotalsFormatting.h"
#include "startup/FlatRateCifStartup.h"
#include "startup/HoursSplitRepair.h"
#include "startup/MacroCourseBackup.h"
#include "maintenance/MacroCourseRepairs.h"
#include "startup/MaturatiRecalculation.h"
#include "startup/OrphansAndEnrolments.h"
#include "startup/PatchMarker.h"
#include "startup/RedownloadNotices.h"
#include "startup/ReductionRules585.h"
#include "startup/StartupChecks.h"
#include "startup/TelephonePrefixes.h"

#include <QCoreApplication>

void ControlliAvvioProgramma::UnisciPrefissiTelefonici() { ::UnisciPrefissiTelefonici(); }
void ControlliAvvioProgramma::TotaleSpeseApprovate() { ::TotaleSpeseApprovate(); }
void ControlliAvvioProgramma::Attendi() { kl::DoEvents(); }

bool ControlliAvvioProgramma::DirettiveConFlagForfaitCIF() { return ::DirettiveConFlagForfaitCIF(); }
bool ControlliAvvioProgramma::DirettiveConStrutturaDirettiva() { return ::DirettiveConStrutturaDirettiva(); }

void ControlliAvvioProgramma::AvvisaDirettivaNonAggiornata() {
    kl::MsgBox(righeMessaggio({QStringLiteral("La tabella delle direttive non è aggiornata. "),
                               QStringLiteral("Occorre effettuare lo scarico delle tabelle di decodifica"),
                               QStringLiteral("Fino a quando lo scarico non verrà effettuato non sarà garantito il "
                                              "corretto funzionamento dell'applicativo.")}),
               kl::vbInformation, QStringLiteral("Tabella Direttiva non aggiornata"));
}

void ControlliAvvioProgramma::CreaCommittenteFittizio4_2013() { ::CreaCommittenteFittizio4_2013(); }
void ControlliAvvioProgramma::VerificaTabellaDirettiva4_2013() { ::VerificaTabellaDirettiva4_2013(); }
void ControlliAvvioProgramma::VerificaCorreggiConsuntivi4_2013() { ::VerificaCorreggiConsuntivi4_2013(); }

bool ControlliAvvioProgramma::PraticaGestisceCommittenti() {
    return ::PraticaGestisceCommittenti(g_CodDiret, static_cast<int>(kl::Val(g_AnnGest)), g_NumPratica);
}

bool ControlliAvvioProgramma::R1Trasmis() { return ::R1Trasmis(g_NumPratica); }
void ControlliAvvioProgramma::VerificaDatiCommittentiPratica() { ::VerificaDatiCommittentiPratica(); }
void ControlliAvvioProgramma::CorreggiRendicontatoMacrocorsi() { ::CorreggiRendicontatoMacrocorsi(); }
bool ControlliAvvioProgramma::VerificaMacrocorsiDirettiva39() { return ::VerificaMacrocorsiDirettiva39(); }

bool ControlliAvvioProgramma::ConfermaCorrezioneMacrocorsi39() {
    return kl::MsgBox(QStringLiteral("Si desidera procedere alla correzione automatica delle anomalie riscontrate?"),
                      kl::vbYesNo, QStringLiteral("Correzione automatica Macrocorsi 39-2004.")) == kl::Answer::Yes;
}

void ControlliAvvioProgramma::CreaCopiaBackUp() { ::CreaCopiaBackUp(); }
void ControlliAvvioProgramma::CorreggiMacrocorsiDirettiva39() { ::CorreggiMacrocorsiDirettiva39(); }
void ControlliAvvioProgramma::CorreggiFalsiAccorpati() { ::CorreggiFalsiAccorpati(); }
void ControlliAvvioProgramma::CorreggiSpese() { ::CorreggiSpese(); }
void ControlliAvvioProgramma::AllineaSpeseApprovateCorsi() { ::AllineaSpeseApprovateCorsi(); }
void ControlliAvvioProgramma::TotaleAllievi() { ::TotaleAllievi(); }
bool ControlliAvvioProgramma::EsisteSpesa19_1() { return ::EsisteSpesa19_1(); }
void ControlliAvvioProgramma::CreaValAttSpesa19_1() { ::CreaValAttSpesa19_1(); }
void ControlliAvvioProgramma::CorreggiDataFineProgetti() { ::CorreggiDataFineProgetti(); }
bool ControlliAvvioProgramma::EsisteFileApplicaPatch() { return ::EsisteFileApplicaPatch(); }
void ControlliAvvioProgramma::RicalcolaMaturatiTutteAttivita() { ::RicalcolaMaturatiTutteAttivita(); }
void ControlliAvvioProgramma::FormattaTotaliEuro() { ::FormattaTotaliEuro(); }
void ControlliAvvioProgramma::EliminaFileApplicaPatch() { ::EliminaFileApplicaPatch(); }
void ControlliAvvioProgramma::EliminaQueriesVuoto() { ::EliminaQueriesVuoto(); }
void ControlliAvvioProgramma::AdeguaParametriSpesa() { ::AdeguaParametriSpesa(); }
void ControlliAvvioProgramma::ImpostaRegole585_1_2006() { ::ImpostaRegole585_1_2006(); }
void ControlliAvvioProgramma::ImpostaRegole585_33_2006() { ::ImpostaRegole585_33_2006(); }
void ControlliAvvioProgramma::ImpostaRegole585_2_2005() { ::ImpostaRegole585_2_2005(); }
void ControlliAvvioProgramma::ImpostaRegole585_33_2006_Voci11e12() { ::ImpostaRegole585_33_2006_Voci11e12(); }
void ControlliAvvioProgramma::EliminaAziendeOrfane() { ::EliminaAziendeOrfane(); }
QString ControlliAvvioProgramma::ElencoPraticheDaAggiornare585() { return ::ElencoPraticheDaAggiornare585(); }
void ControlliAvvioProgramma::AvvisaPraticheDaAggiornare585(const QString& elenco) {
    ::AvvisaPraticheDaAggiornare585(elenco);
}
bool ControlliAvvioProgramma::RendicontoTrasmessoPratica() { return ::RendicontoTrasmessoPratica(g_NumPratica); }
bool ControlliAvvioProgramma::DirettivaObbligoGiustificativi() {
    return ::DirettivaObbligoGiustificativi(g_NumPratica);
}
void ControlliAvvioProgramma::VerificaAllineamentoVX7310() { ::VerificaAllineamentoVX7310(g_NumPratica); }
void ControlliAvvioProgramma::AllineaNazionalitaAllievi() { ::AllineaNazionalitaAllievi(); }
void ControlliAvvioProgramma::VerificaIscrizioniApprendistato() { ::VerificaIscrizioniApprendistato(); }
void ControlliAvvioProgramma::VerificaIscrizioniProgettiApprendistato() { ::VerificaIscrizioniProgettiApprendistato(); }
QString ControlliAvvioProgramma::verificaAssenzaCaratteristiche57_2006() {
    return ::verificaAssenzaCaratteristiche57_2006();
}
void ControlliAvvioProgramma::AvvisaAssenzaCaratteristiche57_2006(const QString& elenco) {
    ::AvvisaAssenzaCaratteristiche57_2006(elenco);
}
void ControlliAvvioProgramma::VerificaCheckListModuliApprendistato() { ::VerificaCheckListModuliApprendistato(); }
void ControlliAvvioProgramma::VerificaOperazioniCondivise() { ::VerificaOperazioniCondivise(); }
void ControlliAvvioProgramma::VerificaIncoerenzaCIFVersione356() { ::VerificaIncoerenzaCIFVersione356(g_NumPratica); }
void ControlliAvvioProgramma::BloccoQuoteParteCIFForfait() { ::BloccoQuoteParteCIFForfait(); }
void ControlliAvvioProgramma::ApriConnessioneVX7310Condivisa() {
    ::ApriConnessioneVX7310(QStringLiteral("Multiutenza"));
}
QString ControlliAvvioProgramma::LeggiSceltaForfaitCIFDirettiva() { return ::LeggiSceltaForfaitCIFDirettiva(); }

void ControlliAvvioProgramma::AvvisaQuoteParteCIFDaRiscaricare() {
    kl::MsgBox(righeMessaggio(
                   {QStringLiteral("In alcuni casi la cancellazione correttiva ha erroneamente rimosso quote "
                                   "parte CIF relative a tipologie di attività (Sostegni Individuali ed "
                                   "Interventi Handicap) per le quali NON avrebbero dovuto essere rimosse."),
                    QStringLiteral("Se si ritiene che la discrepanza degli importi possa essere dovuta a "
                                   "questa casistica, è possibile provare un aggiornamento automatico delle "
                                   "quote parte CIF riscaricandole dalla base dati centrale."),
                    QStringLiteral("Per eseguire lo scarico accedere alla sezione 'Impostazione Criteri' e "
                                   "selezionare nuovamente la pratica utilizzando il tasto conferma."),
                    QStringLiteral("L'applicativo effettuerà le verifiche necessarie e lo scarico delle "
                                   "quote parte CIF erroneamente rimosse.")}),
               kl::vbInformation,
               QStringLiteral("Istruzioni per lo scarico delle quote parte degli Interventi Handicap e dei LARSA."));
}

void ControlliAvvioProgramma::ChiudiConnessioneVX7310() { ::ChiudiConnessioneVX7310(); }
void ControlliAvvioProgramma::CorreggiOreTeoriaPraticaStage() { ::CorreggiOreTeoriaPraticaStage(g_NumPratica); }

void ControlliAvvioProgramma::AggiornaDataStampaCheckList() {
    // Without the fail-on-error option, as it always ran.
    databaseAperto(g_dbKL5500)
        .execute(
            QStringLiteral("UPDATE OperazioneCheckList INNER JOIN (Corsi INNER JOIN Rendiconti ON Corsi.NumPratica = "
                           "Rendiconti.NumPratica) ON OperazioneCheckList.IdOperazione = Corsi.IdOperazione SET "
                           "OperazioneCheckList.DataStampa = Rendiconti.DataStampa"));
}

void ControlliAvvioProgramma::CorreggiContributoPrivato58_2012() { ::CorreggiContributoPrivato58_2012(); }
