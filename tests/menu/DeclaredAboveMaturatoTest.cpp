#include "../calc/CalcFixture.h"

#include "calc/PeriodMaturato.h"
#include "core/Globals.h"
#include "menu/DeclaredAboveMaturato.h"
#include "menu/DeclaredTotalChecks.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "support/ProgramEndReset.h"
#include "support/StructureStopMessage.h"

namespace {

// The maturato fixture (course 3001 and its merged courses 3002, 3003 on
// group 30; the fixture dossier's 1001-1003 without declared values, so a
// public maturato of 0), structure "N", reported types C and I.
class DeclaredAboveMaturatoTest : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        // The items whose counting code the calculation does not know.
        sql("DELETE * FROM Val_Att_e_Ore WHERE Cod_Gruppo = 30 AND Cod_Spesa IN (10, 11)");
    }
    ~DeclaredAboveMaturatoTest() override {
        g_Valuta.clear();
        g_StrutturaProgetto.clear();
    }

    // The declared total of an activity for 2009 and a period; "Null"
    // leaves Euro empty.
    void dichiara(int id, int periodo, const QString& euro) {
        sql(QStringLiteral("DELETE * FROM Spese_Sostenute WHERE IdAttivita = %1 AND Quadrimestre = %2")
                .arg(id)
                .arg(periodo));
        sql(QStringLiteral("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Euro) "
                           "VALUES (%1, 2009, %2, 0, %3)")
                .arg(id)
                .arg(periodo)
                .arg(euro));
    }
    static QString importo(double euro) { return QString::number(euro, 'f', 6); }
    // The maturato as the list compares it: cents, halves away from zero.
    static double centesimi(double valore) {
        return kl::Format(kl::Variant::fromDouble(valore), "0.00").replace(',', '.').toDouble();
    }
    static QString euro(double valore) { return "E. " + kl::Format(kl::Variant::fromDouble(valore), "###,###,##0.00"); }
    // The maturato courses become the operator's, as the print and
    // transmission checks select them.
    void operatoreDeiCorsi() { sql("UPDATE Corsi SET GrupOpe = 'A', Operatore = 417 WHERE IdAttivita > 3000"); }
    void chiusura() {
        g_Quadrimestre = "C";
        g_QuadrimestreNum = 99;
    }
};

TEST_F(DeclaredAboveMaturatoTest, AnActivityIsListedWhenItsDeclaredTotalPassesTheRoundedMaturato) {
    const double maturato = centesimi(CalcolaMaturatoPeriodo2(kCorso, 2009, 1, "C"));
    ASSERT_GT(maturato, 0);
    struct Case {
        const char* name;
        QString euro;
        bool listed;
    };
    const Case cases[] = {
        {"equal to the rounded maturato", importo(maturato), false},
        {"half a cent below", importo(maturato - 0.005), false},
        {"less than half a cent above", importo(maturato + 0.004), true},
        {"one cent above", importo(maturato + 0.01), true},
        {"empty", "Null", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dichiara(kCorso, 1, c.euro);
        const QList<QStringList> righe = ElencaDichiaratoSuperioreMaturato();
        if (!c.listed) {
            EXPECT_TRUE(righe.isEmpty());
            continue;
        }
        ASSERT_EQ(righe.size(), 1);
        EXPECT_EQ(righe[0].mid(0, 4), (QStringList{"", "", "0", ""}));
        EXPECT_EQ(righe[0][5], euro(maturato));
        EXPECT_EQ(righe[0][4], euro(c.euro.toDouble()));
    }
    // The closing declaration and another year are not the working period.
    sql("DELETE * FROM Spese_Sostenute");
    dichiara(kCorso, 99, "1000000");
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Euro) VALUES (3001, 2010, 1, 0, "
        "1000000)");
    EXPECT_TRUE(ElencaDichiaratoSuperioreMaturato().isEmpty());
}

TEST_F(DeclaredAboveMaturatoTest, TheClosingPeriodReadsItsOwnRowAndTheRedeterminedMaturato) {
    const double annuale = centesimi(CalcolaMaturatoPeriodo2(kCorso, 2009, 99, "C"));
    const double rideterminato = centesimi(CalcolaMaturatoPeriodo(kCorso, 2009, 99, "C"));
    ASSERT_NE(annuale, rideterminato) << "the fixture must tell the two routines apart";
    chiusura();
    dichiara(kCorso, 1, "1000000");
    dichiara(kCorso, 99, importo(rideterminato));
    EXPECT_TRUE(ElencaDichiaratoSuperioreMaturato().isEmpty());
    dichiara(kCorso, 99, importo(rideterminato + 0.01));
    const QList<QStringList> righe = ElencaDichiaratoSuperioreMaturato();
    ASSERT_EQ(righe.size(), 1);
    EXPECT_EQ(righe[0][5], euro(rideterminato));
}

TEST_F(DeclaredAboveMaturatoTest, OnlyTheDossiersReportedTypesAreConsideredAndEveryOneCountsForProgress) {
    // 1001-1003 have no declared values: any declared total passes their 0.
    dichiara(kl::test::fixture::kCorsoAccorpato, 1, "10");
    dichiara(kl::test::fixture::kIntervento, 1, "20");
    int massimo = -1;
    int passi = 0;
    const AvanzamentoElenco avanzamento{[&](int m) { massimo = m; }, [&] { ++passi; }};
    QList<QStringList> righe = ElencaDichiaratoSuperioreMaturato(avanzamento);
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe[0], (QStringList{"1", "2009", "1", kl::test::fixture::kDenCorsoAccorpato, "E. 10,00", "E. 0,00"}));
    EXPECT_EQ(righe[1], (QStringList{"2", "2009", "0", kl::test::fixture::kDenIntervento, "E. 20,00", "E. 0,00"}));
    EXPECT_EQ(massimo, 6);
    EXPECT_EQ(passi, 6);

    g_TipoAttRendiconto = "( 'I' )";
    righe = ElencaDichiaratoSuperioreMaturato();
    ASSERT_EQ(righe.size(), 1);
    EXPECT_EQ(righe[0][0], "2");

    g_NumPratica = "2009/9999";
    massimo = -1;
    passi = 0;
    EXPECT_TRUE(ElencaDichiaratoSuperioreMaturato(avanzamento).isEmpty());
    EXPECT_EQ(massimo, 1) << "no activity: the maximum is 1";
    EXPECT_EQ(passi, 0);
}

TEST_F(DeclaredAboveMaturatoTest, ALireContextShowsBothAmountsInLireButComparesInEuro) {
    g_Valuta = "LIRE";
    dichiara(kl::test::fixture::kIntervento, 1, "1234.565");
    const QList<QStringList> righe = ElencaDichiaratoSuperioreMaturato();
    ASSERT_EQ(righe.size(), 1);
    // 1234.565 x 1936.27 = 2390451.17...
    EXPECT_EQ(righe[0][4], "L. 2.390.451");
    EXPECT_EQ(righe[0][5], "L. 0");
    EXPECT_EQ(CellaImporto(0.5), "L. 968");  // 968.135
    g_Valuta = "EURO";
    EXPECT_EQ(CellaImporto(1234567.891), "E. 1.234.567,89");
}

TEST_F(DeclaredAboveMaturatoTest, AnUnknownStructureEndsTheProgramBeforeAnyQuery) {
    g_StrutturaProgetto = "X";
    int massimo = -1;
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(ElencaDichiaratoSuperioreMaturato({[&](int m) { massimo = m; }, {}}), kl::ProgramEnded);
    dialogs.verify();
    EXPECT_EQ(massimo, -1);
}

TEST_F(DeclaredAboveMaturatoTest, ThePrintedListLaysEachRowOutInFixedColumns) {
    const QList<QStringList> righe{
        {"1", "2009", "0", "Operatore della ristorazione", "E. 1.234,56", "E. 1.000,00"},
        {"123", "", "12", "Operatore della ristorazione - seconda sede", "E. 5,00", "E. 0,00"},
    };
    const QString fine = "\r\n";
    const auto blanks = [](int n) { return QString(n, ' '); };
    const QString riga1 = blanks(10) + "1 - 2009 -  0   Operatore della ristorazione" + blanks(12) + "  " + blanks(8) +
                          "Tot.Dichiar. E. 1.234,56 " + blanks(9) + "Tot.Matur.Ann. E. 1.000,00";
    // An empty year fills its column; an odd fill widens the merge column.
    const QString riga2 = blanks(8) + "123 -      -  12   Operatore della ristorazione - second...  " + blanks(12) +
                          "Tot.Dichiar. E. 5,00 " + blanks(13) + "Tot.Matur.Ann. E. 0,00";
    EXPECT_EQ(TestoStampaDichiaratoSuperioreMaturato(righe, false),
              "ATTENZIONE: per le seguenti attività formative è stato dichiarato un Totale Spese Sostenute "
              "(calcolato su tutti i quadrimestri " +
                  fine +
                  "gestiti) superiore al Totale Maturato Pubblico sull'intero anno. Questa situazione potrebbe non "
                  "essere corretta." +
                  fine + fine + riga1 + fine + riga2 + fine);
    const QString chiusa = TestoStampaDichiaratoSuperioreMaturato(righe.mid(0, 1), true);
    EXPECT_TRUE(chiusa.contains("gestiti) superiore al Totale Maturato Pubblico Rideterminato. Questa situazione"));
    EXPECT_TRUE(chiusa.endsWith(blanks(9) + "Tot.Matur.Rid. E. 1.000,00" + fine));
    // No rows: the heading alone.
    EXPECT_TRUE(TestoStampaDichiaratoSuperioreMaturato({}, false).endsWith("corretta.\r\n\r\n"));
}

TEST(DeclaredAboveMaturatoTexts, CaptionWarningAndHeaderFollowThePeriod) {
    EXPECT_EQ(TitoloDichiaratoSuperioreMaturato(true),
              "CONTROLLO ANOMALIE: Tot. Dichiarato > Tot. Maturato Pubblico Rideterminato");
    EXPECT_EQ(TitoloDichiaratoSuperioreMaturato(false),
              "CONTROLLO ANOMALIE: Tot. Dichiarato > Tot. Maturato Pubblico Annuale");
    EXPECT_EQ(AvvisoDichiaratoSuperioreMaturato(true),
              "ATTENZIONE: per le seguenti attività formative è stato dichiarato un Totale Spese Sostenute superiore "
              "al Totale Maturato Pubblico Rideterminato. Questa situazione potrebbe non essere corretta.");
    EXPECT_EQ(AvvisoDichiaratoSuperioreMaturato(false),
              "ATTENZIONE: per le seguenti attività formative è stato dichiarato un Totale Spese Sostenute superiore "
              "al Totale Maturato Pubblico sull'intero anno. Questa situazione potrebbe non essere corretta.");
    EXPECT_EQ(IntestazioneMaturato(true), "Tot. Maturato Pubblico Rideterminato");
    EXPECT_EQ(IntestazioneMaturato(false), "Tot. Maturato Pubblico Annuale");
}

// The print and transmission checks' yes/no question, over the activities
// that count for the structure rather than the reported types.
TEST_F(DeclaredAboveMaturatoTest, TheChecksQuestionLooksAtTheActivitiesOfTheStructure) {
    operatoreDeiCorsi();
    g_StrutturaProgetto = "N";
    const double maturato = kl::roundHalfEven(CalcolaMaturatoPeriodo2(kCorso, 2009, 1, "C"), 2);
    ASSERT_GT(maturato, 0);
    dichiara(kCorso, 1, importo(maturato));
    EXPECT_FALSE(EsisteDichiaratoSuperioreMaturato()) << "equal to the rounded maturato";
    dichiara(kCorso, 1, importo(maturato + 0.01));
    EXPECT_TRUE(EsisteDichiaratoSuperioreMaturato()) << "one cent above";

    // Under "N" the merged courses do not count, under "S" only they and the
    // interventions do.
    dichiara(kCorso, 1, "0");
    dichiara(kAccorpato1, 1, "1000000");
    EXPECT_FALSE(EsisteDichiaratoSuperioreMaturato());
    g_StrutturaProgetto = "S";
    EXPECT_TRUE(EsisteDichiaratoSuperioreMaturato());
    dichiara(kAccorpato1, 1, "0");
    dichiara(kCorso, 1, "1000000");
    EXPECT_FALSE(EsisteDichiaratoSuperioreMaturato());
    dichiara(kl::test::fixture::kIntervento, 1, "0.01");
    EXPECT_TRUE(EsisteDichiaratoSuperioreMaturato());
    dichiara(kl::test::fixture::kIntervento, 1, "0");

    // An L2 directive with project operations: every course, merged or not.
    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P'");
    EXPECT_TRUE(EsisteDichiaratoSuperioreMaturato()) << "the principal course counts, even under \"S\"";
    dichiara(kCorso, 1, "0");
    dichiara(kl::test::fixture::kIntervento, 1, "1000000");
    EXPECT_FALSE(EsisteDichiaratoSuperioreMaturato()) << "interventions are no courses";
}

TEST_F(DeclaredAboveMaturatoTest, TheClosingQuestionUsesPeriod99AndTheRedeterminedMaturato) {
    operatoreDeiCorsi();
    g_StrutturaProgetto = "N";
    const double rideterminato = kl::roundHalfEven(CalcolaMaturatoPeriodo(kCorso, 2009, 99, "C"), 2);
    chiusura();
    dichiara(kCorso, 1, "1000000");
    dichiara(kCorso, 99, importo(rideterminato));
    EXPECT_FALSE(EsisteDichiaratoSuperioreMaturato());
    dichiara(kCorso, 99, importo(rideterminato + 0.01));
    EXPECT_TRUE(EsisteDichiaratoSuperioreMaturato());
}

TEST_F(DeclaredAboveMaturatoTest, AnActivityWithoutMaturatoAndTheRetiredHoursCheck) {
    g_StrutturaProgetto = "N";
    EXPECT_TRUE(EsisteAttivitaSenzaMaturato()) << "1001 and 1003 have no declared values";
    g_NumPratica = "2009/9999";
    EXPECT_FALSE(EsisteAttivitaSenzaMaturato()) << "no activity";
    g_StrutturaProgetto = "X";
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(EsisteAttivitaSenzaMaturato(), kl::ProgramEnded);
    dialogs.verify();
    kl::test::forgetProgramEnd();

    dialogs.expectMessage("Ore_CDS_Supera: non piu' utilizzato.");
    EXPECT_THROW(Ore_CDS_Supera(), kl::ProgramEnded);
}

}  // namespace
