#include "schema/driver/UpgradeDriver.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "maintenance/ExistenceChecks.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/TableDef.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "schema/companies/CheckListAlignment.h"
#include "schema/companies/CheckListSteps.h"
#include "schema/companies/ClientCompanyQueries.h"
#include "schema/companies/ClientCompanySteps.h"
#include "schema/companies/ControlReportSteps.h"
#include "schema/companies/MaturatoSteps.h"
#include "schema/companies/UnlockSteps.h"
#include "schema/driver/DriverDataCorrections.h"
#include "schema/driver/DriverDossierChecks.h"
#include "schema/driver/DriverFieldSteps.h"
#include "schema/upgrade/ActivityNumbering.h"
#include "schema/upgrade/ComponentCourseRelation.h"
#include "schema/upgrade/CourseCodingFields.h"
#include "schema/upgrade/DirectiveTable.h"
#include "schema/upgrade/EuroConversion.h"
#include "schema/upgrade/MacroItemTable.h"
#include "schema/upgrade/ProvinceAuditorTables.h"
#include "schema/upgrade/RecognisedAmounts.h"
#include "schema/upgrade/SmallSteps.h"
#include "schema/upgrade/SupportTables.h"
#include "schema/upgrade/UpgradeSupport.h"
#include "startchecks/ApprovedItem356Anomalies.h"
#include "startchecks/CompanyTraineeCounts.h"
#include "startchecks/UpgradeDossierChecks.h"

#include <QCoreApplication>

using namespace kl::upgrade::driver;
using kl::upgrade::kImpossibileContinuare;
using kl::upgrade::stopUpgrade;

namespace {

std::function<void(bool)>& caricamentoTabelleDecodifica() {
    static std::function<void(bool)> caricamento;
    return caricamento;
}

std::function<void()>& verificaSpesa356() {
    static std::function<void()> verifica;
    return verifica;
}

// A step that reports a Boolean: on false, its message and the end.
void richiesto(bool esito, const QString& messaggio) {
    if (!esito) stopUpgrade(messaggio);
}

QString conCoda(const QString& testo) { return testo + u' ' + kImpossibileContinuare; }

QString creazioneTabella(const QString& tabella) {
    return QStringLiteral("Errore nella creazione della tabella ") + tabella +
           QStringLiteral(". Contattare il servizio di assistenza V.M.T. riportando questo messaggio.");
}

QString caricamentoTabella(const QString& tabella) {
    return QStringLiteral("Errore nel caricamento della tabella ") + tabella +
           QStringLiteral(". Contattare il servizio di assistenza V.M.T. riportando questo messaggio.");
}

// The steps of the upgrade before the yield to the message loop.
void primiPassi() {
    ModificaNoteVerbali();    // 1
    Crea_DirettiveMultiOp();  // 2
    bool esito = false;
    Ricrea_CdC_Ms(esito);  // 3
    richiesto(esito, conCoda(QStringLiteral("Errore in eliminazione/creazione tabella di associazione voci di "
                                            "spesa-macrovoci a rendiconto.")));
    esito = false;
    Crea_ProvinceIndir(esito);  // 4
    richiesto(esito, conCoda(QStringLiteral("Errore in creazione tabella indirizzi delle province per stampa del "
                                            "mod.R1 di rendiconto finale.")));
    esito = false;
    Crea_RevisoreAnagrafica(esito);  // 5
    richiesto(esito, QStringLiteral("Errore in creazione tabella Anagrafica dei Revisori. Impossibile continuare. "
                                    "Contattare il servizio di assistenza V.M.T. riportando questo messaggio"));
    esito = false;
    Crea_Riconosciuti(esito);  // 6
    richiesto(esito, QStringLiteral("Errore in creazione tabella Dati Riconosciuti. Impossibile continuare. "
                                    "Contattare il servizio di assistenza V.M.T. riportando questo messaggio"));
    AggiornaTabellaDirettiva();       // 7
    if (!Elimina_DirettiveAmmesse())  // 8: only warns
        kl::MsgBox(QStringLiteral("Errore in eliminazione tabella DirettiveAmmesse. Contattare il servizio di "
                                  "assistenza V.M.T. riportando questo messaggio."),
                   kl::vbCritical, kl::upgrade::kTitoloKL5500);
    richiesto(Crea_StampaVA_P(),  // 9
              conCoda(QStringLiteral("Errore in creazione tabella di appoggio StampaVA_P.")));
    step10_DescrizioneCausaleSoppressione();
    step11_CodConteggio();
    step12_CodConteggioInQuery();
    richiesto(Elimina_Centri_di_Costo_Spese_Corr(),  // 13
              conCoda(QStringLiteral("Errore in eliminazione tabella Centri_di_Costo_Spese_Corr.")));
    step14_ConcorreFonti();
    richiesto(Crea_Pratica_Rata(), conCoda(QStringLiteral("Errore in creazione tabella Pratica_Rata.")));  // 15
}

// From the currency conversion to the client-company model.
void passiRendicontiECommittenti() {
    Euro();  // 18, result not examined
    step19_FaxEmailRendiconti();
    step20_Indirizzi();
    step21_VerbaleRendiconti();
    ModificaProgrAttivita();             // 22
    AggIdAttInQueries();                 // 23
    AggPrintQueries();                   // 24
    VerificaRelazioneComponentiCorsi();  // 25
    step26_ProvPraticaRiconVA();
    bool esito = false;
    Agg_QryRendConsuntivo(esito);  // 27
    richiesto(esito, QStringLiteral("Errore in aggiornamento viste per consuntivo. Impossibile continuare. "
                                    "Contattare il servizio di assistenza V.M.T. riportando questo messaggio"));
    step28_SoloCofinanziamento();
    Crea_AziendeCorsi();                  // 29
    Crea_AziendeCorsi_Provvi();           // 30
    CreaTabelleConsuntiviRiconosciuti();  // 31
    Crea_Verbali();                       // 32
    Crea_Caratteristiche();               // 33
    step34_CampiCommittentiCorsi();
    correggiConteggioContrPrivato();     // 35
    Crea_TblMaturatiAttivita();          // 36
    Crea_TblMaturatiParzialiAttivita();  // 37
    Crea_TblMaturatiAziende();           // 38
    Crea_TblMaturatiParzialiAziende();   // 39
    Crea_QuotePubblichePrivate40();      // 40
    Crea_QuotePubblichePrivate60();      // 41
    step42_NumAllievi();
    riscriviQryMacrovoci();  // 43
    step44_ContribPrivatoEuro();
    riscriviQryValAttEOre();  // 45
    step46_CommittenteIscrizioni();
    bool ignorato = false;
    Crea_QryCommittentiCorsi(ignorato);                      // 47, not examined
    riscriviQryAllCorsi();                                   // 48
    Crea_AziendeCorsiDichiarazioni();                        // 49
    Crea_AziendeCorsiDichiarazioni_Provvi();                 // 50
    Crea_QryAziendeCorsiDichiarazioni_Provvi(ignorato);      // 51, not examined
    Crea_QuotePubblichePrivatePeriodo();                     // 52
    Correggi_QryAziendeCorsiDichiarazioni_Provvi(ignorato);  // 53, not examined
}

// From the macro-courses to the unlock requests.
void passiCorsiEVerbali() {
    step54_MacrocorsiDecurtazioni();
    Crea_TotaliSpeseGenerali_e_Allievi();  // 55
    step56_TipoRapportoOreIscrizioni();
    step57_DataRichiestaRevisore();
    step58_RegoleDecurtParam();
    if (g_dbKL5500->tableDefs()[QStringLiteral("Corsi")]->fields()[QStringLiteral("CodAsse")]->size() < 10)
        AggiornaCodiciAsseMisuraAzione();  // 59
    step60_PrimoAllargamentoTelefoni();
    step61_OreModulo();
    step62_SecondoAllargamentoTelefoni();
    if (!EsisteCampoTabella(QStringLiteral("ConsuntivoTrasmesso"), QStringLiteral("Rendiconti")))
        controlloDirettiva3_2006();  // 63
    step64_ConsuntivoStampatoTrasmesso();
    step65_TelResNumProtAtto();
    step66_NotePercMin();
    AggiungiQuadrimestre60();  // 67
    bool ignorato = false;
    AggiornaQry_Val_Att_e_Ore_Provvi(ignorato);  // 68, not examined
    step69_RideterPubbRicon();
    Crea_TotaliSpeseGenerali_e_AllieviB();  // 70
    step71_TelResAllievi();
    if (!EsisteTabella(QStringLiteral("VerbaleSvincoloSaldo")))  // 72
        richiesto(Crea_VerbaleSvincoloSaldo(), creazioneTabella(QStringLiteral("VerbaleSvincoloSaldo")));
    step73_DescArticolo();
    step74_ContIndirAgeSL();
    if (!EsisteTabella(QStringLiteral("SbloccoPratica")))  // 75
        richiesto(Crea_SbloccoPratica(), creazioneTabella(QStringLiteral("SbloccoPratica")));
    if (!EsisteTabella(QStringLiteral("SbloccoTipologia"))) {  // 76
        richiesto(Crea_SbloccoTipologia(), creazioneTabella(QStringLiteral("SbloccoTipologia")));
        richiesto(Carica_SbloccoTipologia(), caricamentoTabella(QStringLiteral("SbloccoTipologia")));
    }
    if (!EsisteTabella(QStringLiteral("SbloccoStato"))) {  // 77
        richiesto(Crea_SbloccoStato(), creazioneTabella(QStringLiteral("SbloccoStato")));
        richiesto(Carica_SbloccoStato(), caricamentoTabella(QStringLiteral("SbloccoStato")));
    }
    if (!EsisteTabella(QStringLiteral("SbloccoDaApplicare")))
        richiesto(Crea_SbloccoDaApplicare(), creazioneTabella(QStringLiteral("SbloccoDaApplicare")));
}

// From the dossier checks of the start-up to the end.
void ultimiPassi() {
    IndividuaDichiarazioniAziendeAnomale();  // 78
    VerificaCodiceConteggio_Spesa35_6();     // 79
    Crea_AAAnomaliaSpesa_35_6();             // 80
    if (verificaSpesa356())                  // 81
        verificaSpesa356()();
    else
        RegistraAnomalieSpesa_35_6();
    step82_CodiceAzione();
    controlloCorsiIPS();  // 83
    step84_AllieviRendicontabili();
    if (!EsisteTabella(QStringLiteral("CorsiCheckList")))  // 85
        richiesto(Crea_CorsiCheckList(), creazioneTabella(QStringLiteral("CorsiCheckList")));
    if (!EsisteTabella(QStringLiteral("CorsiNumCheckList")))  // 86
        richiesto(Crea_CorsiNumCheckList(), creazioneTabella(QStringLiteral("CorsiNumCheckList")));
    controlloCodiceConteggioPrivato();  // 87
    controlloInterventiDurataZero();    // 88
    step89_CodificheVerbaleSvincoloSaldo();
    step90_OperazioneRiconosciutoAutomatico();
    if (!EsisteTabella(QStringLiteral("OperazioneCheckList")))  // 91
        richiesto(Crea_OperazioneCheckList(), creazioneTabella(QStringLiteral("OperazioneCheckList")));
    if (!EsisteTabella(QStringLiteral("OperazioneNumCheckList")))  // 92
        richiesto(Crea_OperazioneNumCheckList(), creazioneTabella(QStringLiteral("OperazioneNumCheckList")));
    step93_ScaricoAmmissibili();
    AllineaCheckList();                                               // 94
    if (!EsisteTabella(QStringLiteral("StampaVerbaleControlliDPS")))  // 95
        richiesto(CreaStampaVerbaleControlliDPS(), creazioneTabella(QStringLiteral("CreaStampaVerbaleControlliDPS")));
    step96_ModuloApprendistato();
    marcaModuliApprendistato();  // 96
    step97_CodiceCUP();
    step98_TotaliSpesaRiconosciuti();
    step99_CoeffQuotaPri();
    step100_PercDecurtazioneAllievi();
    step101_TotSpesaPieno();
    AggiornaRelazioneCausaleSoppressione();  // 102
    ricodificaCausaliSoppressione();         // 103
}

}  // namespace

void ImpostaVerificaSpesa_35_6(std::function<void()> verifica) { verificaSpesa356() = std::move(verifica); }

void ImpostaCaricamentoTabelleDecodifica(std::function<void(bool svuotaDirettiva)> caricamento) {
    caricamentoTabelleDecodifica() = std::move(caricamento);
}

void AggiornaStrutturaBaseDati() {
    primiPassi();
    codiceConversioneStatiEsteri();  // before the decoding tables are loaded
    kl::DoEvents();                  // 16
    if (caricamentoTabelleDecodifica()) caricamentoTabelleDecodifica()(DirettivaDaSvuotare());  // 17
    passiRendicontiECommittenti();
    passiCorsiEVerbali();
    ultimiPassi();
}

bool EseguiAggiornamentoStruttura(const QString& titolo) {
    kl::DebugRetry retry;
    if (retry.run(&AggiornaStrutturaBaseDati)) return true;
    const kl::AppError& e = *retry.lastError();
    kl::MsgBox(righeMessaggio({QStringLiteral("Sè è verificato il seguente errore bloccante: "),
                               QString::number(e.number()), e.description()}),
               kl::vbCritical, titolo);
    return false;
}
