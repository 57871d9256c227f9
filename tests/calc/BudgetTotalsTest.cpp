#include "calc/BudgetTotals.h"
#include "calc/DeclaredValues.h"
#include "calc/MacroItemTotals.h"

#include "CalcFixture.h"
#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/StatementFailure.h"
#include "support/StructureStopMessage.h"

namespace {

// The three courses of the calc fixture on the working dossier's key (3001
// ProgrAccorp 0, 3002 and 3003 merged), a project 3100 ("P", not a reported
// type), an intervention 3200 ("I") and a course 3900 of another dossier;
// no approved item and no consuntivo row of any other activity. CdC_Ms of
// 60-2009 maps items 30.1 to macro-item 11, 30.2 to 4, 30.3 to 16, 30.4 to
// 17; directive 61-2009 maps 30.1 to 4.
class BudgetTotalsTest : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        corso(3100, "P");
        corso(3200, "I");
        corso(3900, "C");
        sql("UPDATE Corsi SET NumPratica = '2009/9999' WHERE IdAttivita = 3900");
        sql("UPDATE Corsi SET GrupOpe = 'A', Operatore = 417, NumDetermina = '1234/2009' WHERE IdAttivita >= 3001");
        sql("DELETE * FROM Corsi_Spese_Approvate");
        sql("DELETE * FROM Consuntivi");
        sql("DELETE * FROM CdC_Ms");
        for (const auto& [spesa, macrovoce] : {std::pair{1, 11}, {2, 4}, {3, 16}, {4, 17}}) mappa(60, spesa, macrovoce);
        mappa(61, 1, 4);
    }
    void mappa(int direttiva, int spesa, int macrovoce) {
        sql(QStringLiteral("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) "
                           "VALUES (%1, '2009', %2, 1, 30, %3)")
                .arg(direttiva)
                .arg(macrovoce)
                .arg(spesa));
    }
    void consuntivo(int id, int macrovoce, double lire, double euro) {
        sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa, "
                           "Totale_Spesa_Euro) VALUES (%1, %2, 1, %3, %4)")
                .arg(id)
                .arg(macrovoce)
                .arg(lire, 0, 'f', 2)
                .arg(euro, 0, 'f', 2));
    }
    void rendicontato(int id, const QString& valore) {
        sql(QStringLiteral("UPDATE Corsi SET Rendicontato = '%1' WHERE IdAttivita = %2").arg(valore).arg(id));
    }
};

TEST_F(BudgetTotalsTest, TheConsuntivoTotalInLireOfTheReportedCoursesOfTheStructure) {
    rendicontato(3001, "S");
    rendicontato(3002, "S");
    rendicontato(3003, "N");
    consuntivo(3001, 11, 1000, 0.52);
    consuntivo(3002, 11, 1234567.1, 637.6);
    consuntivo(3002, 16, 0.5, 0);
    consuntivo(3002, 17, 999, 0.52);  // the private contribution never counts
    consuntivo(3003, 11, 50, 0.03);   // not reported
    g_StrutturaProgetto = "S";
    EXPECT_EQ(CalcolaTotale(), "1.234.568 ");
    g_StrutturaProgetto = "N";
    EXPECT_EQ(CalcolaTotale(), "1.000 ");
    // Another determination is another dossier.
    g_NumDetermina = "9/2009";
    EXPECT_EQ(CalcolaTotale(), "0 ");
}

TEST_F(BudgetTotalsTest, TheLireTotalAsANumberIsTheFigureTheTextShows) {
    rendicontato(3001, "S");
    rendicontato(3002, "S");
    consuntivo(3001, 11, 1000.5, 0.52);
    consuntivo(3002, 11, 1234567.1, 637.6);
    consuntivo(3002, 17, 999, 0.52);  // the private contribution never counts
    g_StrutturaProgetto = "N";
    EXPECT_EQ(CalcolaTotaleLire(), 1001.0);  // the half away from zero, as CalcolaTotale shows it
    consuntivo(3001, 12, 1, 0);
    EXPECT_EQ(CalcolaTotaleLire(), 1002.0);  // 1001.5
    g_StrutturaProgetto = "S";
    EXPECT_EQ(CalcolaTotaleLire(), 1234567.0);
    g_NumDetermina = "9/2009";
    EXPECT_EQ(CalcolaTotaleLire(), 0.0);
}

TEST_F(BudgetTotalsTest, AnUnhandledStructureEndsTheProgramAndAnErrorGivesAnEmptyText) {
    for (const char* struttura : {"", "L2", "s"}) {
        g_StrutturaProgetto = struttura;
        expectStrutturaNonGestita(dialogs);
        EXPECT_THROW(CalcolaTotale(), kl::ProgramEnded) << struttura;
        dialogs.verify();
    }
    g_StrutturaProgetto = "S";
    kl::db::StatementFailure guasto("Totale_Spesa");
    dialogs.expectMessage("Sez3_4(CalcolaTotale) - 3035 - Risorse di sistema esaurite.")
        .withTitle("RENDICONTI")
        .withIcon(kl::Icon::Critical);
    EXPECT_EQ(CalcolaTotale(), "");
    EXPECT_TRUE(guasto.fired());
    dialogs.verify();
    for (const char* struttura : {"", "L2"}) {
        g_StrutturaProgetto = struttura;
        expectStrutturaNonGestita(dialogs);
        EXPECT_THROW(CalcolaTotaleLire(), kl::ProgramEnded) << struttura;
        dialogs.verify();
    }
    g_StrutturaProgetto = "S";
    kl::db::StatementFailure guastoNumero("Totale_Spesa");
    dialogs.expectMessage("Sez3_4(CalcolaTotale) - 3035 - Risorse di sistema esaurite.")
        .withTitle("RENDICONTI")
        .withIcon(kl::Icon::Critical);
    EXPECT_EQ(CalcolaTotaleLire(), std::nullopt);
}

TEST_F(BudgetTotalsTest, TheApprovedTotalsCountEveryStageOfTheCountedGroups) {
    gruppo(33, "N", "N");
    approvata(3001, 30, 1, 10, 1000);
    approvata(3001, 30, 1, 10, 300.25, 0, 30);
    approvata(3001, 33, 1, 10, 77);    // the group does not count
    approvata(3100, 30, 1, 10, 500);   // not a reported type
    approvata(3200, 30, 2, 10, 20);    // a reported type
    approvata(3900, 30, 1, 10, 9999);  // another dossier
    EXPECT_DOUBLE_EQ(ImportoTotaleConvenzione("2009/1234"), 1320.25);
    EXPECT_DOUBLE_EQ(TotalePreventivo(), 1820.25);
    EXPECT_DOUBLE_EQ(TotalePreventivoAlias(), 1820.25);
    EXPECT_DOUBLE_EQ(ImportoTotaleConvenzione("2008/1"), 0);
    g_NumPratica = "2008/1";
    EXPECT_DOUBLE_EQ(TotalePreventivo(), 0);
}

struct CasoMacrovoce {
    const char* gruppo;
    const char* fase;
    double atteso;
};

TEST_F(BudgetTotalsTest, TheMacroItemTotalsByGroupAndPhase) {
    approvata(3001, 30, 1, 10, 100);       // 11
    approvata(3001, 30, 1, 10, 1, 0, 30);  // 11, another stage
    approvata(3002, 30, 2, 10, 20);        // 4
    approvata(3100, 30, 1, 10, 5000);      // 11, type "P": left out of "generali"
    approvata(3001, 30, 3, 10, 3000);      // 16, ProgrAccorp 0
    approvata(3002, 30, 3, 10, 300);       // 16
    approvata(3100, 30, 3, 10, 30);        // 16, type "P"
    approvata(3100, 30, 4, 10, 7);         // 17
    approvata(3900, 30, 1, 10, 9999);      // another dossier
    sql("UPDATE Corsi SET CodDiret = 61 WHERE IdAttivita = 3003");
    approvata(3003, 30, 1, 10, 0.5);  // 4 under its own directive
    consuntivo(3001, 11, 0, 40);
    consuntivo(3002, 4, 0, 2.5);
    consuntivo(3100, 11, 0, 1000);  // type "P"
    consuntivo(3100, 16, 0, 60);
    consuntivo(3001, 17, 0, 8);
    consuntivo(3100, 17, 0, 800);
    g_StrutturaProgetto = "S";
    const CasoMacrovoce casi[] = {
        {"generali", "18", 121.5}, {"generali", "40", 42.5}, {"allievi", "18", 300},   {"allievi", "40", 60},
        {"Contr.Priv", "18", 7},   {"Contr.Priv", "40", 8},  {"Contr.Priv.", "18", 0}, {"generali", "60", 0},
        {"Generali", "18", 0},     {"altro", "40", 0},
    };
    for (const CasoMacrovoce& c : casi)
        EXPECT_DOUBLE_EQ(TotaleMacrovoce(c.gruppo, c.fase), c.atteso) << c.gruppo << " " << c.fase;

    // Structure "N" counts every course of macro-item 16.
    g_StrutturaProgetto = "N";
    EXPECT_DOUBLE_EQ(TotaleMacrovoce("allievi", "18"), 3330);
    // Under L2 with plans only type "C" counts for the general expenses.
    approvata(3200, 30, 2, 10, 1000);
    EXPECT_DOUBLE_EQ(TotaleMacrovoce("generali", "18"), 1121.5);
    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P' WHERE CodDiret = 60 AND AnnGest = "
        "'2009'");
    EXPECT_DOUBLE_EQ(TotaleMacrovoce("generali", "18"), 121.5);
}

TEST_F(BudgetTotalsTest, TheMacroItemTotalsWithoutData) {
    // Only macro-item 4: its sum; neither: -99; "generali" at consuntivo: 0.
    approvata(3002, 30, 2, 10, 20);
    EXPECT_DOUBLE_EQ(TotaleMacrovoce("generali", "18"), 20);
    sql("DELETE * FROM Corsi_Spese_Approvate");
    const CasoMacrovoce casi[] = {
        {"generali", "18", -99}, {"generali", "40", 0},     {"allievi", "18", -99},
        {"allievi", "40", -99},  {"Contr.Priv", "18", -99}, {"Contr.Priv", "40", -99},
    };
    for (const CasoMacrovoce& c : casi)
        EXPECT_DOUBLE_EQ(TotaleMacrovoce(c.gruppo, c.fase), c.atteso) << c.gruppo << " " << c.fase;
    // A consuntivo row whose amount is empty is an empty sum.
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (3001, 16, 1)");
    EXPECT_DOUBLE_EQ(TotaleMacrovoce("allievi", "40"), -99);
    // An approved group whose amounts are all empty is an error.
    approvata(3001, 30, 3, 10, 0);
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = Null");
    EXPECT_EQ(errorNumberOf([] { TotaleMacrovoce("allievi", "18"); }), 94);
}

// TblRideterminatiParziali as the auditor request finds it.
class ReDeterminedTotalsTest : public BudgetTotalsTest {
protected:
    void SetUp() override {
        BudgetTotalsTest::SetUp();
        sql("SELECT * INTO TblRideterminatiParziali FROM TblMaturatiParziali WHERE IdAttivita = 0");
    }
    void rideterminato(int id, int macrovoce, const QString& importo) {
        sql(QStringLiteral("INSERT INTO TblRideterminatiParziali VALUES (%1, 30, 1, %2, 1, %3)")
                .arg(id)
                .arg(macrovoce)
                .arg(importo));
    }
    // A private item 17-1 of the activity: approved (private code 99 takes
    // TotEuro as it is) and declared at the closing of `anno`.
    void privata(int id, int anno, double totEuro) {
        approvata(id, 17, 1, 0, totEuro);
        dichiarata(id, anno, 99, 17, 1, "1", "0");
    }
};

TEST_F(ReDeterminedTotalsTest, TheReDeterminedTotalsOfTheGroups) {
    EXPECT_DOUBLE_EQ(TotaleMacrovoceRideterminato("generali"), -99);
    rideterminato(3001, 4, "2.25");
    rideterminato(3002, 4, "1");
    EXPECT_DOUBLE_EQ(TotaleMacrovoceRideterminato("generali"), 3.25);
    rideterminato(3001, 11, "100.125");
    rideterminato(3001, 16, "7");
    rideterminato(3001, 17, "0");
    rideterminato(3002, 0, "5");
    EXPECT_DOUBLE_EQ(TotaleMacrovoceRideterminato("generali"), 103.375);
    EXPECT_DOUBLE_EQ(TotaleMacrovoce("generali", "rdt"), 103.375);
    EXPECT_DOUBLE_EQ(TotaleMacrovoceRideterminato("allievi"), 7);
    EXPECT_DOUBLE_EQ(TotaleMacrovoceRideterminato("Contr.Priv."), 0);
    EXPECT_DOUBLE_EQ(TotaleMacrovoce("Contr.Priv", "rdt"), 0);
    // Without the point the key is unknown: macro-item 0.
    EXPECT_DOUBLE_EQ(TotaleMacrovoceRideterminato("Contr.Priv"), 5);
}

TEST_F(ReDeterminedTotalsTest, TheClosingPrivateContributionOfTheReportedActivities) {
    privata(3001, 2009, 250.5);
    privata(3002, 2010, 100);   // closes in another year: its own counts
    privata(3003, 2009, 1000);  // not reported
    privata(3100, 2009, 2000);  // not a reported type
    for (int id : {3001, 3002, 3100}) rendicontato(id, "S");
    // No re-determined private total: -99, whatever the declarations hold.
    EXPECT_DOUBLE_EQ(TotaleContrPrivatoChiusura(), -99);
    rideterminato(3001, 17, "0");
    EXPECT_DOUBLE_EQ(TotaleContrPrivatoChiusura(), 350.5);
    rendicontato(3001, "N");
    rendicontato(3002, "N");
    EXPECT_DOUBLE_EQ(TotaleContrPrivatoChiusura(), 0);
    // A re-determined total and no closing row in the dossier: an error.
    sql("DELETE * FROM Val_Att_e_Ore WHERE Quadrimestre = 99");
    EXPECT_EQ(errorNumberOf([] { TotaleContrPrivatoChiusura(); }), 3021);
}

TEST_F(BudgetTotalsTest, ADeclaredValueWrittenAndReadBack) {
    const QString tabella = "Val_Att_e_Ore_Provvi";
    dichiarata(3001, 2009, 47, 17, 3, "5", "1", tabella);
    dichiarata(3001, 2010, 47, 17, 3, "6", "1", tabella);
    dichiarata(3001, 2009, 67, 17, 3, "9", "0", tabella);  // another period
    dichiarata(3001, 2009, 47, 17, 4, "8", "0", tabella);  // another item
    EXPECT_EQ(LeggiValAtt(3001, 17, 3, 47, tabella), 5);
    EXPECT_TRUE(ScriviValAtt(3001, 17, 3, 47, tabella, 12));
    EXPECT_EQ(rows("SELECT AnnoSolare, Quadrimestre, Cod_Spesa, Val_Att, Ore FROM Val_Att_e_Ore_Provvi WHERE "
                   "IdAttivita = 3001 AND Cod_Gruppo = 17 ORDER BY Cod_Spesa, Quadrimestre"),
              (QStringList{"0|47|3|12|0", "2009|67|3|9|0", "2009|47|4|8|0"}));
    EXPECT_EQ(LeggiValAtt(3001, 17, 3, 47, tabella), 12);
    EXPECT_EQ(LeggiValAtt(3001, 17, 3, 48, tabella), 0);

    // A failed insert leaves the deleted rows in place, and no message.
    const QStringList prima = rows(
        "SELECT * FROM Val_Att_e_Ore_Provvi ORDER BY IdAttivita, AnnoSolare, Quadrimestre, "
        "Cod_Gruppo, Cod_Spesa");
    {
        kl::db::StatementFailure guasto("INSERT INTO Val_Att_e_Ore_Provvi", 0, 3035,
                                        kl::db::StatementFailure::Level::Program);
        EXPECT_FALSE(ScriviValAtt(3001, 17, 3, 47, tabella, 13));
        EXPECT_TRUE(guasto.fired());
    }
    EXPECT_EQ(rows("SELECT * FROM Val_Att_e_Ore_Provvi ORDER BY IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                   "Cod_Spesa"),
              prima);
    EXPECT_FALSE(ScriviValAtt(3001, 17, 3, 47, "TabellaMancante", 1));
    dialogs.verify();
}

TEST_F(BudgetTotalsTest, ADeclaredValueIsReadAsASixteenBitWholeNumber) {
    const struct {
        const char* valore;
        int atteso;
        int errore;
    } casi[] = {{"2.5", 2, 0}, {"3.5", 4, 0}, {"-7", -7, 0}, {"32767", 32767, 0}, {"Null", 0, 94}, {"32768", 0, 6}};
    for (const auto& c : casi) {
        sql("DELETE * FROM Val_Att_e_Ore_Provvi WHERE Cod_Gruppo = 17");
        dichiarata(3001, 2009, 47, 17, 3, c.valore, "0", "Val_Att_e_Ore_Provvi");
        qint16 letto = 0;
        EXPECT_EQ(errorNumberOf([&] { letto = LeggiValAtt(3001, 17, 3, 47, "Val_Att_e_Ore_Provvi"); }), c.errore)
            << c.valore;
        EXPECT_EQ(letto, c.atteso) << c.valore;
    }
}

TEST_F(BudgetTotalsTest, TheMacroItemGroupOfAnItem) {
    EXPECT_EQ(LeggiCodGruppoM(60, "2009", 30, 3), 16);
    EXPECT_EQ(LeggiCodGruppoM(61, "2009", 30, 1), 4);
    EXPECT_EQ(errorNumberOf([] { LeggiCodGruppoM(60, "2009", 30, 9); }), 3021);
    EXPECT_EQ(errorNumberOf([] { LeggiCodGruppoM(60, "09", 30, 1); }), 3021);
}

}  // namespace
