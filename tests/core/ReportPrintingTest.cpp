#include "core/ReportPrinting.h"

#include "QStringPrinting.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportRun.h"
#include "platform/ui/RunMode.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QDate>
#include <QDir>

#include <gtest/gtest.h>

namespace {

// The quote shares of the sibling database, with three parameters in the
// page header.
const char* const QuoteXml = R"(<report><data source="QryRiepilogo"/>
  <parameter name="TipoStampa"/><parameter name="Totale"/><parameter name="Nota"/>
  <pageHeader><row><param name="TipoStampa" x="0"/><param name="Totale" x="3000"/><param name="Nota" x="6000"/></row></pageHeader>
  <detail><row><field column="IdAttivita" x="0"/><field column="PartnerCodFiscale" x="1000"/>
    <field column="QuotaParteEuro" x="4000" format="###,##0.00"/></row></detail>
</report>)";

// The row of the local print table.
const char* const LocaleXml = R"(<report><data source="Da_Stampare"/><parameter name="TotalePratica"/>
  <detail><row><field column="NumPratica" x="0"/><param name="TotalePratica" x="3000"/></row></detail>
</report>)";

class RecordingPreview : public kl::report::ReportPreview {
public:
    RecordingPreview() : previous_(kl::report::setReportPreview(this)) {}
    ~RecordingPreview() override { kl::report::setReportPreview(previous_); }
    void show(const kl::PrintJob& job, const QString&) override { jobs.push_back(job); }
    std::vector<kl::PrintJob> jobs;

private:
    kl::report::ReportPreview* previous_;
};

// A program folder with two reports, KL5500.mdb and the sibling database
// open, the printer on a recording device.
class ReportPrintingTest : public ::testing::Test {
protected:
    ReportPrintingTest() {
        g_PathApp = folder.path() + "/";
        QDir(folder.path()).mkpath("resources/reports");
        folder.writeText("resources/reports/Quote.xml", QuoteXml);
        folder.writeText("resources/reports/Locale.xml", LocaleXml);

        g_PathMdb = folder.filePath("KL5500.mdb");
        g_dbKL5500 = kl::Database::create(g_PathMdb);
        g_dbKL5500->execute("CREATE TABLE Da_Stampare (NumPratica TEXT(20))", kl::FailOnError);
        g_dbKL5500->execute("INSERT INTO Da_Stampare VALUES ('2009/17')", kl::FailOnError);

        g_PathMdbVX7310 = folder.filePath("TenutaDoc.mdb");
        g_dbVX7310 = kl::Database::create(g_PathMdbVX7310);
        g_dbVX7310->execute(
            "CREATE TABLE GiustifCorsi (IdAttivita LONG, PartnerCodFiscale TEXT(16), "
            "QuotaParteEuro DOUBLE, DataQuietanza DATETIME)",
            kl::FailOnError);
        g_dbVX7310->createQueryDef("QryRiepilogo", "SELECT * FROM GiustifCorsi");
        for (const char* row :
             {"(12, 'P1', 100.5, #07/15/2009#)", "(12, 'P2', 30, NULL)", "(13, 'P1', 7, #01/02/2010#)"})
            g_dbVX7310->execute(QString("INSERT INTO GiustifCorsi VALUES ") + row, kl::FailOnError);
        g_StampaInCorso = true;
    }
    ~ReportPrintingTest() override {
        g_dbKL5500.reset();
        g_dbVX7310.reset();
        g_StampaInCorso = false;
        g_ParametriReport.clear();
        g_ModoEsecuzione.clear();
        kl::setRawCommandLine(QString());
    }

    // The message of a failed report: number, three blanks, description,
    // two blanks, number.
    static QString failureMessage(const QString& report) {
        return QString("%1   File del report non trovato: %2  %1")
            .arg(kl::report::err::ReportFileNotFound)
            .arg(kl::report::reportDefinitionPath(g_PathApp, report));
    }

    void expectFailureMessage(const QString& report) {
        dlg.expectMessage(failureMessage(report))
            .withIcon(kl::Icon::None)
            .withButtons(kl::Buttons::Ok)
            .withTitle(kl::applicationTitle());
    }

    void setParameters(const QList<QPair<QString, QString>>& list) {
        g_ParametriReport.clear();
        for (const auto& [nome, valore] : list) g_ParametriReport.push_back({nome, valore});
    }

    TempFolder folder;
    ScriptedDialogs dlg;
    std::shared_ptr<kl::RecordingPrintDevice> device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter scope{device};
    RecordingPreview preview;
    kl::ReportControl crStampa;
};

TEST_F(ReportPrintingTest, StampaReportPrintsTheSelectedQuoteSharesOfTheSiblingDatabase) {
    StampaReport("Quote",
                 "{QryRiepilogo.IdAttivita} = 12 AND NOT IsNull({QryRiepilogo.DataQuietanza}) and "
                 "{QryRiepilogo.PartnerCodFiscale} = 'P1'",
                 crStampa, "Stampa");
    EXPECT_TRUE(g_StampaInCorso);
    EXPECT_EQ(device->textStrings(), (QStringList{"12", "P1", "100,50"}));
    EXPECT_EQ(crStampa.destination(), 1);
    EXPECT_EQ(crStampa.dataFiles(0), g_PathMdbVX7310);
    EXPECT_EQ(crStampa.reportFileName(), kl::report::reportDefinitionPath(g_PathApp, "Quote"));
}

TEST_F(ReportPrintingTest, OnlyTheModeAnteprimaPreviews) {
    struct Case {
        const char* mode;
        int destination;
    };
    for (const Case& c : {Case{"ANTEPRIMA", 0}, Case{"Stampa", 1}, Case{"", 1}, Case{"anteprima", 1}}) {
        SCOPED_TRACE(c.mode);
        const size_t printed = device->endedJobs().size();
        const size_t previewed = preview.jobs.size();
        StampaReport("Quote", "", crStampa, c.mode);
        EXPECT_EQ(crStampa.destination(), c.destination);
        EXPECT_EQ(device->endedJobs().size() - printed, c.destination == 1 ? 1u : 0u);
        EXPECT_EQ(preview.jobs.size() - previewed, c.destination == 0 ? 1u : 0u);
        StampaReport2("Quote", "", crStampa, c.mode);
        EXPECT_EQ(crStampa.destination(), c.destination);
    }
}

TEST_F(ReportPrintingTest, WithoutARunInProgressOnlyStampaReportCampiPrints) {
    g_StampaInCorso = false;
    crStampa.setDestination(7);
    crStampa.setSelectionFormula("prima");
    crStampa.setReportFileName("prima.xml");
    crStampa.setDataFiles(0, "prima.mdb");
    crStampa.setParameterFields(0, "prima;x;True");
    setParameters({{"TotalePratica", "1,00 euro"}});
    StampaReport("Quote", "", crStampa, "Stampa");
    StampaReport2("Quote", "", crStampa, "ANTEPRIMA");
    StampaReportConParametri("Quote", "", crStampa, "Stampa", true);
    StampaReportDB("Locale", "", crStampa);
    EXPECT_EQ(crStampa.destination(), 7);
    EXPECT_EQ(crStampa.selectionFormula(), "prima");
    EXPECT_EQ(crStampa.reportFileName(), "prima.xml");
    EXPECT_EQ(crStampa.dataFiles(0), "prima.mdb");
    EXPECT_EQ(crStampa.parameterFields(0), "prima;x;True");
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_FALSE(g_StampaInCorso);

    StampaReportCampi("Locale", "", crStampa, true);
    EXPECT_EQ(device->textStrings(), (QStringList{"2009/17", "1,00 euro"}));
    EXPECT_TRUE(g_StampaInCorso);
    EXPECT_EQ(crStampa.parameterFields(0), "");
}

TEST_F(ReportPrintingTest, AFailedReportStopsTheRestOfTheRun) {
    expectFailureMessage("Manca");
    StampaReport("Quote", "{QryRiepilogo.IdAttivita} = 13", crStampa, "Stampa");
    StampaReport("Manca", "{QryRiepilogo.IdAttivita} = 12", crStampa, "Stampa");
    EXPECT_FALSE(g_StampaInCorso);
    StampaReport("Quote", "", crStampa, "Stampa");
    StampaReport2("Quote", "", crStampa, "Stampa");
    StampaReportConParametri("Quote", "", crStampa, "Stampa", false);
    StampaReportDB("Locale", "", crStampa);
    EXPECT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(device->textStrings(), (QStringList{"13", "P1", "7,00"}));
    EXPECT_FALSE(g_StampaInCorso);
    EXPECT_EQ(dlg.messages().size(), 1);
}

TEST_F(ReportPrintingTest, EveryProcedureReportsAFailureTheSameWay) {
    const std::vector<std::pair<const char*, std::function<void()>>> procedures = {
        {"StampaReport", [&] { StampaReport("Manca", "", crStampa, "Stampa"); }},
        {"StampaReport2", [&] { StampaReport2("Manca", "", crStampa, "ANTEPRIMA"); }},
        {"StampaReportConParametri", [&] { StampaReportConParametri("Manca", "", crStampa, "Stampa", false); }},
        {"StampaReportDB", [&] { StampaReportDB("Manca", "", crStampa); }},
        {"StampaReportCampi", [&] { StampaReportCampi("Manca", "", crStampa, false); }},
    };
    for (const auto& [name, procedure] : procedures) {
        SCOPED_TRACE(name);
        g_StampaInCorso = true;
        expectFailureMessage("Manca");
        procedure();
        EXPECT_FALSE(g_StampaInCorso);
        dlg.verify();
    }
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_TRUE(preview.jobs.empty());
}

TEST_F(ReportPrintingTest, WrongSelectionFormulaFailsTheRun) {
    dlg.expectMessageContaining(QString::number(kl::report::err::FormulaError) + "   ");
    StampaReport("Quote", "{QryRiepilogo.IdAttivita} == 12", crStampa, "Stampa");
    EXPECT_FALSE(g_StampaInCorso);
    EXPECT_TRUE(device->endedJobs().empty());
}

TEST_F(ReportPrintingTest, DebugCommandLineRetriesTheFailedReport) {
    kl::setRawCommandLine("DEBUG");
    expectFailureMessage("Tardi");
    dlg.expectMessage("RESUME").answer(kl::Answer::Ok).andDo([&] {
        folder.writeText("resources/reports/Tardi.xml", QuoteXml);
    });
    StampaReport("Tardi", "{QryRiepilogo.IdAttivita} = 13", crStampa, "Stampa");
    // The report printed at the second attempt: the run goes on.
    EXPECT_TRUE(g_StampaInCorso);
    EXPECT_EQ(device->endedJobs().size(), 1u);
    dlg.verify();

    expectFailureMessage("Manca");
    dlg.expectMessage("RESUME").answer(kl::Answer::Cancel);
    StampaReport2("Manca", "", crStampa, "Stampa");
    EXPECT_FALSE(g_StampaInCorso);
    dlg.verify();

    g_StampaInCorso = true;
    expectFailureMessage("Manca");
    dlg.expectMessage("RESUME").answer(kl::Answer::Cancel);
    StampaReportCampi("Manca", "", crStampa, false);
    EXPECT_FALSE(g_StampaInCorso);
}

TEST_F(ReportPrintingTest, NoRetryWithoutTheExactDebugCommandLineNorInTheOtherProcedures) {
    kl::setRawCommandLine("debug");
    g_ModoEsecuzione = "DEBUG";
    expectFailureMessage("Manca");
    StampaReport("Manca", "", crStampa, "Stampa");
    dlg.verify();

    kl::setRawCommandLine("DEBUG");
    for (const std::function<void()>& procedure :
         {std::function<void()>([&] { StampaReportDB("Manca", "", crStampa); }),
          std::function<void()>([&] { StampaReportConParametri("Manca", "", crStampa, "Stampa", false); })}) {
        g_StampaInCorso = true;
        expectFailureMessage("Manca");
        procedure();
        dlg.verify();
        EXPECT_FALSE(g_StampaInCorso);
    }
}

TEST_F(ReportPrintingTest, StampaReportCampiPreviewsInTheDebugRunMode) {
    g_ModoEsecuzione = "DEBUG";
    StampaReportCampi("Locale", "", crStampa, false);
    EXPECT_EQ(crStampa.destination(), 0);
    EXPECT_EQ(preview.jobs.size(), 1u);
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(crStampa.dataFiles(0), g_PathMdb);
}

TEST_F(ReportPrintingTest, StampaReportDBReadsTheLocalDatabaseOnThePrinter) {
    StampaReportDB("Locale", "{Da_Stampare.NumPratica} = '2009/17'", crStampa);
    EXPECT_EQ(crStampa.destination(), 1);
    EXPECT_EQ(crStampa.dataFiles(0), g_PathMdb);
    EXPECT_EQ(device->textStrings(), QStringList{"2009/17"});
    EXPECT_TRUE(g_StampaInCorso);
}

TEST_F(ReportPrintingTest, ParametersAreHandedToTheRunAndEmptiedAfterIt) {
    setParameters({{"TipoStampa", "Definitiva"}, {"Totale", "1.234,50 euro"}, {"Nota", "a;b"}});
    StampaReportConParametri("Quote", "{QryRiepilogo.IdAttivita} = 13", crStampa, "Stampa", true);
    EXPECT_TRUE(g_StampaInCorso);
    EXPECT_EQ(device->textStrings(), (QStringList{"Definitiva", "1.234,50 euro", "a;b", "13", "P1", "7,00"}));
    EXPECT_EQ(crStampa.parameterFieldList(), (QStringList{"", "", ""}));

    // Without the flag the fields stay as they are.
    crStampa.setParameterFields(0, "Nota;prima;True");
    StampaReportConParametri("Quote", "{QryRiepilogo.IdAttivita} = 13", crStampa, "Stampa", false);
    EXPECT_EQ(crStampa.parameterFields(0), "Nota;prima;True");
    EXPECT_TRUE(device->textStrings().contains("prima"));
}

TEST_F(ReportPrintingTest, ParametersAreEmptiedAlsoAfterAFailedRun) {
    setParameters({{"TipoStampa", "Definitiva"}, {"Totale", "1,00 euro"}});
    expectFailureMessage("Manca");
    StampaReportConParametri("Manca", "", crStampa, "Stampa", true);
    EXPECT_EQ(crStampa.parameterFieldList(), (QStringList{"", ""}));
    g_StampaInCorso = true;
    StampaReport("Quote", "{QryRiepilogo.IdAttivita} = 13", crStampa, "Stampa");
    EXPECT_TRUE(g_StampaInCorso);
}

TEST_F(ReportPrintingTest, AReportOnAFileTheProgramHasNotOpenFails) {
    g_dbVX7310->close();
    dlg.expectMessageContaining(QString::number(kl::report::err::DataFileNotOpen) + "   ");
    StampaReport("Quote", "", crStampa, "Stampa");
    EXPECT_FALSE(g_StampaInCorso);
}

// Each way a report definition or its run can be broken reaches the print's
// box in Italian: the engine's description, then what failed.
TEST_F(ReportPrintingTest, ABrokenReportShowsWhatFailedInItalian) {
    folder.writeText("resources/reports/Rotto.xml", "<report><detail/></report>");
    folder.writeText("resources/reports/Colonna.xml", R"(<report><data source="QryRiepilogo"/>
  <detail><row><field column="Manca" x="0"/></row></detail></report>)");
    const QString rotto = kl::report::reportDefinitionPath(g_PathApp, "Rotto");
    const struct {
        const char* what;
        std::function<void()> print;
        int number;
        QString description;
    } cases[] = {
        {"missing definition", [&] { StampaReport("Manca", "", crStampa, "Stampa"); },
         kl::report::err::ReportFileNotFound,
         "File del report non trovato: " + kl::report::reportDefinitionPath(g_PathApp, "Manca")},
        {"broken definition", [&] { StampaReport("Rotto", "", crStampa, "Stampa"); },
         kl::report::err::InvalidDefinition,
         "Impossibile caricare il report: " + rotto + ", riga 1: manca <data source=\"...\"/>"},
        {"broken formula", [&] { StampaReport("Quote", "{QryRiepilogo.IdAttivita} = ", crStampa, "Stampa"); },
         kl::report::err::FormulaError,
         "Errore nella formula di selezione: atteso un valore alla posizione 29 di \"{QryRiepilogo.IdAttivita} = \""},
        {"column the data lack", [&] { StampaReport("Colonna", "", crStampa, "Stampa"); },
         kl::report::err::FieldNotFound, "Campo non trovato: Manca nei dati del report Colonna"},
        {"parameter the report lacks",
         [&] {
             setParameters({{"Ignoto", "1"}});
             StampaReportConParametri("Quote", "", crStampa, "Stampa", true);
         },
         kl::report::err::InvalidParameter, "Campo parametro non valido: il report Quote non ha il parametro Ignoto"},
        {"data file not open",
         [&] {
             g_dbVX7310->close();
             StampaReport("Quote", "", crStampa, "Stampa");
         },
         kl::report::err::DataFileNotOpen, "File di dati del report non aperto: " + g_PathMdbVX7310},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_StampaInCorso = true;
        dlg.expectMessage(QString("%1   %2  %1").arg(c.number).arg(c.description)).withButtons(kl::Buttons::Ok);
        c.print();
        dlg.verify();
        EXPECT_FALSE(g_StampaInCorso);
    }
    EXPECT_TRUE(device->endedJobs().empty());
}

// The sibling database's expense items of the directives and their sub-items.
class SottoVociTest : public ReportPrintingTest {
protected:
    SottoVociTest() {
        g_dbVX7310->execute(
            "CREATE TABLE VociSpesaDirettiva (CodDocumento BYTE, AnnoGestione TEXT(4), "
            "CodVoceSpesa TEXT(1))",
            kl::FailOnError);
        g_dbVX7310->execute(
            "CREATE TABLE SottoVociSpesa (CodVoceSpesa TEXT(1), CodSottoVoceSpesa BYTE, "
            "Descrizione TEXT(100), AssocVoceSpesa TEXT(1))",
            kl::FailOnError);
        g_CodDiret = 13;
        g_AnnGest = "2009";
    }

    void addSottoVoci(int count, const QString& voce = "A", const QString& assoc = "") {
        g_dbVX7310->beginTrans();
        for (int i = 0; i < count; ++i)
            g_dbVX7310->execute(QString("INSERT INTO SottoVociSpesa VALUES ('%1', %2, 'Voce', '%3')")
                                    .arg(voce)
                                    .arg(i % 256)
                                    .arg(assoc),
                                kl::FailOnError);
        g_dbVX7310->commitTrans();
    }
};

TEST_F(SottoVociTest, AssociateCountsOnlyTheCurrentDirectivesItems) {
    g_dbVX7310->execute("INSERT INTO VociSpesaDirettiva VALUES (13, '2009', 'A')", kl::FailOnError);
    g_dbVX7310->execute("INSERT INTO VociSpesaDirettiva VALUES (13, '2010', 'B')", kl::FailOnError);
    g_dbVX7310->execute("INSERT INTO VociSpesaDirettiva VALUES (14, '2009', 'C')", kl::FailOnError);
    addSottoVoci(2, "A");
    g_dbVX7310->execute("INSERT INTO SottoVociSpesa VALUES ('A', 9, 'Senza', NULL)", kl::FailOnError);
    g_dbVX7310->execute("INSERT INTO SottoVociSpesa VALUES ('B', 1, 'Altro anno', 'A')", kl::FailOnError);
    g_dbVX7310->execute("INSERT INTO SottoVociSpesa VALUES ('C', 1, 'Altra direttiva', 'A')", kl::FailOnError);
    EXPECT_FALSE(EsistonoSottoVociAssociate());
    g_dbVX7310->execute("INSERT INTO SottoVociSpesa VALUES ('A', 3, 'Associata', 'B')", kl::FailOnError);
    EXPECT_TRUE(EsistonoSottoVociAssociate());
    g_AnnGest = "2010";
    EXPECT_TRUE(EsistonoSottoVociAssociate());
    g_CodDiret = 14;
    g_AnnGest = "2009";
    EXPECT_TRUE(EsistonoSottoVociAssociate());
    g_CodDiret = 15;
    EXPECT_FALSE(EsistonoSottoVociAssociate());
    ASSERT_TRUE(g_dbVX7310);
    EXPECT_TRUE(g_dbVX7310->isOpen());
}

TEST_F(SottoVociTest, AutoassociateWantsAtLeast200RowsAndNoSelfAssociation) {
    addSottoVoci(199, "A", "B");
    auto handle = g_dbVX7310;
    EXPECT_FALSE(EsistonoSottoVociAutoassociate());
    EXPECT_FALSE(g_dbVX7310);
    EXPECT_FALSE(handle->isOpen());

    g_dbVX7310 = kl::Database::open(g_PathMdbVX7310);
    addSottoVoci(1, "A", "B");
    EXPECT_TRUE(EsistonoSottoVociAutoassociate());
    ASSERT_TRUE(g_dbVX7310);
    EXPECT_TRUE(g_dbVX7310->isOpen());

    addSottoVoci(299, "C", "");
    g_dbVX7310->execute("INSERT INTO SottoVociSpesa VALUES ('D', 1, 'Se stessa', 'D')", kl::FailOnError);
    EXPECT_FALSE(EsistonoSottoVociAutoassociate());
    EXPECT_FALSE(g_dbVX7310);
}

TEST_F(SottoVociTest, ChecksNeedTheSiblingHandleOpen) {
    g_dbVX7310.reset();
    for (const std::function<bool()>& check :
         {std::function<bool()>(EsistonoSottoVociAssociate), std::function<bool()>(EsistonoSottoVociAutoassociate)}) {
        try {
            check();
            ADD_FAILURE() << "no error";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), kl::dberr::ObjectInvalid);
        }
    }
}

}  // namespace
