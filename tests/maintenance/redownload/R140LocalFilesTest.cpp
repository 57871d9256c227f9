// The loaders of a transmitted consuntivo into KL5500.mdb: the header of
// the final report, the courses and the consuntivo by macro-item.

#include "maintenance/redownload/R140ConsuntivoFiles.h"

#include "../../rendiconto/RendFixture.h"
#include "core/Globals.h"
#include "core/WorkingContextLoad.h"
#include "maintenance/closing/ClosingFiles.h"

#include <QMap>

namespace {

// The wait panel as the loaders leave it.
class PannelloRegistrato : public AttesaScarico {
public:
    void mostra(const QString& didascalia) override {
        visibile = true;
        this->didascalia = didascalia;
    }
    void nascondi() override { visibile = false; }
    bool visibile = false;
    QString didascalia;
};

// A line whose fields are given by number (1-based), the others empty.
QStringList campi(const QMap<int, QString>& valori) {
    QStringList riga(valori.isEmpty() ? 0 : valori.lastKey());
    for (auto it = valori.begin(); it != valori.end(); ++it) riga[it.key() - 1] = it.value();
    return riga;
}

class R140LocalFilesTest : public RendFixture {
protected:
    void SetUp() override {
        dossier.addFinalReport().set("ConsuntivoStampato", "N").set("ConsuntivoTrasmesso", "N");
        dossier.addConsuntivoItem(1001, 1, 1, 500);
        dossier.addConsuntivoItem(1001, 2, 1, 300);
        build();
        sql("UPDATE Corsi SET RendOre = 99, RendOreTeoria = 99, RendOrePratica = 99, RendOreStage = 99, RendAllM = "
            "9, RendAllF = 9, RendVA = 18, Rendicontato = 'S'");
    }
    QString corso(int id) {
        return rows(QString("SELECT RendOre, RendOreTeoria, RendOrePratica, RendOreStage, RendAllM, RendAllF, RendVA, "
                            "Rendicontato FROM Corsi WHERE IdAttivita = %1")
                        .arg(id))
            .value(0);
    }
    // Another dossier's activity 2001 with its consuntivo row.
    void altraPratica() {
        sql("INSERT INTO Corsi (IdAttivita, NumPratica, GrupOpe, Operatore, AnnGest, CodDiret, TipoAttivita, "
            "Rendicontato, ConteggioContrPrivato) VALUES (2001, '2009/9999', 'A', 417, '2009', 60, 'C', 'N', 0)");
    }
    PannelloRegistrato pannello;
};

QStringList sede(const QString& ammCoincide, const QString& dataRevisore) {
    return campi({{6, "L219"},
                  {7, "10121"},
                  {8, "Via Roma 1"},
                  {9, "011"},
                  {10, "5551234"},
                  {11, "Rossi"},
                  {12, ammCoincide},
                  {13, "A479"},
                  {14, "14100"},
                  {15, "Corso Alfieri 9"},
                  {16, "0141"},
                  {17, "222333"},
                  {18, "Neri"},
                  {19, "Ente San Giorgio"},
                  {20, "IT000123"},
                  {21, "Banca Nuova"},
                  {22, "Agenzia 7"},
                  {23, "Via Garibaldi 2"},
                  {45, ""},
                  {46, "5559999"},
                  {47, "sede@ente.it"},
                  {48, "0141"},
                  {49, "777888"},
                  {50, "amm@ente.it"},
                  {57, dataRevisore}});
}

// The header: the seats and the bank as transmitted, the numbers joined
// with their prefixes, and the row in the state of a transmitted
// consuntivo. Only the first line counts.
TEST_F(R140LocalFilesTest, TheHeaderOfTheTransmittedReport) {
    struct Caso {
        QString ammCoincide;
        QString atteso;
    };
    const Caso casi[] = {{"S", "True"}, {"s", "False"}, {"N", "False"}, {"", "False"}, {"SI", "False"}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.ammCoincide.toStdString());
        download("R140_SEDE_RENDICONTO.txt", {sede(caso.ammCoincide, "12/05/2010"), sede("S", "")});
        ASSERT_TRUE(CaricaSedeRendicontoR140(contesto, "R140_SEDE_RENDICONTO.txt", "Rendiconti", &pannello))
            << contesto.ErroreCaricamento.toStdString();
        EXPECT_EQ(rows("SELECT AmmCoincide, DataRichiestaRevisore FROM Rendiconti"),
                  QStringList{caso.atteso + "|12/05/2010"});
    }
    EXPECT_EQ(rows("SELECT CodComRend, CAPSedeRend, IndirSedeRend, PrefSedeRend, TelSedeRend, RiferimentoRend, "
                   "CodComAmmRend, CAPAmmRend, IndirAmmRend, PrefAmmRend, TelAmmRend, RiferAmmRend FROM Rendiconti"),
              QStringList{"L219|10121|Via Roma 1||0115551234|Rossi|A479|14100|Corso Alfieri 9||0141222333|Neri"});
    EXPECT_EQ(rows("SELECT ContIntCC, ContNumCC, ContDesBanca, ContAge, ContIndirAge, PrefFaxSedeRend, FaxSedeRend, "
                   "EmailRend, PrefFaxAmmRend, FaxAmmRend, EmailAmmRend FROM Rendiconti"),
              QStringList{"Ente San Giorgio|IT000123|Banca Nuova|Agenzia 7|Via Garibaldi 2||5559999|sede@ente.it||"
                          "0141777888|amm@ente.it"});
    EXPECT_EQ(rows("SELECT TotaleAnticipi, TotaleAnticipiEuro, ConsuntivoStampato, ConsuntivoTrasmesso, "
                   "RelazioneAttivita FROM Rendiconti"),
              QStringList{"0|0|S|S|I dati di consuntivo sono stati riscaricati dagli archivi centrali - Non è "
                          "possibile compilare la relazione finale."});
    EXPECT_TRUE(pannello.visibile);
    EXPECT_EQ(pannello.didascalia, "Controllo dati in corso...");
    // The working context now reads the dossier's consuntivo as printed and
    // transmitted.
    EXPECT_TRUE(EsisteConsuntivoStampato(g_NumPratica));
    EXPECT_TRUE(EsisteConsuntivoTrasmesso(g_NumPratica));

    // An empty field 57: no auditor requested.
    download("R140_SEDE_RENDICONTO.txt", {sede("S", "")});
    ASSERT_TRUE(CaricaSedeRendicontoR140(contesto, "R140_SEDE_RENDICONTO.txt", "Rendiconti"));
    EXPECT_EQ(rows("SELECT DataRichiestaRevisore FROM Rendiconti"), QStringList{""});
}

// Only the working context's row is written; without one, as with an empty
// or missing file, the loader fails and writes nothing.
TEST_F(R140LocalFilesTest, TheHeaderFailsWithoutItsRowOrItsLine) {
    sql("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica, ConsuntivoStampato) VALUES ('A', 417, "
        "'2008', '2009/1234', 'N')");
    sql("DELETE * FROM Rendiconti WHERE AnnGest = '2009'");
    const QString before = picture();
    download("R140_SEDE_RENDICONTO.txt", {sede("S", "")});
    dialogs
        .expectMessage(
            "Nella base dati locale non sono presenti i dati di rendiconto della pratica 2009/1234. Prima di "
            "effettuare lo scarico dei dati di Consuntivo è necessario procedere allo scarico della pratica.")
        .withIcon(kl::Icon::Information)
        .withTitle("Caricamento Dati Consuntivo.");
    EXPECT_FALSE(CaricaSedeRendicontoR140(contesto, "R140_SEDE_RENDICONTO.txt", "Rendiconti", &pannello));
    dialogs.verify();
    EXPECT_EQ(contesto.ErroreCaricamento,
              "CaricaConsuntiviR140 - Nella base dati locale non sono presenti i dati di rendiconto della pratica "
              "2009/1234. Prima di effettuare lo scarico dei dati di Consuntivo è necessario procedere allo scarico "
              "della pratica.");
    EXPECT_EQ(picture(), before);
    EXPECT_FALSE(pannello.visibile);

    downloadRaw("R140_SEDE_RENDICONTO.txt", {});
    EXPECT_FALSE(CaricaSedeRendicontoR140(contesto, "R140_SEDE_RENDICONTO.txt", "Rendiconti"));
    EXPECT_EQ(contesto.ErroreCaricamento, "CaricaConsuntiviR140 - 62 - Input oltre la fine del file");
    EXPECT_FALSE(CaricaSedeRendicontoR140(contesto, "R140_NESSUNO.txt", "Rendiconti"));
    EXPECT_EQ(contesto.ErroreCaricamento, "CaricaConsuntiviR140 - 53 - Impossibile trovare il file");
    EXPECT_EQ(picture(), before);
}

QStringList corsoR140(const QString& id, const QStringList& figure) {
    return QStringList{"2009/1234", id, "", ""} + figure;
}

// The reported hours and trainees of each activity; a suppressed activity
// is only marked as not reported.
TEST_F(R140LocalFilesTest, CourseFigures) {
    sql("UPDATE Corsi SET CausaleSoppressione = 1 WHERE IdAttivita = 1003");
    download("R140_CORSI.txt",
             {corsoR140("1001", {"40", "10", " 20 ", "4", "12", "8"}), corsoR140(" 1002 ", {"", "", "", "", "", ""}),
              corsoR140("1003", {"40", "10", "20", "4", "12", "8"})});
    ASSERT_TRUE(CaricaCorsiR140(contesto, "R140_CORSI.txt", "Corsi", &pannello))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(corso(1001), "40|10|20|4|12|8|20|S");
    EXPECT_EQ(corso(1002), "0|0|0|0|0|0|0|S");
    EXPECT_EQ(corso(1003), "99|99|99|99|9|9|18|N");
    EXPECT_EQ(pannello.didascalia, "Controllo dati in corso...");
    // Trainees whose sum is the most RendVA holds.
    download("R140_CORSI.txt", {corsoR140("1001", {"40", "10", "20", "4", "16384", "16383"})});
    ASSERT_TRUE(CaricaCorsiR140(contesto, "R140_CORSI.txt", "Corsi", &pannello))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(corso(1001), "40|10|20|4|16384|16383|32767|S");
}

// A line the loader cannot take fails the whole file with its text.
TEST_F(R140LocalFilesTest, CourseLinesThatFailTheFile) {
    altraPratica();
    struct Caso {
        const char* cosa;
        QStringList riga;
        QString errore;
    };
    const Caso casi[] = {
        {"a key that is no number", corsoR140("A1", {"1"}),
         "CaricaCorsiR140 - 13 - Il campo IdAttivita di R140_CORSI.txt del servizio SCARICAR140CONSUNTIVO riporta "
         "\"A1\", che non è un numero intero"},
        {"an empty key", corsoR140("", {"1"}),
         "CaricaCorsiR140 - 13 - Il campo IdAttivita di R140_CORSI.txt del servizio SCARICAR140CONSUNTIVO riporta "
         "\"\", che è vuoto"},
        {"hours that are no number", corsoR140("1002", {"tante"}),
         "CaricaCorsiR140 - 13 - Il campo RendOre di R140_CORSI.txt del servizio SCARICAR140CONSUNTIVO riporta "
         "\"tante\", che non è un numero intero"},
        {"trainees past 16 bits", corsoR140("1002", {"1", "1", "1", "1", "40000"}),
         "CaricaCorsiR140 - 13 - Il campo RendAllM di R140_CORSI.txt del servizio SCARICAR140CONSUNTIVO riporta "
         "\"40000\", che non è un numero intero da 0 a 32767"},
        {"an activity missing locally", corsoR140("1005", {"1"}),
         "CaricaCorsiR140 - L'attività 1005 non è presente nella base dati locale della pratica 2009/1234. Prima di "
         "effettuare lo scarico dei dati di Consuntivo è necessario procedere allo scarico della pratica."},
        {"another dossier's activity", corsoR140("2001", {"1"}),
         "CaricaCorsiR140 - L'attività 2001 non è presente nella base dati locale della pratica 2009/1234. Prima di "
         "effettuare lo scarico dei dati di Consuntivo è necessario procedere allo scarico della pratica."},
    };
    const QString before = picture();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.cosa);
        if (caso.errore.contains("L'attività")) dialogs.expectMessage(caso.errore.mid(18));
        download("R140_CORSI.txt", {corsoR140("1001", {"1", "1", "1", "1", "1", "1"}), caso.riga});
        EXPECT_FALSE(CaricaCorsiR140(contesto, "R140_CORSI.txt", "Corsi"));
        EXPECT_EQ(contesto.ErroreCaricamento, caso.errore);
        dialogs.verify();
        EXPECT_EQ(picture(), before);
    }
    EXPECT_FALSE(CaricaCorsiR140(contesto, "R140_NESSUNO.txt", "Corsi"));
    EXPECT_EQ(contesto.ErroreCaricamento, "CaricaCorsiR140 - 53 - Impossibile trovare il file");

    // An empty file changes nothing and leaves the panel as it was.
    downloadRaw("R140_CORSI.txt", {});
    EXPECT_TRUE(CaricaCorsiR140(contesto, "R140_CORSI.txt", "Corsi", &pannello));
    EXPECT_FALSE(pannello.visibile);
    EXPECT_EQ(picture(), before);
}

QStringList consuntivo(const QString& id, const QString& gruppo, const QString& spesa, const QString& allievi,
                       const QString& euro) {
    return {"2009/1234", id, gruppo, spesa, "9999", "", allievi, euro};
}

// The consuntivo by macro-item: rows updated in place or added, with the
// principal course of the local activity and the lire of the euro amount.
TEST_F(R140LocalFilesTest, ConsuntivoByMacroItem) {
    sql("UPDATE Consuntivi SET NumAllievi = 3");
    sql("UPDATE Corsi SET IdCorsoPrincipale = Null WHERE IdAttivita = 1003");
    download("R140_CONSUNTIVI.txt",
             {consuntivo("1001", "1", "1", "12", "100.00"), consuntivo("1002", "1", "1", "", "1"),
              consuntivo("1003", "2", "3", " 7 ", "0.5"), consuntivo("1001", "3", "1", "2", "1234.56")});
    ASSERT_TRUE(CaricaConsuntiviR140(contesto, "R140_CONSUNTIVI.txt", "Consuntivi", &pannello))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa_Euro, "
                   "Totale_Spesa, NumAllievi FROM Consuntivi ORDER BY IdAttivita, Cod_Gruppo_M, Cod_Spesa_M"),
              (QStringList{"1001|1|1|1001|100|193627|12", "1001|2|1|1001|300|580881|3",
                           "1001|3|1|1001|1234,56|2390441|2", "1002|1|1|1001|1|1936|0", "1003|2|3|0|0,5|968|7"}));
    EXPECT_EQ(pannello.didascalia, "Controllo dati in corso...");

    altraPratica();
    const QString before = picture();
    for (const QStringList& riga : {consuntivo("1001", "1", "1", "1", ""), consuntivo("1001", "1", "1", "1", "1,5x"),
                                    consuntivo("1001", "", "1", "1", "1"), consuntivo("1001", "1", "300", "1", "1")}) {
        SCOPED_TRACE(riga.join("|").toStdString());
        download("R140_CONSUNTIVI.txt", {consuntivo("1001", "2", "1", "1", "1"), riga});
        EXPECT_FALSE(CaricaConsuntiviR140(contesto, "R140_CONSUNTIVI.txt", "Consuntivi"));
        EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaConsuntiviR140 - "))
            << contesto.ErroreCaricamento.toStdString();
        EXPECT_EQ(picture(), before);
    }
    dialogs.expectMessage(
        "L'attività 2001 non è presente nella base dati locale della pratica 2009/1234. Prima di effettuare lo "
        "scarico dei dati di Consuntivo è necessario procedere allo scarico della pratica.");
    download("R140_CONSUNTIVI.txt", {consuntivo("2001", "1", "1", "1", "1")});
    EXPECT_FALSE(CaricaConsuntiviR140(contesto, "R140_CONSUNTIVI.txt", "Consuntivi"));
    dialogs.verify();
    EXPECT_EQ(picture(), before);
}

// Each field of the two files in the forms its reader refuses: the file
// fails with the loader's label and the line naming the field, the file and
// the service, and no table changes. Hours, trainees and amounts are never
// negative, never decimals or exponents.
TEST_F(R140LocalFilesTest, AFieldItsReaderRefusesFailsTheFileAndChangesNothing) {
    struct Caso {
        QString file;
        int campo;
        QString nome;
        QString testo;
    };
    const QString lungo(10000, QLatin1Char('4'));
    const QString nul = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    const QStringList interi{"-5", "abc", "1e3", "1.5", "1,5", "1234567890123456789", lungo, nul};
    QList<Caso> casi;
    for (const QString& t : interi + QStringList{"", "2147483648"}) casi << Caso{"R140_CORSI.txt", 2, "IdAttivita", t};
    const QList<std::pair<int, QString>> figure{{5, "RendOre"},      {6, "RendOreTeoria"}, {7, "RendOrePratica"},
                                                {8, "RendOreStage"}, {9, "RendAllM"},      {10, "RendAllF"}};
    for (const auto& [campo, nome] : figure)
        for (const QString& t : interi + QStringList{"20.5 ore"}) casi << Caso{"R140_CORSI.txt", campo, nome, t};
    for (const QString& t : interi + QStringList{"", "2147483648"})
        casi << Caso{"R140_CONSUNTIVI.txt", 2, "IdAttivita", t};
    for (const QString& t : interi + QStringList{"", "256"}) {
        casi << Caso{"R140_CONSUNTIVI.txt", 3, "Cod_Gruppo_M", t};
        casi << Caso{"R140_CONSUNTIVI.txt", 4, "Cod_Spesa_M", t};
    }
    for (const QString& t : interi + QStringList{"32768", "7 allievi"})
        casi << Caso{"R140_CONSUNTIVI.txt", 7, "NumAllievi", t};
    for (const QString& t : {QString(), QString("-5"), QString("1e3"), QString("abc"), QString("1.23456"),
                             QString("1234567890123456789"), QString("1,5x"), lungo, nul})
        casi << Caso{"R140_CONSUNTIVI.txt", 8, "Totale_Spesa_Euro", t};
    const QString before = picture();
    for (const Caso& caso : casi) {
        SCOPED_TRACE((caso.nome + " " + caso.testo.left(40)).toStdString());
        const bool corsi = caso.file == "R140_CORSI.txt";
        QStringList riga =
            corsi ? corsoR140("1002", {"1", "1", "1", "1", "1", "1"}) : consuntivo("1001", "2", "1", "1", "1");
        riga[caso.campo - 1] = caso.testo;
        const QStringList buona =
            corsi ? corsoR140("1001", {"1", "1", "1", "1", "1", "1"}) : consuntivo("1001", "1", "1", "1", "1");
        download(caso.file, {buona, riga});
        EXPECT_FALSE(corsi ? CaricaCorsiR140(contesto, caso.file, "Corsi")
                           : CaricaConsuntiviR140(contesto, caso.file, "Consuntivi"));
        EXPECT_TRUE(contesto.ErroreCaricamento.startsWith((corsi ? "CaricaCorsiR140" : "CaricaConsuntiviR140") +
                                                          QStringLiteral(" - 13 - Il campo ") + caso.nome + " di " +
                                                          caso.file + " del servizio SCARICAR140CONSUNTIVO riporta"))
            << contesto.ErroreCaricamento.left(200).toStdString();
        EXPECT_EQ(picture(), before);
    }
}

// The header's fields in the forms their readers refuse (a text past its
// column, one holding a NUL, a number too long once joined with its prefix,
// an auditor date that does not exist) fail the file naming the field, and
// the row stays as it was; a one-digit day is written dd/mm/yyyy.
TEST_F(R140LocalFilesTest, AHeaderFieldItsReaderRefusesFailsTheFileAndChangesNothing) {
    struct Caso {
        int campo;
        QString testo;
        QString nome;
    };
    const QString nul = QStringLiteral("A") + QChar(0);
    const QList<Caso> casi = {
        {6, "L219000", "CodComRend"},
        {6, QString(10000, QLatin1Char('L')), "CodComRend"},
        {8, QString(51, QLatin1Char('V')), "IndirSedeRend"},
        {8, nul, "IndirSedeRend"},
        {10, QString(18, QLatin1Char('5')), "TelSedeRend"},
        {47, QString(81, QLatin1Char('e')), "EmailRend"},
        {57, "31/02/2010", "DataRichiestaRevisore"},
        {57, "31/12/09", "DataRichiestaRevisore"},
        {57, "abc", "DataRichiestaRevisore"},
        {57, "12/05/0009", "DataRichiestaRevisore"},
    };
    const QString before = picture();
    for (const Caso& caso : casi) {
        SCOPED_TRACE((caso.nome + " " + caso.testo.left(40)).toStdString());
        QStringList riga = sede("S", "12/05/2010");
        riga[caso.campo - 1] = caso.testo;
        download("R140_SEDE_RENDICONTO.txt", {riga});
        EXPECT_FALSE(CaricaSedeRendicontoR140(contesto, "R140_SEDE_RENDICONTO.txt", "Rendiconti"));
        EXPECT_TRUE(contesto.ErroreCaricamento.startsWith(
            "CaricaConsuntiviR140 - 13 - Il campo " + caso.nome +
            " di R140_SEDE_RENDICONTO.txt del servizio SCARICAR140CONSUNTIVO riporta"))
            << contesto.ErroreCaricamento.left(200).toStdString();
        EXPECT_EQ(picture(), before);
    }
    download("R140_SEDE_RENDICONTO.txt", {sede("S", "1/9/2010")});
    ASSERT_TRUE(CaricaSedeRendicontoR140(contesto, "R140_SEDE_RENDICONTO.txt", "Rendiconti"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT DataRichiestaRevisore FROM Rendiconti"), QStringList{"01/09/2010"});
}

}  // namespace
