#include "transmission/CertificationPrint.h"

#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/PeriodRegisters.h"
#include "core/ReportPrinting.h"
#include "core/SqlLiterals.h"
#include "platform/print/PrintRun.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/ui/Dialogs.h"
#include "transmission/TransmissionGlobals.h"

namespace {

constexpr int kChiusura = 99;

double numero(const kl::Variant& valore) { return valore.isNull() ? 0.0 : kl::CDbl(valore); }

// The one row the first report reads, and the second report's parameter.
void preparaDatiStampa(const TotaliCertificazione& totali, const QString& dataStampa) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE * FROM Da_Stampare"), kl::FailOnError);
    db.execute(QStringLiteral("INSERT INTO Da_Stampare (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, "
                              "AnnGest, NumPratica, Tot_Spese_Sostenute, Tot_Spese_SostenuteEuro, DataStampa) "
                              "VALUES (") +
                   sqlTesto(g_GrupOpe) + u',' + QString::number(g_Operatore) + u',' + sqlTesto(g_AnnoSolare) + u',' +
                   QString::number(g_QuadrimestreNum) + u',' + QString::number(g_CodDiret) + u',' +
                   sqlTesto(g_AnnGest) + u',' + sqlTesto(g_NumPratica) + u',' + sqlNumero(totali.lire) + u',' +
                   sqlNumero(totali.euro) + u',' + sqlTesto(dataStampa) + u')',
               kl::FailOnError);
    transazione.commit();
    g_ParametriReport = {{QStringLiteral("TotalePratica"), ImportoParametroReport(totali.euro)}};
}

// Steps shared by both prints, up to the second report. False, with
// g_StampaInCorso False, when the period has nothing to print.
bool stampaReport(kl::ReportControl& crStampa, TipoCertificazione tipo, const QString& dataStampa) {
    const TotaliCertificazione totali = TotaliSpeseDichiarate();
    if (!totali.dichiarate) {
        g_StampaInCorso = false;
        kl::MsgBox(QStringLiteral("Per il periodo selezionato non risultano spese dichiarate per la pratica ") +
                       g_NumPratica + QStringLiteral(": non c'è nulla da stampare."),
                   kl::vbExclamation, QStringLiteral("Stampa"));
        return false;
    }
    preparaDatiStampa(totali, dataStampa);
    g_StampaInCorso = true;
    StampaReportDB(NomeReportCertificazione(1, tipo), QString(), crStampa);
    // The second report prints whatever the first did and sets the flag
    // again when it goes through: the certification went through only when
    // its first page did as well.
    const bool primoStampato = g_StampaInCorso;
    StampaReportCampi(NomeReportCertificazione(2, tipo), FormulaCertificazione(), crStampa, true);
    if (!primoStampato) g_StampaInCorso = false;
    return true;
}

void stampaNonRiuscita() {
    kl::MsgBox(QStringLiteral("La stampa non è avvenuta correttamente, riprovare."), kl::vbCritical,
               QStringLiteral("Stampa"));
}

}  // namespace

TotaliCertificazione TotaliSpeseDichiarate() {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT Count(*) AS Righe, Sum(Spese_Sostenute.Importo) AS Lire, "
                       "Sum(Spese_Sostenute.Euro) AS Euro FROM (Spese_Sostenute INNER JOIN Corsi ON "
                       "Spese_Sostenute.IdAttivita = Corsi.IdAttivita) INNER JOIN Quadrimestri ON "
                       "Spese_Sostenute.Quadrimestre = Quadrimestri.Quadrimestre WHERE Spese_Sostenute.AnnoSolare = ") +
        QString::number(kl::CLng(kl::Variant(g_AnnoSolare))) + QStringLiteral(" AND Spese_Sostenute.Quadrimestre = ") +
        QString::number(g_QuadrimestreNum) + QStringLiteral(" AND Corsi.GrupOpe = ") + sqlTesto(g_GrupOpe) +
        QStringLiteral(" AND Corsi.Operatore = ") + QString::number(g_Operatore) +
        QStringLiteral(" AND Corsi.CodDiret = ") + QString::number(g_CodDiret) +
        QStringLiteral(" AND Corsi.AnnGest = ") + sqlTesto(g_AnnGest) + QStringLiteral(" AND Corsi.NumPratica = ") +
        sqlTesto(g_NumPratica));
    TotaliCertificazione totali;
    totali.dichiarate = kl::CLng(rs->field(QStringLiteral("Righe"))) > 0;
    totali.lire = numero(rs->field(QStringLiteral("Lire")));
    totali.euro = numero(rs->field(QStringLiteral("Euro")));
    rs->close();
    return totali;
}

QString NomeReportCertificazione(int ordine, TipoCertificazione tipo) {
    return QStringLiteral("STAMPA") + QString::number(ordine) +
           (g_QuadrimestreNum == kChiusura ? QStringLiteral("_C") : QString()) +
           (tipo == TipoCertificazione::Bozza ? QStringLiteral("bozza") : QString());
}

QString FormulaCertificazione() {
    const bool soloAccorpati = g_StrutturaProgetto == QLatin1String("S");
    if (!soloAccorpati && g_StrutturaProgetto != QLatin1String("N")) strutturaDirettivaNonGestita();
    // The formula syntax quotes texts as SQL does: an apostrophe written twice.
    QString formula = QStringLiteral("{Qry_Stampa2C.GrupOpe} = ") + sqlTesto(g_GrupOpe) +
                      QStringLiteral(" AND {Qry_Stampa2C.Operatore} = ") + QString::number(g_Operatore) +
                      QStringLiteral(" AND {Qry_Stampa2C.AnnoSolare} = ") +
                      QString::number(kl::CLng(kl::Variant(g_AnnoSolare))) +
                      QStringLiteral(" AND {Qry_Stampa2C.Quadrimestre} = ") + QString::number(g_QuadrimestreNum) +
                      QStringLiteral(" AND {Qry_Stampa2C.CodDiret} = ") + QString::number(g_CodDiret) +
                      QStringLiteral(" AND {Qry_Stampa2C.AnnGest} = ") + sqlTesto(g_AnnGest) +
                      QStringLiteral(" AND {Qry_Stampa2C.NumPratica} = ") + sqlTesto(g_NumPratica);
    if (soloAccorpati) formula += QStringLiteral(" AND {Qry_Stampa2C.ProgrAccorp} > 0");
    return formula;
}

void StampaCertificazioneDefinitiva(kl::ReportControl& crStampa) {
    if (!stampaReport(crStampa, TipoCertificazione::Definitiva, g_DataDichiarazione)) return;
    if (!g_StampaInCorso) {
        stampaNonRiuscita();
        return;
    }
    // Recorded as printed only once its print is made, its file (when it
    // prints into one) written: a file that cannot be written raises the
    // printer's error and records nothing.
    kl::PrintRun::afterItsEnd([data = g_DataDichiarazione] { RegistraDataStampa(data); });
}

void StampaCertificazioneBozza(kl::ReportControl& crStampa) {
    if (!stampaReport(crStampa, TipoCertificazione::Bozza, QString())) return;
    if (!g_StampaInCorso) stampaNonRiuscita();
}
