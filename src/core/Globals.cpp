#include "core/Globals.h"

QString g_PathApp;
QString g_NomeMdb;
QString g_PathMdb;
QString g_Versione;
QString g_FileAiuto;
QString g_HostServizi;
QString g_PrefissoUrlHost;
bool g_TabDecodificaAggiornate = false;

std::array<QString, kNumCampiRecord> g_CampiRecord;
bool g_EmailValida = false;
double g_ColoreLire = 0;
double g_ColoreEuro = 0;
QString g_Valuta;
std::shared_ptr<kl::Database> g_dbKL5500;
std::shared_ptr<kl::Database> g_cnVX7310;
bool g_StampaInCorso = false;
std::vector<ParametroReport> g_ParametriReport;
std::shared_ptr<kl::Database> g_dbVX7310;
quint8 g_CodDiret = 0;
QString g_AnnGest;
QString g_PathMdbVX7310;
