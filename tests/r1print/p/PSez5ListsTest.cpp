// The section-5 lists of a P-layout dossier on the rows the form's state
// opens: the trainee list five blocks a page with each activity's total,
// the client-company annex with its continuation pages, the teacher list
// by activity and teacher type, and the activities not reported 48 a page;
// no question but at the 5-C pages; one PDF of each list.

#include "PFormFixture.h"

#include "r1print/p/Sez5ListsP.h"

#include "r1print/kit/R1PagePrimitives.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;
using Person = kl::test::FixtureDossier::Person;

Person persona(const char* prefisso, int i, const QString& cognome) {
    return {QStringLiteral("%1XXX80A01L2%2").arg(QLatin1String(prefisso)).arg(i, 3, 10, QChar(u'0')),
            cognome,
            QStringLiteral("NOME%1").arg(i),
            "M",
            fx::kComuneTorino,
            "",
            fx::kComuneTorino};
}

class PSez5Lists : public PFormFixture {
protected:
    ~PSez5Lists() override { g_ContatoreStampaR1 = 0; }
    void start() {
        buildP();
        loadHeading();
        p.NumPagina = 12;
        // As the run mode in which the M lists ask before every page.
        g_ModoEsecuzione = QStringLiteral("FUNZIONARIO");
    }
    QStringList jobTexts(int job) const {
        QStringList out;
        for (const kl::TextItem& t : page(job)) out << t.text;
        return out;
    }
    QStringList numbers(int job) const { return jobTexts(job).filter(QRegularExpression("^\\d+ -$")); }
    double yOf(int job, const QString& text) const {
        for (const kl::TextItem& t : page(job))
            if (t.text == text) return t.position.y();
        return -1;
    }
    // Two pages, the second the first of the next group: each page's
    // heading lines once, the second's naming `gruppo`.
    void expectHeadedOnce(const QString& titolo, const QString& gruppo) const {
        ASSERT_EQ(device->endedJobs().size(), 2u);
        EXPECT_EQ(numbers(1), QStringList({"1 -"}));
        for (int job : {0, 1}) {
            const QStringList testi = jobTexts(job);
            EXPECT_EQ(testi.count(titolo), 1) << job;
            for (const char* riga : {"^Codice Attività : ", "^Terminata il : ", "^\\(Operatore: "})
                EXPECT_EQ(testi.filter(QRegularExpression(QString::fromUtf8(riga))).size(), 1) << job << " " << riga;
        }
        EXPECT_TRUE(jobTexts(1).contains(gruppo)) << jobTexts(1).join('|').toStdString();
    }
    void keepPdf(const QString& pdf, const QString& name) const {
        if (qEnvironmentVariableIsSet("KL_KEEP_P_PDF"))
            QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_P_PDF") + QLatin1Char('/') + name);
    }
};

TEST_F(PSez5Lists, TraineesFiveAPageWithTheActivityTotalOnItsLastPage) {
    // Six trainees on the course (the sample's two and four more), one on
    // the merged course.
    for (int i = 0; i < 4; ++i) dossier.addTrainee(persona("TRN", i, QStringLiteral("ZETA%1").arg(i)), fx::kCorso);
    dossier.addTrainee(persona("TRN", 9, QStringLiteral("ACCORPATO")), fx::kCorsoAccorpato);
    start();
    sql("UPDATE AllieviIscrizioni SET OrePresenza = 100, CostoOrarioEuro = 12.5");
    // A trainee without hours: an empty cost, nothing added.
    sql("UPDATE AllieviIscrizioni SET OrePresenza = Null WHERE CodFiscale = 'TRNXXX80A01L2001'");
    g_ContatoreStampaR1 = 9;  // as another print left it
    p.apriElencoAllievi();
    EXPECT_EQ(g_ContatoreStampaR1, 1);
    StampaSez5AElencoAllievi(p);

    ASSERT_EQ(device->endedJobs().size(), 3u);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    EXPECT_EQ(numbers(0), QStringList({"1 -", "2 -", "3 -", "4 -", "5 -"}));
    EXPECT_EQ(numbers(1), QStringList({"6 -"}));
    EXPECT_EQ(numbers(2), QStringList({"1 -"}));
    // The course's total only on its second page: five trainees of 100
    // hours at 12,50, the one without hours adding nothing.
    EXPECT_TRUE(jobTexts(0).filter("Totale Costo Allievi").isEmpty());
    EXPECT_EQ(jobTexts(1).filter("Totale Costo Allievi"), QStringList({"Totale Costo Allievi: E.   6.250,00"}));
    EXPECT_EQ(jobTexts(2).filter("Totale Costo Allievi"), QStringList({"Totale Costo Allievi: E.   1.250,00"}));
    EXPECT_NEAR(yOf(1, "Totale Costo Allievi: E.   6.250,00"), -396.9 + 24.0 * 567, 0.01);
    const QStringList costi = jobTexts(0).filter("Costo Tot.:");
    EXPECT_TRUE(costi.contains("Costo Tot.:  E.   1.250,00"));
    EXPECT_TRUE(costi.contains("Costo Tot.:  E.           ")) << costi.join('|').toStdString();
    EXPECT_TRUE(jobTexts(0).contains("Costo Or.:  E.  12,50"));
    // Each page's heading with its activity; the body on its grid.
    EXPECT_TRUE(jobTexts(1).contains("SEZ. 5-A (Allegato) ELENCO ALLIEVI"));
    EXPECT_NEAR(yOf(1, "SEZ. 5-A (Allegato) ELENCO ALLIEVI"), 510.3, 0.01);
    EXPECT_NEAR(yOf(0, "1 -"), -396.9 + 3.7 * 567, 0.01);
    EXPECT_NEAR(yOf(0, "5 -"), -396.9 + (3.7 + 28 * 0.5) * 567, 0.01);
    EXPECT_TRUE(jobTexts(2).contains("Codice Attività : 1 - 2009 - 1 - " + fx::kDenCorsoAccorpato));
    // Signatures and the page foot, numbered on from the section before.
    EXPECT_TRUE(jobTexts(0).contains("Firma Legale rappresentante"));
    EXPECT_EQ(row("Pag.", 0, 2), "Pag. |  14  | (Ver. 3.5.9)");
    EXPECT_EQ(p.NumPagina, 15);
    EXPECT_EQ(g_ContatoreStampaR1, 2);
    EXPECT_TRUE(p.rsStampa->eof());
}

TEST_F(PSez5Lists, AFifthTraineeEndsItsActivitysPageWithTheTotal) {
    // Five on the course, five on the merged course, the last row of the
    // rows closing a full page.
    for (int i = 0; i < 3; ++i) dossier.addTrainee(persona("TRN", i, QStringLiteral("ZETA%1").arg(i)), fx::kCorso);
    for (int i = 0; i < 5; ++i)
        dossier.addTrainee(persona("TRN", 10 + i, QStringLiteral("ZETA%1").arg(10 + i)), fx::kCorsoAccorpato);
    // A client company on a trainee's enrolment prints its line.
    dossier.addClientCompany(fx::kCorso, 60, 5, 1000, 100)
        .set("AzGruppoOperatore", "B")
        .set("AzCodOperatore", 77)
        .set("AzCompDenominazione", "Ristorante Al Castello")
        .set("AzIpAddress", "X");
    start();
    sql("UPDATE AllieviIscrizioni SET OrePresenza = 10, CostoOrarioEuro = 10");
    sql("UPDATE AllieviIscrizioni SET AzCodice = 5, AzCompSubCodice = 0, AzIpAddress = 'X' WHERE CodFiscale = "
        "'TRNXXX80A01L2000'");
    p.apriElencoAllievi();
    StampaSez5AElencoAllievi(p);
    ASSERT_EQ(device->endedJobs().size(), 2u);
    for (int job : {0, 1}) {
        EXPECT_EQ(numbers(job).size(), 5u) << job;
        EXPECT_EQ(jobTexts(job).filter("Totale Costo Allievi"), QStringList({"Totale Costo Allievi: E.     500,00"}));
    }
    EXPECT_EQ(jobTexts(0).filter("Azienda committente"),
              QStringList({"Azienda committente: B - 77 - 0 - Ristorante Al Castello"}));
    EXPECT_TRUE(jobTexts(1).filter("Azienda committente").isEmpty());
}

TEST_F(PSez5Lists, TheAnnexGoesOnOnANewPageBeforeTheSignatureRule) {
    dossier.findLocal("Direttiva", "CodDiret", fx::kCodDiret)->setIfPresent("GestioneCommittenti", "S");
    // Seventy companies on the course at stage 60, a trainee each.
    for (int i = 0; i < 70; ++i) {
        dossier.addClientCompany(fx::kCorso, 60, 100 + i, 1000, 100)
            .set("AzCodOperatore", 500 + i)
            .set("AzCompDenominazione", QStringLiteral("Azienda %1").arg(i, 2, 10, QChar(u'0')))
            .set("AzIpAddress", "X");
        dossier.addTrainee(persona("AZN", i, QStringLiteral("ALLIEVO%1").arg(i)), fx::kCorso);
    }
    // A reported activity of the same dossier number under another
    // directive is not of this dossier.
    dossier.addActivity({.idAttivita = 1010, .progrAttivita = 9, .denCorso = QStringLiteral("Altra direttiva")})
        .local.set("Rendicontato", "S")
        .set("CodDiret", 61);
    start();
    sql("UPDATE AllieviIscrizioni SET OrePresenza = 10, CostoOrarioEuro = 10, AzCompSubCodice = 0, AzIpAddress = "
        "'X'");
    for (int i = 0; i < 70; ++i)
        sql(QStringLiteral("UPDATE AllieviIscrizioni SET AzCodice = %1 WHERE CodFiscale = '%2'")
                .arg(100 + i)
                .arg(persona("AZN", i, QString()).codFiscale));
    p.OffsetX = 0;
    p.OffsetY = -396.9;  // as the trainee list leaves them
    StampaSez5ARiepilogoCommittenti(p);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // The course on two pages, the merged course and the intervention on one
    // each; not the other directive's activity.
    ASSERT_EQ(device->endedJobs().size(), 4u);
    for (const kl::RecordedText& t : texts()) EXPECT_NE(t.text, "Codice Attività : 9 - 2009 - 0 - Altra direttiva");
    const auto righe = [this](int job) { return jobTexts(job).filter(QRegularExpression("^A -  +\\d+ - Azienda")); };
    const int prima = righe(0).size();
    EXPECT_GT(prima, 40);
    EXPECT_EQ(prima + righe(1).size(), 70);
    EXPECT_EQ(righe(0).first(),
              "A -    500 - Azienda 00                               -    10    -   1     - E.      100,00");
    // The second page repeats the heading and the activity and carries the
    // dashes and the total; every line ends above the signature rule.
    for (int job : {0, 1}) {
        EXPECT_TRUE(jobTexts(job).contains("SEZ. 5-A (Allegato) RIEPILOGO COMMITTENTI")) << job;
        EXPECT_TRUE(jobTexts(job).contains("Codice Attività : 1 - 2009 - 0 - " + fx::kDenCorso)) << job;
        EXPECT_TRUE(jobTexts(job).contains("Firma Legale rappresentante")) << job;
        for (const kl::TextItem& t : page(job)) {
            if (t.text.startsWith("A - ") || t.text.contains("Tot. -")) {
                EXPECT_LE(t.position.y() + kl::printer().textHeight(), -396.9 + 14118.3 + 0.01) << t.text.toStdString();
            }
        }
    }
    EXPECT_TRUE(jobTexts(0).filter("Tot. -").isEmpty());
    EXPECT_EQ(jobTexts(1).filter("Tot. -"),
              QStringList({"                                                 Tot. -   700"}));
    EXPECT_EQ(row("Pag.", 0, 1), "Pag. |  13  | (Ver. 3.5.9)");
    EXPECT_EQ(p.NumPagina, 16);
}

TEST_F(PSez5Lists, TeachersByActivityAndTypeFourAPage) {
    for (int i = 0; i < 4; ++i)
        dossier.addTeacher(persona("DCN", i, QStringLiteral("VERDI%1").arg(i)), fx::kCorso, 10, 25.0, 1);
    dossier.addTeacher(persona("DCN", 7, QStringLiteral("ROSSI")), fx::kCorso, 10, 25.0, 2);
    start();
    // The second type's teacher has no hourly cost: an empty cost, the group
    // total 0, and the list goes on.
    sql("UPDATE DocentiCorsi SET CostoOrarioEuro = Null WHERE CodFiscale = 'DCNXXX80A01L2007'");
    g_ContatoreStampaR1 = 4;
    p.apriElencoDocenti();
    EXPECT_EQ(g_ContatoreStampaR1, 1);
    StampaSez5BElencoDocenti(p);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    ASSERT_EQ(device->endedJobs().size(), 3u);
    EXPECT_EQ(numbers(0), QStringList({"1 -", "2 -", "3 -", "4 -"}));
    EXPECT_EQ(numbers(1), QStringList({"5 -"}));
    EXPECT_EQ(numbers(2), QStringList({"1 -"}));
    const QString tipo1 = QStringLiteral("Totale Costo ") + DescrizioneTipoDocentiPlurale(1) + QStringLiteral(": E. ");
    const QString tipo2 = QStringLiteral("Totale Costo ") + DescrizioneTipoDocentiPlurale(2) + QStringLiteral(": E. ");
    EXPECT_TRUE(jobTexts(0).filter("Totale Costo").isEmpty());
    // The sample's teacher: 120 hours at 50,00; four of 10 hours at 25,00.
    EXPECT_EQ(jobTexts(1).filter("Totale Costo"), QStringList({tipo1 + "  7.000,00"}));
    EXPECT_EQ(jobTexts(2).filter("Totale Costo"), QStringList({tipo2 + "      0,00"}));
    EXPECT_TRUE(jobTexts(2).contains("Costo Tot.: E.           "));
    EXPECT_TRUE(jobTexts(2).contains("Costo Or.: E.       "));
    EXPECT_NEAR(yOf(1, tipo1 + "  7.000,00"), -396.9 + 24.7 * 567, 0.01);
    EXPECT_EQ(p.NumPagina, 15);
}

// A group that fills its page exactly (five trainees, four teachers) is
// followed by a group that starts on the new page: that page carries its
// heading once, with the new group's activity.
TEST_F(PSez5Lists, ATraineeGroupAfterAFullPageIsHeadedOnce) {
    // The sample's two and three more on the course, one on the merged
    // course.
    for (int i = 0; i < 3; ++i) dossier.addTrainee(persona("TRN", i, QStringLiteral("ZETA%1").arg(i)), fx::kCorso);
    dossier.addTrainee(persona("TRN", 10, QStringLiteral("ACCORPATO")), fx::kCorsoAccorpato);
    start();
    p.apriElencoAllievi();
    StampaSez5AElencoAllievi(p);
    expectHeadedOnce("SEZ. 5-A (Allegato) ELENCO ALLIEVI",
                     "Codice Attività : 1 - 2009 - 1 - " + fx::kDenCorsoAccorpato);
}

TEST_F(PSez5Lists, ATeacherGroupAfterAFullPageIsHeadedOnce) {
    // The sample's teacher and three more of its type, one of another type.
    for (int i = 0; i < 3; ++i)
        dossier.addTeacher(persona("DCN", i, QStringLiteral("VERDI%1").arg(i)), fx::kCorso, 10, 25.0, 1);
    dossier.addTeacher(persona("DCN", 7, QStringLiteral("ROSSI")), fx::kCorso, 10, 25.0, 2);
    start();
    p.apriElencoDocenti();
    StampaSez5BElencoDocenti(p);
    expectHeadedOnce("SEZ. 5-B ELENCO DOCENTI (Anagrafica)", "Codice Attività : 1 - 2009 - 0 - " + fx::kDenCorso);
}

TEST_F(PSez5Lists, ActivitiesNotReportedFortyEightAPageAskedPageByPage) {
    // The sample's course left out of the report (1004) and 48 more; a
    // macro-course not reported is not of the report's types.
    for (int i = 0; i < 48; ++i) {
        dossier
            .addActivity({.idAttivita = 2000 + i,
                          .progrAttivita = 10 + i,
                          .denCorso = QStringLiteral("Corso non rendicontato %1").arg(i)})
            .local.set("Rendicontato", "N");
    }
    dossier
        .addActivity({.idAttivita = 2100,
                      .tipoAttivita = QStringLiteral("M"),
                      .progrAttivita = 99,
                      .denCorso = QStringLiteral("Macrocorso")})
        .local.set("Rendicontato", "N");
    start();
    g_ModoEsecuzione = QStringLiteral("DEBUG");
    dialogs.expectMessage("Stampare?").withTitle("Solo in modalità FUNZIONARIO.").answer(kl::Answer::Yes);
    dialogs.expectMessage("Stampare?").answer(kl::Answer::No);
    p.apriAttivitaNonRendicontate();
    StampaSez5CAttivitaNonRendicontate(p);
    dialogs.verify();
    // 49 activities: a full page printed, the second (one line) discarded;
    // the page numbers run on.
    ASSERT_EQ(device->endedJobs().size(), 1u);
    ASSERT_EQ(device->discardedJobs().size(), 1u);
    EXPECT_EQ(p.NumPagina, 14);
    const auto prima = page(0);
    int righe = 0;
    for (const kl::TextItem& t : prima)
        righe += t.text.startsWith("Corso non rendicontato") || t.text == "Addetto alla panificazione";
    EXPECT_EQ(righe, 48);
    const auto seconda = device->discardedJobs().at(0).pages.at(0).texts();
    QStringList testi;
    for (const kl::TextItem& t : seconda) testi << t.text;
    EXPECT_TRUE(testi.contains("Sez. 5-C (Allegato)  ELENCO ATTIVITA' NON RENDICONTATE"));
    EXPECT_TRUE(testi.contains("Corso non rendicontato 47"));
    EXPECT_FALSE(testi.contains("Macrocorso"));
    // The first row at 5.1 cm; numbers as the printer prints them, between
    // the sign's blank and a trailing one, texts as stored.
    EXPECT_NEAR(yOf(0, "Addetto alla panificazione"), 2891.7, 0.01);
    EXPECT_EQ(row("Addetto alla panificazione"), "3 | 2009 |  0  | Addetto alla panificazione");
}

TEST_F(PSez5Lists, EachListAsPdf) {
    for (int i = 0; i < 4; ++i) dossier.addTrainee(persona("TRN", i, QStringLiteral("ZETA%1").arg(i)), fx::kCorso);
    dossier.findLocal("Direttiva", "CodDiret", fx::kCodDiret)->setIfPresent("GestioneCommittenti", "S");
    dossier.addClientCompany(fx::kCorso, 60, 5, 1000, 100).set("AzCompDenominazione", "Ristorante Al Castello");
    dossier.addTeacher(persona("DCN", 1, QStringLiteral("VERDI")), fx::kCorso, 10, 25.0, 1);
    start();
    g_ModoEsecuzione.clear();
    sql("UPDATE AllieviIscrizioni SET OrePresenza = 100, CostoOrarioEuro = 12.5, AzCodice = 5, AzCompSubCodice = 0, "
        "AzIpAddress = '10.0.0.1' WHERE IdAttivita = 1001");
    const struct {
        const char* file;
        std::function<void()> stampa;
        int pagine;
    } liste[] = {
        // The annex follows the trainee list in its font, as the driver
        // prints them.
        {"sez5a.pdf",
         [this] {
             p.apriElencoAllievi();
             StampaSez5AElencoAllievi(p);
             StampaSez5ARiepilogoCommittenti(p);
         },
         5},
        {"sez5b.pdf",
         [this] {
             p.apriElencoDocenti();
             StampaSez5BElencoDocenti(p);
         },
         1},
        {"sez5c.pdf",
         [this] {
             p.apriAttivitaNonRendicontate();
             StampaSez5CAttivitaNonRendicontate(p);
         },
         1},
    };
    for (const auto& l : liste) {
        SCOPED_TRACE(l.file);
        const QString pdf = QDir(program.folder()).filePath(QString::fromLatin1(l.file));
        {
            auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
            kl::ScopedPrinter toPdf(file);
            l.stampa();
            file->finish();
            EXPECT_EQ(file->pageCount(), l.pagine);
        }
        EXPECT_GT(QFile(pdf).size(), 3000);
        keepPdf(pdf, QString::fromLatin1(l.file));
    }
}

}  // namespace
