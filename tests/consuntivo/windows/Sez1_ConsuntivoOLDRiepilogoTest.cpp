// "Riepilogo Percentuali" of the older section-1 window at riconosciuto, on
// the recognised quote shares of the receipts database.

#include "../RecognisedSumsFixture.h"
#include "Sez1ConsuntivoFixture.h"

#include "consuntivo/windows/Sez1_ConsuntivoOLD.h"
#include "core/Globals.h"
#include "platform/ui/widgets/Forms.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace sez1_old_riepilogo_test {

using namespace kl::test::fixture;

template <class T = QWidget>
T* c(const char* nome) {
    return Sez1_ConsuntivoOLD::instance().control<T>(QString::fromLatin1(nome));
}

// Course 1001 of the recognised-sums fixture (indirect costs 1350, the
// flat-rate share 1200 among them), opened at riconosciuto.
class Sez1_ConsuntivoOLDRiepilogoTest : public consuntivo_test::RecognisedSumsFixture {
protected:
    void TearDown() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_ModoSezione.clear();
        g_StrutturaProgetto.clear();
        g_PrimaAttivazioneSez1 = false;
    }
    void apri(int idAttivita = kCorso) {
        dossier.addFinalReport();
        buildWithRecognisedShares();
        maturatoNullo();
        sql("UPDATE Corsi SET Rendicontato = 'S'");
        g_ModoSezione = QStringLiteral("RICONOSCIUTO");
        g_StrutturaProgetto = QStringLiteral("N");
        g_Decentrato = QStringLiteral("M");
        g_Valuta = QStringLiteral("EURO");
        g_RilevaAssunzioni = QStringLiteral("S");
        g_Provenienza.clear();
        g_IdAttivita = idAttivita;
        g_TipologiaCorso = QStringLiteral("SCELTA DEL SELETTORE");
        g_IdCorsoPadre = -1;
        g_IdCorsoPrincipaleCorrente = idAttivita == kCorsoAccorpato ? kCorso : -1;
        Sez1_ConsuntivoOLD::instance().showModeless();
    }
};

// The indirect costs over the direct ones whatever the CIF regime; the
// total as a plain number; the amounts right-aligned.
TEST_F(Sez1_ConsuntivoOLDRiepilogoTest, TheSummaryOfTheRecognisedTotal) {
    apri();
    ASSERT_FALSE(c("cmd_RiepilogoPercent")->isHidden());
    sqlReceipts("UPDATE ConvenzioneSceltaCIFAnnualita SET ForfaitCIF = 'N'");
    c<QLabel>("lblTot_E_R")->setText("5.000,00");
    dialogs
        .expectMessageContaining(
            "Per l'attività selezionata:\r\n l'importo totale riconosciuto è pari ad euro: "
            "5000\r\n\r\nTot. spese relative a delega:")
        .withTitle("Riepilogo Percentuali importi Riconosciuti")
        .withButtons(kl::Buttons::Ok)
        .withIcon(kl::Icon::None);
    c<QPushButton>("cmd_RiepilogoPercent")->click();
    dialogs.verify();
    const QString testo = dialogs.shown().back().text;
    EXPECT_TRUE(testo.contains("\r\nTot. costi indiretti:" + QString(25, ' ') + "1350 euro   pari al 36,99 % \r\n"))
        << testo.toStdString();
    EXPECT_TRUE(testo.endsWith(" %\r\n"));

    // All of it indirect: no direct costs to measure against, 0.
    c<QLabel>("lblTot_E_R")->setText("1.350,00");
    dialogs.expectMessageContaining("Tot. costi indiretti:" + QString(25, ' ') + "1350 euro   pari al 0 % \r\n");
    c<QPushButton>("cmd_RiepilogoPercent")->click();
    dialogs.verify();
}

// A total that is not a number, or a receipts database that cannot be
// read, is told in the window's words; nothing else is shown.
TEST_F(Sez1_ConsuntivoOLDRiepilogoTest, WhatCannotBeSummed) {
    apri();
    const QString avviso =
        "Non è stato possibile calcolare l'importo riconosciuto delle quote parte sull'attività selezionata.\r\n"
        "Verificare che la base dati di VX7310 sia accessibile utilzzando la funzione ''VX7310 TenutaDocum.mdb'' "
        "presente nel menu' principale";
    c<QLabel>("lblTot_E_R")->setText("n.d.");
    dialogs.expectMessage(avviso);
    c<QPushButton>("cmd_RiepilogoPercent")->click();
    dialogs.verify();
    c<QLabel>("lblTot_E_R")->setText("5.000,00");
    sqlReceipts("DROP TABLE GiustifCorsi");
    dialogs.expectMessage(avviso);
    c<QPushButton>("cmd_RiepilogoPercent")->click();
    dialogs.verify();
}

TEST_F(Sez1_ConsuntivoOLDRiepilogoTest, AModuleOfDirective13HasItsPercentagesOnTheProject) {
    apri(kCorsoAccorpato);
    g_CodDiret = 13;
    dialogs
        .expectMessage(
            "L'attività selezionata è un modulo, i valori delle percentuali sono gestiti a livello di "
            "progetto.")
        .withTitle("Modulo Apprendistato")
        .withIcon(kl::Icon::Information);
    c<QPushButton>("cmd_RiepilogoPercent")->click();
    dialogs.verify();
}

}  // namespace sez1_old_riepilogo_test
