// "Riepilogo Percentuali" of the P-layout section-1 window at riconosciuto,
// on the recognised quote shares of the receipts database.

#include "../RecognisedSumsFixture.h"

#include "consuntivo/windows/Sez1_Consuntivo_P.h"
#include "core/Globals.h"
#include "platform/ui/widgets/Forms.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace sez1_p_riepilogo_test {

using namespace kl::test::fixture;

template <class T = QWidget>
T* c(const char* nome) {
    return Sez1_Consuntivo_P::instance().control<T>(QString::fromLatin1(nome));
}

// Course 1001 of the recognised-sums fixture (delegated costs 600,25),
// opened at riconosciuto.
class Sez1_Consuntivo_PRiepilogoTest : public consuntivo_test::RecognisedSumsFixture {
protected:
    void TearDown() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Sez1_Consuntivo_P::variabili() = {};
        g_ModoSezione.clear();
        g_StrutturaProgetto.clear();
        g_PrimaAttivazioneSez1 = false;
    }
    void apri() {
        dossier.addFinalReport();
        buildWithRecognisedShares();
        sql("UPDATE Corsi SET Rendicontato = 'S'");
        Sez1_Consuntivo_P::variabili() = {};
        g_ModoSezione = QStringLiteral("RICONOSCIUTO");
        g_StrutturaProgetto = QStringLiteral("N");
        g_Decentrato = QStringLiteral("P");
        g_Valuta = QStringLiteral("EURO");
        g_Provenienza.clear();
        g_IdAttivita = kCorso;
        g_TipologiaCorso = QStringLiteral("CORSO PRINCIPALE");
        g_IdCorsoPadre = -1;
        g_IdCorsoPrincipaleCorrente = -1;
        Sez1_Consuntivo_P::instance().showModeless();
    }
};

// A part's percentage is 100 times the part over the total: 600,25 of
// 1.960,00 is 30,625 exactly, to the even cent 30,62; the part over the
// total, then times 100, comes out just above the half and reads 30,63.
TEST_F(Sez1_Consuntivo_PRiepilogoTest, ThePercentageIsAHundredTimesThePartOverTheTotal) {
    apri();
    ASSERT_FALSE(c("cmd_RiepilogoPercent")->isHidden());
    c<QLabel>("lblTot_E_R")->setText("1.960,00");
    dialogs.expectMessageContaining("Per l'attività selezionata l'importo totale riconosciuto è pari ad euro: 1960\r\n")
        .withTitle("Riepilogo Percentuali importi Riconosciuti");
    c<QPushButton>("cmd_RiepilogoPercent")->click();
    dialogs.verify();
    const QString testo = dialogs.shown().back().text;
    EXPECT_TRUE(
        testo.contains("\r\nTot. spese relative a delega:" + QString(10, ' ') + "600,25 euro   pari al 30,62 %\r\n"))
        << testo.toStdString();
}

}  // namespace sez1_p_riepilogo_test
