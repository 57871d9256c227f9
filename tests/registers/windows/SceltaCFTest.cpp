#include "registers/EsitoCodiceFiscale.h"
#include "registers/windows/SceltaCF.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Once SceltaCF is up, runs `risposta` on it (a click or a close from the
// title bar); gives up after 200 turns of the event loop.
void rispondi(std::function<void(SceltaCF&)> risposta) {
    auto tentativi = std::make_shared<int>(0);
    auto passo = std::make_shared<std::function<void()>>();
    *passo = [risposta, tentativi, passo] {
        if (!SceltaCF::isLoaded() || !SceltaCF::instance().isVisible()) {
            if (++*tentativi < 200) QTimer::singleShot(0, *passo);
            return;
        }
        risposta(SceltaCF::instance());
    };
    QTimer::singleShot(0, *passo);
}

void clic(SceltaCF& d, const char* comando) { d.control<QPushButton>(QLatin1String(comando))->click(); }

class SceltaCFTest : public ::testing::Test {
protected:
    ~SceltaCFTest() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_EsitoCodiceFiscale.clear();
    }
    QLineEdit digitato{"RSSMRA80A45H501X"};
    QLineEdit calcolato{"RSSMRA80A45H501L"};
};

TEST_F(SceltaCFTest, EachAnswerSetsItsOutcomeAndAFrameCloseNone) {
    const struct {
        std::function<void(SceltaCF&)> risposta;
        RispostaSceltaCF attesa;
        const char* esito;
        const char* codice;
    } casi[] = {
        {[](SceltaCF& d) { clic(d, "cmdConferma"); }, RispostaSceltaCF::Conferma, "utente", "RSSMRA80A45H501X"},
        {[](SceltaCF& d) { clic(d, "cmdSostituisci"); }, RispostaSceltaCF::Sostituisci, "calcolato",
         "RSSMRA80A45H501L"},
        {[](SceltaCF& d) { d.close(); }, RispostaSceltaCF::Nessuna, "", "RSSMRA80A45H501X"},
    };
    for (const auto& c : casi) {
        digitato.setText("RSSMRA80A45H501X");
        g_EsitoCodiceFiscale.clear();
        QString titolo;
        rispondi([&titolo, &c](SceltaCF& d) {
            titolo = d.windowTitle() + "|" + d.control<QLabel>("Label1")->text().section('\n', 0, 0);
            c.risposta(d);
        });
        EXPECT_EQ(SceltaCF::Chiedi(&digitato, &calcolato), c.attesa) << c.esito;
        EXPECT_EQ(g_EsitoCodiceFiscale, c.esito);
        EXPECT_EQ(digitato.text(), c.codice);
        EXPECT_EQ(calcolato.text(), "RSSMRA80A45H501L");
        EXPECT_FALSE(SceltaCF::isLoaded());
        EXPECT_EQ(titolo, "Scelta codice fiscale|Il codice fiscale inserito differisce da quello calcolato,");
    }
}

TEST_F(SceltaCFTest, AFrameCloseStopsTheSaveThatAsked) {
    bool primaDellaScelta = false;
    SceltaCFDellaScheda scelta(&digitato, &calcolato, [&] { primaDellaScelta = true; });
    // An earlier save's outcome never carries over to this one.
    g_EsitoCodiceFiscale = "utente";
    rispondi([](SceltaCF& d) { d.close(); });
    EXPECT_FALSE(VerificaCodFiscale(digitato.text(), calcolato.text(), scelta));
    EXPECT_TRUE(primaDellaScelta);
    EXPECT_EQ(g_EsitoCodiceFiscale, "");
    EXPECT_EQ(digitato.text(), "RSSMRA80A45H501X");

    rispondi([](SceltaCF& d) { clic(d, "cmdSostituisci"); });
    EXPECT_TRUE(VerificaCodFiscale(digitato.text(), calcolato.text(), scelta));
    EXPECT_EQ(g_EsitoCodiceFiscale, "calcolato");
    EXPECT_EQ(digitato.text(), "RSSMRA80A45H501L");
}

}  // namespace
