#include "maintenance/AdmittedTrainees.h"

#include "platform/db/StatementFailure.h"
#include "startup/StartupFixture.h"

namespace {

// One enrolment for each final outcome, of two dossiers' activities.
class AdmittedTraineesTest : public StartupFixture {
protected:
    void SetUp() override {
        build();
        const char* const esiti[][2] = {{"IDONEO", "N"},  {"NON IDONEO", ""},
                                        {"ASSENTE", "N"}, {"ATTESTATO DI FREQUENZA", "N"},
                                        {"", "N"},        {"RITIRATO", "N"},
                                        {"IDONEO", "S"}};
        int n = 0;
        for (const auto& esito : esiti) {
            const int i = n++;
            sql(QStringLiteral("INSERT INTO AllieviIscrizioni (IdAttivita, CodFiscale, EsitoFinale, Ammesso) VALUES "
                               "(%1, 'X%2', '%3', '%4')")
                    .arg(i % 2 ? 1001 : 9999)
                    .arg(i)
                    .arg(QLatin1String(esito[0]), QLatin1String(esito[1])));
        }
    }
    QStringList ammessi() {
        return rows(
            "SELECT EsitoFinale, Ammesso FROM AllieviIscrizioni WHERE CodFiscale LIKE 'X*' ORDER BY CodFiscale");
    }
};

// The four outcomes admit, in every dossier; the others are left, and no row
// is set to "N".
TEST_F(AdmittedTraineesTest, TheAdmittedFlagFromEachFinalOutcome) {
    ImpostaAllieviAmmessi();
    EXPECT_EQ(ammessi(), (QStringList{"IDONEO|S", "NON IDONEO|S", "ASSENTE|S", "ATTESTATO DI FREQUENZA|S", "|N",
                                      "RITIRATO|N", "IDONEO|S"}));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(AdmittedTraineesTest, AnErrorIsShownAndChangesNothing) {
    const QStringList prima = ammessi();
    kl::db::StatementFailure guasto(QStringLiteral("AllieviIscrizioni"), 0);
    dialogs.expectMessageContaining(" - ");
    ImpostaAllieviAmmessi();
    dialogs.verify();
    EXPECT_TRUE(guasto.fired());
    EXPECT_EQ(ammessi(), prima);
}

}  // namespace
