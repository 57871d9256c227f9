#include "maintenance/redownload/R140ReceiptFiles.h"

#include "../closing/ClosingFixture.h"
#include "core/Globals.h"
#include "maintenance/closing/ReceiptAvailability.h"
#include "platform/db/Database.h"
#include "rendiconto/RendLoadContext.h"

namespace {

using kl::test::fixture::kCorso;

// A line of R140_GIUSTIF.txt: operator, central number, type, invoice,
// description, date, issuer, issuer's tax code, payment date, total (also
// the taxable amount), and the credit-note reference when given.
struct Ricevuta {
    QString operatore = "417";
    QString centrale{};
    QString tipo = "1";
    QString fattura{};
    QString descrizione = "Acquisto";
    QString data = "15/03/2009";
    QString riferimento = "Fornitore";
    QString codFisc = "RSSMRA";
    QString quietanza{};
    QString totale = "10.00";
    QString accFattura{}, accData{}, accCodFisc{};
};
QString riga(const Ricevuta& r) {
    return recordScarico({{2, "A"},           {3, r.operatore}, {4, r.centrale},    {5, r.tipo},     {6, r.fattura},
                          {7, r.descrizione}, {8, r.data},      {9, r.riferimento}, {10, r.codFisc}, {11, r.quietanza},
                          {12, r.totale},     {13, "0"},        {14, "0"},          {15, r.totale},  {17, "01"},
                          {22, r.accFattura}, {23, r.accData},  {24, r.accCodFisc}, {28, "N"},       {40, ""}});
}

QString quota(const QString& centrale, const QString& euro, const QString& anno = QString(),
              const QString& attivita = QString::number(kCorso)) {
    return recordScarico(
        {{2, "A"}, {3, "417"}, {4, centrale}, {5, attivita}, {12, "B"}, {13, "2"}, {14, euro}, {23, anno}});
}

QString quotaSede(const QString& centrale, const QString& euro, const QString& anno = "2009") {
    return recordScarico(
        {{2, "A"}, {3, "417"}, {4, centrale}, {5, "e"}, {6, "31"}, {7, "999"}, {12, euro}, {14, anno}});
}

class R140ReceiptFilesTest : public ClosingFixture {
protected:
    void SetUp() override {
        ClosingFixture::SetUp();
        for (const char* tabella : {"GiustifCorsi", "GiustifSede", "ElencoGiustif"})
            g_dbVX7310->execute(QStringLiteral("DELETE * FROM ") + tabella, kl::FailOnError);
    }
    void stored(const QString& operatore, const QString& progr, const QString& tipo, const QString& fattura,
                const QString& descrizione, const QString& data, const QString& riferimento,
                const QString& centrale = "Null") {
        g_dbVX7310->execute(
            "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, "
            "NumFattura, Descrizione, Data, Riferimento, Riferimento_CodFisc, DataQuietanza, "
            "NumFatturaAcc, ProgrGiustificativo_UT, AnnualitaCif) VALUES ('A', " +
                operatore + ", '" + progr + "', " + tipo + ", '" + fattura + "', '" + descrizione + "', " + data +
                ", '" + riferimento + "', 'RSSMRA', #04/01/2009#, 'ACC', " + centrale + ", '9999')",
            kl::FailOnError);
    }
    bool caricaGiustificativi() {
        return CaricaGiustDPS("R140_GIUSTIF.txt", "ElencoGiustif", CanaleR140(contesto), OpzioniGiustificativiR140());
    }
    bool caricaQuote() {
        return CaricaQuoteParteDPS("R140_QQPP.txt", "GiustifCorsi", CanaleR140(contesto),
                                   OpzioniQuoteParteR140(contesto));
    }
    bool caricaSede() { return CaricaCifDPS("R140_CIF.txt", "GiustifSede", CanaleR140(contesto), OpzioniCifR140()); }

    AvanzamentoRendicontoMuto muta;
    ContestoCaricamentoRend contesto{muta};
};

// Each line of the receipts file against the receipts already there.
TEST_F(R140ReceiptFilesTest, ReceiptLinesFindTheirOperatorsReceiptOrBecomeNewOnes) {
    stored("417", "000007", "1", "F1", "Docenza", "#03/15/2009#", "Fornitore", "'OLD'");
    stored("418", "000123", "1", "F2", "Docenza", "#03/15/2009#", "Fornitore");  // another operator's
    stored("417", "000009", "2", "", "Canone d''affitto", "#02/10/2009#", "L''Immobiliare");
    stored("417", "000010", "3", "", "Cancelleria", "#03/15/2009#", "Fornitore");
    stored("417", "000011", "1", "F5", "Tutor", "#03/04/2010#", "Fornitore");  // 4 March 2010
    stored("417", "000012", "1", "F5", "Tutor", "#04/03/2010#", "Fornitore");  // 3 April 2010
    writeFile("R140_GIUSTIF.txt",
              {// found although it carries an earlier central number; its payment date stays
               riga({.centrale = "C1", .fattura = "F1", .totale = "1000.00"}),
               // the same data as the other operator's receipt: a new one
               "  " + riga({.centrale = "C2", .fattura = "F2"}) + "  ",
               // type 2 by description, date and issuer, apostrophes included
               riga({.centrale = "C3",
                     .tipo = "2",
                     .descrizione = "Canone d'affitto",
                     .data = "10/02/2009",
                     .riferimento = "L'Immobiliare",
                     .quietanza = "28/02/2009"}),
               // type 3 is never looked up
               riga({.centrale = "C4", .tipo = "3", .descrizione = "Cancelleria", .totale = "12.5"}),
               // day first: 3 April
               riga({.centrale = "C5", .fattura = "F5", .data = "03/04/2010"}),
               // a credit note naming its invoice
               riga({.centrale = "C6",
                     .tipo = "4",
                     .fattura = "NC1",
                     .totale = "100.00",
                     .accFattura = "F1",
                     .accData = "15/03/2009",
                     .accCodFisc = "RSSMRA"})});
    ASSERT_TRUE(caricaGiustificativi()) << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(receiptRows("SELECT ProgrGiustificativo, Operatore, ProgrGiustificativo_UT, GrupOpe_UT, Operatore_UT, "
                          "TipoGiustif, DataQuietanza, ImportoTotaleEuro, ImportoTotale, NumFatturaAcc, "
                          "DataFatturaAcc, AnnualitaCif FROM ElencoGiustif ORDER BY ProgrGiustificativo"),
              QStringList({"000007|417|C1|X|99|1|01/04/2009|1000|1936270|ACC|<null>|9999",
                           "000009|417|C3|X|99|2|28/02/2009|10|19363|ACC|<null>|9999",
                           "000010|417|<null>|<null>|<null>|3|01/04/2009|<null>|<null>|ACC|<null>|9999",
                           "000011|417|<null>|<null>|<null>|1|01/04/2009|<null>|<null>|ACC|<null>|9999",
                           "000012|417|C5|X|99|1|01/04/2009|10|19363|ACC|<null>|9999",
                           "000123|418|<null>|<null>|<null>|1|01/04/2009|<null>|<null>|ACC|<null>|9999",
                           "000124|417|C2|X|99|1|<null>|10|19363|<null>|<null>|9999",
                           // 12.5 x 1936.27 = 24203.375
                           "000125|417|C4|X|99|3|<null>|12,5|24203|<null>|<null>|9999",
                           "000126|417|C6|X|99|4|<null>|100|193627|F1|15/03/2009|9999"}));
    EXPECT_TRUE(contesto.ErroreCaricamento.isEmpty());
}

TEST_F(R140ReceiptFilesTest, AFailedOrEmptyReceiptsFileLeavesItsTextAndTheTable) {
    writeFile("R140_GIUSTIF.txt", {});
    EXPECT_FALSE(caricaGiustificativi());
    EXPECT_EQ(contesto.ErroreCaricamento,
              "AggSpese - ATTENZIONE: il file kl_spese.txt con i dati delle SPESE "
              "APPROVATE è vuoto.Impossibile continuare.");
    writeFile("R140_GIUSTIF.txt", {riga({.centrale = "C1", .fattura = "F1"}),
                                   riga({.centrale = "C2", .fattura = "F2", .data = "02/31/2009"})});
    EXPECT_FALSE(caricaGiustificativi());
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaGiustifR140 - 13 - "))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(receiptRows("SELECT * FROM ElencoGiustif"), QStringList());
}

// The shares follow the receipts through the mark; a share whose receipt is
// not in the file fails the whole file; the seat shares merge by key.
TEST_F(R140ReceiptFilesTest, SharesFindTheirReceiptsThroughTheMark) {
    writeFile("R140_GIUSTIF.txt", {riga({.centrale = "C1", .fattura = "F1", .totale = "1000.00"})});
    ASSERT_TRUE(caricaGiustificativi());

    writeFile("R140_QQPP.txt", {quota("C1", "100"), quota("000000", "7.25", "0")});
    ASSERT_TRUE(caricaQuote()) << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(receiptRows("SELECT ProgrGiustificativo, IdAttivita, QuotaParte, QuotaParteEuro, "
                          "RiconosciutoQuotaParte, AnnualitaCIF, TXconR1, ConsuntivoStampato, RevisoreRichiesto "
                          "FROM GiustifCorsi ORDER BY ProgrGiustificativo"),
              QStringList({"000000|1001|14038|7,25|7,25|0000|False|N|N", "000001|1001|193627|100|100|9999|False|N|N"}));
    EXPECT_EQ(receiptRows("SELECT Descrizione FROM ElencoGiustif WHERE ProgrGiustificativo = '000000' AND "
                          "AnnualitaCIF = '0000'"),
              QStringList({"Insieme dei C.I.F. 0000"}));

    const QStringList quote = receiptRows("SELECT * FROM GiustifCorsi ORDER BY CodGiustificativo");
    writeFile("R140_QQPP.txt", {quota("C1", "5"), quota("C999", "5")});
    EXPECT_FALSE(caricaQuote());
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaQuoteParteR140 - 3021 - "))
        << contesto.ErroreCaricamento.toStdString();
    writeFile("R140_QQPP.txt", {});
    EXPECT_FALSE(caricaQuote());
    EXPECT_EQ(contesto.ErroreCaricamento,
              "AggSpese - ATTENZIONE: il file PROVVI_QUOTE_PARTE.txt con i dati delle "
              "quote parte è vuoto.Impossibile continuare.");
    EXPECT_EQ(receiptRows("SELECT * FROM GiustifCorsi ORDER BY CodGiustificativo"), quote);

    g_dbVX7310->execute(
        "INSERT INTO GiustifSede (GrupOpe, Operatore, ProgrGiustificativo, AnnualitaCif, "
        "CodVoceSpesa, CodSottoVoceSpesa, QuotaParteEuro) VALUES ('A', 417, '000001', '2008', 'e', "
        "31, 60)",
        kl::FailOnError);
    writeFile("R140_CIF.txt", {quotaSede("C1", "40"), quotaSede("C1", "25"), quotaSede("C1", "40", "2008"),
                               quotaSede("C1", "-3", "0")});
    ASSERT_TRUE(caricaSede()) << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(receiptRows("SELECT ProgrGiustificativo, AnnualitaCif, CodVoceSpesa, CodSottoVoceSpesa, "
                          "QuotaParteEuro FROM GiustifSede ORDER BY AnnualitaCif"),
              QStringList({"000001|0000|e|31|0", "000001|2008|e|31|60", "000001|2009|e|31|40"}));
    writeFile("R140_CIF.txt", {quotaSede("C999", "1")});
    EXPECT_FALSE(caricaSede());
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaCifR140 - 3021 - "));
    writeFile("R140_CIF.txt", {});
    EXPECT_TRUE(caricaSede());
}

// The re-download writes nothing of another dossier: a share of an
// activity that another dossier holds in the receipts database, or that no
// dossier holds, refuses the whole file, told as every line of the
// re-download outside the dossier. The advice to download the dossier
// first is given even when the share's receipt is missing too, since the
// dossier's download brings it.
TEST_F(R140ReceiptFilesTest, AShareOfAnotherDossiersActivityRefusesTheFile) {
    writeFile("R140_GIUSTIF.txt", {riga({.centrale = "C1", .fattura = "F1", .totale = "1000.00"})});
    ASSERT_TRUE(caricaGiustificativi());
    g_dbVX7310->execute("INSERT INTO Corsi (IdAttivita, NumPratica, TipoAttivita) VALUES (1005, '2008/0001', 1)",
                        kl::FailOnError);
    g_dbVX7310->execute("INSERT INTO Corsi (IdAttivita, NumPratica, TipoAttivita) VALUES (1006, Null, 1)",
                        kl::FailOnError);
    const struct {
        const char* centrale;
        int attivita;
    } casi[] = {{"C1", 1005}, {"C1", 1006}, {"C999", 1005}, {"C999", 1006}};
    for (const auto& [centrale, attivita] : casi) {
        SCOPED_TRACE(std::string(centrale) + " " + std::to_string(attivita));
        contesto.ErroreCaricamento.clear();
        writeFile("R140_QQPP.txt",
                  {quota("C1", "100"), quota(centrale, "5", {}, QString::number(attivita)), quota("C1", "7")});
        const QString testo = "L'attività " + QString::number(attivita) +
                              " non è presente nella base dati locale della pratica 2009/1234. Prima di effettuare "
                              "lo scarico dei dati di Consuntivo è necessario procedere allo scarico della pratica.";
        dialogs.expectMessage(testo).withTitle("Caricamento Dati Consuntivo.").withIcon(kl::Icon::Information);
        EXPECT_FALSE(caricaQuote());
        dialogs.verify();
        EXPECT_EQ(contesto.ErroreCaricamento, "CaricaQuoteParteR140 - " + testo);
        EXPECT_TRUE(receiptRows("SELECT * FROM GiustifCorsi").isEmpty());
    }
}

// A share's activity is read as a number only once its receipt is known: a
// share without its receipt is told as such whatever its activity holds; a
// share whose activity is no whole number fails the file with the field,
// the file and the service named, nothing of the file kept.
TEST_F(R140ReceiptFilesTest, AShareTellsItsMissingReceiptOrTheLineOfItsActivity) {
    writeFile("R140_GIUSTIF.txt", {riga({.centrale = "C1", .fattura = "F1", .totale = "1000.00"})});
    ASSERT_TRUE(caricaGiustificativi());
    for (const char* attivita : {"", "abc", "99999999999", "1001.0"}) {
        SCOPED_TRACE(attivita);
        writeFile("R140_QQPP.txt", {quota("C1", "5"), quota("C100", "5", {}, attivita)});
        EXPECT_FALSE(caricaQuote());
        EXPECT_EQ(contesto.ErroreCaricamento,
                  "CaricaQuoteParteR140 - 3021 - Giustificativo C100 della quota parte non caricato");
    }
    const struct {
        const char* centrale;
        QString attivita;
    } casi[] = {{"C1", "1001.0"},
                {"C1", "1e3"},
                {"C1", "1,001"},
                {"000000", "1,001"},
                {"C1", QString("1") + QChar(0) + "99"},
                {"000000", QString("1") + QChar(0) + "99"}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.attivita.toStdString());
        writeFile("R140_QQPP.txt",
                  {quota("C1", "5"), quota("000000", "2", "2009"), quota(caso.centrale, "7", "2010", caso.attivita)});
        EXPECT_FALSE(caricaQuote());
        EXPECT_EQ(contesto.ErroreCaricamento,
                  "CaricaQuoteParteR140 - 13 - Il campo IDAttivita di R140_QQPP.txt del servizio "
                  "SCARICAR140CONSUNTIVO riporta \"" +
                      QString(caso.attivita).replace(QChar(0), u'?') + "\", che non è un numero intero");
        EXPECT_TRUE(receiptRows("SELECT * FROM GiustifCorsi").isEmpty());
        EXPECT_TRUE(receiptRows("SELECT * FROM ElencoGiustif WHERE ProgrGiustificativo = '000000'").isEmpty());
    }
}

// A flat-rate share belongs to the collective receipt of its own
// annuality: the receipt looked for, or created, carries the annuality the
// share is stored with, whatever field 23 writes for "no year".
TEST_F(R140ReceiptFilesTest, AFlatRateShareAndItsReceiptHaveOneAnnuality) {
    const struct {
        const char* campo23;
        const char* annualita;
    } casi[] = {{"", "0000"}, {"0", "0000"}, {"00", "0000"}, {"2009", "2009"}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.campo23);
        for (const char* tabella : {"GiustifCorsi", "ElencoGiustif"})
            g_dbVX7310->execute(QStringLiteral("DELETE * FROM ") + tabella, kl::FailOnError);
        writeFile("R140_QQPP.txt", {quota("000000", "7.25", caso.campo23)});
        ASSERT_TRUE(caricaQuote()) << contesto.ErroreCaricamento.toStdString();
        EXPECT_EQ(receiptRows("SELECT GiustifCorsi.AnnualitaCif, ElencoGiustif.AnnualitaCif FROM GiustifCorsi LEFT "
                              "JOIN ElencoGiustif ON GiustifCorsi.ProgrGiustificativo = "
                              "ElencoGiustif.ProgrGiustificativo AND GiustifCorsi.AnnualitaCif = "
                              "ElencoGiustif.AnnualitaCif"),
                  QStringList{QString(caso.annualita) + "|" + caso.annualita});
        EXPECT_EQ(receiptRows("SELECT AnnualitaCif FROM ElencoGiustif"), QStringList{caso.annualita})
            << "one collective receipt, the share's";
    }
}

// The receipts phase of a reload end to end: what each reloaded receipt
// still has available, the mark gone, the flat-rate receipts aligned.
TEST_F(R140ReceiptFilesTest, TheReloadedReceiptsGetTheirAvailabilityAndLoseTheMark) {
    writeFile("R140_GIUSTIF.txt",
              {riga({.centrale = "C1", .fattura = "F1", .totale = "1000.00"}), riga({.centrale = "C2",
                                                                                     .tipo = "4",
                                                                                     .fattura = "NC1",
                                                                                     .totale = "100.00",
                                                                                     .accFattura = "F1",
                                                                                     .accData = "15/03/2009",
                                                                                     .accCodFisc = "RSSMRA"})});
    writeFile("R140_QQPP.txt", {quota("C1", "300"), quota("C1", "250"), quota("000000", "120", "2009")});
    writeFile("R140_CIF.txt", {quotaSede("C1", "500")});
    ASSERT_TRUE(caricaGiustificativi());
    ASSERT_TRUE(caricaQuote());
    ASSERT_TRUE(caricaSede());
    ASSERT_TRUE(AggiornaCostoIndirettoFunzionamento());
    ASSERT_TRUE(RicalcolaDisponibilitaX99());
    ASSERT_TRUE(RimuoviRiferimentoX99(kl::test::fixture::kNumPratica));
    AllineaGiustificativiCIF();
    const QString tutte =
        "SELECT ProgrGiustificativo, AnnualitaCif, GrupOpe_UT, Operatore_UT, "
        "CostoIndirettoFunzionamento, ImportoTotaleEuro, ImportoParzialeEuro, ImportoParziale "
        "FROM ElencoGiustif ORDER BY ProgrGiustificativo, AnnualitaCif";
    // 350 x 1936.27 = 677694.5: the half lira goes to the even neighbour.
    const QStringList attese({"000000|2009|<null>|<null>|<null>|500|380|735782,6", "000001|9999|Z|0|S|1000|350|677694",
                              "000002|9999|Z|0|N|100|0|0"});
    EXPECT_EQ(receiptRows(tutte), attese);
    AllineaGiustificativiCIF();
    EXPECT_EQ(receiptRows(tutte), attese) << "aligned again, the same row";
}

}  // namespace
