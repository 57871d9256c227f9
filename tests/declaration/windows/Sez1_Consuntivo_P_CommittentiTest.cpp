#include "ConsuntivoWindowFixture.h"

#include "core/Globals.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

class Sez1_Consuntivo_P_CommittentiTest : public ConsuntivoWindowFixture {
protected:
    // Each navigation button: enabled, and the picture it shows.
    static QStringList navigazione() {
        QStringList stati;
        for (const char* nome : {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "cmdVai"}) {
            auto* pulsante = c<QToolButton>(nome);
            stati << QString::fromLatin1(pulsante->isEnabled() ? "on:" : "off:") +
                         pulsante->property("figura").toString();
        }
        return stati;
    }
    static QString titoloAzienda() { return c<QGroupBox>("FrameCommittenti")->title(); }
};

TEST_F(Sez1_Consuntivo_P_CommittentiTest, OneCompanyDisablesTheNavigation) {
    preparaAttivita();
    committente(18, "A", 1, "4");
    committente(40, "A", 1, "2", "20", {"ContribPubblico=Null"});
    sql("UPDATE AziendeCorsi SET AzCompDenominazione = 'Costruzioni Meccaniche Riunite del Nord Srl'");
    Sez1_Consuntivo_P_Committenti& w = apri();
    EXPECT_EQ(w.windowTitle(), "Sez. 1 - Dati di Consuntivo - Gestione Committenti");
    EXPECT_EQ(w.helpContext(), 1234);
    EXPECT_FALSE(g_PrimaAttivazioneSez1);
    EXPECT_EQ(testo("lblDirettiva"), "60 - 2009");
    EXPECT_EQ(testo("lblAttivitaFormativa"), " - id attività: 5001");
    EXPECT_EQ(titoloAzienda(), "Azienda Committente - 1 di 1");
    EXPECT_EQ(navigazione(),
              QStringList({"off:imgPrimoD", "off:imgDietroD", "off:imgAvantiD", "off:imgUltimoD", "off:imgVaiD"}));
    EXPECT_EQ(testo("lblAziCodice"), "G1");
    EXPECT_EQ(testo("lblAziCompCodice"), "0");
    EXPECT_EQ(testo("lblAziDenom"), "Costruzioni Meccaniche Riunite");
    EXPECT_EQ(testo("lblAziCodFiscale"), "CFA");
    EXPECT_EQ(c<QLineEdit>("txtNumAll40")->text(), "2");
    EXPECT_EQ(testo("lblNumAll18"), "4");
    EXPECT_EQ(testo("lblPercMinCof"), "20");
    // Shares not set show nothing.
    EXPECT_EQ(testo("lblQuotaPubbMat"), "");
    EXPECT_EQ(testo("lblQuotaCofMat"), "");
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    EXPECT_EQ(std::tuple(g_AzIpAddress, g_AzCodice, g_AzCompSubCodice, g_AzStatoAvanzamento),
              std::tuple(QString("A"), 1, qint16(0), quint8(40)));
}

TEST_F(Sez1_Consuntivo_P_CommittentiTest, ThreeCompaniesOpenOnTheFirstInCompanyOrder) {
    preparaAttivita();
    treCommittenti();
    apri();
    EXPECT_EQ(titoloAzienda(), "Azienda Committente - 1 di 3");
    EXPECT_EQ(g_AzIpAddress, "C");
    EXPECT_EQ(navigazione(),
              QStringList({"off:imgPrimoD", "off:imgDietroD", "on:imgAvanti", "on:imgUltimo", "on:imgVai"}));
}

TEST_F(Sez1_Consuntivo_P_CommittentiTest, FirstOpeningThenReopeningAfterASave) {
    preparaAttivita();
    committente(18, "A", 1, "4");
    committente(40, "A", 1, "2");
    apri();
    // Nothing saved yet: every amount empty, totals zero, no deletion.
    EXPECT_EQ(testo("lblTotSpese_CE"), "0,00");
    EXPECT_EQ(testo("lblTotSpese_C"), "0");
    EXPECT_FALSE(c("cmdCancella")->isEnabled());
    EXPECT_TRUE(c("cmdIns_C")->isEnabled());
    auto* griglia = c<QTableView>("DbGridSpese40Attivita");
    ASSERT_EQ(griglia->model()->rowCount(), 2);
    ASSERT_EQ(griglia->model()->columnCount(), 11);
    EXPECT_EQ(griglia->model()->headerData(9, Qt::Horizontal).toString(), "Totale Spesa Euro");
    EXPECT_EQ(griglia->model()->headerData(10, Qt::Horizontal).toString(), "Standard");
    EXPECT_EQ(griglia->model()->index(0, 4).data().toString(), "50");
    EXPECT_EQ(griglia->model()->index(0, 9).data().toString(), "");
    // Of the activity's and the company's grids only the description and
    // the amount are shown, as at riconosciuto.
    for (const char* nome : {"DbGridSpese40Attivita", "DBGridSpese40Committenti"}) {
        SCOPED_TRACE(nome);
        const auto* spese = c<QTableView>(nome);
        QStringList mostrate;
        for (int k = 0; k < spese->model()->columnCount(); ++k)
            if (!spese->isColumnHidden(k)) mostrate << spese->model()->headerData(k, Qt::Horizontal).toString();
        EXPECT_EQ(mostrate, QStringList({"Descrizione", "Totale Spesa Euro"}));
    }
    // The approved budget, with the company-level "Totale Consuntivo" still empty.
    auto* preventivo = c<QTableWidget>("GrdSpese18Attivita");
    ASSERT_EQ(preventivo->rowCount(), 2);
    EXPECT_EQ(preventivo->item(0, 0)->text(), "MACRO A");
    EXPECT_EQ(preventivo->item(0, 1)->text(), "E. 9.000,00");
    EXPECT_EQ(testo("lblTotSpese_PE"), "10.000,00");
    EXPECT_EQ(testo("lblTotSpese_P"), "19.362.700");
    auto* aziende = c<QTableWidget>("GrdSpese18Committenti");
    ASSERT_EQ(aziende->rowCount(), 2);
    EXPECT_EQ(aziende->item(1, 1)->text(), "E. 1.000,00");
    EXPECT_EQ(aziende->item(0, 2)->text(), "");
    EXPECT_EQ(testo("lblTotPreventivo"), "1.500,00");
    EXPECT_FALSE(c("lbl17")->isVisible());
    chiudi();
    EXPECT_EQ(number("SELECT Count(*) FROM ConsuntiviAttivita_Provvi"), 0);
    EXPECT_EQ(number("SELECT Count(*) FROM ConsuntiviAzienda_Provvi"), 0);
    EXPECT_EQ(number("SELECT Count(*) FROM TblMaturatiParzialiAttivita"), 0);

    // Saved: 1000.00 euro on the macro-item that counts, 70 on the one that
    // does not; the company's total counts both.
    consuntivoSalvato(1000, 70, "A", "100", "25.5");
    g_PrimaAttivazioneSez1 = false;
    apri();
    EXPECT_EQ(testo("lblTotSpese_CE"), "1.000,00");
    EXPECT_EQ(testo("lblTotSpese_C"), "1.936.270");
    EXPECT_EQ(testo("lblTotSpeseAzi"), "125,50");
    EXPECT_TRUE(c("cmdCancella")->isEnabled());
    EXPECT_EQ(c<QTableWidget>("GrdSpese18Committenti")->item(0, 2)->text(), "E. 100,00");
    EXPECT_EQ(c<QTableWidget>("GrdSpese18Committenti")->item(1, 2)->text(), "E. 25,50");
    EXPECT_EQ(c<QTableView>("DBGridSpese40Committenti")->model()->rowCount(), 2);
}

TEST_F(Sez1_Consuntivo_P_CommittentiTest, WithoutSection1RowsOnlyTheTraineesCanBeHandled) {
    preparaAttivita(false);
    committente(40, "A", 1, "2");
    apri();
    for (const char* cornice : {"FrameConsAtt", "FramePrevAtt", "FrameConsAzi", "FramePrevAzi"})
        EXPECT_TRUE(c(cornice)->isHidden()) << cornice;
    EXPECT_TRUE(c("txtNumAll40")->isEnabled());
    EXPECT_EQ(number("SELECT Count(*) FROM ConsuntiviAttivita_Provvi"), 0);
    // The stage-18 row is missing: the trainees at approval are empty.
    EXPECT_EQ(testo("lblNumAll18"), "");
}

TEST_F(Sez1_Consuntivo_P_CommittentiTest, TransmittedFinalReportOpensReadOnly) {
    preparaAttivita();
    treCommittenti();
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 5001");
    dialogs
        .expectMessage(
            "Per l'attività selezionata è già stato stampato il mod. R/1 in definitivo.\r\nNon sarà pertanto possibile "
            "apportare alcuna modifica alla situazione di rendiconto già dichiarata/certificata")
        .withTitle("Rendiconto già trasmesso")
        .withIcon(kl::Icon::Information);
    Sez1_Consuntivo_P_Committenti& w = apri();
    for (const char* nome :
         {"cmdIns_C", "CmdConfer", "cmdCompAut", "cmdCancella", "cmdRicalcolo", "cmdIns_C_Aziende", "txtNumAll40"})
        EXPECT_FALSE(c(nome)->isEnabled()) << nome;
    for (const char* nome : {"cmdNext", "cmdLast", "cmdVai", "CmdAnnul", "cmdAiuto"})
        EXPECT_TRUE(c(nome)->isEnabled()) << nome;
    EXPECT_EQ(c<QTabWidget>("SSTab1")->currentIndex(), 0);
    EXPECT_EQ(c<QTabWidget>("SSTab2")->currentIndex(), 0);
    // A later activation shows nothing again and loads nothing.
    QEvent attiva(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &attiva);
    dialogs.verify();
}

TEST_F(Sez1_Consuntivo_P_CommittentiTest, FrozenDossierLocksSilentlyOnlyWhenEveryActivityIsHandled) {
    preparaAttivita();
    committente(40, "A", 1, "2");
    g_ConsuntivoStampato = true;
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE NumPratica = '2009/1234'");
    sql("UPDATE Corsi SET CommittentiGestiti = 'N' WHERE IdAttivita = 5001");
    apri();
    EXPECT_TRUE(c("CmdConfer")->isEnabled());
    chiudi();
    sql("UPDATE Corsi SET CommittentiGestiti = 'S' WHERE NumPratica = '2009/1234'");
    g_PrimaAttivazioneSez1 = false;
    apri();
    EXPECT_FALSE(c("CmdConfer")->isEnabled());
    EXPECT_FALSE(c("txtNumAll40")->isEnabled());
}

TEST_F(Sez1_Consuntivo_P_CommittentiTest, CompanyFiguresOfTheShownCompany) {
    preparaAttivita();
    committente(18, "A", 1, "4");
    committente(40, "A", 1, "2", "20", {"ContribPubblico=480.456", "ContribPrivato=0"});
    committente(40, "B", 2, "2");
    consuntivoSalvato(1000, 70, "A", "100", "Null");
    apri();
    // Q = 2 / 4 x 1000 = 500, C = 600, M = 120 > 100.
    EXPECT_EQ(testo("lblQuotaPubblicaConsuntivo"), "480");
    EXPECT_EQ(testo("lblQuotaPrivataConsuntivo"), "120");
    EXPECT_EQ(testo("lblQuotaPubbMat"), "480,46");
    EXPECT_EQ(testo("lblQuotaCofMat"), "0,00");
    chiudi();

    sql("UPDATE ConsuntiviAzienda SET TotaleSpesa = 300 WHERE Cod_Gruppo_M = 50");
    g_PrimaAttivazioneSez1 = false;
    apri();
    EXPECT_EQ(testo("lblQuotaPubblicaConsuntivo"), "500");
    EXPECT_EQ(testo("lblQuotaPrivataConsuntivo"), "300");
    chiudi();

    // No trainee number: no shares.
    sql("UPDATE AziendeCorsi SET NumAllievi = Null WHERE StatoAvanzamento = 40 AND AzIpAddress = 'A'");
    g_PrimaAttivazioneSez1 = false;
    apri();
    EXPECT_EQ(c<QLineEdit>("txtNumAll40")->text(), "");
    EXPECT_EQ(testo("lblQuotaPubblicaConsuntivo"), "");
    EXPECT_EQ(testo("lblQuotaPrivataConsuntivo"), "");
}

TEST_F(Sez1_Consuntivo_P_CommittentiTest, EditsNeverSavedAreGoneAtTheNextOpening) {
    preparaAttivita();
    committente(40, "A", 1, "2");
    apri();
    sql("UPDATE AziendeCorsi40_Provvi SET NumAllievi = 99");
    chiudi();
    // The company work table outlives the window; the next opening remakes it.
    EXPECT_EQ(number("SELECT NumAllievi FROM AziendeCorsi40_Provvi"), 99);
    g_PrimaAttivazioneSez1 = false;
    apri();
    EXPECT_EQ(c<QLineEdit>("txtNumAll40")->text(), "2");
    EXPECT_EQ(number("SELECT NumAllievi FROM AziendeCorsi40_Provvi"), 2);
}

TEST_F(Sez1_Consuntivo_P_CommittentiTest, ClickInTheTraineeBoxMeansUnsavedChanges) {
    preparaAttivita();
    committente(40, "A", 1, "2");
    apri();
    QTest::mouseClick(c("txtNumAll40"), Qt::LeftButton);
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Annulla");
}

TEST_F(Sez1_Consuntivo_P_CommittentiTest, CompaniesTheWindowCannotShow) {
    preparaAttivita();
    dialogs.expectMessage(
        "L'attività 5001 non ha aziende committenti a consuntivo: i dati sono mostrati in sola "
        "lettura.");
    apri();
    EXPECT_EQ(titoloAzienda(), "Azienda Committente");
    EXPECT_FALSE(c("CmdConfer")->isEnabled());
    EXPECT_FALSE(c("txtNumAll40")->isEnabled());
    chiudi();

    for (int i = 0; i < 256; ++i) committente(40, QStringLiteral("M%1").arg(i), i, "1");
    dialogs.expectMessage(
        "L'attività 5001 ha più di 255 aziende committenti a consuntivo: non è possibile gestirne i dati.");
    g_PrimaAttivazioneSez1 = false;
    apri();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Sez1_Consuntivo_P_Committenti::isLoaded());
    EXPECT_EQ(number("SELECT Count(*) FROM ConsuntiviAttivita_Provvi"), 0);
}

}  // namespace
