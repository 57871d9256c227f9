// The reload of downloaded approved expenses: the control line of a
// download, the work table, the comparison, the deletion of the expenses no
// longer foreseen and the check before a transmission.

#include "../startup/StartupFixture.h"
#include "DownloadedLine.h"
#include "core/Globals.h"
#include "maintenance/ApprovedExpenseReload.h"
#include "maintenance/DownloadControlLine.h"
#include "platform/base/Clock.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "support/OtherProgramOnFile.h"
#include "support/fixtures/DatabaseListing.h"

#include <QFileInfo>

#include <QDir>

namespace {

using namespace kl::test;

class ApprovedExpenseReloadTest : public StartupFixture {
protected:
    ApprovedExpenseReloadTest() : clock(QDateTime(QDate(2026, 12, 17), QTime(9, 0))), scoped(clock) {}

    void SetUp() override {
        addActivity(2001, "C").set("NumPratica", "2010/9999");
        dossier.addDeclaredValue(fixture::kCorso, 2009, 1, 2, 1, 100, 10);
        dossier.addDeclaredPeriod(fixture::kCorso, 2009, 1, 100, 1, 1);
        dossier.addDeclaredValue(2001, 2009, 1, 2, 1, 100, 10);
        dossier.addDeclaredPeriod(2001, 2009, 1, 100, 1, 1);
        build();
        sql("DELETE * FROM Corsi_Spese_Approvate");
        for (const char* voce : {"1001, 2, 1", "1001, 2, 2", "1003, 35, 6", "2001, 2, 1"})
            sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                               "StatoAvanzamentoSpesa, IdCorsoPrincipale) VALUES (%1, 18, 1001)")
                    .arg(QLatin1String(voce)));
    }

    // Writes kl_spese.txt: id, group, item, stage, then parameter, total,
    // currency.
    void spese(const QList<QStringList>& righe) {
        QStringList linee;
        for (const QStringList& r : righe) linee << rigaScaricata(r);
        folder.writeText("kl_spese.txt", linee.isEmpty() ? QString() : linee.join("\r\n") + "\r\n");
    }
    static QStringList voce(int id, int gruppo, int spesa, int stato = 18, const QString& parametro = "10",
                            const QString& totale = "1000", const QString& valuta = "") {
        return {QString::number(id),
                QString::number(gruppo),
                QString::number(spesa),
                QString::number(stato),
                QString::number(id),
                parametro,
                "0",
                totale,
                "100",
                valuta};
    }
    int dichiarati(int id) {
        return number(QStringLiteral("SELECT count(*) FROM Val_Att_e_Ore WHERE IdAttivita = %1").arg(id)) +
               number(QStringLiteral("SELECT count(*) FROM Spese_Sostenute WHERE IdAttivita = %1").arg(id)) +
               number(QStringLiteral("SELECT count(*) FROM Spese_Sostenute_SEDEGIUST WHERE IdAttivita = %1").arg(id));
    }

    kl::ManualClock clock;
    kl::ScopedClock scoped;
};

TEST_F(ApprovedExpenseReloadTest, TheControlLineGivesTheDossierAndSetsDirectiveAndYear) {
    struct Case {
        const char* what;
        QStringList lines;  // empty: no file
        QString numero;
        int direttiva;
        QString anno;
    };
    QStringList campi(17, "x");
    campi[9] = " 13 ";
    campi[10] = " 2007 ";
    campi[16] = " 2007/55 ";
    QStringList corto = campi.mid(0, 12);
    QStringList fuoriScala = campi;
    fuoriScala[9] = "256";
    // A field in a form its reader refuses: nothing stored, no dossier.
    const auto con = [&campi](int campo, const QString& testo) {
        QStringList c = campi;
        c[campo - 1] = testo;
        return QStringList{rigaScaricata(c)};
    };
    const Case cases[] = {
        {"a whole line",
         {"  " + rigaScaricata(campi) + "  ", rigaScaricata(QStringList(17, "y"))},
         "2007/55",
         13,
         "2007"},
        {"fewer than 17 fields", {rigaScaricata(corto)}, "", 13, "2007"},
        {"a directive past a byte", {rigaScaricata(fuoriScala)}, "", 60, "2009"},
        {"a directive with decimals", con(10, "12.6"), "", 60, "2009"},
        {"a negative directive", con(10, "-1"), "", 60, "2009"},
        {"a directive with an exponent", con(10, "1e1"), "", 60, "2009"},
        {"an empty directive", con(10, ""), "", 60, "2009"},
        {"a year of two digits", con(11, "07"), "", 60, "2009"},
        {"a year that is no number", con(11, "abcd"), "", 60, "2009"},
        {"a year of five digits", con(11, "20071"), "", 60, "2009"},
        {"a dossier number past its column", con(17, QString(21, QLatin1Char('9'))), "", 60, "2009"},
        {"a dossier number holding a NUL", con(17, QStringLiteral("2007") + QChar(0) + QStringLiteral("/55")), "", 60,
         "2009"},
        {"an empty file", {""}, "", 60, "2009"},
        {"no file", {}, "", 60, "2009"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_CodDiretScaricata = 60;
        g_AnnGestScaricata = "2009";
        QFile::remove(folder.filePath("kl_corsi.txt"));
        if (!c.lines.isEmpty()) folder.writeText("kl_corsi.txt", c.lines.join("\r\n"));
        EXPECT_EQ(LeggiFileControlloScarico(folder.filePath("kl_corsi.txt")), c.numero);
        EXPECT_EQ(g_CodDiretScaricata, c.direttiva);
        EXPECT_EQ(g_AnnGestScaricata, c.anno);
    }
}

TEST_F(ApprovedExpenseReloadTest, TheWorkTableHoldsTheFileByTheCurrencyRule) {
    spese({voce(1001, 2, 1, 18, "1936270", "3872540", "*L"), voce(1001, 2, 2, 18, "1000,50", "2001", "*E"),
           voce(1001, 2, 2, 18, "1000.50", "2001", "E"), voce(1001, 2, 2, 20, "50", "100", "E")});
    ASSERT_TRUE(CaricaTempSpeseNew());
    EXPECT_EQ(rows("SELECT IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, Parametro_Spesa, Euro, "
                   "Totale_Spesa, TotEuro FROM TempSpeseNew ORDER BY Cod_Spesa, StatoAvanzamentoSpesa"),
              (QStringList{"1001|2|1|18|1936270|1000|3872540|2000", "1001|2|2|18|1937238|1000,5|3874476|2001",
                           "1001|2|2|20|96814|50|193627|100"}));
    EXPECT_EQ(programFile("car/kl_speseCTRL.txt"), programFile("kl_spese.txt"));

    // Loaded again: emptied first; the approved expenses never change.
    const QStringList approvate = rows("SELECT * FROM Corsi_Spese_Approvate ORDER BY IdAttivita, Cod_Spesa");
    spese({});
    ASSERT_TRUE(CaricaTempSpeseNew());
    EXPECT_EQ(number("SELECT count(*) FROM TempSpeseNew"), 0);
    EXPECT_EQ(rows("SELECT * FROM Corsi_Spese_Approvate ORDER BY IdAttivita, Cod_Spesa"), approvate);
}

TEST_F(ApprovedExpenseReloadTest, ALineUpdatesTheFirstRowOfItsKeyAsASearchFindsIt) {
    spese({});
    ASSERT_TRUE(CaricaTempSpeseNew());
    // Rows already there: two of one key, and one whose stage is Null (no
    // line's key equals it).
    for (const char* riga : {"1001, 2, 1, 18, 10", "1001, 2, 1, 18, 20", "1001, 2, 2, Null, 30"})
        sql(QStringLiteral("INSERT INTO TempSpeseNew (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
                           "Ore_Spesa) VALUES (%1)")
                .arg(QLatin1String(riga)));
    spese({voce(1001, 2, 1, 18, "7", "1000", "E"), voce(1001, 2, 2, 18, "8", "1000", "E")});
    AggSpeseTempNew(folder.filePath("kl_spese.txt"), "TempSpeseNew");
    EXPECT_EQ(rows("SELECT Cod_Spesa, StatoAvanzamentoSpesa, Ore_Spesa, Euro FROM TempSpeseNew ORDER BY Cod_Spesa, "
                   "StatoAvanzamentoSpesa, Ore_Spesa"),
              (QStringList{"1|18|20|<null>", "1|18|100|7", "2|<null>|30|<null>", "2|18|100|8"}));
}

TEST_F(ApprovedExpenseReloadTest, AFileThatDoesNotLoadLeavesTheWorkTableAsItWas) {
    spese({voce(1001, 2, 1)});
    ASSERT_TRUE(CaricaTempSpeseNew());
    const QString before = databasePicture(*g_dbKL5500);
    spese({voce(1001, 2, 1), voce(1001, 2, 2, 18, "dieci")});
    dialogs.expectMessageContaining("13").withTitle("Caricamento spese su tabella temporanea");
    EXPECT_FALSE(CaricaTempSpeseNew());
    EXPECT_EQ(databasePicture(*g_dbKL5500), before);
    // A currency neither lire nor euro: named, not taken for euro.
    spese({voce(1001, 2, 1), voce(1001, 2, 2, 18, "10", "100", "L")});
    dialogs
        .expectMessageContaining(
            "Il campo Valuta di kl_spese.txt del servizio DATIPRATICHE riporta \"L\", che non è "
            "la chiave richiesta")
        .withTitle("Caricamento spese su tabella temporanea");
    EXPECT_FALSE(CaricaTempSpeseNew());
    EXPECT_EQ(databasePicture(*g_dbKL5500), before);

    kl::db::StatementFailure failure("DELETE * FROM TempSpeseNew", 0, 3035, kl::db::StatementFailure::Level::Program);
    dialogs
        .expectMessage(
            "Si è verificato un errore durante la seguente operazione:\r\ncancellazione tabella "
            "TempSpeseNew")
        .withTitle("CaricaTempSpeseNew");
    EXPECT_FALSE(CaricaTempSpeseNew());
    EXPECT_EQ(databasePicture(*g_dbKL5500), before);
}

// No room on the disk for the work table: the step's message names the full
// disk as its cause, once, and the database stays as it was.
TEST_F(ApprovedExpenseReloadTest, AFullDiskIsToldOnceAsTheCauseOfTheStep) {
    spese({voce(1001, 2, 1)});
    ASSERT_TRUE(CaricaTempSpeseNew());
    const QString before = databasePicture(*g_dbKL5500);
    spese({voce(1001, 2, 1), voce(1001, 2, 2)});
    const std::size_t shown = dialogs.shown().size();
    dialogs.expectMessageContaining("\r\n3026 - ").withTitle("CaricaTempSpeseNew");
    {
        kl::test::SqliteDiskFull full(QFileInfo(g_dbKL5500->name()).canonicalPath());
        EXPECT_FALSE(CaricaTempSpeseNew());
    }
    dialogs.verify();
    ASSERT_EQ(dialogs.shown().size(), shown + 1);
    EXPECT_TRUE(dialogs.shown().back().text.startsWith("Si è verificato un errore durante la seguente operazione:\r\n"))
        << dialogs.shown().back().text.toStdString();
    EXPECT_EQ(databasePicture(*g_dbKL5500), before);
}

TEST_F(ApprovedExpenseReloadTest, TheComparisonListsVanishedExpensesOncePerStage) {
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
        "IdCorsoPrincipale) VALUES (1001, 2, 2, 40, 1001)");
    // Another stage of an item held matches: the stage is not compared.
    spese({voce(1001, 2, 1, 40), voce(1003, 35, 6), voce(2001, 9, 9)});
    ASSERT_TRUE(CaricaTempSpeseNew());
    const QString atteso = "IdCorso - GruppoSpesa - CodiceSpesa\r\n1001 - 2 - 2 - \r\n1001 - 2 - 2 - \r\n";
    EXPECT_EQ(EsisteSpesaNonPiuPrevista(fixture::kNumPratica), atteso);
    EXPECT_EQ(programFile("VariazioniSpese.txt"), "17/12/2026\r\n\r\n" + atteso + "\r\n");

    // Nothing vanished: the empty text, the list file left alone.
    folder.writeText("VariazioniSpese.txt", "vecchio");
    spese({voce(1001, 2, 1), voce(1001, 2, 2), voce(1003, 35, 6)});
    ASSERT_TRUE(CaricaTempSpeseNew());
    EXPECT_EQ(EsisteSpesaNonPiuPrevista(fixture::kNumPratica), "");
    EXPECT_EQ(programFile("VariazioniSpese.txt"), "vecchio");

    // A dossier number with a quote is a value, not SQL.
    EXPECT_EQ(EsisteSpesaNonPiuPrevista("x' OR 'a'='a"), "");
}

TEST_F(ApprovedExpenseReloadTest, AmongManyExpensesOnlyThoseTheFileDropsAreListed) {
    // Twenty groups of ten items: the file names all but two, and items of
    // its own that the dossier does not hold.
    QList<QStringList> righe;
    for (int gruppo = 1; gruppo <= 20; ++gruppo) {
        for (int spesa = 1; spesa <= 10; ++spesa) {
            sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                               "StatoAvanzamentoSpesa, IdCorsoPrincipale) VALUES (1003, %1, %2, 18, 1003)")
                    .arg(gruppo)
                    .arg(spesa));
            if ((gruppo == 3 && spesa == 4) || (gruppo == 17 && spesa == 9)) continue;
            righe << voce(1003, gruppo, spesa) << voce(1003, gruppo + 20, spesa);
        }
    }
    righe << voce(1001, 2, 1) << voce(1001, 2, 2) << voce(1003, 35, 6);
    spese(righe);
    ASSERT_TRUE(CaricaTempSpeseNew());
    EXPECT_EQ(EsisteSpesaNonPiuPrevista(fixture::kNumPratica),
              "IdCorso - GruppoSpesa - CodiceSpesa\r\n1003 - 3 - 4 - \r\n1003 - 17 - 9 - \r\n");
}

TEST_F(ApprovedExpenseReloadTest, DeletingVanishedExpensesTakesTheDossierDeclarationsInOneStep) {
    // Nothing vanished: no declaration is touched.
    spese({voce(1001, 2, 1), voce(1001, 2, 2), voce(1003, 35, 6)});
    ASSERT_TRUE(CaricaTempSpeseNew());
    const QString intatto = databasePicture(*g_dbKL5500);
    EXPECT_TRUE(CancellaSpeseNonPiuPreviste(fixture::kNumPratica));
    EXPECT_EQ(databasePicture(*g_dbKL5500), intatto);

    spese({voce(1001, 2, 1), voce(1003, 35, 6)});
    ASSERT_TRUE(CaricaTempSpeseNew());
    ASSERT_GT(dichiarati(1001), 0);
    const QString before = databasePicture(*g_dbKL5500);

    // A failing deletion leaves every row where it was.
    {
        kl::db::StatementFailure failure("DELETE * FROM Spese_Sostenute_SEDEGIUST", 0, 3035,
                                         kl::db::StatementFailure::Level::Program);
        dialogs.expectMessageContaining("cancellazione spesa: ");
        EXPECT_FALSE(CancellaSpeseNonPiuPreviste(fixture::kNumPratica));
        EXPECT_EQ(databasePicture(*g_dbKL5500), before);
    }

    EXPECT_TRUE(CancellaSpeseNonPiuPreviste(fixture::kNumPratica));
    EXPECT_EQ(rows("SELECT IdAttivita, Cod_Gruppo, Cod_Spesa FROM Corsi_Spese_Approvate ORDER BY IdAttivita, "
                   "Cod_Spesa"),
              (QStringList{"1001|2|1", "1003|35|6", "2001|2|1"}));
    EXPECT_EQ(dichiarati(1001), 0);
    EXPECT_EQ(dichiarati(2001), 3);
}

TEST_F(ApprovedExpenseReloadTest, TheCheckBeforeATransmissionOnTheCurrentDossier) {
    struct Case {
        const char* what;
        QList<QStringList> righe;
        bool esito;
    };
    const Case cases[] = {
        {"every expense foreseen", {voce(1001, 2, 1), voce(1001, 2, 2), voce(1003, 35, 6)}, true},
        {"one vanished", {voce(1001, 2, 1), voce(1003, 35, 6)}, false},
        {"an empty file: every expense vanished", {}, false},
        {"a file that does not load", {voce(1001, 2, 1, 18, "x", "y", "E")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spese(c.righe);
        if (!c.righe.isEmpty() && c.righe[0][5] == "x")
            dialogs.expectMessageContaining("").withTitle("Caricamento spese su tabella temporanea");
        EXPECT_EQ(AggiornaSpeseDaScarico(), c.esito);
        EXPECT_FALSE(programFileExists("kl_spese.txt"));
    }
    // No file at all: the load fails and nothing is compared (the work
    // table, empty since the empty file, would list every expense).
    ASSERT_TRUE(QFile::remove(folder.filePath("VariazioniSpese.txt")));
    dialogs.expectMessageContaining("53").withTitle("Caricamento spese su tabella temporanea");
    EXPECT_FALSE(AggiornaSpeseDaScarico());
    EXPECT_FALSE(programFileExists("VariazioniSpese.txt"));
    EXPECT_EQ(rows("SELECT count(*) FROM Corsi_Spese_Approvate"), QStringList{"4"});
}

}  // namespace
