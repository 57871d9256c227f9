// The release-of-balance and control-report steps show their error and,
// only under the exact command line "DEBUG", offer "resume" to run the
// creation again; each run starts from a database without the table.

#include "InstalledDatabase.h"

#include "platform/db/StatementFailure.h"
#include "platform/ui/RunMode.h"
#include "schema/companies/ControlReportSteps.h"

namespace {

struct RetryStep {
    const char* table;
    bool (*step)();
};

void PrintTo(const RetryStep& s, std::ostream* os) { *os << s.table; }

const RetryStep kRetrySteps[] = {
    {"VerbaleSvincoloSaldo", &Crea_VerbaleSvincoloSaldo},
    {"StampaVerbaleControlliDPS", &CreaStampaVerbaleControlliDPS},
};

class DebugRetrySteps : public InstalledDatabase, public ::testing::WithParamInterface<RetryStep> {
protected:
    void TearDown() override {
        kl::setRawCommandLine(QString());
        InstalledDatabase::TearDown();
    }
    QString table() const { return QString::fromLatin1(GetParam().table); }
    QString keyStatement() const { return "ON \"" + table() + "\""; }
};

TEST_P(DebugRetrySteps, UnderDebugResumeRunsTheCreationAgain) {
    kl::setRawCommandLine("DEBUG");
    kl::db::StatementFailure failure(keyStatement());
    dialogs_.expectMessage("3035 - Risorse di sistema esaurite.")
        .withButtons(kl::Buttons::Ok)
        .withIcon(kl::Icon::None)
        .withTitle(kl::applicationTitle());
    dialogs_.expectMessage("resume").answer(kl::Answer::Ok);
    EXPECT_TRUE(GetParam().step());
    EXPECT_TRUE(failure.fired());
    EXPECT_TRUE(hasTable(table()));
    EXPECT_TRUE(describe(table()).endsWith(" | ID(primary): NumPratica"));
}

TEST_P(DebugRetrySteps, UnderDebugTheUserCanStopTheRetries) {
    kl::setRawCommandLine("DEBUG");
    kl::db::StatementFailure failure(keyStatement());
    dialogs_.expectMessage("3035 - Risorse di sistema esaurite.");
    dialogs_.expectMessage("resume").answer(kl::Answer::Cancel);
    EXPECT_FALSE(GetParam().step());
    EXPECT_FALSE(hasTable(table()));
}

// The retry needs the command line exactly "DEBUG": one message, then false.
TEST_P(DebugRetrySteps, OtherCommandLinesShowTheErrorOnceAndReportFailure) {
    for (const char* commandLine : {"debug", "", "FUNZIONARIO"}) {
        SCOPED_TRACE(commandLine);
        kl::setRawCommandLine(commandLine);
        kl::db::StatementFailure failure(keyStatement());
        dialogs_.expectMessage("3035 - Risorse di sistema esaurite.");
        EXPECT_FALSE(GetParam().step());
        dialogs_.verify();
        EXPECT_FALSE(hasTable(table()));
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, DebugRetrySteps, ::testing::ValuesIn(kRetrySteps));

}  // namespace
