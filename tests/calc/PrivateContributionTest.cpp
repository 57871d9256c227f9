#include "calc/PrivateContribution.h"
#include "calc/PublicMaturato.h"

#include "CalcFixture.h"
#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/ui/RunMode.h"

namespace {

// Course 3001 under structure "S" with one public item, 30.4 (code 4:
// 10 x 12 = 120 in period 1 of 2009 and in the closing period, approved
// total 360), and the private item 17.2 (approved value 12, approved amount
// 1000; declared value 7 in period 1 of 2009 and in the work copy).
class PrivateContributionTest : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        g_StrutturaProgetto = "S";
        for (const QString tabella : {"Val_Att_e_Ore", "Val_Att_e_Ore_Provvi", "Corsi_Spese_Approvate"})
            sql("DELETE * FROM " + tabella + " WHERE NOT (Cod_Gruppo = 30 AND Cod_Spesa = 4)");
        sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 360 WHERE IdAttivita = 3001");
        approvata(kCorso, 17, 2, 0, 1000, 0, 18, "12");
        dichiarata(kCorso, 2009, 1, 17, 2, "7", "0");
        dichiarata(kCorso, 2009, 1, 17, 2, "7", "0", "Val_Att_e_Ore_Provvi");
    }
    void codice(int valore) {
        sql(QStringLiteral("UPDATE Corsi SET ConteggioContrPrivato = %1 WHERE IdAttivita = 3001").arg(valore));
    }
};

TEST_F(PrivateContributionTest, ByTheActivitysPrivateCountingCode) {
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPubblico(kCorso, 2009, 1), 120);
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPubblicoChiusura(kCorso), 120);
    EXPECT_DOUBLE_EQ(TotaleApprovatoPubblico(kCorso), 360);
    struct Caso {
        int codice;
        double atteso;
    };
    // 14: 7 / 12 x 1000 = 583.333; 15: 120 / 360 x 1000 = 333.333; 99: whole.
    for (const Caso c : {Caso{14, 583.33}, Caso{15, 333.33}, Caso{99, 1000}, Caso{0, 0}, Caso{98, 0}}) {
        SCOPED_TRACE(c.codice);
        codice(c.codice);
        EXPECT_DOUBLE_EQ(CalcolaContributoPrivato(kCorso, 1, 2009), c.atteso);
        EXPECT_DOUBLE_EQ(CalcolaContrPrivato(kCorso), c.atteso);
        EXPECT_DOUBLE_EQ(CalcolaContrPrivato580(kCorso), c.atteso);
    }
}

TEST_F(PrivateContributionTest, RoundingIsHalfToEvenAndCode99KeepsTheStoredAmount) {
    // 1 / 8 x 9 = 1.125 exactly: the even digit, not away from zero.
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 8, TotEuro = 9 WHERE Cod_Gruppo = 17");
    sql("UPDATE Val_Att_e_Ore SET Val_Att = 1 WHERE Cod_Gruppo = 17");
    codice(14);
    EXPECT_DOUBLE_EQ(CalcolaContributoPrivato(kCorso, 1, 2009), 1.12);
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 1000.005 WHERE Cod_Gruppo = 17");
    codice(99);
    EXPECT_DOUBLE_EQ(CalcolaContributoPrivato(kCorso, 1, 2009), 1000.005);
    EXPECT_DOUBLE_EQ(CalcolaContrPrivato(kCorso), 1000.005);
}

TEST_F(PrivateContributionTest, Items17_3And17_4GoByRule14InTheSavedDeclarationOnly) {
    approvata(kCorso, 17, 3, 0, 600, 0, 18, "12");
    dichiarata(kCorso, 2009, 1, 17, 3, "6", "0");
    codice(99);
    EXPECT_DOUBLE_EQ(CalcolaContributoPrivato(kCorso, 1, 2009), 1300);  // 1000 + 6 / 12 x 600
    EXPECT_DOUBLE_EQ(CalcolaContrPrivato(kCorso), 1000);                // the first approved private row
}

TEST_F(PrivateContributionTest, Item17_1UnderCode14EndsTheProgramOutsideTheDebugCommandLine) {
    sql("DELETE * FROM Val_Att_e_Ore WHERE Cod_Gruppo = 17");
    approvata(kCorso, 17, 1, 0, 1000, 0, 18, "12");
    dichiarata(kCorso, 2009, 1, 17, 1, "7", "0");
    codice(14);
    dialogs.expectMessage("Per la spesa privata 17-1 il codice conteggio privato 14 è inappropriato.")
        .withTitle("Verifica codice conteggio")
        .withIcon(kl::Icon::Information);
    dialogs.expectMessage("Non è possibile proseguire con l'utilizzo dell'applicativo.")
        .withTitle(kl::applicationTitle());
    EXPECT_THROW(CalcolaContributoPrivato(kCorso, 1, 2009), kl::ProgramEnded);
    dialogs.verify();

    kl::setRawCommandLine("DEBUG");
    dialogs.expectMessage("Per la spesa privata 17-1 il codice conteggio privato 14 è inappropriato.");
    dialogs.expectMessage("Per poter procedere forzo 'l_tipo_conteggio = 15'").withTitle(kl::applicationTitle());
    EXPECT_DOUBLE_EQ(CalcolaContributoPrivato(kCorso, 1, 2009), 333.33);  // rule 15
    dialogs.verify();
    // Under code 15 or 99 no message.
    kl::setRawCommandLine(QString());
    codice(99);
    EXPECT_DOUBLE_EQ(CalcolaContributoPrivato(kCorso, 1, 2009), 1000);
}

TEST_F(PrivateContributionTest, MissingRowsAndZeroDivisors) {
    // No declared private row in the period: 0.
    codice(99);
    EXPECT_DOUBLE_EQ(CalcolaContributoPrivato(kCorso, 2, 2009), 0);
    // Code 14 with no private row in the work copy: 0 even without approved row.
    codice(14);
    sql("DELETE * FROM Val_Att_e_Ore_Provvi WHERE Cod_Gruppo = 17");
    sql("DELETE * FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 17");
    EXPECT_DOUBLE_EQ(CalcolaContrPrivato(kCorso), 0);
    // A declared item without its approval under 14 or 99: the error says
    // which item of which activity lacks it.
    for (const int c : {14, 99}) {
        SCOPED_TRACE(c);
        codice(c);
        try {
            CalcolaContributoPrivato(kCorso, 1, 2009);
            ADD_FAILURE() << "no error";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.numberAndDescription(),
                      QStringLiteral("3021 - La spesa privata 17-2 dichiarata per l'attività 3001 non ha una riga "
                                     "approvata: aggiornare la pratica riscaricandola dal menù principale."));
        }
    }
    // Code 15 without the approved row: the saved declaration adds 0, the
    // closing calculator fails, its 580 twin reports and gives 0.
    codice(15);
    EXPECT_DOUBLE_EQ(CalcolaContributoPrivato(kCorso, 1, 2009), 0);
    EXPECT_EQ(errorNumberOf([] { CalcolaContrPrivato(3001); }), 3021);
    dialogs.expectMessageContaining("3021 - ");
    EXPECT_DOUBLE_EQ(CalcolaContrPrivato580(kCorso), 0);
    dialogs.verify();
    // Zero divisors reach the caller.
    approvata(kCorso, 17, 2, 0, 1000, 0, 18, "0");
    codice(14);
    EXPECT_EQ(errorNumberOf([] { CalcolaContributoPrivato(3001, 1, 2009); }), kl::err::DivisionByZero);
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 12 WHERE Cod_Gruppo = 17");
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 0 WHERE Cod_Gruppo = 30");
    codice(15);
    EXPECT_EQ(errorNumberOf([] { CalcolaContributoPrivato(3001, 1, 2009); }), kl::err::DivisionByZero);
}

TEST_F(PrivateContributionTest, ThePublicMaturatoReportsItsErrorsAndGivesZero) {
    sql("UPDATE Val_Att_e_Ore SET Val_Att = 2 WHERE Cod_Gruppo = 30");
    sql("UPDATE Val_Att_e_Ore SET Val_Att = 1.25 WHERE Cod_Gruppo = 30 AND Quadrimestre = 99");
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPubblicoChiusura(kCorso), 12.5);
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPubblicoChiusura580(kCorso), 12.5);
    sql("UPDATE Corsi_Spese_Approvate SET Euro = 1.0045 WHERE Cod_Gruppo = 30");
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPubblicoChiusura580(kCorso), 1.26);  // 1.255625
    // The 580 figure is the formatted one: a half cent goes up.
    sql("UPDATE Corsi_Spese_Approvate SET Euro = 0.1 WHERE Cod_Gruppo = 30");
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPubblicoChiusura(kCorso), 0.125);
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPubblicoChiusura580(kCorso), 0.13);
    // An item whose group has no funding flag is left out.
    sql("UPDATE Centri_di_Costo SET Concorre_Fonti = Null WHERE Cod_Gruppo = 30");
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPubblico(kCorso, 2009, 1), 0);
}

TEST_F(PrivateContributionTest, WhetherAGroupIsPrivate) {
    EXPECT_TRUE(LeggiConcorreFonti(17));
    EXPECT_FALSE(LeggiConcorreFonti(30));
    gruppo(34, "Null");
    EXPECT_FALSE(LeggiConcorreFonti(34));
    EXPECT_EQ(errorNumberOf([] { LeggiConcorreFonti(99); }), 3021);
}

}  // namespace
