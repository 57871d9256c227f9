// The print window of the current M-layout R/1 on the sample dossier: what
// each print kind marks and prints, with and without the blank module; a
// whole definitive print with its 5-C reports and its copy; the exit
// refused while the print runs; an error that stops the print; the whole
// R/1 as one PDF.

#include "r1print/R1Fixture.h"
#include "r1print/R1PrintWindowTest.h"

#include "r1print/control/R1PrintGlobals.h"
#include "r1print/current/windows/StRendiconti_M_NEW.h"

#include "core/Globals.h"
#include "core/windows/Immagini.h"
#include "platform/db/Database.h"
#include "platform/print/PdfJoin.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/report/ReportRun.h"
#include "platform/ui/widgets/Forms.h"
#include "receipts/ReceiptsDatabaseCheck.h"
#include "receipts/ReceiptsLink.h"
#include "support/PrintDoneMessage.h"
#include "support/OtherProgramOnFile.h"
#include "support/FileSizeLimit.h"
#include "support/UnwritablePdf.h"
#include "platform/db/StatementFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

class StRendicontiTest : public R1PrintWindowTest<R1Fixture, StRendiconti_M_NEW> {
protected:
    // The sample dossier with its section-2 text, printed as the window
    // prints it.
    void prepara() {
        buildR1();
        sql("UPDATE Rendiconti SET RelazioneAttivita = 'Attività svolte come da convenzione.'");
        preparaStampaR1();
        g_AnnGestEsteso = QStringLiteral("2008/2009");
        g_ConvenzioneRep = g_NumProtAtto;
    }

    // The boxes of a definitive before its end: the two reports' closing
    // messages, which say the print made without naming the file not yet
    // written, and the copy declined; at none of them does the status line
    // name the file. `allaCopia` runs as the copy is declined.
    void finoAllaCopia(const QString& pdf, const std::function<void()>& allaCopia = {}) {
        dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte").andDo(fileNonNominato(pdf));
        dialogs.expectMessage("Stampa effettuata.")
            .withTitle("Stampa Quote Parte Riepilogo")
            .andDo(fileNonNominato(pdf));
        dialogs.expectMessage("Stampare una COPIA del Mod.R1 appena stampato in ORIGINALE?")
            .answer(kl::Answer::No)
            .andDo([=] {
                fileNonNominato(pdf)();
                if (allaCopia) allaCopia();
            });
    }

    // At a box of the print: the status line does not name the file, which
    // is not yet written.
    static std::function<void()> fileNonNominato(const QString& pdf) {
        return [pdf] {
            EXPECT_FALSE(testo("LblStampaDi").contains(QFileInfo(pdf).fileName()))
                << testo("LblStampaDi").toStdString();
        };
    }

    // Each ended job: a report by its name, an R/1 job by its mark and the
    // page numbers it printed.
    QStringList lavori() const {
        QStringList out;
        for (const QStringList& lavoro : testiDeiLavori()) {
            QString nome;
            for (const ReportSez5C& r : kReportSez5C)
                if (lavoro.contains(r.segno)) nome = r.report;
            if (nome.isEmpty()) {
                nome = lavoro.contains("COPIA") ? "COPIA" : lavoro.contains("ORIGINALE") ? "ORIGINALE" : "?";
                for (int i = 0; i + 1 < lavoro.size(); ++i)
                    if (lavoro[i] == "Pag.") nome += " " + lavoro[i + 1];
            }
            out.append(nome);
        }
        return out;
    }
};

TEST_F(StRendicontiTest, EachPrintKindItsMarkAndWhatItPrints) {
    prepara();
    const QString riepilogo = QStringLiteral("Stampa effettuata.");
    const struct Caso {
        const char* tipo;
        bool vuoto;
        const char* sezione;
        const char* dicitura;
        bool bozza;
        QStringList messaggi;
        bool stampa;  // jobs ended
        QStringList report;
    } casi[] = {
        {"Definitiva", true, "", "BOZZA VUOTA", true, {}, true, {}},
        {"MODULO-VUOTO", true, "", "BOZZA VUOTA", true, {}, true, {}},
        {"ANTEPRIMA", true, "ContoEconomico", "BOZZA VUOTA", true, {}, true, {}},
        {"SEZIONI-COMPILATE", false, "Sez34", "SEZIONI-COMPILATE", true, {}, true, {}},
        {"BOZZA-SINGOLA", false, "Sez34", "BOZZA-SINGOLA", true, {}, true, {}},
        {"BOZZA-SINGOLA", false, "ContoEconomico", "BOZZA-SINGOLA", true, {riepilogo}, true, {"StampaSez5C_Riepilogo"}},
        {"ANTEPRIMA", false, "Sez1", "ANTEPRIMA", true, {}, false, {}},
        {"ANTEPRIMA", false, "ContoEconomico", "ANTEPRIMA", true, {riepilogo}, true, {"StampaSez5C_Riepilogo"}},
        {"MODULO-VUOTO", false, "", "MODULO-VUOTO", true, {"TipoStampa = MODULO-VUOTO"}, false, {}},
        {"Bozza", false, "", "BOZZA", true, {"TipoStampa = Bozza"}, false, {}},
        {"definitiva", false, "", "", false, {"TipoStampa non previsto", "TipoStampa = definitiva"}, false, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.tipo << (c.vuoto ? " vuoto " : " ") << c.sezione);
        device->clear();
        eseguiti.clear();
        for (const QString& m : c.messaggi) dialogs.expectMessage(m);
        StRendiconti_M_NEW& f = apri(c.tipo, c.sezione, c.vuoto);
        dialogs.verify();
        EXPECT_EQ(f.statoStampa().DicituraStampa, c.dicitura);
        EXPECT_EQ(f.statoStampa().StampaBozza, c.bozza);
        EXPECT_EQ(testo("LblTipStampa"), QStringLiteral("Tipo stampa : ") + c.dicitura);
        EXPECT_EQ(!device->endedJobs().empty(), c.stampa);
        EXPECT_EQ(eseguiti, c.report);
        // The blank module reads no header data.
        EXPECT_EQ(f.statoStampa().DatiIntestazioneR1[0].isEmpty(), c.vuoto);
        EXPECT_EQ(testo("lblNumPratica"), g_NumPratica);
        EXPECT_TRUE(esci()->isEnabled());
        f.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StRendicontiTest, TheSummaryAloneLeavesTheStatusLineUntouched) {
    prepara();
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");
    apri("BOZZA-SINGOLA", "ContoEconomico");
    EXPECT_EQ(testo("LblStampaDi"), "");
    EXPECT_EQ(lavori(), QStringList({"StampaSez5C_Riepilogo"}));
}

TEST_F(StRendicontiTest, ADefinitivePrintItsReportsAndItsCopy) {
    prepara();
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");
    dialogs.expectMessage("Stampare una COPIA del Mod.R1 appena stampato in ORIGINALE?")
        .withTitle("Stampa Mod.R1 COPIA")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::Yes)
        .andDo([] {
            // While the print runs the window stays and cannot be left.
            EXPECT_FALSE(esci()->isEnabled());
            EXPECT_FALSE(StRendiconti_M_NEW::instance().unload(kl::UnloadMode::FormControlMenu));
            EXPECT_TRUE(StRendiconti_M_NEW::isLoaded());
        });
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");

    StRendiconti_M_NEW& f = apri("Definitiva");

    const QStringList stampati = lavori();
    const QStringList report{"StampaSez5C", "StampaSez5C", "StampaSez5C_Riepilogo", "StR1Sez5C_CIF"};
    // The original's pages, its reports, the copy's pages, its reports.
    const qsizetype pagine = stampati.indexOf("StampaSez5C");
    ASSERT_GT(pagine, 3);
    ASSERT_EQ(stampati.size(), 2 * (pagine + report.size()));
    const QStringList originale = stampati.mid(0, pagine);
    const QStringList copia = stampati.mid(pagine + report.size(), pagine);
    EXPECT_EQ(stampati.mid(pagine, report.size()), report);
    EXPECT_EQ(stampati.mid(2 * pagine + report.size()), report);
    EXPECT_EQ(eseguiti, report + report);
    // Every page of the sample's R/1 a job of its own, numbered from 1; the
    // copy numbers its pages from 1 again.
    for (int i = 0; i < originale.size(); ++i) {
        EXPECT_EQ(originale[i].simplified(), QStringLiteral("ORIGINALE %1").arg(i + 1));
        EXPECT_EQ(copia[i].simplified(), QStringLiteral("COPIA %1").arg(i + 1));
    }

    EXPECT_EQ(f.statoStampa().DicituraStampa, "COPIA");
    EXPECT_EQ(testo("LblTipStampa"), "Tipo stampa : COPIA");
    EXPECT_EQ(testo("LblStampaDi"), "Stampa MOD. R/1 eseguita.");
    EXPECT_EQ(f.control<QProgressBar>("PrgBar1")->value(), 0);
    // Afterwards the window stays until the exit button.
    EXPECT_TRUE(esci()->isEnabled());
    esci()->click();
    EXPECT_FALSE(StRendiconti_M_NEW::isLoaded());
}

TEST_F(StRendicontiTest, ADefinitiveSingleSectionWithoutItsCopy) {
    prepara();
    dialogs.expectMessage("Stampa effettuata.");
    dialogs.expectMessage("Stampa effettuata.");
    dialogs.expectMessage("Stampare una COPIA del Mod.R1 appena stampato in ORIGINALE?").answer(kl::Answer::No);
    apri("Definitiva", "Sez34");
    const QStringList stampati = lavori();
    ASSERT_FALSE(stampati.isEmpty());
    EXPECT_TRUE(stampati.first().startsWith("ORIGINALE"));
    EXPECT_EQ(stampati.mid(1), QStringList({"StampaSez5C", "StampaSez5C", "StampaSez5C_Riepilogo", "StR1Sez5C_CIF"}));

    // Another window active, then this one again: the print is not repeated.
    Immagini::instance().show();
    QEvent attiva(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&StRendiconti_M_NEW::instance(), &attiva);
    EXPECT_EQ(lavori(), stampati);
}

TEST_F(StRendicontiTest, AnErrorStopsThePrintAndThrowsTheHalfDrawnPageAway) {
    prepara();
    // The intervention's page reads its parent course's hours halfway down.
    sql("DROP TABLE Val_Att_e_Ore");
    dialogs.expectMessageContaining("Val_Att_e_Ore").withIcon(kl::Icon::Critical);
    apri("Definitiva", "Sez1");
    // The activities' pages went out; the intervention's was thrown away.
    EXPECT_FALSE(device->endedJobs().empty());
    EXPECT_EQ(device->discardedJobs().size(), 1u);
    // No report and no copy after it; the window can be left.
    EXPECT_TRUE(eseguiti.isEmpty());
    EXPECT_TRUE(esci()->isEnabled());
}

// A PDF file that cannot be written is found when the print ends, where the
// whole print is written into it: the printer's error is told with the
// file and why, and the window can be left.
TEST_F(StRendicontiTest, AFileThatCannotBeWrittenIsToldWhenThePrintEnds) {
    prepara();
    const QString pdf = QDir(program.folder()).filePath("R1.pdf");
    kl::ScopedPrinter toPdf(std::make_shared<kl::test::UnwritablePdf>(pdf));
    finoAllaCopia(pdf);
    dialogs
        .expectMessage("482 - Errore della stampante: impossibile scrivere " + QDir::toNativeSeparators(pdf) +
                       ": al suo posto c'è una cartella. Ripetere la stampa e scegliere un altro file.")
        .withIcon(kl::Icon::Critical);
    apri("Definitiva");
    dialogs.verify();
    EXPECT_TRUE(esci()->isEnabled());
}

// A print whose PDF file cannot be written never reads as done: the
// definitive, the section's draft and the blank module alike end on the
// printer's error, told once, and the status line neither says the R/1
// printed nor stays on a section in progress.
TEST_F(StRendicontiTest, AFileThatCannotBeWrittenLeavesNoStatusOfAPrintDone) {
    prepara();
    const QString pdf = QDir(program.folder()).filePath("R1.pdf");
    const struct Caso {
        const char* tipo;
        const char* sezione;
        bool vuoto;
    } casi[] = {{"Definitiva", "", false}, {"SEZIONI-COMPILATE", "Sez34", false}, {"MODULO-VUOTO", "", true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.tipo << (c.vuoto ? " vuoto" : ""));
        QDir(pdf).removeRecursively();
        kl::ScopedPrinter toPdf(std::make_shared<kl::test::UnwritablePdf>(pdf));
        if (QLatin1String(c.tipo) == QLatin1String("Definitiva")) finoAllaCopia(pdf);
        dialogs
            .expectMessage("482 - Errore della stampante: impossibile scrivere " + QDir::toNativeSeparators(pdf) +
                           ": al suo posto c'è una cartella. Ripetere la stampa e scegliere un altro file.")
            .withIcon(kl::Icon::Critical);
        StRendiconti_M_NEW& f = apri(c.tipo, c.sezione, c.vuoto);
        dialogs.verify();
        EXPECT_NE(testo("LblStampaDi"), "Stampa MOD. R/1 eseguita.");
        EXPECT_EQ(testo("LblStampaDi"), "");
        EXPECT_EQ(f.control<QProgressBar>("PrgBar1")->value(), 0);
        EXPECT_TRUE(esci()->isEnabled());
        f.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A definitive into a PDF file on a disk that fills while it prints: the
// parts' boxes say what was printed, none names the file, and the full disk
// is told once when the print ends; the status line then tells no print
// done and no file is left.
TEST_F(StRendicontiTest, ADefinitiveIntoAFileOnAFullDiskNamesNoFile) {
    prepara();
    const QString pdf = QDir(program.folder()).filePath("R1.pdf");
    kl::ScopedPrinter toPdf(std::make_shared<kl::PdfPrintDevice>(pdf));
    // The databases have had their room: the disk is full from the last
    // box on, before the file is written.
    std::optional<kl::test::FileSizeLimit> pieno;
    finoAllaCopia(pdf, [&] { pieno.emplace(4096); });
    dialogs
        .expectMessage("482 - Errore della stampante: impossibile scrivere " + QDir::toNativeSeparators(pdf) +
                       ": lo spazio sul disco è esaurito. Ripetere la stampa e scegliere un altro file.")
        .withIcon(kl::Icon::Critical)
        .andDo(fileNonNominato(pdf));
    apri("Definitiva");
    pieno.reset();
    dialogs.verify();
    EXPECT_EQ(testo("LblStampaDi"), "");
    EXPECT_EQ(QDir(program.folder()).entryList({"R1.pdf*"}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_TRUE(esci()->isEnabled());
}

// The definitive with its copy into a PDF file: the file is written once,
// whole, when the print ends; at each box before it the file there before
// stays as it was, and each page is painted into the file once.
TEST_F(StRendicontiTest, TheDefinitiveAndItsCopyGoIntoTheFileWholeOnceTheyEnd) {
    prepara();
    const QString pdf = QDir(program.folder()).filePath("R1.pdf");
    const QByteArray prima("un R/1 stampato prima");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(prima);
    }
    const auto bytes = [&] {
        QFile letto(pdf);
        return letto.open(QIODevice::ReadOnly) ? letto.readAll() : QByteArray();
    };
    auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
    kl::ScopedPrinter toPdf(file);
    int boxes = 0;
    // No box and no status line names the file before it is written.
    const auto alBox = [&] {
        ++boxes;
        EXPECT_EQ(bytes(), prima) << "box " << boxes;
        fileNonNominato(pdf)();
    };
    dialogs.expectMessage("Il file " + QDir::toNativeSeparators(pdf) + " esiste già. Sostituirlo ?")
        .answer(kl::Answer::Yes);
    dialogs.expectMessage("Stampa effettuata.").andDo(alBox);
    dialogs.expectMessage("Stampa effettuata.").andDo(alBox);
    dialogs.expectMessage("Stampare una COPIA del Mod.R1 appena stampato in ORIGINALE?")
        .answer(kl::Answer::Yes)
        .andDo(alBox);
    dialogs.expectMessage("Stampa effettuata.").andDo(alBox);
    dialogs.expectMessage("Stampa effettuata.").andDo(alBox);
    apri("Definitiva");
    dialogs.verify();
    EXPECT_EQ(boxes, 5);
    // Once the file is whole the status line names it.
    EXPECT_EQ(testo("LblStampaDi"), kl::test::printedInto(pdf));
    const QByteArray scritto = bytes();
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?!s)"));
    EXPECT_TRUE(kl::PdfJoin().add(scritto)) << "a whole PDF file";
    EXPECT_EQ(QString::fromLatin1(scritto).count(pagina), file->pageCount());
    EXPECT_GT(file->pageCount(), 16);
    EXPECT_EQ(file->paintedPageCount(), file->pageCount());
}

// A definitive that loses a page or an amount is not made, into a PDF file
// as on paper: after the failure's own message the print stops on the
// printer error naming what is missing, no copy is offered, the status line
// tells no print done and the file printed before stays byte for byte.
TEST_F(StRendicontiTest, ADefinitiveThatLosesAPageOrAnAmountIsNotMade) {
    const QString interrotta = "482 - Errore della stampante: stampa interrotta, ";
    const struct Caso {
        const char* nome;
        // Makes the fault; what it gives back lives while the print runs.
        std::function<std::shared_ptr<void>()> guasto;
        QStringList prima;  // the boxes before the stop (contained): the failure's own among them
        QString mancante;   // what the stop names
    } casi[] = {
        {"no room on the disk for the 5-C sums",
         [this]() -> std::shared_ptr<void> {
             return std::make_shared<kl::test::SqliteDiskFull>(
                 QFileInfo(program.receiptsDatabasePath()).canonicalPath());
         },
         // The budgets' work table and the 5-C sums meet the full disk.
         {"CaricaPreventiviParziali - 3026 - ", "3026 - Spazio su disco insufficiente."},
         "mancano stampe della Sez. 5-C"},
        {"the declared total of Sez. 4 cannot be read",
         []() -> std::shared_ptr<void> { return std::make_shared<kl::db::StatementFailure>("Cod_Gruppo_M\" <> 17"); },
         {"Sez3_4(CalcolaTotale) - 3035"},
         "manca il totale delle spese dichiarate della Sez. 4"},
        {"the summary report cannot be run",
         [this]() -> std::shared_ptr<void> {
             QFile::remove(program.folder() + "/resources/reports/StampaSez5C_Riepilogo.xml");
             return nullptr;
         },
         // The quote shares print; the summary's run fails.
         {"Stampa effettuata", "File del report non trovato"},
         "mancano stampe della Sez. 5-C"},
    };
    prepara();
    const QString pdf = QDir(program.folder()).filePath("R1.pdf");
    const QByteArray prima("un R/1 stampato prima");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        {
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(prima);
        }
        copiaFileStampaR1(program.folder());
        kl::ScopedPrinter toPdf(std::make_shared<kl::PdfPrintDevice>(pdf));
        dialogs.expectMessage("Il file " + QDir::toNativeSeparators(pdf) + " esiste già. Sostituirlo ?")
            .answer(kl::Answer::Yes);
        std::shared_ptr<void> guasto = c.guasto();
        for (const QString& box : c.prima) dialogs.expectMessageContaining(box);
        dialogs.expectMessage(interrotta + c.mancante + ". La stampa non è stata eseguita.")
            .withIcon(kl::Icon::Critical);
        StRendiconti_M_NEW& finestra = apri("Definitiva");
        guasto.reset();
        dialogs.verify();
        QFile letto(pdf);
        ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
        EXPECT_EQ(letto.readAll(), prima);
        EXPECT_EQ(QDir(program.folder()).entryList({"*.pdf"}, QDir::Files), QStringList{"R1.pdf"});
        EXPECT_EQ(testo("LblStampaDi"), "");
        EXPECT_TRUE(esci()->isEnabled());
        finestra.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StRendicontiTest, TheWholeOriginalAsOnePdf) {
    prepara();
    const QString pdf = QDir(program.folder()).filePath("R1.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        finoAllaCopia(pdf);
        apri("Definitiva");
        EXPECT_GT(file->pageCount(), 8);
        // Written when the print ends, the window still open, its status
        // line naming the file.
        EXPECT_TRUE(StRendiconti_M_NEW::isLoaded());
        EXPECT_GT(QFile(pdf).size(), 20000);
        EXPECT_EQ(testo("LblStampaDi"), kl::test::printedInto(pdf));
    }
    if (qEnvironmentVariableIsSet("KL_KEEP_R1_PDF")) QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_R1_PDF"));
}

}  // namespace
