#include "RiconosciutoWindowFixture.h"

#include "core/Globals.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The recalculation on activity 5001 with companies A and B (2 trainees at
// consuntivo, 3 at riconosciuto), its section-1 riconosciuto recorded.
class RecognisedSharesRecalcTest : public RiconosciutoWindowFixture {
protected:
    void SetUp() override {
        RiconosciutoWindowFixture::SetUp();
        dueAziendeRiconosciute();
        apri();
    }
    static void ricalcola() { c<QPushButton>("cmdCalcImpRicon")->click(); }
    void completa() { RiconosciutoWindowFixture::completa(QStringLiteral("1000")); }
    QStringList quote() {
        return rows(
            "SELECT AzIpAddress, ContribPubblico, ContribPrivato, CostoTotale FROM AziendeCorsi60_Provvi ORDER "
            "BY AzIpAddress");
    }
};

TEST_F(RecognisedSharesRecalcTest, IncompleteWorkCopiesAreRefused) {
    dialogs.expectMessage("Verificare di avere inserito in modo completo i dati delle aziende committenti.")
        .withTitle("Ricalcolo non eseguibile.")
        .withIcon(kl::Icon::Information);
    ricalcola();
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    // Complete but for the box emptied on the page: refused all the same.
    completa();
    c<QLineEdit>("txtAltroCof")->clear();
    dialogs.expectMessage("Verificare di avere inserito in modo completo i dati delle aziende committenti.");
    ricalcola();
    EXPECT_EQ(rows("SELECT AltroCof FROM AziendeCorsi60_Provvi WHERE AzIpAddress = 'A'"), QStringList({"<null>"}));
}

TEST_F(RecognisedSharesRecalcTest, TheSharesReachTheWorkCopyAndThePage) {
    completa();
    dialogs.expectMessage("Ricalcolo dell'importo Riconosciuto effettuato");
    ricalcola();
    const QStringList calcolate = rows(
        "SELECT Q.AzIpAddress, Q.QuotaPubblicaRiconosciuta, Q.QuotaCofinanziamentoRiconosciuta, "
        "Q.QuotaPubblicaRiconosciuta + Q.QuotaCofinanziamentoRiconosciuta FROM QuotePubblichePrivate60 AS Q ORDER BY "
        "Q.AzIpAddress");
    ASSERT_EQ(calcolate.size(), 2);
    EXPECT_EQ(quote(), calcolate);
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Annulla");
    EXPECT_EQ(testo("lblQPR_R"),
              rows("SELECT Format(ContribPubblico, '########0.00') FROM AziendeCorsi60_Provvi WHERE AzIpAddress = 'A'")
                  .value(0));
    // Run again on unchanged copies: the same shares.
    dialogs.expectMessage("Ricalcolo dell'importo Riconosciuto effettuato");
    ricalcola();
    EXPECT_EQ(quote(), calcolate);
}

TEST_F(RecognisedSharesRecalcTest, NoResultLeavesTheSharesAsTheyWere) {
    completa();
    sql("UPDATE AziendeCorsi60_Provvi SET ContribPubblico = 7, ContribPrivato = 8, CostoTotale = 15");
    // No company at stage 18: the module tells why (then its cent
    // reconciliation fails on the empty result) and writes nothing.
    sql("DELETE * FROM AziendeCorsi WHERE StatoAvanzamento = 18");
    dialogs.expectMessageContaining("nessuna azienda committente trovata")
        .withTitle("Ricalcolo Quote Pubbliche e Private a Riconosciuto");
    dialogs.expectMessageContaining("Uso non valido di Null")
        .withTitle("Calcolo Quote Pubblica e Private a Riconosciuto");
    dialogs.expectMessage(
        "Si è verificata una anomalia durante il calcolo dell'importo riconosciuto per l'attività "
        "5001\r\nContattare l'assistenza riportando questo messaggio");
    ricalcola();
    EXPECT_EQ(quote(), QStringList({"A|7|8|15", "B|7|8|15"}));
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
}

}  // namespace
