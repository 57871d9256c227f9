#include "core/Globals.h"

// Program paths.
QString g_PathApp;
QString g_NomeMdb;
QString g_PathMdb;
QString g_Versione;
QString g_FileAiuto;
QString g_HostServizi;
QString g_PrefissoUrlHost;
bool g_TabDecodificaAggiornate = false;

// Start-up.
bool g_SplashVisibile = false;
QString g_NumPraticaAziComm;
bool g_MostraNotaAggiornamento = false;
bool g_CaricamentoInizialeEseguito = false;
QString g_NumPraticaScaricata;
quint8 g_CodDiretScaricata = 0;
QString g_AnnGestScaricata;

// Database handles.
std::shared_ptr<kl::Database> g_dbKL5500;
std::shared_ptr<kl::Database> g_cnVX7310;
std::shared_ptr<kl::Database> g_dbVX7310;

// Operator.
QString g_GrupOpe;
qint32 g_Operatore = 0;
QString g_DenominazioneOperatore;
qint16 g_Componente = 0;

// Working context.
QString g_AnnoSolare;
quint8 g_CodDiret = 0;
QString g_AnnGest;
QString g_AnnGestEsteso;
QString g_Quadrimestre;
quint8 g_QuadrimestreNum = 0;
QString g_Valuta;
QString g_NumPratica;
// The empty list (kElencoSqlVuoto) until a context is loaded, so that every
// query that ends with it stays valid.
QString g_TipoAttRendiconto = QStringLiteral("( NULL )");
QString g_DescrDirettiva;
bool g_RAmmesso = false;
QString g_StrutturaProgetto;
QString g_Decentrato;
bool g_DecurtazioneAllievi = false;
double g_PercDecurtazioneAllievi = 0;
QString g_Autocertificato;
QString g_RilevaAssunzioni;
QString g_PathMdbVX7310;
QString g_NumDetermina;
QString g_DataDetermina;
QString g_NumProtAtto;
QString g_DataProtAtto;
qint16 g_ProgrConvenzione = 0;
QString g_Obiettivo;
QString g_ProvPratica;
QString g_ConvenzioneRep;
bool g_DirettivaMultiop = false;
bool g_RevisoreRichiesto = false;
bool g_ConsuntivoStampato = false;
bool g_ConsuntivoTrasmesso = false;
bool g_ConsentiStampaDefinitiva = false;
bool g_ConsentiInvioDati = false;
bool g_ConsentiInvioConsuntivo = false;
bool g_RendicontoTrasmesso = false;

// Current activity and caller tag.
qint32 g_IdAttivita = 0;
qint32 g_IdCorsoPrincipaleCorrente = -1;
QString g_TipoAttivita;
QString g_TipologiaCorso;
qint32 g_ContatoreStampaR1 = 0;
QString g_SezioneDaStampare;
bool g_StampaModuloVuoto = false;
QString g_Provenienza;

// Record lines, e-mail check, currency colours.
std::array<QString, kNumCampiRecord> g_CampiRecord;
bool g_EmailValida = false;

// Service login.
QString g_PasswordServizi;
QString g_Email;
QString g_FileDPS;
double g_ColoreLire = 0;
double g_ColoreEuro = 0;

// Report print runs.
bool g_StampaInCorso = false;
std::vector<ParametroReport> g_ParametriReport;

// Downloads started from the main menu.
QString g_SceltaScarico;
QString g_FormChiamante;

// Working-context and activity selectors.
QString g_ChiamanteSituazioneCorsi;
QString g_NumPraticaCUP;
QString g_CodDiretCUP;
QString g_AnnGestCUP;
QString g_FileBackupVX7310;
qint16 g_CorsoSelezParte2 = 0;
QString g_CorsoSelezParte0;
QString g_CorsoSelezParte1;
QString g_CorsoSelezParte4;
qint32 g_IdCorsoPadre = -1;
QString g_IndirizzoCorso;
QString g_ModoSezione;
bool g_PrimaAttivazioneAnagrafe = false;

// Reopening an editing window from its activity selector.
bool g_RiapriConsuntivo = false;
bool g_RiaperturaAutomatica = false;
bool g_SaltaCopiaOre = false;
bool g_PrimaAttivazioneSelCorso = false;
bool g_PrimaAttivazioneSez1 = false;
ComuneScelto g_ComuneScelto;
bool g_AziCommDaSez1 = false;
StatoEsteroScelto g_StatoEsteroScelto;
QString g_AzIpAddress;
qint32 g_AzCodice = 0;
qint16 g_AzCompSubCodice = 0;
quint8 g_AzStatoAvanzamento = 0;
QString g_conferma;

// The anomaly list of declared totals.
bool g_ProseguiStampaAnomalie = false;
