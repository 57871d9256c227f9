#include "DeclarationWindowFixture.h"

#include "core/ReceiptsConnection.h"
#include "core/ReceiptsPathWindow.h"
#include "core/ApprovedDataSummary.h"
#include "core/ProgramFolder.h"
#include "platform/base/TextFile.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/Forms.h"
#include "registers/windows/TabComu.h"
#include "support/fixtures/OtherWorkstation.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace kl::test;

namespace {

class DichiarazioneCostiFieldsTest : public DeclarationWindowFixture {
protected:
    ~DichiarazioneCostiFieldsTest() override { ImpostaFinestraPercorsoVX7310({}); }

    // An existing declaration of the course: the window opens on "Esci".
    void existing() {
        sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Allievi_Maschi, Euro) "
            "VALUES (1001, 2009, 1, 0, 3, 0)");
        sql("INSERT INTO Spese_Sostenute_SEDEGIUST (IdAttivita, AnnoSolare, Quadrimestre, CodComSedeGiust, "
            "CAPSedeGiust, IndirSedeGiust, PrefSedeGiust, TelSedeGiust) VALUES (1001, 2009, 1, '001272', '10123', "
            "'VIA PO 12', '', '0115550123')");
    }
    static QString office() {
        return QStringList{box("txtComune")->text(), c<QLabel>("lblCodIstat")->text(), c<QLabel>("lblProv")->text(),
                           box("txtCAP")->text()}
            .join('|');
    }
};

TEST_F(DichiarazioneCostiFieldsTest, LireAndEuroStayPaired) {
    build();
    sql("UPDATE Direttiva SET ObbligoGiustificativi = 'N'");
    existing();
    opened(fixture::kCorso);
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    enter("txtSpeseSostenuteE");
    QTest::keyClicks(box("txtSpeseSostenuteE"), "100");
    EXPECT_EQ(box("txtSpeseSostenute")->text(), "193.627");
    EXPECT_EQ(box("txtSpeseSostenuteE")->text(), "100");
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Annulla");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box("txtSpeseSostenuteE"), &out);
    EXPECT_EQ(box("txtSpeseSostenuteE")->text(), "100,00");
    closed();

    g_Valuta = "LIRE";
    opened(fixture::kCorso);
    enter("txtSpeseSostenute");
    QTest::keyClicks(box("txtSpeseSostenute"), "1936270");
    EXPECT_EQ(box("txtSpeseSostenute")->text(), "1.936.270");
    EXPECT_EQ(box("txtSpeseSostenuteE")->text(), "1.000,00");
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Annulla");
}

TEST_F(DichiarazioneCostiFieldsTest, OnlyTheUsersEditsMarkTheDeclaration) {
    build();
    existing();
    opened(fixture::kCorso);
    // The loaders' writes mark nothing; an address box emptied at one stroke
    // neither.
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    EXPECT_EQ(box("txtIndir")->text(), "VIA PO 12");
    enter("txtTel");
    box("txtTel")->clear();
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    dialogs.expectMessage("Carattere non numerico").withTitle("Campo Numerico");
    QTest::keyClicks(box("txtTel"), "a1");  // the letter refused
    EXPECT_EQ(box("txtTel")->text(), "1");
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Annulla");
}

TEST_F(DichiarazioneCostiFieldsTest, TheOfficeIsProposedLoadedAndLookedUp) {
    build();
    // A new declaration with no office anywhere: the boxes empty.
    opened(fixture::kCorso);
    EXPECT_EQ(office(), "||(  )|");
    closed();

    existing();
    opened(fixture::kCorso);
    EXPECT_EQ(office(), "TORINO|001272|TO|10123");
    EXPECT_EQ(box("txtTel")->text(), "0115550123");

    // A name typed and left: looked up in Comuni.
    box("txtComune")->setText("asti");
    emit box("txtComune")->editingFinished();
    EXPECT_EQ(office(), "asti|005005|(AT)|14100");
    dialogs
        .expectMessage(
            "Il comune inserito non è stato trovato nell'elenco dei comuni italiani. Selezionarne "
            "un'altro, oppure cancellarlo.")
        .withTitle("Verifica Comune")
        .withIcon(kl::Icon::Critical);
    box("txtComune")->setText("PIPPO");
    emit box("txtComune")->editingFinished();
    dialogs.verify();
    EXPECT_EQ(office(), "PIPPO|005005|(AT)|14100");
    // Emptied: code, province and CAP go with it.
    box("txtComune")->clear();
    EXPECT_EQ(office(), "||(  )|");

    // The picker: its search and its choice; "Annulla" changes nothing.
    whenModal([] {
        TabComu& p = TabComu::instance();
        QTest::keyClicks(p.control<QLineEdit>("txtRicComu"), "tor");
        p.control<QPushButton>("cmdCerca2")->click();
        p.control<QPushButton>("cmdSele2")->click();
    });
    c<QPushButton>("cmdComune")->click();
    EXPECT_EQ(office(), "TORINO|001272|(TO)|10100");
    whenModal([] { TabComu::instance().control<QPushButton>("cmdEsci2")->click(); });
    g_ComuneScelto.CodComune = "005005";  // emptied by the command before the picker
    c<QPushButton>("cmdComune")->click();
    EXPECT_EQ(office(), "TORINO|001272|(TO)|10100");
}

TEST_F(DichiarazioneCostiFieldsTest, ThePupilsWriteTheValuesOfItems15And16) {
    build();
    opened(fixture::kCorso);
    for (const int gruppo : {15, 16})
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                           "Cod_Spesa) VALUES (1001, 2009, 1, %1, 1)")
                .arg(gruppo));
    QTest::keyClicks(box("txtMaschi_C"), "12");
    EXPECT_EQ(rows("SELECT Val_Att FROM Val_Att_e_Ore_Provvi WHERE Cod_Gruppo IN (15, 16)"), (QStringList{"12", "12"}));
    // The grid shows the work copy as written.
    EXPECT_EQ(c<QTableView>("dbGridSpese_C")->model()->rowCount(), 6);
    box("txtMaschi_C")->clear();
    EXPECT_EQ(rows("SELECT Val_Att FROM Val_Att_e_Ore_Provvi WHERE Cod_Gruppo IN (15, 16)"), (QStringList{"12", "12"}));
}

TEST_F(DichiarazioneCostiFieldsTest, TheAmountFromTheReceiptsDatabase) {
    build();
    DichiarazioneCosti& w = opened(fixture::kCorso);
    ASSERT_TRUE(c("cmdCalcola")->isEnabled());
    dialogs.expectMessage("Ricalcolo effettuato.")
        .withTitle("Calcolo in base ai dati di VX7310")
        .withIcon(kl::Icon::Information);
    c<QPushButton>("cmdCalcola")->click();
    dialogs.verify();
    // The course with its merged course: 2000 + 500 + 600 - 100.
    EXPECT_EQ(box("txtSpeseSostenuteE")->text(), "3.000,00");
    EXPECT_EQ(box("txtSpeseSostenute")->text(), "5.808.810");
    EXPECT_FALSE(g_cnVX7310);

    // A module admits no computation.
    g_TipologiaCorso = "MODULOtipo82";
    dialogs.expectMessage("Calcolo non eseguibile su questa tipologia di attività").withIcon(kl::Icon::Information);
    EXPECT_EQ(w.CalcolaImportoVX7310(fixture::kCorso), 0);
    g_TipologiaCorso = "CORSO PRINCIPALE";

    // The dossier missing from the receipts database: the connection message
    // and the path window.
    int pathWindow = 0;
    ImpostaFinestraPercorsoVX7310([&] { ++pathWindow; });
    ApriConnessioneVX7310("MULTIUTENZA");
    sqlReceipts("UPDATE Corsi SET NumPratica = '2009/9999'");
    dialogs
        .expectMessage(
            "Errore durante la connessione alla base dati di VX7310\r\nVerificare la posizione del file "
            "TenutaDocum.mdb")
        .withIcon(kl::Icon::None);
    c<QPushButton>("cmdCalcola")->click();
    dialogs.verify();
    EXPECT_EQ(pathWindow, 1);
    EXPECT_EQ(g_Provenienza, "DICHIARAZIONECOSTI");
    EXPECT_EQ(box("txtSpeseSostenuteE")->text(), "3.000,00");
}

// A recalculation refused (a later period transmitted) or failed (the
// dossier missing from the receipts database) lets the receipts database
// go all the same: another workstation can open it exclusively afterwards.
TEST_F(DichiarazioneCostiFieldsTest, ARefusedOrFailedRecalculationLetsTheReceiptsDatabaseGo) {
    build();
    opened(fixture::kCorso);
    ImpostaFinestraPercorsoVX7310([] {});
    const struct {
        const char* nome;
        std::function<void()> prepara;
        const char* messaggio;
        std::function<void()> disfa;
    } casi[] = {
        {"refused", [&] { transmitted("2009", "2"); }, "trasmissione per un periodo successivo",
         [&] { sql("DELETE FROM Trasmessi"); }},
        {"failed",
         [&] {
             ApriConnessioneVX7310("MULTIUTENZA");
             sqlReceipts("UPDATE Corsi SET NumPratica = '2009/9999' WHERE NumPratica = '2009/1234'");
             ChiudiConnessioneVX7310();
         },
         "Errore durante la connessione alla base dati di VX7310",
         [&] {
             ApriConnessioneVX7310("MULTIUTENZA");
             sqlReceipts("UPDATE Corsi SET NumPratica = '2009/1234' WHERE NumPratica = '2009/9999'");
             ChiudiConnessioneVX7310();
         }},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        caso.prepara();
        dialogs.expectMessageContaining(caso.messaggio);
        c<QPushButton>("cmdCalcola")->click();
        dialogs.verify();
        EXPECT_EQ(visitFromAnotherWorkstation(g_PathMdbVX7310, PasswordVX7310(), true), 0)
            << "the exclusive opening of another workstation";
        EXPECT_FALSE(g_cnVX7310);
        caso.disfa();
    }
}

TEST_F(DichiarazioneCostiFieldsTest, AConnectionFailureOpensThePathWindow) {
    build();
    opened(fixture::kCorso);
    int pathWindow = 0;
    ImpostaFinestraPercorsoVX7310([&] { ++pathWindow; });
    g_PathMdbVX7310 = folder.path() + "/missing/TenutaDoc.mdb";
    dialogs.expectMessageContaining("Errore durante la connessione alla base dati di VX7310");
    c<QPushButton>("cmdCalcola")->click();
    EXPECT_EQ(pathWindow, 1);
}

// The approved-data print of the activity shown: asked first; in the
// "DEBUG" run mode written as text to the program folder and not printed,
// otherwise printed.
TEST_F(DichiarazioneCostiFieldsTest, TheApprovedDataOfTheActivityAreAskedForThenPrinted) {
    auto stampante = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter stampanteDiProva{stampante};
    build();
    g_ModoEsecuzione = "DEBUG";
    const auto ripristina = qScopeGuard([] { g_ModoEsecuzione.clear(); });
    opened(fixture::kCorso);
    const QString domanda = QStringLiteral(
        "Confermando l'operazione verrà effettuata la stampa del dettaglio delle spese approvate ad istruttoria per "
        "l'attività selezionata.\r\nProcedere?");
    const QString stampato = kl::inProgramFolder("DebugSTdettaglioAtt18.txt");

    dialogs.expectMessage(domanda).withTitle("Stampa dettaglio attività").answer(kl::Answer::No);
    c<QPushButton>("CmdSTdettaglioAtt18")->click();
    dialogs.verify();
    EXPECT_FALSE(QFile::exists(stampato));

    dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
    dialogs.expectMessage("Debug: la stampa avviene sul file " + kl::programFolder() + "\\DebugSTdettaglioAtt18");
    c<QPushButton>("CmdSTdettaglioAtt18")->click();
    dialogs.verify();
    const QString atteso = folder.filePath("atteso.txt");
    kl::TextFileWriter riepilogo(atteso);
    ScriviDatiApprovati(fixture::kCorso, riepilogo);
    riepilogo.close();
    ASSERT_TRUE(QFile::exists(stampato));
    EXPECT_EQ(kl::textfile::readLines(stampato), kl::textfile::readLines(atteso));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(stampante->endedJobs().empty());

    QFile::remove(stampato);
    g_ModoEsecuzione.clear();
    dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
    c<QPushButton>("CmdSTdettaglioAtt18")->click();
    dialogs.verify();
    EXPECT_EQ(stampante->endedJobs().size(), 1u);
    EXPECT_FALSE(QFile::exists(stampato));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
