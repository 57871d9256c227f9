#include "../calc/CalcFixture.h"

#include "core/Globals.h"
#include "declaration/PrivateContribution.h"
#include "platform/base/EndProgram.h"
#include "platform/ui/RunMode.h"

using namespace dichiarazione;

namespace {

const QString kTitolo = QStringLiteral("Parametri di calcolo della spesa privata non coerenti");

// The course 3001 of the maturato fixture declaring private items of group
// 17 in its work copy; its approved public total (groups counting in the
// calculation, outside the funding sources) is 11 x 1000 euro.
class DeclarationPrivateContributionTest : public CalcFixture {
public:
    using CalcFixture::dichiarata;

    void SetUp() override {
        CalcFixture::SetUp();
        g_IdAttivita = kCorso;
        g_AnnoSolare = "2009";
        g_QuadrimestreNum = 1;
        sql("DELETE * FROM Val_Att_e_Ore_Provvi");
    }
    void privata(int spesa, const char* valAtt, double totEuro, const char* allieviValore = "15") {
        approvata(kCorso, 17, spesa, 0, totEuro, 0, 18, QLatin1String(allieviValore));
        dichiarata(kCorso, 2009, 1, 17, spesa, QLatin1String(valAtt), "Null", "Val_Att_e_Ore_Provvi");
    }
    void codice(int c) {
        sql(QStringLiteral("UPDATE Corsi SET ConteggioContrPrivato = %1 WHERE IdAttivita = 3001").arg(c));
    }

    // The window's side of code 15: the maturato tab's euro total, and how
    // often it was recomputed.
    std::optional<double> calcola() {
        return CalcolaContributoPrivatoDichiarazione({[this] { ++ricalcoli; }, [this] { return maturatoQE; }});
    }
    QString maturatoQE = QStringLiteral("5.500,00");
    int ricalcoli = 0;
};

TEST_F(DeclarationPrivateContributionTest, EachItemByItsCountingCode) {
    struct Case {
        const char* name;
        int codice;
        std::function<void(DeclarationPrivateContributionTest&)> items;
        double expected;
    };
    const Case cases[] = {
        // 12 / 15 x 1000, whatever the activity's code.
        {"17-3 always by 14", 15, [](auto& t) { t.privata(3, "12", 1000); }, 800},
        {"17-4 to the even cent", 99, [](auto& t) { t.privata(4, "1", 1, "8"); }, 0.12},
        {"14 with an empty value", 14, [](auto& t) { t.privata(2, "Null", 1000); }, 0},
        // 5500 / 11000 x 500.
        {"15 in proportion", 15, [](auto& t) { t.privata(2, "0", 500); }, 250},
        {"15 capped at the approved public total", 15,
         [](auto& t) {
             t.maturatoQE = "20.000,00";
             t.privata(2, "0", 500);
         },
         500},
        {"15 with the maturato box empty ends at 0", 15,
         [](auto& t) {
             t.maturatoQE = "";
             t.privata(3, "12", 1000);
             t.privata(5, "0", 500);
         },
         0},
        {"99 adds each approved amount", 99,
         [](auto& t) {
             t.privata(2, "0", 500);
             t.privata(5, "0", 250.5);
         },
         750.5},
        {"another code adds nothing", 77, [](auto& t) { t.privata(2, "3", 500); }, 0},
        {"an item without its approved row adds nothing", 99,
         [](auto& t) { t.dichiarata(3001, 2009, 1, 17, 9, "1", "1", "Val_Att_e_Ore_Provvi"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE * FROM Val_Att_e_Ore_Provvi");
        sql("DELETE * FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 17");
        maturatoQE = "5.500,00";
        codice(c.codice);
        c.items(*this);
        const std::optional<double> importo = calcola();
        ASSERT_TRUE(importo.has_value());
        EXPECT_DOUBLE_EQ(*importo, c.expected);
        EXPECT_TRUE(dialogs.shown().empty());
    }
    // No declaration row of the period: the maturato is read as the tab
    // shows it; with the row it is recomputed first.
    EXPECT_EQ(ricalcoli, 0);
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre) VALUES (3001, 2009, 1)");
    sql("DELETE * FROM Val_Att_e_Ore_Provvi");
    codice(15);
    privata(2, "0", 500);
    privata(5, "0", 500);
    EXPECT_DOUBLE_EQ(*calcola(), 500);
    EXPECT_EQ(ricalcoli, 2);
}

TEST_F(DeclarationPrivateContributionTest, Code14OnItem17_1EndsTheProgramOutsideDebug) {
    codice(14);
    privata(1, "2", 1000);
    dialogs
        .expectMessage(
            "Il codice conteggio del contributo privato (14) non è appropriato per la spesa 17-1. \r\nè possibile "
            "provare ad aggiornare la pratica riscaricandola dal menù principale.\r\nSe il problema persiste "
            "contattare l'assistenza tecnica riportando questo messaggio.")
        .withTitle(kTitolo)
        .withIcon(kl::Icon::Information);
    dialogs.expectMessage("E' necessario terminare l'esecuzione del programma.");
    EXPECT_THROW(calcola(), kl::ProgramEnded);
    dialogs.verify();

    // In the "DEBUG" run mode it goes by 15, silently: 5500 / 11000 x 1000.
    g_ModoEsecuzione = "DEBUG";
    EXPECT_DOUBLE_EQ(*calcola(), 500);
    EXPECT_EQ(dialogs.shown().size(), 2u);
}

TEST_F(DeclarationPrivateContributionTest, AZeroDivisorShowsWhatIsMissingAndGivesNoAmount) {
    codice(15);
    privata(3, "12", 1000, "0");
    dialogs
        .expectMessage(
            "Non è possibile calcolare l'importo privato rideterminato dell'attività 3001 per la spesa "
            "17-3: il valore allievi approvato è 0.\r\nVerificare i dati approvati della pratica.")
        .withTitle(kTitolo);
    EXPECT_FALSE(calcola().has_value());
    dialogs.verify();

    sql("DELETE * FROM Val_Att_e_Ore_Provvi");
    privata(2, "0", 500);
    sql("UPDATE Centri_di_Costo SET Concorre_Calcolo = 'N'");
    dialogs
        .expectMessage(
            "Non è possibile calcolare l'importo privato rideterminato dell'attività 3001 per la spesa "
            "17-2: il totale pubblico approvato è 0.\r\nVerificare i dati approvati della pratica.")
        .withTitle(kTitolo);
    EXPECT_FALSE(calcola().has_value());
    dialogs.verify();
}

}  // namespace

namespace {

TEST_F(DeclarationPrivateContributionTest, WhetherTheActivityHasAPrivateContribution) {
    gruppo(10, "S");
    g_CodDiret = 60;
    g_AnnGest = "2009";
    // Only public items approved.
    EXPECT_FALSE(AttivitaConContributoPrivato());
    // An approved item of group 10 never counts: the group leaves the
    // funding sources at every call.
    approvata(kCorso, 10, 1, 0, 100);
    EXPECT_FALSE(AttivitaConContributoPrivato());
    EXPECT_EQ(rows("SELECT Concorre_Fonti FROM Centri_di_Costo WHERE Cod_Gruppo = 10"), QStringList{"N"});
    approvata(kCorso, 17, 2, 0, 100);
    EXPECT_TRUE(AttivitaConContributoPrivato());
    // Never under directive 4 of 2013, whose group 10 is still taken out.
    sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S' WHERE Cod_Gruppo = 10");
    g_CodDiret = 4;
    g_AnnGest = "2013";
    EXPECT_FALSE(AttivitaConContributoPrivato());
    EXPECT_EQ(rows("SELECT Concorre_Fonti FROM Centri_di_Costo WHERE Cod_Gruppo = 10"), QStringList{"N"});
    g_CodDiret = 60;
    g_AnnGest = "2009";
}

}  // namespace
