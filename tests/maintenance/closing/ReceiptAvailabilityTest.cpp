#include "maintenance/closing/CollectiveCifReceipt.h"
#include "maintenance/closing/ReceiptAvailability.h"

#include "ClosingFixture.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

namespace {

class ReceiptAvailabilityTest : public ClosingFixture {
protected:
    void SetUp() override {
        ClosingFixture::SetUp();
        for (const char* tabella : {"GiustifCorsi", "GiustifSede", "ElencoGiustif"})
            g_dbVX7310->execute(QStringLiteral("DELETE * FROM ") + tabella, kl::FailOnError);
    }
    void receipt(const QString& progr, const QString& tipo, double totale, const QString& marca = "X",
                 const QString& extra = QString(), const QString& anno = "9999") {
        g_dbVX7310->execute(
            "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, ImportoTotaleEuro, "
            "Riferimento_CodFisc, Data, NumFattura, GrupOpe_UT, Operatore_UT, AnnualitaCif, ImportoParzialeEuro, "
            "CostoIndirettoFunzionamento" +
                QString(extra.isEmpty() ? "" : ", CodFiscFatturaAcc, DataFatturaAcc, NumFatturaAcc") +
                ") VALUES ('A', 417, '" + progr + "', " + tipo + ", " + QString::number(totale) +
                ", 'RSS', #03/15/2009#, 'F" + progr + "', '" + marca + "', " + (marca == "X" ? "99" : "0") + ", '" +
                anno + "', 7, 'N'" + (extra.isEmpty() ? "" : ", " + extra) + ")",
            kl::FailOnError);
    }
    void share(const QString& progr, double euro, const QString& anno = "9999") {
        g_dbVX7310->execute(
            "INSERT INTO GiustifCorsi (GrupOpe, Operatore, ProgrGiustificativo, IdAttivita, "
            "QuotaParteEuro, AnnualitaCIF) VALUES ('A', 417, '" +
                progr + "', 1001, " + QString::number(euro) + ", '" + anno + "')",
            kl::FailOnError);
    }
    void seatShare(const QString& progr, double euro, const QString& anno) {
        g_dbVX7310->execute(
            "INSERT INTO GiustifSede (GrupOpe, Operatore, ProgrGiustificativo, AnnualitaCif, "
            "CodVoceSpesa, CodSottoVoceSpesa, QuotaParteEuro) VALUES ('A', 417, '" +
                progr + "', '" + anno + "', 'e', 31, " + QString::number(euro) + ")",
            kl::FailOnError);
    }
};

TEST_F(ReceiptAvailabilityTest, AvailableAmountsOfTheMarkedReceiptsAndTheMarkCleared) {
    receipt("000001", "1", 1000);
    share("000001", 600);
    receipt("000002", "4", 100, "X", "'RSS', #03/15/2009#, 'F000001'");  // a credit note on 000001
    receipt("000003", "1", 50);
    share("000003", 80);  // shares above the total
    receipt("000004", "1", 70.5);
    receipt("000005", "Null", 10);    // no type: not recomputed
    receipt("000006", "1", 20, "Z");  // not marked
    ASSERT_TRUE(RicalcolaDisponibilitaX99());
    EXPECT_EQ(receiptRows("SELECT ProgrGiustificativo, ImportoParzialeEuro, ImportoParziale FROM ElencoGiustif "
                          "ORDER BY ProgrGiustificativo"),
              QStringList({"000001|300|580881", "000002|7|<null>", "000003|-30|-58088", "000004|70,5|136507",
                           "000005|7|<null>", "000006|7|<null>"}));
    ASSERT_TRUE(RimuoviRiferimentoX99("non usato"));
    EXPECT_EQ(receiptRows("SELECT DISTINCT GrupOpe_UT, Operatore_UT FROM ElencoGiustif"), QStringList({"Z|0"}));
}

TEST_F(ReceiptAvailabilityTest, AReceiptWithoutReferenceNumberOrDateHasNoCreditNote) {
    receipt("000001", "1", 1000);
    share("000001", 600);
    receipt("000002", "2", 40);
    receipt("000003", "1", 30);
    receipt("000004", "1", 20);
    // A credit note whose reference is all empty texts: it refers to nothing.
    receipt("000005", "4", 5, "X", "'', Null, ''");
    g_dbVX7310->execute("UPDATE ElencoGiustif SET Riferimento_CodFisc = Null WHERE ProgrGiustificativo = '000001'",
                        kl::FailOnError);
    g_dbVX7310->execute("UPDATE ElencoGiustif SET NumFattura = Null WHERE ProgrGiustificativo = '000002'",
                        kl::FailOnError);
    g_dbVX7310->execute("UPDATE ElencoGiustif SET Data = Null WHERE ProgrGiustificativo = '000003'", kl::FailOnError);
    g_dbVX7310->execute(
        "UPDATE ElencoGiustif SET Riferimento_CodFisc = Null, Data = Null, NumFattura = Null "
        "WHERE ProgrGiustificativo = '000004'",
        kl::FailOnError);
    ASSERT_TRUE(RicalcolaDisponibilitaX99());
    EXPECT_EQ(receiptRows("SELECT ProgrGiustificativo, ImportoParzialeEuro, ImportoParziale FROM ElencoGiustif "
                          "WHERE TipoGiustif <> 4 ORDER BY ProgrGiustificativo"),
              QStringList({"000001|400|774508", "000002|40|77451", "000003|30|58088", "000004|20|38725"}));
}

// The credit notes and shares are matched as the database compares: the
// reference's letter case aside, its date only at midnight; the amounts are
// added as the database adds them (shares to the cent of a Currency).
TEST_F(ReceiptAvailabilityTest, CreditNotesAndSharesAreMatchedAndAddedAsTheDatabaseDoes) {
    receipt("000001", "1", 1000);
    share("000001", 0.1);
    share("000001", 0.2);
    share("000001", 0.3);
    receipt("000002", "4", 10.25, "X", "'rss', #03/15/2009#, 'f000001'");
    receipt("000003", "4", 4.5, "Z", "'RSS', #03/15/2009#, 'F000001'");
    receipt("000004", "4", 1, "X", "'RSS', #03/15/2009 12:00:00#, 'F000001'");  // another time of day
    receipt("000005", "4", 2, "X", "'RSS ', #03/15/2009#, 'F000001'");          // another tax code
    receipt("000006", "4", 0, "X", "'RSS', #03/15/2009#, 'F000001'");
    g_dbVX7310->execute("UPDATE ElencoGiustif SET ImportoTotaleEuro = Null WHERE ProgrGiustificativo = '000006'",
                        kl::FailOnError);
    receipt("000007", "1", 0.7);
    share("000007", 0.1);
    share("000007", 0.2);
    share("000008", 5);  // a share of no marked receipt
    ASSERT_TRUE(RicalcolaDisponibilitaX99());
    EXPECT_EQ(receiptRows("SELECT ProgrGiustificativo, ImportoParzialeEuro, ImportoParziale FROM ElencoGiustif "
                          "WHERE TipoGiustif <> 4 ORDER BY ProgrGiustificativo"),
              QStringList({"000001|984,65|1906548", "000007|0,4|775"}));
    // 0.1 + 0.2 is 0.30000000000000004 as doubles, 0.3 as the Currency sum.
    EXPECT_EQ(kl::CDbl(receiptValue("SELECT ImportoParzialeEuro FROM ElencoGiustif WHERE ProgrGiustificativo = "
                                    "'000007'")),
              0.7 - 0.3);
}

TEST_F(ReceiptAvailabilityTest, AFailedRecalculationUndoesEveryRowAndSaysWhy) {
    receipt("000001", "1", 1000);
    receipt("000002", "1", 10);
    g_dbVX7310->execute("UPDATE ElencoGiustif SET ImportoTotaleEuro = Null WHERE ProgrGiustificativo = '000002'",
                        kl::FailOnError);
    dialogs.expectMessage("94 - Uso non valido di Null");
    EXPECT_FALSE(RicalcolaDisponibilitaX99());
    EXPECT_EQ(receiptRows("SELECT DISTINCT ImportoParzialeEuro FROM ElencoGiustif"), QStringList({"7"}));
}

TEST_F(ReceiptAvailabilityTest, IndirectCostFlagOnEveryReceiptWithACifShare) {
    receipt("000001", "1", 10, "Z");
    receipt("000002", "1", 10, "Z");
    seatShare("000002", 5, "2009");
    ASSERT_TRUE(AggiornaCostoIndirettoFunzionamento());
    EXPECT_EQ(receiptRows("SELECT ProgrGiustificativo, CostoIndirettoFunzionamento FROM ElencoGiustif ORDER BY 1"),
              QStringList({"000001|N", "000002|S"}));
}

// The download's finishing steps with the flag and the mark written in the
// availability pass leave every receipt as the three separate steps do: the
// receipts the pass skips (a credit note, no type, a mark of another case or
// a Null in it, another dossier's) take the flag from its own statement and
// lose the mark in its own, the receipt numbers matched as the database
// compares them.
TEST_F(ReceiptAvailabilityTest, TheFinishingStepsLeaveTheSameReceiptsWhereverTheyWrite) {
    const auto run = [&](FineRicevute fine) {
        for (const char* tabella : {"GiustifCorsi", "GiustifSede", "ElencoGiustif"})
            g_dbVX7310->execute(QStringLiteral("DELETE * FROM ") + tabella, kl::FailOnError);
        receipt("000001", "1", 1000);
        seatShare("000001", 5, "2009");
        share("000001", 600);
        receipt("000002", "4", 100, "X", "'RSS', #03/15/2009#, 'F000001'");
        seatShare("000002", 5, "2009");
        receipt("000003", "Null", 30);
        seatShare("000003", 5, "2009");
        receipt("000004", "1", 40);
        receipt("000005", "1", 50, "Z");
        seatShare("000005", 5, "2009");
        receipt("000006", "1", 60);
        seatShare("000006", 5, "2009");
        receipt("000007", "1", 70);
        seatShare("000007", 5, "2009");
        receipt("00000A", "1", 80);
        seatShare("00000a", 5, "2009");
        g_dbVX7310->execute("UPDATE ElencoGiustif SET GrupOpe_UT = 'x' WHERE ProgrGiustificativo = '000006'",
                            kl::FailOnError);
        g_dbVX7310->execute("UPDATE ElencoGiustif SET Operatore_UT = Null WHERE ProgrGiustificativo = '000007'",
                            kl::FailOnError);
        receipt("000008", "1", 90);  // a flag in another letter case
        seatShare("000008", 5, "2009");
        g_dbVX7310
            ->execute("UPDATE ElencoGiustif SET CostoIndirettoFunzionamento = 's' WHERE ProgrGiustificativo = '000008'",
                      kl::FailOnError);
        EXPECT_TRUE(AggiornaCostoIndirettoFunzionamento(fine));
        EXPECT_TRUE(RicalcolaDisponibilitaX99(fine));
        EXPECT_TRUE(RimuoviRiferimentoX99("non usato"));
        return receiptRows("SELECT * FROM ElencoGiustif ORDER BY ProgrGiustificativo");
    };
    const QStringList separate = run(FineRicevute::Separate);
    ASSERT_EQ(separate.size(), 9);
    EXPECT_EQ(receiptRows("SELECT ProgrGiustificativo, CostoIndirettoFunzionamento, GrupOpe_UT, Operatore_UT, "
                          "ImportoParzialeEuro FROM ElencoGiustif ORDER BY ProgrGiustificativo"),
              QStringList({"000001|S|Z|0|300", "000002|S|Z|0|7", "000003|S|Z|0|7", "000004|N|Z|0|40", "000005|S|Z|0|7",
                           "000006|S|Z|0|60", "000007|S|X|<null>|7", "000008|S|Z|0|90", "00000A|S|Z|0|80"}));
    EXPECT_EQ(run(FineRicevute::InTheAvailabilityPass), separate);
}

// Where the flag or the mark could break a rule (here a unique index that
// the cleared mark would repeat), the steps write separately, so that the
// failure is the mark removal's own, as it always was.
TEST_F(ReceiptAvailabilityTest, AMarkThatCannotBeClearedFailsInTheMarkRemoval) {
    receipt("000001", "1", 1000);
    receipt("000002", "1", 10, "Z");
    g_dbVX7310->execute("UPDATE ElencoGiustif SET NumFattura = 'F1'", kl::FailOnError);
    g_dbVX7310->execute("CREATE UNIQUE INDEX MarcaFattura ON ElencoGiustif (GrupOpe_UT, Operatore_UT, NumFattura)",
                        kl::FailOnError);
    ASSERT_TRUE(AggiornaCostoIndirettoFunzionamento(FineRicevute::InTheAvailabilityPass));
    ASSERT_TRUE(RicalcolaDisponibilitaX99(FineRicevute::InTheAvailabilityPass));
    EXPECT_EQ(receiptRows("SELECT ProgrGiustificativo, ImportoParzialeEuro, GrupOpe_UT FROM ElencoGiustif ORDER BY 1"),
              QStringList({"000001|1000|X", "000002|7|Z"}));
    dialogs.expectMessage("Errore in RimuoviRiferimentoX99");
    EXPECT_FALSE(RimuoviRiferimentoX99("non usato"));
}

TEST_F(ReceiptAvailabilityTest, CollectiveReceiptFollowsTheSharesOfItsYear) {
    receipt("000001", "1", 100, "Z", QString(), "2009");
    g_dbVX7310->execute("UPDATE ElencoGiustif SET DataQuietanza = #05/20/2009#", kl::FailOnError);
    receipt("000002", "1", 20, "Z", QString(), "2009");
    receipt("000003", "4", 5, "Z", QString(), "2009");
    receipt("000004", "Null", 9, "Z", QString(), "2009");
    seatShare("000001", 100, "2009");
    seatShare("000002", 20, "2009");
    seatShare("000003", 5, "2009");
    seatShare("000004", 9, "2009");  // no type: in neither sum
    share("000000", 60, "2009");
    g_GrupOpe = "A";
    g_Operatore = 417;
    VerificaAggiornaGiust000000("2009");
    const QString collettivo =
        "SELECT Descrizione, GrupOpe, Operatore, TipoGiustif, DataQuietanza, ImportoTotaleEuro, ImportoTotale, "
        "ImportoParzialeEuro, ImportoParziale, IVATotEuro FROM ElencoGiustif WHERE ProgrGiustificativo = '000000'";
    // 115 x 1936.27 = 222671.05, 55 x 1936.27 = 106494.85: lire keep two decimals.
    EXPECT_EQ(receiptRows(collettivo),
              QStringList({"Insieme dei C.I.F. 2009|A|417|<null>|20/05/2009|115|222671,05|55|106494,85|0"}));

    g_GrupOpe = "B";
    g_dbVX7310->execute("DELETE * FROM GiustifSede", kl::FailOnError);
    AllineaGiustificativiCIF();
    EXPECT_EQ(receiptRows(collettivo), QStringList({"Insieme dei C.I.F. 2009|A|417|<null>|<null>|0|0|-60|-116176,2|0"}))
        << "rewritten, not created again";
}

TEST_F(ReceiptAvailabilityTest, AYearQuotedInTheReceiptDoesNotEndTheLiteral) {
    g_GrupOpe = "A";
    g_Operatore = 417;
    VerificaAggiornaGiust000000("0'0");
    EXPECT_EQ(receiptRows("SELECT AnnualitaCif, ImportoTotaleEuro FROM ElencoGiustif"), QStringList({"0'0|0"}));
}

}  // namespace
