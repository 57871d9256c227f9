#include "UpgradeFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "schema/upgrade/RelationLookups.h"

using LookupsTest = UpgradeFixture;

TEST_F(LookupsTest, RelationsAndQueriesByExactName) {
    EXPECT_TRUE(EsisteRelazione("AsseCorsi"));
    EXPECT_FALSE(EsisteRelazione("assecorsi"));
    EXPECT_FALSE(EsisteRelazione("CorsiAsse"));
    EXPECT_TRUE(EsisteQuery("QuerySituazioneCorsi"));
    EXPECT_FALSE(EsisteQuery("querysituazionecorsi"));
    EXPECT_EQ(LeggiNomeRelazione("Asse", "Corsi"), "AsseCorsi");
    EXPECT_EQ(LeggiNomeRelazione("CausaleSoppressione", "Corsi"), "CausaleSoppressioneCorsi");
    EXPECT_EQ(LeggiNomeRelazione("Corsi", "Asse"), "") << "the two tables swapped";
    EXPECT_EQ(LeggiNomeRelazione("asse", "Corsi"), "") << "letter case counts";
}

TEST_F(LookupsTest, ADatabaseWithoutStoredQueriesHasNone) {
    for (const auto& q : db().queryDefs()) db().queryDefs().remove(q->name());
    EXPECT_FALSE(EsisteQuery("QuerySituazioneCorsi"));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(LookupsTest, AClosedDatabaseIsReported) {
    db().close();
    dialogs.expectMessageContaining("Errore in EsisteRelazione - 3420 - ").withTitle("KL5500");
    EXPECT_FALSE(EsisteRelazione("AsseCorsi"));
    dialogs.expectMessageContaining("Errore in EsisteQuery - 3420 - ").withTitle("KL5500");
    EXPECT_FALSE(EsisteQuery("QuerySituazioneCorsi"));
    EXPECT_EQ(errorNumberOf([] { LeggiNomeRelazione("Asse", "Corsi"); }), 3420);
}

TEST_F(LookupsTest, NoDatabaseIsReportedToo) {
    g_dbKL5500.reset();
    dialogs.expectMessageContaining("Errore in EsisteQuery - 91 - ").withTitle("KL5500");
    EXPECT_FALSE(EsisteQuery("QuerySituazioneCorsi"));
    EXPECT_EQ(errorNumberOf([] { LeggiNomeRelazione("Asse", "Corsi"); }), 91);
}
