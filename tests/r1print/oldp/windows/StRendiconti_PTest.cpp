// The print window of the older P-layout R/1 on a project-structured
// dossier: what each print kind prints and asks (the blank module, the
// drafts, the preview, the definitive print with its copy or not, a kind it
// does not know), the summary of the chart "mnopq", the 1000-receipt
// question answered both ways, the report set stopped by a failed rebuild
// of the print sums, and errors of the print and of the blank module.

#include "r1print/PaidQuoteShares.h"
#include "r1print/R1PrintWindowTest.h"
#include "r1print/p/PProjectFixture.h"

#include "r1print/control/R1PrintGlobals.h"
#include "r1print/oldp/windows/StRendiconti_P.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/report/ReportRun.h"
#include "platform/ui/widgets/Forms.h"
#include "receipts/ReceiptsDatabaseCheck.h"
#include "receipts/ReceiptsLink.h"
#include "support/fixtures/DatabaseListing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

namespace {

const char* const kCopia = "Stampare una COPIA del Mod.R1 appena stampato in ORIGINALE?";
const char* const kMolte = "Il numero di pagine da stampare è elevato.\nSi desidera effettuare comunque la stampa?";

// A message the window shows, with the user's answer.
struct Messaggio {
    QString testo;
    kl::Answer risposta = kl::Answer::Ok;
};

class StRendicontiPVecchio : public R1PrintWindowTest<PSez1MacroCoursePage, StRendiconti_P> {
protected:
    // The project dossier with its macro-course under the older rules,
    // printed as the window prints it.
    void prepara() {
        prepare();
        sql("UPDATE Direttiva SET ObbligoChiusura = 'N'");
        preparaStampaR1();
        g_ConvenzioneRep = g_NumProtAtto;
    }
    static bool puntatoreNormale() { return QGuiApplication::overrideCursor() == nullptr; }
    void chiudi() {
        StRendiconti_P::instance().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void attendi(const QList<Messaggio>& messaggi) {
        for (const Messaggio& m : messaggi) dialogs.expectMessage(m.testo).answer(m.risposta);
    }

    // Each ended job: a report by its name, the pages of the model by
    // their mark (the run of pages of one mark as one entry).
    QStringList lavori() const {
        static const QStringList marche{"ORIGINALE", "COPIA", "SEZIONI-COMPILATE", "BOZZA-SINGOLA"};
        QStringList out;
        for (const QStringList& lavoro : testiDeiLavori()) {
            QString nome = QStringLiteral("?");
            for (const QString& m : marche)
                if (lavoro.contains(m)) nome = m;
            for (const ReportSez5C& r : kReportSez5C)
                if (lavoro.contains(r.segno)) nome = r.report;
            if (!marche.contains(nome) || out.isEmpty() || out.last() != nome) out.append(nome);
        }
        return out;
    }

    // The paid quote-share rows of the dossier made exactly `numero`.
    void quoteQuietanzate(int numero) {
        kl::Database& vx = *g_cnVX7310;
        const int presenti = kl::CInt(vx.openRecordset(QStringLiteral("SELECT Count(*) AS N FROM QryRiepilogo WHERE "
                                                                      "NumPratica = '2009/1234' AND DataQuietanza IS "
                                                                      "NOT NULL"))
                                          ->field("N"));
        ASSERT_LE(presenti, numero);
        AggiungiQuoteQuietanzate(vx, numero - presenti, presenti);
    }
};

const QString kEffettuata = QStringLiteral("Stampa effettuata.");

TEST_F(StRendicontiPVecchio, EachPrintKindWhatItPrintsAndAsks) {
    prepara();
    // The flat-rate CIF year "0000" has its seat report, as a CIF year.
    const QStringList set{"StampaSez5C", "StampaSez5C", "StampaSez5C_Riepilogo", "StampaQP_CIFsede", "StR1Sez5C_CIF"};
    const QList<Messaggio> messaggiSet{{kEffettuata}, {kEffettuata}};
    const struct Caso {
        const char* tipo;
        bool vuoto;
        const char* sezione;
        const char* dicitura;
        QList<Messaggio> messaggi;
        QStringList lavori;
    } casi[] = {
        {"Definitiva", false, "", "COPIA", messaggiSet + QList<Messaggio>{{kCopia, kl::Answer::Yes}} + messaggiSet,
         QStringList{"ORIGINALE"} + set + QStringList{"COPIA"} + set},
        {"Definitiva", false, "", "ORIGINALE", messaggiSet + QList<Messaggio>{{kCopia, kl::Answer::No}},
         QStringList{"ORIGINALE"} + set},
        // The section the driver leaves to the window: no page, yet the
        // reports and the copy all the same.
        {"Definitiva", false, "ContoEconomico", "ORIGINALE", messaggiSet + QList<Messaggio>{{kCopia, kl::Answer::No}},
         set},
        {"SEZIONI-COMPILATE", false, "", "SEZIONI-COMPILATE", {}, {"SEZIONI-COMPILATE"}},
        {"BOZZA-SINGOLA", false, "Sez34", "BOZZA-SINGOLA", {}, {"BOZZA-SINGOLA"}},
        {"BOZZA-SINGOLA", false, "ContoEconomico", "BOZZA-SINGOLA", {{kEffettuata}}, {"StampaSez5C_Riepilogo"}},
        {"ANTEPRIMA", false, "Sez1", "ANTEPRIMA", {}, {}},
        {"ANTEPRIMA", false, "ContoEconomico", "ANTEPRIMA", {{kEffettuata}}, {"StampaSez5C_Riepilogo"}},
        {"Bozza", false, "", "BOZZA", {{"TipoStampa = Bozza"}}, {}},
        {"MODULO-VUOTO", false, "", "MODULO-VUOTO", {{"TipoStampa = MODULO-VUOTO"}}, {}},
        // A kind outside the list: both messages, then nothing at all.
        {"definitiva", false, "", "", {{"TipoStampa non previsto"}, {"TipoStampa = definitiva"}}, {}},
        // The blank module whatever the kind: the self-certified template.
        {"Definitiva", true, "", "BOZZA VUOTA", {}, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.tipo << (c.vuoto ? " vuoto " : " ") << c.sezione);
        device->clear();
        eseguiti.clear();
        attendi(c.messaggi);
        const qint64 prima = clock.elapsedMs();
        StRendiconti_P& f = apri(c.tipo, c.sezione, c.vuoto);
        dialogs.verify();
        EXPECT_EQ(f.statoRendicontiP().DescrizioneTipoStampa, c.dicitura);
        EXPECT_EQ(testo("LblTipStampa"), QStringLiteral("Tipo stampa : ") + c.dicitura);
        const QStringList stampati = lavori();
        if (c.vuoto) {
            ASSERT_EQ(stampati.size(), 1);
            // The P layout's self-certified template.
            const QString modulo = device->textStrings().join(QLatin1Char('\n'));
            EXPECT_TRUE(modulo.contains("Codice macrocorso / progetto"));
            EXPECT_TRUE(modulo.contains("Firma Revisore"));
            EXPECT_EQ(testo("LblStampaDi"), "Stampa MOD. R/1 eseguita.");
            // Its one-second pause on the program's clock.
            EXPECT_EQ(clock.elapsedMs() - prima, 1000);
        } else {
            EXPECT_EQ(stampati, c.lavori);
        }
        // The copy is the whole model again.
        if (c.lavori.contains("COPIA")) {
            const auto pagine = [this](const char* marca) {
                int n = 0;
                for (const QStringList& lavoro : testiDeiLavori()) n += lavoro.contains(marca);
                return n;
            };
            EXPECT_GT(pagine("ORIGINALE"), 5);
            EXPECT_EQ(pagine("COPIA"), pagine("ORIGINALE"));
        }
        EXPECT_EQ(eseguiti, c.lavori.filter(QRegularExpression("^St")));
        // The blank module loads no print data; the pages' heading data are
        // the dossier's.
        EXPECT_EQ(f.statoRendicontiP().DatiStampa[0].isEmpty(), c.vuoto);
        if (!c.vuoto) {
            EXPECT_EQ(f.statoRendicontiP().DatiStampa[0], g_NumPratica);
        }
        EXPECT_EQ(testo("lblNumPratica"), g_NumPratica);
        EXPECT_TRUE(esci()->isEnabled());
        EXPECT_TRUE(puntatoreNormale());
        chiudi();
    }
}

// The chart "mnopq" sums up its general and trainee totals ("...B"), in a
// draft and after the original alike.
TEST_F(StRendicontiPVecchio, TheSummaryOfTheChartMnopqIsTheTotalsB) {
    prepara();
    g_VociSpesaValide = QStringLiteral("mnopq");
    attendi({{kEffettuata}});
    apri("ANTEPRIMA", "ContoEconomico");
    dialogs.verify();
    EXPECT_EQ(eseguiti, QStringList({"StampaSez5C_RiepilogoB"}));
    chiudi();

    eseguiti.clear();
    attendi({{kEffettuata}, {kEffettuata}, {kCopia, kl::Answer::No}});
    apri("Definitiva", "ContoEconomico");
    dialogs.verify();
    EXPECT_EQ(eseguiti, QStringList({"StampaSez5C", "StampaSez5C", "StampaSez5C_RiepilogoB", "StampaQP_CIFsede",
                                     "StR1Sez5C_CIF"}));
}

// Above 1000 paid quote-share rows the user is asked before the set, after
// the original and after its copy; No skips the set only, with the normal
// pointer back before the copy is offered.
TEST_F(StRendicontiPVecchio, TheReceiptQuestionAtAThousandAndAThousandAndOne) {
    prepara();
    g_VociSpesaValide = QStringLiteral("fghil");  // no CIF reports
    const QStringList set{"StampaSez5C", "StampaSez5C", "StampaSez5C_RiepilogoB"};
    const struct {
        int righe;
        std::optional<kl::Answer> risposta;
        QStringList lavori;
    } casi[] = {
        {1000, std::nullopt, QStringList{"ORIGINALE"} + set + QStringList{"COPIA"} + set},
        {1001, kl::Answer::Yes, QStringList{"ORIGINALE"} + set + QStringList{"COPIA"} + set},
        {1001, kl::Answer::No, {"ORIGINALE", "COPIA"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.righe << " " << (c.risposta ? int(*c.risposta) : -1));
        quoteQuietanzate(c.righe);
        device->clear();
        eseguiti.clear();
        for (int volta = 0; volta < 2; ++volta) {
            if (c.risposta) {
                dialogs.expectMessage(kMolte)
                    .withTitle("Conferma stampa quote parte")
                    .withButtons(kl::Buttons::YesNo)
                    .answer(*c.risposta);
            }
            if (c.risposta != kl::Answer::No) attendi({{kEffettuata}, {kEffettuata}});
            if (volta == 0)
                dialogs.expectMessage(kCopia).answer(kl::Answer::Yes).andDo([] { EXPECT_TRUE(puntatoreNormale()); });
        }
        apri("Definitiva");
        dialogs.verify();
        EXPECT_EQ(lavori(), c.lavori);
        EXPECT_TRUE(puntatoreNormale());
        chiudi();
    }
}

// A failed rebuild of the print sums (told by it) prints no report of the
// set, and a definitive without its 5-C reports is not made: no copy is
// offered, and the print stops on the printer error naming the missing
// pages.
TEST_F(StRendicontiPVecchio, AFailedRebuildOfThePrintSumsStopsTheReports) {
    prepara();
    kl::db::StatementFailure failure("SET TotDocVid = ", 1, 3035, kl::db::StatementFailure::Level::Program);
    dialogs.expectMessageContaining("3035 - ");
    dialogs
        .expectMessage(
            "482 - Errore della stampante: stampa interrotta, mancano stampe della Sez. 5-C. La stampa non "
            "è stata eseguita.")
        .withIcon(kl::Icon::Critical);
    apri("Definitiva");
    dialogs.verify();
    EXPECT_TRUE(failure.fired());
    EXPECT_EQ(lavori(), QStringList({"ORIGINALE"}));
    EXPECT_TRUE(eseguiti.isEmpty());
    EXPECT_TRUE(puntatoreNormale());
    EXPECT_TRUE(esci()->isEnabled());
}

// The plans' trainee values are taken from their macro-courses for the
// print.
TEST_F(StRendicontiPVecchio, ThePlansTraineeValuesComeFromTheirMacroCourses) {
    prepara();
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 7 WHERE IdAttivita = 2100");
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 0 WHERE IdAttivita = 2000");
    apri("SEZIONI-COMPILATE");
    dialogs.verify();
    EXPECT_EQ(kl::test::rowLines(*g_dbKL5500,
                                 "SELECT Allievi_Valore FROM Corsi_Spese_Approvate WHERE IdAttivita = 2000"),
              QStringList({"28"}));
}

// An error of the print is shown by the window's guard: the open page is
// thrown away and nothing more is printed or asked.
TEST_F(StRendicontiPVecchio, AnErrorOfThePrintStopsIt) {
    prepara();
    // The macro-item mapping of the approved budget is read halfway down
    // the section-1 pages: its reading stops the print.
    sql("DROP TABLE CdC_Ms");
    dialogs.expectMessageContaining("CdC_Ms").withIcon(kl::Icon::Critical);
    apri("Definitiva");
    dialogs.verify();
    EXPECT_EQ(lavori(), QStringList({"ORIGINALE"}));
    EXPECT_EQ(device->discardedJobs().size(), 1u);
    EXPECT_FALSE(kl::printer().jobOpen());
    EXPECT_TRUE(eseguiti.isEmpty());
    EXPECT_NE(testo("LblStampaDi"), "Stampa MOD. R/1 eseguita.");
    EXPECT_TRUE(puntatoreNormale());
    EXPECT_TRUE(esci()->isEnabled());
}

// The blank module without its template: the word processor's error, no
// page, the normal pointer back and the window left to its exit button.
TEST_F(StRendicontiPVecchio, TheBlankModuleWithoutItsTemplate) {
    prepara();
    g_Autocertificato = QStringLiteral("N");
    ASSERT_TRUE(QFile::remove(QDir(program.folder()).filePath("ModelloR1-noChiusura.doc")));
    dialogs.expectMessageContaining("Errore 53\r\n").withTitle("Errore in fase di stampa").withIcon(kl::Icon::Critical);
    apri("SEZIONI-COMPILATE", QString(), true);
    dialogs.verify();
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(testo("LblStampaDi"), "Stampa FRONTESPIZIO in corso ...");
    EXPECT_TRUE(puntatoreNormale());
    EXPECT_TRUE(esci()->isEnabled());
}

}  // namespace
