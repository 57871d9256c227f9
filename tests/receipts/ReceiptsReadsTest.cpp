#include "ReceiptsFixture.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/db/Database.h"
#include "receipts/ReceiptsReads.h"
#include "support/ErrorNumber.h"
#include "support/ScriptedDialogs.h"

#include <optional>

namespace {

using ReceiptsReadsTest = receipts_test::ReceiptsFixture;
using kl::test::fixture::kCorso;
using kl::test::fixture::kNumPratica;

// The version, or nothing after a message naming what could not be read:
// never a 0 that its callers would take for an older version.
TEST_F(ReceiptsReadsTest, VersionOfTheReceiptsDatabaseOrAToldFailure) {
    build();
    ScriptedDialogs dialogs;
    const QString lettura = "LeggiVersioneVX7310 - versione della base dati di VX7310 - ";
    dialogs.expectMessageContaining(lettura);
    EXPECT_EQ(LeggiVersioneVX7310(), std::nullopt) << "connection not open";
    dialogs.verify();
    ApriConnessioneVX7310("MULTIUTENZA");
    EXPECT_EQ(LeggiVersioneVX7310(), 359);
    ChiudiConnessioneVX7310();
    receiptsSql("UPDATE Installazione SET Versione = Null");
    ApriConnessioneVX7310("MULTIUTENZA");
    dialogs.expectMessageContaining(lettura + "94 - ");
    EXPECT_EQ(LeggiVersioneVX7310(), std::nullopt) << "a Null version";
    dialogs.verify();
    ChiudiConnessioneVX7310();
    receiptsSql("DELETE * FROM Installazione");
    ApriConnessioneVX7310("MULTIUTENZA");
    dialogs.expectMessageContaining(lettura + "3021 - ");
    EXPECT_EQ(LeggiVersioneVX7310(), std::nullopt) << "no row";
    dialogs.verify();
    EXPECT_TRUE(g_cnVX7310->isOpen()) << "left as the caller opened it";
}

TEST_F(ReceiptsReadsTest, OperatorCifChoiceNullReadsAsEmpty) {
    build();
    ApriConnessioneVX7310("MULTIUTENZA");
    EXPECT_EQ(LeggiForfaitCIFOperatore(), "S");
    ChiudiConnessioneVX7310();
    receiptsSql("UPDATE Operatore SET ForfaitCIF = Null");
    ApriConnessioneVX7310("MULTIUTENZA");
    EXPECT_EQ(LeggiForfaitCIFOperatore(), "");
    ChiudiConnessioneVX7310();
    receiptsSql("DELETE * FROM Operatore");
    ApriConnessioneVX7310("MULTIUTENZA");
    EXPECT_EQ(kl::test::errorNumberOf([] { LeggiForfaitCIFOperatore(); }), 3021);
}

TEST_F(ReceiptsReadsTest, CoursesWithoutPathCodeCountUnlessTransmittedWithTheFinalReport) {
    build();
    const auto nessuno = [](const QString& pratica) {
        ApriConnessioneVX7310("MULTIUTENZA");
        const bool esito = NessunCorsoSenzaPercorsoNonTX(pratica);
        ChiudiConnessioneVX7310();
        return esito;
    };
    EXPECT_TRUE(nessuno(kNumPratica));
    EXPECT_TRUE(nessuno("2001/1")) << "a dossier without courses";
    receiptsSql(QString("UPDATE Corsi SET CodPercorso = Null WHERE IdAttivita = %1").arg(kCorso));
    EXPECT_FALSE(nessuno(kNumPratica));
    receiptsSql(QString("UPDATE GiustifCorsi SET TXconR1 = True WHERE IdAttivita = %1").arg(kCorso));
    EXPECT_TRUE(nessuno(kNumPratica)) << "the course went out with the final report";
    ApriConnessioneVX7310("MULTIUTENZA");
    ChiudiConnessioneVX7310();
    EXPECT_EQ(kl::test::errorNumberOf([] { NessunCorsoSenzaPercorsoNonTX(kNumPratica); }), 3420);
}

}  // namespace
