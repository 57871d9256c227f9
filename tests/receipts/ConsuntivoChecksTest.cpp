#include "QuoteShareRulesFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Transaction.h"
#include "receipts/ConsuntivoChecks.h"

#include <functional>

namespace {

using namespace kl::test::fixture;

const QString kSpesa = QStringLiteral("000010");

class ConsuntivoChecksTest : public receipts_test::QuoteShareRulesFixture {
protected:
    // The intervention 1003 with one paid share of 1000.00 and a consuntivo
    // of 1000.00 in section 1, its work copy and the client-company tables.
    void buildWithConsuntivo() {
        addPaidShare(kSpesa, kIntervento, "b", 1, 1000.00);
        dossier.addConsuntivoItem(kIntervento, 11, 1, 1000.00);
        dossier.addFinalReport();
        build();
        sql("INSERT INTO Consuntivi_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1003, "
            "11, 1, 1000)");
        sql("INSERT INTO ConsuntiviAttivita (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, TotaleSpesa) VALUES (1003, 11, 1, "
            "600)");
        sql("INSERT INTO ConsuntiviAzienda (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, "
            "Cod_Spesa_M, TotaleSpesa) VALUES (1003, 'X', 1, 0, 11, 1, 400)");
        sql("INSERT INTO ConsuntiviAttivita_Provvi SELECT * FROM ConsuntiviAttivita");
        sql("INSERT INTO ConsuntiviAzienda_Provvi SELECT * FROM ConsuntiviAzienda");
    }
    void setQuoteShares(double q) {
        receipts("UPDATE GiustifCorsi SET QuotaParteEuro = " + QString::number(q, 'f', 2) +
                 " WHERE ProgrGiustificativo = '" + kSpesa + "'");
    }
    void setConsuntivo(double c) {
        const QString euro = QString::number(c, 'f', 2);
        sql("UPDATE Consuntivi SET Totale_Spesa_Euro = " + euro);
        sql("UPDATE Consuntivi_Provvi SET Totale_Spesa_Euro = " + euro);
        // The client-company variants: 600 at activity level, the rest per
        // company.
        sql("UPDATE ConsuntiviAzienda SET TotaleSpesa = " + QString::number(c - 600, 'f', 2));
        sql("UPDATE ConsuntiviAzienda_Provvi SET TotaleSpesa = " + QString::number(c - 600, 'f', 2));
    }
    void setManagementYear(const QString& anno) {
        sql("UPDATE Direttiva SET AnnGest = '" + anno + "' WHERE CodDiret = 60");
        g_AnnGest = anno;
    }
};

struct Check {
    const char* name;
    bool (*check)(qint32);
};

const Check kChecks[] = {
    {"Provvi", &VerificaQuoteParteConsuntivoProvvi},
    {"ProvviDecimali", &VerificaQuoteParteConsuntivoProvviDecimali},
    {"Consuntivo", &VerificaQuoteParteConsuntivo},
    {"Committenti", &VerificaQuoteParteConsuntivoCommittenti},
    {"Attivita", &VerificaConsuntivoQuoteParteAttivita},
};

TEST_F(ConsuntivoChecksTest, EachCheckComparesWithItsOwnTolerance) {
    buildWithConsuntivo();
    struct Case {
        double c;
        bool provvi, decimali, consuntivo, committenti, attivita;
    };
    const Case cases[] = {
        {1000.00, true, true, true, true, true},      {1000.05, true, false, true, true, true},
        {1000.10, true, false, true, true, true},     {1000.20, false, false, false, true, true},
        {999.80, false, false, false, true, true},    {1000.90, false, false, false, true, true},
        {1001.50, false, false, false, false, false}, {998.50, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        setConsuntivo(c.c);
        const bool expected[] = {c.provvi, c.decimali, c.consuntivo, c.committenti, c.attivita};
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(std::string(kChecks[i].name) + " C=" + std::to_string(c.c));
            const auto before = dialogs.shown().size();
            if (!expected[i]) dialogs.expectMessageContaining("Per l'attività 1003\r\n");
            EXPECT_EQ(kChecks[i].check(kIntervento), expected[i]);
            // A failure is told, a pass is silent.
            EXPECT_EQ(dialogs.shown().size() - before, expected[i] ? 0u : 1u);
        }
    }
    EXPECT_FALSE(g_cnVX7310 && g_cnVX7310->isOpen()) << "the checks close the connection they opened";
}

TEST_F(ConsuntivoChecksTest, MessagesQuoteBothTotalsInTheItalianForm) {
    buildWithConsuntivo();
    dialogs.expectMessageContaining("Per l'attività 1003");
    dialogs.expectMessageContaining("Per l'attività 1003");
    setConsuntivo(1000.2);
    EXPECT_FALSE(VerificaQuoteParteConsuntivoProvvi(kIntervento));
    setConsuntivo(1001.5);
    EXPECT_FALSE(VerificaQuoteParteConsuntivoCommittenti(kIntervento));
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages().at(0),
              "Per l'attività 1003\r\nil totale a consuntivo delle spese del corso ( Euro "
              "1000,2)\r\nnon coincide con il totale delle quote parte ( Euro 1000)");
    EXPECT_EQ(dialogs.messages().at(1),
              "Per l'attività 1003\r\nil totale a consuntivo delle spese del corso (Euro "
              "1001,5)\r\nnon coincide con il totale delle quote parte (Euro 1000)");
}

TEST_F(ConsuntivoChecksTest, FlatRateAllowanceUpToTwentyPercentBefore2011) {
    dossier.addFlatRateCifShare(kIntervento, 20);
    buildWithConsuntivo();
    struct Case {
        const char* name;
        const char* anno;
        double q;
        double c;
        bool passes;
    };
    const Case cases[] = {
        {"ratio 0.20 in 2010", "2010", 120, 100, true},
        {"ratio 0.21", "2010", 121, 100, false},
        {"year 2011", "2011", 120, 100, false},
        {"quote shares below the consuntivo", "2010", 80, 100, false},
        {"consuntivo zero: no ratio", "2010", 120, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setManagementYear(c.anno);
        setQuoteShares(c.q);
        setConsuntivo(c.c);
        const auto before = dialogs.shown().size();
        if (!c.passes) {
            dialogs.expectMessageContaining("non coincide con il totale delle quote parte ( Euro ");
            dialogs.expectMessageContaining("non coincide con il totale delle quote parte (Euro ");
        }
        EXPECT_EQ(VerificaQuoteParteConsuntivo(kIntervento), c.passes);
        EXPECT_EQ(VerificaConsuntivoQuoteParteAttivita(kIntervento), c.passes);
        EXPECT_EQ(dialogs.shown().size() - before, c.passes ? 0u : 2u);
    }
    // Without the flat-rate share the allowance never applies.
    receipts("DELETE * FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND IdAttivita = 1003");
    setManagementYear("2010");
    setQuoteShares(120);
    setConsuntivo(100);
    dialogs.expectMessageContaining("Per l'attività 1003");
    EXPECT_FALSE(VerificaQuoteParteConsuntivo(kIntervento));
    dialogs.verify();
}

TEST_F(ConsuntivoChecksTest, DirectiveRuleDecidesWhetherToCompare) {
    buildWithConsuntivo();
    setConsuntivo(5000);
    sql("UPDATE Direttiva SET TotContrConsuntivo = 'N'");
    for (const Check& c : kChecks) EXPECT_TRUE(c.check(kIntervento)) << c.name;
    EXPECT_TRUE(dialogs.shown().empty());

    sql("UPDATE Direttiva SET TotContrConsuntivo = Null");
    dialogs.expectMessage(
        "La tabella delle direttive non è aggiornata, non è possibile procedere con i controlli."
        "\r\nE' necessario procedere allo scarico delle tabelle di decodifica.");
    EXPECT_FALSE(VerificaQuoteParteConsuntivoProvvi(kIntervento));
    dialogs.verify();
}

TEST_F(ConsuntivoChecksTest, ClientCompanyActivitiesAreLeftToTheirOwnVariants) {
    buildWithConsuntivo();
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    setConsuntivo(1000.05);
    EXPECT_TRUE(VerificaQuoteParteConsuntivoProvvi(kIntervento));
    EXPECT_TRUE(VerificaQuoteParteConsuntivo(kIntervento));
    dialogs.expectMessageContaining("Per l'attività 1003");
    EXPECT_FALSE(VerificaQuoteParteConsuntivoProvviDecimali(kIntervento));
    dialogs.verify();
}

TEST_F(ConsuntivoChecksTest, DossierLoopShowsEveryFailingActivity) {
    addPaidShare(kSpesa, kIntervento, "b", 1, 1000.00);
    addPaidShare("000011", kCorsoAccorpato, "b", 1, 50.00);
    dossier.addConsuntivoItem(kIntervento, 11, 1, 1200.00);
    dossier.addConsuntivoItem(kCorsoAccorpato, 11, 1, 700.00);
    build();
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita IN (1002, 1003)");
    // The merged course 1002 has no shares of its own (its kind counts 0).
    dialogs.expectMessageContaining("Per l'attività 100");
    dialogs.expectMessageContaining("Per l'attività 100");
    EXPECT_FALSE(VerificaQuoteParteConsuntivoPratica());
    EXPECT_EQ(dialogs.messages().size(), 2);
}

TEST_F(ConsuntivoChecksTest, CoherenceScanFailsOnlyOnAnExcessOfTheConsuntivo) {
    buildWithConsuntivo();
    struct Case {
        double c;
        bool passes;
    };
    for (const Case& c : {Case{1000.05, true}, Case{1000.20, false}, Case{500.00, true}}) {
        setConsuntivo(c.c);
        ApriConnessioneVX7310("MULTIUTENZA");  // the caller opens it
        EXPECT_EQ(VerificaConsuntiviQuoteParteCIF(kNumPratica), c.passes) << c.c;
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

// A consuntivo exactly ten cents above its quote shares is no excess,
// though 100.02 + 0.1 is a hair below 100.12 in binary.
TEST_F(ConsuntivoChecksTest, CoherenceScanAllowsTenCentsExactly) {
    addPaidShare(kSpesa, kIntervento, "b", 1, 100.02);
    dossier.addConsuntivoItem(kIntervento, 11, 1, 100.12);
    dossier.addFinalReport();
    build();
    for (const auto& [c, passes] : {std::pair{"100.12", true}, std::pair{"100.13", false}}) {
        sql(QStringLiteral("UPDATE Consuntivi SET Totale_Spesa_Euro = ") + QLatin1String(c));
        ApriConnessioneVX7310("MULTIUTENZA");
        EXPECT_EQ(VerificaConsuntiviQuoteParteCIF(kNumPratica), passes) << c;
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ConsuntivoChecksTest, IncoherenceNoticeOnlyForAPrintedConsuntivo) {
    buildWithConsuntivo();
    setConsuntivo(1000.20);
    g_AvvisoIncoerenzaCIF = false;
    VerificaIncoerenzaCIFVersione356(kNumPratica);
    EXPECT_FALSE(g_AvvisoIncoerenzaCIF) << "consuntivo not printed";

    sql("UPDATE Rendiconti SET ConsuntivoStampato = 'S'");
    dialogs.expectMessageContaining("FINO A QUANDO I DATI NON VERRANNO ALLINEATI")
        .withTitle("Correzioni sui Costi Indiretti di Funzionamento.");
    VerificaIncoerenzaCIFVersione356(kNumPratica);
    dialogs.verify();
    EXPECT_TRUE(g_AvvisoIncoerenzaCIF);
    EXPECT_TRUE(dialogs.messages().constLast().startsWith("Per la pratica selezionata ( 2009/1234 ), probabilmente"));
    EXPECT_FALSE(g_cnVX7310 && g_cnVX7310->isOpen());
}

// The dossier scan with a consuntivo of 5000 against quote shares of 1000:
// an excess answers False with nothing shown; a reading that cannot be made
// answers False too, and the user reads what could not be read.
TEST_F(ConsuntivoChecksTest, CoherenceScanThatCannotReadNeverPasses) {
    buildWithConsuntivo();
    setConsuntivo(5000);
    perOgniLetturaDellaScansione("VerificaConsuntiviQuoteParteCIF", [&](const QString& box) {
        const qsizetype prima = dialogs.messages().size();
        if (!box.isEmpty()) dialogs.expectMessageContaining(box);
        EXPECT_FALSE(VerificaConsuntiviQuoteParteCIF(kNumPratica));
        dialogs.verify();
        EXPECT_EQ(dialogs.messages().size() - prima, box.isEmpty() ? 0 : 1);
    });
}

// A scan that could not read is no incoherence: its error is told, and
// neither the CIF notice nor the automatic correction follows.
TEST_F(ConsuntivoChecksTest, IncoherenceNoticeNotGivenOnAScanThatCannotRead) {
    buildWithConsuntivo();
    setConsuntivo(1000.20);
    sql("UPDATE Rendiconti SET ConsuntivoStampato = 'S'");
    g_TipoAttRendiconto.clear();
    g_AvvisoIncoerenzaCIF = false;
    dialogs.expectMessageContaining("VerificaConsuntiviQuoteParteCIF - 3075 - ");
    VerificaIncoerenzaCIFVersione356(kNumPratica);
    dialogs.verify();
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_FALSE(g_AvvisoIncoerenzaCIF);
    EXPECT_FALSE(g_cnVX7310 && g_cnVX7310->isOpen());
}

TEST_F(ConsuntivoChecksTest, PublicAndCoFinancingPartsAgainstTheClientCompanyTables) {
    buildWithConsuntivo();
    // Section 1: 1000 on a public item; activity level 600 + companies 400
    // do not match public 1000 / private 0.
    EXPECT_FALSE(VerificaSoloCofinanziamento(kIntervento, "", false));
    EXPECT_TRUE(dialogs.shown().empty());
    sql("UPDATE ConsuntiviAttivita_Provvi SET TotaleSpesa = 1000.5");
    sql("UPDATE ConsuntiviAzienda_Provvi SET TotaleSpesa = 0");
    EXPECT_TRUE(VerificaSoloCofinanziamento(kIntervento, "_Provvi", true));
    sql("UPDATE ConsuntiviAttivita_Provvi SET TotaleSpesa = 990");
    dialogs.expectMessageContaining("Gli importi delle spese specificati nella sezione Consuntivo");
    EXPECT_FALSE(VerificaSoloCofinanziamento(kIntervento, "_Provvi", true));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().at(0),
              "Gli importi delle spese specificati nella sezione Consuntivo \r\n pubblico "
              "euro 1000\r\n privato euro 0\r\nnon coincidono con le somme degli importi "
              "specificati in questa sezione\r\n pubblico euro 990\r\n privato euro 0");
    // A euro exactly, though 2.14 - 1.14 is a hair above it in binary,
    // passes; a euro and a cent does not.
    sql("UPDATE Consuntivi SET Totale_Spesa_Euro = 2.14");
    sql("UPDATE ConsuntiviAttivita_Provvi SET TotaleSpesa = 1.14");
    EXPECT_TRUE(VerificaSoloCofinanziamento(kIntervento, "_Provvi", false));
    sql("UPDATE Consuntivi SET Totale_Spesa_Euro = 2.15");
    EXPECT_FALSE(VerificaSoloCofinanziamento(kIntervento, "_Provvi", false));
}

}  // namespace
