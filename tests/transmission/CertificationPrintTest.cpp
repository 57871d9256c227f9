#include "../startup/StartupFixture.h"
#include "CertificationData.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "core/ReportPrinting.h"
#include "platform/base/EndProgram.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/report/ReportControl.h"
#include "transmission/CertificationPrint.h"
#include "transmission/TransmissionGlobals.h"

#include <QFile>

#include <algorithm>

namespace {

namespace fx = kl::test::fixture;

// Periods 1 and 99 of 2009 declared on the course and the merged course,
// the reports in the program folder, the printer recording.
class CertificationPrintTest : public StartupFixture {
protected:
    void SetUp() override {
        build();
        for (const int periodo : {1, 99})
            for (const QString& istruzione : dichiarazionePeriodo(periodo)) sql(istruzione);
        copiaReport(program.folder());
        g_PathMdb = g_dbKL5500->name();  // the reports' data file
        g_StrutturaProgetto = QStringLiteral("N");
        g_DataDichiarazione = QStringLiteral("20/04/2009");
    }
    ~CertificationPrintTest() override {
        g_DataDichiarazione.clear();
        g_ParametriReport.clear();
        g_StampaInCorso = false;
        g_StrutturaProgetto.clear();
        g_PathMdb.clear();
    }
    static void chiusura() {
        g_QuadrimestreNum = 99;
        g_Quadrimestre = QStringLiteral("C");
    }
    // Takes a report away (true) or puts it back (false).
    void togliReport(const QString& nome, bool togli = true) const {
        const QString file = program.folder() + QStringLiteral("/resources/reports/") + nome + QStringLiteral(".xml");
        const QString altrove = file + QStringLiteral(".via");
        ASSERT_TRUE(togli ? QFile::rename(file, altrove) : QFile::rename(altrove, file));
    }
    QStringList stampati() { return rows(QStringLiteral("SELECT Quadrimestre, DataStampa FROM Stampati")); }
    // The texts of one ended job, in printing order.
    std::vector<kl::TextItem> testi(size_t job) const {
        std::vector<kl::TextItem> tutti;
        for (const kl::PrintPage& pagina : device->endedJobs().at(job).pages)
            for (const kl::TextItem& t : pagina.texts()) tutti.push_back(t);
        return tutti;
    }
    static const kl::TextItem& trova(const std::vector<kl::TextItem>& testi, const QString& testo) {
        const auto it =
            std::find_if(testi.begin(), testi.end(), [&](const kl::TextItem& t) { return t.text == testo; });
        if (it == testi.end()) throw std::runtime_error("not printed: " + testo.toStdString());
        return *it;
    }
    static bool stampato(const std::vector<kl::TextItem>& testi, const QString& testo) {
        return std::any_of(testi.begin(), testi.end(), [&](const kl::TextItem& t) { return t.text == testo; });
    }

    std::shared_ptr<kl::RecordingPrintDevice> device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter printer{device};
    kl::ReportControl crStampa;
};

TEST_F(CertificationPrintTest, TheDefinitivePrintFillsTheWorkRowPrintsBothReportsAndRecordsItsDate) {
    StampaCertificazioneDefinitiva(crStampa);
    EXPECT_TRUE(g_StampaInCorso);
    EXPECT_EQ(rows("SELECT GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, NumPratica, "
                   "Tot_Spese_Sostenute, Tot_Spese_SostenuteEuro, DataStampa FROM Da_Stampare"),
              QStringList{"A|417|2009|1|60|2009|2009/1234|2355466|1216,5|20/04/2009"});
    ASSERT_EQ(g_ParametriReport.size(), 1u);
    EXPECT_EQ(g_ParametriReport[0].Nome, "TotalePratica");
    EXPECT_EQ(g_ParametriReport[0].Valore, "1.216,50 euro");
    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_TRUE(stampato(testi(0), "CERTIFICAZIONE DELLE SPESE SOSTENUTE"));
    EXPECT_TRUE(stampato(testi(1), "1.216,50 euro"));
    EXPECT_EQ(stampati(), QStringList{"1|20/04/2009"});
    EXPECT_TRUE(dialogs.shown().empty());

    // A later definitive print keeps the row and replaces only its date.
    g_DataDichiarazione = QStringLiteral("21/04/2009");
    StampaCertificazioneDefinitiva(crStampa);
    EXPECT_EQ(stampati(), QStringList{"1|21/04/2009"});
    EXPECT_EQ(rows("SELECT DataStampa FROM Da_Stampare"), QStringList{"21/04/2009"});
}

TEST_F(CertificationPrintTest, ThePrintedLinesOfStampa1) {
    StampaCertificazioneDefinitiva(crStampa);
    const auto righe = testi(0);
    const kl::TextItem& titolo = trova(righe, "CERTIFICAZIONE DELLE SPESE SOSTENUTE");
    EXPECT_EQ(titolo.font.name, "Arial");
    EXPECT_EQ(titolo.font.size, 14);
    EXPECT_TRUE(titolo.font.bold);
    EXPECT_TRUE(stampato(righe, "Dichiarazione periodica delle spese sostenute"));
    // The data rows, left column at 2600 twips, one under the other.
    const kl::TextItem& ente = trova(righe, fx::kDenominazione);
    const kl::TextItem& pratica = trova(righe, fx::kNumPratica);
    const kl::TextItem& periodo = trova(righe, "I quadrimestre");
    const kl::TextItem& data = trova(righe, "20/04/2009");
    EXPECT_DOUBLE_EQ(ente.position.x(), 4000);
    EXPECT_DOUBLE_EQ(pratica.position.x(), 2600);
    EXPECT_DOUBLE_EQ(periodo.position.x(), 2600);
    EXPECT_DOUBLE_EQ(data.position.x(), 2600);
    EXPECT_LT(ente.position.y(), pratica.position.y());
    EXPECT_LT(pratica.position.y(), periodo.position.y());
    EXPECT_FALSE(ente.font.bold);
    // The total: bold 11 points, right-aligned in its column (6000-9000).
    const kl::TextItem& totale = trova(righe, "1.216,50");
    EXPECT_TRUE(totale.font.bold);
    EXPECT_EQ(totale.font.size, 11);
    EXPECT_GT(totale.position.x(), 6000);
    EXPECT_LT(totale.position.x(), 9000);
    EXPECT_GT(totale.position.y(), periodo.position.y());
    EXPECT_LT(totale.position.y(), data.position.y());
    EXPECT_TRUE(stampato(righe, "Il legale rappresentante"));
    EXPECT_FALSE(stampato(righe, "BOZZA - DOCUMENTO NON VALIDO AI FINI DELLA CERTIFICAZIONE"));
}

TEST_F(CertificationPrintTest, ThePrintedLinesOfStampa2C) {
    chiusura();
    StampaCertificazioneDefinitiva(crStampa);
    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_TRUE(stampato(testi(0), "CERTIFICAZIONE DI CHIUSURA"));
    const auto righe = testi(1);
    const kl::TextItem& titolo = trova(righe, "CERTIFICAZIONE DI CHIUSURA - PROSPETTO DELLE ATTIVITA'");
    EXPECT_TRUE(titolo.font.bold);
    EXPECT_EQ(titolo.font.size, 12);
    EXPECT_TRUE(stampato(righe, "Dichiarazione di chiusura"));
    // Each activity's heading, then its items in code order.
    const kl::TextItem& corso = trova(righe, fx::kDenCorso);
    const kl::TextItem& accorpato = trova(righe, fx::kDenCorsoAccorpato);
    EXPECT_DOUBLE_EQ(corso.position.x(), 4000);
    EXPECT_LT(corso.position.y(), accorpato.position.y());
    const kl::TextItem& spese = trova(righe, "516,46");
    EXPECT_GT(spese.position.y(), corso.position.y());
    EXPECT_LT(spese.position.y(), accorpato.position.y());
    const kl::TextItem& valore = trova(righe, "12,00");
    const kl::TextItem& valore41 = trova(righe, "3,50");
    EXPECT_LT(valore.position.y(), valore41.position.y());
    EXPECT_LT(valore41.position.y(), accorpato.position.y());
    EXPECT_EQ(valore.font.size, 9);
    EXPECT_FALSE(valore.font.bold);
    // The parameter at the end, bold.
    const kl::TextItem& totale = trova(righe, "1.216,50 euro");
    EXPECT_TRUE(totale.font.bold);
    EXPECT_GT(totale.position.y(), trova(righe, "5,00").position.y());
    EXPECT_EQ(stampati(), QStringList{"C|20/04/2009"});
    EXPECT_EQ(rows("SELECT Quadrimestre FROM Da_Stampare"), QStringList{"99"});
}

TEST_F(CertificationPrintTest, AFailedReportLeavesThePrintUnrecorded) {
    // Either report failing: the other still prints, the print is told as
    // failed and no print date is recorded.
    for (const char* manca : {"STAMPA1", "STAMPA2"}) {
        SCOPED_TRACE(manca);
        device->clear();
        togliReport(manca);
        dialogs.expectMessageContaining(QString(manca) + ".xml");
        dialogs.expectMessage("La stampa non è avvenuta correttamente, riprovare.")
            .withTitle("Stampa")
            .withIcon(kl::Icon::Critical);
        StampaCertificazioneDefinitiva(crStampa);
        dialogs.verify();
        EXPECT_FALSE(g_StampaInCorso);
        EXPECT_EQ(device->endedJobs().size(), 1u);
        EXPECT_EQ(stampati(), QStringList{});
        togliReport(manca, false);
    }
}

TEST_F(CertificationPrintTest, TheStructureChoosesTheRowsOfTheSecondReport) {
    EXPECT_EQ(FormulaCertificazione(),
              "{Qry_Stampa2C.GrupOpe} = 'A' AND {Qry_Stampa2C.Operatore} = 417 AND {Qry_Stampa2C.AnnoSolare} = 2009 "
              "AND {Qry_Stampa2C.Quadrimestre} = 1 AND {Qry_Stampa2C.CodDiret} = 60 AND {Qry_Stampa2C.AnnGest} = "
              "'2009' AND {Qry_Stampa2C.NumPratica} = '2009/1234'");
    g_StrutturaProgetto = QStringLiteral("S");
    g_NumPratica = QStringLiteral("2009/12'34");
    chiusura();
    EXPECT_TRUE(FormulaCertificazione().endsWith(
        "{Qry_Stampa2C.Quadrimestre} = 99 AND {Qry_Stampa2C.CodDiret} = 60 AND {Qry_Stampa2C.AnnGest} = '2009' AND "
        "{Qry_Stampa2C.NumPratica} = '2009/12''34' AND {Qry_Stampa2C.ProgrAccorp} > 0"));

    // "S": only the merged course's rows.
    g_NumPratica = fx::kNumPratica;
    StampaCertificazioneBozza(crStampa);
    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_TRUE(stampato(testi(1), fx::kDenCorsoAccorpato));
    EXPECT_FALSE(stampato(testi(1), fx::kDenCorso));
}

TEST_F(CertificationPrintTest, AnUnknownStructureEndsTheProgramAfterTheFirstReport) {
    g_StrutturaProgetto.clear();
    dialogs
        .expectMessage(
            "Tipo di struttura della direttiva non gestito. Contattare il V.M.T. riportando questo "
            "messaggio.")
        .withTitle("KL5500")
        .withIcon(kl::Icon::Critical);
    EXPECT_THROW(StampaCertificazioneDefinitiva(crStampa), kl::ProgramEnded);
    dialogs.verify();
    EXPECT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(stampati().isEmpty());
}

TEST_F(CertificationPrintTest, APeriodWithoutDeclaredExpensesPrintsNothing) {
    g_Quadrimestre = QStringLiteral("2");
    g_QuadrimestreNum = 2;
    sql("INSERT INTO Da_Stampare (NumPratica) VALUES ('precedente')");
    dialogs
        .expectMessage(
            "Per il periodo selezionato non risultano spese dichiarate per la pratica 2009/1234: non c'è "
            "nulla da stampare.")
        .withTitle("Stampa");
    g_StampaInCorso = true;
    StampaCertificazioneDefinitiva(crStampa);
    dialogs.verify();
    EXPECT_FALSE(g_StampaInCorso);
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(rows("SELECT NumPratica FROM Da_Stampare"), QStringList{"precedente"});
    EXPECT_TRUE(stampati().isEmpty());
}

TEST_F(CertificationPrintTest, TheDraftPrintsTheBozzaReportsWithoutDateAndRecordsNothing) {
    StampaCertificazioneBozza(crStampa);
    EXPECT_TRUE(g_StampaInCorso);
    ASSERT_EQ(device->endedJobs().size(), 2u);
    const auto prima = testi(0);
    EXPECT_TRUE(stampato(prima, "BOZZA - DOCUMENTO NON VALIDO AI FINI DELLA CERTIFICAZIONE"));
    EXPECT_TRUE(stampato(prima, "CERTIFICAZIONE DELLE SPESE SOSTENUTE - BOZZA"));
    EXPECT_FALSE(stampato(prima, "20/04/2009"));
    EXPECT_FALSE(stampato(prima, "Il legale rappresentante"));
    EXPECT_TRUE(stampato(testi(1), "CERTIFICAZIONE DELLE SPESE SOSTENUTE - Prospetto delle attività - BOZZA"));
    EXPECT_EQ(rows("SELECT DataStampa FROM Da_Stampare"), QStringList{""});
    EXPECT_TRUE(stampati().isEmpty());

    chiusura();
    device->clear();
    StampaCertificazioneBozza(crStampa);
    EXPECT_TRUE(stampato(testi(0), "CERTIFICAZIONE DI CHIUSURA - BOZZA"));
    EXPECT_TRUE(stampato(testi(1), "CERTIFICAZIONE DI CHIUSURA - Prospetto delle attività - BOZZA"));
}

TEST_F(CertificationPrintTest, TheDefinitiveClosingCertificationAsOnePdf) {
    chiusura();
    const QString pdf = program.folder() + "/certificazione.pdf";
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter suPdf(file);
        StampaCertificazioneDefinitiva(crStampa);
        file->finish();
        EXPECT_EQ(file->pageCount(), 2);
    }
    EXPECT_TRUE(g_StampaInCorso);
    EXPECT_GT(QFile(pdf).size(), 5000);
    if (qEnvironmentVariableIsSet("KL_KEEP_CERT_PDF")) QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_CERT_PDF"));
}

TEST(ReportParameterAmount, GroupsByThousandsWithoutALeadingZero) {
    EXPECT_EQ(ImportoParametroReport(1234567.891), "1.234.567,89 euro");
    EXPECT_EQ(ImportoParametroReport(0.5), ",50 euro");
    EXPECT_EQ(ImportoParametroReport(0), ",00 euro");
}

}  // namespace
