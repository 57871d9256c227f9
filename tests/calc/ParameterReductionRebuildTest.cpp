// The rebuild of the maturati that ends a course's parameter reduction: a
// course whose maturati cannot follow its new parameters is not reduced.

#include "calc/ParameterReduction.h"

#include "CalcFixture.h"
#include "core/Globals.h"
#include "platform/db/StatementFailure.h"
#include "platform/ui/Dialogs.h"

#include <functional>
#include <memory>

namespace {

// Course 3001 (directive 60-2009, no item the rules reduce) with five
// closing items mapped to macro-items and maturati of an earlier
// calculation in TblMaturati.
class ParameterReductionRebuildTest : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        chiusureMaturatiParziali("1, 2, 4, 5, 6");
        for (int spesa = 1; spesa <= 11; ++spesa)
            sql(QStringLiteral("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, "
                               "Cod_Spesa) VALUES (60, '2009', %1, 1, 30, %2)")
                    .arg(spesa <= 5 ? 11 : 12)
                    .arg(spesa));
        sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S' WHERE IdAttivita = 3001");
        sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (3001, 16, 1, 99)");
    }
    QStringList maturati() {
        return rows(
            "SELECT Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa FROM TblMaturati WHERE IdAttivita = 3001 ORDER BY "
            "Cod_Gruppo_M, Cod_Spesa_M");
    }
    QStringList corso() {
        return rows("SELECT * FROM Corsi WHERE IdAttivita = 3001") + maturati() +
               rows("SELECT * FROM TblMaturatiParziali");
    }
};

TEST_F(ParameterReductionRebuildTest, TheMaturatiAreRebuiltAndTheLabelStamped) {
    EXPECT_TRUE(DecurtaParametriCorso(kCorso, 60, "C"));
    dialogs.verify();
    const QStringList dopo = maturati();
    EXPECT_FALSE(dopo.contains("16|1|99")) << "the earlier maturati are replaced";
    EXPECT_EQ(dopo.size(), 2) << "macro-items 11 and 12";
    EXPECT_EQ(rows("SELECT Rendicontato, Certificato, RegoleDecurtParam FROM Corsi WHERE IdAttivita = 3001"),
              QStringList{"||5.8.5."});
}

// A failure in either step of the rebuild is told by the step and undoes the
// whole course: parameters, flags, maturati and label as they were.
TEST_F(ParameterReductionRebuildTest, AFailedRebuildUndoesTheWholeCourse) {
    struct Caso {
        const char* nome;
        std::function<std::unique_ptr<kl::db::StatementFailure>()> guasto;
        std::function<void()> prepara;
        QString messaggio;
        QString titolo;
    };
    const std::vector<Caso> casi{
        {"the partial maturati cannot be read",
         [] { return std::make_unique<kl::db::StatementFailure>("\"Qry_Val_Att_e_Ore\" AS \"Q\""); }, [] {},
         "CaricaMaturatiParziali580 - 3035 - Risorse di sistema esaurite.",
         "Contattare il servizio di assistenza V.M.T."},
        {"the macro-item maturati cannot be written",
         [] {
             return std::make_unique<kl::db::StatementFailure>("FROM TblMaturati WHERE", 0, 3035,
                                                               kl::db::StatementFailure::Level::Program);
         },
         [] {}, "Errore in CaricaMacrovoci580 Risorse di sistema esaurite.", "ERRORE"},
        // Last: the mapping stays removed.
        {"an item without its macro-item", [] { return nullptr; },
         [this] { sql("DELETE * FROM CdC_Ms WHERE Cod_Gruppo = 30 AND Cod_Spesa = 4"); },
         messaggioMacrovociMancanti("3001"), "Calcolo maturati sulle macrovoci di spesa a rendiconto"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        caso.prepara();
        const QStringList prima = corso();
        const auto guasto = caso.guasto();
        dialogs.expectMessage(caso.messaggio).withTitle(caso.titolo).withIcon(kl::Icon::Critical);
        EXPECT_FALSE(DecurtaParametriCorso(kCorso, 60, "C"));
        dialogs.verify();
        if (guasto) {
            EXPECT_TRUE(guasto->fired());
        }
        EXPECT_EQ(corso(), prima);
    }
}

}  // namespace
