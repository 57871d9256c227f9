// Section 5-C: 48 activities a page, the heading with its columns read from
// the printer, and the projects left out under structure "S".

#include "r1print/R1Fixture.h"
#include "r1print/current/R1SectionRows.h"

#include "core/SqlLiterals.h"

#include "r1print/current/Sez5CNotReported.h"
#include "r1print/kit/R1HeaderData.h"

#include "core/Globals.h"

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class Sez5CNotReported : public R1Fixture {
protected:
    // The sample's course not reported (1004) and `altre` more.
    void build(int altre) {
        for (int i = 0; i < altre; ++i)
            addActivity(5000 + i, "C").set("Rendicontato", "N").set("ProgrAttivita", 10 + i).set("DenCorso", "Altro");
        buildR1();
    }
    void print() {
        CaricaDatiIntestazioneR1(stato);
        stato.NumPagina = 30;
        stato.rsStampa = r1rows::sez5C();
        StampaSez5C(stato);
    }
    int rows(int job) const {
        int n = 0;
        for (const kl::TextItem& t : device->endedJobs().at(job).pages.at(0).texts()) n += t.text == "Altro";
        return n;
    }
};

TEST_F(Sez5CNotReported, FortyEightActivitiesAPage) {
    build(48);  // with the sample's course, 49 activities
    const struct {
        int attivita;
        std::vector<int> perPagina;  // "Altro" rows of each job
    } cases[] = {{49, {47, 1}}, {48, {47}}, {47, {46}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attivita);
        sql(QStringLiteral("DELETE FROM Corsi WHERE IdAttivita >= %1 AND IdAttivita < 6000")
                .arg(5000 + c.attivita - 1));
        device->clear();
        print();
        ASSERT_EQ(device->endedJobs().size(), c.perPagina.size());
        for (size_t j = 0; j < c.perPagina.size(); ++j) {
            EXPECT_EQ(rows(int(j)), c.perPagina[j]);
            const auto items = device->endedJobs().at(j).pages.at(0).texts();
            EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const kl::TextItem& t) {
                return t.text == "Sez. 5-C (Allegato)  ELENCO ATTIVITA' NON RENDICONTATE";
            }));
        }
        EXPECT_EQ(stato.NumPagina, 30 + int(c.perPagina.size()));
        EXPECT_DOUBLE_EQ(stato.OffsetX, -340.2);
        EXPECT_DOUBLE_EQ(stato.OffsetY, -396.9);
    }
}

TEST_F(Sez5CNotReported, TheHeadingAndItsColumns) {
    build(0);
    print();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(printed("Operatore :     A 417         N° Pratica : " + fx::kNumPratica));
    EXPECT_TRUE(printed("Conv. :     1"));
    EXPECT_TRUE(printed("Obiettivo : 03"));
    EXPECT_TRUE(printed("Direttiva :    60    Anno gestione : 2009"));
    // The columns start after each title, as wide as the printer measures
    // them (about 96 twips a character of Courier New 8).
    EXPECT_DOUBLE_EQ(stato.PosXProgrAttivita, 0);
    const kl::Printer& p = kl::printer();
    EXPECT_DOUBLE_EQ(stato.PosXAnnoInizio, p.textWidth(QStringLiteral("Progr. Att.       ")));
    EXPECT_NEAR(stato.PosXAccorp, 3456, 1);
    EXPECT_NEAR(stato.PosXDenominazione, 4800, 1);
    EXPECT_EQ(row("Addetto alla panificazione"), "3 | 2009 | 0 | Addetto alla panificazione");
    EXPECT_TRUE(samePosition(text("Addetto alla panificazione").position,
                             QPointF(stato.PosXDenominazione, -510.3 + 6.0 * 567)));
    EXPECT_TRUE(samePosition(text("Pag.").position, QPointF(-340.2 + 9.6 * 567, -396.9 + 27.8 * 567)));
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(Sez5CNotReported, ProjectsAreLeftOutUnderStructureS) {
    addActivity(6001, "P").set("Rendicontato", "N").set("DenCorso", "Progetto");
    build(0);
    for (const char* struttura : {"S", "N"}) {
        SCOPED_TRACE(struttura);
        device->clear();
        g_StrutturaProgetto = struttura;
        print();
        EXPECT_EQ(printed("Progetto"), QString(struttura) == "N");
        EXPECT_TRUE(printed("Addetto alla panificazione"));
    }
}

TEST_F(Sez5CNotReported, ALongOperatorCodeLeavesNoBlanks) {
    buildR1();
    CaricaDatiIntestazioneR1(stato);
    stato.DatiIntestazioneR1[21] = QStringLiteral("AB");
    stato.DatiIntestazioneR1[1] = QStringLiteral("123456");
    StampaTestataSez5C(stato);
    kl::printer().endDoc();
    EXPECT_TRUE(printed("Operatore : AB 123456         N° Pratica : " + fx::kNumPratica));
}

}  // namespace
