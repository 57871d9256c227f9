// The final-report window's rules: command states by the dossier's state,
// the screen check of the client-company section, the notices before the
// sections, the certification section's refusals and the transmitted flag.

#include "RendFixture.h"

#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/FinalReportHub.h"

namespace {

class FinalReportHubTest : public RendFixture {
protected:
    void SetUp() override { build(); }
    ~FinalReportHubTest() override {
        g_Autocertificato.clear();
        g_ModoEsecuzione.clear();
        g_ConsuntivoStampato = false;
        g_RendicontoTrasmesso = false;
    }
    void committenti(bool gestiti) {
        sql(QStringLiteral("UPDATE Direttiva SET GestioneCommittenti = '%1'").arg(gestiti ? "S" : "N"));
    }
};

TEST_F(FinalReportHubTest, CommandStatesFollowTheCertificationFlagAndTheClientCompanies) {
    const QString anomalia = QStringLiteral(
        "Anomalia: flag «certificazione riconosciuto (S/N)» non valido. Contattare il servizio di assistenza V.M.T. "
        "riportando questo messaggio.");
    const struct {
        const char* flag;
        bool committenti;
        bool autocertificato;
        std::optional<bool> revisore;
    } cases[] = {{"S", false, true, true},
                 {"N", true, false, false},
                 {"X", true, true, std::nullopt},
                 {"", false, true, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + (c.committenti ? " with client companies" : " without"));
        g_Autocertificato = c.flag;
        committenti(c.committenti);
        if (!c.revisore) dialogs.expectMessage(anomalia).withTitle("KL550").withIcon(kl::Icon::Critical);
        const StatoComandiRendiconto stato = StatiComandiRendiconto();
        dialogs.verify();
        EXPECT_EQ(stato.autocertificato, c.autocertificato);
        EXPECT_EQ(stato.richiediRevisore, c.revisore);
        EXPECT_EQ(stato.committenti, c.committenti);
    }
}

TEST_F(FinalReportHubTest, TheClientCompanySectionNeedsAScreenOf1024By768) {
    EXPECT_TRUE(RisoluzioneSufficienteCommittenti(1024, 768));
    EXPECT_TRUE(RisoluzioneSufficienteCommittenti(1280, 1024));
    dialogs.verify();
    const struct { int w, h; } piccoli[] = {{1024, 767}, {1023, 768}};
    for (const auto& s : piccoli) {
        dialogs
            .expectMessage(QStringLiteral("La risoluzione dello schermo (%1 x %2)\r\nnon è sufficiente per "
                                          "visualizzare la sezione in modo completo.\r\nOccorre impostare una "
                                          "risoluzione 1024 x 768 o superiore.")
                               .arg(s.w)
                               .arg(s.h))
            .withTitle("Sezione non visualizzabile")
            .withIcon(kl::Icon::Information);
        EXPECT_FALSE(RisoluzioneSufficienteCommittenti(s.w, s.h));
        dialogs.verify();
    }
}

TEST_F(FinalReportHubTest, APrintedConsuntivoIsNoticedBeforeTheSectionsUntilTransmitted) {
    const struct {
        bool trasmesso, stampato, avviso;
    } cases[] = {{false, true, true}, {true, true, false}, {false, false, false}, {true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("transmitted %1, printed %2").arg(c.trasmesso).arg(c.stampato).toStdString());
        g_RendicontoTrasmesso = c.trasmesso;
        g_ConsuntivoStampato = c.stampato;
        if (c.avviso)
            dialogs
                .expectMessage(
                    "Per la pratica 2009/1234 è già stata prodotta la stampa del Consuntivo, i dati non "
                    "saranno modificabili.")
                .withTitle(kl::applicationTitle())
                .withIcon(kl::Icon::None);
        AvvisaConsuntivoStampatoSezione();
        dialogs.verify();
    }
}

TEST_F(FinalReportHubTest, TheCertificationSectionWantsAnAuditorRequestOutsideDebug) {
    const QString rifiuto = QStringLiteral(
        "Non risulta essere stata inviata la Richiesta del Revisore. Non è possibile accedere a questa sezione.");
    const QString attenzione = QStringLiteral(
        "ATTENZIONE: la presente sezione deve essere compilata esclusivamente dal personale incaricato della "
        "revisione.");
    sql("DELETE FROM Rendiconti");
    sql("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica) VALUES ('A', 417, '2009', '2009/1234')");
    for (const char* modo : {"", "FUNZIONARIO"}) {
        SCOPED_TRACE(modo);
        g_ModoEsecuzione = modo;
        dialogs.expectMessage(rifiuto).withTitle("").withIcon(kl::Icon::Information);
        EXPECT_FALSE(AccessoCertificazioneRiconosciuto());
        dialogs.verify();
    }
    g_ModoEsecuzione = "DEBUG";
    dialogs.expectMessage("(Richiesta del Revisore NON PRESENTE).")
        .withTitle("ACCESSO CONSENTITO IN MODALITA' DEBUG")
        .withIcon(kl::Icon::Information);
    dialogs.expectMessage(attenzione).withTitle("KL5500").withIcon(kl::Icon::Information);
    EXPECT_TRUE(AccessoCertificazioneRiconosciuto());
    dialogs.verify();

    sql("UPDATE Rendiconti SET DataRichiestaRevisore = '15/03/2010'");
    g_ModoEsecuzione.clear();
    dialogs.expectMessage(attenzione).withTitle("KL5500");
    EXPECT_TRUE(AccessoCertificazioneRiconosciuto());
    dialogs.verify();
}

TEST_F(FinalReportHubTest, TheTransmittedFlagIsTheFirstActivitysAndNothingWithoutActivities) {
    EXPECT_EQ(RendicontoTrasmessoPrimaAttivita(), false) << "Null is False";
    sql("UPDATE Corsi SET RendicontoTrasmesso = True");
    EXPECT_EQ(RendicontoTrasmessoPrimaAttivita(), true);
    sql("DELETE FROM Corsi");
    EXPECT_EQ(RendicontoTrasmessoPrimaAttivita(), std::nullopt);
}

}  // namespace
