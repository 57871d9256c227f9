// The unlock-request decoding tables and their fixed rows: written once into
// the table just created; a failure between the table and its rows leaves
// no table, so the next start creates and fills it again.

#include "InstalledDatabase.h"

#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "schema/companies/UnlockSteps.h"

#include <QStringList>

namespace {

class UnlockTables : public InstalledDatabase {
protected:
    QStringList rowsOf(const QString& table, const QString& codeField) {
        QStringList out;
        auto rs = db().openRecordset(table, kl::RecordsetType::Table);
        for (; !rs->eof(); rs->moveNext())
            out << rs->field(codeField).stringValue() + '=' + rs->field(QStringLiteral("Descrizione")).stringValue();
        return out;
    }
};

const QStringList kTipologie = {"RE=SBLOCCO DEL RENDICONTO", "RC=SBLOCCO DEL RENDICONTO E DEL CONSUNTIVO",
                                "CO=SBLOCCO DEL CONSUNTIVO"};
const QStringList kStati = {"1=RICHIESTA SBLOCCO PRATICA", "2=RICHIESTA SBLOCCO AUTORIZZATA",
                            "3=RICHIESTA SBLOCCO EFFETTUATA", "4=RICHIESTA SBLOCCO ANNULLATA",
                            "5=RICHIESTA SBLOCCO RIFIUTATA"};

TEST_F(UnlockTables, ANewDatabaseEndsWithTheRequestsEmptyAndTheFixedRowsInOrder) {
    ASSERT_TRUE(Crea_SbloccoPratica());
    ASSERT_TRUE(Crea_SbloccoTipologia());
    ASSERT_TRUE(Carica_SbloccoTipologia());
    ASSERT_TRUE(Crea_SbloccoStato());
    ASSERT_TRUE(Carica_SbloccoStato());
    EXPECT_EQ(rowCount("SbloccoPratica"), 0);
    EXPECT_EQ(rowsOf("SbloccoTipologia", "TipologiaSblocco"), kTipologie);
    EXPECT_EQ(rowsOf("SbloccoStato", "StatoSblocco"), kStati);

    // Requests: one per dossier and request date, the date being part of the key.
    const QString insert =
        "INSERT INTO SbloccoPratica (ConvChiaveUtente, DataRichiestaSblocco, TipologiaSblocco, "
        "StatoSblocco, Motivazione) VALUES ('2009/1', %1, 'RE', '1', '%2')";
    EXPECT_EQ(execute(insert.arg("#03/01/2010#", "Errore")), 0);
    EXPECT_EQ(execute(insert.arg("#03/02/2010#", "Errore")), 0);
    EXPECT_EQ(execute(insert.arg("#03/01/2010#", "Ancora")), 3022);
    EXPECT_EQ(execute(insert.arg("Null", "Senza data")), 3058);
    EXPECT_EQ(execute(insert.arg("#03/05/2010#", "")), 3315);
}

TEST_F(UnlockTables, ATableHoldingAnyRowIsNeitherCompletedNorCorrected) {
    ASSERT_TRUE(Crea_SbloccoStato());
    ASSERT_EQ(execute("INSERT INTO SbloccoStato VALUES ('2', 'AUTORIZZATA')"), 0);
    EXPECT_TRUE(Carica_SbloccoStato());
    EXPECT_EQ(rowsOf("SbloccoStato", "StatoSblocco"), QStringList{"2=AUTORIZZATA"});
}

TEST_F(UnlockTables, AFailedFillLeavesNoTableAndTheNextStartRepeatsBoth) {
    for (const auto& [table, code, create, fill, rows] :
         {std::tuple{"SbloccoTipologia", "TipologiaSblocco", &Crea_SbloccoTipologia, &Carica_SbloccoTipologia,
                     kTipologie},
          std::tuple{"SbloccoStato", "StatoSblocco", &Crea_SbloccoStato, &Carica_SbloccoStato, kStati}}) {
        SCOPED_TRACE(table);
        // The first row refused, or every row written and the commit refused.
        for (const QString& fragment :
             {QStringLiteral("INSERT INTO \"main\".\"%1\"").arg(table), QStringLiteral("COMMIT")}) {
            SCOPED_TRACE(fragment.toStdString());
            ASSERT_TRUE(create());
            {
                kl::db::StatementFailure failure(fragment);
                EXPECT_FALSE(fill());
                ASSERT_TRUE(failure.fired());
            }
            EXPECT_FALSE(hasTable(table));
        }
        ASSERT_TRUE(create());
        ASSERT_TRUE(fill());
        EXPECT_EQ(rowsOf(table, code), rows);
    }
}

TEST_F(UnlockTables, StepsReportFailureWithoutAMessage) {
    ASSERT_TRUE(Crea_SbloccoPratica());
    EXPECT_FALSE(Crea_SbloccoPratica());  // a table of that name exists
    EXPECT_FALSE(Carica_SbloccoStato());  // no table to fill
    g_dbKL5500->close();
    EXPECT_FALSE(Crea_SbloccoTipologia());
    EXPECT_FALSE(Carica_SbloccoTipologia());
    EXPECT_TRUE(dialogs_.shown().empty());
}

}  // namespace
