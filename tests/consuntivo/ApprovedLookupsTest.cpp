#include "../core/DossierFixture.h"

#include "consuntivo/ApprovedLookups.h"

namespace {

using namespace kl::test::fixture;

// The fixture's items: 2/1 counts towards hours and expected value, 2/2
// towards hours only, 4/1 towards the expected value only, 5/1 towards
// neither. The work copy holds one activity, as the window leaves it.
class ApprovedLookupsTest : public DossierFixture {
protected:
    void work(int gruppo, int spesa, const char* valAtt, const char* ore) {
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                           "Cod_Spesa, Val_Att, Ore) VALUES (1001, 0, 60, %1, %2, %3, %4)")
                .arg(gruppo)
                .arg(spesa)
                .arg(QString::fromLatin1(valAtt), QString::fromLatin1(ore)));
    }
};

TEST_F(ApprovedLookupsTest, WorkCopyFiguresCountItemsByTheirFlags) {
    build();
    EXPECT_EQ(CalcolaConcorreValoreAtteso("S"), 0) << "empty work copy";
    EXPECT_EQ(calcolaSommaOreSpeseRideterminatoConcorreS(), 0);
    work(2, 1, "12", "400");
    work(2, 2, "20", "150");
    work(4, 1, "14", "600");
    work(5, 1, "30", "50");
    work(9, 9, "99", "999");  // not a cost-centre item: counts nowhere
    sql("UPDATE Centri_di_Costo_Spese SET Concorre_Totale_Ore = 'X', Concorre_Valore_Atteso = 'S' WHERE "
        "Cod_Gruppo = 5 AND Cod_Spesa = 1");
    EXPECT_EQ(CalcolaConcorreValoreAtteso("S"), 12);
    EXPECT_EQ(CalcolaConcorreValoreAtteso("N"), 14) << "a flag neither S nor N is in neither";
    EXPECT_EQ(CalcolaConcorreValoreAttesoApp(), 12);
    EXPECT_EQ(calcolaSommaOreSpeseRideterminatoConcorreS(), 550);
    EXPECT_EQ(calcolaSommaOreSpeseRideterminatoConcorreS_13(), 400) << "the largest, not the sum";

    const struct {
        const char* valAtt;
        int expected;
    } halves[] = {{"2.5", 2}, {"3.5", 4}};
    for (const auto& h : halves) {
        sql(QStringLiteral("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = %1 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1")
                .arg(QString::fromLatin1(h.valAtt)));
        EXPECT_EQ(CalcolaConcorreValoreAttesoApp(), h.expected) << h.valAtt;
    }
}

TEST_F(ApprovedLookupsTest, FiguresBeyondTheirTypeOverflow) {
    build();
    sql("UPDATE Centri_di_Costo_Spese SET Concorre_Valore_Atteso = 'S' WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
    work(2, 1, "200", "20000");
    work(2, 2, "56", "12767");
    EXPECT_EQ(CalcolaConcorreValoreAtteso("S"), 200);
    EXPECT_EQ(errorNumberOf([] { CalcolaConcorreValoreAttesoApp(); }), 6) << "256 trainees";
    EXPECT_EQ(calcolaSommaOreSpeseRideterminatoConcorreS(), 32767);
    sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = 12768 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
    EXPECT_EQ(errorNumberOf([] { calcolaSommaOreSpeseRideterminatoConcorreS(); }), 6) << "32768 hours";
}

TEST_F(ApprovedLookupsTest, ApprovedAmountsOfAnItemAndOfAMacroItem) {
    build();
    EXPECT_DOUBLE_EQ(LeggiTotEuroApprovato(kCorso, 2, 1), 24000);
    EXPECT_EQ(errorNumberOf([] { LeggiTotEuroApprovato(kCorso, 9, 9); }), 3021) << "no approved row";
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = Null WHERE IdAttivita = 1001 AND Cod_Gruppo = 2 AND "
        "Cod_Spesa = 2");
    EXPECT_EQ(errorNumberOf([] { LeggiTotEuroApprovato(kCorso, 2, 2); }), 94) << "Null amount";

    EXPECT_DOUBLE_EQ(SommaApprovatoMacrovoce(11, kCorso), 24000 + 13500) << "2/1 and 4/1 (2/2 is Null)";
    EXPECT_DOUBLE_EQ(SommaApprovatoMacrovoce(12, kCorso), 4000);
    // A mapping of another directive does not count.
    sql("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) VALUES (13, '2009', "
        "12, 1, 17, 1)");
    EXPECT_DOUBLE_EQ(SommaApprovatoMacrovoce(12, kCorso), 4000);
    EXPECT_EQ(errorNumberOf([] { SommaApprovatoMacrovoce(40, kCorso); }), 94) << "no item in the group";
}

}  // namespace
