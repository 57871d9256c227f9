#include "maintenance/closing/ClosingDownloadSteps.h"

#include "ClosingFixture.h"
#include "support/StructureStopMessage.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "calc/ClosingReads.h"
#include "calc/MacroItemMaturati.h"
#include "calc/PartialMaturati.h"
#include "core/DatabaseHandles.h"

#include <bit>

namespace {

using kl::test::fixture::kCorso;
using kl::test::fixture::kCorsoAccorpato;
using kl::test::fixture::kIntervento;
using kl::test::fixture::kNumPratica;

// The dossier's three activities, 100 hours each, with stale macro-item
// rows from an earlier recomputation; the closing declares items 2.1
// (code 99: its approved total, 100.005) and 2.2 (code 14: nothing accrues)
// of the intervention, mapped by the directive to macro-item 11.1.
class MaturatoRecalculationTest : public ClosingFixture {
protected:
    void SetUp() override {
        ClosingFixture::SetUp();
        g_StrutturaProgetto = QStringLiteral("S");
        sql("DELETE * FROM TblMaturatiParziali");
        sql("DELETE * FROM TblMaturati");
        sql("UPDATE Corsi SET DurataAnnOre = 100");
        sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 99 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
        sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 14 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
        sql("DELETE * FROM Corsi_Spese_Approvate WHERE IdAttivita = 1003 AND Cod_Gruppo = 2 AND Cod_Spesa = 1");
        sql("DELETE * FROM Val_Att_e_Ore WHERE Quadrimestre = 99");
        sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
            "IdCorsoPrincipale, Euro, TotEuro) VALUES (1003, 2, 1, 18, 1003, 1, 100.005)");
        for (const char* voce : {"2, 1", "2, 2"})
            sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                               "Cod_Spesa, Val_Att, Ore) VALUES (1003, 2010, 99, %1, 1, 1)")
                    .arg(QLatin1String(voce)));
        for (const int id : {kCorso, kCorsoAccorpato, kIntervento})
            sql(QStringLiteral("INSERT INTO TblMaturati VALUES (%1, 16, 1, 99)").arg(id));
    }
    // The private funding: group 17 is the private one, and group 10 still says so too until
    // the first question about an activity resets it. The course (code 99)
    // has a group-10 row before its two stages of item 17-1 (the lowest
    // stage counts: 20); the merged course has only a group-10 row (no
    // private funding: its closing row keeps 777); the intervention (code
    // 14) declares item 17-1 in two years (the first counts: 3 / 6 x 100).
    void fontiPrivate() {
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N'");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S' WHERE Cod_Gruppo = 17");
        sql("DELETE * FROM Centri_di_Costo WHERE Cod_Gruppo = 10");
        sql("INSERT INTO Centri_di_Costo (Cod_Gruppo, Descrizione, Concorre_Fonti) VALUES (10, 'Altri', 'S')");
        sql("DELETE * FROM Corsi_Spese_Approvate WHERE Cod_Gruppo IN (10, 17)");
        sql("DELETE * FROM Val_Att_e_Ore_Provvi");
        sql("UPDATE Corsi SET ConteggioContrPrivato = 14 WHERE IdAttivita = 1003");
        for (const char* approvata : {"1001, 10, 1, 18, 1, 7", "1001, 17, 1, 18, 1, 30", "1001, 17, 1, 17, 1, 20",
                                      "1002, 10, 1, 18, 1, 5", "1003, 17, 1, 18, 6, 100"})
            sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                               "StatoAvanzamentoSpesa, Allievi_Valore, TotEuro) VALUES (%1)")
                    .arg(QLatin1String(approvata)));
        for (const char* dichiarata : {"2011, 99, 17, 1, 9", "2010, 99, 17, 1, 3"})
            sql(QStringLiteral("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                               "Cod_Spesa, Val_Att) VALUES (1003, %1)")
                    .arg(QLatin1String(dichiarata)));
        sql("DELETE * FROM Spese_Sostenute WHERE Quadrimestre = 99");
        for (const int id : {kCorso, kCorsoAccorpato, kIntervento})
            sql(QStringLiteral("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, ContribPrivatoEuro) "
                               "VALUES (%1, 2010, 99, 777)")
                    .arg(id));
    }
    QStringList maturati() {
        return rows("SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa FROM TblMaturati ORDER BY IdAttivita");
    }
};

TEST_F(MaturatoRecalculationTest, EveryActivityOfTheDossierIsRebuiltFromItsClosingItems) {
    EXPECT_TRUE(RicalcolaMaturatiPratica(kNumPratica));
    // Activities without closing items keep no row; the sum (100.005 + 0)
    // is stored to the cent, a half away from zero; the scratch table of the
    // partial amounts is left empty.
    EXPECT_EQ(maturati(), QStringList{"1003|11|1|100,01"});
    EXPECT_EQ(rows("SELECT IdAttivita FROM TblMaturatiParziali"), QStringList());
    dialogs.verify();
}

TEST_F(MaturatoRecalculationTest, ARecalculationReplacesTheSumsRatherThanAddingToThem) {
    // Partial rows an earlier load left for the activity, then the dossier
    // recomputed twice.
    sql("INSERT INTO TblMaturatiParziali VALUES (1003, 2, 1, 11, 1, 500)");
    EXPECT_TRUE(RicalcolaMaturatiPratica(kNumPratica));
    EXPECT_EQ(maturati(), QStringList{"1003|11|1|100,01"});
    EXPECT_TRUE(RicalcolaMaturatiPratica(kNumPratica));
    EXPECT_EQ(maturati(), QStringList{"1003|11|1|100,01"});
}

TEST_F(MaturatoRecalculationTest, EachActivityTakesTheRowsItsOwnLoadReads) {
    // Item 2.2 now accrues Euro x Val_Att x 100 hours. The course declares
    // both items, item 2.2 in two years (each of its rows takes the first
    // year's values), and has item 2.1 approved at two stages (the lowest
    // counts): 10.005 + 2 x (0.01 x 2 x 100). The intervention's item 2.2
    // has no approved row: the error is shown once, by the item, and the
    // recomputation fails (the closing download then restores):
    // the intervention keeps its rows, none written with 0 for the item.
    sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 1 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
    sql("DELETE * FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 2 AND Cod_Spesa IN (1, 2) AND IdAttivita IN (1001, "
        "1003)");
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
        "IdCorsoPrincipale, Euro, TotEuro) VALUES (1003, 2, 1, 18, 1003, 1, 100.005)");
    for (const char* approvata : {"2, 1, 18, 1001, 1, 30", "2, 1, 17, 1001, 1, 10.005", "2, 2, 18, 1001, 0.01, 5"})
        sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                           "StatoAvanzamentoSpesa, IdCorsoPrincipale, Euro, TotEuro) VALUES (1001, %1)")
                .arg(QLatin1String(approvata)));
    for (const char* dichiarata : {"2011, 99, 2, 2, 7", "2010, 99, 2, 2, 2", "2010, 99, 2, 1, 1"})
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, "
                           "Val_Att, Ore) VALUES (1001, %1, 1)")
                .arg(QLatin1String(dichiarata)));
    // Told once, by the item, naming the activity and the item.
    dialogs.expectMessage("CalcolaMaturatoPerTipo - attività 1003, voce 2.2 - 3021 - Nessun record corrente.");
    EXPECT_FALSE(RicalcolaMaturatiPratica(kNumPratica));
    EXPECT_EQ(maturati(), (QStringList{"1001|11|1|14,01", "1003|16|1|99"}));
    EXPECT_EQ(rows("SELECT IdAttivita FROM TblMaturatiParziali"), QStringList());
    dialogs.verify();
}

TEST_F(MaturatoRecalculationTest, APrincipalCourseAddsItsMergedCoursesTotalsToItsOwn) {
    // Under structure "N" the course counts the approved total of its merged
    // course beside its own (10.005 + 0.001); the merged course, declaring
    // the same item, keeps its own.
    g_StrutturaProgetto = QStringLiteral("N");
    sql("DELETE * FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1 AND IdAttivita IN (1001, 1002)");
    for (const char* approvata : {"1001, 2, 1, 18, 1001, 1, 10.005", "1002, 2, 1, 18, 1001, 1, 0.001"})
        sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                           "StatoAvanzamentoSpesa, IdCorsoPrincipale, Euro, TotEuro) VALUES (%1)")
                .arg(QLatin1String(approvata)));
    for (const char* id : {"1001", "1002"})
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, "
                           "Val_Att, Ore) VALUES (%1, 2010, 99, 2, 1, 1, 1)")
                .arg(QLatin1String(id)));
    EXPECT_TRUE(RicalcolaMaturatiPratica(kNumPratica));
    EXPECT_EQ(maturati(), (QStringList{"1001|11|1|10,01", "1002|11|1|0", "1003|11|1|100,01"}));
    dialogs.verify();
}

TEST_F(MaturatoRecalculationTest, EachActivitysPrivateContributionComesFromItsOwnRowsAfterGroupTenIsReset) {
    fontiPrivate();
    EXPECT_TRUE(RicalcolaMaturatiPratica(kNumPratica));
    EXPECT_EQ(rows("SELECT IdAttivita, ContribPrivatoEuro FROM Spese_Sostenute WHERE Quadrimestre = 99 ORDER BY "
                   "IdAttivita"),
              (QStringList{"1001|20", "1002|777", "1003|50"}));
    EXPECT_EQ(rows("SELECT Concorre_Fonti FROM Centri_di_Costo WHERE Cod_Gruppo = 10"), QStringList{"N"});
    dialogs.verify();
}

// A private contribution that cannot be computed (the intervention's
// approved trainee value made 0) fails its activity's rebuild, after both
// messages, and the recomputation: no closing row takes a 0 for it.
TEST_F(MaturatoRecalculationTest, APrivateContributionThatCannotBeComputedFailsTheRecomputation) {
    fontiPrivate();
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 0 WHERE IdAttivita = 1003 AND Cod_Gruppo = 17");
    const QString divisione = kl::standardErrorDescription(kl::err::DivisionByZero);
    dialogs.expectMessage("11 - " + divisione);
    dialogs.expectMessage("Errore in CaricaMacrovoci580 " + divisione).withTitle("ERRORE");
    EXPECT_FALSE(RicalcolaMaturatiPratica(kNumPratica));
    dialogs.verify();
    EXPECT_EQ(rows("SELECT IdAttivita, ContribPrivatoEuro FROM Spese_Sostenute WHERE Quadrimestre = 99 ORDER BY "
                   "IdAttivita"),
              (QStringList{"1001|777", "1002|777", "1003|777"}));
}

// The sums of a macro-item are those of the partial rows as the scratch
// table stores them and SQLite adds them: each amount is first written
// with fifteen significant digits (so two items of 1,000,000,000,000.005
// are stored as 1,000,000,000,000.01 each and add up to ...000.02, where
// the Doubles computed would add up to ...000.01), and the rows are added
// in the order written (1e16 + 1 is 1e16 in a Double, so 1e16, 1 and
// -1e16 add up to 0, not 1). The items
// 2.1, 2.2 and 4.1 of the intervention, each its approved total (code
// 99), all mapped to macro-item 11.1. Each case also against the loaders
// the other windows use (the scratch table filled and summed by SQLite).
TEST_F(MaturatoRecalculationTest, TheSumsAreThoseOfTheAmountsAsTheScratchTableStoresAndAddsThem) {
    struct Caso {
        const char* nome;
        const char* importi[3];
        double somma;
    };
    const Caso casi[] = {
        {"more digits than the table keeps", {"1000000000000.005", "1000000000000.005", "0"}, 2000000000000.02},
        {"added in the order written", {"1e16", "1", "-1e16"}, 0.0},
        {"a tenth, a fifth and three tenths", {"0.1", "0.2", "0.3"}, 0.6},
        {"negative halves", {"-0.125", "-1000.005", "-0"}, -1000.13},
    };
    sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 99 WHERE (Cod_Gruppo = 2 AND Cod_Spesa IN (1, 2)) OR "
        "(Cod_Gruppo = 4 AND Cod_Spesa = 1)");
    sql("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1003, 2010, 99, 4, 1, 1, 1)");
    const auto somma = [] {
        const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Tot_Spesa FROM TblMaturati WHERE IdAttivita "
                                                                  "= 1003 AND Cod_Gruppo_M = 11 AND Cod_Spesa_M = 1"));
        return rs->eof() ? std::nan("") : kl::CDbl(rs->field(0));
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        sql("DELETE * FROM Corsi_Spese_Approvate WHERE IdAttivita = 1003 AND Cod_Gruppo IN (2, 4)");
        const char* voci[] = {"2, 1", "2, 2", "4, 1"};
        for (int k = 0; k < 3; ++k)
            sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                               "StatoAvanzamentoSpesa, IdCorsoPrincipale, Euro, TotEuro) VALUES (1003, %1, 18, "
                               "1003, 1, %2)")
                    .arg(QLatin1String(voci[k]), QLatin1String(caso.importi[k])));
        ASSERT_TRUE(RicalcolaMaturatiPratica(kNumPratica));
        const double ricalcolata = somma();
        // The sum to the cent, as the table stores a macro-item.
        EXPECT_EQ(std::bit_cast<quint64>(ricalcolata), std::bit_cast<quint64>(caso.somma))
            << QString::number(ricalcolata, 'g', 17).toStdString();
        sql("DELETE * FROM TblMaturatiParziali");
        ASSERT_TRUE(CaricaMaturatiParziali580(kIntervento, MappaMancante::Silenziosa));
        ASSERT_TRUE(CaricaMacrovoci580(kIntervento));
        EXPECT_EQ(std::bit_cast<quint64>(somma()), std::bit_cast<quint64>(ricalcolata));
    }
    dialogs.verify();
}

// A value as read, with its type: the dossier's reads must give each
// item's own read's values, not only equal amounts.
QString comeLetto(const kl::Variant& v) {
    return v.typeName() + QLatin1Char(':') + (v.isNull() ? QString() : kl::CStr(v));
}

TEST_F(MaturatoRecalculationTest, TheDossiersReadsGiveTheRowsOfTheStoredQueryItemsReadOneActivityAtATime) {
    // Beside the intervention's two items: the course declares item 2.1 in
    // two years (the first year counts) and item 2.9, which the spending
    // items do not hold (no counting code); the merged course declares an
    // item of group 88, which has no cost centre at all; and an activity
    // that is no longer in Corsi declares one too.
    sql("DELETE * FROM Centri_di_Costo_Spese WHERE Cod_Gruppo = 2 AND Cod_Spesa = 9");
    sql("DELETE * FROM Centri_di_Costo WHERE Cod_Gruppo = 88");
    for (const char* riga : {"1001, 2011, 99, 2, 1, 7.25, 3", "1001, 2010, 99, 2, 1, 2, 1",
                             "1001, 2010, 99, 2, 9, 1, 1", "1002, 2010, 99, 88, 1, 4, 2", "9999, 2010, 99, 2, 1, 5, 5"})
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, "
                           "Val_Att, Ore) VALUES (%1)")
                .arg(QLatin1String(riga)));
    const LettureChiusura letture(kNumPratica);
    int voci = 0;
    for (const int id : {kCorso, kCorsoAccorpato, kIntervento}) {
        ASSERT_TRUE(letture.copre(id));
        QStringList attese, lette;
        const auto rs = g_dbKL5500->openRecordset(
            QStringLiteral("SELECT Q.Cod_Gruppo, Q.Cod_Spesa, C.TipoAttivita, Q.Val_Att, Q.Ore, Q.Cod_Conteggio FROM "
                           "Qry_Val_Att_e_Ore AS Q INNER JOIN Corsi AS C ON Q.IdAttivita = C.IdAttivita WHERE "
                           "Q.IdAttivita = %1 AND Q.Quadrimestre = 99 ORDER BY Q.AnnoSolare, Q.Cod_Gruppo, Q.Cod_Spesa")
                .arg(id),
            kl::RecordsetType::Snapshot);
        QSet<QString> viste;
        for (; !rs->eof(); rs->moveNext()) {
            const QString voce = comeLetto(rs->field(0)) + QLatin1Char('.') + comeLetto(rs->field(1));
            attese << voce + QLatin1Char(' ') + comeLetto(rs->field(2));
            // The item's first year.
            if (!viste.contains(voce))
                attese << QStringLiteral("dichiarata ") + comeLetto(rs->field(3)) + QLatin1Char(' ') +
                              comeLetto(rs->field(4)) + QLatin1Char(' ') + comeLetto(rs->field(5));
            viste.insert(voce);
        }
        QSet<QString> lettaPrima;
        for (const LettureChiusura::Voce& voce : letture.voci(id)) {
            const QString chiave = comeLetto(voce.codGruppo) + QLatin1Char('.') + comeLetto(voce.codSpesa);
            lette << chiave + QLatin1Char(' ') + comeLetto(voce.tipoAttivita);
            const LettureChiusura::Dichiarata* dichiarata =
                letture.dichiarata(id, kl::CInt(voce.codGruppo), kl::CInt(voce.codSpesa));
            ASSERT_NE(dichiarata, nullptr);
            if (!lettaPrima.contains(chiave))
                lette << QStringLiteral("dichiarata ") + comeLetto(dichiarata->valAtt) + QLatin1Char(' ') +
                             comeLetto(dichiarata->ore) + QLatin1Char(' ') + comeLetto(dichiarata->codConteggio);
            lettaPrima.insert(chiave);
        }
        EXPECT_EQ(lette, attese) << id;
        voci += int(letture.voci(id).size());
    }
    // 2.1 twice and 2.9 of the course, 88.1 of the merged course, 2.1 and
    // 2.2 of the intervention.
    EXPECT_EQ(voci, 6);
}

TEST_F(MaturatoRecalculationTest, WhenTheProgramEndsHalfWayTheActivitiesDoneBeforeStayDone) {
    g_StrutturaProgetto = QStringLiteral("X");
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(RicalcolaMaturatiPratica(kNumPratica), kl::ProgramEnded);
    dialogs.verify();
    EXPECT_EQ(maturati(), QStringList{"1003|16|1|99"});
}

}  // namespace
