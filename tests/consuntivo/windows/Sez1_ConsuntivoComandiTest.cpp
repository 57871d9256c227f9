#include "../ClientCompanyRows.h"
#include "../CofinancingFixture.h"
#include "../RecognisedSumsFixture.h"
#include "Sez1ConsuntivoFixture.h"
#include "support/Regia.h"

#include "consuntivo/windows/Sez1_Consuntivo.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "declaration/windows/DichiarazioneCostiAziAll.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/Forms.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <future>
#include <memory>

namespace {

using consuntivo_test::companyInsert;
using namespace kl::test::fixture;

// The section-1 context the selector leaves, on the fixture dossier.
void contestoSez1(const char* modo) {
    g_ModoSezione = QLatin1String(modo);
    g_StrutturaProgetto = QStringLiteral("N");
    g_Decentrato = QStringLiteral("M");
    g_Valuta = QStringLiteral("EURO");
    g_RilevaAssunzioni = QStringLiteral("S");
    g_Provenienza.clear();
    g_AziCommDaSez1 = false;
    g_IdAttivita = kCorso;
    g_TipologiaCorso = QStringLiteral("CORSO PRINCIPALE");
    g_IdCorsoPadre = 0;
    g_IdCorsoPrincipaleCorrente = kCorso;
}

void chiudiFinestre() {
    kl::Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_ModoSezione.clear();
    g_StrutturaProgetto.clear();
    g_Provenienza.clear();
    g_AziCommDaSez1 = false;
    g_PrimaAttivazioneSez1 = false;
}

template <class T = QWidget>
T* c(const char* nome) {
    return Sez1_Consuntivo::instance().control<T>(QString::fromLatin1(nome));
}

// Once the companies' window is up: `azione` (the user's), then it closes.
void quandoAziende(std::function<void()> azione, int* aperture) {
    auto passo = std::make_shared<std::function<void()>>();
    *passo = [passo, azione, aperture] {
        if (!DichiarazioneCostiAziAll::isLoaded() || !DichiarazioneCostiAziAll::instance().isVisible()) {
            QTimer::singleShot(5, *passo);
            return;
        }
        ++*aperture;
        if (azione) azione();
        DichiarazioneCostiAziAll::instance().unload();
        // The step is done: the cycle of the shared pointer is broken.
        *passo = {};
    };
    QTimer::singleShot(0, *passo);
}

class Sez1_ConsuntivoAziendeTest : public CofinancingFixture {
protected:
    void SetUp() override {
        dossier.addFinalReport();
        costruisci();
        maturatoNullo();
        // No flat-rate CIF recalculation made: the percentages are verified.
        sqlReceipts(
            "DELETE FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND AnnualitaCIF = '0000' AND "
            "IdAttivita = 1001");
        for (int stato : {18, 60}) sql(companyInsert(kCorso, "IP1", 1, stato, "5", "20"));
        contestoSez1("RICONOSCIUTO");
    }
    void TearDown() override { chiudiFinestre(); }
    Sez1_Consuntivo& apri() {
        Sez1_Consuntivo& w = Sez1_Consuntivo::instance();
        w.showModeless();
        return w;
    }
};

// The minimum percentages are verified once per opening of the window,
// whatever activations come between.
TEST_F(Sez1_ConsuntivoAziendeTest, TheCompaniesCommandVerifiesThePercentagesOncePerOpening) {
    Sez1_Consuntivo& w = apri();
    EXPECT_FALSE(w.percentualiVerificate());
    int aperture = 0;
    replyWithFile({percentRecord(kCorso, "IP1", 1, 20)});
    expectQuestion();
    dialogs.expectMessage("Le percentuali minime di cofinanziamento risultano aggiornate.");
    QString provenienza;
    quandoAziende([&] { provenienza = g_Provenienza; }, &aperture);
    c<QPushButton>("cmdAziComm")->click();
    dialogs.verify();
    EXPECT_EQ(provenienza, "RICONOSCIUTORIDETERMINATO");
    EXPECT_TRUE(w.percentualiVerificate());
    EXPECT_FALSE(g_AziCommDaSez1);
    EXPECT_TRUE(g_Provenienza.isEmpty());

    // Again in the same opening: the companies' window, no service call.
    quandoAziende({}, &aperture);
    c<QPushButton>("cmdAziComm")->click();
    EXPECT_EQ(aperture, 2);
    EXPECT_TRUE(w.percentualiVerificate());
    EXPECT_TRUE(g_Provenienza.isEmpty());
}

TEST_F(Sez1_ConsuntivoAziendeTest, AFailedVerificationIsToldAndTriedAgain) {
    Sez1_Consuntivo& w = apri();
    int aperture = 0;
    expectQuestion(kl::Answer::Cancel);
    dialogs
        .expectMessage(
            "Il tentativo di aggiornamento delle percentuali minime di cofinanziamento non è andato a buon "
            "fine. Per il calcolo delle quote pubbliche e private verranno utilizzati i parametri "
            "atualmente presenti nella base dati (prenderne visione nella sezione 'Aziende Allievi'.) ")
        .withTitle("Scarico dati per verifica non eseguito.")
        .withIcon(kl::Icon::Information);
    quandoAziende({}, &aperture);
    c<QPushButton>("cmdAziComm")->click();
    dialogs.verify();
    EXPECT_FALSE(w.percentualiVerificate());
    replyWithFile({percentRecord(kCorso, "IP1", 1, 20)});
    expectQuestion();
    dialogs.expectMessage("Le percentuali minime di cofinanziamento risultano aggiornate.");
    quandoAziende({}, &aperture);
    c<QPushButton>("cmdAziComm")->click();
    EXPECT_TRUE(w.percentualiVerificate());
}

// While the verification waits for its reply the window neither closes
// (its exit and confirm commands, its title-bar button) nor starts the
// command again: the reply reaches the window that asked for it.
TEST_F(Sez1_ConsuntivoAziendeTest, TheWindowStaysWhileTheVerificationWaits) {
    const QPointer<Sez1_Consuntivo> w(&apri());
    int aperture = 0;
    // The reply is held until the user has tried every command.
    std::promise<void> tentati;
    services.rescript(servicePath(), kl::test::ScriptedReply::container(
                                         {{"calc_KL5500_id_attivita.tx1", {percentRecord(kCorso, "IP1", 1, 20)}}})
                                         .heldUntil(tentati.get_future().share()));
    expectQuestion();
    dialogs.expectMessage("Le percentuali minime di cofinanziamento risultano aggiornate.");
    quandoAziende({}, &aperture);
    Regia regia;
    regia.quando([this] { return !services.requests().isEmpty(); },
                 [w, &tentati] {
                     for (const char* comando : {"CmdAnnul", "CmdConfer", "cmdCancella", "cmdAziComm"})
                         if (w) w->control<QPushButton>(QLatin1String(comando))->click();
                     if (w) w->close();
                     tentati.set_value();
                 });
    w->control<QPushButton>("cmdAziComm")->click();
    dialogs.verify();
    EXPECT_TRUE(regia.finita());
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isUnloaded());
    EXPECT_EQ(aperture, 1);
    EXPECT_TRUE(w->percentualiVerificate());
    EXPECT_EQ(services.requests().size(), 1);
}

// With the flat-rate CIF recalculation made (its undo command shown and
// enabled) the companies' window refuses changes and nothing is verified.
TEST_F(Sez1_ConsuntivoAziendeTest, AfterTheFlatRateRecalculationNothingIsVerified) {
    apri();
    c("cmdRicalcolaCIFannulla")->setVisible(true);
    c("cmdRicalcolaCIFannulla")->setEnabled(true);
    int aperture = 0;
    dialogs.expectMessage("E' stato effettuato il ricalcolo CIF, opzione non disponibile.");
    quandoAziende([] { DichiarazioneCostiAziAll::instance().control<QPushButton>("cmdModPercMin")->click(); },
                  &aperture);
    c<QPushButton>("cmdAziComm")->click();
    dialogs.verify();
    EXPECT_EQ(aperture, 1);
    EXPECT_TRUE(g_AziCommDaSez1);
    EXPECT_FALSE(Sez1_Consuntivo::instance().percentualiVerificate());
}

TEST_F(Sez1_ConsuntivoAziendeTest, RecognisedCompanyDataAlreadyCompiledAskFirst) {
    sql("UPDATE Corsi SET CommittentiGestitiRicon = 'S' WHERE IdAttivita = 1001");
    apri();
    dialogs
        .expectMessage(
            "Per l'attività selezionata è già stata compilata la sezione Riconosciuto a livello di "
            "committente.\r\nLa modifica del numero di allievi renderà necessario procedere nuovamente "
            "alla compilazione dei dati in quella sezione.\r\nAccedere?")
        .withTitle("Dati comuni a più Sezioni collegate")
        .answer(kl::Answer::No);
    c<QPushButton>("cmdAziComm")->click();
    EXPECT_FALSE(DichiarazioneCostiAziAll::isLoaded());
    EXPECT_TRUE(g_Provenienza.isEmpty());
}

class Sez1_ConsuntivoRiepilogoTest : public consuntivo_test::RecognisedSumsFixture {
protected:
    void TearDown() override { chiudiFinestre(); }

    // The summary of course 1001 of the recognised-sums fixture, with the
    // dossier's flat-rate CIF choice `forfait`: its indirect-cost line.
    void riepilogo(const char* forfait, const QString& percentualeIndiretti) {
        dossier.addFinalReport();
        buildWithRecognisedShares();
        maturatoNullo();
        sqlReceipts(QStringLiteral("UPDATE ConvenzioneSceltaCIFAnnualita SET ForfaitCIF = '%1'").arg(forfait));
        contestoSez1("RICONOSCIUTO");
        Sez1_Consuntivo::instance().showModeless();
        EXPECT_EQ(c("lblNotaForfait")->isHidden(), QLatin1String(forfait) == QLatin1String("N"));
        c<QLabel>("lblTot_E_R")->setText("5.000,00");
        dialogs
            .expectMessageContaining("\r\nTot. costi indiretti:" + QString(25, ' ') + "1350 euro   pari al " +
                                     percentualeIndiretti + " % \r\n")
            .withTitle("Riepilogo Percentuali importi Riconosciuti")
            .withButtons(kl::Buttons::Ok);
        c<QPushButton>("cmd_RiepilogoPercent")->click();
        dialogs.verify();
        EXPECT_TRUE(dialogs.shown().back().text.startsWith(
            "Per l'attività selezionata:\r\n l'importo totale riconosciuto è pari ad euro: 5.000,00\r\n"));
    }
};

// Indirect costs 1350 (the flat-rate share 1200 among them) over a
// recognised total of 5000: over the direct costs under the flat-rate CIF,
// over the total otherwise.
TEST_F(Sez1_ConsuntivoRiepilogoTest, ThePercentageSummaryUnderTheFlatRateCif) { riepilogo("S", "36,99"); }

TEST_F(Sez1_ConsuntivoRiepilogoTest, ThePercentageSummaryWithRealCosts) { riepilogo("N", "27"); }

TEST_F(Sez1_ConsuntivoRiepilogoTest, AModuleOfDirective13HasItsPercentagesOnTheProject) {
    dossier.addFinalReport();
    buildWithRecognisedShares();
    contestoSez1("RICONOSCIUTO");
    g_IdAttivita = kCorsoAccorpato;
    g_TipologiaCorso = QStringLiteral("CORSO ACCORPATO");
    g_IdCorsoPrincipaleCorrente = kCorso;
    Sez1_Consuntivo::instance().showModeless();
    g_CodDiret = 13;
    dialogs
        .expectMessage(
            "L'attività selezionata è un modulo, i valori delle percentuali sono gestiti a livello di "
            "progetto.")
        .withTitle("Modulo Apprendistato")
        .withIcon(kl::Icon::Information);
    c<QPushButton>("cmd_RiepilogoPercent")->click();
}

// "Annulla" at riconosciuto on a flat-rate CIF share never saved (no
// recognised hours, no recognised rows): the share goes and the receipts
// database's mark becomes "N" (the pair runs twice, the second time with
// nothing left to delete); No keeps the window open.
TEST_F(Sez1_ConsuntivoRiepilogoTest, CancelUndoesAFlatRateShareNeverSaved) {
    dossier.addFinalReport();
    buildWithRecognisedShares();
    maturatoNullo();
    sqlReceipts("UPDATE ConvenzioneSceltaCIFAnnualita SET ForfaitCIF = 'S'");
    sqlReceipts("UPDATE Corsi SET Certificato633 = 'S' WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET RiconOre = Null WHERE IdAttivita = 1001");
    contestoSez1("RICONOSCIUTO");
    Sez1_Consuntivo::instance().showModeless();
    const auto ricevute = [](const char* select) {
        ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
        const auto rs = g_cnVX7310->openRecordset(QString::fromLatin1(select), kl::RecordsetType::Snapshot);
        const QString valore = kl::CStr(rs->field(0));
        rs->close();
        ChiudiConnessioneVX7310();
        return valore;
    };
    const char* quota =
        "SELECT Count(*) FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND AnnualitaCIF = '0000' AND "
        "IdAttivita = 1001";
    ASSERT_EQ(ricevute(quota), "1");
    dialogs.expectMessage("Confermi annullamento dell'operazione ?")
        .withTitle("Sez.1 - Dati Riconosciuto")
        .answer(kl::Answer::No);
    c<QPushButton>("CmdAnnul")->click();
    EXPECT_TRUE(Sez1_Consuntivo::isLoaded());
    EXPECT_EQ(ricevute(quota), "1");
    g_RiapriConsuntivo = true;
    dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::Yes);
    c<QPushButton>("CmdAnnul")->click();
    dialogs.verify();
    EXPECT_FALSE(Sez1_Consuntivo::isLoaded());
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_EQ(ricevute(quota), "0");
    EXPECT_EQ(ricevute("SELECT Certificato633 FROM Corsi WHERE IdAttivita = 1001"), "N");
}

}  // namespace
