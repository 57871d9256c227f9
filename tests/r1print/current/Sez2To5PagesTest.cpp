// Sections 2 to 5-C together: whether each page end asks "Stampare?" in
// each run mode, and the sections printed in one PDF as the driver prints
// them.

#include "r1print/R1Fixture.h"
#include "r1print/current/R1SectionRows.h"

#include "core/SqlLiterals.h"

#include "r1print/current/Sez2ReportPages.h"
#include "r1print/current/Sez34Page.h"
#include "r1print/current/Sez5AClientCompanies.h"
#include "r1print/current/Sez5ATraineeList.h"
#include "r1print/current/Sez5BTeacherList.h"
#include "r1print/current/Sez5CNotReported.h"
#include "r1print/kit/R1HeaderData.h"

#include "core/Globals.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/ui/RunMode.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace fx = kl::test::fixture;

class Sez2To5Pages : public R1Fixture {
protected:
    void SetUp() override {
        buildR1();
        sql("UPDATE Rendiconti SET RelazioneAttivita = " +
            sqlTesto("Nel corso dell'anno formativo il soggetto attuatore ha svolto le attività previste "
                     "dalla convenzione, con la frequenza regolare degli allievi.\r\n\r\nGli esiti sono "
                     "riportati di seguito."));
        CaricaDatiIntestazioneR1(stato);
        stato.NumPagina = 5;
        stato.OffsetY = -396.9;
    }
};

TEST_F(Sez2To5Pages, ThePageEndAsksByRunModeAndSection) {
    const struct {
        const char* sezione;
        std::function<void(R1PageState&)> stampa;
        bool funzionario, debug;  // asked in these run modes
    } sezioni[] = {
        {"Sez.2 text page", [](R1PageState& s) { StampaPaginaTestoSez2(s, "\r\nriga"); }, true, true},
        {"Sez.2 last page", [](R1PageState& s) { StampaUltimaPaginaSez2(s, "\r\nriga"); }, false, false},
        {"Sez.3-4", [](R1PageState& s) { StSezione3_4(s); }, false, false},
        {"Sez.5-A",
         [](R1PageState& s) {
             g_ContatoreStampaR1 = 1;
             s.rsStampa = r1rows::sez5A();
             StampaSez5A(s);
         },
         true, false},
        {"Sez.5-B",
         [](R1PageState& s) {
             g_ContatoreStampaR1 = 1;
             s.rsStampa = r1rows::sez5B();
             StampaSez5B(s);
         },
         true, false},
        {"Sez.5-C",
         [](R1PageState& s) {
             s.rsStampa = r1rows::sez5C();
             StampaSez5C(s);
         },
         true, true},
        {"Sez.5-A client companies",
         [](R1PageState& s) {
             g_StrutturaProgetto = QStringLiteral("S");  // one page: the merged course
             StampaSez5ARiepilogoCommittenti(s);
             g_StrutturaProgetto = QStringLiteral("N");
         },
         true, true},
    };
    for (const auto& sezione : sezioni) {
        for (const char* modo : {"", "FUNZIONARIO", "DEBUG"}) {
            SCOPED_TRACE(std::string(sezione.sezione) + " in \"" + modo + "\"");
            g_ModoEsecuzione = modo;
            const bool chiede =
                (QString(modo) == "FUNZIONARIO" && sezione.funzionario) || (QString(modo) == "DEBUG" && sezione.debug);
            device->clear();
            const int pagina = stato.NumPagina;
            if (chiede)
                dialogs.expectMessage("Stampare?").withTitle("Solo in modalità FUNZIONARIO.").answer(kl::Answer::No);
            sezione.stampa(stato);
            dialogs.verify();
            // No throws the page away; the numbering runs on.
            EXPECT_EQ(device->endedJobs().size(), chiede ? 0u : 1u);
            EXPECT_EQ(device->discardedJobs().size(), chiede ? 1u : 0u);
            EXPECT_EQ(stato.NumPagina, pagina + 1);
            EXPECT_FALSE(kl::printer().jobOpen());
        }
    }
}

TEST_F(Sez2To5Pages, SectionsTwoToFiveAsOnePdf) {
    const auto stampaTutto = [this] {
        stato.NumPagina = 5;
        stato.rsStampa = r1rows::sez2();
        StampaSez2(stato);
        StSezione3_4(stato);
        g_ContatoreStampaR1 = 1;
        stato.rsStampa = r1rows::sez5A();
        StampaSez5A(stato);
        StampaSez5ARiepilogoCommittenti(stato);
        g_ContatoreStampaR1 = 1;
        stato.rsStampa = r1rows::sez5B();
        StampaSez5B(stato);
        stato.rsStampa = r1rows::sez5C();
        StampaSez5C(stato);
    };
    stampaTutto();
    // Sez.2, Sez.3-4, Sez.5-A, three annex pages, Sez.5-B, Sez.5-C.
    const int jobs = static_cast<int>(device->endedJobs().size());
    EXPECT_EQ(jobs, 8);
    EXPECT_EQ(stato.NumPagina, 5 + jobs);
    expectOnPaperWithoutOverlaps(*device);

    const QString pdf = QDir(program.folder()).filePath("sezioni2-5.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        stampaTutto();
        file->finish();
        EXPECT_EQ(file->pageCount(), jobs);
    }
    EXPECT_GT(QFile(pdf).size(), 10000);
    if (qEnvironmentVariableIsSet("KL_KEEP_SEZ25_PDF")) QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_SEZ25_PDF"));
}

}  // namespace
