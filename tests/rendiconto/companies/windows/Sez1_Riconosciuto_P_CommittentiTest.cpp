#include "RiconosciutoWindowFixture.h"

#include "core/Globals.h"
#include "maintenance/ExistenceChecks.h"
#include "rendiconto/companies/windows/TotalLabel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QCoreApplication>
#include <QEvent>

namespace {

class Sez1_Riconosciuto_P_CommittentiTest : public RiconosciutoWindowFixture {
protected:
    static QString titoloAzienda() { return c<QGroupBox>("FrameCommittenti")->title(); }
    static QString cella(const char* griglia, int riga, int colonna) {
        const QTableWidgetItem* item = c<QTableWidget>(griglia)->item(riga, colonna);
        return item ? item->text() : QString();
    }
    static int righeGriglia(const char* griglia) { return c<QTableView>(griglia)->model()->rowCount(); }
};

TEST_F(Sez1_Riconosciuto_P_CommittentiTest, OpensOnTheFirstCompanyAndMovesThroughThreeInKeyOrder) {
    preparaAttivita();
    aziende({"C", "A", "B"});
    riconosciutoSez1();
    Sez1_Riconosciuto_P_Committenti& w = apri();
    EXPECT_EQ(w.windowTitle(), "Sez. 1 - Dati Riconosciuto Certificato - Gestione Committenti");
    EXPECT_EQ(w.helpContext(), 1235);
    EXPECT_FALSE(g_PrimaAttivazioneSez1);
    EXPECT_EQ(c<QTabWidget>("SSTab1")->currentIndex(), 2);
    EXPECT_EQ(c<QTabWidget>("SSTab2")->currentIndex(), 2);
    EXPECT_EQ(testo("lblAttivitaFormativa"), " - id attività: 5001");
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    // The programmers' command only with the command line "DEBUG".
    EXPECT_TRUE(c("cmdCompAut_R_da60_comm")->isHidden());
    // The number of trainees at riconosciuto is never typed here.
    EXPECT_FALSE(c("txtNumAll60")->isEnabled());

    const QStringList primo{"off:imgPrimoD", "off:imgDietroD", "on:imgAvanti", "on:imgUltimo", "on:imgVai"};
    const QStringList mezzo{"on:imgPrimo", "on:imgDietro", "on:imgAvanti", "on:imgUltimo", "on:imgVai"};
    const QStringList ultimo{"on:imgPrimo", "on:imgDietro", "off:imgAvantiD", "off:imgUltimoD", "on:imgVai"};
    EXPECT_EQ(titoloAzienda(), "Azienda Committente - 1 di 3");
    EXPECT_EQ(navigazione(), primo);
    EXPECT_EQ(std::tuple(g_AzIpAddress, g_AzStatoAvanzamento), std::tuple(QString("A"), quint8(60)));
    EXPECT_EQ(testo("lblAziCodice"), "G2");
    c<QToolButton>("cmdNext")->click();
    EXPECT_EQ(titoloAzienda(), "Azienda Committente - 2 di 3");
    EXPECT_EQ(navigazione(), mezzo);
    EXPECT_EQ(g_AzIpAddress, "B");
    EXPECT_EQ(testo("lblAziCodice"), "G3");
    c<QToolButton>("cmdNext")->click();
    EXPECT_EQ(titoloAzienda(), "Azienda Committente - 3 di 3");
    EXPECT_EQ(navigazione(), ultimo);
    EXPECT_EQ(testo("lblAziDenom"), "Azienda C");
    c<QToolButton>("cmdPrevious")->click();
    EXPECT_EQ(navigazione(), mezzo);
    c<QToolButton>("cmdFirst")->click();
    EXPECT_EQ(g_AzIpAddress, "A");
    EXPECT_EQ(navigazione(), primo);
    c<QToolButton>("cmdLast")->click();
    EXPECT_EQ(g_AzIpAddress, "C");
    EXPECT_EQ(navigazione(), ultimo);
}

TEST_F(Sez1_Riconosciuto_P_CommittentiTest, OneCompanyLeavesTheNavigationOff) {
    preparaAttivita();
    aziende({"A"});
    riconosciutoSez1();
    sql("UPDATE AziendeCorsi SET AzCompDenominazione = 'Costruzioni Meccaniche Riunite del Nord Srl', "
        "ContribPubblico = 1234.5, ContribPrivato = 0.25 WHERE StatoAvanzamento = 60");
    apri();
    EXPECT_EQ(titoloAzienda(), "Azienda Committente - 1 di 1");
    EXPECT_EQ(navigazione(),
              QStringList({"off:imgPrimoD", "off:imgDietroD", "off:imgAvantiD", "off:imgUltimoD", "off:imgVaiD"}));
    EXPECT_EQ(testo("lblAziDenom"), "Costruzioni Meccaniche Riunite del ");  // 35 characters
    EXPECT_EQ(testo("lblAziCodFiscale"), "CFA");
    EXPECT_EQ(testo("lblNumAll18"), "4");
    EXPECT_EQ(c<QLineEdit>("txtNumAll40")->text(), "2");
    EXPECT_EQ(c<QLineEdit>("txtNumAll60")->text(), "3");
    EXPECT_EQ(testo("lblPercMinCof"), "20");
    EXPECT_EQ(testo("lblQPR_R"), "1234,50");
    EXPECT_EQ(testo("lblQCR_R"), "0,25");
    // The items of the activity are mapped for the companies: the empty
    // income co-financing stays empty.
    EXPECT_EQ(c<QLineEdit>("txtCofReddAll")->text(), "");
    // No period-60 declaration row: no rideterminato shares.
    EXPECT_EQ(testo("lblQuotaPubbMat_R"), "");
}

TEST_F(Sez1_Riconosciuto_P_CommittentiTest, WithoutSection1RiconosciutoOnlyTheConsuntivoHalfIsShown) {
    preparaAttivita();
    aziende({"A", "B"});
    apri();
    EXPECT_EQ(g_AzStatoAvanzamento, 40);
    EXPECT_EQ(titoloAzienda(), "Azienda Committente - 1 di 2");
    EXPECT_EQ(navigazione(),
              QStringList({"off:imgPrimoD", "off:imgDietroD", "off:imgAvantiD", "off:imgUltimoD", "off:imgVaiD"}));
    EXPECT_EQ(testo("lblAziCodice"), "");
    EXPECT_EQ(c<QLineEdit>("txtNumAll40")->text(), "2");
    EXPECT_EQ(righeGriglia("DbGridSpese60Attivita"), 0);
    EXPECT_EQ(righeGriglia("DBGridSpese60Committenti"), 0);
    EXPECT_FALSE(c("cmdIns_R_Att")->isEnabled());
    EXPECT_FALSE(c("cmdCancella")->isEnabled());
    EXPECT_FALSE(EsisteCampoTabella(QStringLiteral("*"), QStringLiteral("AziendeCorsi60_Provvi")));
}

TEST_F(Sez1_Riconosciuto_P_CommittentiTest, AnActivityWithoutCompaniesIsToldAndTheWindowCloses) {
    preparaAttivita();
    riconosciutoSez1();
    dialogs
        .expectMessage(
            "L'attività 5001 non ha aziende committenti a consuntivo: non ci sono dati di riconosciuto "
            "delle aziende committenti da gestire.")
        .withTitle("Sez. 1 - Dati Riconosciuto Certificato - Gestione Committenti");
    apri();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Sez1_Riconosciuto_P_Committenti::isLoaded());
}

TEST_F(Sez1_Riconosciuto_P_CommittentiTest, ATransmittedActivityIsToldOnceAndStaysReadOnly) {
    preparaAttivita();
    aziende({"A", "B"});
    riconosciutoSez1();
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 5001");
    dialogs
        .expectMessage(
            "Per l'attività selezionata è già stato stampato il mod. R/1 in definitivo.\r\nNon sarà "
            "pertanto possibile apportare alcuna modifica alla situazione di rendiconto già "
            "dichiarata/certificata")
        .withTitle("Rendiconto già trasmesso")
        .withIcon(kl::Icon::Information);
    Sez1_Riconosciuto_P_Committenti& w = apri();
    for (const char* nome : {"cmdIns_C", "CmdConfer", "cmdCompAut", "cmdCancella", "cmdIns_R_Att", "cmdCompAut_R_Att",
                             "cmdRicalcolo", "cmdIns_R_Azi", "txtNumAll60", "txtCofReddAll", "txtAltroCof",
                             "cmdRicPercMinCof", "cmdRicQuotPubbPriv", "cmdCalcImpRicon"})
        EXPECT_FALSE(c(nome)->isEnabled()) << nome;
    // The navigation stays usable; what the boxes hold is not stored.
    c<QLineEdit>("txtAltroCof")->setText("99");
    c<QToolButton>("cmdNext")->click();
    EXPECT_EQ(g_AzIpAddress, "B");
    EXPECT_EQ(number("SELECT Count(*) FROM AziendeCorsi60_Provvi WHERE AltroCof Is Not Null"), 0);
    // A later activation shows no message.
    w.activateWindow();
    QCoreApplication::processEvents();
}

// The percentage check and the shares' recalculation of the activity's
// frame are disabled by the window's design and never enabled: they have
// no action here. The recognised amounts' calculation beside them works.
TEST_F(Sez1_Riconosciuto_P_CommittentiTest, TheFramesCommandsWithoutActionStayDisabled) {
    preparaAttivita();
    aziende({"A", "B"});
    riconosciutoSez1();
    apri();
    EXPECT_FALSE(c("cmdRicPercMinCof")->isEnabled());
    EXPECT_FALSE(c("cmdRicQuotPubbPriv")->isEnabled());
    EXPECT_TRUE(c("cmdCalcImpRicon")->isEnabled());
}

TEST_F(Sez1_Riconosciuto_P_CommittentiTest, MovingStoresTheCoFinancingBoxesOfTheCompanyLeft) {
    preparaAttivita();
    aziende({"A", "B"});
    riconosciutoSez1();
    apri();
    c<QLineEdit>("txtCofReddAll")->setText("1.234,5");
    c<QLineEdit>("txtAltroCof")->setText("");
    c<QToolButton>("cmdNext")->click();
    EXPECT_EQ(rows("SELECT AzIpAddress, CofRedditoAllievi, AltroCof FROM AziendeCorsi60_Provvi"),
              QStringList({"A|1234,5|<null>", "B|<null>|<null>"}));
    c<QToolButton>("cmdPrevious")->click();
    EXPECT_EQ(c<QLineEdit>("txtCofReddAll")->text(), "1.234,50");
    // The final table is untouched until saved.
    EXPECT_EQ(number("SELECT Count(*) FROM AziendeCorsi WHERE CofRedditoAllievi = 1234.5"), 0);
}

TEST_F(Sez1_Riconosciuto_P_CommittentiTest, TheSixGridsAndTheirTotalsInEuroAndLire) {
    preparaAttivita();
    aziende({"A", "B"});
    riconosciutoSez1();
    consuntivoSalvato(100, 70, "A", "40", "Null");
    sql("INSERT INTO ConsuntiviAzienda (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, Cod_Spesa_M, "
        "IdCorsoPrincipale, TotaleSpesa) VALUES (5001, 'B', 1, 0, 51, 0, 5001, 2.5)");
    for (const char* valori : {"50, 0, 5001, 1234567.891", "51, 0, 5001, 9"})
        sql(QStringLiteral(
                "INSERT INTO RiconosciutiAttivita (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                "TotaleSpesa) VALUES (5001, %1)")
                .arg(QLatin1String(valori)));
    for (const char* valori :
         {"'A', 1, 0, 50, 0, 5001, 1000.5", "'A', 1, 0, 51, 0, 5001, 0.25", "'B', 1, 0, 50, 0, 5001, 3"})
        sql(QStringLiteral("INSERT INTO RiconosciutiAzienda (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, "
                           "Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, TotaleSpesa) VALUES (5001, %1)")
                .arg(QLatin1String(valori)));
    sql("INSERT INTO TblMaturatiParzialiAttivita (IdAttivita, Cod_Gruppo, Cod_Spesa, Cod_Gruppo_M, Cod_Spesa_M, "
        "Tot_Spesa) VALUES (5001, 40, 9, 50, 0, 1)");
    apri();
    // Activity: macro-item 51's group does not count in the totals.
    EXPECT_EQ(righeGriglia("DbGridSpese40Attivita"), 2);
    EXPECT_EQ(testo("lblTotSpese_CE"), "100,00");
    EXPECT_EQ(testo("lblTotSpese_C"), "193.627");
    EXPECT_EQ(testo("lblTotSpese_RE"), "1.234.567,89");
    EXPECT_TRUE(c("cmdIns_R_Att")->isEnabled());
    EXPECT_TRUE(c("cmdCancella")->isEnabled());
    // Only the description and the amount are shown.
    auto* griglia = c<QTableView>("DbGridSpese60Attivita");
    QStringList mostrate;
    for (int k = 0; k < griglia->model()->columnCount(); ++k)
        if (!griglia->isColumnHidden(k)) mostrate << griglia->model()->headerData(k, Qt::Horizontal).toString();
    EXPECT_EQ(mostrate, QStringList({"Descrizione", "Totale Spesa Euro"}));
    EXPECT_EQ(griglia->model()->index(0, 9).data().toString(), "1.234.567,89");
    // Rideterminato: no period-60 grid rows yet.
    EXPECT_EQ(testo("lblTotSpese_PE"), "0,00");
    EXPECT_EQ(testo("lblTotSpese_P"), "0");
    // Companies' summary: one row per company macro-item.
    EXPECT_EQ(cella("GrdSpese18Committenti", 0, 2), "E. 40,00");
    EXPECT_EQ(cella("GrdSpese18Committenti", 1, 2), "E. 2,50");
    EXPECT_EQ(cella("GrdSpese18Committenti", 0, 4), "E. 1.003,50");
    EXPECT_EQ(cella("GrdSpese18Committenti", 1, 4), "E. 0,25");
    EXPECT_EQ(cella("GrdSpese18Committenti", 0, 3), "E. 0,00");
    EXPECT_EQ(cella("GrdSpese18Committenti", 1, 3), "");
    EXPECT_EQ(testo("lblTotRideterminato"), "0,00");
    // Company A: every macro-item counts, without grouping.
    EXPECT_EQ(testo("lblTotSpeseAzi"), "40,00");
    EXPECT_EQ(testo("lblTotRiconosciuto"), "1000,75");
    c<QToolButton>("cmdNext")->click();
    EXPECT_EQ(testo("lblTotSpeseAzi"), "2,50");
    EXPECT_EQ(testo("lblTotRiconosciuto"), "3,00");
    // The lire labels the window never sets stay hidden.
    EXPECT_TRUE(c("lblTot_R")->isHidden());
    EXPECT_TRUE(c("lblTot_E_R")->isHidden());
}

TEST_F(Sez1_Riconosciuto_P_CommittentiTest, ClosingEmptiesTheRiconosciutoCopiesAndKeepsTheOthers) {
    preparaAttivita();
    aziende({"A", "B"});
    riconosciutoSez1();
    apri();
    EXPECT_GT(number("SELECT Count(*) FROM RiconosciutiAzienda_Provvi"), 0);
    EXPECT_GT(number("SELECT Count(*) FROM TblMaturatiParzialiAttivita"), 0);
    chiudi();
    for (const char* tabella : {"RiconosciutiAttivita_Provvi", "RiconosciutiAzienda_Provvi",
                                "TblMaturatiParzialiAttivita", "TblMaturatiParzialiAziende"})
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM ") + QLatin1String(tabella)), 0) << tabella;
    for (const char* tabella :
         {"ConsuntiviAttivita_Provvi", "ConsuntiviAzienda_Provvi", "AziendeCorsi40_Provvi", "AziendeCorsi60_Provvi"})
        EXPECT_GT(number(QStringLiteral("SELECT Count(*) FROM ") + QLatin1String(tabella)), 0) << tabella;
}

TEST(TotalLabelTest, FormatsWhateverNumberItIsGiven) {
    TotalLabel euro;
    euro.setFormato(QStringLiteral("###,###,##0.00"));
    TotalLabel lire;
    lire.setFormato(QStringLiteral("###,###,###,##0"));
    const struct {
        TotalLabel* etichetta;
        QString dato, mostrato;
    } casi[] = {{&lire, "193627", "193.627"},    {&lire, "193.627", "193.627"}, {&euro, "1234,5", "1.234,50"},
                {&euro, "1.234,50", "1.234,50"}, {&euro, "0", "0,00"},          {&euro, "abc", "abc"}};
    for (const auto& c : casi) {
        c.etichetta->setText(c.dato);
        EXPECT_EQ(c.etichetta->text(), c.mostrato) << c.dato.toStdString();
    }
    euro.setValue(100.5);
    EXPECT_EQ(euro.text(), "100,50");
}

}  // namespace

namespace {

// The approved private contribution (group 17) joins the companies'
// macro-items once their summary rows are listed: the totals by macro-item
// no longer match the rows, and are not written beside the wrong ones.
TEST_F(Sez1_Riconosciuto_P_CommittentiTest, ASummaryThatNoLongerMatchesItsRowsIsToldNotWritten) {
    preparaAttivita();
    voce(17, 0, "Null", "CONTRIBUTO");
    approvata(kAttivita, 17, 1, 0, 50);
    aziende({"A"});
    riconosciutoSez1();
    consuntivoSalvato(100, 70, "A", "40", "Null");
    dialogs
        .expectMessage(
            "Le macrovoci delle aziende committenti dell'attività 5001 non corrispondono alle righe del "
            "riepilogo: i totali per macrovoce non sono mostrati.")
        .withIcon(kl::Icon::Exclamation);
    apri();
    EXPECT_EQ(cella("GrdSpese18Committenti", 0, 2), "");
    EXPECT_FALSE(c("lbl17")->isHidden());
}

}  // namespace
