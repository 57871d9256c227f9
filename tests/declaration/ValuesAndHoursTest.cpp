#include "DeclarationFixture.h"

#include "calc/MaturatoGridTable.h"
#include "declaration/ValuesAndHours.h"
#include "platform/base/AppError.h"

using namespace kl::test;
using namespace dichiarazione;

namespace {

class ValuesAndHoursTest : public DeclarationFixture {
protected:
    void SetUp() override {
        build();
        period("1");
        activity(fixture::kCorso, "CORSO PRINCIPALE");
    }
    // A work row of the period: value and hours ("Null" for none).
    void work(int gruppo, int spesa, const char* valAtt, const char* ore, int id = fixture::kCorso) {
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                           "Cod_Spesa, Val_Att, Ore) VALUES (%1, 2009, %2, %3, %4, %5, %6)")
                .arg(id)
                .arg(g_QuadrimestreNum)
                .arg(gruppo)
                .arg(spesa)
                .arg(QLatin1String(valAtt), QLatin1String(ore)));
    }
    QStringList workRows(const char* colonna) {
        return rows(QStringLiteral("SELECT Cod_Gruppo & '.' & Cod_Spesa, %1 FROM Val_Att_e_Ore_Provvi ORDER BY "
                                   "Cod_Gruppo, Cod_Spesa")
                        .arg(QLatin1String(colonna)));
    }
};

// 16.1 counts in the total hours, 10.1 does not: 16.1 is recomputed
// first, so 10.1 takes its new hours; the edited item keeps its own.
TEST_F(ValuesAndHoursTest, TheDerivedHoursFollowTheEditedItem) {
    sql("INSERT INTO Centri_di_Costo_Spese (Cod_Gruppo, Cod_Spesa, Descrizione, Descr_Breve, Concorre_Totale_Ore) "
        "VALUES (16, 1, 'Voce 16', 'V16', 'S')");
    sql("INSERT INTO Centri_di_Costo_Spese (Cod_Gruppo, Cod_Spesa, Descrizione, Descr_Breve, Concorre_Totale_Ore) "
        "VALUES (10, 1, 'Reddito allievi', 'Reddito', 'N')");
    struct Caso {
        int gruppo, spesa;
        QStringList ore;
    };
    for (const Caso& caso : {Caso{2, 1, {"2.1|100", "2.2|<null>", "4.1|999", "10.1|225", "16.1|125"}},
                             Caso{10, 1, {"2.1|100", "2.2|<null>", "4.1|999", "10.1|7", "16.1|125"}},
                             Caso{16, 1, {"2.1|100", "2.2|<null>", "4.1|999", "10.1|125", "16.1|25"}}}) {
        SCOPED_TRACE(caso.gruppo);
        sql("DELETE * FROM Val_Att_e_Ore_Provvi");
        work(2, 1, "1", "100");
        work(2, 2, "1", "Null");
        work(4, 1, "1", "999");
        work(10, 1, "1", "7");
        work(16, 1, "1", "25");
        work(16, 1, "1", "3000", fixture::kCorsoAccorpato);  // another activity: not counted
        AggiornaOreVociDerivate(caso.gruppo, caso.spesa);
        QStringList ore = workRows("Ore");
        ore.removeAll("16.1|3000");
        EXPECT_EQ(ore, caso.ore);
    }

    // Without the derived items' rows nothing is added.
    sql("DELETE * FROM Val_Att_e_Ore_Provvi");
    work(2, 1, "1", "100");
    AggiornaOreVociDerivate(2, 1);
    EXPECT_EQ(workRows("Ore"), QStringList{"2.1|100"});
}

TEST_F(ValuesAndHoursTest, TheApprovedValuesAreCopiedByKind) {
    const QString allievi = QString::number(number("SELECT AllieviPrevisti FROM Corsi WHERE IdAttivita = 1001"));
    sql("UPDATE Centri_di_Costo SET Concorre_Calcolo = Null WHERE Cod_Gruppo = 5");
    auto riempi = [&](const char* valore) {
        sql("DELETE * FROM Val_Att_e_Ore_Provvi");
        for (auto [g, s] : {std::pair{2, 1}, std::pair{2, 2}, std::pair{4, 1}, std::pair{5, 1}})
            work(g, s, valore, "8");
    };
    // A principal course takes every group not excluded (an unmarked one
    // too); the hours stay. A row that differed marks the declaration.
    riempi("3");
    EXPECT_TRUE(CopiaValAttIstruttoria());
    EXPECT_EQ(workRows("Val_Att & '/' & Ore"), (QStringList{"2.1|0/8", "2.2|0/8", "4.1|" + allievi + "/8", "5.1|3/8"}));
    // Copied again: the same values, nothing marked.
    EXPECT_FALSE(CopiaValAttIstruttoria());
    // One empty value marks it, even with every other row equal.
    sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = Null WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
    EXPECT_TRUE(CopiaValAttIstruttoria());

    // A merged course takes only the groups that count ("S").
    activity(fixture::kCorso, "CORSO ACCORPATO");
    riempi("3");
    EXPECT_TRUE(CopiaValAttIstruttoria());
    EXPECT_EQ(workRows("Val_Att"), (QStringList{"2.1|0", "2.2|0", "4.1|" + allievi, "5.1|3"}));

    // A kind without its item selection copies nothing.
    activity(fixture::kCorso, "PROGETTOtipo82");
    riempi("3");
    EXPECT_FALSE(CopiaValAttIstruttoria());
    EXPECT_EQ(workRows("Val_Att"), (QStringList{"2.1|3", "2.2|3", "4.1|3", "5.1|3"}));
}

TEST_F(ValuesAndHoursTest, TheDeletionIsRefusedWhileAMergedCourseOrAnInterventionIsDeclared) {
    // The merged course declared in another period only: allowed.
    declare(fixture::kCorsoAccorpato, 2009, 2);
    EXPECT_EQ(RifiutoCancellazionePeriodo(), std::nullopt);
    declare(fixture::kCorsoAccorpato);
    EXPECT_EQ(RifiutoCancellazionePeriodo(),
              "Il presente corso è un principale con uno o più accorpati per i quali è già stata effettuata la "
              "dichiarazione costi per il quadrimestre selezionato. \r\nPer poter cancellare i dati dichiarati, "
              "occorre prima cancellare quelli di tutti i suoi accorpati.");
    // A project course does not look at merged courses.
    activity(fixture::kCorso, "CORSO DI PROGETTO");
    EXPECT_EQ(RifiutoCancellazionePeriodo(), std::nullopt);

    const QString intervento =
        "Il presente corso presenta un intervento handicap ad esso collegato e per il quale è già stata effettuata "
        "la dichiarazione costi. \r\nPer poter cancellare i dati dichiarati occorre prima cancellare quelli "
        "dell'intervento handicap.";
    declare(fixture::kIntervento);
    EXPECT_EQ(RifiutoCancellazionePeriodo(), intervento);
    sql("UPDATE Corsi SET NumPratica = '2008/777', NumPraticaPadre = '2009/1234' WHERE IdAttivita = 1003");
    EXPECT_EQ(RifiutoCancellazionePeriodo(),
              intervento + "\r\nAttenzione: l'intervento si trova sulla pratica 2008/777.");
    // An intervention itself has nothing to wait for.
    activity(fixture::kIntervento, "INTERVENTO HANDICAP");
    EXPECT_EQ(RifiutoCancellazionePeriodo(), std::nullopt);
}

class PeriodDeletionTest : public ValuesAndHoursTest {
protected:
    void SetUp() override {
        ValuesAndHoursTest::SetUp();
        ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR"));
    }
    // The closing declaration of the course in every table the deletion
    // touches, and the periodic one of period 1 beside it.
    void declaredClosing() {
        period("C");
        for (int q : {99, 1}) {
            declare(fixture::kCorso, 2009, q);
            declareValue(fixture::kCorso, 2, 1, 1, 10, 2009, q);
            sql(QStringLiteral("INSERT INTO Spese_Sostenute_SEDEGIUST (IdAttivita, AnnoSolare, Quadrimestre, "
                               "CodComSedeGiust) VALUES (1001, 2009, %1, 'L219')")
                    .arg(q));
            sql(QStringLiteral("INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, "
                               "AzIpAddress, AzCodice, AzCompSubCodice) VALUES (1001, '2009', %1, 'IP', 1, 0)")
                    .arg(q));
            sql(QStringLiteral("INSERT INTO TabGrdMaturatoQR (IdAttivita, AnnoSolare, Periodo, Cod_Gruppo, "
                               "Cod_Spesa, Descr_Breve) VALUES (1001, 2009, %1, 2, 1, 'V')")
                    .arg(q));
        }
        printed("2009", "C");
        printed("2009", "1");
        sql("UPDATE Corsi SET Rendicontato = 'S', CommittentiGestiti = 'S', CommittentiGestitiRicon = 'S' "
            "WHERE IdAttivita = 1001");
    }
    // Rows of the course per table, the print records and the course's
    // flags.
    QString state() {
        QStringList parti;
        for (const char* t : {"Spese_Sostenute", "Spese_Sostenute_SEDEGIUST", "Val_Att_e_Ore",
                              "AziendeCorsiDichiarazioni", "TabGrdMaturatoQR"})
            parti << QString::number(number(QStringLiteral("SELECT Count(*) FROM %1").arg(QLatin1String(t))));
        parti << rows("SELECT Quadrimestre FROM Stampati ORDER BY Quadrimestre").join(',');
        parti << rows(
            "SELECT Rendicontato, CommittentiGestiti, CommittentiGestitiRicon FROM Corsi WHERE "
            "IdAttivita = 1001");
        return parti.join(' ');
    }
};

// The periodic declaration stays whole; a closing already used in section
// 1 must be entered there again, otherwise the course's flags stay.
TEST_F(PeriodDeletionTest, TheClosingIsDeletedFromEveryFinalTableAtOnce) {
    struct Caso {
        const char* rendicontato;
        bool usata;
        const char* dopo;
    };
    for (const Caso& caso : {Caso{"'S'", true, "1 1 1 1 1 1 |N|N"}, Caso{"''", false, "1 1 1 1 1 1 |S|S"}}) {
        SCOPED_TRACE(caso.rendicontato);
        for (const char* t : {"Spese_Sostenute", "Spese_Sostenute_SEDEGIUST", "Val_Att_e_Ore",
                              "AziendeCorsiDichiarazioni", "TabGrdMaturatoQR", "Stampati"})
            sql(QStringLiteral("DELETE * FROM ") + QLatin1String(t));
        declaredClosing();
        sql(QStringLiteral("UPDATE Corsi SET Rendicontato = %1 WHERE IdAttivita = 1001")
                .arg(QLatin1String(caso.rendicontato)));
        EXPECT_EQ(CancellaDichiarazionePeriodo(), caso.usata);
        EXPECT_EQ(state(), caso.dopo);
        EXPECT_EQ(rows("SELECT Quadrimestre FROM Val_Att_e_Ore"), QStringList{"1"});
    }
}

// A failure on the last table rolls every deletion back.
TEST_F(PeriodDeletionTest, AFailureHalfWayDeletesNothing) {
    declaredClosing();
    const QString prima = state();
    EXPECT_EQ(prima, "2 2 2 2 2 1,C S|S|S");
    sql("DROP TABLE TabGrdMaturatoQR");
    EXPECT_THROW(CancellaDichiarazionePeriodo(), kl::AppError);
    QStringList parti = prima.split(' ');
    parti.removeAt(4);  // the table that is gone
    QStringList dopo;
    for (const char* t : {"Spese_Sostenute", "Spese_Sostenute_SEDEGIUST", "Val_Att_e_Ore", "AziendeCorsiDichiarazioni"})
        dopo << QString::number(number(QStringLiteral("SELECT Count(*) FROM %1").arg(QLatin1String(t))));
    dopo << rows("SELECT Quadrimestre FROM Stampati ORDER BY Quadrimestre").join(',');
    dopo << rows("SELECT Rendicontato, CommittentiGestiti, CommittentiGestitiRicon FROM Corsi WHERE IdAttivita = 1001");
    EXPECT_EQ(dopo, parti);
}

}  // namespace
