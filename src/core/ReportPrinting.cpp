#include "core/ReportPrinting.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/report/OpenDataFiles.h"
#include "platform/report/ReportRun.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

namespace {

constexpr int Anteprima = 0;
constexpr int Stampante = 1;
constexpr int SottoVociMinime = 200;

enum class Riprova { No, ConComandoDebug };

// Reports read through the program's own handles: the files are held with
// exclusive locks and cannot be opened a second time.
void usaBasiDatiAperte() {
    static const bool installato = [] {
        kl::report::setOpenDatabases([] {
            return std::vector<std::shared_ptr<kl::Database>>{g_dbKL5500, g_dbVX7310, g_cnVX7310};
        });
        return true;
    }();
    Q_UNUSED(installato);
}

QString fileReport(const QString& nomeReport) { return kl::report::reportDefinitionPath(g_PathApp, nomeReport); }

int destinazione(const QString& modoStampa) { return modoStampa == QLatin1String("ANTEPRIMA") ? Anteprima : Stampante; }

void mostraErrore(const kl::AppError& e) {
    kl::MsgBox(QStringLiteral("%1   %2  %1").arg(e.number()).arg(e.description()), kl::vbOKOnly);
}

// Runs the report set on the control. A failure clears g_StampaInCorso and
// is shown; with the retry, a run that succeeds after its failure counts as
// done. True when the report has run.
bool avvia(kl::ReportControl& crStampa, Riprova riprova) {
    usaBasiDatiAperte();
    kl::DebugRetry retry;
    retry.onError([](const kl::AppError& e) {
        g_StampaInCorso = false;
        mostraErrore(e);
    });
    if (riprova == Riprova::No) retry.maxAttempts(1);
    const bool eseguito = retry.run([&] { crStampa.setAction(1); });
    if (eseguito && retry.attempts() > 1) g_StampaInCorso = true;
    return eseguito;
}

void impostaParametri(kl::ReportControl& crStampa) {
    for (size_t i = 0; i < g_ParametriReport.size(); ++i) {
        const ParametroReport& p = g_ParametriReport[i];
        crStampa.setParameterFields(int(i), p.Nome + u';' + p.Valore + QStringLiteral(";True"));
    }
}

void svuotaParametri(kl::ReportControl& crStampa) {
    for (size_t i = 0; i < g_ParametriReport.size(); ++i) crStampa.setParameterFields(int(i), QString());
}

void stampaSuVX7310(const QString& nomeReport, const QString& formula, kl::ReportControl& crStampa,
                    const QString& modoStampa, Riprova riprova) {
    if (!g_StampaInCorso) return;
    crStampa.setDestination(destinazione(modoStampa));
    crStampa.setSelectionFormula(formula);
    crStampa.setReportFileName(fileReport(nomeReport));
    crStampa.setDataFiles(0, g_PathMdbVX7310);
    avvia(crStampa, riprova);
}

qint32 conta(kl::Database& db, const QString& sql, const kl::Parameters& valori = {}) {
    const auto rs = db.openRecordset(sql, kl::RecordsetType::Snapshot, 0, valori);
    return rs->eof() ? 0 : kl::CLng(rs->field(QStringLiteral("NumRec")));
}

bool chiudiVX7310() {
    g_dbVX7310->close();
    g_dbVX7310.reset();
    return false;
}

}  // namespace

void StampaReport(const QString& nomeReport, const QString& formula, kl::ReportControl& crStampa,
                  const QString& modoStampa) {
    stampaSuVX7310(nomeReport, formula, crStampa, modoStampa, Riprova::ConComandoDebug);
}

void StampaReport2(const QString& nomeReport, const QString& formula, kl::ReportControl& crStampa,
                   const QString& modoStampa, const kl::Variant& nonUsato) {
    Q_UNUSED(nonUsato);
    stampaSuVX7310(nomeReport, formula, crStampa, modoStampa, Riprova::ConComandoDebug);
}

void StampaReportConParametri(const QString& nomeReport, const QString& formula, kl::ReportControl& crStampa,
                              const QString& modoStampa, bool conParametri) {
    if (!g_StampaInCorso) return;
    crStampa.setDestination(destinazione(modoStampa));
    crStampa.setSelectionFormula(formula);
    if (conParametri) impostaParametri(crStampa);
    crStampa.setReportFileName(fileReport(nomeReport));
    crStampa.setDataFiles(0, g_PathMdbVX7310);
    avvia(crStampa, Riprova::No);
    // Emptied also after a failure, so that the next report run through the
    // same control is not handed parameters it does not have.
    if (conParametri) svuotaParametri(crStampa);
}

void StampaReportDB(const QString& nomeReport, const QString& formula, kl::ReportControl& crStampa) {
    if (!g_StampaInCorso) return;
    crStampa.setDestination(Stampante);
    crStampa.setSelectionFormula(formula);
    crStampa.setReportFileName(fileReport(nomeReport));
    crStampa.setDataFiles(0, g_PathMdb);
    avvia(crStampa, Riprova::No);
}

void StampaReportCampi(const QString& nomeReport, const QString& formula, kl::ReportControl& crStampa,
                       bool conParametri) {
    crStampa.setDestination(g_ModoEsecuzione == QLatin1String("DEBUG") ? Anteprima : Stampante);
    crStampa.setDataFiles(0, g_PathMdb);
    crStampa.setSelectionFormula(formula);
    if (conParametri) impostaParametri(crStampa);
    crStampa.setReportFileName(fileReport(nomeReport));
    const bool eseguito = avvia(crStampa, Riprova::ConComandoDebug);
    if (conParametri) svuotaParametri(crStampa);
    if (eseguito) g_StampaInCorso = true;
}

QString ImportoParametroReport(double euro) {
    return kl::Format(kl::Variant(euro), QStringLiteral("###,###,###.00")) + QStringLiteral(" euro");
}

bool EsistonoSottoVociAssociate() {
    const QString sql = QStringLiteral(
        "PARAMETERS [pCodDiret] Long, [pAnnGest] Text(255); "
        "SELECT Count(*) AS NumRec FROM VociSpesaDirettiva INNER JOIN SottoVociSpesa "
        "ON VociSpesaDirettiva.CodVoceSpesa = SottoVociSpesa.CodVoceSpesa "
        "WHERE VociSpesaDirettiva.CodDocumento = [pCodDiret] AND VociSpesaDirettiva.AnnoGestione = [pAnnGest] "
        "AND SottoVociSpesa.AssocVoceSpesa <> ''");
    return conta(databaseAperto(g_dbVX7310), sql,
                 {{QStringLiteral("pCodDiret"), kl::Variant(int(g_CodDiret))},
                  {QStringLiteral("pAnnGest"), kl::Variant(kl::CStr(kl::Variant(g_AnnGest)))}}) > 0;
}

// serves: VerificaSottoVociSpesa
bool EsistonoSottoVociAutoassociate() {
    kl::Database& db = databaseAperto(g_dbVX7310);
    if (conta(db, QStringLiteral("SELECT Count(*) AS NumRec FROM SottoVociSpesa "
                                 "WHERE CodVoceSpesa = AssocVoceSpesa")) > 0)
        return chiudiVX7310();
    if (conta(db, QStringLiteral("SELECT Count(*) AS NumRec FROM SottoVociSpesa")) < SottoVociMinime)
        return chiudiVX7310();
    return true;
}
