#include "ExclusiveHolder.h"
#include "RecognisedSumsFixture.h"

#include "consuntivo/RecognisedQuoteShareSums.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/db/Database.h"
#include "receipts/QuoteShareSums.h"

#include <functional>

namespace {

using namespace kl::test::fixture;
using sez1::SommaRiconosciuta;

const QString kMessaggio =
    "Non è stato possibile calcolare l'importo riconosciuto delle quote parte sull'attività selezionata.\r\n"
    "Verificare che la base dati di VX7310 sia accessibile utilzzando la funzione ''VX7310 TenutaDocum.mdb'' "
    "presente nel menu' principale";

class RecognisedQuoteShareSumsTest : public consuntivo_test::RecognisedSumsFixture {};

// Every member on the course 1001 under the three ways of counting the
// group: directive 60 (alone), a type-82 project under directive 60 (rule A
// counts the group, rule B does not), directive 13 (principal course with a
// merged course: both rules count the group).
struct Case {
    const char* name;
    std::function<SommaRiconosciuta(const AttivitaSez1&)> member;
    bool ownConnection;
    double alone;
    double project82;
    double directive13;
};

TEST_F(RecognisedQuoteShareSumsTest, SixSumsByGroupRuleAndFilter) {
    buildWithRecognisedShares();
    const Case cases[] = {
        {"total", sez1::TotaleRiconosciutoQQPP, true, 4020.25, 4540.25, 4540.25},
        {"total on the caller's connection",
         [](const AttivitaSez1& a) { return sez1::TotaleRiconosciutoQQPPAperta(a.IdAttivita); }, false, 4020.25,
         4020.25, 4540.25},
        {"without the flat-rate share", sez1::TotaleRiconosciutoQQPPSenzaForfait, true, 2820.25, 3340.25, 3340.25},
        {"raw total", sez1::LeggiTotaleRiconosciutoQQPP, true, 4020.25, 4540.25, 4540.25},
        {"item r sub-item 1", [](const AttivitaSez1& a) { return sez1::TotaleRiconosciutoQQPPVoceR1(a.IdAttivita); },
         false, 90, 90, 90},
        {"flat-rate share alone",
         [](const AttivitaSez1& a) { return sez1::TotaleRiconosciutoQQPPForfait(a.IdAttivita); }, false, 1200, 1200,
         1200},
    };
    const struct {
        int directive;
        const char* kind;
        double Case::*expected;
    } ways[] = {{60, "CORSO PRINCIPALE", &Case::alone},
                {60, "PROGETTOtipo82", &Case::project82},
                {13, "CORSO PRINCIPALE", &Case::directive13}};
    for (const Case& c : cases) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(c.name) + " / " + way.kind + " / " + std::to_string(way.directive));
            g_CodDiret = way.directive;
            if (!c.ownConnection) ApriConnessioneVX7310("MULTIUTENZA");
            const SommaRiconosciuta result = c.member({kCorso, way.kind});
            EXPECT_TRUE(result.letta);
            EXPECT_DOUBLE_EQ(result.valore.numberValue(), c.*way.expected);
            EXPECT_EQ(g_cnVX7310 != nullptr && g_cnVX7310->isOpen(), !c.ownConnection)
                << "own members close the connection, the others leave it as they found it";
            ChiudiConnessioneVX7310();
        }
    }
    dialogs.verify();
}

TEST_F(RecognisedQuoteShareSumsTest, NoPaidShareIsZeroOrNullByMember) {
    buildWithRecognisedShares();
    const AttivitaSez1 none{kIntervento, "INTERVENTO HANDICAP"};
    sqlReceipts("UPDATE ElencoGiustif SET DataQuietanza = Null WHERE ProgrGiustificativo = '000003'");
    EXPECT_TRUE(sez1::LeggiTotaleRiconosciutoQQPP(none).valore.isNull());
    EXPECT_TRUE(sez1::TotaleRiconosciutoQQPPSenzaForfait(none).valore.isNull());
    const SommaRiconosciuta total = sez1::TotaleRiconosciutoQQPP(none);
    EXPECT_TRUE(total.letta);
    EXPECT_EQ(total.valore.type(), kl::Variant::Type::Double);
    EXPECT_DOUBLE_EQ(total.valore.numberValue(), 0);
}

TEST_F(RecognisedQuoteShareSumsTest, SectionOneTotalIsNotTheReceiptsTotal) {
    buildWithRecognisedShares();
    // A type-82 project counts its group here, the receipts total does not.
    g_CodDiret = 60;
    EXPECT_DOUBLE_EQ(sez1::TotaleRiconosciutoQQPP({kCorso, "PROGETTOtipo82"}).valore.numberValue(), 4540.25);
    EXPECT_DOUBLE_EQ(::TotaleRiconosciutoQQPP(kCorso), 4020.25);
    // Under directive 1 the receipts total counts the group, this one not.
    g_CodDiret = 1;
    EXPECT_DOUBLE_EQ(::TotaleRiconosciutoQQPP(kCorso), 4540.25);
    EXPECT_DOUBLE_EQ(sez1::TotaleRiconosciutoQQPP({kCorso, "CORSO PRINCIPALE"}).valore.numberValue(), 4020.25);
}

TEST_F(RecognisedQuoteShareSumsTest, AFailedReadShowsTheMessageAndIsReportedAsFailed) {
    buildWithRecognisedShares();
    ChiudiConnessioneVX7310();
    const std::function<SommaRiconosciuta()> members[] = {
        [] {
            return sez1::TotaleRiconosciutoQQPP({kCorso, "CORSO PRINCIPALE"});
        },
        [] {
            return sez1::TotaleRiconosciutoQQPPSenzaForfait({kCorso, "CORSO PRINCIPALE"});
        },
        [] {
            return sez1::LeggiTotaleRiconosciutoQQPP({kCorso, "CORSO PRINCIPALE"});
        },
        [] { return sez1::TotaleRiconosciutoQQPPAperta(kCorso); },
        [] { return sez1::TotaleRiconosciutoQQPPVoceR1(kCorso); },
        [] { return sez1::TotaleRiconosciutoQQPPForfait(kCorso); },
    };
    // Own members: the receipts database locked by another user; the
    // others: the connection not opened by the caller.
    consuntivo_test::ExclusiveHolder other(program.receiptsDatabasePath(), program.receiptsPassword());
    int index = 0;
    for (const auto& member : members) {
        SCOPED_TRACE(index++);
        dialogs.expectMessage(kMessaggio).withIcon(kl::Icon::None);
        const SommaRiconosciuta result = member();
        EXPECT_FALSE(result.letta);
        EXPECT_EQ(result.valore.type(), kl::Variant::Type::Long);
        EXPECT_EQ(result.valore.numberValue(), 0);
        EXPECT_TRUE(g_cnVX7310 == nullptr || !g_cnVX7310->isOpen());
    }
    dialogs.verify();
}

}  // namespace
