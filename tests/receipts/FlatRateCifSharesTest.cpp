#include "QuoteSharesFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "receipts/FlatRateCifShares.h"
#include "receipts/ReceiptsLink.h"

namespace {

using namespace kl::test::fixture;

// The fixture dossier has one CIF share: the flat-rate share of the course
// 1001.
class FlatRateCifSharesTest : public receipts_test::QuoteSharesFixture {
protected:
    void addCifShare(int idAttivita, const char* annualita, int subItem = 1) {
        sqlReceipts(QString("INSERT INTO GiustifCorsi (GrupOpe, Operatore, ProgrGiustificativo, IdAttivita, "
                            "CodVoceSpesa, CodSottoVoceSpesa, AnnualitaCIF, QuotaParteEuro) "
                            "VALUES ('A', 417, '000000', %1, 'e', %2, '%3', 10)")
                        .arg(idAttivita)
                        .arg(subItem)
                        .arg(annualita));
    }
};

TEST_F(FlatRateCifSharesTest, ExistenceTestsTellTheFlatRateFromTheActualCostShares) {
    build();
    EXPECT_TRUE(EsisteQuotaParteForfaitCorso(kCorso));
    EXPECT_FALSE(EsisteQuotaParteCIFCorso(kCorso));
    EXPECT_FALSE(EsisteQuotaParteForfaitCorso(kCorsoAccorpato));
    EXPECT_TRUE(EsisteQuotaParteForfaitPratica(kNumPratica));
    EXPECT_FALSE(EsisteQuotaParteForfaitPratica("2009/5555"));
    EXPECT_FALSE(EsisteQuotaParteCIFPratica(kNumPratica));
    EXPECT_TRUE(AttivitaSenzaQuoteCIFMultiple(kCorso)) << "one CIF share";
    EXPECT_TRUE(AttivitaSenzaQuoteCIFMultiple(kIntervento)) << "none";
    EXPECT_EQ(ContaQuoteCIFSottovoce31(), 1);

    addCifShare(kCorsoAccorpato, "2006");
    EXPECT_TRUE(EsisteQuotaParteCIFCorso(kCorsoAccorpato));
    EXPECT_FALSE(EsisteQuotaParteForfaitCorso(kCorsoAccorpato));
    EXPECT_TRUE(EsisteQuotaParteCIFPratica(kNumPratica));
    EXPECT_FALSE(EsisteQuotaParteCIFCorso(kCorso)) << "directive 60: the course alone";
    g_CodDiret = 13;
    EXPECT_TRUE(EsisteQuotaParteCIFCorso(kCorso)) << "directive 13: the principal course's group";
    g_CodDiret = 60;

    addCifShare(kCorso, "2006", 31);
    EXPECT_FALSE(AttivitaSenzaQuoteCIFMultiple(kCorso)) << "a flat-rate and an actual-cost share";
    EXPECT_EQ(ContaQuoteCIFSottovoce31(), 2);
}

TEST_F(FlatRateCifSharesTest, AMergedCoursesFlatRateShareCountsForItsPrincipalCourseOnDirective13) {
    build();
    sqlReceipts("UPDATE GiustifCorsi SET IdAttivita = 1002 WHERE ProgrGiustificativo = '000000'");
    EXPECT_FALSE(EsisteQuotaParteForfaitCorso(kCorso));
    g_CodDiret = 13;
    EXPECT_TRUE(EsisteQuotaParteForfaitCorso(kCorso));
}

TEST_F(FlatRateCifSharesTest, TheDossierChoiceAndTheCifSharesThroughTheWholeTableWayIn) {
    build();
    g_cnVX7310->close();
    g_cnVX7310.reset();
    ApriDbVX7310();
    EXPECT_EQ(LeggiForfaitCIFConvenzione(), "F");
    EXPECT_TRUE(EsisteQuotaCIFPratica());
    g_dbVX7310->execute("UPDATE ConvenzioneSceltaCIFAnnualita SET ForfaitCIF = 'N'", kl::FailOnError);
    EXPECT_EQ(LeggiForfaitCIFConvenzione(), "R");
    g_dbVX7310->execute("UPDATE ConvenzioneSceltaCIFAnnualita SET ForfaitCIF = Null", kl::FailOnError);
    EXPECT_EQ(LeggiForfaitCIFConvenzione(), "R");
    g_dbVX7310->execute("DELETE * FROM GiustifCorsi WHERE ProgrGiustificativo = '000000'", kl::FailOnError);
    EXPECT_FALSE(EsisteQuotaCIFPratica());
    g_NumPratica = "2009/5555";
    EXPECT_EQ(LeggiForfaitCIFConvenzione(), "");
    ChiudiDbVX7310();
    EXPECT_EQ(errorNumberOf([] { LeggiForfaitCIFConvenzione(); }), 3420) << "the caller opens it";
}

}  // namespace
