#include "DeclarationWindowFixture.h"

#include "selection/windows/SelCorso.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace kl::test;

namespace {

class DichiarazioneCostiStatesTest : public DeclarationWindowFixture {
protected:
    static QString state() {
        auto* tabs = c<QTabWidget>("SSTab1");
        QStringList s;
        s << (tabs->isTabEnabled(1) ? "tab1" : "-") << (tabs->isTabEnabled(2) ? "tab2" : "-")
          << (c("frm_Costi")->isEnabled() ? "costi" : "-") << (c("CmdConfer")->isEnabled() ? "conferma" : "-")
          << (c("cmdCancella")->isEnabled() ? "cancella" : "-") << (c("cmdCalcola")->isEnabled() ? "calcola" : "-");
        return s.join(' ');
    }
    void closingDeclarations() {
        for (int id : {fixture::kCorso, fixture::kCorsoAccorpato, fixture::kIntervento}) declare(id, 2009, 99);
    }
};

const QString kNonModificabile =
    "\r\nNon sarà pertanto possibile apportare alcuna modifica alla situazione già dichiarata";
const QString kLater = "E' già stata tarsmessa una dichiarazione successiva al periodo selezionato." + kNonModificabile;
const QString kReport = "Per l'attività selezionata è già stato stampato il mod. R/1 in definitivo." + kNonModificabile;
const QString kPeriod =
    "Il periodo selezionato risulta essere già stato trasmesso.\r\nNon sarà possibile apportare "
    "modifiche ai dati.";

TEST_F(DichiarazioneCostiStatesTest, TheLocks) {
    dossier.addFinalReport();
    build();
    struct Case {
        const char* name;
        std::function<void()> prepare;
        QStringList messages;
        QString state;
    };
    const QString full = "tab1 - - - - -";
    const Case cases[] = {
        {"free", [] {}, {}, "tab1 tab2 costi conferma - calcola"},
        {"later period transmitted", [this] { transmitted("2009", "2"); }, {kLater}, full},
        {"final report transmitted",
         [this] { sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1001"); },
         {kReport},
         full},
        {"both messages",
         [this] {
             transmitted("2010", "1");
             sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1001");
         },
         {kLater, kReport},
         full},
        {"auditor requested, every closing declared",
         [this] {
             sql("UPDATE Rendiconti SET DataRichiestaRevisore = '01/06/2010'");
             closingDeclarations();
         },
         {},
         full},
        {"auditor requested, a closing missing",
         [this] {
             sql("UPDATE Rendiconti SET DataRichiestaRevisore = '01/06/2010'");
             declare(fixture::kCorso, 2009, 99);
         },
         {},
         "tab1 tab2 costi conferma - calcola"},
        {"consuntivo printed", [] { g_ConsuntivoStampato = true; }, {}, full},
        {"period transmitted", [this] { transmitted("2009", "1"); }, {kPeriod}, "tab1 tab2 - - - -"},
        {"closing transmitted, seen from the closing",
         [this] {
             period("C");
             transmitted("2009", "C");
             transmitted("2010", "1");
         },
         {kPeriod},
         "tab1 tab2 - - - -"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        sql("DELETE FROM Trasmessi");
        sql("DELETE FROM Spese_Sostenute");
        sql("UPDATE Corsi SET RendicontoTrasmesso = False");
        sql("UPDATE Rendiconti SET DataRichiestaRevisore = Null");
        g_ConsuntivoStampato = false;
        period("1");
        k.prepare();
        const QStringList titles{"Controlli cronologici.", "Rendiconto già trasmesso"};
        for (const QString& m : k.messages)
            dialogs.expectMessage(m)
                .withIcon(kl::Icon::Information)
                .withTitle(m == kLater    ? titles[0]
                           : m == kReport ? titles[1]
                                          : QString("Periodo già trasmesso"));
        opened(fixture::kCorso);
        dialogs.verify();
        EXPECT_EQ(state(), k.state);
        closed();
    }
}

TEST_F(DichiarazioneCostiStatesTest, ANewDeclarationAndAnExistingOne) {
    build();
    sql("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, AzGruppoOperatore, "
        "AzCodOperatore, AzCompSubCodice, StatoAvanzamento) VALUES (1001, '2009/1234', '2009', '10.0.0.1', 5, 'A', "
        "417, 0, 18)");
    opened(fixture::kCorso);
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Annulla");
    EXPECT_FALSE(c("cmdCancella")->isEnabled());
    EXPECT_EQ(c<QTabWidget>("SSTab1")->currentIndex(), 0);
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore_Provvi WHERE IdAttivita = 1001"), 4);
    EXPECT_EQ(c<QTableView>("dbGridSpese_C")->model()->rowCount(), 4);
    EXPECT_EQ(rows("SELECT AzCodice, NumAllievi FROM AziendeCorsiDichiarazioni_Provvi"), QStringList{"5|0"});
    EXPECT_EQ(box("txtMaschi_C")->text(), "");
    closed();
    // Every close empties the work copies.
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore_Provvi"), 0);
    EXPECT_EQ(number("SELECT Count(*) FROM AziendeCorsiDichiarazioni_Provvi"), 0);

    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Allievi_Maschi, Euro) VALUES "
        "(1001, 2009, 1, 193627, 14, 100)");
    declareValue(fixture::kCorso, 2, 1, 10, 120);
    opened(fixture::kCorso);
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    EXPECT_TRUE(c("cmdCancella")->isEnabled());
    EXPECT_EQ(box("txtMaschi_C")->text(), "14");
    EXPECT_EQ(box("txtSpeseSostenuteE")->text(), "100,00");
    EXPECT_EQ(box("txtSpeseSostenute")->text(), "193.627");
    EXPECT_EQ(rows("SELECT Cod_Gruppo, Val_Att, Ore FROM Val_Att_e_Ore_Provvi"), QStringList{"2|10|120"});
    EXPECT_EQ(number("SELECT Count(*) FROM AziendeCorsiDichiarazioni_Provvi"), 0);

    // Annul drops the work copies and tells the selector the state.
    SelCorso& selettore = SelCorso::instance();
    g_RiapriConsuntivo = true;
    g_PrimaAttivazioneSelCorso = true;
    c<QPushButton>("CmdAnnul")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_FALSE(g_PrimaAttivazioneSelCorso);
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore_Provvi"), 0);
    EXPECT_EQ(selettore.lblRendicontato()->text(), "DICHIARAZIONE COSTI EFFETTUATA");
    EXPECT_EQ(selettore.lblRendicontato()->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    // The existing declaration is unchanged.
    EXPECT_EQ(rows("SELECT Allievi_Maschi, Importo, Euro FROM Spese_Sostenute"), QStringList{"14|193627|100"});
}

TEST_F(DichiarazioneCostiStatesTest, LaterActivationsChangeNothing) {
    build();
    DichiarazioneCosti& w = opened(fixture::kCorso);
    box("txtIndir")->setText("VIA PO 1");
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Allievi_Maschi, Euro) VALUES "
        "(1001, 2009, 1, 0, 3, 0)");
    // A dialog of the window closes: the activation steps run again.
    whenModal([] { kl::Forms::find("TabComu")->unload(); });
    c<QPushButton>("cmdComune")->click();
    EXPECT_EQ(box("txtIndir")->text(), "VIA PO 1");
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Annulla");
    EXPECT_EQ(box("txtMaschi_C")->text(), "");
    (void)w;
}

}  // namespace

namespace {

class DichiarazioneCostiUnloadTest : public DeclarationWindowFixture {};

TEST_F(DichiarazioneCostiUnloadTest, AWorkCopyThatCannotBeEmptiedStillLetsTheWindowClose) {
    build();
    SelCorso& selettore = SelCorso::instance();
    opened(fixture::kCorso);
    sql("DROP TABLE AziendeCorsiDichiarazioni_Provvi");
    dialogs.expectMessageContaining("AziendeCorsiDichiarazioni_Provvi").withIcon(kl::Icon::Critical);
    c<QPushButton>("CmdAnnul")->click();
    dialogs.verify();
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(selettore.lblRendicontato()->text(), "DICHIARAZIONE COSTI NON ANCORA EFFETTUATA");
}

// Closing the window writes the selector's state line in its own words, the
// closing declaration's too.
TEST_F(DichiarazioneCostiUnloadTest, TheSelectorsStateLineSpeaksOfTheDeclarationForTheClosingToo) {
    build();
    period("C");
    SelCorso& selettore = SelCorso::instance();
    for (const bool dichiarata : {false, true}) {
        SCOPED_TRACE(dichiarata);
        if (dichiarata) declare(fixture::kCorso, 2009, 99);
        opened(fixture::kCorso);
        c<QPushButton>("CmdAnnul")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(DichiarazioneCosti::isLoaded());
        EXPECT_EQ(selettore.lblRendicontato()->text(),
                  dichiarata ? "DICHIARAZIONE COSTI EFFETTUATA" : "DICHIARAZIONE COSTI NON ANCORA EFFETTUATA");
        EXPECT_EQ(selettore.lblRendicontato()->palette().color(QPalette::WindowText),
                  dichiarata ? QColor(0, 128, 0) : QColor(255, 0, 0));
    }
}

}  // namespace

namespace {

// The window's public question asks the selection's one: the merged courses
// of the working dossier must have their declaration of the period.
TEST_F(DichiarazioneCostiStatesTest, AccorpatiGestitiOfTheWindow) {
    build();
    DichiarazioneCosti& w = opened(fixture::kCorso);
    EXPECT_FALSE(w.Accorpati_Gestiti(fixture::kCorso));
    EXPECT_TRUE(w.Accorpati_Gestiti(fixture::kIntervento));
    declare(fixture::kCorsoAccorpato);
    EXPECT_TRUE(w.Accorpati_Gestiti(fixture::kCorso));
}

}  // namespace
