// The consuntivo by activity and by client company of a transmitted
// consuntivo, on the frame of the loaders that count their lines first.

#include "maintenance/redownload/R140ActivityFiles.h"

#include "../../rendiconto/RendFixture.h"
#include "core/Globals.h"
#include "platform/ui/RunMode.h"

namespace {

class R140CompanyFilesTest : public RendFixture {
protected:
    void SetUp() override {
        build();
        sql("INSERT INTO ConsuntiviAttivita (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, TotaleSpesa) "
            "VALUES (1002, 1, 1, 555, 10)");
        sql("INSERT INTO ConsuntiviAttivita (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, TotaleSpesa) "
            "VALUES (1001, 9, 9, 1001, 77)");
        sql("UPDATE Corsi SET Rendicontato = 'N', CommittentiGestiti = 'N'");
    }
    QStringList marche() { return rows("SELECT IdAttivita, Rendicontato, CommittentiGestiti FROM Corsi ORDER BY 1"); }
};

// Rows found change only their amount; new rows take the local principal
// course; each activity named counts as reported.
TEST_F(R140CompanyFilesTest, ConsuntivoByActivity) {
    download("R140_SPESE_ATT.txt", {{"1002", "1", "1", "x", "250.75"},
                                    {"1002", "2", "1", "", "12"},
                                    {"1001", "1", "1", "", "0.5"},
                                    {"1001", "1", "1", "", "0.25"},
                                    {"1002", "3", "1", "", "1"}});
    ASSERT_TRUE(CaricaConsuntiviATTR140(contesto, "R140_SPESE_ATT.txt", "ConsuntiviAttivita"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, TotaleSpesa FROM "
                   "ConsuntiviAttivita ORDER BY 1, 2, 3"),
              (QStringList{"1001|1|1|1001|0,25", "1001|9|9|1001|77", "1002|1|1|555|250,75", "1002|2|1|1001|12",
                           "1002|3|1|1001|1"}));
    EXPECT_EQ(marche(), (QStringList{"1001|S|N", "1002|S|N", "1003|N|N"}));
    // The bar runs from 1 to the five lines and stays there.
    EXPECT_EQ(barra.massimi, QList<int>{5});
    EXPECT_EQ(barra.valore(), 5);
    EXPECT_EQ(barra.didascalie, QStringList{"Caricamento R140_SPESE_ATT.txt - ConsuntiviAttivita"});

    // An empty file: the bar at 1 of 1, nothing changed.
    const QString before = picture();
    downloadRaw("R140_SPESE_ATT.txt", {});
    ASSERT_TRUE(CaricaConsuntiviATTR140(contesto, "R140_SPESE_ATT.txt", "ConsuntiviAttivita"));
    EXPECT_EQ(barra.massimo(), 1);
    EXPECT_EQ(barra.valore(), 1);
    EXPECT_EQ(picture(), before);
}

// Companies are told apart by the three columns together.
TEST_F(R140CompanyFilesTest, ConsuntivoByClientCompany) {
    sql("INSERT INTO ConsuntiviAzienda (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, "
        "Cod_Spesa_M, IdCorsoPrincipale, TotaleSpesa) VALUES (1001, 'ab', 12, 1, 1, 1, 555, 5)");
    download("R140_SPESE_AZI.txt", {{"1001", "AB", "12", "1", "1", "1", "", "100.5"},
                                    {"1001", "AB", "12", "2", "1", "1", "", "200"},
                                    {"1001", "CD", "12", "1", "1", "1", "", "300"}});
    ASSERT_TRUE(CaricaConsuntiviAZIR140(contesto, "R140_SPESE_AZI.txt", "ConsuntiviAzienda"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, Cod_Spesa_M, "
                   "IdCorsoPrincipale, TotaleSpesa FROM ConsuntiviAzienda ORDER BY AzIpAddress, AzCompSubCodice"),
              (QStringList{"1001|ab|12|1|1|1|555|100,5", "1001|AB|12|2|1|1|1001|200", "1001|CD|12|1|1|1|1001|300"}));
    EXPECT_EQ(marche(), (QStringList{"1001|N|S", "1002|N|N", "1003|N|N"}));
    EXPECT_EQ(barra.didascalie, QStringList{"Caricamento R140_SPESE_AZI.txt  -  tabella ConsuntiviAziende"});
}

// A line the loader cannot take fails the whole file under the shared
// label; in the "DEBUG" run mode the text is shown and the load retried.
TEST_F(R140CompanyFilesTest, LinesThatFailTheFile) {
    struct Caso {
        const char* cosa;
        QStringList riga;
        QString errore;
    };
    const Caso casi[] = {
        {"a key that is no number", {"1001", "x", "1", "", "1"}, "CaricaAttAziR140 - 13 - Tipo non corrispondente"},
        {"an empty activity", {"", "1", "1", "", "1"}, "CaricaAttAziR140 - 13 - Tipo non corrispondente"},
        {"an empty amount", {"1001", "1", "1", "", ""}, "CaricaAttAziR140 - 13 - Tipo non corrispondente"},
        {"an activity of no dossier",
         {"1009", "1", "1", "", "1"},
         "CaricaAttAziR140 - L'attività 1009 non è presente nella base dati locale della pratica 2009/1234. Prima di "
         "effettuare lo scarico dei dati di Consuntivo è necessario procedere allo scarico della pratica."},
    };
    const QString before = picture();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.cosa);
        if (caso.errore.contains("L'attività")) dialogs.expectMessage(caso.errore.mid(19));
        download("R140_SPESE_ATT.txt", {{"1001", "1", "1", "", "1"}, caso.riga});
        EXPECT_FALSE(CaricaConsuntiviATTR140(contesto, "R140_SPESE_ATT.txt", "ConsuntiviAttivita"));
        EXPECT_EQ(contesto.ErroreCaricamento, caso.errore);
        dialogs.verify();
        EXPECT_EQ(picture(), before);
    }
    EXPECT_FALSE(CaricaConsuntiviAZIR140(contesto, "R140_NESSUNO.txt", "ConsuntiviAzienda"));
    EXPECT_EQ(contesto.ErroreCaricamento, "CaricaAttAziR140 - 53 - Impossibile trovare il file");

    g_ModoEsecuzione = "DEBUG";
    download("R140_SPESE_AZI.txt", {{"1001", "AB", "12", "x", "1", "1", "", "1"}});
    dialogs.expectMessage("CaricaAttAziR140 - 13 - Tipo non corrispondente").answer(kl::Answer::Ok).andDo([&] {
        download("R140_SPESE_AZI.txt", {{"1001", "AB", "12", "3", "1", "1", "", "1"}});
    });
    EXPECT_TRUE(CaricaConsuntiviAZIR140(contesto, "R140_SPESE_AZI.txt", "ConsuntiviAzienda"));
    g_ModoEsecuzione.clear();
    dialogs.verify();
    EXPECT_EQ(rows("SELECT AzCompSubCodice, TotaleSpesa FROM ConsuntiviAzienda"), QStringList{"3|1"});
}

}  // namespace
