// The deduction amounts of the reported activities and the balance
// instalment of the release-of-balance report: every amount from the
// calculations' routines, "NON DETERMINABILE" never a figure.

#include "ReleaseOfBalanceFixture.h"

#include "calc/DeductionApplication.h"
#include "core/Globals.h"
#include "rendiconto/recognition/ReleaseOfBalanceDeductions.h"

namespace {

using namespace kl::test::fixture;

class ReleaseOfBalanceDeductionsTest : public ReleaseOfBalanceFixture {
protected:
    void SetUp() override {
        // The principal course's two macro-course rows of 10 foreseen
        // trainees x 100 planned hours.
        for (int id : {2001, 2002}) addActivity(id, "M").set("IdCorsoPrincipale", kCorso);
        prepara();
        sql("UPDATE Corsi SET TotOreIter = 100, AllieviPrevisti = 10 WHERE TipoAttivita = 'M'");
    }
    // The deduction of an activity made current, as the window asks it.
    static double decurtazione(int idAttivita) {
        g_IdAttivita = idAttivita;
        return CalcolaImportoDecurtazioni(idAttivita);
    }
};

TEST_F(ReleaseOfBalanceDeductionsTest, TheDeductionOfAnActivityComesFromItsCertifiedAnswers) {
    quotaPubblica(kCorso, 1000);
    EXPECT_DOUBLE_EQ(decurtazione(kCorso), 0);  // no validated characteristic
    caratteristica(kCorso, 1, "S", 30);
    EXPECT_DOUBLE_EQ(decurtazione(kCorso), 0);  // all certified "S"
    caratteristica(kCorso, 2, "N", 90);
    EXPECT_DOUBLE_EQ(decurtazione(kCorso), 100);
    caratteristica(kCorso, 3, "N", 50);
    EXPECT_DOUBLE_EQ(decurtazione(kCorso), 550);
    caratteristica(kCorso, 4, "N");  // no percentage: changes nothing
    EXPECT_DOUBLE_EQ(decurtazione(kCorso), 550);
    caratteristica(kCorso, 5, "");  // an answer missing
    EXPECT_DOUBLE_EQ(decurtazione(kCorso), -1);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ReleaseOfBalanceDeductionsTest, WithTheTraineeDeductionTheHourTotalsMustBeDeterminable) {
    g_DecurtazioneAllievi = true;
    quotaPubblica(kCorso, 1000);
    caratteristica(kCorso, 1, "N", 90);
    // The two reported courses: 8 recognised trainees (5 + 3) x 90 hours.
    sql("UPDATE Corsi SET RiconOre = 90, RiconAllM = 5, RiconAllF = 3 WHERE IdAttivita IN (1001, 1002)");
    EXPECT_DOUBLE_EQ(decurtazione(kCorso), 100);
    EXPECT_EQ(Monte_Ore_18, 2000);
    EXPECT_EQ(Monte_Ore_60, 1440);
    // A reported course without its recognised hours: not determinable.
    sql("UPDATE Corsi SET RiconOre = Null WHERE IdAttivita = 1002");
    EXPECT_DOUBLE_EQ(decurtazione(kCorso), -1);
}

TEST_F(ReleaseOfBalanceDeductionsTest, StoredAmountsAreUpToDateWithinOneCent) {
    caratteristica(kCorso, 1, "N", 90);
    // The merged course has never been shown: its amount is still Null.
    sql("UPDATE Corsi SET ImportoDecurtazioni = 0 WHERE IdAttivita = 1001");
    EXPECT_FALSE(DecurtazioniAttivitaAggiornate());
    const struct {
        double quota;        // the course's public quota (deduction 10 %)
        const char* stored;  // its stored amount
        bool aggiornata;
    } casi[] = {{1000.04, "100", true},
                {1000.2, "100", false},
                {1000, "100", true},
                {1000, "Null", false},
                // 90.01 against 90.00 and 90.03 against 90.04: a cent apart,
                // more than 0.01 in binary.
                {900.1, "90", true},
                {900.3, "90.04", true},
                {900.2, "90", false},
                {900.3, "90.05", false}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.quota);
        quotaPubblica(kCorso, k.quota);
        sql(QStringLiteral("UPDATE Corsi SET ImportoDecurtazioni = %1 WHERE IdAttivita = 1001").arg(k.stored));
        sql("UPDATE Corsi SET ImportoDecurtazioni = 0 WHERE IdAttivita = 1002");
        EXPECT_EQ(DecurtazioniAttivitaAggiornate(), k.aggiornata);
    }
    MemorizzaImportoDecurtazioni(kCorso, 100.004);
    EXPECT_EQ(importoMemorizzato(kCorso), "100");
    MemorizzaImportoDecurtazioni(kCorso, 12.345);
    EXPECT_EQ(importoMemorizzato(kCorso), "12,34");  // half to even
    MemorizzaImportoDecurtazioni(kCorso, std::nullopt);
    EXPECT_EQ(importoMemorizzato(kCorso), "<null>");
}

TEST_F(ReleaseOfBalanceDeductionsTest, ClientCompaniesAreHandledUnlessOnlyPathThreeCoursesAreOpen) {
    sql("UPDATE Corsi SET CommittentiGestitiRicon = 'S'");
    EXPECT_TRUE(CommittentiGestitiRicon_Prat());
    sql("UPDATE Corsi SET CommittentiGestitiRicon = 'N', CodPercorso = 3 WHERE IdAttivita = 1002");
    EXPECT_TRUE(CommittentiGestitiRicon_Prat());
    sql("UPDATE Corsi SET CommittentiGestitiRicon = Null WHERE IdAttivita = 1001");
    EXPECT_TRUE(CommittentiGestitiRicon_Prat());
    sql("UPDATE Corsi SET CommittentiGestitiRicon = 'N', CodPercorso = Null WHERE IdAttivita = 1003");
    EXPECT_FALSE(CommittentiGestitiRicon_Prat());
}

TEST_F(ReleaseOfBalanceDeductionsTest, TheBalanceIsThePublicShareLessDeductionsAndPaidInstalments) {
    caratteristica(kCorso, 1, "N", 90);  // 1.000,00 of 10.000,00
    rata("A", 1, 6000, "03/15/2010");
    rata("A", 2, 2000, "06/15/2010");
    rata("S", 1, 4000, "");  // without mandate date: not paid
    const struct {
        const char* caso;
        QString prima;  // SQL run before the balance
        QString saldo;
    } casi[] = {
        {"public share less deductions less paid", "", "6.000,00"},
        {"an activity not reported is not counted", "UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1002",
         "1.000,00"},
        {"nor one without approved expenses",
         "UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1002; DELETE * FROM Corsi_Spese_Approvate WHERE "
         "IdAttivita = 1002",
         "1.000,00"},
        {"nor one of a type outside the final report: a negative balance keeps its minus",
         "UPDATE Corsi SET TipoAttivita = 'P' WHERE IdAttivita = 1001", "-8.000,00"},
        {"no activity gives minus the paid", "UPDATE Corsi SET Rendicontato = 'N'", "-8.000,00"},
        {"nothing paid, no activity", "DELETE * FROM Pratica_Rata", "0,00"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        for (const QString& istruzione : k.prima.split("; ", Qt::SkipEmptyParts)) sql(istruzione);
        g_IdAttivita = 4242;
        EXPECT_EQ(Calc_RataSaldo(), k.saldo);
        EXPECT_EQ(g_IdAttivita, 4242);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ReleaseOfBalanceDeductionsTest, AnUndeterminableStepMakesTheBalanceNonDeterminabile) {
    rata("A", 1, 6000, "03/15/2010");
    g_IdAttivita = 4242;
    // The second of the three activities has a characteristic without its
    // answer and no province deducts anything: only its own deduction
    // cannot be determined.
    caratteristica(kCorsoAccorpato, 1, "");
    EXPECT_EQ(Calc_RataSaldo(), kNonDeterminabile);
    EXPECT_EQ(g_IdAttivita, 4242);
    sql("UPDATE Caratteristiche SET RispostaCertificata = 'S'");
    EXPECT_EQ(Calc_RataSaldo(), "9.000,00");

    // An uncertified characteristic where the province deducts: not
    // determinable however the amounts stand.
    caratteristica(kIntervento, 2, "", 10);
    EXPECT_EQ(Calc_RataSaldo(), kNonDeterminabile);
    sql("UPDATE Caratteristiche SET RispostaCertificata = 'N' WHERE CodCaratteristica = 2");
    EXPECT_EQ(Calc_RataSaldo(), "9.000,00");  // 10 % of the intervention's 0,00

    // The dossier manages client companies and one course's are not handled.
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql("UPDATE Corsi SET CommittentiGestitiRicon = 'S'");
    sql("UPDATE Corsi SET CommittentiGestitiRicon = 'N' WHERE IdAttivita = 1003");
    EXPECT_EQ(Calc_RataSaldo(), kNonDeterminabile);
    EXPECT_EQ(g_IdAttivita, 4242);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ReleaseOfBalanceDeductionsTest, AStepThatAlwaysFailsEndsAfterTheBound) {
    sql("DROP TABLE Pratica_Rata");
    for (int i = 0; i < kTentativiRataSaldo; ++i)
        dialogs.expectMessageContaining("Errore in Form.DatiVerbale::Calc_RataSaldo :")
            .withTitle("ERRORE")
            .withIcon(kl::Icon::Critical);
    g_IdAttivita = 4242;
    EXPECT_EQ(Calc_RataSaldo(), kNonDeterminabile);
    EXPECT_EQ(g_IdAttivita, 4242);
    dialogs.verify();
}

}  // namespace
