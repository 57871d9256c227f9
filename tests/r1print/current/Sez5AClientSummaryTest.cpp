// The client-company annex of section 5-A: a page per reported activity
// with each company's hours, trainees and cost and the hours total.

#include "r1print/R1Fixture.h"

#include "r1print/current/Sez5AClientCompanies.h"
#include "r1print/kit/R1HeaderData.h"

#include "core/Globals.h"

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

const QString kTitoli = QStringLiteral(
    "Committente                                                  - Ore allievi - N. Allievi - Totale costo");

class Sez5AClientSummary : public R1Fixture {
protected:
    void SetUp() override {
        dossier.addClientCompany(fx::kCorso, 60, 5, 1000, 100)
            .set("AzGruppoOperatore", "B")
            .set("AzCodOperatore", 77)
            .set("AzCompDenominazione", "Ristorante Al Castello di Moncalieri e Dintorni S.r.l.");
        dossier.addClientCompany(fx::kCorso, 60, 6, 1000, 100)
            .set("AzGruppoOperatore", "A")
            .set("AzCodOperatore", 12345)
            .set("AzCompDenominazione", "Bar Sport");
        buildR1();
        sql("UPDATE AziendeCorsi SET AzCompSubCodice = 0, AzIpAddress = 'X'");
        sql("UPDATE AllieviIscrizioni SET AzCompSubCodice = 0, AzIpAddress = 'X', CostoOrarioEuro = 10");
        sql("UPDATE AllieviIscrizioni SET AzCodice = 5, OrePresenza = 12 WHERE CodFiscale = 'HSNLDA90A41Z100K'");
        sql("UPDATE AllieviIscrizioni SET AzCodice = 6, OrePresenza = 30 WHERE CodFiscale = 'RSSMRC88C12L219T'");
        CaricaDatiIntestazioneR1(stato);
        stato.NumPagina = 15;
        stato.OffsetX = 0;
        stato.OffsetY = -396.9;  // as section 5-A leaves them
        kl::printer().setFontName(QStringLiteral("Courier New"));
    }
    QStringList jobTexts(int job) const {
        QStringList out;
        for (const kl::TextItem& t : device->endedJobs().at(job).pages.at(0).texts()) out << t.text;
        return out;
    }
};

TEST_F(Sez5AClientSummary, APagePerReportedActivityWithItsCompanies) {
    StampaSez5ARiepilogoCommittenti(stato, 0);
    // The course (1, 0), the merged course (1, 1), the intervention (2, 0).
    ASSERT_EQ(device->endedJobs().size(), 3u);
    const QStringList prima = jobTexts(0);
    const qsizetype titoli = prima.indexOf(kTitoli);
    ASSERT_GE(titoli, 0);
    // The companies by their key, a name cut or filled to 40 characters.
    EXPECT_EQ(prima.mid(titoli + 1, 4),
              QStringList(
                  {"A -  12345 - Bar Sport                                -    30    -   1     - E.      300,00",
                   "B -     77 - Ristorante Al Castello di Moncalieri e D -    12    -   1     - E.      120,00",
                   "                                                        -----",
                   "                                                 Tot. -    42"}));
    EXPECT_TRUE(prima.contains("Codice Attività : 1 - 2009 - 0 - " + fx::kDenCorso));
    EXPECT_TRUE(prima.contains("(Operatore: A 417     Numero Pratica: 2009/1234     Direttiva: 60 - 2009   )"));
    EXPECT_TRUE(prima.contains("SEZ. 5-A (Allegato) RIEPILOGO COMMITTENTI"));
    EXPECT_TRUE(jobTexts(1).contains("Codice Attività : 1 - 2009 - 1 - " + fx::kDenCorsoAccorpato));
    EXPECT_TRUE(jobTexts(1).contains("                                                 Tot. -     0"));
    for (int job = 0; job < 3; ++job) {
        EXPECT_TRUE(jobTexts(job).contains(QStringLiteral(" %1 ").arg(15 + job))) << job;
        const auto shapes = device->endedJobs().at(job).pages.at(0).shapes();
        ASSERT_EQ(shapes.size(), 2u);
        for (const kl::ShapeItem& s : shapes) EXPECT_EQ(s.form, kl::LineForm::FilledBox);
        EXPECT_TRUE(samePosition(shapes[0].from, QPointF(0, -396.9 + 2041.2)));
        EXPECT_TRUE(samePosition(shapes[1].to, QPointF(10773, -396.9 + 14140.98)));
    }
    EXPECT_EQ(stato.NumPagina, 18);
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(Sez5AClientSummary, UnderStructureSOnlyTheMergedActivities) {
    g_StrutturaProgetto = QStringLiteral("S");
    StampaSez5ARiepilogoCommittenti(stato, 0);
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(jobTexts(0).contains("Codice Attività : 1 - 2009 - 1 - " + fx::kDenCorsoAccorpato));
}

}  // namespace
