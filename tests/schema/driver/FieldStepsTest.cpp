#include "DriverFixture.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/TableDef.h"
#include "schema/driver/DriverFieldSteps.h"
#include "schema/upgrade/UpgradeSupport.h"
#include "support/fixtures/StartupUpgrade.h"

using namespace kl::upgrade::driver;

TEST(FieldStepMessages, EachFamilyNamesTheMainTableOfAWorkCopy) {
    const QString tail = QStringLiteral(
        " Impossibile continuare. Contattare il servizio di assistenza V.M.T. riportando questo messaggio.");
    const struct {
        QString shown, expected;
    } cases[] = {
        {messaggioAggiunta("Riconosciuti_Provvi", "NumAllievi"),
         "Errore in aggiornamento tabella Riconosciuti, aggiunta del campo NumAllievi."},
        {messaggioAggiunta("TabGrdMaturatoQR_Provvi", "Tot_SpesaPieno"),
         "Errore in aggiornamento tabella TabGrdMaturatoQR, aggiunta del campo Tot_SpesaPieno."},
        {messaggioAumento("Operatore", "IndirSL"),
         "Errore in aggiornamento tabella Operatore, aumento del campo 'IndirSL'."},
        {messaggioDimensione("Rendiconti", "TelSedeRend"),
         "Errore in aggiornamento tabella Rendiconti, aumento della dimensione del campo TelSedeRend."},
        {messaggioRendiconti("esito verbale di svincolo saldo"),
         "Errore in aggiornamento tabella dei rendiconti, aggiunta del campo 'esito verbale di svincolo saldo'."},
        {messaggioModifica("VerbaleSvincoloSaldo", "CodAsse"),
         "Errore in aggiornamento tabella VerbaleSvincoloSaldo, modifica del campo 'CodAsse'."},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected + tail);
}

class FieldStepsTest : public DriverFixture {
protected:
    int sizeOf(const QString& table, const QString& field) { return db().tableDefs()[table]->fields()[field]->size(); }
    void resize(const QString& table, const QString& field, int size) {
        auto f = db().tableDefs()[table]->fields()[field];
        kl::upgrade::retypeField(db(), table, field, kl::dbType::Text, size, f->ordinalPosition());
    }
};

// A size that is neither the old one nor at least the new one is left as
// it is, and the widening counts as done; a field already wide enough too.
TEST_F(FieldStepsTest, WideningsActOnlyOnTheSizeTheyExpect) {
    kl::test::runStartupInitialisation();
    resize("Operatore", "TelSL", 10);
    resize("CausaleSoppressione", "Descrizione", 100);
    resize("Rendiconti", "TelSedeRend", 13);  // as the first stage leaves it
    expectEveryStartMessages();
    ASSERT_TRUE(start());
    EXPECT_EQ(sizeOf("Operatore", "TelSL"), 10);
    EXPECT_EQ(sizeOf("CausaleSoppressione", "Descrizione"), 100);
    EXPECT_EQ(sizeOf("Rendiconti", "TelSedeRend"), 20);
    EXPECT_EQ(sizeOf("Rendiconti", "FaxSedeRend"), 20);  // 8, then 15, then 20 in one start
}
