#pragma once

// For the tests of the R/1 print windows (targets that define
// KL_REPORTS_DIR, KL_TEMPLATES_DIR and KL_SAMPLE_DIR).

#include "r1print/R1PrintFolder.h"

#include "r1print/control/R1PrintGlobals.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/report/ReportRun.h"
#include "platform/ui/widgets/Forms.h"
#include "receipts/ReceiptsDatabaseCheck.h"
#include "receipts/ReceiptsLink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <vector>

// The report files of the section 5-C set, each with a text its pages
// alone print (their subtitle or their foot).
struct ReportSez5C {
    QString report;
    QString segno;
};
inline const std::vector<ReportSez5C>
    kReportSez5C{{"StampaSez5C", "Quote parte per voce di spesa"},
                 {"StampaSez5Cassoc", "Quote parte per voce di spesa associata"},
                 {"StampaSez5C_Riepilogo", "Mod. R/1 - Sez. 5-C Riepilogo delle spese"},
                 {"StampaSez5C_RiepilogoB", "Mod. R/1 - Sez. 5-C Riepilogo dei costi"},
                 {"StampaSez5C_RiepilogoC", "Mod. R/1 - Sez. 5-C Conto economico del progetto"},
                 {"StampaQP_CIFsede", "Mod. R/1 - Sez. 5-C Quote parte CIF della sede"},
                 {"StR1Sez5C_CIF", "Mod. R/1 - Sez. 5-C Quota forfettaria CIF"}};

// A print window (Finestra) on a dossier fixture (Base, an R1Fixture): the
// print's globals put back and every window unloaded at the end.
template <class Base, class Finestra>
class R1PrintWindowTest : public Base {
protected:
    ~R1PrintWindowTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kl::report::setReportRunWatcher(previousWatcher);
        g_TipoStampa.clear();
        g_SezioneDaStampare.clear();
        g_StampaModuloVuoto = false;
        g_VociSpesaValide.clear();
        g_StampaInCorso = false;
        g_ParametriReport.clear();
        g_ConvenzioneRep.clear();
        g_PathMdb.clear();
    }

    // Once the dossier is built: the reports and blank modules in the
    // program folder, the receipts database open as the opener of a
    // definitive print leaves it, sub-items not associated, the chart
    // "abcde", and each report run recorded in `eseguiti`.
    void preparaStampaR1() {
        copiaFileStampaR1(this->program.folder());
        this->sqlReceipts("UPDATE SottoVociSpesa SET AssocVoceSpesa = ''");
        ApriDbVX7310();
        g_PathMdb = g_dbKL5500->name();  // the summaries' data file
        g_VociSpesaValide = QStringLiteral("abcde");
        previousWatcher = kl::report::setReportRunWatcher([this](const kl::report::ReportRequest& r) {
            eseguiti.append(QFileInfo(r.reportFile).completeBaseName());
        });
    }

    // Shows the window as its opener does: its first activation prints.
    static Finestra& apri(const QString& tipo, const QString& sezione = QString(), bool vuoto = false) {
        g_TipoStampa = tipo;
        g_SezioneDaStampare = sezione;
        g_StampaModuloVuoto = vuoto;
        Finestra& f = Finestra::instance();
        f.showModeless();
        return f;
    }
    static QString testo(const char* controllo) {
        return Finestra::instance().template control<QLabel>(controllo)->text();
    }
    static QPushButton* esci() { return Finestra::instance().template control<QPushButton>("CmdEsci"); }

    // The texts of each ended job, in printing order.
    std::vector<QStringList> testiDeiLavori() const {
        std::vector<QStringList> lavori(this->device->endedJobs().size());
        for (const kl::RecordedText& t : this->device->texts()) lavori.at(t.job).append(t.text);
        return lavori;
    }

    QStringList eseguiti;
    kl::report::ReportRunWatcher previousWatcher;
};
