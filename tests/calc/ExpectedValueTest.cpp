#include "calc/ExpectedValue.h"

#include "CalcFixture.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"

#include <QFile>

namespace {

// Activity 3500 and the items of groups 40 to 42, whose flags each test
// sets: voceVA(group, item, Concorre_Valore_Atteso, Concorre_Totale_Ore,
// approved value).
class ExpectedValueTest : public CalcFixture {
protected:
    static constexpr int kAttivita = 3500;
    void SetUp() override {
        CalcFixture::SetUp();
        corso(kAttivita, "C", 0, 0, 200, 18);
        for (int g : {40, 41, 42}) gruppo(g, "N");
    }
    void voceVA(int gruppo, int spesa, const QString& va, const QString& ore, const QString& valore, int stato = 18) {
        if (value(QStringLiteral("SELECT Count(*) FROM Centri_di_Costo_Spese WHERE Cod_Gruppo = %1 AND Cod_Spesa = %2")
                      .arg(gruppo)
                      .arg(spesa))
                .integerValue() == 0) {
            voce(gruppo, spesa, "4");
            sql(QStringLiteral("UPDATE Centri_di_Costo_Spese SET Concorre_Valore_Atteso = '%1', Concorre_Totale_Ore "
                               "= '%2' WHERE Cod_Gruppo = %3 AND Cod_Spesa = %4")
                    .arg(va, ore)
                    .arg(gruppo)
                    .arg(spesa));
        }
        approvata(kAttivita, gruppo, spesa, 1, 1, 0, stato, valore);
    }
    kl::Variant preventivo() { return CaricaStampaValoreAttesoPreventivo(kAttivita); }
    void stampaVAVuota() { EXPECT_EQ(number("SELECT Count(*) FROM StampaVA_P"), 0); }
};

TEST_F(ExpectedValueTest, TheValueTheCostCentresAgreeOn) {
    EXPECT_EQ(preventivo(), kl::Variant::null());  // no approved item
    voceVA(40, 1, "N", "N", "20");
    voceVA(40, 2, "N", "N", "20");
    voceVA(40, 3, "N", "N", "20");
    EXPECT_EQ(preventivo(), kl::Variant::fromInteger(20));
    // A group flagged "S" sums its items into one figure: 12 + 8.
    voceVA(41, 1, "S", "N", "12");
    voceVA(41, 2, "N", "N", "8");
    EXPECT_EQ(preventivo(), kl::Variant::fromInteger(20));
    // Two figures that differ: Null.
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 18 WHERE IdAttivita = 3500 AND Cod_Spesa = 3 AND "
        "Cod_Gruppo = 40");
    EXPECT_EQ(preventivo(), kl::Variant::null());
    stampaVAVuota();
}

TEST_F(ExpectedValueTest, ABlockOpensAtTheFirstFlaggedItemOfItsGroup) {
    // 42.1 "N" gives its own 5; 42.2 "S" opens the block with 42.3: 7 + 3.
    voceVA(42, 1, "N", "N", "5");
    voceVA(42, 2, "S", "N", "7");
    voceVA(42, 3, "N", "N", "3");
    EXPECT_EQ(preventivo(), kl::Variant::null());
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 10 WHERE IdAttivita = 3500 AND Cod_Spesa = 1");
    EXPECT_EQ(preventivo(), kl::Variant::fromInteger(10));
    // An empty value inside a block fails, leaving the scratch table empty.
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = Null WHERE IdAttivita = 3500 AND Cod_Spesa = 3");
    EXPECT_EQ(errorNumberOf([this] { preventivo(); }), kl::err::InvalidUseOfNull);
    stampaVAVuota();
    // A block beyond 16 bits overflows.
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 20000 WHERE IdAttivita = 3500 AND Cod_Spesa IN (2, 3)");
    EXPECT_EQ(errorNumberOf([this] { preventivo(); }), kl::err::Overflow);
    stampaVAVuota();
}

TEST_F(ExpectedValueTest, EmptyValuesItem17_1AndTheClosingDeclaration) {
    voceVA(40, 1, "N", "N", "Null");
    voceVA(40, 2, "N", "N", "Null");
    EXPECT_EQ(preventivo(), kl::Variant::fromInteger(0));
    // The value of an item is its lowest stage's.
    sql("DELETE * FROM Corsi_Spese_Approvate WHERE IdAttivita = 3500");
    approvata(kAttivita, 17, 1, 1, 1, 0, 18, "30");
    EXPECT_EQ(preventivo(), kl::Variant::null());  // only item 17-1
    voceVA(40, 1, "N", "N", "25");
    voceVA(40, 1, "N", "N", "99", 30);
    EXPECT_EQ(preventivo(), kl::Variant::fromInteger(25));

    // The closing declaration counts 17-1, any stage, the lowest year.
    dichiarata(kAttivita, 2009, 99, 40, 1, "30", "0");
    dichiarata(kAttivita, 2010, 99, 40, 1, "12", "0");
    dichiarata(kAttivita, 2009, 99, 17, 1, "30", "0");
    EXPECT_EQ(CaricaStampaValoreAttesoChiusura(kAttivita), kl::Variant::fromInteger(30));
    // A declared 28.5 is stored in the 16-bit figure as 28 (half to even): two values.
    sql("UPDATE Val_Att_e_Ore SET Val_Att = 28.5 WHERE IdAttivita = 3500 AND Cod_Gruppo = 17");
    EXPECT_EQ(CaricaStampaValoreAttesoChiusura(kAttivita), kl::Variant::null());
    stampaVAVuota();
}

// A print reads the expected value of every activity page: reading it
// commits nothing (a commit waits for the disk), and rows an earlier run
// left in the scratch table go once a reading succeeds.
TEST_F(ExpectedValueTest, ReadingTheValueCommitsNothing) {
    voceVA(40, 1, "N", "N", "20");
    voceVA(41, 1, "S", "N", "12");
    voceVA(41, 2, "N", "N", "8");
    dichiarata(kAttivita, 2009, 99, 40, 1, "30", "0");
    // The header's change counter, which every commit moves.
    const auto commits = [this] {
        QFile file(program.localDatabasePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.read(28).mid(24);
    };
    const QByteArray before = commits();
    EXPECT_EQ(preventivo(), kl::Variant::fromInteger(20));
    EXPECT_EQ(CaricaStampaValoreAttesoChiusura(kAttivita), kl::Variant::fromInteger(30));
    EXPECT_EQ(commits(), before);

    sql("INSERT INTO StampaVA_P (VA) VALUES (7)");
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = Null WHERE IdAttivita = 3500 AND Cod_Gruppo = 41 AND "
        "Cod_Spesa = 1");
    EXPECT_EQ(errorNumberOf([this] { preventivo(); }), kl::err::InvalidUseOfNull);
    EXPECT_EQ(number("SELECT Count(*) FROM StampaVA_P"), 1) << "a failed reading leaves the table as it was";
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 12 WHERE IdAttivita = 3500 AND Cod_Gruppo = 41 AND "
        "Cod_Spesa = 1");
    EXPECT_EQ(preventivo(), kl::Variant::fromInteger(20));
    stampaVAVuota();
}

TEST_F(ExpectedValueTest, TheExpectedNumberOfTrainees) {
    voceVA(40, 1, "S", "S", "14");
    voceVA(40, 2, "S", "S", "11");
    voceVA(41, 1, "S", "N", "9");
    voceVA(41, 2, "N", "N", "50");
    EXPECT_EQ(LeggiVAMassimo("S", kAttivita), 14);
    EXPECT_EQ(LeggiVAMassimo("N", kAttivita), 9);
    EXPECT_EQ(CalcolaAllieviValoreAtteso(kAttivita), 23);
    g_CodDiret = 13;
    EXPECT_EQ(CalcolaAllieviValoreAtteso(kAttivita), 14);
    g_CodDiret = 60;
    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P' WHERE CodDiret = 60 AND AnnGest = "
        "'2009'");
    EXPECT_EQ(CalcolaAllieviValoreAtteso(kAttivita), 0);
    sql("UPDATE Corsi SET TipoAttivita = 'I' WHERE IdAttivita = 3500");
    EXPECT_EQ(CalcolaAllieviValoreAtteso(kAttivita), 18);  // AllieviPrevisti, any directive
    EXPECT_EQ(LeggiVAMassimo("S", 4711), 0);
    sql("UPDATE Corsi SET AllieviPrevisti = Null WHERE IdAttivita = 3500");
    EXPECT_EQ(LeggiAllieviPrevisti(kAttivita), 0);
    EXPECT_EQ(errorNumberOf([] { LeggiAllieviPrevisti(4711); }), 3021);
}

TEST_F(ExpectedValueTest, ThePlannedAndClosingTotals) {
    voceVA(40, 1, "S", "S", "14");
    voceVA(40, 2, "S", "S", "11", 30);
    voceVA(41, 1, "S", "N", "9");
    dichiarata(kAttivita, 2009, 99, 40, 1, "13", "0");
    dichiarata(kAttivita, 2010, 99, 40, 2, "10", "0");
    dichiarata(kAttivita, 2009, 99, 41, 1, "50", "0");
    EXPECT_DOUBLE_EQ(kl::CDbl(ValoreAttesoPreventivo(kAttivita)), 25);
    EXPECT_DOUBLE_EQ(kl::CDbl(ValoreAttesoChiusura(kAttivita)), 23);
    EXPECT_EQ(ValoreAttesoChiusura(kCorso), kl::Variant::fromInteger(0));  // nothing flagged
    // A merged course gives its planned trainees whatever its items hold.
    sql("UPDATE Corsi SET ProgrAccorp = 3 WHERE IdAttivita = 3500");
    EXPECT_EQ(ValoreAttesoPreventivo(kAttivita), kl::Variant::fromByte(18));
    sql("UPDATE Corsi SET AllieviPrevisti = 300 WHERE IdAttivita = 3500");
    EXPECT_EQ(errorNumberOf([] { ValoreAttesoPreventivo(3500); }), kl::err::Overflow);
    EXPECT_EQ(errorNumberOf([] { ValoreAttesoChiusura(4711); }), 3021);
}

}  // namespace
