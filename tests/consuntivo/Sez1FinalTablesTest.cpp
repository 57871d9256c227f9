#include "../core/DossierFixture.h"
#include "StatementRows.h"

#include "calc/MaturatoGridTable.h"
#include "consuntivo/Sez1FinalTables.h"
#include "core/Globals.h"

namespace {

using namespace kl::test::fixture;
using kl::Variant;

// Course 1001 with old final rows (recognised with original and reduced
// amounts, maturato rows, rideterminato rows, period-60 maturato grid rows
// beside period-99 ones) and work copies that differ from them; course
// 1002's rows stand beside as another activity's.
class Sez1FinalTablesTest : public DossierFixture {
protected:
    void SetUp() override {
        build();
        for (const char* t : {"TabGrdMaturatoQR", "TabGrdMaturatoQR_Provvi"})
            ASSERT_TRUE(CreaTabGrdMaturatoQR(QString::fromLatin1(t)));
        righeIniziali();
    }
    void righeIniziali() {
        g_TipologiaCorso = QStringLiteral("CORSO PRINCIPALE");
        for (const char* t :
             {"Consuntivi", "Riconosciuti", "TblMaturati", "Val_Att_e_Ore", "TabGrdMaturatoQR", "Consuntivi_Provvi",
              "Riconosciuti_Provvi", "Val_Att_e_Ore_Provvi", "TabGrdMaturatoQR_Provvi"})
            sql(QStringLiteral("DELETE * FROM ") + QLatin1String(t));
        for (int id : {kCorso, kCorsoAccorpato}) {
            for (const char* t : {"Consuntivi", "Riconosciuti"})
                sql(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES "
                                   "(%2, 11, 1, 100)")
                        .arg(QLatin1String(t))
                        .arg(id));
            sql(QStringLiteral("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES "
                               "(%1, 11, 1, 100)")
                    .arg(id));
            sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                               "Cod_Spesa, Val_Att, Ore) VALUES (%1, 0, 60, 2, 1, 5, 50)")
                    .arg(id));
            for (int periodo : {60, 99})
                sql(QStringLiteral("INSERT INTO TabGrdMaturatoQR (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, "
                                   "Cod_Spesa, Descr_Breve, Tot_Spesa) VALUES (%1, %2, 0, 2, 1, 'Docenza', 70)")
                        .arg(id)
                        .arg(periodo));
        }
        sql("UPDATE Riconosciuti SET Totale_Spesa_EuroOriginale = 90, Totale_Spesa_EuroRidotta = 80");
        for (const char* t : {"Consuntivi_Provvi", "Riconosciuti_Provvi"})
            sql(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                               "Totale_Spesa_Euro, NumAllievi) VALUES (1001, 12, 1, 1001, 250.5, 3)")
                    .arg(QLatin1String(t)));
        sql("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, "
            "Ore) VALUES (1001, 0, 60, 3, 1, 7, 70)");
        sql("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, "
            "Ore) VALUES (1001, 2009, 99, 3, 1, 9, 90)");
        sql("INSERT INTO TabGrdMaturatoQR_Provvi (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, Descr_Breve, "
            "Tot_Spesa) VALUES (1001, 60, 0, 3, 1, 'Aule', 777)");
    }
    static QStringList spese(const char* tabella) {
        return righeTesto(QStringLiteral("SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                                         "Totale_Spesa_Euro, NumAllievi FROM %1 ORDER BY IdAttivita, Cod_Gruppo_M")
                              .arg(QLatin1String(tabella)));
    }
    static QStringList maturati() {
        return righeTesto(QStringLiteral("SELECT IdAttivita FROM TblMaturati ORDER BY IdAttivita"));
    }
    static QStringList rideterminato(const char* tabella) {
        return righeTesto(QStringLiteral("SELECT IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Val_Att, Ore FROM "
                                         "%1 ORDER BY IdAttivita, Quadrimestre")
                              .arg(QLatin1String(tabella)));
    }
    static QString rideterPubbRicon() {
        return righeTesto(QStringLiteral("SELECT RideterPubbRicon FROM Corsi WHERE IdAttivita = 1001")).value(0);
    }
};

const QStringList kAltraAttivita{"1002|11|1|<null>|100|<null>"};

// The statement of a reported activity replaces its final rows; a withdrawn
// activity loses its rows and its maturato; a kind without a statement of
// its own keeps them. The other activity's rows stay.
TEST_F(Sez1FinalTablesTest, SpendingRowsByWithdrawalAndKind) {
    const struct {
        const char* tipologia;
        bool ritirata;
        QStringList corso;
        bool maturati;
    } casi[] = {
        {"CORSO PRINCIPALE", false, {"1001|12|1|1001|250.5|3"}, true},
        {"INTERVENTO HANDICAP", false, {"1001|12|1|1001|250.5|3"}, true},
        {"MODULOtipo82", false, {"1001|12|1|1001|250.5|3"}, true},
        {"MODULO APPRENDISTATO", false, {"1001|11|1|<null>|100|<null>"}, true},
        {"MODULO APPRENDISTATO", true, {}, false},
        {"CORSO PRINCIPALE", true, {}, false},
    };
    for (const auto& c : casi) {
        for (const bool riconosciuto : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.tipologia).arg(c.ritirata).arg(riconosciuto).toStdString());
            righeIniziali();
            g_TipologiaCorso = QString::fromLatin1(c.tipologia);
            const char* tabella = riconosciuto ? "Riconosciuti" : "Consuntivi";
            riconosciuto ? SalvaRiconosciuti(kCorso, c.ritirata) : SalvaConsuntivi(kCorso, c.ritirata);
            EXPECT_EQ(spese(tabella), c.corso + kAltraAttivita);
            EXPECT_EQ(maturati(), c.maturati ? QStringList({"1001", "1002"}) : QStringList({"1002"}));
            // The other final table is not touched.
            EXPECT_EQ(spese(riconosciuto ? "Consuntivi" : "Riconosciuti").size(), 2);
        }
    }
}

TEST_F(Sez1FinalTablesTest, RecognisedRowsFromTheWorkCopyHaveNoOriginalNorReducedAmount) {
    SalvaRiconosciuti(kCorso, false);
    EXPECT_EQ(righeTesto("SELECT Totale_Spesa_EuroOriginale, Totale_Spesa_EuroRidotta FROM Riconosciuti ORDER BY "
                         "IdAttivita"),
              QStringList({"<null>|<null>", "90|80"}));
}

// A complete rideterminato replaces the period-60 rows and stores the
// public total rounded to cents; an incomplete one, or a course merged
// under directive 13, leaves no final rows, empties the work rows' values
// and stores Null.
TEST_F(Sez1FinalTablesTest, RideterminatoRowsAndPublicTotal) {
    SalvaRideterminatoValAttOre(kCorso, true, Variant(1234.5));
    EXPECT_EQ(rideterminato("Val_Att_e_Ore"), QStringList({"1001|0|60|3|7|70", "1002|0|60|2|5|50"}));
    EXPECT_EQ(rideterPubbRicon(), "1234.5");
    SalvaRideterminatoValAttOre(kCorso, true, Variant(1000.005));
    EXPECT_EQ(rideterPubbRicon(), "1000");
    SalvaRideterminatoValAttOre(kCorso, true, Variant::null());
    EXPECT_EQ(rideterPubbRicon(), "<null>");

    SalvaRideterminatoValAttOre(kCorso, true, Variant(10.0));
    SalvaRideterminatoValAttOre(kCorso, false, Variant(10.0));
    EXPECT_EQ(rideterminato("Val_Att_e_Ore"), QStringList({"1002|0|60|2|5|50"}));
    EXPECT_EQ(rideterminato("Val_Att_e_Ore_Provvi"), QStringList({"1001|0|60|3|<null>|<null>", "1001|2009|99|3|9|90"}));
    EXPECT_EQ(rideterPubbRicon(), "<null>");

    righeIniziali();
    g_CodDiret = 13;
    sql("UPDATE Corsi SET ProgrAccorp = 1, RideterPubbRicon = 5 WHERE IdAttivita = 1001");
    SalvaRideterminatoValAttOre(kCorso, true, Variant(10.0));
    EXPECT_EQ(rideterminato("Val_Att_e_Ore"), QStringList({"1002|0|60|2|5|50"}));
    EXPECT_EQ(rideterPubbRicon(), "<null>");
}

TEST_F(Sez1FinalTablesTest, MaturatoGridOfPeriod60) {
    const auto griglia = [] {
        return righeTesto(
            "SELECT IdAttivita, Periodo, Cod_Gruppo, Tot_Spesa FROM TabGrdMaturatoQR ORDER BY "
            "IdAttivita, Periodo");
    };
    SalvaGrdMaturatoQR60(kCorso);
    EXPECT_EQ(griglia(), QStringList({"1001|60|3|777", "1001|99|2|70", "1002|60|2|70", "1002|99|2|70"}));
    sql("DELETE * FROM TabGrdMaturatoQR_Provvi");
    SalvaGrdMaturatoQR60(kCorso);
    EXPECT_EQ(griglia(), QStringList({"1001|99|2|70", "1002|60|2|70", "1002|99|2|70"}));
}

}  // namespace
