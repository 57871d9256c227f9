#include "ReportTestSupport.h"

#include "platform/print/CurrentPrinter.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/report/OpenDataFiles.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportRun.h"
#include "platform/report/widgets/ReportPreviewDialog.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace kl::report;

namespace {

// A program folder with the sample report, a receipts database held open by
// the program and the program's printer on a recording device.
class ReportRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("resources/reports"));
        ASSERT_TRUE(QFile::copy(sampleReportPath(), dir.filePath("resources/reports/QuoteParte.xml")));
        dataFile = dir.filePath("TenutaDoc.mdb");
        db = createQuoteDatabase(dataFile);
        addQuote(*db, 1, "A", "Aule", 10.5, QDate(2009, 7, 15), "P1");
        addQuote(*db, 1, "B", "Docenti", 20, QVariant(), "P1");
        addQuote(*db, 2, "A", "Aule", 5, QDate(2009, 7, 15), "P2");
        previousOpen = setOpenDatabases([this] { return std::vector<std::shared_ptr<kl::Database>>{db}; });

        control.setReportFileName(reportDefinitionPath(dir.path() + "/", "QuoteParte"));
        control.setDataFiles(0, dataFile);
        control.setDestination(1);
    }
    void TearDown() override { setOpenDatabases(previousOpen); }

    QTemporaryDir dir;
    QString dataFile;
    std::shared_ptr<kl::Database> db;
    OpenDatabases previousOpen;
    std::shared_ptr<kl::RecordingPrintDevice> device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter scope{device};
    kl::ReportControl control;
};

TEST_F(ReportRunTest, PrintsTheSelectedRowsWithTheParametersAsOneJob) {
    control.setSelectionFormula("{QryRiepilogo.IdAttivita} = 1 AND NOT IsNull({QryRiepilogo.DataQuietanza})");
    control.setParameterFields(0, "TipoStampa;BOZZA;True");
    control.setAction(1);
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(device->textStrings(),
              (QStringList{"Quote parte", "BOZZA", "Totale pratica: ", "Attività ", "1", "A", "Aule", "10,50",
                           "Totale attività", "10,50", "Totale generale", "10,50", "1", "Pagina 1"}));
}

TEST_F(ReportRunTest, TheWatcherIsToldEachRequestBeforeItRuns) {
    std::vector<ReportRequest> seen;
    size_t jobsWhenTold = 99;
    const ReportRunWatcher previous = setReportRunWatcher([&](const ReportRequest& r) {
        seen.push_back(r);
        jobsWhenTold = device->endedJobs().size();
    });
    control.setSelectionFormula("{QryRiepilogo.IdAttivita} = 2");
    control.setParameterFields(0, "TipoStampa;COPIA;True");
    control.setAction(1);
    EXPECT_FALSE(setReportRunWatcher(previous) == nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(jobsWhenTold, 0u);
    EXPECT_EQ(seen[0].reportFile, control.reportFileName());
    EXPECT_EQ(seen[0].selectionFormula, "{QryRiepilogo.IdAttivita} = 2");
    EXPECT_EQ(seen[0].dataFile, dataFile);
    EXPECT_EQ(seen[0].destination, Destination::Printer);
    EXPECT_EQ(seen[0].parameterFields, QStringList{"TipoStampa;COPIA;True"});
    EXPECT_EQ(device->endedJobs().size(), 1u);
}

TEST_F(ReportRunTest, PreviewShowsTheReportAndPrintsNothing) {
    RecordingPreview preview;
    control.setDestination(0);
    control.setAction(1);
    EXPECT_TRUE(device->endedJobs().empty());
    ASSERT_EQ(preview.jobs.size(), 1u);
    EXPECT_EQ(preview.titles, QStringList{"QuoteParte"});
    EXPECT_EQ(preview.texts().filter("Aule").size(), 2);
    EXPECT_TRUE(preview.texts().contains("35,50"));
}

TEST_F(ReportRunTest, ReportIsAJobOfItsOwnBesideTheProgramsOpenPage) {
    kl::printer().print("Pagina disegnata dal programma");
    control.setAction(1);
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_FALSE(device->textStrings().contains("Pagina disegnata dal programma"));
    EXPECT_TRUE(kl::printer().jobOpen());
    kl::printer().endDoc();
    EXPECT_EQ(device->endedJobs().size(), 2u);
}

TEST_F(ReportRunTest, FindsTheDataFileWrittenWithOtherCaseAndBackslashes) {
    QString written = dataFile;
    written.replace("TenutaDoc.mdb", "TENUTADOC.MDB");
    control.setDataFiles(0, written.replace('/', '\\'));
    control.setAction(1);
    EXPECT_EQ(device->endedJobs().size(), 1u);
}

TEST_F(ReportRunTest, FailuresPrintNothing) {
    struct Case {
        const char* what;
        std::function<void(kl::ReportControl&)> change;
        int number;
    };
    const std::vector<Case> cases = {
        {"missing report",
         [](kl::ReportControl& c) { c.setReportFileName(c.reportFileName().replace("QuoteParte", "Altro")); },
         err::ReportFileNotFound},
        {"data file not held open", [&](kl::ReportControl& c) { c.setDataFiles(0, dir.filePath("KL5500.mdb")); },
         err::DataFileNotOpen},
        {"no data file", [](kl::ReportControl& c) { c.setDataFiles(0, QString()); }, err::DataFileNotOpen},
        {"bad formula", [](kl::ReportControl& c) { c.setSelectionFormula("{QryRiepilogo.IdAttivita} = "); },
         err::FormulaError},
        {"unknown parameter", [](kl::ReportControl& c) { c.setParameterFields(2, "Totale;1;True"); },
         err::InvalidParameter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kl::ReportControl failing = control;
        c.change(failing);
        EXPECT_EQ(errorOf([&] { failing.setAction(1); }), c.number);
        EXPECT_TRUE(device->endedJobs().empty());
        EXPECT_TRUE(device->discardedJobs().empty());
    }
}

TEST_F(ReportRunTest, ClosedHandleIsNotUsed) {
    db->close();
    EXPECT_EQ(errorOf([&] { control.setAction(1); }), err::DataFileNotOpen);
}

TEST(ReportControl, KeepsIndexedPropertiesAndRunsOnlyOnActionOne) {
    kl::ReportControl c;
    c.setParameterFields(2, "A;1;True");
    EXPECT_EQ(c.parameterFieldList(), (QStringList{"", "", "A;1;True"}));
    EXPECT_EQ(c.parameterFields(5), "");
    EXPECT_EQ(c.dataFiles(0), "");
    EXPECT_EQ(errorOf([&] { c.setDataFiles(-1, "x"); }), kl::err::SubscriptOutOfRange);
    c.setAction(0);  // no report file: running would fail
    EXPECT_EQ(c.action(), 0);
}

TEST(ReportPreviewDialog, OpensWithTheReportsTitleAndCloses) {
    kl::PrintJob job;
    job.pages.resize(2);
    job.pages[0].items.push_back(kl::TextItem{"Quote parte", {0, 0}, {}});
    QString title;
    int pages = -1;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        title = dialog->windowTitle();
        pages = dialog->findChild<QPrintPreviewWidget*>()->pageCount();
        dialog->reject();
    });
    ReportPreviewDialog().show(job, "QuoteParte");
    EXPECT_EQ(title, "QuoteParte");
    EXPECT_EQ(pages, 2);
}

}  // namespace
