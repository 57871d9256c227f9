#include "calc/PrivateContribution.h"
#include "calc/PublicMaturato.h"

#include "CalcFixture.h"
#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/StatementFailure.h"
#include "platform/ui/RunMode.h"

#include <functional>
#include <optional>
#include <vector>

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
    // The private approval as the set-up leaves it: 17.2 alone.
    void ripristina() {
        sql("DELETE * FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 17");
        approvata(kCorso, 17, 2, 0, 1000, 0, 18, "12");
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
    // closing calculator fails, its 580 twin reports and fails too.
    codice(15);
    EXPECT_DOUBLE_EQ(CalcolaContributoPrivato(kCorso, 1, 2009), 0);
    EXPECT_EQ(errorNumberOf([] { CalcolaContrPrivato(3001); }), 3021);
    dialogs.expectMessageContaining("3021 - ");
    EXPECT_EQ(errorNumberOf([] { CalcolaContrPrivato580(3001); }), 3021);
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

// A public maturato that cannot be read is told (the 580 figure only in
// the "DEBUG" run mode) and reaches the caller; so does the private
// contribution that rests on it: neither is a 0 for the caller to write.
TEST_F(PrivateContributionTest, APublicMaturatoThatCannotBeReadIsToldAndStopsTheCaller) {
    const QString pubblico = "Maturato pubblico (CaricaMaturatoQ) - 3035 - Risorse di sistema esaurite.";
    struct Caso {
        const char* nome;
        QString modo;
        std::function<void()> calcola;
        QStringList messaggi;
    };
    const std::vector<Caso> casi{
        {"period", "", [] { CalcolaMaturatoPubblico(3001, 2009, 1); }, {pubblico}},
        {"closing", "", [] { CalcolaMaturatoPubblicoChiusura(3001); }, {pubblico}},
        {"closing 580", "", [] { CalcolaMaturatoPubblicoChiusura580(3001); }, {}},
        {"closing 580, debug", "DEBUG", [] { CalcolaMaturatoPubblicoChiusura580(3001); }, {pubblico}},
        {"private contribution of the period", "", [] { CalcolaContributoPrivato(3001, 1, 2009); }, {pubblico}},
        {"private contribution 580", "", [] { CalcolaContrPrivato580(3001); }, {"3035 - Risorse di sistema esaurite."}},
    };
    codice(15);
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        g_ModoEsecuzione = caso.modo;
        for (const QString& m : caso.messaggi) dialogs.expectMessage(m);
        kl::db::StatementFailure guasto("\"Centri_di_Costo\" AS \"D\"");
        EXPECT_EQ(errorNumberOf(caso.calcola), 3035);
        EXPECT_TRUE(guasto.fired());
        dialogs.verify();
    }
}

// The older window's re-determined contribution: every approved row of
// group 17 by its rule, each valued on the funding row (17.2: 12 trainees,
// 1000 euro) whatever its own approval; public approved total 360.
TEST_F(PrivateContributionTest, TheRedeterminedContributionByTheFundingRow) {
    struct Caso {
        const char* nome;
        int codice;
        const char* allievi;
        std::optional<double> pubblico;
        const char* sql;
        double atteso;
    };
    for (const Caso& c : {
             Caso{"14: 6 / 12 x 1000", 14, "6", std::nullopt, nullptr, 500},
             Caso{"14 with no trainees", 14, "0", std::nullopt, nullptr, 0},
             Caso{"14 rounded half to even", 14, "1", std::nullopt,
                  "UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 8, TotEuro = 9 WHERE Cod_Gruppo = 17", 1.12},
             Caso{"15: 120 / 360 x 1000", 15, "", 120, nullptr, 333.33},
             Caso{"15 without a public total", 15, "", std::nullopt, nullptr, 0},
             Caso{"99 unrounded", 99, "", std::nullopt,
                  "UPDATE Corsi_Spese_Approvate SET TotEuro = 1000.005 WHERE Cod_Gruppo = 17", 1000.005},
             Caso{"another code", 98, "", 120, nullptr, 0},
             // 17.3 by trainees on the funding row (its own would give 600).
             Caso{"17.3 always by trainees", 99, "6", std::nullopt,
                  "INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
                  "Allievi_Valore, TotEuro) VALUES (3001, 17, 3, 18, 6, 600)",
                  1500},
             Caso{"two approved rows add twice", 14, "6", std::nullopt,
                  "INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
                  "Allievi_Valore, TotEuro) VALUES (3001, 17, 2, 30, 1, 1)",
                  1000},
             Caso{"no approved row of group 17", 99, "", std::nullopt,
                  "DELETE * FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 17", 0},
         }) {
        SCOPED_TRACE(c.nome);
        ripristina();
        codice(c.codice);
        if (c.sql) sql(QString::fromLatin1(c.sql));
        EXPECT_DOUBLE_EQ(CalcolaContrPrivatoRideterminato(kCorso, QString::fromLatin1(c.allievi), c.pubblico),
                         c.atteso);
    }
}

// What the older window's maturato load traps and tells; item 17.1 under
// code 14 ends the program, or goes by rule 15 with the command line
// "DEBUG".
TEST_F(PrivateContributionTest, TheRedeterminedContributionsFailures) {
    const auto numero = [](const char* allievi, std::optional<double> pubblico = std::nullopt) {
        return errorNumberOf([=] { CalcolaContrPrivatoRideterminato(3001, QString::fromLatin1(allievi), pubblico); });
    };
    approvata(kCorso, 17, 1, 0, 1000, 0, 18, "12");
    codice(14);
    dialogs
        .expectMessage(
            "Per l'attività selezionata il codice conteggio contributo privato è errato.\r\nNon è possibile "
            "proseguire nell'utilizzo dell'applicativo.")
        .withTitle("Parametri errati nel codice conteggio contributo privato.")
        .withIcon(kl::Icon::Critical);
    EXPECT_THROW(CalcolaContrPrivatoRideterminato(kCorso, "6", 120), kl::ProgramEnded);
    dialogs.verify();
    kl::forgetProgramEnd();
    kl::setRawCommandLine("DEBUG");
    // 17.1 by rule 15 (333.33), 17.2 by trainees (500).
    EXPECT_DOUBLE_EQ(CalcolaContrPrivatoRideterminato(kCorso, "6", 120), 833.33);
    kl::setRawCommandLine(QString());
    sql("DELETE * FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 17 AND Cod_Spesa = 1");

    codice(14);
    EXPECT_EQ(numero(""), kl::err::TypeMismatch);
    EXPECT_EQ(numero("due"), kl::err::TypeMismatch);
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 0 WHERE Cod_Gruppo = 17");
    EXPECT_EQ(numero("3"), kl::err::DivisionByZero);
    codice(15);
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 0 WHERE Cod_Gruppo = 30");
    EXPECT_EQ(numero("", 120), kl::err::DivisionByZero);
    sql("DELETE * FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 30");
    EXPECT_EQ(numero("", 120), kl::err::InvalidUseOfNull) << "no public approved row";
    // The funding row is read only where a rule needs it.
    sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N' WHERE Cod_Gruppo = 17");
    EXPECT_EQ(numero("", 120), 3021);
    codice(14);
    EXPECT_EQ(numero("0"), 0) << "no trainees: nothing read";
}

TEST_F(PrivateContributionTest, WhetherAGroupIsPrivate) {
    EXPECT_TRUE(LeggiConcorreFonti(17));
    EXPECT_FALSE(LeggiConcorreFonti(30));
    gruppo(34, "Null");
    EXPECT_FALSE(LeggiConcorreFonti(34));
    EXPECT_EQ(errorNumberOf([] { LeggiConcorreFonti(99); }), 3021);
}

}  // namespace
