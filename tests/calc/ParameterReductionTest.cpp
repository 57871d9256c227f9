#include "calc/ParameterReduction.h"

#include "ParameterReductionFixture.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/db/StatementFailure.h"

namespace {

class ParameterReductionTest : public ParameterReductionFixture {
protected:
    // Directive 1 of 2006: items 11-1 and 12-1 in macro group 11 (10500
    // euro), the dependent item 17-1 (2100 euro).
    void corsoDirettiva1(int id = 5001) {
        corso(id, 1, "2006");
        voce(id, 11, 1, 10, 100, 10, 10000);
        voce(id, 12, 1, 5, 10, 10, 500);
        voce(id, 17, 1, 1, 1, 1, 2100);
        mappa(1, "2006", 11, 1, 11);
        mappa(1, "2006", 12, 1, 11);
        mappa(1, "2006", 17, 1, 17);
    }
    QString corsoAttuale(int id) {
        return rows(QStringLiteral("SELECT * FROM Corsi WHERE IdAttivita = %1").arg(id)).join('\n') + '\n' +
               rows(QStringLiteral("SELECT * FROM Corsi_Spese_Approvate WHERE IdAttivita = %1 ORDER BY Cod_Gruppo, "
                                   "Cod_Spesa")
                        .arg(id))
                   .join('\n');
    }
};

TEST_F(ParameterReductionTest, Directive1LowersTheListedItemsAndScalesTheDependentItemByMacroGroup11) {
    corsoDirettiva1();
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (5001, 11, 1, 999)");
    sql("INSERT INTO TblMaturatiParziali (IdAttivita, Cod_Gruppo, Cod_Spesa, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) "
        "VALUES (77, 1, 1, 1, 1, 5)");

    EXPECT_TRUE(DecurtaParametriCorso(5001, 1, "C"));

    // Euro - 0.05; TotEuro from it; lire rounded down (958453.65 gives
    // 958453); Parametro_Spesa unchanged.
    EXPECT_EQ(approvata(5001, 11, 1), "9,95|19363|9950|19265886");
    EXPECT_EQ(approvata(5001, 12, 1), "4,95|9681|495|958453");
    // 17-1 keeps its unit values; its total follows 10445 / 10500.
    EXPECT_EQ(approvata(5001, 17, 1), "1|1936|2089|4044868");
    // Only the "S" flags are cleared; the rules label is stamped.
    EXPECT_EQ(rows("SELECT Rendicontato, Certificato, CommittentiGestiti, CommittentiGestitiRicon, "
                   "DecurtazioneParametro, RegoleDecurtParam FROM Corsi WHERE IdAttivita = 5001"),
              QStringList{"|N|N|N|<null>|5.8.5."});
    // The maturati are rebuilt from an emptied scratch table.
    EXPECT_EQ(number("SELECT Count(*) FROM TblMaturatiParziali"), 0);
    EXPECT_EQ(number("SELECT Count(*) FROM TblMaturati WHERE IdAttivita = 5001"), 0);
    dialogs.verify();
}

TEST_F(ParameterReductionTest, Directive33SpreadsTheScaledTotalOverTheDependentItemsHours) {
    corso(5301, 33, "2006");
    voce(5301, 2, 1, 3, 10, 10, 300);
    voce(5301, 15, 1, 2, 10, 5, 100);
    voce(5301, 17, 2, 20, 4, 7, 80);
    mappa(33, "2006", 2, 1, 11);
    mappa(33, "2006", 15, 1, 11);
    mappa(33, "2006", 17, 2, 17);

    EXPECT_TRUE(DecurtaParametriCorso(5301, 33, "C"));

    EXPECT_EQ(approvata(5301, 2, 1), "2,95|5809|295|571199");
    EXPECT_EQ(approvata(5301, 15, 1), "1,95|3873|97,5|188786");
    // e = 392.5 x 80 / (400 x 4 hours x 1): unit values rewritten too.
    EXPECT_EQ(approvata(5301, 17, 2), "19,625|37999|78,5|151997");
}

TEST_F(ParameterReductionTest, Directive2ReducesByOnePointFivePercentAndSplitsTheCompaniesAgain) {
    corso(5101, 2, "2005");
    voce(5101, 11, 1, 10, 10, 10, 1000);
    voce(5101, 11, 2, 20, 10, 5, 1000);
    voce(5101, 10, 1, 50, 4, 5, 3000);
    voce(5101, 16, 1, 1, 1, 1, 5000);
    mappa(2, "2005", 11, 1, 11);
    mappa(2, "2005", 11, 2, 11);
    mappa(2, "2005", 10, 1, 10);
    mappa(2, "2005", 16, 1, 16);
    const auto azienda = [&](int stato, const char* ip, int codice, int allievi, int perc) {
        sql(QStringLiteral("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzGruppoOperatore, "
                           "AzCodOperatore, StatoAvanzamento, AzIpAddress, AzCodice, AzCompSubCodice, NumAllievi, "
                           "PercMinPrivato, ContribPubblico, ContribPrivato, CostoTotale) VALUES (5101, 'R/2', '2005', "
                           "'A', 1, %1, '%2', %3, 0, %4, %5, 1, 1, 2)")
                .arg(stato)
                .arg(ip)
                .arg(codice)
                .arg(allievi)
                .arg(perc));
    };
    azienda(18, "A", 1, 10, 0);
    azienda(18, "B", 2, 5, 90);
    azienda(40, "B", 2, 5, 90);

    EXPECT_TRUE(DecurtaParametriCorso(5101, 2, "C"));

    EXPECT_EQ(approvata(5101, 11, 1), "9,85|19363|985|1907225");
    EXPECT_EQ(approvata(5101, 11, 2), "19,7|38725|985|1907225");
    // Macro group 16 (5000) exceeds macro group 11 (1970): 10-1 becomes
    // 1970 over its 4 x 5 hours and trainees.
    EXPECT_EQ(approvata(5101, 10, 1), "98,5|190723|1970|3814452");
    // 15 trainees in items 11-1 and 11-2. Company A: its two shares; company
    // B: its 90 % minimum private share exceeds its macro-16 share.
    const auto quota = [&](const char* azienda, const char* campo) {
        return value(QStringLiteral("SELECT %1 FROM AziendeCorsi WHERE StatoAvanzamento = 18 AND AzIpAddress = '%2'")
                         .arg(campo, azienda))
            .numberValue();
    };
    EXPECT_NEAR(quota("A", "ContribPubblico"), 1970.0 / 15 * 10, 1e-9);
    EXPECT_NEAR(quota("A", "ContribPrivato"), 5000.0 / 15 * 10, 1e-9);
    EXPECT_NEAR(quota("B", "ContribPrivato"), 6970.0 / 3 * 0.9, 1e-9);
    EXPECT_NEAR(quota("B", "ContribPubblico"), 6970.0 / 3 * 0.1, 1e-9);
    EXPECT_NEAR(quota("B", "CostoTotale"), 6970.0 / 3, 1e-9);
    EXPECT_EQ(rows("SELECT ContribPubblico, CostoTotale FROM AziendeCorsi WHERE StatoAvanzamento = 40"),
              QStringList{"1|2"});
}

TEST_F(ParameterReductionTest, Directive5RetotalsThePrincipalFromItsMergedCourses) {
    corso(5200, 5, "2004", "P");
    corso(5201, 5, "2004", "C", 5200);
    corso(5202, 5, "2004", "C", 5200);
    voce(5200, 11, 1, 10, 1, 1, 9999);
    voce(5200, 16, 1, 1, 1, 1, 9999);
    voce(5200, 99, 1, 7, 1, 1, 7);
    voce(5201, 11, 1, 10, 10, 10, 1000, 5200);
    voce(5201, 10, 1, 50, 1, 1, 50, 5200);
    voce(5201, 16, 1, 1, 1, 1, 100, 5200);
    voce(5202, 11, 1, 4, 10, 10, 400, 5200);
    mappa(5, "2004", 11, 1, 11);
    mappa(5, "2004", 16, 1, 16);
    mappa(5, "2004", 10, 1, 10);

    EXPECT_TRUE(DecurtaParametriCorso(5201, 5, "C"));

    // 16 (100) does not exceed 11 (985): 10-1 stays.
    EXPECT_EQ(approvata(5201, 10, 1), "50|96814|50|96814");
    // 985 + 400; 100 alone; 99-1, carried by no merged course, unchanged.
    EXPECT_EQ(approvata(5200, 11, 1), "10|19363|1385|2681734");
    EXPECT_EQ(approvata(5200, 16, 1), "1|1936|100|193627");
    EXPECT_EQ(approvata(5200, 99, 1), "7|13554|7|13554");
}

TEST_F(ParameterReductionTest, AFailureHalfWayLeavesTheCourseAsItWas) {
    corsoDirettiva1();
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (5001, 11, 1, 999)");
    const QString prima = corsoAttuale(5001);
    {
        kl::db::StatementFailure guasto("CommittentiGestitiRicon");
        dialogs.expectMessageContaining("3035 - ");
        EXPECT_FALSE(DecurtaParametriCorso(5001, 1, "C"));
        EXPECT_TRUE(guasto.fired());
    }
    EXPECT_EQ(corsoAttuale(5001), prima);
    EXPECT_EQ(number("SELECT Count(*) FROM TblMaturati WHERE IdAttivita = 5001"), 1);
}

TEST_F(ParameterReductionTest, ArithmeticFaultsAreReportedAndUndone) {
    // Macro group 11 held 0 before the reduction: the dependent item's ratio
    // divides by zero.
    corso(5302, 33, "2006");
    voce(5302, 15, 1, 2, 10, 5, 0);
    voce(5302, 17, 2, 20, 4, 7, 80);
    mappa(33, "2006", 15, 1, 11);
    // Hours x trainees beyond 16 bits.
    corso(5102, 2, "2005");
    voce(5102, 11, 1, 10, 10, 10, 1000);
    voce(5102, 10, 1, 50, 300, 200, 3000);
    voce(5102, 16, 1, 1, 1, 1, 5000);
    mappa(2, "2005", 11, 1, 11);
    mappa(2, "2005", 16, 1, 16);
    const QString prima = corsoAttuale(5302) + corsoAttuale(5102);

    dialogs.expectMessage("11 - " + kl::standardErrorDescription(11));
    EXPECT_FALSE(DecurtaParametriCorso(5302, 33, "C"));
    dialogs.expectMessage("6 - " + kl::standardErrorDescription(6));
    EXPECT_FALSE(DecurtaParametriCorso(5102, 2, "C"));
    EXPECT_EQ(corsoAttuale(5302) + corsoAttuale(5102), prima);
    dialogs.verify();
}

TEST_F(ParameterReductionTest, OtherDirectivesOnlyResetFlagsAndStampTheLabel) {
    corso(5203, 5, "2004", "I");
    voce(5203, 11, 1, 10, 10, 10, 1000);
    EXPECT_TRUE(DecurtaParametriCorso(5203, 5, "I"));
    EXPECT_EQ(approvata(5203, 11, 1), "10|19363|1000|1936270");
    EXPECT_EQ(segni(5203), "<null>|5.8.5.");
}

}  // namespace
