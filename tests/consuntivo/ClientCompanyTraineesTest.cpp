#include "../core/DossierFixture.h"
#include "ClientCompanyRows.h"

#include "consuntivo/ClientCompanyTrainees.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

namespace {

using namespace kl::test::fixture;
using consuntivo_test::companyInsert;
using consuntivo_test::declarationInsert;

class ClientCompanyTraineesTest : public DossierFixture {
protected:
    // Stage-60 companies of the course 1001 and their period-60
    // declarations: IP1 5 declared `declaredIp1`; IP2 3 and 3; IP3 4 and
    // Null; IP4 7 without declaration; IP5 declared without company. IP1
    // also at stages 18 and 40; the merged course 1002 differs, but is
    // another activity.
    void buildCompanies(const char* declaredIp1) {
        build();
        for (int stato : {18, 40, 60}) sql(companyInsert(kCorso, "IP1", 1, stato, "5"));
        sql(declarationInsert(kCorso, "IP1", 1, declaredIp1));
        sql(companyInsert(kCorso, "IP2", 2, 60, "3"));
        sql(declarationInsert(kCorso, "IP2", 2, "3"));
        sql(companyInsert(kCorso, "IP3", 3, 60, "4"));
        sql(declarationInsert(kCorso, "IP3", 3, "Null"));
        sql(companyInsert(kCorso, "IP4", 4, 60, "7"));
        sql(declarationInsert(kCorso, "IP5", 5, "2"));
        sql(companyInsert(kCorsoAccorpato, "IP1", 1, 60, "1"));
        sql(declarationInsert(kCorsoAccorpato, "IP1", 1, "9"));
        sql("UPDATE Corsi SET CommittentiGestitiRicon = 'S' WHERE IdAttivita = 1001");
    }

    QString trainees(int idAttivita, const char* ip, int stato) {
        const auto rs = snapshotLocale(QStringLiteral("SELECT NumAllievi FROM AziendeCorsi WHERE IdAttivita = %1 AND "
                                                      "AzIpAddress = '%2' AND StatoAvanzamento = %3")
                                           .arg(idAttivita)
                                           .arg(QLatin1String(ip))
                                           .arg(stato));
        if (rs->eof()) return "no row";
        return rs->field(0).isNull() ? "Null" : kl::CStr(rs->field(0));
    }

    // What the confirm command does after a riconosciuto save.
    void afterSave() {
        if (AllieviAziendeCorsiDiversi(kCorso)) AzzeraCommittentiGestitiRicon(kCorso);
        AllineaAziendeCorsiDichiarazionieAziendeCorsiStato60(kCorso);
    }
};

TEST_F(ClientCompanyTraineesTest, SplitIsMarkedMadeOnlyByAnExactS) {
    build();
    const struct {
        const char* value;
        bool made;
    } rows[] = {{"'S'", true}, {"'s'", false}, {"'N'", false}, {"Null", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        sql(QStringLiteral("UPDATE Corsi SET CommittentiGestitiRicon = %1 WHERE IdAttivita = 1001")
                .arg(QLatin1String(row.value)));
        EXPECT_EQ(CommittentiGestitiRiconosciuto(kCorso), row.made);
    }
    EXPECT_EQ(errorNumberOf([] { CommittentiGestitiRiconosciuto(4242); }), 3021) << "no Corsi row";
}

TEST_F(ClientCompanyTraineesTest, UnchangedTraineesKeepTheSplitMarkedMade) {
    buildCompanies("5");
    EXPECT_FALSE(AllieviAziendeCorsiDiversi(kCorso)) << "Null declarations and other activities do not count";
    afterSave();
    EXPECT_TRUE(CommittentiGestitiRiconosciuto(kCorso));
    EXPECT_EQ(trainees(kCorso, "IP3", 60), "Null") << "aligned to the Null declaration all the same";
}

TEST_F(ClientCompanyTraineesTest, ChangedTraineesResetTheSplitAndAreAligned) {
    buildCompanies("6");
    EXPECT_TRUE(AllieviAziendeCorsiDiversi(kCorso));
    afterSave();
    EXPECT_FALSE(CommittentiGestitiRiconosciuto(kCorso)) << "the user compiles the client companies again";
    EXPECT_EQ(trainees(kCorso, "IP1", 60), "6");
    EXPECT_EQ(trainees(kCorso, "IP1", 18), "5");
    EXPECT_EQ(trainees(kCorso, "IP1", 40), "5");
    EXPECT_EQ(trainees(kCorso, "IP2", 60), "3");
    EXPECT_EQ(trainees(kCorso, "IP3", 60), "Null");
    EXPECT_EQ(trainees(kCorso, "IP4", 60), "7") << "no declaration: kept";
    EXPECT_EQ(trainees(kCorso, "IP5", 60), "no row") << "a declaration alone adds nothing";
    EXPECT_EQ(trainees(kCorsoAccorpato, "IP1", 60), "1") << "another activity";
    EXPECT_FALSE(AllieviAziendeCorsiDiversi(kCorso));
}

}  // namespace
