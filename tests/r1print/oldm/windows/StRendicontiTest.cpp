// The print window of the older M-layout R/1 on the sample dossier: what
// each print kind marks and prints (the blank module, the drafts, the
// preview, a kind it does not know), a definitive print with its 5-C
// reports and its copy, and the whole original as one PDF.

#include "r1print/R1Fixture.h"
#include "r1print/R1PrintWindowTest.h"

#include "r1print/oldm/StatoRendiconti.h"
#include "r1print/oldm/windows/StRendiconti.h"

#include "r1print/control/R1PrintGlobals.h"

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

namespace fx = kl::test::fixture;

class StRendicontiVecchio : public R1PrintWindowTest<R1Fixture, StRendiconti> {
protected:
    // The sample dossier with its closing declarations and section-2 text,
    // printed as the window prints it.
    void prepara() {
        dossier.addConfirmedClosingDeclarationsSample();
        buildR1();
        sql("UPDATE Rendiconti SET RelazioneAttivita = 'Attività svolte come da convenzione.'");
        preparaStampaR1();
        g_AnnGestEsteso = QStringLiteral("2008/2009");
        g_ConvenzioneRep = g_NumProtAtto;
    }

    // Each ended job: a report by its name, an R/1 job by its mark.
    QStringList lavori() const {
        QStringList out;
        for (const QStringList& lavoro : testiDeiLavori()) {
            QString nome = QStringLiteral("?");
            for (const ReportSez5C& r : kReportSez5C)
                if (lavoro.contains(r.segno)) nome = r.report;
            if (nome == "?")
                nome = lavoro.contains("COPIA") ? "COPIA" : lavoro.contains("ORIGINALE") ? "ORIGINALE" : "?";
            out.append(nome);
        }
        return out;
    }
};

TEST_F(StRendicontiVecchio, EachPrintKindItsMarkAndWhatItPrints) {
    prepara();
    const QString riepilogo = QStringLiteral("Stampa effettuata.");
    const struct Caso {
        const char* tipo;
        bool vuoto;
        const char* sezione;
        const char* dicitura;
        QStringList messaggi;
        bool stampa;
        QStringList report;
    } casi[] = {
        {"MODULO-VUOTO", true, "", "BOZZA VUOTA", {}, true, {}},
        {"SEZIONI-COMPILATE", false, "", "SEZIONI-COMPILATE", {}, true, {}},
        {"BOZZA-SINGOLA", false, "Sez34", "BOZZA-SINGOLA", {}, true, {}},
        {"BOZZA-SINGOLA", false, "ContoEconomico", "BOZZA-SINGOLA", {riepilogo}, true, {"StampaSez5C_Riepilogo"}},
        {"ANTEPRIMA", false, "Sez1", "ANTEPRIMA", {}, false, {}},
        {"ANTEPRIMA", false, "ContoEconomico", "ANTEPRIMA", {riepilogo}, true, {"StampaSez5C_Riepilogo"}},
        {"Bozza", false, "", "BOZZA", {"TipoStampa = Bozza"}, false, {}},
        // A kind outside the table: both messages, then nothing at all.
        {"definitiva", false, "", "", {"TipoStampa non previsto", "TipoStampa = definitiva"}, false, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.tipo << (c.vuoto ? " vuoto " : " ") << c.sezione);
        device->clear();
        eseguiti.clear();
        for (const QString& m : c.messaggi) dialogs.expectMessage(m);
        StRendiconti& f = apri(c.tipo, c.sezione, c.vuoto);
        dialogs.verify();
        EXPECT_EQ(f.statoStampa().DicituraStampa, c.dicitura);
        EXPECT_EQ(testo("LblTipStampa"), QStringLiteral("Tipo stampa : ") + c.dicitura);
        EXPECT_EQ(!device->endedJobs().empty(), c.stampa);
        EXPECT_EQ(eseguiti, c.report);
        // The blank module loads no header data.
        EXPECT_EQ(f.statoRendiconti().DatiRendiconto[0].isEmpty(), c.vuoto);
        EXPECT_EQ(testo("lblNumPratica"), g_NumPratica);
        EXPECT_TRUE(esci()->isEnabled());
        f.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StRendicontiVecchio, ADefinitivePrintItsReportsAndItsCopyOrNot) {
    prepara();
    for (const bool copia : {true, false}) {
        SCOPED_TRACE(copia);
        device->clear();
        eseguiti.clear();
        dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
        dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");
        dialogs.expectMessage("Stampare una COPIA del Mod.R1 appena stampato in ORIGINALE?")
            .withTitle("Stampa Mod.R1 COPIA")
            .withButtons(kl::Buttons::YesNo)
            .answer(copia ? kl::Answer::Yes : kl::Answer::No)
            .andDo([] {
                EXPECT_FALSE(esci()->isEnabled());
                EXPECT_FALSE(StRendiconti::instance().unload(kl::UnloadMode::FormControlMenu));
            });
        if (copia) {
            dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
            dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");
        }
        apri("Definitiva");
        dialogs.verify();
        // The flat-rate CIF year "0000" has its seat report, as a CIF year.
        const QStringList report{"StampaSez5C", "StampaSez5C", "StampaSez5C_Riepilogo", "StampaQP_CIFsede",
                                 "StR1Sez5C_CIF"};
        const QStringList stampati = lavori();
        const qsizetype pagine = stampati.indexOf("StampaSez5C");
        ASSERT_GT(pagine, 8);
        EXPECT_EQ(stampati.mid(0, pagine), QStringList(int(pagine), "ORIGINALE"));
        EXPECT_EQ(stampati.mid(pagine, report.size()), report);
        if (copia) {
            EXPECT_EQ(stampati.mid(pagine + report.size(), pagine), QStringList(int(pagine), "COPIA"));
            EXPECT_EQ(eseguiti, report + report);
        } else {
            EXPECT_EQ(stampati.size(), pagine + report.size());
        }
        EXPECT_EQ(testo("LblStampaDi"), "Stampa MOD. R/1 eseguita.");
        EXPECT_TRUE(esci()->isEnabled());
        esci()->click();
        EXPECT_FALSE(StRendiconti::isLoaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The whole original as one PDF (kept with KL_KEEP_OLDM_R1_PDF for a look).
TEST_F(StRendicontiVecchio, TheWholeOriginalAsOnePdf) {
    prepara();
    const QString pdf = QDir(program.folder()).filePath("R1-vecchioM.pdf");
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
    if (qEnvironmentVariableIsSet("KL_KEEP_OLDM_R1_PDF")) QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_OLDM_R1_PDF"));
}

}  // namespace
