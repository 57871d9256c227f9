#pragma once

#include "platform/base/Variant.h"
#include "platform/report/ReportControl.h"

#include <QString>

// Report runs of the print windows. A window sets g_StampaInCorso True, runs
// one or more reports through these procedures on its report control and
// reads g_StampaInCorso afterwards: a report that fails shows
// "number   description  number" (OK button, the program's title) and sets
// the flag False, and the procedures that test the flag then skip the
// remaining reports of the run. Reports are the definition files named after
// them in the program folder (report/ReportRun.h); they read the program's
// open handle on their data file.

// Only while g_StampaInCorso: runs the report on the sibling receipts
// database (g_PathMdbVX7310) with the selection formula, in the preview
// window when the print mode is exactly "ANTEPRIMA", on the printer
// otherwise. When the program was started with the command line "DEBUG" a
// failed run can be retried after its message; a retry that succeeds puts
// the flag back to True.
void StampaReport(const QString& nomeReport, const QString& formula, kl::ReportControl& crStampa,
                  const QString& modoStampa);
// The same; the fifth argument is not used.
void StampaReport2(const QString& nomeReport, const QString& formula, kl::ReportControl& crStampa,
                   const QString& modoStampa, const kl::Variant& nonUsato = kl::Variant());

// As StampaReport, without the retry; with conParametri each entry i of
// g_ParametriReport becomes parameter field i ("Nome;Valore;True") for the
// run, and those fields are emptied afterwards, whatever the outcome.
void StampaReportConParametri(const QString& nomeReport, const QString& formula, kl::ReportControl& crStampa,
                              const QString& modoStampa, bool conParametri);

// Only while g_StampaInCorso: runs the report on KL5500.mdb (g_PathMdb) on
// the printer, without retry.
void StampaReportDB(const QString& nomeReport, const QString& formula, kl::ReportControl& crStampa);

// Whatever g_StampaInCorso holds: runs the report on KL5500.mdb, in the
// preview window in the "DEBUG" run mode and on the printer otherwise, with
// the parameters of g_ParametriReport when conParametri (emptied afterwards);
// a failure can be retried as in StampaReport. Sets g_StampaInCorso True
// when the report has run.
void StampaReportCampi(const QString& nomeReport, const QString& formula, kl::ReportControl& crStampa,
                       bool conParametri);

// A euro amount as the print windows pass it to a report parameter:
// Format "###,###,###.00" followed by " euro" (1234567.891 gives
// "1.234.567,89 euro", 0.5 ",50 euro", 0 ",00 euro").
QString ImportoParametroReport(double euro);

// True when the current directive (g_CodDiret, g_AnnGest) has expense items
// of the sibling database whose sub-items are associated with another item
// (SottoVociSpesa.AssocVoceSpesa not empty). Reads g_dbVX7310, which the
// caller has opened; errors reach the caller.
bool EsistonoSottoVociAssociate();

// True when the sibling's sub-item table SottoVociSpesa is sound: no
// sub-item associated with its own item and at least 200 rows. When it is
// not, g_dbVX7310 is closed and emptied. Errors reach the caller.
bool EsistonoSottoVociAutoassociate();
