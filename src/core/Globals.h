#pragma once

// Program-wide module globals shared by the subsystems. Each group says who
// sets it; tests reset them through their fixtures.

#include <QString>

// Program paths, set by the start-up when it opens the database.
extern QString g_PathApp;   // program folder with a trailing separator ("/")
extern QString g_NomeMdb;   // "KL5500.mdb"
extern QString g_PathMdb;   // g_PathApp + g_NomeMdb
extern QString g_Versione;  // "Ver. " + major.minor.revision
extern QString g_FileAiuto;
extern QString g_HostServizi;
extern QString g_PrefissoUrlHost;
extern bool g_TabDecodificaAggiornate;

// Record-line reader: the fields of the last line read by ScomponiRecord,
// entry k - 1 holding field k; the next line read overwrites them.
#include <array>
constexpr int kNumCampiRecord = 51;
extern std::array<QString, kNumCampiRecord> g_CampiRecord;

// The verdict of the last e-mail address check (ControllaEmailCampo).
extern bool g_EmailValida;

// Colours of the lire and euro amount boxes (system colour values, see
// ImpostaColoriValuta): the working currency's boxes look active.
extern double g_ColoreLire;
extern double g_ColoreEuro;

// The working currency, "LIRE" or "EURO" (working context).
extern QString g_Valuta;

// The open database handles: g_dbKL5500, the one handle on KL5500.mdb
// (opened at start-up); g_cnVX7310, the connection to the sibling receipts
// database, opened by the receipts-database link when first needed.
#include <memory>
namespace kl {
class Database;
}
extern std::shared_ptr<kl::Database> g_dbKL5500;
extern std::shared_ptr<kl::Database> g_cnVX7310;

// Report print runs: the outcome of the run (True while it goes well; a
// failed report sets it False and the remaining reports are skipped) and the
// parameters, indexed from 0, that the next report run with parameters hands
// to its report.
#include <vector>
struct ParametroReport {
    QString Nome;
    QString Valore;
};
extern bool g_StampaInCorso;
extern std::vector<ParametroReport> g_ParametriReport;

// The handle on the sibling receipts database that the print windows open
// and the sub-item checks read (they close it when the table is damaged).
extern std::shared_ptr<kl::Database> g_dbVX7310;

// Working context read by the report procedures' sub-item checks and their
// data files: the directive code, the management year and the path of the
// sibling receipts database (set when the working context is loaded).
#include <QtGlobal>
extern quint8 g_CodDiret;
extern QString g_AnnGest;
extern QString g_PathMdbVX7310;
