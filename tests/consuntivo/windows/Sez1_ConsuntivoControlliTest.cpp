#include "../StatementRows.h"
#include "Sez1ConsuntivoFixture.h"

#include "calc/MaturatoGridTable.h"
#include "core/Globals.h"
#include "selection/windows/Sez1_SelCorso.h"
#include "platform/db/Database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <optional>

namespace sez1_controlli_test {

using namespace kl::test::fixture;

const QString kPrincipale = QStringLiteral("CORSO PRINCIPALE");

void esegui(const QString& istruzione) { g_dbKL5500->execute(istruzione, kl::FailOnError); }
const QString kRitiroConSpese =
    "Per l'attività formativa sono state dichiarate delle spese in Dichiarazione Costi.\r\nContinuare comunque con il "
    "ritiro dell'attività dal rendiconto?";
const QString kPadreNonRendicontato =
    "Per poter rendicontare un intervento handicap, occorre che anche il corso in cui si realizza l'integrazione "
    "risulti rendicontato.\r\nUscire dall'attuale finestra, rendicontare il corso 'padre' dell'intervento, poi "
    "l'intervento stesso.";

template <class T = QWidget>
T* c(const char* nome) {
    return Sez1_Consuntivo::instance().control<T>(QString::fromLatin1(nome));
}

// One case: the activity and kind opened, what is done to the database
// before the window opens and to the boxes after, the message expected
// (empty: none) with its answer, the result, the control given the focus
// and the tab made current.
struct Caso {
    const char* nome;
    int attivita;
    QString tipologia;
    std::function<void()> prima;
    std::function<void()> dopo;
    QString messaggio;
    bool esito;
    const char* fuoco = nullptr;
    kl::Answer risposta = kl::Answer::Ok;
    int scheda = -1;
};

// The boxes of a reported activity that passes every field check:
// 31/07/2009, 600 hours of 600, 14 trainees of 14, expected value 14,
// every statement row with its euro total.
void campiValidi() {
    c<QCheckBox>("chkNonRendicontato")->setChecked(false);
    const std::pair<const char*, const char*> valori[] = {{"txtDataFineGG", "31"},   {"txtDataFineMM", "07"},
                                                          {"txtDataFineAA", "2009"}, {"txtTotOre_C", "600"},
                                                          {"txtTotOre_P", "600"},    {"txtMaschi_C", "8"},
                                                          {"txtFemmine_C", "6"},     {"txtTotAll_C", "14"},
                                                          {"txtTotAll_P", "14"},     {"txtVA_C", "14"}};
    for (const auto& [nome, valore] : valori) c<QLineEdit>(nome)->setText(QString::fromLatin1(valore));
    esegui("UPDATE Consuntivi_Provvi SET Totale_Spesa_Euro = 0");
}

void ritira(bool causaEData) {
    c<QCheckBox>("chkNonRendicontato")->setChecked(true);
    auto* causale = c<QComboBox>("cmbCausaleSoppr");
    causale->clear();
    causale->addItems({QString(), QStringLiteral("110   Mancato avvio")});
    causale->setCurrentIndex(causaEData ? 1 : 0);
    c<QLineEdit>("txtDataSopprGG")->setText(causaEData ? "10" : "");
    c<QLineEdit>("txtDataSopprMM")->setText(causaEData ? "03" : "");
    c<QLineEdit>("txtDataSopprAA")->setText(causaEData ? "2009" : "");
}

void speseChiusura(double euro) {
    esegui(QStringLiteral("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Euro) VALUES (1001, "
                          "2009, 99, %1)")
               .arg(euro));
}

std::function<void()> casella(const char* nome, const char* valore) {
    return [=] { c<QLineEdit>(nome)->setText(QString::fromLatin1(valore)); };
};
std::function<void()> rendicontato(const char* valore) {
    return [=] {
        esegui(QStringLiteral("UPDATE Corsi SET Rendicontato = %1 WHERE IdAttivita = 1001")
                   .arg(valore ? QStringLiteral("'%1'").arg(QLatin1String(valore)) : QStringLiteral("Null")));
    };
};
std::function<void()> conSpese(const char* valore, double euro) {
    return [=] {
        speseChiusura(euro);
        esegui(
            QStringLiteral("UPDATE Corsi SET Rendicontato = '%1' WHERE IdAttivita = 1001").arg(QLatin1String(valore)));
    };
};
const Caso kCasi[] = {
    {"reported principal course, every field right", kCorso, kPrincipale, nullptr, nullptr, {}, true},
    {"withdrawn without a cause", kCorso, kPrincipale, nullptr, [] { ritira(false); },
     "Indicare la causale soppressione", false, "cmbCausaleSoppr"},
    {"withdrawn on 31/02/2005", kCorso, kPrincipale, nullptr,
     [] {
         ritira(true);
         c<QLineEdit>("txtDataSopprGG")->setText("31");
         c<QLineEdit>("txtDataSopprMM")->setText("02");
         c<QLineEdit>("txtDataSopprAA")->setText("2005");
     },
     "Indicare una data di soppressione valida", false, "txtDataSopprGG"},
    {"withdrawn with closing expenses, Yes", kCorso, kPrincipale, conSpese("", 500), [] { ritira(true); },
     kRitiroConSpese, true, nullptr, kl::Answer::Yes},
    {"withdrawn with closing expenses, No", kCorso, kPrincipale, conSpese("S", 500), [] { ritira(true); },
     kRitiroConSpese, false, nullptr, kl::Answer::No, 0},
    {"withdrawn with closing expenses, Rendicontato N",
     kCorso,
     kPrincipale,
     conSpese("N", 500),
     [] { ritira(true); },
     {},
     true},
    {"withdrawn with closing expenses of 0", kCorso, kPrincipale, conSpese("S", 0), [] { ritira(true); }, {}, true},
    {"withdrawn merged course with expenses asks nothing",
     kCorsoAccorpato,
     "CORSO ACCORPATO",
     [] {
         esegui(
             "INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Euro) VALUES (1002, 2009, 99, "
             "500)");
     },
     [] { ritira(true); },
     {},
     true},
    {"end date missing", kCorso, kPrincipale, nullptr,
     [] {
         for (const char* n : {"txtDataFineGG", "txtDataFineMM", "txtDataFineAA"}) c<QLineEdit>(n)->clear();
     },
     "Indicare la data di fine attività", false, "txtDataFineGG"},
    {"end date 32/07/2009", kCorso, kPrincipale, nullptr, casella("txtDataFineGG", "32"),
     "Data di fine attività non valida", false, "txtDataFineGG"},
    {"end date 1/1/05", kCorso, kPrincipale, nullptr,
     [] {
         c<QLineEdit>("txtDataFineGG")->setText("1");
         c<QLineEdit>("txtDataFineMM")->setText("1");
         c<QLineEdit>("txtDataFineAA")->setText("05");
     },
     "Indicare l'anno di fine attività nel formato AAAA", false, "txtDataFineGG"},
    {"end of course communicated: the date is not checked",
     kCorso,
     kPrincipale,
     [] { esegui("UPDATE Corsi SET FineCorso = True WHERE IdAttivita = 1001"); },
     [] { c<QLineEdit>("txtDataFineAA")->setText("09"); },
     {},
     true},
    {"duration missing", kCorso, kPrincipale, nullptr, casella("txtTotOre_C", ""),
     "Indicare la durata dell'attività formativa", false, "txtTotOre_C", kl::Answer::Ok, 0},
    {"duration one hour above the closing declaration", kCorso, kPrincipale, nullptr, casella("txtTotOre_C", "601"),
     "La durata dell'attività formativa non può superare quella indicata in Chiusura", false, "txtTotOre_C",
     kl::Answer::Ok, 0},
    {"closing duration missing", kCorso, kPrincipale, nullptr, casella("txtTotOre_P", ""),
     "La durata dell'attività formativa non può superare quella indicata in Chiusura", false, "txtTotOre_C"},
    {"trainees missing", kCorso, kPrincipale, nullptr, casella("txtTotAll_C", ""), "Indicare il numero di allievi",
     false, "txtMaschi_C", kl::Answer::Ok, 0},
    {"trainees above the closing declaration", kCorso, kPrincipale, nullptr, casella("txtTotAll_C", "15"),
     "Il numero degli Allievi non può superare quello indicato in Chiusura.", false, "txtMaschi_C"},
    {"expected value missing", kCorso, kPrincipale, nullptr, casella("txtVA_C", ""),
     "Indicare il Valore Atteso a consuntivo", false, "txtVA_C", kl::Answer::Ok, 0},
    {"a euro total missing", kCorso, kPrincipale, nullptr,
     [] {
         esegui(
             "INSERT INTO Consuntivi_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa) VALUES (1001, 11, 1, "
             "5)");
     },
     "Uno o più Totali di Spesa non sono stati indicati nella sezione 'Spese'.", false, nullptr, kl::Answer::Ok, 0},
    {"a lire total missing in euro mode",
     kCorso,
     kPrincipale,
     nullptr,
     [] {
         esegui(
             "INSERT INTO Consuntivi_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1001, "
             "11, 1, "
             "5)");
     },
     {},
     true},
    {"merged course: no expected value nor totals",
     kCorsoAccorpato,
     "CORSO ACCORPATO",
     nullptr,
     [] {
         c<QLineEdit>("txtVA_C")->clear();
         esegui("INSERT INTO Consuntivi_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (1002, 11, 1)");
     },
     {},
     true},
    {"merged course: duration still compared", kCorsoAccorpato, "CORSO ACCORPATO", nullptr,
     casella("txtTotOre_C", "601"), "La durata dell'attività formativa non può superare quella indicata in Chiusura",
     false},
    {"intervention with 3 trainees and no date nor closing duration",
     kIntervento,
     "INTERVENTO HANDICAP",
     rendicontato("S"),
     [] {
         c<QLineEdit>("txtTotAll_C")->setText("3");
         c<QLineEdit>("txtTotOre_C")->setText("900");
         c<QLineEdit>("txtDataFineAA")->clear();
     },
     {},
     true},
    {"intervention with 4 trainees", kIntervento, "INTERVENTO HANDICAP", rendicontato("S"), casella("txtTotAll_C", "4"),
     "Per un intervento handicap non è possibile indicare più di 3 allievi a consuntivo", false, "txtMaschi_C"},
    {"intervention whose parent is withdrawn", kIntervento, "INTERVENTO HANDICAP", rendicontato("N"),
     casella("txtTotAll_C", "2"), kPadreNonRendicontato, false, "CmdAnnul", kl::Answer::Ok, 0},
    {"intervention whose parent is undecided", kIntervento, "INTERVENTO HANDICAP", rendicontato(""),
     casella("txtTotAll_C", "2"), kPadreNonRendicontato, false},
    {"project of type 82: no field check",
     kCorso,
     "PROGETTOtipo82",
     [] {
         for (const char* t : {"TabGrdMaturatoQR", "TabGrdMaturatoQR_Provvi"})
             ASSERT_TRUE(CreaTabGrdMaturatoQR(QString::fromLatin1(t)));
     },
     [] {
         for (const char* n : {"txtTotOre_C", "txtTotAll_C", "txtVA_C", "txtDataFineGG"}) c<QLineEdit>(n)->clear();
     },
     {},
     true},
};

// The reported and withdrawn activities' checks, by kind; the quote
// shares not required by the directive.
class Sez1_ConsuntivoControlliTest : public Sez1ConsuntivoFixture, public ::testing::WithParamInterface<Caso> {};

TEST_P(Sez1_ConsuntivoControlliTest, ChecksTheConsuntivo) {
    const Caso& caso = GetParam();
    SCOPED_TRACE(caso.nome);
    buildSez1();
    sql("UPDATE Direttiva SET TotContrConsuntivo = 'N'");
    if (caso.prima) caso.prima();
    Sez1_Consuntivo& w = apri(caso.attivita, caso.tipologia);
    campiValidi();
    if (caso.dopo) caso.dopo();
    c<QTabWidget>("SSTab1")->setCurrentIndex(1);
    if (!caso.messaggio.isEmpty()) dialogs.expectMessage(caso.messaggio).answer(caso.risposta);
    EXPECT_EQ(w.ControllaDatiConsuntivo(), caso.esito);
    dialogs.verify();
    if (!caso.messaggio.isEmpty() && caso.risposta == kl::Answer::Ok) {
        EXPECT_EQ(dialogs.shown().back().title, "Verifica Dati");
        EXPECT_EQ(dialogs.shown().back().icon, kl::Icon::Critical);
    }
    if (caso.fuoco) {
        EXPECT_EQ(w.focusWidget(), c(caso.fuoco)) << caso.fuoco;
    }
    if (caso.scheda >= 0) {
        EXPECT_EQ(c<QTabWidget>("SSTab1")->currentIndex(), caso.scheda);
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, Sez1_ConsuntivoControlliTest, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             QString nome = QString::fromUtf8(info.param.nome);
                             for (QChar& ch : nome)
                                 if (!ch.isLetterOrNumber()) ch = u'_';
                             return nome.toStdString();
                         });

}  // namespace sez1_controlli_test

namespace sez1_conferma_test {

using namespace kl::test::fixture;

// "Conferma" at consuntivo on the principal course typed to pass every
// check (the quote shares not required by the directive).
class Sez1_ConsuntivoConfermaTest : public Sez1ConsuntivoFixture {
protected:
    Sez1_Consuntivo& apriValido() {
        buildSez1();
        sql("UPDATE Direttiva SET TotContrConsuntivo = 'N'");
        sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1001, 11, 1, "
            "5)");
        Sez1_Consuntivo& w = apri(kCorso, "CORSO PRINCIPALE");
        sez1_controlli_test::campiValidi();
        sql("INSERT INTO Consuntivi_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1001, "
            "12, 1, 250)");
        return w;
    }
    static QStringList stato() {
        return righeTesto("SELECT Rendicontato, Certificato, RendOre FROM Corsi WHERE IdAttivita = 1001") +
               righeTesto("SELECT Cod_Gruppo_M, Totale_Spesa_Euro FROM Consuntivi WHERE IdAttivita = 1001");
    }
};

// Saved: the course row and the statement written, a former certification
// reset with its notice, the window closed.
TEST_F(Sez1_ConsuntivoConfermaTest, ConfirmingSavesAndCloses) {
    apriValido();
    sql("UPDATE Corsi SET Certificato = 'S' WHERE IdAttivita = 1001");
    c<QLineEdit>("txtMaschi_C")->setText("7");
    c<QLineEdit>("txtMaschi_C")->textEdited("7");
    g_RiapriConsuntivo = true;
    dialogs.expectMessageContaining("I dati già inseriti non sono stati cancellati, ma sarà necessario riconfermarli.")
        .withTitle("Sez1. - Dati di Consuntivo");
    c<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    EXPECT_FALSE(Sez1_Consuntivo::isLoaded());
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_EQ(stato(), QStringList({"S||600", "11|0", "12|250"})) << "the work copy, its row 11 typed as 0";
}

// A statement that cannot be written leaves the course row and the final
// rows as they were, told, with the window open on the operator's data.
TEST_F(Sez1_ConsuntivoConfermaTest, AFailureHalfWayLeavesEverythingAsItWas) {
    apriValido();
    const QStringList prima = stato();
    sql("ALTER TABLE Consuntivi_Provvi ADD COLUMN Estranea INTEGER");
    dialogs.expectMessageContaining("Sez1_Consuntivo (CmdConfer_Click) - ").withTitle("Contattare il V.M.T.");
    c<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    EXPECT_EQ(stato(), prima);
    ASSERT_TRUE(Sez1_Consuntivo::isLoaded());
    EXPECT_EQ(testo("txtTotOre_C"), "600");
    EXPECT_FALSE(righeTesto("SELECT * FROM Consuntivi_Provvi").isEmpty()) << "the work copy kept";
}

// "Annulla" at consuntivo asks first and saves nothing; "Esci" of a
// read-only window closes at once.
TEST_F(Sez1_ConsuntivoConfermaTest, CancelAsksAndSavesNothing) {
    apriValido();
    const QStringList prima = stato();
    dialogs.expectMessage("Confermi annullamento dell'operazione ?")
        .withTitle("Sez.1 - Dati di Consuntivo")
        .answer(kl::Answer::No);
    c<QPushButton>("CmdAnnul")->click();
    EXPECT_TRUE(Sez1_Consuntivo::isLoaded());
    g_RiapriConsuntivo = true;
    dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::Yes);
    c<QPushButton>("CmdAnnul")->click();
    dialogs.verify();
    EXPECT_FALSE(Sez1_Consuntivo::isLoaded());
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_EQ(stato(), prima);

    apri(kCorso, "CORSO PRINCIPALE");
    c<QPushButton>("CmdAnnul")->setText("Esci");
    c<QPushButton>("CmdAnnul")->click();
    EXPECT_FALSE(Sez1_Consuntivo::isLoaded());
}

// The statement's totals in their labels' formats: lire whole, euro with
// cents, thousands separated.
TEST_F(Sez1_ConsuntivoConfermaTest, TotalsInTheirFormats) {
    Sez1_Consuntivo& w = apriValido();
    sql("UPDATE Consuntivi_Provvi SET Totale_Spesa_Euro = 1234.5, Totale_Spesa = 2390294 WHERE Cod_Gruppo_M = 12");
    w.AggiornaGrigliaSpeseConsuntivo();
    EXPECT_EQ(testo("lblTotSpese_CE"), "1.234,50");
    EXPECT_EQ(testo("lblTotSpese_C"), "2.390.325") << "1234.5 euro in lire";
}

// "Cancella" at consuntivo on a saved course: the general question, then
// the course row reset and its section-1 rows gone, the window closed for
// the selector to reopen it.
class Sez1_ConsuntivoCancellaTest : public Sez1ConsuntivoFixture {
protected:
    void SetUp() override {
        buildSez1();
        sql("UPDATE Corsi SET Rendicontato = 'S', RendOre = 600, RiconOre = 590, RideterPubbRicon = 5, "
            "CommittentiGestiti = 'S' WHERE IdAttivita = 1001");
        sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1001, 11, 1, "
            "5)");
        sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1001, 11, 1, "
            "4)");
        sql("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
            "VALUES (1001, 0, 60, 2, 1, 5, 50)");
    }
    static QStringList stato() {
        return righeTesto(
                   "SELECT Rendicontato, RendOre, RiconOre, RideterPubbRicon, CommittentiGestiti FROM Corsi "
                   "WHERE IdAttivita = 1001") +
               righeTesto(
                   "SELECT IdAttivita FROM Consuntivi UNION ALL SELECT IdAttivita FROM Riconosciuti UNION ALL "
                   "SELECT IdAttivita FROM Val_Att_e_Ore WHERE Quadrimestre = 60");
    }
};

TEST_F(Sez1_ConsuntivoCancellaTest, DeletesAfterTheQuestionAndReopens) {
    const QStringList prima = stato();
    // The selector that opened the window, which the closing writes to.
    Sez1_SelCorso::instance().showModeless();
    apri(kCorso, "CORSO PRINCIPALE");
    dialogs.expectMessage("Confermi cancellazione ?").withTitle("Cancella Dati di Consuntivo").answer(kl::Answer::No);
    c<QPushButton>("cmdCancella")->setEnabled(true);
    c<QPushButton>("cmdCancella")->click();
    EXPECT_EQ(stato(), prima);
    ASSERT_TRUE(Sez1_Consuntivo::isLoaded());
    dialogs.expectMessage("Confermi cancellazione ?").answer(kl::Answer::Yes);
    c<QPushButton>("cmdCancella")->click();
    dialogs.verify();
    EXPECT_FALSE(Sez1_Consuntivo::isLoaded());
    EXPECT_TRUE(g_RiapriConsuntivo);
    EXPECT_EQ(stato(), QStringList({"|<null>|<null>|<null>|N"}));
    EXPECT_EQ(righeTesto("SELECT Format(DataFine, 'dd/mm/yyyy') FROM Corsi WHERE IdAttivita = 1001"),
              QStringList{"<null>"})
        << "no end of course communicated";
}

// A merged course and an intervention already reported: both warnings, no
// general question.
TEST_F(Sez1_ConsuntivoCancellaTest, WarnsOfReportedMergedCoursesAndInterventions) {
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1002");
    sql("UPDATE Corsi SET Rendicontato = 'N', NumPraticaPadre = '2009/7' WHERE IdAttivita = 1003");
    apri(kCorso, "CORSO PRINCIPALE");
    dialogs.expectMessageContaining("Il presente corso è un principale con uno o più accorpati")
        .withTitle("Cancella Dati di Consuntivo")
        .answer(kl::Answer::Yes);
    dialogs
        .expectMessageContaining(
            "(L'intervento appartiene alla pratica 2009/7).\r\n\r\nContinuare con la "
            "cancellazione ?")
        .answer(kl::Answer::Yes);
    c<QPushButton>("cmdCancella")->setEnabled(true);
    c<QPushButton>("cmdCancella")->click();
    dialogs.verify();
    EXPECT_FALSE(Sez1_Consuntivo::isLoaded());
}

// A deletion that fails half-way leaves the row and the rows whole, told,
// with the window open and nothing to reopen.
TEST_F(Sez1_ConsuntivoCancellaTest, AFailureHalfWayLeavesTheDataWhole) {
    const QStringList prima = stato();
    apri(kCorso, "CORSO PRINCIPALE");
    sql("DROP TABLE RiconosciutiAzienda");
    dialogs.expectMessage("Confermi cancellazione ?").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("Sez1_Consuntivo (cmdCancella_Click) - ");
    c<QPushButton>("cmdCancella")->setEnabled(true);
    c<QPushButton>("cmdCancella")->click();
    dialogs.verify();
    EXPECT_EQ(stato(), prima);
    EXPECT_TRUE(Sez1_Consuntivo::isLoaded());
    EXPECT_FALSE(g_RiapriConsuntivo);
}

}  // namespace sez1_conferma_test
