#pragma once

// Program-wide module globals shared by the subsystems. Each group says who
// sets it; tests reset them through their fixtures. Nothing passes these
// values as arguments: SQL filters, headings, file names and service requests
// read them directly.

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>
#include <vector>

namespace kl {
class Database;
}

// Program paths, set by the start-up when it opens the database.
extern QString g_PathApp;   // program folder with a trailing separator ("/")
extern QString g_NomeMdb;   // "KL5500.mdb"
extern QString g_PathMdb;   // g_PathApp + g_NomeMdb
extern QString g_Versione;  // "Ver. " + major.minor.revision
extern QString g_FileAiuto;
extern QString g_HostServizi;
extern QString g_PrefissoUrlHost;
extern bool g_TabDecodificaAggiornate;

// The start-up: True while its splash window is shown; whoever closes the
// splash (a message during the start-up, the compaction, the context loader)
// clears it.
extern bool g_SplashVisibile;
// The dossier whose client-company amounts a check is working on; emptied
// first of all at the start.
extern QString g_NumPraticaAziComm;

// Set by the structure upgrade: True when it has just recreated the
// macro-item association table CdC_Ms in this start, False when the table
// was already current. The main window, when activated, clears it and shows
// its note on the update once.
extern bool g_MostraNotaAggiornamento;

// Set by the loader of downloaded dossier files when this start has just
// loaded the first download of a dossier; False until then. The main menu's
// first activation then opens its help topic instead of the upgrade note.
extern bool g_CaricamentoInizialeEseguito;

// Identity of the downloaded dossier waiting in the program folder, read
// from the first line of kl_corsi.txt (LeggiFileControlloScarico): dossier
// number (empty when the line cannot be read), directive, management year.
extern QString g_NumPraticaScaricata;
extern quint8 g_CodDiretScaricata;
extern QString g_AnnGestScaricata;

// Open database handles. g_dbKL5500, the one handle on KL5500.mdb (opened at
// start-up). g_cnVX7310, the connection to the sibling receipts database,
// opened by ApriConnessioneVX7310 or an exclusive-access probe and closed by
// whoever opened it. g_dbVX7310, the handle on the same file that the print
// windows and the whole-table jobs open and close themselves.
extern std::shared_ptr<kl::Database> g_dbKL5500;
extern std::shared_ptr<kl::Database> g_cnVX7310;
extern std::shared_ptr<kl::Database> g_dbVX7310;

// The operator, loaded from table Operatore by CaricaOperatore at start-up
// (and replaced by the service login). g_Componente: the seat of the course
// chosen in a course selector, -1 when none.
extern QString g_GrupOpe;
extern qint32 g_Operatore;
extern QString g_DenominazioneOperatore;
extern qint16 g_Componente;

// The working context, loaded from Impostazioni (and the directive, the
// dossier's first course, Rendiconti) by ImpostaPreselezioni, in this order.
extern QString g_AnnoSolare;      // calendar year of the declaration period
extern quint8 g_CodDiret;         // directive code
extern QString g_AnnGest;         // management year, four digits
extern QString g_AnnGestEsteso;   // "2012/2013" for 2013, for headings
extern QString g_Quadrimestre;    // period as stored, "C" = closing declaration
extern quint8 g_QuadrimestreNum;  // 99 for "C", else the period's number
extern QString g_Valuta;          // "LIRE" or "EURO" ("EURO" when not stored)
extern QString g_NumPratica;      // current dossier
// The directive's reported activity types as an SQL list, "( 'C', 'P' )";
// the empty list when the directive has none or is missing (see
// ReportedActivityTypes.h: ElencoSqlVuoto, DirettivaSenzaTipiAttRendiconto).
extern QString g_TipoAttRendiconto;
extern QString g_DescrDirettiva;
extern bool g_RAmmesso;
extern QString g_StrutturaProgetto;
extern QString g_Decentrato;  // "M" or "P" layout
extern bool g_DecurtazioneAllievi;
extern double g_PercDecurtazioneAllievi;  // a fraction: 0.2 for 20%
extern QString g_Autocertificato;         // "S"/"N"
extern QString g_RilevaAssunzioni;
extern QString g_PathMdbVX7310;  // path of the sibling receipts database
extern QString g_NumDetermina;
extern QString g_DataDetermina;
extern QString g_NumProtAtto;
extern QString g_DataProtAtto;
extern qint16 g_ProgrConvenzione;  // -1 when the dossier has no course
extern QString g_Obiettivo;        // "03", empty when the dossier has no course
extern QString g_ProvPratica;
extern QString g_ConvenzioneRep;  // copy of g_NumProtAtto
extern bool g_DirettivaMultiop;
extern bool g_RevisoreRichiesto;
extern bool g_ConsuntivoStampato;
extern bool g_ConsuntivoTrasmesso;
// The auditor phase's permissions, decided by the dossier's central state
// (the auditor-request window's ScaricaData and AggiornaConsentiInvio40):
// the consuntivo may be printed definitively, the auditor request may be
// sent, the consuntivo data may be sent. False at program start, never
// reset when a window opens; the final-report transmission window clears
// them when it ends without success.
extern bool g_ConsentiStampaDefinitiva;
extern bool g_ConsentiInvioDati;
extern bool g_ConsentiInvioConsuntivo;
// Whether the dossier's final report was transmitted: set by the context
// load, by LeggiRendicontoTrasmesso and by PreselezioniRendiconti.
extern bool g_RendicontoTrasmesso;

// The current activity and its type, set by the windows that choose an
// activity (0: none); the start-up leaves g_TipoAttivita at "I".
extern qint32 g_IdAttivita;
extern QString g_TipoAttivita;
// The principal course of the activity being processed (-1: none), set by
// the windows that process one and by the deduction recalculation.
extern qint32 g_IdCorsoPrincipaleCorrente;
// The kind label of the activity being processed ("CORSO PRINCIPALE",
// "CORSO ACCORPATO", "CORSO DI PROGETTO", "INTERVENTO HANDICAP",
// "PROGETTO", "PROGETTOtipo82", "MODULOtipo82"), set by the window that
// loads an activity and by the callers of the quote-share totals by kind,
// which read it.
extern QString g_TipologiaCorso;

// The running number of the next block of the R/1 trainee and teacher
// lists inside its activity or group: the print driver sets 1 before each
// list, the lists print and advance it.
extern qint32 g_ContatoreStampaR1;

// The R/1 print asked of the print window: the single section
// ("Frontespizio", "Sez1", "Sez2", "Sez34", "Sez5a", "Sez5b", "NonRend",
// "ContoEconomico") or an empty text for the whole model, and whether the
// blank module is printed instead. Set by the window's opener.
extern QString g_SezioneDaStampare;
extern bool g_StampaModuloVuoto;

// The tag with which a window tells the window it opens who called it
// ("ImpostaPreselez" from the context loader).
extern QString g_Provenienza;

// Record-line reader: the fields of the last line read by ScomponiRecord,
// entry k - 1 holding field k; the next line read overwrites them.
constexpr int kNumCampiRecord = 51;
extern std::array<QString, kNumCampiRecord> g_CampiRecord;

// The verdict of the last e-mail address check (ControllaEmailCampo).
extern bool g_EmailValida;

// What the service login leaves for the calls of the window that opened it:
// the service password in upper case (kept in memory only, never written or
// logged) and the e-mail address of the services; both empty when the user
// gave up.
extern QString g_PasswordServizi;
extern QString g_Email;

// Name (without folder) of the transmission file being written or sent:
// the upload, its central registration and the send windows read it.
extern QString g_FileDPS;

// Colours of the lire and euro amount boxes (system colour values, see
// ImpostaColoriValuta): the working currency's boxes look active.
extern double g_ColoreLire;
extern double g_ColoreEuro;

// Report print runs: the outcome of the run (True while it goes well; a
// failed report sets it False and the remaining reports are skipped) and the
// parameters, indexed from 0, that the next report run with parameters hands
// to its report.
struct ParametroReport {
    QString Nome;
    QString Valore;
};
extern bool g_StampaInCorso;
extern std::vector<ParametroReport> g_ParametriReport;

// Downloads started from the main menu: the kind chosen in the download
// dialog ("PRATICA", "TABELLE", "DPS99"; emptied before the dialog opens,
// empty when it is cancelled), and the tag with which a window tells the
// dossier-list window and the service login who opened them.
extern QString g_SceltaScarico;
extern QString g_FormChiamante;

// Working-context and activity selectors. g_ChiamanteSituazioneCorsi: who
// opened the activity status pop-up ("SELEZION" or "SELCORSO");
// g_NumPraticaCUP, g_CodDiretCUP, g_AnnGestCUP: the dossier, directive and
// year chosen in the working-context window, for the project-code window;
// g_FileBackupVX7310: full path of the last backup copy of the receipts
// database; g_CorsoSelezParte2: the merge number of the chosen activity (0:
// not merged); g_IdCorsoPadre: the course of a handicap intervention (-1:
// none); g_IndirizzoCorso: the component line of the chosen activity;
// g_ModoSezione: "CONSUNTIVO" or "RICONOSCIUTO", the section-1 selector's
// mode.
extern QString g_ChiamanteSituazioneCorsi;
extern QString g_NumPraticaCUP;
extern QString g_CodDiretCUP;
extern QString g_AnnGestCUP;
extern QString g_FileBackupVX7310;
extern qint16 g_CorsoSelezParte2;
// The other pieces of the chosen line of the client-company selectors:
// ProgrAttivita, AnnoInizio and the name (up to any " - " inside it).
extern QString g_CorsoSelezParte0;
extern QString g_CorsoSelezParte1;
extern QString g_CorsoSelezParte4;
extern qint32 g_IdCorsoPadre;
extern QString g_IndirizzoCorso;
extern QString g_ModoSezione;
// g_PrimaAttivazioneAnagrafe: the working-context window's first activation
// is still to come (its lists are filled then).
extern bool g_PrimaAttivazioneAnagrafe;

// Reopening an editing window from its activity selector: the editing window
// sets g_RiapriConsuntivo before closing; the selector, at its next
// activation, clears it, sets g_RiaperturaAutomatica (the section-1 selector
// also g_SaltaCopiaOre) and confirms its activity again.
// g_PrimaAttivazioneSelCorso: the declaration selector computes the public
// maturato at its next activation.
extern bool g_RiapriConsuntivo;
extern bool g_RiaperturaAutomatica;
extern bool g_SaltaCopiaOre;
extern bool g_PrimaAttivazioneSelCorso;
// The first activation of a section-1 editing window (section 1, the
// expense declaration, the client companies) is still to come: each sets it
// when it loads and clears it when its first activation runs.
extern bool g_PrimaAttivazioneSez1;

// The municipality and foreign-state pickers' results (TabComu, TabNaz):
// filled on confirmation only; the caller empties the fields it reads
// before showing the picker, and an empty code after it means nothing was
// chosen.
struct ComuneScelto {
    QString CodComune;
    QString Denominazione;
    QString Prov;
    QString Prefisso;
    QString Cap;
};
struct StatoEsteroScelto {
    QString CodStato;
    QString DenomStato;
};
extern ComuneScelto g_ComuneScelto;
// Set by the section-1 window before it opens the client-company window:
// True while the flat-rate CIF recalculation of the activity is in force,
// when that window refuses changes to trainees and minimum percentages.
extern bool g_AziCommDaSez1;
extern StatoEsteroScelto g_StatoEsteroScelto;

// The client company a window or dialog works on: its key and the stage
// (18 approved, 40 consuntivo, 60 riconosciuto) whose companies the company
// picker lists. The company pages set them for the company they show; the
// picker writes the key on "Conferma" and leaves it on "Annulla".
extern QString g_AzIpAddress;
extern qint32 g_AzCodice;
extern qint16 g_AzCompSubCodice;
extern quint8 g_AzStatoAvanzamento;

// The answer of an entry dialog to the window that opened it: "CONFERMA"
// or "ANNULLA" (unchanged when it was closed from its title bar).
extern QString g_conferma;

// The anomaly list of declared totals: True when the user chose to go on
// with the print or transmission.
extern bool g_ProseguiStampaAnomalie;
