// The approved-expense loader: the field map of kl_spese.txt, the currency
// rule, the merged courses' totals and parameters.

#include "BothDatabasesPicture.h"
#include "ServicesFixture.h"
#include "core/ReplyFields.h"
#include "services/ApprovedExpenseLoader.h"
#include "core/LireEuro.h"
#include "support/ErrorNumber.h"

namespace {

class ApprovedExpenseLoaderTest : public ServicesFixture {
protected:
    void SetUp() override { build(); }

    QStringList spesa(int id, int gruppo, int voce, int stato, int principale, const QString& parametro,
                      const QString& allievi, const QString& totale, const QString& ore, const QString& valuta) {
        return {QString::number(id),
                QString::number(gruppo),
                QString::number(voce),
                QString::number(stato),
                QString::number(principale),
                parametro,
                allievi,
                totale,
                ore,
                valuta};
    }
    bool load(const QList<QStringList>& records) {
        return AggSpese(finestra, download("kl_spese.txt", records), "Corsi_Spese_Approvate");
    }
    QString riga(int id, int gruppo, int voce, int stato = 18) {
        return rows(QStringLiteral("SELECT IdCorsoPrincipale, Parametro_Spesa, Euro, Allievi_Valore, Totale_Spesa, "
                                   "TotEuro, Ore_Spesa, Totale_Allievi FROM Corsi_Spese_Approvate WHERE IdAttivita = "
                                   "%1 AND Cod_Gruppo = %2 AND Cod_Spesa = %3 AND StatoAvanzamentoSpesa = %4")
                        .arg(id)
                        .arg(gruppo)
                        .arg(voce)
                        .arg(stato))
            .value(0);
    }
};

TEST(DownloadedCurrencyRule, LireAndEuroColumns) {
    struct Case {
        const char* text;
        const char* currency;
        double lire;
        double euro;
    };
    const Case cases[] = {
        {"24203", "*L", 24203, 24203 / 1936.27},
        {"24203", "", 24203, 24203 / 1936.27},
        {"12,50", "E", 24203, 12.5},  // 24203.375 rounds down
        {"12.50", "E", 24203, 12.5},
        {"1.234,50", "EURO", 2390325, 1234.5},  // 2390325.315
        {"0.5", "E", 968, 0.5},                 // 968.135
        {"100", "E", 193627, 100},
        {"1", "E", 1936, 1},
        {"50", "E", 96814, 50},     // 96813.5: a half, up to the even lira
        {"150", "E", 290440, 150},  // 290440.5: a half, down to the even lira
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ImportoLireEuro v = ConvertiImportoScaricato(c.text, c.currency);
        EXPECT_DOUBLE_EQ(v.lire, c.lire);
        EXPECT_DOUBLE_EQ(v.euro, c.euro);
    }
    EXPECT_DOUBLE_EQ(ConvertiImportoScaricato("0", "E").lire, 0);
    EXPECT_EQ(kl::test::errorNumberOf([] { ConvertiImportoScaricato("", "E"); }), 13);
    EXPECT_EQ(kl::test::errorNumberOf([] { ConvertiImportoScaricato("dieci", "*L"); }), 13);
}

TEST_F(ApprovedExpenseLoaderTest, LinesUpdateTheirStageOrAddARow) {
    sql("DELETE FROM Corsi_Spese_Approvate");
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
        "IdCorsoPrincipale, Parametro_Spesa, Euro, Allievi_Valore, Totale_Spesa, TotEuro, Ore_Spesa) VALUES "
        "(1001, 2, 1, 18, 1001, 1, 1, 1, 1, 1, 1)");
    ASSERT_TRUE(load({spesa(1001, 2, 1, 18, 1001, "12,50", "10", "100", "40", "E"),
                      spesa(1001, 2, 1, 20, 1001, "24203", "10", "48407", "40", "*L"),
                      {"1001", "2", "2", "18", "1001", "1000", "3", "2000", "5"}}))
        << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(riga(1001, 2, 1, 18), "1001|24203|12,5|10|193627|100|40|10");
    EXPECT_EQ(number("SELECT Count(*) FROM Corsi_Spese_Approvate"), 3);
    EXPECT_EQ(rows("SELECT Parametro_Spesa, Round(Euro, 6), Totale_Spesa FROM Corsi_Spese_Approvate WHERE "
                   "Cod_Spesa = 2"),
              QStringList{"1000|0,516457|2000"})
        << "a nine-field line is in lire";
    EXPECT_EQ(finestra.attesa, (QList<bool>{true, false}));
}

TEST_F(ApprovedExpenseLoaderTest, KeysAndNumbersReadAlikeHoweverTheyAreWritten) {
    sql("DELETE FROM Corsi_Spese_Approvate");
    // Plain digits, leading zeros, blanks and decimals name the same row
    // and give the same values.
    ASSERT_TRUE(load({{"1001", "2", "1", "18", "1001", "10", "3", "20", "5", "E"},
                      {"1001", "02", " 1", "018", "01001", "0100", "0012", "200", " 40", "E"},
                      {"1001", "2", "2", "18", " 1001", "100,5", " 7", "1.234,50", "2,5", "E"},
                      {"01001", "002", "0002", " 18", "1001", "100.5", "007", "1234.5", "2.5", "E"}}))
        << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, IdCorsoPrincipale, "
                   "Parametro_Spesa, Euro, Allievi_Valore, Totale_Spesa, TotEuro, Ore_Spesa FROM "
                   "Corsi_Spese_Approvate ORDER BY Cod_Spesa"),
              (QStringList{"1001|2|1|18|1001|193627|100|12|387254|200|40",
                           "1001|2|2|18|1001|194595|100,5|7|2390325|1234,5|2,5"}));
}

TEST_F(ApprovedExpenseLoaderTest, EveryRowsTotalIsRecomputedLoadedOrNot) {
    sql("DELETE FROM Corsi_Spese_Approvate");
    // Rows the file does not name: a stale total, a Null one, a total
    // without trainees.
    for (const char* riga : {"1, 3, 99", "2, 4, Null", "3, Null, 5", "4, Null, Null"})
        sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, StatoAvanzamentoSpesa, "
                           "IdCorsoPrincipale, Cod_Spesa, Allievi_Valore, Totale_Allievi) VALUES (2001, 1, 18, 2001, "
                           "%1)")
                .arg(QLatin1String(riga)));
    ASSERT_TRUE(load({spesa(1001, 2, 1, 18, 1001, "100", "10", "1000", "40", "E")}))
        << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT IdAttivita, Cod_Spesa, Totale_Allievi FROM Corsi_Spese_Approvate ORDER BY IdAttivita, "
                   "Cod_Spesa"),
              (QStringList{"1001|1|10", "2001|1|3", "2001|2|4", "2001|3|0", "2001|4|0"}));
}

TEST_F(ApprovedExpenseLoaderTest, MergedCoursesTotalsAndParameters) {
    sql("DELETE FROM Corsi_Spese_Approvate");
    sql("INSERT INTO Corsi (ConteggioContrPrivato, IdAttivita, TipoAttivita, CodDiret, AnnGest, NumPratica, "
        "ProgrAccorp, IdCorsoPrincipale, Rendicontato) VALUES (99, 1004, 'C', 60, '2009', '2009/1234', 2, 1001, '')");
    sql("UPDATE Direttiva SET StrutturaProgetto = 'N' WHERE CodDiret = 60 AND AnnGest = '2009'");
    ASSERT_TRUE(load({spesa(1001, 2, 1, 18, 1001, "100", "10", "1000", "40", "E"),
                      spesa(1001, 2, 1, 20, 1001, "90", "10", "900", "40", "E"),
                      spesa(1002, 2, 1, 18, 1001, "50", "5", "250", "40", "E"),
                      spesa(1004, 2, 1, 20, 1001, "60", "7", "420", "40", "E"),
                      spesa(1002, 3, 1, 18, 1001, "70", "2", "140", "40", "E")}))
        << finestra.ErroreCaricamento.toStdString();
    // 10 + 5 + 7 on the principal course's rows of item 2.1, whatever the stage.
    EXPECT_EQ(rows("SELECT IdAttivita, Cod_Gruppo, StatoAvanzamentoSpesa, Totale_Allievi, Parametro_Spesa, Euro "
                   "FROM Corsi_Spese_Approvate ORDER BY IdAttivita, Cod_Gruppo, StatoAvanzamentoSpesa"),
              (QStringList{"1001|2|18|22|193627|100", "1001|2|20|22|174264|90", "1002|2|18|5|193627|50",
                           "1002|3|18|2|135539|70", "1004|2|20|7|193627|60"}));

    // A directive structured by project keeps the downloaded parameters.
    sql("UPDATE Direttiva SET StrutturaProgetto = 'S' WHERE CodDiret = 60 AND AnnGest = '2009'");
    ASSERT_TRUE(load({spesa(1002, 2, 1, 18, 1001, "50", "5", "250", "40", "E")}));
    EXPECT_EQ(riga(1002, 2, 1), "1001|96814|50|5|484068|250|40|5");
}

TEST_F(ApprovedExpenseLoaderTest, ParametersOfTheListedActivitiesAreCopiedAsByTheWholeJoin) {
    sql("DELETE FROM Corsi_Spese_Approvate");
    sql("INSERT INTO Corsi (ConteggioContrPrivato, IdAttivita, TipoAttivita, CodDiret, AnnGest, NumPratica, "
        "ProgrAccorp, IdCorsoPrincipale, Rendicontato) VALUES (99, 1004, 'C', 60, '2009', '2009/1234', 2, 1001, '')");
    sql("UPDATE Direttiva SET StrutturaProgetto = 'N' WHERE CodDiret = 60 AND AnnGest = '2009'");
    for (const char* riga : {"1001, 2, 1, 18, 1001, 7", "1001, 2, 1, 20, 1001, 8", "1002, 2, 1, 20, 1001, 1",
                             "1004, 2, 1, 18, 1001, 2", "1004, 3, 1, 18, 1001, 3"})
        sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                           "StatoAvanzamentoSpesa, IdCorsoPrincipale, Parametro_Spesa) VALUES (%1)")
                .arg(QLatin1String(riga)));
    const auto parametri = [&] {
        return rows(
            "SELECT IdAttivita, Cod_Gruppo, StatoAvanzamentoSpesa, Parametro_Spesa FROM "
            "Corsi_Spese_Approvate ORDER BY IdAttivita, Cod_Gruppo, StatoAvanzamentoSpesa");
    };
    // The principal course has no item 3.1: that row keeps its own.
    CopiaParametroSpesaAccorpati(std::vector<qint64>{1004});
    EXPECT_EQ(parametri(), (QStringList{"1001|2|18|7", "1001|2|20|8", "1002|2|20|1", "1004|2|18|7", "1004|3|18|3"}));
    CopiaParametroSpesaAccorpati();
    EXPECT_EQ(parametri(), (QStringList{"1001|2|18|7", "1001|2|20|8", "1002|2|20|7", "1004|2|18|7", "1004|3|18|3"}));
}

TEST_F(ApprovedExpenseLoaderTest, MalformedFilesFailWithTheLoadersTextAndChangeNothing) {
    const QString good = rigaRecord(spesa(1001, 2, 1, 18, 1001, "10", "1", "10", "1", "E"));
    struct Case {
        const char* what;
        QStringList lines;
        QString error;
    };
    const Case cases[] = {
        {"empty file",
         {},
         "AggSpese - ATTENZIONE: il file kl_spese.txt con i dati delle SPESE APPROVATE è "
         "vuoto.Impossibile continuare."},
        {"empty line", {good, ""}, "AggSpese - 13 - "},
        {"stage not a number",
         {rigaRecord({"1001", "2", "1", "x", "1001", "1", "1", "1", "1", "E"})},
         "AggSpese - 13 - "},
        {"amount not a number",
         {rigaRecord({"1001", "2", "1", "18", "1001", "dieci", "1", "1", "1", "E"})},
         "AggSpese - 13 - "},
        {"last field not closed", {good.chopped(1)}, "AggSpese - 6 - "},
    };
    const QString before = picture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(AggSpese(finestra, downloadRaw("kl_spese.txt", c.lines), "Corsi_Spese_Approvate"));
        EXPECT_TRUE(finestra.ErroreCaricamento.startsWith(c.error)) << finestra.ErroreCaricamento.toStdString();
        EXPECT_EQ(picture(), before);
    }
}

// Every field of a line in the forms its reader refuses, on the second
// line of the file: the load fails with the loader's label and the line
// naming the field, its file and the service, no box, and neither database
// changes; the sound file then still loads as it was.
TEST_F(ApprovedExpenseLoaderTest, AFieldItsReaderRefusesFailsTheLoadAndChangesNothing) {
    const QString nul = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    const QString lungo(10000, QLatin1Char('1'));
    const QStringList numeri{"", "abc", "-5", "1e3", "1.5", "1,5", "+5", "1234567890123456789", lungo, nul, "5 x"};
    const QStringList decimali{"", "-5", "1e3", "abc", "1.23456", "1234567890123456789", "1,5x", ".5", lungo, nul};
    struct Caso {
        int campo;
        QString colonna;
        QStringList testi;
    };
    const QList<Caso> casi = {
        {1, "IdAttivita", numeri + QStringList{"2147483648"}},
        {2, "Cod_Gruppo", numeri + QStringList{"256"}},
        {3, "Cod_Spesa", numeri + QStringList{"256"}},
        {4, "StatoAvanzamentoSpesa", numeri + QStringList{"256"}},
        {5, "IdCorsoPrincipale", numeri + QStringList{"2147483648"}},
        {6, "Euro", decimali},
        {7, "Allievi_Valore", numeri + QStringList{"32768"}},
        {8, "TotEuro", decimali},
        {9, "Ore_Spesa", decimali},
        {10, "Valuta", {"abc", "L", "*l", "*e", "EURO", "*E*L", "   ", lungo, nul, "\xe2\x82\xac"}},
    };
    const QStringList buona = spesa(1001, 1, 1, 18, 1001, "100.50", "12", "1200.00", "40", "E");
    const QString before = immagineDueDatabase();
    for (const Caso& caso : casi) {
        for (const QString& testo : caso.testi) {
            SCOPED_TRACE((caso.colonna + " " + CampoComeMostrato(testo)).toStdString());
            QStringList riga = spesa(1001, 1, 2, 18, 1001, "10", "12", "120", "4", "E");
            riga[caso.campo - 1] = testo;
            EXPECT_FALSE(load({buona, riga}));
            EXPECT_TRUE(finestra.ErroreCaricamento.startsWith("AggSpese - 13 - Il campo " + caso.colonna +
                                                              " di kl_spese.txt del servizio DATIPRATICHE riporta \""))
                << finestra.ErroreCaricamento.left(200).toStdString();
            EXPECT_TRUE(dialogs.shown().empty());
            EXPECT_EQ(immagineDueDatabase(), before);
        }
    }
    ASSERT_TRUE(load({buona, spesa(1001, 1, 2, 18, 1001, "1.234,50", "12", "120", "4.5", "E")}))
        << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(riga(1001, 1, 1).section('|', 2, 6), "100,5|12|2323524|1200|40");
    EXPECT_EQ(riga(1001, 1, 2).section('|', 2, 6), "1234,5|12|232352|120|4,5");
}

}  // namespace
