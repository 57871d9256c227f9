// The confirmation of the working-context window: its refusals before the
// write, the one row of Impostazioni written in place and reloaded.

#include "../services/ServiceCallFixture.h"

#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/db/Database.h"
#include "selection/ContextChoice.h"
#include "selection/ContextConfirmation.h"
#include "support/fixtures/DatabaseListing.h"

namespace {

using namespace kl::test;

class ContextConfirmationTest : public ServiceCallFixture {
protected:
    ContextConfirmationTest() { g_Valuta = "EURO"; }
    ~ContextConfirmationTest() override {
        ChiudiConnessioneVX7310();
        g_Valuta.clear();
    }

    static SceltaContesto scelta(const QString& annoSolare, const QString& quadrimestre) {
        return {fixture::kAnnGest, "60  Direttiva", fixture::kNumPratica, annoSolare, quadrimestre};
    }
    QStringList impostazioni() { return rowLines(*g_dbKL5500, "SELECT * FROM Impostazioni"); }

    // Every refusal leaves the row as it was, and the context in force.
    void rifiutata(SceltaContesto s) {
        const QStringList prima = impostazioni();
        EXPECT_EQ(ConfermaContestoSelezion(s, finestra), EsitoConferma::Fermata);
        dialogs.verify();
        EXPECT_EQ(impostazioni(), prima);
        EXPECT_EQ(g_Quadrimestre, fixture::kQuadrimestre);
        EXPECT_TRUE(services.requests().isEmpty());
    }
};

TEST_F(ContextConfirmationTest, AClosingDeclarationOnAnotherYearIsRefused) {
    dossier.addDeclaredPeriod(fixture::kCorso, 2009, 99, 100, 5, 5);
    costruisci();
    dialogs
        .expectMessage(
            "per la pratica selezionata la dichiarazione di CHIUSURA\r\nè stata inserita sull'anno solare "
            "2009.\r\nNon è possibile compilarne una seconda.")
        .withTitle("Selezione")
        .withIcon(kl::Icon::Exclamation);
    rifiutata(scelta("2010", "CHIUSURA"));
}

TEST_F(ContextConfirmationTest, MissingParentDossiersAreListed) {
    costruisci();
    sql("UPDATE Corsi SET NumPraticaPadre = '2008/0001' WHERE IdAttivita = 1003");
    dialogs
        .expectMessage(
            "Attenzione, la pratica 2009/1234 contiene degli interventi handicap\r\nil cui corso padre "
            "appartiene ad una pratica non presente nella base dati.\r\nPer poterla selezionare e gestire "
            "è necessario scaricare le seguenti pratiche: \r\n 2008/0001")
        .withTitle("selezione criteri")
        .withIcon(kl::Icon::Information);
    rifiutata(scelta("2009", "2"));
}

TEST_F(ContextConfirmationTest, ADossierWithoutItsClientCompaniesIsRefused) {
    dossier.addDeclaredPeriod(fixture::kCorso, 2009, 99, 100, 5, 5);
    costruisci();
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    dialogs.expectMessageContaining("La pratica selezionata prevede la gestione delle committenti").withTitle("KL5500");
    dialogs.expectMessageContaining(
        "Inoltre per la pratica 2009/1234 risulta essere stata inserita la dichiarazione "
        "di chiusura.");
    rifiutata(scelta("2009", "2"));
}

TEST_F(ContextConfirmationTest, DirectivesOfTheCertificationCostReductionNeedCompleteData) {
    costruisci();
    sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione) VALUES (33, '2006', 'Direttiva 33')");
    sql("UPDATE Corsi SET DecurtazioneParametro = 'S'");
    dialogs.expectMessageContaining(
        "La pratica selezionata appartiene ad una direttiva interessata dalla "
        "decurtazione dei costi di certificazione.");
    rifiutata({"2006", "33  Direttiva", fixture::kNumPratica, "2006", "1"});
}

TEST_F(ContextConfirmationTest, PeriodsBeforeTheThirdOf2000AreRefusedBeforeAnyCheck) {
    costruisci();
    const QString messaggio =
        "Anno Solare e Quadrimestre non compatibili. Non sono ammessi periodi inferiori al 3° quadrimestre 2000.";
    for (const char* periodo : {"1", "2", "CHIUSURA"}) {
        dialogs.expectMessage(messaggio).withIcon(kl::Icon::Critical);
        rifiutata(scelta("2000", periodo));
    }
}

TEST_F(ContextConfirmationTest, TheRowIsWrittenInPlaceAndTheContextReloaded) {
    dossier.addDeclaredValue(fixture::kCorso, 2009, 99, 1, 1, 10, 20);
    costruisci();
    g_Valuta = "LIRE";
    SceltaContesto s = scelta("2009", "CHIUSURA");
    const EsitoConferma esito = ConfermaContestoSelezion(s, finestra);
    EXPECT_NE(esito, EsitoConferma::Fermata);
    EXPECT_EQ(impostazioni(), QStringList({"'A'\t417\t'2009'\t'C'\t60\t'2009'\t'2009/1234'\t'LIRE'"}));
    EXPECT_EQ(g_Quadrimestre, "C");
    EXPECT_EQ(g_QuadrimestreNum, 99);
    EXPECT_EQ(g_Valuta, "LIRE");
    EXPECT_EQ(esito, EsitoConferma::Conclusa);
    EXPECT_FALSE(g_cnVX7310 && g_cnVX7310->isOpen()) << "closed at the end";
}

}  // namespace
