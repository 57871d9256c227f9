#include "../core/DossierFixture.h"

#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "receipts/ReceiptsLink.h"
#include "transmission/AccountingRegime.h"

namespace {

class AccountingRegimeTest : public DossierFixture {
protected:
    ~AccountingRegimeTest() override { ChiudiDbVX7310(); }
    void apri() {
        build();
        ChiudiConnessioneVX7310();
        ApriDbVX7310();
    }
};

TEST_F(AccountingRegimeTest, ReadsTheOperatorsRegimeNullGivingEmpty) {
    apri();
    EXPECT_EQ(LeggiRegimeContabile(), QStringLiteral("ORDINARIO"));
    g_dbVX7310->execute(QStringLiteral("UPDATE Operatore SET RegimeContabile = Null"), kl::FailOnError);
    EXPECT_EQ(LeggiRegimeContabile(), QString());
}

TEST_F(AccountingRegimeTest, NoOperatorRowEndsTheProgram) {
    apri();
    g_dbVX7310->execute(QStringLiteral("DELETE FROM Operatore"), kl::FailOnError);
    dialogs.expectMessage(QStringLiteral("3021 - Nessun record corrente."))
        .withTitle(QStringLiteral("Regime contabile non determinabile."))
        .withIcon(kl::Icon::Critical);
    dialogs.expectMessage(QStringLiteral("Impossibile proseguire. L'applicativo verrà terminato."));
    EXPECT_THROW(LeggiRegimeContabile(), kl::ProgramEnded);
}

}  // namespace
