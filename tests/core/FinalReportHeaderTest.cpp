#include "core/FinalReportHeader.h"

#include "DossierFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

namespace {

class FinalReportHeaderTest : public DossierFixture {
protected:
    int rendiconti() {
        auto rs = g_dbKL5500->openRecordset("SELECT * FROM Rendiconti WHERE NumPratica = '2009/1234'",
                                            kl::RecordsetType::Snapshot);
        return rs->recordCount();
    }
};

TEST_F(FinalReportHeaderTest, AddsTheHeaderRowOnceWithNullColumns) {
    build();
    sql("UPDATE Rendiconti SET ConsuntivoStampato = 'S'");  // no row yet: nothing changes
    PreselezioniRendiconti();
    ASSERT_EQ(rendiconti(), 1);
    auto rs = g_dbKL5500->openRecordset("SELECT * FROM Rendiconti", kl::RecordsetType::Snapshot);
    EXPECT_EQ(rs->field("GrupOpe"), kl::Variant("A"));
    EXPECT_EQ(kl::CLng(rs->field("Operatore")), 417);
    EXPECT_EQ(rs->field("AnnGest"), kl::Variant("2009"));
    for (const char* column : {"CodComRend", "IndirSedeRend", "RelazioneAttivita", "TotaleAnticipiEuro", "ContAGE",
                               "EmailRend", "IdRevisore", "NumVerbale", "DataVerbale", "Esito"})
        EXPECT_TRUE(rs->field(column).isNull()) << column;
    // Columns outside the list keep the table's defaults: the upgrade gave
    // ConsuntivoStampato an empty DefaultValue, which is no default.
    EXPECT_TRUE(rs->field("ConsuntivoStampato").isNull());
    rs->close();

    sql("UPDATE Rendiconti SET RiferimentoRend = 'Maria Rossi'");
    PreselezioniRendiconti();
    EXPECT_EQ(rendiconti(), 1);
    EXPECT_EQ(g_dbKL5500->openRecordset("Rendiconti")->field("RiferimentoRend"), kl::Variant("Maria Rossi"));
}

TEST_F(FinalReportHeaderTest, TheFirstCourseTellsWhetherTheFinalReportWasTransmitted) {
    build();
    g_RendicontoTrasmesso = true;
    PreselezioniRendiconti();
    EXPECT_FALSE(g_RendicontoTrasmesso);

    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1001");
    PreselezioniRendiconti();
    EXPECT_TRUE(g_RendicontoTrasmesso);

    sql("DELETE * FROM Corsi");
    PreselezioniRendiconti();
    EXPECT_FALSE(g_RendicontoTrasmesso);
}

TEST_F(FinalReportHeaderTest, AnErrorIsShownAndTheWindowGoesOn) {
    build();
    sql("DROP TABLE Rendiconti");
    dialogs.expectMessageContaining(" - PreselezioniRendiconti").withTitle("ERRORE").withIcon(kl::Icon::Critical);
    PreselezioniRendiconti();
}

}  // namespace
