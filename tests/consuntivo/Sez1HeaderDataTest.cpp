#include "../core/DossierFixture.h"

#include "consuntivo/Sez1HeaderData.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"

namespace {

using namespace kl::test::fixture;

class Sez1HeaderDataTest : public DossierFixture {
protected:
    void oreChiusura(int gruppo, int spesa, const char* ore, int anno = 2009) {
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, "
                           "Ore) VALUES (1001, %1, 99, %2, %3, %4)")
                .arg(anno)
                .arg(gruppo)
                .arg(spesa)
                .arg(QLatin1String(ore)));
    }
    static QString testo(const kl::Variant& v) { return v.isNull() ? QStringLiteral("<null>") : kl::CStr(v); }
};

// The closing declaration's hours over the items of the duration, summed
// (any year), their largest under directive 13; else the approved duration.
TEST_F(Sez1HeaderDataTest, TheDurationOfTheClosingDeclaration) {
    build();
    EXPECT_EQ(testo(OreDurataChiusura(kCorso)), "600");
    sql("UPDATE Corsi SET DurataAnnOre = Null WHERE IdAttivita = 1001");
    EXPECT_EQ(testo(OreDurataChiusura(kCorso)), "<null>");
    EXPECT_EQ(testo(OreDurataChiusura(4711)), "<null>");
    oreChiusura(2, 1, "120");
    oreChiusura(2, 2, "1300", 2010);
    oreChiusura(4, 1, "500");  // not in the duration
    EXPECT_EQ(kl::CLng(OreDurataChiusura(kCorso)), 1420);
    g_CodDiret = 13;
    EXPECT_EQ(kl::CLng(OreDurataChiusura(kCorso)), 1300);
}

TEST_F(Sez1HeaderDataTest, SplitTraineesAndTheFinalReportRow) {
    dossier.addFinalReport();
    build();
    sql("UPDATE Corsi SET OreTeoria = 100, OrePratica = Null, OreStage = 50 WHERE IdAttivita = 1001");
    const SuddivisioneOre parti = LeggiSuddivisioneOre(kCorso);
    EXPECT_EQ(parti.teoria + "|" + parti.pratica + "|" + parti.stage, "100|0|50");
    EXPECT_EQ(testo(AllieviDichiarazioneChiusura(kCorso)), "<null>");
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Allievi_Maschi, Allievi_Femmine) "
        "VALUES (1001, 2009, 99, 12, 7)");
    EXPECT_EQ(kl::CLng(AllieviDichiarazioneChiusura(kCorso)), 19);
    sql("UPDATE Spese_Sostenute SET Allievi_Femmine = Null");
    EXPECT_EQ(testo(AllieviDichiarazioneChiusura(kCorso)), "<null>");

    EXPECT_FALSE(EsisteConsuntivoSez1(kCorso));
    sql("INSERT INTO Consuntivi (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, Cod_Spesa_M) VALUES (1001, 1001, 2, 1)");
    EXPECT_TRUE(EsisteConsuntivoSez1(kCorso));
    EXPECT_TRUE(EsisteRecordRendiconto());
    g_NumPratica = "2009/9999";
    EXPECT_FALSE(EsisteRecordRendiconto());
}

}  // namespace
