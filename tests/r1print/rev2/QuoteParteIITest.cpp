// The second-revision form's quote-share statements on the sample dossier:
// one "StampaSez5CII" per activity with paid shares as the report engine
// receives it, the chosen activity alone, a failed run stopping the loop, no
// activity paid, and a failed rebuild of the print sums.

#include "RendicontiIIFixture.h"

#include "r1print/ReportRunLog.h"

#include "r1print/rev2/QuoteParteII.h"

#include "r1print/control/PrintWait.h"

#include "core/Globals.h"
#include "platform/db/StatementFailure.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/report/ReportControl.h"
#include "receipts/ReceiptsLink.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class PointerLog : public AttesaStampa {
public:
    void Clessidra(bool attesa) override { changes.append(attesa ? "clessidra" : "normale"); }
    void PannelloAttesa(bool) override {}
    QStringList changes;
};

QString formula(int idAttivita) {
    return QStringLiteral("{QryRiepilogo.IdAttivita} = %1 AND NOT IsNull({QryRiepilogo.DataQuietanza})")
        .arg(idAttivita);
}

class QuoteParteII : public RendicontiIIFixture {
protected:
    void SetUp() override {
        buildRendicontiII();
        copiaDefinizioniReport(program.folder(), QStringLiteral(KL_REPORTS_DIR));
        ApriDbVX7310();
        // A paid receipt charged to the intervention too: three activities.
        sqlReceipts(
            "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, Descrizione, "
            "DataQuietanza, AnnualitaCif, ImportoTotaleEuro) VALUES ('A', 417, '000007', 1, 'Sostegno "
            "all''allievo', #05/10/2009#, '9999', 300)");
        sqlReceipts(QStringLiteral("INSERT INTO GiustifCorsi (GrupOpe, Operatore, ProgrGiustificativo, IdAttivita, "
                                   "CodVoceSpesa, CodSottoVoceSpesa, QuotaParteEuro, AnnualitaCIF) VALUES ('A', 417, "
                                   "'000007', %1, 'b', 1, 300, '9999')")
                        .arg(fx::kIntervento));
    }
    ~QuoteParteII() override { g_StampaInCorso = false; }

    void print() { StampaQuoteParteSez5C(statoII, crStampa, pointer); }
    QStringList formulas() const {
        QStringList out;
        for (const Esecuzione& r : registro.runs) out << r.formula;
        return out;
    }

    kl::ReportControl crStampa;
    PointerLog pointer;
    RegistroEsecuzioni registro;
};

TEST_F(QuoteParteII, OneStatementPerPaidActivityInKeyOrder) {
    g_StampaInCorso = false;  // an earlier print failed
    dialogs.expectMessage("Stampa effettuata.").withIcon(kl::Icon::Information).withTitle("Stampa Quote Parte");
    print();
    dialogs.verify();
    EXPECT_EQ(formulas(), QStringList({formula(fx::kCorso), formula(fx::kCorsoAccorpato), formula(fx::kIntervento)}));
    for (const Esecuzione& r : registro.runs) {
        EXPECT_EQ(r.report, "StampaSez5CII");
        EXPECT_EQ(r.dataFile, g_PathMdbVX7310);
    }
    EXPECT_EQ(crStampa.destination(), 1);
    // Each run a job of its own with its activity's paid receipts.
    ASSERT_EQ(device->endedJobs().size(), 3u);
    EXPECT_TRUE(printed("Mod. R/1 II Revisione"));
    EXPECT_TRUE(printed("Sostegno all'allievo"));
    EXPECT_EQ(pointer.changes, QStringList({"clessidra", "normale"}));
    EXPECT_TRUE(g_StampaInCorso);
}

TEST_F(QuoteParteII, TheChosenActivityAlone) {
    statoII.AttivitaScelta = fx::kCorsoAccorpato;
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    print();
    EXPECT_EQ(formulas(), QStringList({formula(fx::kCorsoAccorpato)}));
}

TEST_F(QuoteParteII, AFailedSecondStatementStopsTheRest) {
    registro.failAt = 2;
    dialogs.expectMessage("20545   Errore della stampante  20545");
    dialogs.expectMessage("La stampa non è avvenuta correttamente, riprovare.")
        .withIcon(kl::Icon::Critical)
        .withTitle("Stampa Quote Parte");
    print();
    dialogs.verify();
    EXPECT_EQ(registro.runs.size(), 2u);
    EXPECT_FALSE(g_StampaInCorso);
    EXPECT_EQ(pointer.changes.last(), "normale");
}

TEST_F(QuoteParteII, NoActivityPaidSpeaksOfThisPrint) {
    sqlReceipts("UPDATE ElencoGiustif SET DataQuietanza = Null");
    g_StampaInCorso = false;
    dialogs.expectMessage("Stampa effettuata.").withIcon(kl::Icon::Information).withTitle("Stampa Quote Parte");
    print();
    dialogs.verify();
    EXPECT_TRUE(registro.runs.empty());
}

TEST_F(QuoteParteII, AFailedRebuildOfTheSumsPrintsNothing) {
    kl::db::StatementFailure failure("SET TotDocVid = ", 1, 3035, kl::db::StatementFailure::Level::Program);
    dialogs.expectMessageContaining("3035 - ");
    print();
    dialogs.verify();
    EXPECT_TRUE(failure.fired());
    EXPECT_TRUE(registro.runs.empty());
    EXPECT_EQ(pointer.changes, QStringList({"clessidra", "normale"}));
}

// The three statements as a PDF (kept with KL_KEEP_REV2_QUOTE_PDF for a
// look).
TEST_F(QuoteParteII, TheStatementsAsAPdf) {
    const QString pdf = QDir(program.folder()).filePath("rev2-quote-parte.pdf");
    // The closing box comes before the file is written: it names none.
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte").andDo([&] {
        EXPECT_FALSE(QFile::exists(pdf));
    });
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        print();
        file->finish();
        EXPECT_EQ(file->pageCount(), 3);
    }
    EXPECT_GT(QFile(pdf).size(), 5000);
    if (qEnvironmentVariableIsSet("KL_KEEP_REV2_QUOTE_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_REV2_QUOTE_PDF"));
}

}  // namespace
