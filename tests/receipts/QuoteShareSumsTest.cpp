#include "QuoteSharesFixture.h"

#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "receipts/QuoteSharePredicates.h"
#include "receipts/QuoteShareSums.h"

#include <functional>

namespace {

using namespace kl::test::fixture;

class QuoteShareSumsTest : public receipts_test::QuoteSharesFixture {};

// Directive 13 makes the course 1001 a principal course whose group counts
// (CorsoPrincipaleConAccorpati); directive 60 leaves every course alone.
struct SumCase {
    const char* name;
    std::function<double()> sum;
    double directive60;
    double directive13;
};

TEST_F(QuoteShareSumsTest, PairedSumsCountPaidSharesNetOfCreditNotes) {
    buildWithShares();
    const SumCase cases[] = {
        // 1900 + 600.25 + 150 - 80; the unpaid 300 and the flat-rate share
        // without receipt never count.
        {"own shares (project structure)",
         [] {
             g_StrutturaProgetto = "S";
             return SommaRiconosciutoQuoteParte(kCorso);
         },
         2570.25, 2570.25},
        // + the merged course's 450 + 70
        {"with the merged course",
         [] {
             g_StrutturaProgetto = "N";
             return SommaRiconosciutoQuoteParte(kCorso);
         },
         3090.25, 3090.25},
        {"principal always with its group",
         [] {
             g_StrutturaProgetto = "S";
             return SommaRiconosciutoQuotePartePrincipale(kCorso);
         },
         3090.25, 3090.25},
        {"merged course with its (empty) group", [] { return SommaRiconosciutoQuotePartePrincipale(kCorsoAccorpato); },
         520, 520},
        {"delegated, group rule", [] { return SommaRiconosciutoQuoteDelegate(kCorso); }, 600.25, 1050.25},
        {"delegated of the course group", [] { return SommaRiconosciutoQuoteDelegateCorso(kCorso); }, 1050.25, 1050.25},
        {"without items e and q, never the group", [] { return SommaRiconosciutoSenzaVociEQ(kCorso); }, 2420.25,
         2420.25},
        {"items e and q, group rule", [] { return SommaRiconosciutoVociEQ(kCorso); }, 150, 220},
        {"credit notes alone", [] { return SommaRiconosciutoQuotePartePrincipale(kIntervento); }, 0, 0},
    };
    for (const SumCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_CodDiret = 60;
        EXPECT_DOUBLE_EQ(c.sum(), c.directive60);
        g_CodDiret = 13;
        EXPECT_DOUBLE_EQ(c.sum(), c.directive13);
    }
}

struct TextCase {
    const char* name;
    std::function<QString()> sum;
    const char* directive60;
    const char* directive13;
};

TEST_F(QuoteShareSumsTest, SummarySumsAreTextInTheItalianFormAndCountUnpaidShares) {
    buildWithShares();
    const TextCase cases[] = {
        // 1900 + 600.25 + 0 (flat rate) + 300 (unpaid) + 150 - 80
        {"recognised of the activity", [] { return SommaQuoteAttivita(kCorso); }, "2870,25", "2870,25"},
        // 2000 + 600 + 1500 + 300 + 200 - 100
        {"consuntivo of the activity", [] { return SommaQuoteAttivitaConsuntivo(kCorso); }, "4500", "4500"},
        {"recognised of an item, group rule", [] { return SommaQuoteVoce(kCorso, "b"); }, "2420,25", "2870,25"},
        {"recognised of an item and sub-item", [] { return SommaQuoteVoceSottovoce(kCorso, "b", 2); }, "600,25",
         "600,25"},
        {"consuntivo of an item, activity alone", [] { return SommaQuoteVoceConsuntivo(kCorso, "e"); }, "1700", "1700"},
        {"nothing found", [] { return SommaQuoteVoce(kCorso, "z"); }, "0", "0"},
        {"credit notes alone are negative", [] { return SommaQuoteAttivita(kIntervento); }, "-40", "-40"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_CodDiret = 60;
        EXPECT_EQ(c.sum(), QString::fromUtf8(c.directive60));
        g_CodDiret = 13;
        EXPECT_EQ(c.sum(), QString::fromUtf8(c.directive13));
    }
    EXPECT_DOUBLE_EQ(kl::CDbl(kl::Variant(SommaQuoteVoceSottovoce(kCorso, "b", 2))), 600.25)
        << "the text reads back as the amount";
}

TEST_F(QuoteShareSumsTest, SumsLetAClosedConnectionReachTheCaller) {
    buildWithShares();
    g_cnVX7310->close();
    EXPECT_EQ(errorNumberOf([] { SommaRiconosciutoQuoteParte(kCorso); }), 3420);
    EXPECT_EQ(errorNumberOf([] { SommaQuoteAttivita(kCorso); }), 3420);
    EXPECT_EQ(errorNumberOf([] { AttivitaConVociDelega(kCorso); }), 3420);
}

TEST_F(QuoteShareSumsTest, SelfContainedTotalsOpenAndCloseTheirConnection) {
    buildWithShares();
    g_cnVX7310.reset();
    // Paid rows, credit notes added: 1900 + 600.25 + 80 + 150
    EXPECT_DOUBLE_EQ(TotaleRiconosciutoQQPP(kCorso), 2730.25);
    EXPECT_EQ(g_cnVX7310, nullptr);
    EXPECT_DOUBLE_EQ(TotaleRiconosciutoQQPPCorsoPrincipale(kCorso), 3250.25);
    g_CodDiret = 13;
    EXPECT_DOUBLE_EQ(TotaleRiconosciutoQQPP(kCorso), 3250.25) << "principal course with merged courses";
    g_CodDiret = 1;
    EXPECT_DOUBLE_EQ(TotaleRiconosciutoQQPP(kCorsoAccorpato), 0) << "directive 1: rows of its own group only";
    EXPECT_EQ(g_cnVX7310, nullptr);

    g_PathMdbVX7310 = folder.filePath("Manca.mdb");
    dialogs
        .expectMessage(
            "Non è stato possibile calcolare l'importo riconosciuto delle quote parte sull'attività "
            "selezionata.\r\nVerificare che la base dati di VX7310 sia accessibile utilzzando la funzione "
            "''VX7310 TenutaDocum.mdb'' presente nel menu' principale")
        .withIcon(kl::Icon::None);
    EXPECT_DOUBLE_EQ(TotaleRiconosciutoQQPP(kCorso), 0);
    EXPECT_EQ(g_cnVX7310, nullptr);
    dialogs.verify();
}

TEST_F(QuoteShareSumsTest, PredicatesOfMergedCoursesAndDelegation) {
    buildWithShares();
    EXPECT_FALSE(AttivitaConAccorpatiDaConsiderare(kCorso)) << "directive 60 is no L2 directive";
    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P'");
    EXPECT_TRUE(AttivitaConAccorpatiDaConsiderare(kCorso));
    EXPECT_FALSE(AttivitaConAccorpatiDaConsiderare(kCorsoAccorpato)) << "merged itself";
    EXPECT_FALSE(AttivitaConAccorpatiDaConsiderare(kIntervento)) << "nothing merged into it";
    EXPECT_DOUBLE_EQ(SommaRiconosciutoVociEQ(kCorso), 220) << "the L2 half of the group rule";

    EXPECT_FALSE(AttivitaConVociDelega(kCorso));
    sqlReceipts("INSERT INTO CorsiVociDelega (IdAttivita, CodVoceSpesa, CodSottoVoceSpesa) VALUES (1001, 'b', 1)");
    EXPECT_TRUE(AttivitaConVociDelega(kCorso));
    EXPECT_FALSE(AttivitaConVociDelega(kCorsoAccorpato));
}

}  // namespace
