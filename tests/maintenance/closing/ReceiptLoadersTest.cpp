#include "maintenance/closing/ReceiptLoaders.h"

#include "ClosingFixture.h"
#include "core/Globals.h"
#include "maintenance/closing/ReceiptAvailability.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"

#include <functional>

namespace {

using kl::test::fixture::kCorso;

// A receipt record of PROVVI_GIUSTIFICATIVI.txt: central number, type,
// invoice, date, tax code, total (also the taxable amount), payment date.
QString ricevuta(const QString& centrale, const QString& tipo, const QString& fattura, const QString& data,
                 const QString& codFisc, const QString& totale, const QString& quietanza = QString(),
                 const QString& operatore = "417", const QString& costo = "N") {
    return recordScarico({{2, "A"},
                          {3, operatore},
                          {4, centrale},
                          {5, tipo},
                          {6, fattura},
                          {7, "Descrizione " + fattura},
                          {8, data},
                          {9, "Fornitore"},
                          {10, codFisc},
                          {11, quietanza},
                          {12, totale},
                          {13, "0"},
                          {14, "0"},
                          {15, totale},
                          {17, "01"},
                          {28, costo}});
}

QString quota(const QString& centrale, const QString& euro, const QString& anno = QString()) {
    return recordScarico({{2, "A"},
                          {3, "417"},
                          {4, centrale},
                          {5, QString::number(kCorso)},
                          {12, "B"},
                          {13, "2"},
                          {14, euro},
                          {25, anno}});
}

QString quotaCif(const QString& centrale, const QString& euro, const QString& anno = "2009") {
    return recordScarico({{2, "A"}, {3, "417"}, {4, centrale}, {5, "e"}, {6, "31"}, {7, euro}, {14, anno}});
}

class ReceiptLoadersTest : public ClosingFixture {
protected:
    void emptyReceipts() {
        g_dbVX7310->execute("DELETE * FROM GiustifCorsi", kl::FailOnError);
        g_dbVX7310->execute("DELETE * FROM GiustifSede", kl::FailOnError);
        g_dbVX7310->execute("DELETE * FROM ElencoGiustif", kl::FailOnError);
    }

    // The receipts steps of a closing download in the driver's order, the
    // receipts written final where the loader may (or never): every row
    // left in the three tables, and how many receipts the loader wrote
    // final.
    struct Ricevute {
        QStringList righe;
        int finali = 0;
        int finaliConS = 0;           // of which the loader gave the flag "S"
        bool costiScritti = false;    // the flag statement left the "S" already written
        bool senzaRicalcolo = false;  // the availability pass was left out
    };
    // `dopoLettura` runs once the share files were read ahead.
    Ricevute caricaRicevute(bool finali, const std::function<void()>& dopoLettura = {}) {
        OpzioniRicevuteChiusura opzioni;
        if (finali) {
            LeggiQuoteAnticipate(opzioni.anticipate, CanaleScarico{}, "PROVVI_QUOTE_PARTE.txt");
            LeggiCifAnticipate(opzioni.anticipate, CanaleScarico{}, "PROVVI_QUOTE_PARTE_CIF.txt");
            if (dopoLettura) dopoLettura();
        } else {
            opzioni.giustificativi.quoteAnticipate = nullptr;
        }
        const auto chiusi = [&] {
            return kl::CLng(receiptValue("SELECT Count(*) FROM ElencoGiustif WHERE GrupOpe_UT = 'Z'"));
        };
        Ricevute esito;
        const auto conS = [&] {
            return kl::CLng(
                receiptValue("SELECT Count(*) FROM ElencoGiustif WHERE CostoIndirettoFunzionamento = 'S' "
                             "AND GrupOpe_UT = 'Z'"));
        };
        const int prima = chiusi();
        const int primaS = conS();
        EXPECT_TRUE(
            CaricaGiustDPS("PROVVI_GIUSTIFICATIVI.txt", "ElencoGiustif", CanaleScarico{}, opzioni.giustificativi));
        esito.finali = chiusi() - prima;
        esito.finaliConS = conS() - primaS;
        EXPECT_TRUE(CaricaQuoteParteDPS("PROVVI_QUOTE_PARTE.txt", "GiustifCorsi", CanaleScarico{}, opzioni.quote));
        EXPECT_TRUE(CaricaCifDPS("PROVVI_QUOTE_PARTE_CIF.txt", "GiustifSede", CanaleScarico{}, opzioni.cif));
        esito.costiScritti = opzioni.costiScritti;
        EXPECT_TRUE(AggiornaCostoIndirettoFunzionamento(FineRicevute::InTheAvailabilityPass, opzioni.costiScritti));
        // The pass is left out only where it would select no receipt.
        esito.senzaRicalcolo = opzioni.nessunaDaRicalcolare;
        if (esito.senzaRicalcolo) {
            EXPECT_EQ(kl::CLng(receiptValue("SELECT Count(*) FROM ElencoGiustif WHERE GrupOpe_UT = 'X' AND "
                                            "Operatore_UT = 99 AND TipoGiustif <> 4")),
                      0);
        }
        EXPECT_TRUE(RicalcolaDisponibilitaX99(FineRicevute::InTheAvailabilityPass, opzioni.nessunaDaRicalcolare));
        EXPECT_TRUE(RimuoviRiferimentoX99(g_NumPratica));
        esito.righe = receiptRows(
                          "SELECT * FROM ElencoGiustif ORDER BY GrupOpe, Operatore, ProgrGiustificativo, "
                          "AnnualitaCif") +
                      receiptRows("SELECT * FROM GiustifCorsi ORDER BY CodGiustificativo") +
                      receiptRows(
                          "SELECT * FROM GiustifSede ORDER BY ProgrGiustificativo, AnnualitaCif, "
                          "CodVoceSpesa, CodSottoVoceSpesa");
        return esito;
    }
};

TEST_F(ReceiptLoadersTest, ReceiptsAreMatchedUpdatedOrAddedWithTheDownloadMark) {
    emptyReceipts();
    g_dbVX7310->execute(
        "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, NumFattura, Data, "
        "Riferimento_CodFisc, DataQuietanza, AnnualitaCif, ImportoParzialeEuro) VALUES ('A', 417, '000007', 1, "
        "'F1', #03/15/2009#, 'RSSMRA', #04/01/2009#, '9999', 55)",
        kl::FailOnError);
    writeFile("PROVVI_GIUSTIFICATIVI.txt", {ricevuta("C100", "1", "F1", "15/03/2009", "RSSMRA", "1000.00"),
                                            ricevuta("C101", "1", "F2", "16/03/2009", "RSSMRA", "0.50", "20/04/2009"),
                                            "  " + ricevuta("C102", "2", "F3", "1/4/2009", "", "12.5") + "  "});
    ASSERT_TRUE(CaricaGiustDPS("PROVVI_GIUSTIFICATIVI.txt", "ElencoGiustif"));
    EXPECT_EQ(receiptRows("SELECT ProgrGiustificativo, ProgrGiustificativo_UT, GrupOpe_UT, Operatore_UT, "
                          "ImportoTotaleEuro, ImportoTotale, ImportoParzialeEuro, AnnualitaCif, DataQuietanza "
                          "FROM ElencoGiustif ORDER BY ProgrGiustificativo"),
              QStringList({"000007|C100|X|99|1000|1936270|0|9999|01/04/2009",
                           // half a lira (0.5 x 1936.27 = 968.135) and 12.5 x 1936.27 = 24203.375
                           "000008|C101|X|99|0,5|968|0|9999|20/04/2009", "000009|C102|X|99|12,5|24203|0|9999|<null>"}));

    // Loaded again by a later download: the receipts now carry central
    // numbers, so new ones are added.
    ASSERT_TRUE(CaricaGiustDPS("PROVVI_GIUSTIFICATIVI.txt", "ElencoGiustif"));
    EXPECT_EQ(kl::CStr(receiptValue("SELECT Max(ProgrGiustificativo) FROM ElencoGiustif")), "000012");
    EXPECT_EQ(ViduvProgrGiustificativo(), "000013");
}

// A record whose matching field is empty finds the operator's receipt that
// holds a zero-length text there, as the search compares them: it is
// updated in place, not added a second time.
TEST_F(ReceiptLoadersTest, AnEmptyFieldMatchesAZeroLengthTextOfTheOperatorsReceipt) {
    struct Caso {
        const char* nome;
        QMap<int, QString> campi;  // type, invoice, description, reference, tax code
        const char* colonne;       // the stored receipt's matching texts
    };
    const Caso casi[] = {
        {"invoice without number and tax code",
         {{5, "1"}, {6, ""}, {7, "Acquisto"}, {9, "Fornitore"}, {10, ""}},
         "1, '', 'Acquisto', 'Fornitore', ''"},
        {"receipt without description",
         {{5, "2"}, {6, "F9"}, {7, ""}, {9, "Fornitore"}, {10, "RSSMRA"}},
         "2, 'F9', '', 'Fornitore', 'RSSMRA'"},
        {"receipt without reference",
         {{5, "2"}, {6, "F9"}, {7, "Acquisto"}, {9, ""}, {10, "RSSMRA"}},
         "2, 'F9', 'Acquisto', '', 'RSSMRA'"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        emptyReceipts();
        g_dbVX7310->execute(QStringLiteral("INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, "
                                           "TipoGiustif, NumFattura, Descrizione, Riferimento, Riferimento_CodFisc, "
                                           "Data, AnnualitaCif) VALUES ('A', 417, '000007', %1, #03/15/2009#, "
                                           "'9999')")
                                .arg(QLatin1String(caso.colonne)),
                            kl::FailOnError);
        QMap<int, QString> campi = caso.campi;
        for (const auto& [campo, valore] :
             {std::pair{2, "A"}, std::pair{3, "417"}, std::pair{4, "C200"}, std::pair{8, "15/03/2009"},
              std::pair{12, "10.00"}, std::pair{13, "0"}, std::pair{14, "0"}, std::pair{15, "10.00"},
              std::pair{17, "01"}, std::pair{28, "N"}})
            campi.insert(campo, QLatin1String(valore));
        writeFile("PROVVI_GIUSTIFICATIVI.txt", {recordScarico(campi)});
        ASSERT_TRUE(CaricaGiustDPS("PROVVI_GIUSTIFICATIVI.txt", "ElencoGiustif"));
        EXPECT_EQ(receiptRows(
                      "SELECT ProgrGiustificativo, ProgrGiustificativo_UT, ImportoTotaleEuro FROM ElencoGiustif"),
                  QStringList{"000007|C200|10"});
    }
}

// A matched receipt takes the record's group letter for letter and the CIF
// year of downloaded receipts, whichever of its key columns already hold
// them: the search ignores letter case, the stored row does not.
TEST_F(ReceiptLoadersTest, AMatchedReceiptTakesTheRecordsKeyColumnsAsWritten) {
    emptyReceipts();
    g_dbVX7310->execute(
        "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, NumFattura, Data, "
        "Riferimento_CodFisc, AnnualitaCif) VALUES ('a', 417, '000007', 1, 'F1', #03/15/2009#, 'RSSMRA', '2009')",
        kl::FailOnError);
    g_dbVX7310->execute(
        "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, NumFattura, Data, "
        "Riferimento_CodFisc, AnnualitaCif) VALUES ('A', 417, '000008', 1, 'F2', #03/16/2009#, 'RSSMRA', '9999')",
        kl::FailOnError);
    writeFile("PROVVI_GIUSTIFICATIVI.txt", {ricevuta("C100", "1", "F1", "15/03/2009", "RSSMRA", "10.00"),
                                            ricevuta("C101", "1", "F2", "16/03/2009", "RSSMRA", "20.00")});
    ASSERT_TRUE(CaricaGiustDPS("PROVVI_GIUSTIFICATIVI.txt", "ElencoGiustif"));
    EXPECT_EQ(receiptRows("SELECT GrupOpe, Operatore, ProgrGiustificativo, ProgrGiustificativo_UT, AnnualitaCif, "
                          "ImportoTotaleEuro FROM ElencoGiustif ORDER BY ProgrGiustificativo"),
              QStringList({"A|417|000007|C100|9999|10", "A|417|000008|C101|9999|20"}));
}

// A record is matched as its search compares: letter case aside, the date
// only at midnight, among its operator's receipts; when the search finds
// several, the first in its order decides, and one that already carries a
// central number is not taken over (a new receipt is added instead).
TEST_F(ReceiptLoadersTest, ASearchFindingSeveralReceiptsTakesTheFirstInItsOrder) {
    emptyReceipts();
    const auto stored = [](const QString& grupOpe, const QString& progr, int tipo, const QString& fattura,
                           const QString& data, const QString& codFisc, const QString& centrale) {
        g_dbVX7310->execute(
            "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, "
            "NumFattura, Descrizione, Data, Riferimento, Riferimento_CodFisc, AnnualitaCif, "
            "ProgrGiustificativo_UT) VALUES ('" +
                grupOpe + "', 417, '" + progr + "', " + QString::number(tipo) + ", '" + fattura + "', 'Affitto', " +
                data + ", 'Locatore', '" + codFisc + "', '9999', " + centrale + ")",
            kl::FailOnError);
    };
    // Added in this order, so that the table's order is not the search's.
    stored("A", "000005", 1, "F1", "#03/15/2009#", "RSSMRA", "Null");
    stored("A", "000003", 1, "f1", "#03/15/2009#", "rssmra", "'OLD'");
    stored("B", "000001", 1, "F1", "#03/15/2009#", "RSSMRA", "Null");
    stored("A", "000007", 1, "F2", "#03/15/2009 12:00:00#", "RSSMRA", "Null");
    stored("A", "000008", 2, "", "#03/16/2009#", "", "Null");
    stored("A", "000006", 1, "F3", "#03/15/2009#", "RSSMRA", "Null");
    stored("A", "000004", 1, "F3", "#03/15/2009#", "RSSMRA", "Null");
    writeFile("PROVVI_GIUSTIFICATIVI.txt", {ricevuta("C1", "1", "F1", "15/03/2009", "RSSMRA", "10"),
                                            ricevuta("C2", "1", "F2", "15/03/2009", "RSSMRA", "20"),
                                            recordScarico({{2, "A"},
                                                           {3, "417"},
                                                           {4, "C3"},
                                                           {5, "2"},
                                                           {7, "AFFITTO"},
                                                           {8, "16/3/2009"},
                                                           {9, "locatore"},
                                                           {12, "30"},
                                                           {13, "0"},
                                                           {14, "0"},
                                                           {15, "30"},
                                                           {28, "N"}}),
                                            ricevuta("C4", "1", "F1", "15/03/2009", "RSSMRA", "40"),
                                            ricevuta("C5", "1", "F3", "15/03/2009", "RSSMRA", "50"),
                                            ricevuta("C6", "1", "F3", "15/03/2009", "RSSMRA", "60")});
    ASSERT_TRUE(CaricaGiustDPS("PROVVI_GIUSTIFICATIVI.txt", "ElencoGiustif"));
    EXPECT_EQ(receiptRows("SELECT GrupOpe, ProgrGiustificativo, ProgrGiustificativo_UT, ImportoTotaleEuro FROM "
                          "ElencoGiustif ORDER BY GrupOpe, ProgrGiustificativo"),
              QStringList({"A|000003|OLD|<null>", "A|000004|C5|50", "A|000005|<null>|<null>", "A|000006|<null>|<null>",
                           "A|000007|<null>|<null>", "A|000008|C3|30", "A|000009|C1|10", "A|000010|C2|20",
                           "A|000011|C4|40", "A|000012|C6|60", "B|000001|<null>|<null>"}));
}

// A record finds the stored receipt only when every value its search
// compares is the receipt's: a receipt of type 0 answers both a type-3
// record and a type-0 record of its description, date and reference; any
// one value different (the operator, whose digits could run into the type's,
// the type, the date, the description and reference swapped) adds a receipt.
TEST_F(ReceiptLoadersTest, ARecordFindsTheReceiptOnlyByEveryValueItsSearchCompares) {
    struct Caso {
        const char* nome;
        const char* operatore;
        const char* tipo;
        const char* descrizione;
        const char* data;
        const char* riferimento;
        bool trovata;
    };
    const Caso casi[] = {
        {"type 3, the type-0 receipt", "417", "3", "Altro", "1/1/2010", "Altri", true},
        {"type 0, all values", "417", "0", "Affitto", "15/03/2009", "Locatore", true},
        {"type 0, letter case aside", "417", "0", "AFFITTO", "15/3/2009", "locatore", true},
        {"another operator", "41", "0", "Affitto", "15/03/2009", "Locatore", false},
        {"another operator, type 3", "4170", "3", "Affitto", "15/03/2009", "Locatore", false},
        {"another type", "417", "2", "Affitto", "15/03/2009", "Locatore", false},
        {"another date", "417", "0", "Affitto", "16/03/2009", "Locatore", false},
        {"description and reference swapped", "417", "0", "Locatore", "15/03/2009", "Affitto", false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        emptyReceipts();
        g_dbVX7310->execute(
            "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, NumFattura, "
            "Descrizione, Data, Riferimento, AnnualitaCif) VALUES ('A', 417, '000007', 0, 'F1', 'Affitto', "
            "#03/15/2009#, 'Locatore', '9999')",
            kl::FailOnError);
        writeFile("PROVVI_GIUSTIFICATIVI.txt", {recordScarico({{2, "A"},
                                                               {3, caso.operatore},
                                                               {4, "C1"},
                                                               {5, caso.tipo},
                                                               {6, "F1"},
                                                               {7, caso.descrizione},
                                                               {8, caso.data},
                                                               {9, caso.riferimento},
                                                               {12, "10"},
                                                               {13, "0"},
                                                               {14, "0"},
                                                               {15, "10"},
                                                               {28, "N"}})});
        ASSERT_TRUE(CaricaGiustDPS("PROVVI_GIUSTIFICATIVI.txt", "ElencoGiustif"));
        EXPECT_EQ(receiptRows("SELECT ProgrGiustificativo, ProgrGiustificativo_UT FROM ElencoGiustif ORDER BY "
                              "ProgrGiustificativo"),
                  caso.trovata ? QStringList{"000007|C1"} : QStringList({"000007|<null>", "000008|C1"}));
    }
}

TEST_F(ReceiptLoadersTest, ANumberAfterTheEmptyTableAndAfterNine) {
    emptyReceipts();
    EXPECT_EQ(ViduvProgrGiustificativo(), "000001");
    g_dbVX7310->execute(
        "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, AnnualitaCif) VALUES "
        "('A', 417, '000009', '9999')",
        kl::FailOnError);
    EXPECT_EQ(ViduvProgrGiustificativo(), "000010");
}

TEST_F(ReceiptLoadersTest, AFailedOrEmptyReceiptsFileLeavesTheTableAsItWas) {
    const QStringList prima = receiptRows("SELECT * FROM ElencoGiustif ORDER BY ProgrGiustificativo");
    struct Caso {
        const char* nome;
        QStringList righe;
    };
    for (const Caso& caso : {Caso{"empty", {}},
                             Caso{"bad amount",
                                  {ricevuta("C1", "1", "F1", "15/03/2009", "X", "1000.00"),
                                   ricevuta("C2", "1", "F2", "15/03/2009", "X", "mille")}},
                             Caso{"bad date", {ricevuta("C1", "2", "F1", "31/02/2009", "X", "1.00")}},
                             Caso{"malformed line", {"#A#,#417#,#C1"}}}) {
        writeFile("PROVVI_GIUSTIFICATIVI.txt", caso.righe);
        EXPECT_FALSE(CaricaGiustDPS("PROVVI_GIUSTIFICATIVI.txt", "ElencoGiustif")) << caso.nome;
        EXPECT_EQ(receiptRows("SELECT * FROM ElencoGiustif ORDER BY ProgrGiustificativo"), prima) << caso.nome;
    }
    EXPECT_FALSE(CaricaGiustDPS("PROVVI_MANCANTE.txt", "ElencoGiustif"));
}

// Each field of the three files lands in its own column, a receipt added
// and one matched alike: every amount different, so that no two columns
// can trade their values unseen.
TEST_F(ReceiptLoadersTest, EachFieldLandsInItsOwnColumn) {
    emptyReceipts();
    g_dbVX7310->execute(
        "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, NumFattura, Data, "
        "Riferimento_CodFisc, AnnualitaCif) VALUES ('A', 417, '000001', 1, 'F1', #03/15/2009#, 'RSSMRA', '2009')",
        kl::FailOnError);
    const auto record = [](const QString& centrale, const QString& fattura) {
        return recordScarico({{2, "A"},
                              {3, "417"},
                              {4, centrale},
                              {5, "1"},
                              {6, fattura},
                              {7, "Docenza"},
                              {8, "15/03/2009"},
                              {9, "Fornitore"},
                              {10, "RSSMRA"},
                              {11, "20/04/2009"},
                              {12, "1.00"},
                              {13, "2.00"},
                              {14, "3.00"},
                              {15, "10.00"},
                              {17, "02"},
                              {18, "Assegno"},
                              {28, "S"}});
    };
    writeFile("PROVVI_GIUSTIFICATIVI.txt", {record("C1", "F1"), record("C2", "F2")});
    ASSERT_TRUE(CaricaGiustDPS("PROVVI_GIUSTIFICATIVI.txt", "ElencoGiustif"));
    // 1936.27 x 2 = 3872.54, x 3 = 5808.81, x 10 = 19362.7.
    EXPECT_EQ(receiptRows("SELECT GrupOpe, Operatore, ProgrGiustificativo, ProgrGiustificativo_UT, TipoGiustif, "
                          "NumFattura, Descrizione, Data, Riferimento, Riferimento_CodFisc, DataQuietanza, "
                          "ImponibileTotEuro, ImponibileTot, IVATotEuro, IVATot, AltriOneriEuro, AltriOneri, "
                          "ImportoTotaleEuro, ImportoTotale, CodPag, AltroPag, CostoIndirettoFunzionamento, "
                          "GrupOpe_UT, Operatore_UT, ImportoParzialeEuro, ImportoParziale, AnnualitaCif FROM "
                          "ElencoGiustif ORDER BY ProgrGiustificativo"),
              QStringList({"A|417|000001|C1|1|F1|Docenza|15/03/2009|Fornitore|RSSMRA|20/04/2009|1|1936|2|3873|3|"
                           "5809|10|19363|02|Assegno|S|X|99|0|0|9999",
                           "A|417|000002|C2|1|F2|Docenza|15/03/2009|Fornitore|RSSMRA|20/04/2009|1|1936|2|3873|3|"
                           "5809|10|19363|02|Assegno|S|X|99|0|0|9999"}));

    writeFile("PROVVI_QUOTE_PARTE.txt", {recordScarico({{2, "B"},
                                                        {3, "418"},
                                                        {4, "C2"},
                                                        {5, QString::number(kCorso)},
                                                        {12, "C"},
                                                        {13, "4"},
                                                        {14, "5.00"}})});
    ASSERT_TRUE(CaricaQuoteParteDPS("PROVVI_QUOTE_PARTE.txt", "GiustifCorsi"));
    EXPECT_EQ(receiptRows("SELECT GrupOpe, Operatore, ProgrGiustificativo, IDAttivita, CodVoceSpesa, "
                          "CodSottoVoceSpesa, PercAttribuzione, QuotaParte, QuotaParteEuro, RiconosciutoQuotaParte, "
                          "TXconR1, AnnualitaCif, ConsuntivoStampato, RevisoreRichiesto FROM GiustifCorsi"),
              QStringList({"B|418|000002|1001|C|4|0|9681|5|5|False|9999|N|N"}));

    writeFile("PROVVI_QUOTE_PARTE_CIF.txt",
              {recordScarico({{2, "D"}, {3, "419"}, {4, "C1"}, {5, "f"}, {6, "33"}, {7, "6.00"}, {14, "2010"}})});
    ASSERT_TRUE(CaricaCifDPS("PROVVI_QUOTE_PARTE_CIF.txt", "GiustifSede"));
    EXPECT_EQ(receiptRows("SELECT GrupOpe, Operatore, ProgrGiustificativo, CodVoceSpesa, CodSottoVoceSpesa, "
                          "QuotaParteEuro, AnnualitaCif FROM GiustifSede"),
              QStringList({"D|419|000001|f|33|6|2010"}));
}

// The forms of the files each field's reader takes, at the edges of its
// column: a text as long as the column with a character of Windows-1252,
// the greatest Long and Byte, one-digit days and months, an amount written
// with a comma and grouping points, a CIF share of less than nothing. Each
// is stored as the loaders stored it before their fields were read by a
// reader.
TEST_F(ReceiptLoadersTest, EveryFormAFieldsReaderTakesIsStoredAsReceived) {
    emptyReceipts();
    const QString descrizione = QString(254, u'd') + QChar(0xE8);
    writeFile("PROVVI_GIUSTIFICATIVI.txt", {recordScarico({{2, "A"},
                                                           {3, "2147483647"},
                                                           {4, "C12345"},
                                                           {5, "1"},
                                                           {6, QString(50, u'F')},
                                                           {7, descrizione},
                                                           {8, "5/3/2008"},
                                                           {9, QString(255, u'R')},
                                                           {10, "RSSMRA85A01L219X"},
                                                           {11, "29/02/2008"},
                                                           {12, "1.234,50"},
                                                           {13, "0"},
                                                           {14, "0.0001"},
                                                           {15, "12345678901234.5"},
                                                           {17, "02"},
                                                           {18, QString(100, u'P')},
                                                           {28, "S"}})});
    ASSERT_TRUE(CaricaGiustDPS("PROVVI_GIUSTIFICATIVI.txt", "ElencoGiustif"));
    EXPECT_EQ(receiptRows("SELECT Operatore, ProgrGiustificativo_UT, NumFattura, Descrizione, Data, Riferimento, "
                          "Riferimento_CodFisc, DataQuietanza, ImponibileTotEuro, IVATotEuro, AltriOneriEuro, "
                          "ImportoTotaleEuro, AltroPag FROM ElencoGiustif"),
              QStringList({"2147483647|C12345|" + QString(50, u'F') + "|" + descrizione + "|05/03/2008|" +
                           QString(255, u'R') + "|RSSMRA85A01L219X|29/02/2008|1234,5|0|0,0001|12345678901234,5|" +
                           QString(100, u'P')}));

    writeFile("PROVVI_QUOTE_PARTE.txt", {recordScarico({{2, "A"},
                                                        {3, "2147483647"},
                                                        {4, "C12345"},
                                                        {5, QString::number(kCorso)},
                                                        {12, "C"},
                                                        {13, "255"},
                                                        {14, "1.000,25"}})});
    ASSERT_TRUE(CaricaQuoteParteDPS("PROVVI_QUOTE_PARTE.txt", "GiustifCorsi"));
    EXPECT_EQ(receiptRows("SELECT Operatore, IDAttivita, CodVoceSpesa, CodSottoVoceSpesa, QuotaParteEuro FROM "
                          "GiustifCorsi"),
              QStringList({"2147483647|1001|C|255|1000,25"}));

    writeFile("PROVVI_QUOTE_PARTE_CIF.txt",
              {recordScarico(
                  {{2, "A"}, {3, "2147483647"}, {4, "C12345"}, {5, "f"}, {6, "255"}, {7, "-3"}, {14, "0"}})});
    ASSERT_TRUE(CaricaCifDPS("PROVVI_QUOTE_PARTE_CIF.txt", "GiustifSede"));
    EXPECT_EQ(receiptRows("SELECT Operatore, CodVoceSpesa, CodSottoVoceSpesa, QuotaParteEuro, AnnualitaCif FROM "
                          "GiustifSede"),
              QStringList({"2147483647|f|255|0|0000"}));
}

TEST_F(ReceiptLoadersTest, QuoteSharesFollowTheMarkedReceiptsAndTheCollectiveOne) {
    emptyReceipts();
    writeFile("PROVVI_GIUSTIFICATIVI.txt", {ricevuta("C100", "1", "F1", "15/03/2009", "RSSMRA", "1000.00")});
    ASSERT_TRUE(CaricaGiustDPS("PROVVI_GIUSTIFICATIVI.txt", "ElencoGiustif"));
    writeFile("PROVVI_QUOTE_PARTE.txt", {quota("C100", "1.00"), quota("C999", "5.00"), quota("000000", "7.25", "0")});
    ASSERT_TRUE(CaricaQuoteParteDPS("PROVVI_QUOTE_PARTE.txt", "GiustifCorsi"));
    EXPECT_EQ(receiptRows("SELECT ProgrGiustificativo, IdAttivita, QuotaParte, QuotaParteEuro, "
                          "RiconosciutoQuotaParte, AnnualitaCIF, TXconR1, ConsuntivoStampato FROM GiustifCorsi "
                          "ORDER BY ProgrGiustificativo"),
              QStringList({"000000|1001|14038|7,25|7,25|0000|False|N", "000001|1001|1936|1|1|9999|False|N"}));
    EXPECT_EQ(receiptRows("SELECT Descrizione, ImportoTotaleEuro, ImportoParzialeEuro FROM ElencoGiustif WHERE "
                          "ProgrGiustificativo = '000000' AND AnnualitaCIF = '0000'"),
              QStringList({"Insieme dei C.I.F. 0000|0|0"}))
        << "created before its first share was loaded";

    const QStringList prima = receiptRows("SELECT * FROM GiustifCorsi");
    writeFile("PROVVI_QUOTE_PARTE.txt", {quota("C999", "5.00")});
    EXPECT_FALSE(CaricaQuoteParteDPS("PROVVI_QUOTE_PARTE.txt", "GiustifCorsi")) << "every share skipped";
    writeFile("PROVVI_QUOTE_PARTE.txt", {});
    EXPECT_FALSE(CaricaQuoteParteDPS("PROVVI_QUOTE_PARTE.txt", "GiustifCorsi"));
    EXPECT_EQ(receiptRows("SELECT * FROM GiustifCorsi"), prima);
}

TEST_F(ReceiptLoadersTest, CifSharesKeepTheLargestAndNeedTheirReceipt) {
    emptyReceipts();
    writeFile("PROVVI_GIUSTIFICATIVI.txt", {ricevuta("C100", "1", "F1", "15/03/2009", "RSSMRA", "1000.00")});
    ASSERT_TRUE(CaricaGiustDPS("PROVVI_GIUSTIFICATIVI.txt", "ElencoGiustif"));
    for (const QStringList& ordine : {QStringList{"25.00", "10.00"}, QStringList{"10.00", "25.00"}}) {
        g_dbVX7310->execute("DELETE * FROM GiustifSede", kl::FailOnError);
        writeFile("PROVVI_QUOTE_PARTE_CIF.txt",
                  {quotaCif("C100", ordine[0]), quotaCif("C100", ordine[1]), quotaCif("C100", "3", "0")});
        ASSERT_TRUE(CaricaCifDPS("PROVVI_QUOTE_PARTE_CIF.txt", "GiustifSede"));
        EXPECT_EQ(receiptRows("SELECT ProgrGiustificativo, AnnualitaCif, CodVoceSpesa, CodSottoVoceSpesa, "
                              "QuotaParteEuro FROM GiustifSede ORDER BY AnnualitaCif"),
                  QStringList({"000001|0000|e|31|3", "000001|2009|e|31|25"}));
    }
    const QStringList prima = receiptRows("SELECT * FROM GiustifSede");
    writeFile("PROVVI_QUOTE_PARTE_CIF.txt", {quotaCif("C100", "99"), quotaCif("C555", "1")});
    EXPECT_FALSE(CaricaCifDPS("PROVVI_QUOTE_PARTE_CIF.txt", "GiustifSede"));
    EXPECT_EQ(receiptRows("SELECT * FROM GiustifSede"), prima);
    writeFile("PROVVI_QUOTE_PARTE_CIF.txt", {});
    EXPECT_TRUE(CaricaCifDPS("PROVVI_QUOTE_PARTE_CIF.txt", "GiustifSede")) << "an empty file changes nothing";
}

// The CIF shares' load takes the marked receipts the quote shares' load
// read only when that load kept its rows, and only once: a receipt marked
// afterwards is found by a load that had to read the marks itself.
TEST_F(ReceiptLoadersTest, TheCifLoadTakesTheMarksOfAQuoteLoadThatKeptItsRowsOnlyOnce) {
    struct Caso {
        const char* nome;
        QStringList quote;  // the quote shares' file
        bool quoteCaricate;
    };
    const Caso casi[] = {
        {"the quote shares loaded", {quota("C100", "1.00")}, true},
        {"every quote share skipped", {quota("C999", "1.00")}, false},
    };
    for (const Caso& caso : casi) {
        emptyReceipts();
        writeFile("PROVVI_GIUSTIFICATIVI.txt", {ricevuta("C100", "1", "F1", "15/03/2009", "RSSMRA", "1000.00")});
        ASSERT_TRUE(CaricaGiustDPS("PROVVI_GIUSTIFICATIVI.txt", "ElencoGiustif")) << caso.nome;
        MarcatiPassati marcati;
        OpzioniQuoteParte quote;
        quote.marcatiPassati = &marcati;
        OpzioniCif cif;
        cif.marcatiPassati = &marcati;
        writeFile("PROVVI_QUOTE_PARTE.txt", caso.quote);
        EXPECT_EQ(CaricaQuoteParteDPS("PROVVI_QUOTE_PARTE.txt", "GiustifCorsi", CanaleScarico{}, quote),
                  caso.quoteCaricate)
            << caso.nome;
        EXPECT_EQ(marcati.letti != nullptr, caso.quoteCaricate) << caso.nome;
        if (caso.quoteCaricate) {
            writeFile("PROVVI_QUOTE_PARTE_CIF.txt", {quotaCif("C100", "5.00")});
            ASSERT_TRUE(CaricaCifDPS("PROVVI_QUOTE_PARTE_CIF.txt", "GiustifSede", CanaleScarico{}, cif)) << caso.nome;
            EXPECT_EQ(marcati.letti, nullptr) << caso.nome << ": taken once";
        }
        // A receipt marked after the quote shares' load: only marks read now
        // know it.
        writeFile("PROVVI_GIUSTIFICATIVI.txt", {ricevuta("C200", "1", "F2", "16/03/2009", "RSSMRA", "20.00")});
        ASSERT_TRUE(CaricaGiustDPS("PROVVI_GIUSTIFICATIVI.txt", "ElencoGiustif")) << caso.nome;
        writeFile("PROVVI_QUOTE_PARTE_CIF.txt", {quotaCif("C200", "2.00")});
        EXPECT_TRUE(CaricaCifDPS("PROVVI_QUOTE_PARTE_CIF.txt", "GiustifSede", CanaleScarico{}, cif)) << caso.nome;
        EXPECT_EQ(receiptRows("SELECT ProgrGiustificativo, QuotaParteEuro FROM GiustifSede ORDER BY 1"),
                  caso.quoteCaricate ? QStringList({"000001|5", "000002|2"}) : QStringList({"000002|2"}))
            << caso.nome;
    }
}

// A receipt written final by its loader ends as the availability pass
// leaves it without: each case is run both ways from the same tables.
TEST_F(ReceiptLoadersTest, AReceiptWrittenFinalEndsAsThePassLeavesIt) {
    const auto esegui = [](const QString& sql) { g_dbVX7310->execute(sql, kl::FailOnError); };
    struct Caso {
        const char* nome;
        std::function<void()> prima;  // the tables before the download
        QStringList ricevute, quote, cif;
        int finali;           // receipts written final by the loader
        int finaliConS;       // of which it gave the flag "S"
        bool costiScritti;    // the flag statement left the receipts holding "S"
        bool senzaRicalcolo;  // the availability pass was left out
        bool debug = false;
    };
    // An earlier receipt of another operator holding the flag, with a CIF
    // share under its number.
    const auto precedenteConCif = [&](const QString& costo) {
        return std::function<void()>([&esegui, costo] {
            esegui(QStringLiteral("INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, "
                                  "ImportoTotaleEuro, AnnualitaCif, CostoIndirettoFunzionamento) VALUES ('B', 9, "
                                  "'000050', 2, 30, '9999', '%1')")
                       .arg(costo));
            esegui(
                "INSERT INTO GiustifSede (GrupOpe, Operatore, ProgrGiustificativo, CodVoceSpesa, "
                "CodSottoVoceSpesa, QuotaParteEuro, AnnualitaCif) VALUES ('B', 9, '000050', 'e', 31, 3, '2008')");
        });
    };
    const QStringList dueRicevute = {ricevuta("C100", "1", "F1", "15/03/2009", "RSSMRA", "1000.00"),
                                     ricevuta("C101", "2", "F2", "16/03/2009", "", "0.50")};
    const Caso casi[] = {
        {"one share each, a CIF share",
         {},
         dueRicevute,
         {quota("C100", "12.34"), quota("C101", "0.25")},
         {quotaCif("C100", "5.00")},
         2,
         1,
         true,
         true},
        {"a receipt charged by two shares (their sum depends on its order)",
         {},
         dueRicevute,
         {quota("C100", "0.10"), quota("C100", "0.20"), quota("C101", "0.70")},
         {},
         1,
         0,
         true,
         false},
        {"a receipt left marked by an earlier download, which takes its share",
         [&] {
             esegui(
                 "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, "
                 "ImportoTotaleEuro, AnnualitaCif, ProgrGiustificativo_UT, GrupOpe_UT, Operatore_UT) VALUES "
                 "('A', 417, '000050', 2, 30, '9999', 'C500', 'X', 99)");
         },
         dueRicevute,
         {quota("C100", "1.00"), quota("C500", "3.00")},
         {},
         0,
         0,
         false,
         false},
        {"a credit note referring to a receipt",
         [&] {
             esegui(
                 "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, "
                 "ImportoTotaleEuro, AnnualitaCif, NumFatturaAcc, DataFatturaAcc, CodFiscFatturaAcc) VALUES "
                 "('A', 417, '000050', 4, 100, '9999', 'F1', #03/15/2009#, 'RSSMRA')");
         },
         dueRicevute,
         {quota("C100", "1.00")},
         {},
         0,
         0,
         false,
         false},
        {"two receipts of one central number",
         {},
         {ricevuta("C100", "1", "F1", "15/03/2009", "RSSMRA", "10.00"),
          ricevuta("C100", "1", "F2", "16/03/2009", "RSSMRA", "20.00")},
         {quota("C100", "1.00")},
         {quotaCif("C100", "2.00")},
         0,
         0,
         false,
         false},
        {"two receipts of one local number",
         [&] {
             esegui(
                 "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, NumFattura, "
                 "Data, Riferimento_CodFisc, AnnualitaCif) VALUES ('A', 417, '000007', 1, 'F1', #03/15/2009#, "
                 "'RSSMRA', '2008')");
             esegui(
                 "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, NumFattura, "
                 "Data, Riferimento_CodFisc, AnnualitaCif) VALUES ('A', 418, '000007', 1, 'F9', #03/15/2009#, "
                 "'RSSMRA', '2008')");
         },
         {ricevuta("C100", "1", "F1", "15/03/2009", "RSSMRA", "10.00"),
          ricevuta("C109", "1", "F9", "15/03/2009", "RSSMRA", "90.00", QString(), "418")},
         {quota("C100", "1.00"), quota("C109", "2.00")},
         {quotaCif("C109", "4.00")},
         0,
         0,
         false,
         false},
        {"a share left under a receipt's number by another activity",
         [&] {
             esegui(
                 "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, NumFattura, "
                 "Data, Riferimento_CodFisc, AnnualitaCif) VALUES ('A', 417, '000007', 1, 'F1', #03/15/2009#, "
                 "'RSSMRA', '9999')");
             esegui(
                 "INSERT INTO GiustifCorsi (GrupOpe, Operatore, ProgrGiustificativo, IdAttivita, CodVoceSpesa, "
                 "CodSottoVoceSpesa, QuotaParteEuro, AnnualitaCIF) VALUES ('A', 417, '000007', 999, 'B', 2, 7, "
                 "'9999')");
         },
         dueRicevute,
         {quota("C100", "1.00"), quota("C101", "0.10")},
         {},
         1,
         0,
         true,
         false},
        {"a credit-note receipt and a share of the collective receipt",
         {},
         {ricevuta("C100", "1", "F1", "15/03/2009", "RSSMRA", "10.00"),
          ricevuta("C102", "4", "F3", "17/03/2009", "RSSMRA", "3.00")},
         {quota("C100", "1.00"), quota("C102", "0.50"), quota("000000", "4.00", "2009")},
         {},
         1,
         0,
         true,
         true},
        {"the DEBUG run mode",
         {},
         dueRicevute,
         {quota("C100", "1.00")},
         {quotaCif("C100", "1.00")},
         0,
         0,
         false,
         false,
         true},
        {"a CIF share already stored under a receipt's number, one in the file",
         [&] {
             esegui(
                 "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, NumFattura, "
                 "Data, Riferimento_CodFisc, AnnualitaCif) VALUES ('A', 417, '000007', 1, 'F1', #03/15/2009#, "
                 "'RSSMRA', '9999')");
             esegui(
                 "INSERT INTO GiustifSede (GrupOpe, Operatore, ProgrGiustificativo, CodVoceSpesa, "
                 "CodSottoVoceSpesa, QuotaParteEuro, AnnualitaCif) VALUES ('A', 417, '000007', 'e', 31, 3, "
                 "'2008')");
         },
         {ricevuta("C100", "1", "F1", "15/03/2009", "RSSMRA", "10.00"),
          ricevuta("C101", "2", "F2", "16/03/2009", "", "0.50"),
          ricevuta("C103", "2", "F4", "18/03/2009", "", "7.00", QString(), "417", "S")},
         {quota("C100", "1.00")},
         {quotaCif("C101", "2.00")},
         3,
         3,
         true,
         true},
        {"an earlier receipt whose flag is \"S\", with a CIF share",
         precedenteConCif("S"),
         dueRicevute,
         {quota("C100", "1.00")},
         {quotaCif("C100", "2.00")},
         2,
         1,
         true,
         true},
        {"an earlier receipt whose flag is \"s\", with a CIF share",
         precedenteConCif("s"),
         dueRicevute,
         {quota("C100", "1.00")},
         {quotaCif("C100", "2.00")},
         2,
         1,
         false,
         true},
        {"a credit-note receipt whose flag is \"s\", with a CIF share",
         {},
         {ricevuta("C100", "1", "F1", "15/03/2009", "RSSMRA", "10.00"),
          ricevuta("C102", "4", "F3", "17/03/2009", "RSSMRA", "3.00", QString(), "417", "s")},
         {quota("C100", "1.00")},
         {quotaCif("C100", "2.00"), quotaCif("C102", "1.00")},
         1,
         1,
         false,
         true},
    };
    for (const Caso& caso : casi) {
        Ricevute esiti[2];
        for (const bool finali : {true, false}) {
            emptyReceipts();
            if (caso.prima) caso.prima();
            writeFile("PROVVI_GIUSTIFICATIVI.txt", caso.ricevute);
            writeFile("PROVVI_QUOTE_PARTE.txt", caso.quote);
            writeFile("PROVVI_QUOTE_PARTE_CIF.txt", caso.cif);
            const QString modo = g_ModoEsecuzione;
            if (caso.debug) g_ModoEsecuzione = "DEBUG";
            esiti[finali ? 0 : 1] = caricaRicevute(finali);
            g_ModoEsecuzione = modo;
        }
        EXPECT_EQ(esiti[0].finali, caso.finali) << caso.nome;
        EXPECT_EQ(esiti[0].finaliConS, caso.finaliConS) << caso.nome;
        EXPECT_EQ(esiti[0].costiScritti, caso.costiScritti) << caso.nome;
        EXPECT_EQ(esiti[0].senzaRicalcolo, caso.senzaRicalcolo) << caso.nome;
        EXPECT_FALSE(esiti[1].senzaRicalcolo) << caso.nome;
        EXPECT_EQ(esiti[1].finali, 0) << caso.nome;
        EXPECT_FALSE(esiti[1].costiScritti) << caso.nome;
        EXPECT_EQ(esiti[0].righe, esiti[1].righe) << caso.nome;
    }
}

TEST_F(ReceiptLoadersTest, AReceiptsFileOfFortyThousandLinesLoads) {
    emptyReceipts();
    QStringList righe;
    for (int i = 1; i <= 40000; ++i)
        righe << ricevuta("C" + QString::number(i), "1", "F" + QString::number(i), "15/03/2009", "RSSMRA", "1.00");
    writeFile("PROVVI_GIUSTIFICATIVI.txt", righe);
    ASSERT_TRUE(CaricaGiustDPS("PROVVI_GIUSTIFICATIVI.txt", "ElencoGiustif"));
    EXPECT_EQ(kl::CLng(receiptValue("SELECT Count(*) FROM ElencoGiustif")), 40000);
    EXPECT_EQ(kl::CStr(receiptValue("SELECT Max(ProgrGiustificativo) FROM ElencoGiustif")), "040000");
}

}  // namespace

// The share loads load the very records read ahead, by which the receipts
// were written final: the files changed on disk in between change nothing.
TEST_F(ReceiptLoadersTest, TheShareLoadsLoadTheRecordsReadAhead) {
    const QStringList ricevute = {ricevuta("C100", "1", "F1", "15/03/2009", "RSSMRA", "1000.00"),
                                  ricevuta("C101", "2", "F2", "16/03/2009", "", "0.50")};
    const QStringList quote = {quota("C100", "12.34"), quota("C101", "0.25"), quota("000000", "4.00", "2009")};
    const QStringList cif = {quotaCif("C100", "5.00")};
    const auto prepara = [&] {
        emptyReceipts();
        writeFile("PROVVI_GIUSTIFICATIVI.txt", ricevute);
        writeFile("PROVVI_QUOTE_PARTE.txt", quote);
        writeFile("PROVVI_QUOTE_PARTE_CIF.txt", cif);
    };
    prepara();
    const Ricevute lette = caricaRicevute(true);
    ASSERT_EQ(lette.finali, 2);
    prepara();
    const Ricevute cambiate = caricaRicevute(true, [&] {
        writeFile("PROVVI_QUOTE_PARTE.txt", {quota("C100", "99.00"), quota("C101", "0.75"), quota("C100", "1.00")});
        writeFile("PROVVI_QUOTE_PARTE_CIF.txt", {quotaCif("C101", "7.00")});
    });
    EXPECT_EQ(cambiate.finali, lette.finali);
    EXPECT_EQ(cambiate.righe, lette.righe);
    // Without the reading ahead the loads read the files as they are.
    prepara();
    const Ricevute senza = caricaRicevute(false);
    EXPECT_EQ(senza.righe, lette.righe);
}
