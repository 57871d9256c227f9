// The print window of the current P-layout R/1 on a project-structured
// dossier: what the print kinds print, a whole definitive print with the
// project's section-1 pages in the driver's order, its 5-C reports and its
// copy from page 1, an error in the middle of section 1, and the whole
// original as one PDF.

#include "r1print/R1PrintWindowTest.h"
#include "r1print/p/PProjectFixture.h"

#include "r1print/control/R1PrintGlobals.h"
#include "r1print/p/windows/StRendiconti_P_NEW.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/report/ReportRun.h"
#include "platform/ui/widgets/Forms.h"
#include "receipts/ReceiptsDatabaseCheck.h"
#include "receipts/ReceiptsLink.h"
#include "support/PrintDoneMessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class StRendicontiPTest : public R1PrintWindowTest<PSez1MacroCoursePage, StRendiconti_P_NEW> {
protected:
    // The project dossier with its section-2 text, printed as the window
    // prints it.
    void prepara() {
        prepare();
        sql("UPDATE Rendiconti SET RelazioneAttivita = 'Attività svolte come da convenzione.'");
        preparaStampaR1();
    }

    // Each ended job: a report by its name, an R/1 page by its mark, the
    // kind of its section-1 activity (if any) and its page number.
    QStringList lavori() const {
        QStringList out;
        for (const QStringList& lavoro : testiDeiLavori()) {
            QString nome;
            for (const ReportSez5C& r : kReportSez5C)
                if (lavoro.contains(r.segno)) nome = r.report;
            if (nome.isEmpty()) {
                nome = lavoro.contains("COPIA") ? "COPIA" : lavoro.contains("ORIGINALE") ? "ORIGINALE" : "?";
                for (const QString& t : lavoro)
                    if (t.startsWith(QStringLiteral("Codice attività : "))) nome += " " + t.mid(18, 1);
                for (int i = 0; i + 1 < lavoro.size(); ++i)
                    if (lavoro[i] == "Pag.") nome += " " + lavoro[i + 1].trimmed();
            }
            out.append(nome);
        }
        return out;
    }
};

TEST_F(StRendicontiPTest, PrintKindsThatPrintNoModel) {
    prepara();
    const struct {
        const char* tipo;
        bool vuoto;
        const char* sezione;
        const char* dicitura;
        QStringList messaggi;
        bool stampa;
    } casi[] = {
        {"Definitiva", true, "", "BOZZA VUOTA", {}, true},
        {"ANTEPRIMA", false, "Sez2", "ANTEPRIMA", {}, false},
        {"Bozza", false, "", "BOZZA", {"TipoStampa = Bozza"}, false},
        {"definitiva", false, "", "", {"TipoStampa non previsto", "TipoStampa = definitiva"}, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        device->clear();
        for (const QString& m : c.messaggi) dialogs.expectMessage(m);
        StRendiconti_P_NEW& f = apri(c.tipo, c.sezione, c.vuoto);
        dialogs.verify();
        EXPECT_EQ(f.statoStampa().DicituraStampa, c.dicitura);
        EXPECT_EQ(testo("LblTipStampa"), QStringLiteral("Tipo stampa : ") + c.dicitura);
        EXPECT_EQ(!device->endedJobs().empty(), c.stampa);
        EXPECT_EQ(f.statoStampa().DatiIntestazioneR1[0].isEmpty(), c.vuoto);
        EXPECT_TRUE(eseguiti.isEmpty());
        f.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StRendicontiPTest, ADefinitivePrintItsReportsAndItsCopy) {
    prepara();
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");
    dialogs.expectMessage("Stampare una COPIA del Mod.R1 appena stampato in ORIGINALE?")
        .withTitle("Stampa Mod.R1 COPIA")
        .answer(kl::Answer::Yes)
        .andDo([] {
            EXPECT_FALSE(StRendiconti_P_NEW::instance().control<QPushButton>("CmdEsci")->isEnabled());
            EXPECT_FALSE(StRendiconti_P_NEW::instance().unload(kl::UnloadMode::FormControlMenu));
        });
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");
    apri("Definitiva");
    dialogs.verify();
    const QStringList stampati = lavori();
    const qsizetype pagine = stampati.indexOf("StampaSez5C");
    ASSERT_GT(pagine, 5);
    // The front page, then the project's courses, macro-course and project.
    EXPECT_EQ(stampati.mid(0, 5),
              QStringList({"ORIGINALE 1", "ORIGINALE C 2", "ORIGINALE C 3", "ORIGINALE M 4", "ORIGINALE P 5"}));
    // The copy: the same pages from page 1 under "COPIA", its reports again.
    const qsizetype copia = stampati.indexOf("COPIA 1");
    ASSERT_GT(copia, pagine);
    EXPECT_EQ(stampati.mid(copia, 5), QStringList({"COPIA 1", "COPIA C 2", "COPIA C 3", "COPIA M 4", "COPIA P 5"}));
    EXPECT_EQ(stampati.size(), 2 * copia);
    EXPECT_EQ(eseguiti.mid(0, eseguiti.size() / 2), eseguiti.mid(eseguiti.size() / 2));
    EXPECT_EQ(testo("LblStampaDi"), "Stampa MOD. R/1 eseguita.");
    EXPECT_TRUE(StRendiconti_P_NEW::instance().control<QPushButton>("CmdEsci")->isEnabled());
}

TEST_F(StRendicontiPTest, ADefinitivePrintOfACourseStructuredDossier) {
    prepara();
    g_StrutturaProgetto = QStringLiteral("N");
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");
    dialogs.expectMessage("Stampare una COPIA del Mod.R1 appena stampato in ORIGINALE?").answer(kl::Answer::No);
    apri("Definitiva");
    dialogs.verify();
    const QStringList stampati = lavori();
    // Section 1 by course: the principal course's page, no project pages.
    ASSERT_GT(stampati.indexOf("StampaSez5C"), 3);
    EXPECT_EQ(stampati.at(0), "ORIGINALE 1");
    for (const QString& lavoro : stampati) {
        EXPECT_FALSE(lavoro.contains(" C ") || lavoro.contains(" M ") || lavoro.contains(" P "))
            << lavoro.toStdString();
    }
    EXPECT_TRUE(printed(QStringLiteral("Codice attività : ")));
    EXPECT_TRUE(printed(QStringLiteral("1 - 2009 - 0 - Operatore della ristorazione")));
    EXPECT_EQ(testo("LblStampaDi"), "Stampa MOD. R/1 eseguita.");
}

TEST_F(StRendicontiPTest, TheSummaryOfTheChartMnopqIsTheTotalsB) {
    prepara();
    g_VociSpesaValide = QStringLiteral("mnopq");
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");
    apri("BOZZA-SINGOLA", "ContoEconomico");
    dialogs.verify();
    EXPECT_EQ(eseguiti, QStringList({"StampaSez5C_RiepilogoB"}));
    EXPECT_TRUE(device->endedJobs().size() == 1u);
}

TEST_F(StRendicontiPTest, AnErrorInSectionOneStopsThePrint) {
    prepara();
    // The macro-item mapping of the approved budget is read halfway down
    // every section-1 page: its reading stops the print.
    sql("DROP TABLE CdC_Ms");
    dialogs.expectMessageContaining("CdC_Ms").withIcon(kl::Icon::Critical);
    apri("Definitiva");
    dialogs.verify();
    // The front page went out, the first course's page was thrown away; no
    // report, no copy, no success.
    EXPECT_EQ(lavori(), QStringList({"ORIGINALE 1"}));
    EXPECT_EQ(device->discardedJobs().size(), 1u);
    EXPECT_TRUE(eseguiti.isEmpty());
    EXPECT_NE(testo("LblStampaDi"), "Stampa MOD. R/1 eseguita.");
}

TEST_F(StRendicontiPTest, TheWholeOriginalAsOnePdf) {
    prepara();
    const QString pdf = QDir(program.folder()).filePath("R1P.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        // The parts' boxes come before the file is written: they name none;
        // the status line names it once it is there.
        dialogs.expectMessage("Stampa effettuata.");
        dialogs.expectMessage("Stampa effettuata.");
        dialogs.expectMessage("Stampare una COPIA del Mod.R1 appena stampato in ORIGINALE?").answer(kl::Answer::No);
        apri("Definitiva");
        EXPECT_GT(file->pageCount(), 8);
        EXPECT_GT(QFile(pdf).size(), 20000);
        EXPECT_EQ(testo("LblStampaDi"), kl::test::printedInto(pdf));
    }
    if (qEnvironmentVariableIsSet("KL_KEEP_P_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_P_PDF") + QStringLiteral("/R1P.pdf"));
}

}  // namespace
