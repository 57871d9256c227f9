// The blank R/1 module, printed from the installed document templates.

#include "r1print/R1Fixture.h"

#include "r1print/kit/R1BlankModule.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/PrintRun.h"
#include "support/PrintDoneMessage.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class R1BlankModule : public ::testing::Test {
protected:
    R1BlankModule() { kl::setProgramFolder(folder.path()); }
    ~R1BlankModule() override {
        g_Autocertificato.clear();
        g_PathApp.clear();
    }

    void install(const QString& name) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(KL_TEMPLATES_DIR "/") + name, QDir(folder.path()).filePath(name)));
    }
    QString printedText() const { return device->textStrings().join(QLatin1Char('\n')); }

    TempFolder folder;
    ScriptedDialogs dialogs;
    std::shared_ptr<kl::RecordingPrintDevice> device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter scope{device};
    kl::ManualClock clock;
    kl::ScopedClock clockScope{clock};
    RecordedProgress progress;
};

TEST_F(R1BlankModule, TheTemplateOfTheDirectiveIsPrintedAsOneJob) {
    install(QStringLiteral("ModelloR1-Chiusura.doc"));
    install(QStringLiteral("ModelloR1-Chiusura_C.doc"));
    for (const char* autocertificato : {"N", "", "S"}) {
        SCOPED_TRACE(autocertificato);
        g_Autocertificato = autocertificato;
        device->clear();
        progress.eventi.clear();
        const qint64 before = clock.elapsedMs();
        StampaModuloVuotoR1(&progress);

        ASSERT_EQ(device->endedJobs().size(), 1u);
        EXPECT_GT(device->endedJobs().at(0).pages.size(), 5u);
        const QString testo = printedText();
        EXPECT_TRUE(testo.contains("RENDICONTO GENERALE"));
        EXPECT_TRUE(testo.contains("SEZ. 5-B ELENCO DOCENTI (Anagrafica)"));
        // Only the self-certified module has the auditor's block.
        EXPECT_EQ(testo.contains("Iscritto con D.M. n.:"), QString(autocertificato) == "S");
        EXPECT_EQ(progress.eventi, QStringList({"stato: Stampa FRONTESPIZIO in corso ...", "barra: 0", "barra: 100",
                                                "stato: Stampa MOD. R/1 eseguita.", "barra: 0"}));
        EXPECT_EQ(clock.elapsedMs() - before, 1000);
    }
}

// Printed into a file in a print run, the status line names the file once
// the run has written it, not before.
TEST_F(R1BlankModule, PrintedIntoAFileTheStatusNamesItOnceItIsWritten) {
    install(QStringLiteral("ModelloR1-Chiusura.doc"));
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("Modulo vuoto.pdf"));
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        kl::PrintRun run;
        StampaModuloVuotoR1(&progress);
        ASSERT_FALSE(progress.eventi.isEmpty());
        EXPECT_EQ(progress.eventi.mid(progress.eventi.size() - 2),
                  QStringList({"stato: Stampa MOD. R/1 eseguita.", "barra: 0"}));
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_TRUE(run.end());
    }
    EXPECT_EQ(progress.eventi.last(), "stato: " + kl::test::printedInto(pdf));
    EXPECT_GT(QFile(pdf).size(), 5000);
}

TEST_F(R1BlankModule, AMissingTemplateIsShownAndNothingIsPrinted) {
    install(QStringLiteral("ModelloR1-Chiusura.doc"));
    g_Autocertificato = QStringLiteral("S");
    dialogs.expectMessageContaining("Errore 53\r\n").withTitle("Errore in fase di stampa").withIcon(kl::Icon::Critical);
    StampaModuloVuotoR1(&progress);
    dialogs.verify();
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_FALSE(kl::printer().jobOpen());
    // The status line and the bar stay where the error found them.
    EXPECT_EQ(progress.eventi, QStringList({"stato: Stampa FRONTESPIZIO in corso ...", "barra: 0"}));
}

TEST_F(R1BlankModule, AFileThatIsNoTemplateIsShownToo) {
    QFile bad(QDir(folder.path()).filePath("ModelloR1-Chiusura.doc"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{\\rtf1 not our template}");
    bad.close();
    g_Autocertificato = QStringLiteral("N");
    dialogs.expectMessageContaining("Errore 5\r\n").withTitle("Errore in fase di stampa");
    StampaModuloVuotoR1(nullptr);
    dialogs.verify();
    EXPECT_TRUE(device->endedJobs().empty());
}

}  // namespace
