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
        {"a key that is no number",
         {"1001", "x", "1", "", "1"},
         "CaricaAttAziR140 - 13 - Il campo Cod_Gruppo_M di R140_SPESE_ATT.txt del servizio SCARICAR140CONSUNTIVO "
         "riporta \"x\", che non è un numero intero"},
        {"an empty activity",
         {"", "1", "1", "", "1"},
         "CaricaAttAziR140 - 13 - Il campo IdAttivita di R140_SPESE_ATT.txt del servizio SCARICAR140CONSUNTIVO "
         "riporta \"\", che è vuoto"},
        {"an empty amount",
         {"1001", "1", "1", "", ""},
         "CaricaAttAziR140 - 13 - Il campo TotaleSpesa di R140_SPESE_ATT.txt del servizio SCARICAR140CONSUNTIVO "
         "riporta \"\", che è vuoto"},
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
    dialogs
        .expectMessage(
            "CaricaAttAziR140 - 13 - Il campo AzCompSubCodice di R140_SPESE_AZI.txt del servizio "
            "SCARICAR140CONSUNTIVO riporta \"x\", che non è un numero intero")
        .answer(kl::Answer::Ok)
        .andDo([&] {
            download("R140_SPESE_AZI.txt", {{"1001", "AB", "12", "3", "1", "1", "", "1"}});
        });
    EXPECT_TRUE(CaricaConsuntiviAZIR140(contesto, "R140_SPESE_AZI.txt", "ConsuntiviAzienda"));
    g_ModoEsecuzione.clear();
    dialogs.verify();
    EXPECT_EQ(rows("SELECT AzCompSubCodice, TotaleSpesa FROM ConsuntiviAzienda"), QStringList{"3|1"});
}

// Each field of the two files in the forms its reader refuses fails the
// file under the shared label with the line naming the field, its file and
// the service; no table changes. Amounts are never negative.
TEST_F(R140CompanyFilesTest, AFieldItsReaderRefusesFailsTheFileAndChangesNothing) {
    struct Caso {
        bool aziende;
        int campo;
        QString nome;
        QString testo;
    };
    const QString lungo(10000, QLatin1Char('4'));
    const QString nul = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    const QStringList interi{"", "-5", "abc", "1e3", "1.5", "1234567890123456789", lungo, nul};
    const QStringList importi{"", "-5", "1e3", "abc", "1.23456", "1234567890123456789", lungo, nul};
    QList<Caso> casi;
    for (const auto& [campo, nome] :
         QList<std::pair<int, QString>>{{1, "IdAttivita"}, {2, "Cod_Gruppo_M"}, {3, "Cod_Spesa_M"}})
        for (const QString& t : interi) casi << Caso{false, campo, nome, t};
    for (const QString& t : {QString("256")}) casi << Caso{false, 2, "Cod_Gruppo_M", t};
    for (const QString& t : importi) casi << Caso{false, 5, "TotaleSpesa", t};
    for (const auto& [campo, nome] : QList<std::pair<int, QString>>{{1, "IdAttivita"},
                                                                    {3, "AzCodice"},
                                                                    {4, "AzCompSubCodice"},
                                                                    {5, "Cod_Gruppo_M"},
                                                                    {6, "Cod_Spesa_M"}})
        for (const QString& t : interi) casi << Caso{true, campo, nome, t};
    for (const QString& t : {QString(), QString(21, QLatin1Char('A')), QStringLiteral("A") + QChar(0)})
        casi << Caso{true, 2, "AzIpAddress", t};
    for (const QString& t : importi) casi << Caso{true, 8, "TotaleSpesa", t};
    const QString before = picture();
    for (const Caso& caso : casi) {
        SCOPED_TRACE((caso.nome + " " + caso.testo.left(40)).toStdString());
        const QString file = caso.aziende ? "R140_SPESE_AZI.txt" : "R140_SPESE_ATT.txt";
        QStringList riga = caso.aziende ? QStringList{"1001", "AB", "12", "1", "1", "1", "", "1"}
                                        : QStringList{"1001", "2", "1", "", "1"};
        const QStringList buona = riga;
        riga[caso.campo - 1] = caso.testo;
        download(file, {buona, riga});
        EXPECT_FALSE(caso.aziende ? CaricaConsuntiviAZIR140(contesto, file, "ConsuntiviAzienda")
                                  : CaricaConsuntiviATTR140(contesto, file, "ConsuntiviAttivita"));
        EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaAttAziR140 - 13 - Il campo " + caso.nome + " di " +
                                                          file + " del servizio SCARICAR140CONSUNTIVO riporta"))
            << contesto.ErroreCaricamento.left(200).toStdString();
        EXPECT_EQ(picture(), before);
    }
}

}  // namespace
