#include "../ClientCompanyRows.h"
#include "../StatementRows.h"
#include "Sez1ConsuntivoFixture.h"

#include "../ExclusiveHolder.h"
#include "calc/MaturatoGridTable.h"
#include "consuntivo/ApprovedLookups.h"
#include "consuntivo/RecognisedPlannedFigures.h"
#include "consuntivo/RecognisedQuoteShareSums.h"
#include "consuntivo/Sez1Activity.h"
#include "core/DirectiveYearRules.h"
#include "core/FieldProcedures.h"
#include "consuntivo/windows/ImputaCons.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "selection/windows/Sez1_SelCorso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>
#include <optional>
#include <functional>
#include <vector>

namespace {

using namespace kl::test::fixture;

const QString kPrincipaleRicon = QStringLiteral("CORSO PRINCIPALE");

// The section-1 window at riconosciuto on the principal course, whose
// consuntivo is reported; items counted by hours (code 13: euro parameter
// x hours) and no private group, so that the maturato rideterminato
// follows the hours typed.
class Sez1_ConsuntivoRiconosciutoTest : public Sez1ConsuntivoFixture {
protected:
    void SetUp() override {
        buildSez1();
        g_ModoSezione = QStringLiteral("RICONOSCIUTO");
        sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = '' WHERE IdAttivita = 1001");
        sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 13");
        sql("UPDATE Corsi_Spese_Approvate SET Euro = 1");
        // The closing declaration, whose maturato gives the macro-items.
        for (const char* voce : {"2, 1", "2, 2", "4, 1", "5, 1", "17, 1"})
            sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                               "Cod_Spesa, Val_Att, Ore) VALUES (1001, 2009, 99, %1, 1, 10)")
                    .arg(QLatin1String(voce)));
        sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, ContribPrivatoEuro) VALUES "
            "(1001, 0, 99, 1500)");
        // The saved consuntivo of the reported course.
        for (const char* riga : {"11, 1, 1936270, 1000", "12, 1, 193627, 100", "17, 1, Null, Null"})
            sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, Cod_Spesa_M, "
                               "Totale_Spesa, Totale_Spesa_Euro) VALUES (1001, 1001, %1)")
                    .arg(QLatin1String(riga)));
        // No flat-rate CIF recalculation made yet, nor chosen.
        sqlReceipts(
            "DELETE FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND AnnualitaCIF = '0000' AND "
            "IdAttivita = 1001");
        sqlReceipts("UPDATE ConvenzioneSceltaCIFAnnualita SET ForfaitCIF = 'N'");
    }
    // SQL on the receipts database, whose connection the window closes.
    void ricevute(const QString& istruzione) {
        ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
        sqlReceipts(istruzione);
        ChiudiConnessioneVX7310();
    }
    void TearDown() override {
        g_ModoSezione = QStringLiteral("CONSUNTIVO");
        g_RendicontoTrasmesso = false;
        g_Decentrato = QStringLiteral("M");
    }
    static QTabWidget* schede() { return c<QTabWidget>("SSTab1"); }
    // The work copy of the rideterminato maturato of an activity that the
    // window does not build for its kind.
    void maturatoRideterminato(int idAttivita) {
        sql(QStringLiteral("DELETE * FROM TabGrdMaturatoQR_Provvi WHERE IdAttivita = %1").arg(idAttivita));
        sql(QStringLiteral("INSERT INTO TabGrdMaturatoQR_Provvi (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, "
                           "Cod_Spesa, Descr_Breve, Tot_Spesa) VALUES (%1, 60, 0, 2, 1, 'Docenti', 100)")
                .arg(idAttivita));
    }
    // Every rideterminato row of the course given its value and hours.
    void rideterminatoCompleto() { sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 1, Ore = 10"); }
    QStringList rideterminato() {
        return righeTesto(
            QStringLiteral("SELECT Cod_Gruppo, Cod_Spesa, Val_Att, Ore FROM Val_Att_e_Ore_Provvi WHERE "
                           "AnnoSolare = 0 AND Quadrimestre = 60 ORDER BY Cod_Gruppo, Cod_Spesa"));
    }
};

// A reported course not yet recognised: the riconosciuto built from its
// macro-items, the euro column whatever the currency, the rideterminato
// tab current, the switch locked; the "P" layout shows the hour split; a
// withdrawn course hides every tab.
TEST_F(Sez1_ConsuntivoRiconosciutoTest, TheLoadingByProfile) {
    g_Valuta = QStringLiteral("LIRE");
    Sez1_Consuntivo& w = apri(kCorso, kPrincipaleRicon);
    EXPECT_FALSE(c("chkNonRendicontato")->isEnabled());
    EXPECT_EQ(schede()->currentIndex(), 2);
    EXPECT_TRUE(c<QTableView>("GridSpese_R")->isColumnHidden(9));
    EXPECT_FALSE(c<QTableView>("GridSpese_R")->isColumnHidden(10));
    EXPECT_EQ(righeTesto("SELECT IdAttivita, Cod_Gruppo_M, Totale_Spesa_Euro FROM Riconosciuti_Provvi ORDER BY "
                         "Cod_Gruppo_M"),
              (QStringList{"1001|11|<null>", "1001|12|<null>", "1001|17|<null>"}));
    EXPECT_FALSE(w.datiPresenti());
    EXPECT_FALSE(c("cmdCancella")->isEnabled());
    EXPECT_TRUE(c("frameSuddivisioneOre60")->isHidden());
    EXPECT_TRUE(c("cmdAziComm")->isHidden());
    const bool forfait = !c("lblNotaForfait")->isHidden();
    EXPECT_EQ(testo("lblImportoAmmissibile"),
              forfait ? "(Importo Ammissibile su Quote ParteCosti Diretti)" : "(Importo Ammissibile)");
    EXPECT_EQ(rideterminato(),
              (QStringList{"2|1|<null>|<null>", "2|2|<null>|<null>", "4|1|<null>|<null>", "5|1|<null>|<null>"}))
        << "the approved items, none of group 17";
    chiudi();

    g_Decentrato = QStringLiteral("P");
    apri(kCorso, kPrincipaleRicon);
    EXPECT_FALSE(c("frameSuddivisioneOre60")->isHidden());
    chiudi();

    g_Decentrato = QStringLiteral("M");
    sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1001");
    apri(kCorso, kPrincipaleRicon);
    for (int scheda = 0; scheda < 4; ++scheda) EXPECT_FALSE(schede()->isTabVisible(scheda)) << scheda;
    EXPECT_TRUE(c("Frame4")->isHidden());
}

// The riconosciuto tab opens on a complete rideterminato only; the
// rideterminato tab disabled opens it without a check.
TEST_F(Sez1_ConsuntivoRiconosciutoTest, TheTabGating) {
    Sez1_Consuntivo& w = apri(kCorso, kPrincipaleRicon);
    EXPECT_TRUE(w.schedaAbilitata(2));
    EXPECT_FALSE(w.schedaAbilitata(3)) << "values and hours missing";
    EXPECT_TRUE(c<QTableWidget>("GrdMaturatoQR")->rowCount() == 0);
    EXPECT_TRUE(testo("lblTot_E_R_60").isEmpty());

    rideterminatoCompleto();
    w.AggiornaSchedaRideterminato();
    EXPECT_TRUE(w.schedaAbilitata(3));
    EXPECT_EQ(c<QTableWidget>("GrdMaturatoQR")->rowCount(), 4);

    struct Caso {
        const char* nome;
        const char* sql;
        bool parametroVisibile;
        const char* parametro;
        bool atteso;
    };
    for (const Caso& caso :
         {Caso{"complete", nullptr, false, "", true},
          Caso{"one Null hours", "UPDATE Val_Att_e_Ore_Provvi SET Ore = Null WHERE Cod_Gruppo = 5", false, "", false},
          Caso{"parameter hidden and empty", nullptr, false, "", true},
          Caso{"parameter shown and empty", nullptr, true, "", false},
          Caso{"parameter shown and typed", nullptr, true, "3", true}}) {
        SCOPED_TRACE(caso.nome);
        rideterminatoCompleto();
        if (caso.sql) sql(QString::fromLatin1(caso.sql));
        c("txtNumAllContPrivRicon")->setVisible(caso.parametroVisibile);
        c<QLineEdit>("txtNumAllContPrivRicon")->setText(QString::fromLatin1(caso.parametro));
        w.AbilitaSchedaRideterminato();
        EXPECT_EQ(w.schedaAbilitata(3), caso.atteso);
    }
    sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = Null");
    w.abilitaScheda(2, false);
    w.AbilitaSchedaRideterminato();
    EXPECT_TRUE(w.schedaAbilitata(3)) << "the rideterminato tab disabled";
    dialogs.verify();
}

// Choosing the riconosciuto tab tells the values missing, then those
// beyond the approval; the tab change goes on.
TEST_F(Sez1_ConsuntivoRiconosciutoTest, TheNoticesOfTheTabChange) {
    apri(kCorso, kPrincipaleRicon);
    sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 0, Ore = 400 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
    sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 0, Ore = 201 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
    dialogs.expectMessage("Uno piu' valori non sono stati specificati nella sezione 'Rideterminato'.")
        .withTitle("Dati mancanti");
    dialogs.expectMessage(
        "Uno o piu' valori specificati nella sezione 'Rideterminato' eccedono quelli previsti ad "
        "istruttoria.\r\nSpesa 2-2 Allievi istruttoria: 0 Allievi riconosciuti: 0 Ore istruttoria: "
        "200 Ore riconosciute: 201\r\n");
    schede()->setCurrentIndex(3);
    dialogs.verify();
    EXPECT_EQ(schede()->currentIndex(), 3);
}

// A flat-rate CIF activity with no riconosciuto saved is reminded, on the
// riconosciuto tab, that its amounts are the direct costs only.
TEST_F(Sez1_ConsuntivoRiconosciutoTest, TheDirectCostsReminderOfAFlatRateActivity) {
    ricevute("UPDATE ConvenzioneSceltaCIFAnnualita SET ForfaitCIF = 'S'");
    Sez1_Consuntivo& w = apri(kCorso, kPrincipaleRicon);
    rideterminatoCompleto();
    w.abilitaScheda(3, true);
    c<QPushButton>("cmdCancella")->setEnabled(false);
    dialogs.expectMessage("Si ricorda che gli importi inseriti devono rappresentare la sola quota di costi diretti.")
        .withTitle("Costi Diretti")
        .withIcon(kl::Icon::Information);
    dialogs.expectMessageContaining("eccedono quelli previsti ad istruttoria");
    schede()->setCurrentIndex(3);
    dialogs.verify();
    // With recognised data saved (the deletion possible) only the
    // rideterminato's own notice.
    schede()->setCurrentIndex(0);
    c<QPushButton>("cmdCancella")->setEnabled(true);
    dialogs.expectMessageContaining("eccedono quelli previsti ad istruttoria");
    schede()->setCurrentIndex(3);
    dialogs.verify();
}

// The rideterminato entry: no row chosen is refused; the values typed in
// the dialog reach the row and the maturato rideterminato follows.
TEST_F(Sez1_ConsuntivoRiconosciutoTest, TheRideterminatoEntry) {
    apri(kCorso, kPrincipaleRicon);
    rideterminatoCompleto();
    sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = Null WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
    // The item's columns have no heading, as in the older window.
    for (int colonna : {11, 13, 14})
        EXPECT_EQ(c<QTableView>("dbGridSpese_60")->model()->headerData(colonna, Qt::Horizontal).toString().trimmed(),
                  "")
            << colonna;
    // The grid comes up on its first row: the entry opens on it.
    whenModal([] {
        ImputaCons& d = ImputaCons::instance();
        d.control<QLineEdit>(QStringLiteral("txtValAtt"))->setText(QStringLiteral("4"));
        d.control<QLineEdit>(QStringLiteral("txtOre"))->setText(QStringLiteral("400"));
        d.control<QPushButton>(QStringLiteral("CmdConfer"))->click();
        if (ImputaCons::isLoaded()) d.unload();
    });
    c<QPushButton>("cmdIns_60")->click();
    EXPECT_EQ(g_conferma, "CONFERMA");
    EXPECT_EQ(rideterminato().first(), "2|1|4|400");
    EXPECT_EQ(c<QTableView>("dbGridSpese_60")->currentIndex().row(), 0) << "the grid back on the edited item";
    // 400 + 10 + 10 + 10 hours at 1 euro.
    EXPECT_EQ(testo("lblTot_E_R_60"), "430,00");
    ASSERT_EQ(c<QTableWidget>("GrdMaturatoQR")->rowCount(), 4);
    EXPECT_EQ(c<QTableWidget>("GrdMaturatoQR")->item(0, 6)->text(), "E. 400,00");
    EXPECT_TRUE(Sez1_Consuntivo::instance().schedaAbilitata(3));
}

// The preloads: refused once the report is transmitted, then while the
// flat-rate recalculation is made (its undo shown and enabled); asked
// otherwise, and on Yes the approval or the closing declaration replaces
// the rideterminato.
TEST_F(Sez1_ConsuntivoRiconosciutoTest, ThePreloadsOfTheRideterminato) {
    sql("UPDATE Val_Att_e_Ore SET Val_Att = 12, Ore = 380 WHERE IdAttivita = 1001 AND Quadrimestre = 99 AND "
        "Cod_Gruppo = 2 AND Cod_Spesa = 1");
    apri(kCorso, kPrincipaleRicon);
    auto* annulla = c<QPushButton>("cmdRicalcolaCIFannulla");
    annulla->setVisible(true);
    annulla->setEnabled(true);
    g_RendicontoTrasmesso = true;
    dialogs.expectMessage("E' stato trasmesso il rendiconto, opzione non disponibile");
    c<QPushButton>("cmdCopia18")->click();
    g_RendicontoTrasmesso = false;
    dialogs.expectMessage("E' già stato effettuato il ricalcolo CIF, opzione non disponibile.");
    c<QPushButton>("cmdCopiaDPS99")->click();
    dialogs.verify();

    annulla->setEnabled(false);
    dialogs
        .expectMessage(
            "Confermando questa operazione verranno precaricati nella griglia i valori approvati ad "
            "istruttoria. Procedere?")
        .withTitle("Dati da Istruttoria")
        .answer(kl::Answer::Yes);
    c<QPushButton>("cmdCopia18")->click();
    dialogs.verify();
    EXPECT_EQ(rideterminato(), (QStringList{"2|1|0|400", "2|2|0|200", "4|1|15|600", "5|1|0|0", "17|1|0|0"}));
    EXPECT_FALSE(testo("lblTot_E_R_60").isEmpty()) << "the maturato rideterminato follows";

    dialogs
        .expectMessage(
            "Confermando questa operazione verranno precaricati nella griglia i valori inseriti nella "
            "Dichirazione di spesa di chiusura. Procedere?")
        .answer(kl::Answer::No);
    c<QPushButton>("cmdCopiaDPS99")->click();
    EXPECT_EQ(rideterminato().size(), 5) << "No leaves the rows";
    dialogs.expectMessageContaining("Dichirazione di spesa di chiusura").answer(kl::Answer::Yes);
    c<QPushButton>("cmdCopiaDPS99")->click();
    dialogs.verify();
    EXPECT_EQ(rideterminato(), (QStringList{"2|1|12|380", "2|2|1|10", "4|1|1|10", "5|1|1|10", "17|1|1|10"}));
}

// The flat-rate CIF commands follow the share in the receipts database
// and lock the riconosciuto's editing while it exists; the confirmation
// checks the rideterminato first; the undo removes the share and puts the
// earlier amounts back.
TEST_F(Sez1_ConsuntivoRiconosciutoTest, TheFlatRateCifCommands) {
    ricevute("UPDATE ConvenzioneSceltaCIFAnnualita SET ForfaitCIF = 'S'");
    apri(kCorso, kPrincipaleRicon);
    EXPECT_FALSE(c("lblRcicalcoloCIF")->isHidden());
    EXPECT_TRUE(abilitato("cmdRicalcolaCIFconferma"));
    EXPECT_FALSE(abilitato("cmdRicalcolaCIFannulla"));
    EXPECT_TRUE(abilitato("cmdIns_60"));
    // The riconosciuto tab stays closed on an incomplete rideterminato:
    // opened here to reach the command.
    Sez1_Consuntivo::instance().abilitaScheda(3, true);
    dialogs.expectMessage("Uno piu' valori non sono stati specificati nella sezione 'Rideterminato'.")
        .withTitle("Dati mancanti");
    c<QPushButton>("cmdRicalcolaCIFconferma")->click();
    dialogs.verify();
    chiudi();

    ricevute(
        "INSERT INTO GiustifCorsi (GrupOpe, Operatore, IdAttivita, ProgrGiustificativo, AnnualitaCIF, "
        "CodVoceSpesa, CodSottoVoceSpesa, RiconosciutoQuotaParte) VALUES ('A', 417, 1001, '000000', '0000', "
        "'e', 31, 200)");
    Sez1_Consuntivo& w = apri(kCorso, kPrincipaleRicon);
    EXPECT_FALSE(abilitato("cmdRicalcolaCIFconferma"));
    EXPECT_TRUE(abilitato("cmdRicalcolaCIFannulla"));
    for (const char* nome : {"cmdIns_60", "txtNumAllContPrivRicon", "cmdCopia_R", "cmdIns_R"})
        EXPECT_FALSE(abilitato(nome)) << nome;
    sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_EuroOriginale = 100, Totale_Spesa_Euro = 120 WHERE "
        "Cod_Gruppo_M = 11");
    w.abilitaScheda(3, true);
    c<QPushButton>("cmdRicalcolaCIFannulla")->click();
    EXPECT_EQ(righeTesto("SELECT Totale_Spesa, Totale_Spesa_Euro FROM Riconosciuti_Provvi WHERE Cod_Gruppo_M = 11"),
              QStringList{"193627|100"});
    EXPECT_EQ(testo("lblTot_E_R"), "100,00");
    EXPECT_TRUE(abilitato("cmdRicalcolaCIFconferma"));
    EXPECT_FALSE(abilitato("cmdRicalcolaCIFannulla"));
    EXPECT_TRUE(abilitato("cmdIns_60"));
    (void)w;
    dialogs.verify();
}

// The riconosciuto copied from the saved consuntivo, refused for a module
// of a type-82 project.
TEST_F(Sez1_ConsuntivoRiconosciutoTest, TheCopyFromTheConsuntivo) {
    apri(kCorso, kPrincipaleRicon).abilitaScheda(3, true);
    c<QPushButton>("cmdCopia_R")->click();
    EXPECT_EQ(righeTesto("SELECT Cod_Gruppo_M, Totale_Spesa_Euro FROM Riconosciuti_Provvi WHERE Cod_Gruppo_M = 11"),
              QStringList{"11|1000"});
    EXPECT_EQ(testo("lblTot_E_R"), "1.100,00");
    g_TipologiaCorso = QStringLiteral("MODULOtipo82");
    dialogs.expectMessage("Funzione non disponibile per questa tipologia di attività.");
    c<QPushButton>("cmdCopia_R")->click();
    dialogs.verify();
}

// The two trainee parameters of the private contribution (counting code
// 14): shown with the riconosciuto, each written to the row of its work
// copy that the loading reads back.
TEST_F(Sez1_ConsuntivoRiconosciutoTest, TheTwoTraineeParameters) {
    sql("UPDATE Corsi SET ConteggioContrPrivato = 14 WHERE IdAttivita = 1001");
    sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S' WHERE Cod_Gruppo = 17");
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 10 WHERE IdAttivita = 1001 AND Cod_Gruppo = 17");
    sql("UPDATE Consuntivi SET NumAllievi = 0 WHERE Cod_Gruppo_M = 17");
    Sez1_Consuntivo& w = apri(kCorso, kPrincipaleRicon);
    for (const char* casella : {"txtNumAllContPriv", "txtNumAllContPrivRicon"}) {
        EXPECT_FALSE(c(casella)->isHidden()) << casella;
        EXPECT_EQ(testo(casella), "0") << casella;
    }
    scriviEdEsci("txtNumAllContPriv", QStringLiteral("4"));
    // The recognised private row follows the trainees (17-1 by trainees is
    // told as an anomaly of the counting code).
    dialogs.expectMessageContaining("Il codice conteggio del Contributo Privato per la spesa 17-1");
    scriviEdEsci("txtNumAllContPrivRicon", QStringLiteral("7"));
    dialogs.verify();
    EXPECT_EQ(righeTesto("SELECT Cod_Gruppo_M, NumAllievi FROM Consuntivi_Provvi WHERE NumAllievi IS NOT NULL"),
              QStringList{"17|4"});
    EXPECT_EQ(righeTesto("SELECT Cod_Gruppo_M, NumAllievi FROM Riconosciuti_Provvi WHERE NumAllievi IS NOT NULL"),
              QStringList{"17|7"});
    c<QLineEdit>("txtNumAllContPriv")->clear();
    c<QLineEdit>("txtNumAllContPrivRicon")->clear();
    w.AggiornaGrigliaSpeseRiconosciuto();
    EXPECT_EQ(testo("txtNumAllContPriv"), "4");
    EXPECT_EQ(testo("txtNumAllContPrivRicon"), "7");
}

}  // namespace

namespace {

// The DEBUG correction of the trainee-expense shares walks the dossier's
// courses: the window stays on its own activity.
TEST_F(Sez1_ConsuntivoRiconosciutoTest, TheDebugCorrectionKeepsTheWindowsActivity) {
    apri(kCorso, kPrincipaleRicon);
    dialogs
        .expectMessage(
            "Confermi l'aggiornamento automatico dell'importo riconosciuto delle quote parte Spese "
            "Allievi?")
        .withTitle("Aggiornamento automatico importo riconosciuto Spese Allievi.")
        .answer(kl::Answer::Yes);
    dialogs.expectMessage("RiduciImportoRiconosciutoQQPPredditoAllievi eseguito");
    c<QPushButton>("cmdCorreggiQQPPspeseAllievi")->click();
    dialogs.verify();
    EXPECT_EQ(g_IdAttivita, kCorso);
}

}  // namespace

namespace {

// A course merged into another under directive 13 is a module of an
// apprenticeship: no rideterminato of its own, the riconosciuto tab
// current, its expenses with the principal course.
TEST_F(Sez1_ConsuntivoRiconosciutoTest, AMergedCourseOfDirective13IsAnApprenticeshipModule) {
    sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = '' WHERE IdAttivita = 1002");
    // Directive 13 as the fixture's directive.
    sql("SELECT * INTO Direttiva13 FROM Direttiva");
    sql("UPDATE Direttiva13 SET CodDiret = 13");
    sql("INSERT INTO Direttiva SELECT * FROM Direttiva13");
    for (const char* istruzione : {"SELECT * INTO Direttiva13 FROM Direttiva", "UPDATE Direttiva13 SET CodDiret = 13",
                                   "INSERT INTO Direttiva SELECT * FROM Direttiva13"})
        ricevute(QString::fromLatin1(istruzione));
    g_CodDiret = 13;
    Sez1_Consuntivo& w = apri(kCorsoAccorpato, QStringLiteral("CORSO ACCORPATO"));
    EXPECT_EQ(g_TipologiaCorso, "MODULO APPRENDISTATO");
    EXPECT_FALSE(w.schedaAbilitata(2));
    EXPECT_TRUE(c("frameSpeseRiconosciute")->isHidden());
    EXPECT_EQ(schede()->currentIndex(), 3);
    EXPECT_TRUE(c("FrameSpese_R")->isHidden());
    g_CodDiret = kCodDiret;
}

}  // namespace

namespace {

// A riconosciuto not yet compiled of a dossier without its final-report
// row ends the program.
TEST_F(Sez1_ConsuntivoRiconosciutoTest, AMissingFinalReportRowEndsTheProgram) {
    sql("DELETE * FROM Rendiconti");
    dialogs
        .expectMessage(
            "ANOMALIA: record di rendiconto non trovato. Contattare il servizio di assistenza V.M.T. "
            "riportando questo messaggio")
        .withTitle("Impostazione Criteri di Rendiconto")
        .withIcon(kl::Icon::Critical);
    g_IdAttivita = kCorso;
    g_TipologiaCorso = kPrincipaleRicon;
    EXPECT_THROW(Sez1_Consuntivo::instance().showModeless(), kl::ProgramEnded);
    chiudi();
}

// The riconosciuto saved into the course row: the recognised figures,
// certified as the checks left it, entered by hand; the consuntivo state
// untouched.
TEST_F(Sez1_ConsuntivoRiconosciutoTest, TheRecognisedCourseRow) {
    const auto riga = [] {
        return righeTesto(
                   "SELECT Rendicontato, RendicontoTrasmesso, RiconOre, RiconOreTeoria, RiconAllM, RiconAllF, "
                   "RiconVA, Certificato, RiconosciutoAutomatico, AllieviRendicontabili, CausaleSoppressione "
                   "FROM Corsi WHERE IdAttivita = 1001")
            .value(0);
    };
    Sez1_Consuntivo& w = apri(kCorso, kPrincipaleRicon);
    sql("UPDATE Corsi SET RendicontoTrasmesso = True, RiconOreTeoria = 100, RiconosciutoAutomatico = 'S', "
        "CausaleSoppressione = '105' WHERE IdAttivita = 1001");
    for (const auto& [nome, valore] : {std::pair{"txtDurata_R", "580"}, std::pair{"txtAllM_R", "7"},
                                       std::pair{"txtAllF_R", ""}, std::pair{"txtVA_R", "11"}})
        c<QLineEdit>(nome)->setText(QString::fromLatin1(valore));
    w.SalvaDatiRiconosciuto();
    EXPECT_EQ(riga(), "S|-1|580|100|7|0|11|S|N|0|<null>");
    chiudi();

    // Withdrawn under a directive with client companies: the recognised
    // figures emptied, certified, the companies' recognised split marked
    // done with their rows untouched.
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql("UPDATE Corsi SET CommittentiGestitiRicon = 'N', RendicontoTrasmesso = False WHERE IdAttivita = 1001");
    sql(consuntivo_test::companyInsert(kCorso, "10.0.0.1", 7, 60, QStringLiteral("5")));
    Sez1_Consuntivo& ritirata = apri(kCorso, kPrincipaleRicon);
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1001");
    c<QCheckBox>("chkNonRendicontato")->setChecked(true);
    c<QComboBox>("cmbCausaleSoppr")->addItem(QStringLiteral("110   Mancato avvio"));
    c<QComboBox>("cmbCausaleSoppr")->setCurrentIndex(c<QComboBox>("cmbCausaleSoppr")->count() - 1);
    for (const auto& [nome, valore] :
         {std::pair{"txtDataSopprGG", "10"}, std::pair{"txtDataSopprMM", "03"}, std::pair{"txtDataSopprAA", "2009"}})
        c<QLineEdit>(nome)->setText(QString::fromLatin1(valore));
    ritirata.SalvaDatiRiconosciuto();
    EXPECT_EQ(riga(), "S|-1|<null>|<null>|<null>|<null>|<null>|S|N|0|110");
    EXPECT_EQ(righeTesto("SELECT CommittentiGestitiRicon FROM Corsi WHERE IdAttivita = 1001"), QStringList{"S"});
    EXPECT_EQ(righeTesto("SELECT NumAllievi FROM AziendeCorsi"), QStringList{"5"});
    chiudi();
}

// The first stages of the riconosciuto checks on the principal course with
// a complete rideterminato: each case changes the boxes of a passing
// statement and gets its message, focus and the riconosciuto tab.
TEST_F(Sez1_ConsuntivoRiconosciutoTest, TheChecksByKindOfAPrincipalCourse) {
    Sez1_Consuntivo& w = apri(kCorso, kPrincipaleRicon);
    // Within the approval, so that entering the riconosciuto tab tells
    // nothing.
    sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 0, Ore = 0");
    w.AggiornaSchedaRideterminato();
    ASSERT_TRUE(w.schedaAbilitata(3));
    const qint16 ore = OrePreviste(kCorso);
    const auto scrivi = [](const char* nome, const QString& valore) { c<QLineEdit>(nome)->setText(valore); };
    const auto passa = [&] {
        c<QCheckBox>("chkNonRendicontato")->setChecked(false);
        scrivi("txtDurata_R", QString::number(ore));
        scrivi("txtAllM_R", "5");
        scrivi("txtAllF_R", "5");
        scrivi("txtAllTot_R", "10");
        scrivi("txtVA_R", "10");
        c<QLabel>("lblTot_E_R")->setText("0,00");
        w.abilitaScheda(3, true);
        sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 0");
        sql("DELETE * FROM TblMaturati");
    };
    struct Caso {
        const char* nome;
        std::function<void()> modifica;
        QString messaggio;
        const char* fuoco;
        const char* titolo = "Verifica Dati";
    };
    const Caso casi[] = {
        {"passing", [] {}, {}, nullptr},
        {"no duration", [&] { scrivi("txtDurata_R", ""); }, "Indicare la durata a RICONOSCIUTO dell'attività formativa",
         "txtDurata_R"},
        {"one hour above the planned", [&] { scrivi("txtDurata_R", QString::number(ore + 1)); },
         QStringLiteral("La durata a RICONOSCIUTO non può superare la durata prevista a PREVENTIVO (%1).").arg(ore),
         "txtDurata_R"},
        {"no trainees", [&] { scrivi("txtAllTot_R", ""); }, "Indicare il numero di allievi a RICONOSCIUTO",
         "txtAllM_R"},
        {"no expected value", [&] { scrivi("txtVA_R", ""); }, "Indicare il Valore Atteso a riconosciuto", "txtVA_R"},
        {"a recognised amount missing",
         [&] { sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = Null WHERE Cod_Gruppo_M = 12"); },
         "Uno o più Totali di Spesa non sono stati indicati nella sezione 'Spese' a RICONOSCIUTO.", nullptr},
        {"above the approved total with the riconosciuto tab closed",
         [&] {
             w.abilitaScheda(3, false);
             c<QLabel>("lblTot_E_R")->setText("999.999.999,00");
         },
         QStringLiteral("Il totale delle spese a riconosciuto non può superare il totale delle spese approvate (E.") +
             kl::Format(kl::Variant(TotaleApprovatoCalcolo(kCorso)), QStringLiteral("##,##0.00")) +
             QStringLiteral(")."),
         nullptr},
        {"above the approved total with the riconosciuto tab open",
         [&] { c<QLabel>("lblTot_E_R")->setText("999.999.999,00"); },
         {},
         nullptr},
        {"a flat-rate recalculation pending",
         [&] {
             c("cmdRicalcolaCIFconferma")->setVisible(true);
             c("cmdRicalcolaCIFconferma")->setEnabled(true);
         },
         "L'attività selezionata prevede il ricalcolo dei CIF a forfait.\r\nTale operazione non è stata eseguita.",
         nullptr, "Dati non completi"},
        {"withdrawn without a cause",
         [&] {
             c<QCheckBox>("chkNonRendicontato")->setChecked(true);
             c<QComboBox>("cmbCausaleSoppr")->setCurrentIndex(0);
         },
         "Indicare la causale soppressione", "cmbCausaleSoppr"},
        {"withdrawn on 31/02/2009",
         [&] {
             c<QCheckBox>("chkNonRendicontato")->setChecked(true);
             c<QComboBox>("cmbCausaleSoppr")->addItem(QStringLiteral("110   Mancato avvio"));
             c<QComboBox>("cmbCausaleSoppr")->setCurrentIndex(c<QComboBox>("cmbCausaleSoppr")->count() - 1);
             scrivi("txtDataSopprGG", "31");
             scrivi("txtDataSopprMM", "02");
             scrivi("txtDataSopprAA", "2009");
         },
         "Indicare una data di soppressione valida", "txtDataSopprGG"},
        {"no maturato rideterminato", [&] { sql("DELETE * FROM TabGrdMaturatoQR_Provvi"); },
         "Non è possibile effettuare il calcolo degli importi Rideterminati a Riconosciuto.\r\nVerificare la "
         "coerenza e la completezza dei dati inseriti.",
         nullptr, "Dati non completi"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        passa();
        c("cmdRicalcolaCIFconferma")->setVisible(false);
        caso.modifica();
        schede()->setCurrentIndex(0);
        if (!caso.messaggio.isEmpty())
            dialogs.expectMessage(caso.messaggio).withTitle(QString::fromLatin1(caso.titolo));
        EXPECT_EQ(w.controlliRiconosciutoPerTipologia(), caso.messaggio.isEmpty());
        dialogs.verify();
        if (caso.fuoco) {
            EXPECT_EQ(w.focusWidget(), c(caso.fuoco));
        }
        const bool soppressione = QByteArray(caso.nome).startsWith("withdrawn");
        const bool incompleto = QByteArray(caso.titolo) == "Dati non completi";
        if (!caso.messaggio.isEmpty() && !soppressione && !incompleto) {
            EXPECT_EQ(schede()->currentIndex(), 3);
        }
    }
    chiudi();
}

// The checks by kind of a merged course and of a handicap intervention:
// the merged course compares its duration and its trainees with the
// planned ones and asks no expected value nor amounts; the intervention
// needs its parent course recognised, at most three trainees within the
// planned expected value, and the approved total only when it recognises
// more trainees than the header plans; its duration is not compared.
TEST_F(Sez1_ConsuntivoRiconosciutoTest, TheChecksByKindOfAMergedCourseAndAnIntervention) {
    sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = '' WHERE IdAttivita IN (1002, 1003)");
    // Planned expected value 2: the largest trainee value among the items
    // counting towards the hours.
    sql("UPDATE Centri_di_Costo_Spese SET Concorre_Valore_Atteso = 'S', Concorre_Totale_Ore = 'S'");
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 2 WHERE IdAttivita IN (1002, 1003)");
    const QString accorpato = QStringLiteral("CORSO ACCORPATO");
    const QString handicap = QStringLiteral("INTERVENTO HANDICAP");
    const auto scrivi = [](const char* nome, const QString& valore) { c<QLineEdit>(nome)->setText(valore); };
    const QString oltreApprovato =
        QStringLiteral("Il totale delle spese a riconosciuto non può superare il totale delle spese approvate (E.") +
        kl::Format(kl::Variant(TotaleApprovatoCalcolo(kIntervento)), QStringLiteral("##,##0.00")) +
        QStringLiteral(").");
    const QString troppi = QStringLiteral(
        "Il numero degli Allievi a RICONOSCIUTO non può superare il numero di allievi a PREVENTIVO (2).");
    const QString padre = QStringLiteral(
        "Per poter certificare un intervento handicap non soppresso, occorre che anche il corso in cui si realizza "
        "l'integrazione risulti certificato non soppresso.\r\nUscire dall'attuale finestra, certificare non "
        "soppresso il corso 'padre' dell'intervento, poi l'intervento stesso.");
    struct Caso {
        const char* nome;
        int attivita;
        const QString& tipologia;
        std::function<void()> modifica;
        QString messaggio;
        const char* fuoco;
    };
    const Caso casi[] = {
        {"merged: passing without expected value nor amounts",
         kCorsoAccorpato,
         accorpato,
         [&] {
             scrivi("txtVA_R", "");
             sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = Null");
         },
         {},
         nullptr},
        {"merged: no duration", kCorsoAccorpato, accorpato, [&] { scrivi("txtDurata_R", ""); },
         "Indicare la durata a RICONOSCIUTO dell'attività formativa", "txtDurata_R"},
        {"merged: one hour above the planned", kCorsoAccorpato, accorpato,
         [&] { scrivi("txtDurata_R", QString::number(OrePreviste(kCorsoAccorpato) + 1)); },
         QStringLiteral("La durata a RICONOSCIUTO non può superare la durata prevista a PREVENTIVO (%1).")
             .arg(OrePreviste(kCorsoAccorpato)),
         "txtDurata_R"},
        {"merged: no female trainees", kCorsoAccorpato, accorpato, [&] { scrivi("txtAllF_R", ""); },
         "Indicare il numero di allievi Femmine a RICONOSCIUTO", "txtAllF_R"},
        {"merged: no trainees", kCorsoAccorpato, accorpato, [&] { scrivi("txtAllTot_R", ""); },
         "Indicare il numero di allievi a RICONOSCIUTO", "txtAllM_R"},
        {"merged: one trainee above the planned", kCorsoAccorpato, accorpato, [&] { scrivi("txtAllTot_R", "3"); },
         troppi, "txtAllTot_R"},
        {"intervention: passing, its duration not compared",
         kIntervento,
         handicap,
         [&] { scrivi("txtDurata_R", "9999"); },
         {},
         nullptr},
        {"intervention: the parent course not recognised", kIntervento, handicap,
         [&] { sql("DELETE * FROM Riconosciuti WHERE IdAttivita = 1001"); }, padre, "CmdAnnul"},
        {"intervention: no trainees", kIntervento, handicap, [&] { scrivi("txtAllTot_R", ""); },
         "Indicare il numero di allievi a RICONOSCIUTO", "txtAllM_R"},
        {"intervention: four trainees within the planned", kIntervento, handicap,
         [&] {
             sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 9 WHERE IdAttivita = 1003");
             scrivi("txtAllTot_R", "4");
         },
         "Per un intervento handicap non è possibile indicare più di 3 allievi a consuntivo", "txtAllTot_R"},
        {"intervention: three trainees above the planned", kIntervento, handicap, [&] { scrivi("txtAllTot_R", "3"); },
         troppi, "txtAllTot_R"},
        {"intervention: no expected value", kIntervento, handicap, [&] { scrivi("txtVA_R", ""); },
         "Indicare il Valore Atteso a riconosciuto", "txtVA_R"},
        {"intervention: a recognised amount missing", kIntervento, handicap,
         [&] {
             sql("DELETE * FROM Riconosciuti_Provvi WHERE IdAttivita = 1003 AND Cod_Gruppo_M = 11");
             sql("INSERT INTO Riconosciuti_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (1003, 11, 1)");
         },
         "Uno o più Totali di Spesa non sono stati indicati nella sezione 'Spese' a RICONOSCIUTO.", nullptr},
        {"intervention: above the approved total, trainees within the header",
         kIntervento,
         handicap,
         [&] { c<QLabel>("lblTot_E_R")->setText("999.999.999,00"); },
         {},
         nullptr},
        {"intervention: above the approved total, trainees beyond the header", kIntervento, handicap,
         [&] {
             scrivi("txtTotAll_P", "1");
             c<QLabel>("lblTot_E_R")->setText("999.999.999,00");
         },
         oltreApprovato, nullptr},
    };
    for (const char* t : {"TabGrdMaturatoQR", "TabGrdMaturatoQR_Provvi"})
        ASSERT_TRUE(CreaTabGrdMaturatoQR(QString::fromLatin1(t)));
    const QString rilevaAssunzioni = g_RilevaAssunzioni;
    g_RilevaAssunzioni = QStringLiteral("S");
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        sql("DELETE * FROM Riconosciuti WHERE IdAttivita = 1001");
        sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1001, 11, 1, "
            "4)");
        Sez1_Consuntivo& w = apri(caso.attivita, caso.tipologia);
        maturatoRideterminato(caso.attivita);
        sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 0, Ore = 0");
        // The riconosciuto tab, closed on the incomplete rideterminato of
        // the opening, open as once the rideterminato is given.
        w.abilitaScheda(3, true);
        scrivi("txtDurata_R", "0");
        scrivi("txtTotAll_P", "2");
        scrivi("txtAllM_R", "1");
        scrivi("txtAllF_R", "1");
        scrivi("txtAllTot_R", "2");
        scrivi("txtVA_R", "2");
        c<QLabel>("lblTot_E_R")->setText("0,00");
        sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 0");
        caso.modifica();
        schede()->setCurrentIndex(0);
        if (!caso.messaggio.isEmpty())
            dialogs.expectMessage(caso.messaggio).withTitle("Verifica Dati").withIcon(kl::Icon::Critical);
        EXPECT_EQ(w.controlliRiconosciutoPerTipologia(), caso.messaggio.isEmpty());
        dialogs.verify();
        // The entry command of the intervention's empty grid is locked and
        // gets no focus.
        if (caso.fuoco) {
            EXPECT_EQ(w.focusWidget(), c(caso.fuoco));
        }
        EXPECT_EQ(schede()->currentIndex(), caso.messaggio.isEmpty() ? 0 : 3);
        sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 2 WHERE IdAttivita IN (1002, 1003)");
        chiudi();
    }
    g_RilevaAssunzioni = rilevaAssunzioni;
}

// The checks of the amounts on the principal course with a rideterminato
// of zeros within the approval.
class Sez1_ConsuntivoImportiTest : public Sez1_ConsuntivoRiconosciutoTest {
protected:
    Sez1_Consuntivo& apriConZeri() {
        Sez1_Consuntivo& w = apri(kCorso, kPrincipaleRicon);
        sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 0, Ore = 0");
        w.AggiornaSchedaRideterminato();
        c<QLineEdit>("txtDurata_R")->setText("0");
        c<QLineEdit>("txtAllTot_R")->setText("0");
        c<QLineEdit>("txtVA_R")->setText("0");
        c<QLabel>("lblTot_E_R")->setText("0,00");
        c("txtAllRendicontabili")->setVisible(false);
        sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 0");
        return w;
    }
    // The public amounts: consuntivo C, recognised P (macro-item 11), the
    // public rideterminato D.
    void pubblici(int consuntivo, int riconosciuto, int rideterminato) {
        sql(QStringLiteral("UPDATE Consuntivi SET Totale_Spesa_Euro = IIf(Cod_Gruppo_M = 11, %1, 0)").arg(consuntivo));
        sql(QStringLiteral("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = IIf(Cod_Gruppo_M = 11, %1, 0)")
                .arg(riconosciuto));
        Sez1_Consuntivo::instance().impostaTotaleRideterminato(QString::number(rideterminato) + ",00",
                                                               kl::Variant(double(rideterminato)));
    }
};

TEST_F(Sez1_ConsuntivoImportiTest, PublicRecognisedWithinConsuntivoAndRideterminato) {
    Sez1_Consuntivo& w = apriConZeri();
    ASSERT_TRUE(w.schedaAbilitata(3));
    const QString testo =
        "L'importo PUBBLICO riconosciuto non puo' superare il minore tra gli importi inseriti a consuntivo\r\n( euro "
        "%1)\r\ne quello rideterminato nella sezione 'Rideterminato'\r\n( euro %2).";
    pubblici(600, 500, 400);
    dialogs.expectMessage(testo.arg(600).arg(400))
        .withTitle("Importo riconosciuto non ammissibile.")
        .withIcon(kl::Icon::Information);
    EXPECT_EQ(w.controlliRiconosciutoImporti(0), Sez1_Consuntivo::EsitoStadio::Fallisce);
    pubblici(450, 500, 800);
    dialogs.expectMessage(testo.arg(450).arg(800));
    EXPECT_EQ(w.controlliRiconosciutoImporti(0), Sez1_Consuntivo::EsitoStadio::Fallisce);
    pubblici(600, 500, 800);
    EXPECT_EQ(w.controlliRiconosciutoImporti(0), Sez1_Consuntivo::EsitoStadio::Prosegue);
    // While the flat-rate recalculation can be undone no comparison is made.
    pubblici(600, 500, 400);
    c("cmdRicalcolaCIFannulla")->setVisible(true);
    c("cmdRicalcolaCIFannulla")->setEnabled(true);
    EXPECT_EQ(w.controlliRiconosciutoImporti(0), Sez1_Consuntivo::EsitoStadio::Prosegue);
    dialogs.verify();
    chiudi();
}

TEST_F(Sez1_ConsuntivoImportiTest, RideterminatoCompleteAndWithinTheApproval) {
    Sez1_Consuntivo& w = apriConZeri();
    pubblici(600, 500, 800);
    sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = Null WHERE Cod_Gruppo = 5");
    dialogs.expectMessage("Uno piu' valori non sono stati specificati nella sezione 'Rideterminato'.")
        .withTitle("Dati mancanti");
    EXPECT_EQ(w.controlliRiconosciutoImporti(0), Sez1_Consuntivo::EsitoStadio::Fallisce);
    sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = 0");
    sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 50 WHERE Cod_Gruppo = 2");
    c<QLineEdit>("txtAllTot_R")->setText("200");
    dialogs.expectMessageContaining(
        "Uno o piu' valori specificati nella sezione 'Rideterminato' eccedono quelli previsti ad istruttoria.\r\nSpesa "
        "2-1 Allievi istruttoria: 0 Allievi riconosciuti: 50 Ore istruttoria: ");
    EXPECT_EQ(w.controlliRiconosciutoImporti(0), Sez1_Consuntivo::EsitoStadio::Fallisce);
    EXPECT_EQ(dialogs.shown().back().text.count("\r\nSpesa 2-"), 2) << "one line per item beyond the approval";
    dialogs.verify();
    // An approved value left empty adds nothing to its line.
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = Null WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
    sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = 999 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
    dialogs.expectMessageContaining("\r\nSpesa 2-1 Allievi istruttoria:  Allievi riconosciuti: 50 Ore istruttoria: ");
    EXPECT_EQ(w.controlliRiconosciutoImporti(0), Sez1_Consuntivo::EsitoStadio::Fallisce);
    dialogs.verify();
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 0 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
    sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = 0 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
    // With the riconosciuto tab closed neither is checked.
    w.abilitaScheda(3, false);
    EXPECT_EQ(w.controlliRiconosciutoImporti(0), Sez1_Consuntivo::EsitoStadio::Prosegue);
    chiudi();
}

// The recognised total against the smaller of the quote shares and the
// rideterminato (private plus public), both to the cent; not under the
// flat-rate CIF.
TEST_F(Sez1_ConsuntivoImportiTest, TheRecognisableMaximum) {
    Sez1_Consuntivo& w = apriConZeri();
    pubblici(600, 500, 800);
    const double quote = CampoInNumero(sez1::TotaleRiconosciutoQQPP(AttivitaSez1Corrente()).valore);
    c<QLineEdit>("txtImpPrivRideterm60")->clear();
    c<QLabel>("lblTot_E_R")->setText(kl::Format(kl::Variant(std::min(quote, 800.0) + 0.004), "#,##0.000"));
    EXPECT_EQ(w.controlliRiconosciutoImporti(0), Sez1_Consuntivo::EsitoStadio::Prosegue);
    EXPECT_EQ(testo("txtImpPrivRideterm60"), "0");
    c<QLabel>("lblTot_E_R")->setText(kl::Format(kl::Variant(std::min(quote, 800.0) + 0.01), "#,##0.00"));
    dialogs.expectMessageContaining("è maggiore del valore massimo riconoscibile ovvero ")
        .withTitle("Importo massimo superato.");
    EXPECT_EQ(w.controlliRiconosciutoImporti(0), Sez1_Consuntivo::EsitoStadio::Fallisce);
    dialogs.verify();
    chiudi();
}

// Trainees and hours against the rideterminato, with the riconosciuto tab
// closed (they are checked all the same).
TEST_F(Sez1_ConsuntivoImportiTest, TraineesAndHoursAgainstTheRideterminato) {
    Sez1_Consuntivo& w = apriConZeri();
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 10 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
    sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 4, Ore = 30 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
    w.abilitaScheda(3, false);
    const int atteso = CalcolaConcorreValoreAtteso("S") + CalcolaConcorreValoreAtteso("N");
    const int ore = calcolaSommaOreSpeseRideterminatoConcorreS();
    ASSERT_GT(atteso, 0);
    c<QLineEdit>("txtAllTot_R")->setText(QString::number(atteso - 1));
    c<QLineEdit>("txtDurata_R")->setText(QString::number(ore));
    dialogs
        .expectMessage(QStringLiteral("Il numero di allievi riconosciuti ( %1 ) è inferiore al valore atteso indicato "
                                      "nel rideterminato (%2).")
                           .arg(atteso - 1)
                           .arg(atteso))
        .withTitle("Verifica Dati")
        .withIcon(kl::Icon::Critical);
    EXPECT_EQ(w.controlliRiconosciutoImporti(0), Sez1_Consuntivo::EsitoStadio::Fallisce);
    EXPECT_EQ(schede()->currentIndex(), 3);
    c<QLineEdit>("txtAllTot_R")->setText(QString::number(atteso));
    c<QLineEdit>("txtDurata_R")->setText(QString::number(ore + 1));
    dialogs.expectMessage(QStringLiteral("Il numero di ore riconosciute ( %1 ) è diverso dal numero di ore totali "
                                         "corso indicate nel rideterminato (%2).")
                              .arg(ore + 1)
                              .arg(ore));
    EXPECT_EQ(w.controlliRiconosciutoImporti(0), Sez1_Consuntivo::EsitoStadio::Fallisce);
    c<QLineEdit>("txtDurata_R")->setText(QString::number(ore));
    EXPECT_EQ(w.controlliRiconosciutoImporti(0), Sez1_Consuntivo::EsitoStadio::Prosegue);
    dialogs.verify();
    chiudi();
}

// The public recognised amount against a rideterminato raised by a fifth
// when the course has its flat-rate CIF share under a flat-rate choice,
// to the cent on both sides of the ceiling; the raise needs both the
// choice and the share.
TEST_F(Sez1_ConsuntivoImportiTest, TheRideterminatoRaisedByTheFlatRateShare) {
    Sez1_Consuntivo& w = apriConZeri();
    const QString testo =
        "L'importo PUBBLICO riconosciuto non puo' superare il minore tra gli importi inseriti a consuntivo\r\n( euro "
        "5000)\r\ne quello rideterminato nella sezione 'Rideterminato'\r\n( euro %1).";
    const struct {
        const char* nome;
        bool scelta;               // the flat-rate CIF chosen for the dossier
        bool quota;                // the course's flat-rate CIF share
        double rideterminato;      // public
        const char* riconosciuto;  // public, macro-item 11
        const char* limite;        // told in the message, none when it passes
    } casi[] = {
        {"no share: the rideterminato to the cent", false, false, 1000.01, "1000.01", nullptr},
        {"no share: a cent over the rideterminato", false, false, 1000.01, "1000.02", "1000,01"},
        {"raised: 1000 allows 1200", true, true, 1000, "1200", nullptr},
        {"raised: a cent over 1200", true, true, 1000, "1200.01", "1200"},
        {"raised and rounded: 1000.01 allows 1200.01", true, true, 1000.01, "1200.01", nullptr},
        {"raised and rounded: a cent over 1200.01", true, true, 1000.01, "1200.02", "1200,01"},
        {"raised and rounded up: 1000.04 allows 1200.05", true, true, 1000.04, "1200.05", nullptr},
        {"raised and rounded up: a cent over 1200.05", true, true, 1000.04, "1200.06", "1200,05"},
        {"the share without the choice", false, true, 1000, "1000.01", "1000"},
        {"the choice without the share", true, false, 1000, "1000.01", "1000"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        ricevute(QStringLiteral("UPDATE ConvenzioneSceltaCIFAnnualita SET ForfaitCIF = '%1'")
                     .arg(QLatin1String(k.scelta ? "S" : "N")));
        ricevute(
            "DELETE FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND AnnualitaCIF = '0000' AND "
            "IdAttivita = 1001");
        if (k.quota)
            ricevute(
                "INSERT INTO GiustifCorsi (GrupOpe, Operatore, IdAttivita, ProgrGiustificativo, AnnualitaCIF, "
                "CodVoceSpesa, CodSottoVoceSpesa, RiconosciutoQuotaParte) VALUES ('A', 417, 1001, '000000', "
                "'0000', 'e', 31, 0)");
        sql("UPDATE Consuntivi SET Totale_Spesa_Euro = IIf(Cod_Gruppo_M = 11, 5000, 0)");
        sql(QStringLiteral("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = IIf(Cod_Gruppo_M = 11, %1, 0)")
                .arg(QLatin1String(k.riconosciuto)));
        w.impostaTotaleRideterminato(kl::Format(kl::Variant(k.rideterminato), QStringLiteral("#,##0.00")),
                                     kl::Variant(k.rideterminato));
        if (k.limite)
            dialogs.expectMessage(testo.arg(QLatin1String(k.limite)))
                .withTitle("Importo riconosciuto non ammissibile.")
                .withIcon(kl::Icon::Information);
        EXPECT_EQ(w.controlliRiconosciutoImporti(0),
                  k.limite ? Sez1_Consuntivo::EsitoStadio::Fallisce : Sez1_Consuntivo::EsitoStadio::Prosegue);
        dialogs.verify();
    }
    chiudi();
}

// Under directive 13 the recognised trainees are compared with the sum of
// the expected values of the items that count towards the hours and the
// hours with the largest item hours; under the others with the largest
// expected value of each kind of item and with the summed hours; a
// handicap intervention's hours are not compared.
TEST_F(Sez1_ConsuntivoImportiTest, TraineesAndHoursUnderDirective13AndTheOthers) {
    Sez1_Consuntivo& w = apriConZeri();
    w.abilitaScheda(3, false);
    sql("UPDATE Centri_di_Costo_Spese SET Concorre_Valore_Atteso = 'S', Concorre_Totale_Ore = IIf(Cod_Gruppo = 2, "
        "'S', 'N')");
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 10");
    // Counting towards the hours: 2-1 (4 trainees, 30 hours), 2-2 (3, 20);
    // not counting: 4-1 (2), 5-1 (1).
    for (const char* riga :
         {"4, Ore = 30 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1", "3, Ore = 20 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2",
          "2, Ore = 0 WHERE Cod_Gruppo = 4", "1, Ore = 0 WHERE Cod_Gruppo = 5"})
        sql(QStringLiteral("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = %1").arg(QLatin1String(riga)));
    const QString allievi = QStringLiteral(
        "Il numero di allievi riconosciuti ( %1 ) è inferiore al valore atteso indicato nel "
        "rideterminato (%2).");
    const QString ore = QStringLiteral(
        "Il numero di ore riconosciute ( %1 ) è diverso dal numero di ore totali corso indicate nel rideterminato "
        "(%2).");
    const struct {
        const char* nome;
        int direttiva;
        int riconosciuti;
        int durata;
        QString messaggio;
        bool intervento = false;
    } casi[] = {
        {"directive 13: one trainee short of the sum", 13, 6, 30, allievi.arg(6).arg(7)},
        {"directive 13: the summed hours", 13, 7, 50, ore.arg(50).arg(30)},
        {"directive 13: the sum and the largest hours", 13, 7, 30, {}},
        {"other directives: one short of the two maxima", kCodDiret, 5, 50, allievi.arg(5).arg(6)},
        {"other directives: the largest hours", kCodDiret, 6, 30, ore.arg(30).arg(50)},
        {"other directives: the two maxima and the summed hours", kCodDiret, 6, 50, {}},
        // A handicap intervention: the trainees compared, the hours not.
        {"an intervention: one short of the two maxima", kCodDiret, 5, 50, allievi.arg(5).arg(6), true},
        {"an intervention: its hours not compared", kCodDiret, 6, 30, {}, true},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        g_TipologiaCorso = k.intervento ? QStringLiteral("INTERVENTO HANDICAP") : kPrincipaleRicon;
        g_CodDiret = k.direttiva;
        c<QLineEdit>("txtAllTot_R")->setText(QString::number(k.riconosciuti));
        c<QLineEdit>("txtDurata_R")->setText(QString::number(k.durata));
        schede()->setCurrentIndex(0);
        if (!k.messaggio.isEmpty())
            dialogs.expectMessage(k.messaggio).withTitle("Verifica Dati").withIcon(kl::Icon::Critical);
        EXPECT_EQ(w.controlliRiconosciutoImporti(0), k.messaggio.isEmpty() ? Sez1_Consuntivo::EsitoStadio::Prosegue
                                                                           : Sez1_Consuntivo::EsitoStadio::Fallisce);
        dialogs.verify();
        EXPECT_EQ(schede()->currentIndex(), k.messaggio.isEmpty() ? 0 : 3);
    }
    g_TipologiaCorso = kPrincipaleRicon;
    g_CodDiret = kCodDiret;
    chiudi();
}

// The reportable trainees, where the directive asks for them: always
// given; equal to the recognised when fewer than the planned, else not
// fewer than the recognised; not asked of an excluded action.
TEST_F(Sez1_ConsuntivoImportiTest, TheReportableTrainees) {
    sql("UPDATE Direttiva SET ObbligoAllieviRendicontabili = 'S'");
    Sez1_Consuntivo& w = apriConZeri();
    c("txtAllRendicontabili")->setVisible(true);
    const QString verifica = QStringLiteral("Verifica Dati");
    const QString manca = QStringLiteral("Occorre indicare il numero di allievi rendicontabili");
    const QString inferiore = QStringLiteral(
        "Il numero di allievi rendicontabili non puo' essere inferiore al numero totale di allievi riconosciuti.");
    const QString incoerente = QStringLiteral(
        "Il numero di allievi Riconosciuti (%1) è inferiore al numero di allievi a preventivo (%2), \r\nin questo "
        "caso il numero di allievi rendicontabili deve coincidere con il numero di allievi riconosciuti.");
    const struct {
        const char* nome;
        qint16 previsti;
        const char* riconosciuti;
        const char* rendicontabili;
        bool esclusa;
        QString messaggio;
        QString titolo;
    } casi[] = {
        {"none given", 10, "8", "", false, manca, verifica},
        {"zero given", 10, "8", "0", false, manca, verifica},
        {"fewer than planned, one more reportable", 10, "8", "9", false, incoerente.arg(8).arg(10),
         "Numero Allievi rendicontabili incoerente."},
        {"fewer than planned, one fewer reportable", 10, "8", "7", false, incoerente.arg(8).arg(10),
         "Numero Allievi rendicontabili incoerente."},
        {"fewer than planned, as many reportable", 10, "8", "8", false, {}, {}},
        {"as many as planned, one fewer reportable", 10, "10", "9", false, inferiore, verifica},
        {"as many as planned, more reportable", 10, "10", "12", false, {}, {}},
        {"no planned trainees, one fewer reportable", 0, "5", "4", false, inferiore, verifica},
        {"no planned trainees, more reportable", 0, "5", "6", false, {}, {}},
        // Last: the action stays excluded.
        {"an excluded action, none given", 10, "8", "", true, {}, {}},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        // An action of directive 60 kept out of the reportable trainees.
        if (k.esclusa) sql("UPDATE Corsi SET CodDiret = 60, CodiceAzione = 10 WHERE IdAttivita = 1001");
        ASSERT_EQ(AttivitaAzioneEsclusa(1001), k.esclusa);
        c<QLineEdit>("txtAllTot_R")->setText(QLatin1String(k.riconosciuti));
        c<QLineEdit>("txtAllRendicontabili")->setText(QLatin1String(k.rendicontabili));
        schede()->setCurrentIndex(0);
        if (!k.messaggio.isEmpty()) dialogs.expectMessage(k.messaggio).withTitle(k.titolo).withIcon(kl::Icon::Critical);
        EXPECT_EQ(w.controlliRiconosciutoImporti(k.previsti), k.messaggio.isEmpty()
                                                                  ? Sez1_Consuntivo::EsitoStadio::Prosegue
                                                                  : Sez1_Consuntivo::EsitoStadio::Fallisce);
        dialogs.verify();
        if (!k.messaggio.isEmpty()) {
            EXPECT_EQ(w.focusWidget(), c("txtAllRendicontabili"));
            EXPECT_EQ(schede()->currentIndex(), 3);
        }
    }
    chiudi();
}

// The last checks, against the recognised quote shares: under a directive
// with client companies the trainee income beyond the other shares by more
// than a cent is told and the data saved as to be confirmed again; a
// delegated share above 30 % of the recognised total is told twice and
// changes nothing else.
TEST_F(Sez1_ConsuntivoImportiTest, TheQuoteShareBalanceAndTheDelegation) {
    Sez1_Consuntivo& w = apriConZeri();
    // A recognised total of 100 for the delegated percentage.
    sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = IIf(Cod_Gruppo_M = 11, 100, 0)");
    const QString bilancio = QStringLiteral(
        "La sommatoria degli importi riconosciuti delle quote parte relative al Reddito Allievi (%1 euro) , "
        "\r\nsommata alla quota parte relativa ai Costi Indiretti di Funzionamento (0 euro), \r\nsupera la "
        "sommatoria degli importi riconosciuti delle restanti quote parte (%2 euro).\r\n\r\nI dati inseriti "
        "verranno salvati ma sarà necessario riconfermarli \r\ndopo essere intervenuti nella sezione Riconosciuto "
        "Quote Parte.");
    const struct {
        const char* nome;
        bool committenti;     // the directive manages client companies
        const char* reddito;  // the tutor's share made item "r" sub-item 1
        const char* altre;    // the teaching share
        bool delegata;
        QString messaggio;
    } casi[] = {
        // The cases that tell nothing first: a balance told leaves the
        // data to be confirmed again for the rest of the run.
        {"balanced", true, "50", "50", false, {}},
        {"a cent beyond, not exact in binary", true, "40.02", "40.01", false, {}},
        {"without client companies no balance", false, "55", "45", false, {}},
        {"the teaching share delegated", false, "50", "50", true, {}},
        {"two cents beyond", true, "44.9", "44.88", false, bilancio.arg("44,9", "44,88")},
        {"five euro beyond", true, "55", "45", false, bilancio.arg("55", "45")},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        sql(QStringLiteral("UPDATE Direttiva SET GestioneCommittenti = '%1'")
                .arg(QLatin1String(k.committenti ? "S" : "N")));
        ricevute("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 0, QPdelegata = 'N' WHERE IdAttivita = 1001");
        ricevute(QStringLiteral("UPDATE GiustifCorsi SET CodVoceSpesa = 'r', CodSottoVoceSpesa = 1, "
                                "RiconosciutoQuotaParte = %1 WHERE IdAttivita = 1001 AND ProgrGiustificativo = '%2'")
                     .arg(QLatin1String(k.reddito), kGiustifTutor));
        ricevute(QStringLiteral("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = %1, QPdelegata = '%2' WHERE "
                                "IdAttivita = 1001 AND ProgrGiustificativo = '%3'")
                     .arg(QLatin1String(k.altre), QLatin1String(k.delegata ? "S" : "N"), kGiustifDocenza));
        if (k.delegata) {
            dialogs.expectMessageContaining("La percentuale delle quote parte delegate dell'attività eccede");
            dialogs
                .expectMessage(
                    "La percentuale delle quote parte delegate non è soddisatta.\r\nUtilizzare il pulsante "
                    "'Riepilogo Percentuali' per verificare gli importi, quindi,\r\nse necessario, correggere gli "
                    "importi riconosciuti delle quote parte.")
                .withTitle("Controllo Delega")
                .withIcon(kl::Icon::Critical);
        }
        if (!k.messaggio.isEmpty())
            dialogs.expectMessage(k.messaggio)
                .withTitle("Verifica importi riconosciuti Quote Parte")
                .withIcon(kl::Icon::Information);
        EXPECT_TRUE(w.controlliRiconosciutoRicevute());
        dialogs.verify();
        w.SalvaDatiRiconosciuto();
        EXPECT_EQ(righeTesto("SELECT Certificato FROM Corsi WHERE IdAttivita = 1001"),
                  QStringList{k.messaggio.isEmpty() ? "S" : "N"});
    }
    chiudi();
}

// A receipts database held by another user stops the save, told, with the
// connection closed.
TEST_F(Sez1_ConsuntivoImportiTest, TheReceiptsDatabaseLockedStopsTheSave) {
    Sez1_Consuntivo& w = apriConZeri();
    ChiudiConnessioneVX7310();
    consuntivo_test::ExclusiveHolder altro(program.receiptsDatabasePath(), program.receiptsPassword());
    dialogs.expectMessageContaining("Sez1_Consuntivo (ControllaDatiRiconosciuto) - 3045").withTitle("Verifica Dati");
    EXPECT_FALSE(w.controlliRiconosciutoRicevute());
    dialogs.verify();
    EXPECT_FALSE(g_cnVX7310 && g_cnVX7310->isOpen());
    dialogs.expectMessageContaining("Non è stato possibile calcolare l'importo riconosciuto");
    EXPECT_FALSE(w.ControllaDatiRiconosciuto()) << "the quote shares of the maximum could not be read";
    dialogs.verify();
    chiudi();
}

// A riconosciuto confirmation whose local saves fail writes nothing
// locally and never writes the receipts database's certification mark: its
// file is left byte for byte as it was, so no mark can stay behind, also
// when another user takes the file exclusively meanwhile.
TEST_F(Sez1_ConsuntivoImportiTest, AFailedConfirmationLeavesNoMark) {
    apriConZeri();
    pubblici(600, 0, 800);
    ricevute("UPDATE Corsi SET Certificato633 = 'N' WHERE IdAttivita = 1001");
    const auto marca = [this] {
        ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
        const auto rs = g_cnVX7310->openRecordset("SELECT Certificato633 FROM Corsi WHERE IdAttivita = 1001",
                                                  kl::RecordsetType::Snapshot);
        const QString valore = kl::CStr(rs->field(0));
        rs->close();
        ChiudiConnessioneVX7310();
        return valore;
    };
    const auto fileRicevute = [this] {
        ChiudiConnessioneVX7310();
        QFile f(program.receiptsDatabasePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QStringList prima = righeTesto("SELECT Certificato, RiconOre FROM Corsi WHERE IdAttivita = 1001");
    sql("ALTER TABLE Riconosciuti_Provvi ADD COLUMN Estranea INTEGER");
    // The checks read the receipts database (and may write its work
    // tables): the file as they leave it.
    ASSERT_TRUE(Sez1_Consuntivo::instance().ControllaDatiRiconosciuto());
    const QByteArray ricevutePrima = fileRicevute();
    g_RiapriConsuntivo = true;
    dialogs.expectMessageContaining("Sez1_Consuntivo (CmdConfer_Click) - ");
    c<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    EXPECT_TRUE(fileRicevute() == ricevutePrima) << "the receipts database was written";
    EXPECT_EQ(marca(), "N");
    EXPECT_EQ(righeTesto("SELECT Certificato, RiconOre FROM Corsi WHERE IdAttivita = 1001"), prima);
    EXPECT_TRUE(righeTesto("SELECT * FROM Riconosciuti WHERE IdAttivita = 1001").isEmpty());
    EXPECT_TRUE(Sez1_Consuntivo::isLoaded());
    EXPECT_TRUE(g_RiapriConsuntivo);

    // Once the work copy can be copied again the confirmation goes through.
    sql("ALTER TABLE Riconosciuti_Provvi DROP COLUMN Estranea");
    c<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    EXPECT_FALSE(Sez1_Consuntivo::isLoaded());
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_EQ(marca(), "S");
    EXPECT_EQ(righeTesto("SELECT Certificato, RiconOre, RiconosciutoAutomatico FROM Corsi WHERE IdAttivita = 1001"),
              QStringList{"S|0|N"});
    EXPECT_EQ(righeTesto("SELECT Cod_Gruppo_M, Totale_Spesa_Euro FROM Riconosciuti WHERE IdAttivita = 1001 ORDER BY "
                         "Cod_Gruppo_M"),
              QStringList({"11|0", "12|0", "17|0"}));
}

// Whether the receipts database file carries activity 1001's certification
// mark, read beside every handle of the program.
bool marcaCertificata(const QByteArray& percorso) {
    sqlite3* db = nullptr;
    bool scritta = false;
    if (sqlite3_open_v2(percorso.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT Certificato633 FROM Corsi WHERE IdAttivita = 1001", -1, &st, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            scritta = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "S";
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return scritta;
}

// A local commit that fails once the receipts database carries the
// certification mark puts the mark back; when another station has taken
// the file meanwhile and that is refused, the user is told that the mark
// stays, and then the commit's own failure.
TEST_F(Sez1_ConsuntivoImportiTest, AMarkThatCannotGoBackIsTold) {
    apriConZeri();
    pubblici(600, 0, 800);
    ricevute("UPDATE Corsi SET Certificato633 = 'N' WHERE IdAttivita = 1001");
    ChiudiConnessioneVX7310();
    // The local commit fails (its hook turns it into a rollback) once the
    // mark is written, another station holding the receipts database.
    struct Guasto {
        QByteArray ricevute;
        QString password;
        std::optional<consuntivo_test::ExclusiveHolder> altro;
    } guasto{program.receiptsDatabasePath().toUtf8(), program.receiptsPassword(), {}};
    sqlite3_commit_hook(
        g_dbKL5500->core()->handle(),
        [](void* dati) -> int {
            auto& g = *static_cast<Guasto*>(dati);
            if (g.altro || !marcaCertificata(g.ricevute)) return 0;
            g.altro.emplace(QString::fromUtf8(g.ricevute), g.password);
            return 1;
        },
        &guasto);
    dialogs
        .expectMessageContaining(
            "La conferma del riconosciuto non è stata salvata, ma la base dati di VX7310 riporta ancora l'attività "
            "1001 come certificata: il valore precedente non è stato ripristinato.\r\n3045 - ")
        .withTitle("Sez.1 - Dati Riconosciuto")
        .withIcon(kl::Icon::Critical);
    dialogs.expectMessageContaining("Sez1_Consuntivo (CmdConfer_Click) - 3000 - ");
    c<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    sqlite3_commit_hook(g_dbKL5500->core()->handle(), nullptr, nullptr);
    ASSERT_TRUE(guasto.altro.has_value()) << "the commit never failed";
    guasto.altro.reset();
    EXPECT_TRUE(marcaCertificata(guasto.ricevute));
    EXPECT_TRUE(righeTesto("SELECT * FROM Riconosciuti WHERE IdAttivita = 1001").isEmpty());
    EXPECT_TRUE(Sez1_Consuntivo::isLoaded());
    chiudi();
}

// The trainees the operator enters per client company at riconosciuto:
// changed ones make the companies' recognised split to be compiled again,
// unchanged ones keep it; either way they are saved and aligned.
TEST_F(Sez1_ConsuntivoImportiTest, ChangedCompanyTraineesMakeTheRecognisedSplitToBeCompiledAgain) {
    sql(consuntivo_test::companyInsert(kCorso, "IP1", 1, 60, "5"));
    sql(consuntivo_test::declarationInsert(kCorso, "IP1", 1, "5"));
    const struct {
        const char* entered;
        const char* split;
    } cases[] = {{"5", "S"}, {"6", "N"}};
    for (const auto& caso : cases) {
        SCOPED_TRACE(caso.entered);
        sql("UPDATE Corsi SET CommittentiGestitiRicon = 'S' WHERE IdAttivita = 1001");
        apriConZeri();
        pubblici(600, 0, 800);
        sql("DELETE * FROM AziendeCorsiDichiarazioni_Provvi");
        sql(QStringLiteral("INSERT INTO AziendeCorsiDichiarazioni_Provvi (IdAttivita, AnnoSolare, Quadrimestre, "
                           "AzIpAddress, AzCodice, AzCompSubCodice, NumAllievi) VALUES (1001, '0', 60, 'IP1', 1, 0, "
                           "%1)")
                .arg(QLatin1String(caso.entered)));
        c<QPushButton>("CmdConfer")->click();
        dialogs.verify();
        ASSERT_FALSE(Sez1_Consuntivo::isLoaded());
        EXPECT_EQ(righeTesto("SELECT CommittentiGestitiRicon FROM Corsi WHERE IdAttivita = 1001"),
                  QStringList{caso.split});
        EXPECT_EQ(righeTesto("SELECT NumAllievi FROM AziendeCorsiDichiarazioni WHERE IdAttivita = 1001 AND "
                             "Quadrimestre = 60"),
                  QStringList{caso.entered});
        EXPECT_EQ(righeTesto("SELECT NumAllievi FROM AziendeCorsi WHERE IdAttivita = 1001 AND StatoAvanzamento = 60"),
                  QStringList{caso.entered});
    }
}

// A module of a type-82 project whose project is certified asks, on
// confirmation and on deletion, before the project's recognised data go:
// declined, nothing changes and the window stays; accepted, the project's
// data go at once, whatever follows. A project not certified asks nothing.
TEST_F(Sez1_ConsuntivoRiconosciutoTest, AModuleOfAType82Project) {
    const QString modifica = QStringLiteral(
        "La modifica dei dati del Modulo renderà necessario ricompilare i dati del Progetto.\r\n(Se non sono state "
        "apportate modifiche scegliere 'NO' ed utilizzare il pulsante 'Annulla')\r\nConfermi la modifica?");
    const QString cancella = QStringLiteral(
        "La cancellazione dei dati del Modulo renderà necessario ricompilare i dati del Progetto.\r\nConfermi la "
        "cancellazione?");
    const QString conferma = QStringLiteral("Confermi cancellazione ?");
    // The module's confirmation stops at its first check.
    const QString durata = QStringLiteral("Indicare la durata a RICONOSCIUTO dell'attività formativa");
    struct Domanda {
        QString testo;
        const char* titolo;
        kl::Answer risposta;
    };
    const struct {
        const char* nome;
        const char* comando;
        const char* certificato;  // of the project
        std::vector<Domanda> domande;
        const char* progetto;  // its recognised rows and Certificato after
        const char* modulo;    // its recognised rows after
        bool aperta;
    } casi[] = {
        {"confirming, the project not certified",
         "CmdConfer",
         "N",
         {{durata, "Verifica Dati", kl::Answer::Ok}},
         "1|N",
         "1",
         true},
        {"confirming, declined", "CmdConfer", "S", {{modifica, "", kl::Answer::No}}, "1|S", "1", true},
        {"confirming, accepted",
         "CmdConfer",
         "S",
         {{modifica, "", kl::Answer::Yes}, {durata, "Verifica Dati", kl::Answer::Ok}},
         "0|",
         "1",
         true},
        {"deleting, declined", "cmdCancella", "S", {{cancella, "", kl::Answer::No}}, "1|S", "1", true},
        {"deleting, the project accepted and the module declined",
         "cmdCancella",
         "S",
         {{cancella, "", kl::Answer::Yes}, {conferma, "Cancella Dati di Riconosciuto", kl::Answer::No}},
         "0|",
         "1",
         true},
        {"deleting, both accepted",
         "cmdCancella",
         "S",
         {{cancella, "", kl::Answer::Yes}, {conferma, "Cancella Dati di Riconosciuto", kl::Answer::Yes}},
         "0|",
         "0",
         false},
        {"deleting, the project not certified",
         "cmdCancella",
         "N",
         {{conferma, "Cancella Dati di Riconosciuto", kl::Answer::Yes}},
         "1|N",
         "0",
         false},
    };
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1002");
    for (const char* t : {"TabGrdMaturatoQR", "TabGrdMaturatoQR_Provvi"})
        ASSERT_TRUE(CreaTabGrdMaturatoQR(QString::fromLatin1(t)));
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        sql("DELETE * FROM Riconosciuti");
        for (const char* id : {"1001", "1002"})
            sql(QStringLiteral("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) "
                               "VALUES (%1, 11, 1, 500)")
                    .arg(QLatin1String(id)));
        sql(QStringLiteral("UPDATE Corsi SET Certificato = '%1' WHERE IdAttivita = 1001")
                .arg(QLatin1String(k.certificato)));
        sql("UPDATE Corsi SET Certificato = 'S', RiconosciutoAutomatico = Null WHERE IdAttivita = 1002");
        apri(kCorsoAccorpato, QStringLiteral("MODULOtipo82"));
        maturatoRideterminato(kCorsoAccorpato);
        sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 0, Ore = 0");
        c<QLineEdit>("txtDurata_R")->clear();
        c<QPushButton>("cmdCancella")->setEnabled(true);
        for (const Domanda& d : k.domande)
            dialogs.expectMessage(d.testo).withTitle(QString::fromUtf8(d.titolo)).answer(d.risposta);
        c<QPushButton>(k.comando)->click();
        dialogs.verify();
        EXPECT_EQ(righeTesto("SELECT Count(*) FROM Riconosciuti WHERE IdAttivita = 1001") +
                      righeTesto("SELECT Certificato FROM Corsi WHERE IdAttivita = 1001"),
                  QString::fromLatin1(k.progetto).split('|'));
        EXPECT_EQ(righeTesto("SELECT Count(*) FROM Riconosciuti WHERE IdAttivita = 1002"),
                  QStringList{QString::fromLatin1(k.modulo)});
        EXPECT_EQ(Sez1_Consuntivo::isLoaded(), k.aperta);
        chiudi();
    }
}

// "Cancella" at riconosciuto: a course of the sample of an automatic
// riconosciuto cannot be deleted; otherwise, after the question, the
// recognised data go and the consuntivo stays.
TEST_F(Sez1_ConsuntivoRiconosciutoTest, TheRecognisedDeletion) {
    sql("UPDATE Corsi SET RiconOre = 590, Certificato = 'S', RiconosciutoAutomatico = 'N', IdOperazione = 77 WHERE "
        "IdAttivita = 1001");
    sql("UPDATE Corsi SET RiconosciutoAutomatico = 'S', IdOperazione = 77 WHERE IdAttivita = 1002");
    for (const char* t : {"TabGrdMaturatoQR", "TabGrdMaturatoQR_Provvi"})
        ASSERT_TRUE(CreaTabGrdMaturatoQR(QString::fromLatin1(t)));
    sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1001, 11, 1, 4)");
    const auto stato = [] {
        return righeTesto("SELECT Rendicontato, RiconOre, Certificato FROM Corsi WHERE IdAttivita = 1001") +
               righeTesto("SELECT Count(*) FROM Riconosciuti WHERE IdAttivita = 1001");
    };
    // The selector that opened the window, which the closing writes to.
    dialogs.expectMessageContaining("non tutte le attività della pratica sono state ancora gestite");
    Sez1_SelCorso::instance().showModeless();
    apri(kCorso, kPrincipaleRicon);
    c<QPushButton>("cmdCancella")->setEnabled(true);
    dialogs
        .expectMessageContaining(
            "Il presente corso fa parte del 'Campione' in base al quale sono stati compilati in "
            "modo automatico")
        .withTitle("Cancella Dati di Riconosciuto");
    c<QPushButton>("cmdCancella")->click();
    dialogs.verify();
    EXPECT_EQ(stato(), QStringList({"S|590|S", "1"}));

    sql("UPDATE Corsi SET RiconosciutoAutomatico = 'N' WHERE IdAttivita = 1002");
    dialogs.expectMessage("Confermi cancellazione ?")
        .withTitle("Cancella Dati di Riconosciuto")
        .answer(kl::Answer::Yes);
    c<QPushButton>("cmdCancella")->click();
    dialogs.verify();
    EXPECT_FALSE(Sez1_Consuntivo::isLoaded());
    EXPECT_TRUE(g_RiapriConsuntivo);
    EXPECT_EQ(stato(), QStringList({"S|<null>|", "0"}));
}

}  // namespace
