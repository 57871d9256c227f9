// "Conferma" and "Cancella" of the older section-1 window at consuntivo:
// the checks one failure at a time by kind, the withdrawal's question, the
// saves, a save failing half-way, and the deletion through the selector.

#include "Sez1ConsuntivoOLDFixture.h"

#include "consuntivo/windows/ConsuntivoWindows.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/db/StatementFailure.h"
#include "selection/windows/Sez1_SelCorso.h"
#include "support/fixtures/FixtureDossier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>

namespace sez1_old_conferma_test {

using namespace kl::test::fixture;

// The principal course's closing declaration: 5 + 6 trainees, 580 hours,
// the expected value 15 on item 2-1; its end date not fixed, its quote
// shares not compared. Opened at consuntivo and filled so that every check
// passes.
class Sez1_ConsuntivoOLDConfermaTest : public Sez1ConsuntivoOLDFixture {
protected:
    Sez1_ConsuntivoOLDConfermaTest() {
        dossier.addDeclaredPeriod(kCorso, 0, 99, 0, 5, 6);
        dossier.addDeclaredValue(kCorso, 0, 99, 2, 1, 15, 580);
        dossier.addDeclaredValue(kCorso, 0, 99, 5, 1, 0, 0);
    }
    void costruisci() {
        buildSez1();
        g_Autocertificato.clear();
        for (const char* causa : {"108, 'Ritirata'", "110, 'Sospesa'"})
            sql(QStringLiteral("INSERT INTO CausaleSoppressione (CodCausale, Descrizione) VALUES (%1)")
                    .arg(QLatin1String(causa)));
        sql("UPDATE Direttiva SET TotContrConsuntivo = 'N'");
        sql("UPDATE Corsi SET FineCorso = False");
    }
    void compila() {
        sql("UPDATE Consuntivi_Provvi SET Totale_Spesa_Euro = 100, Totale_Spesa = 193627");
        c<QLineEdit>("txtMaschi_C")->setText("5");
        c<QLineEdit>("txtFemmine_C")->setText("6");
        c<QLineEdit>("txtVA_C")->setText("7");
    }
    static void conferma() { c<QPushButton>("CmdConfer")->click(); }
    QStringList corso(int id = kCorso) {
        return righe(QStringLiteral("SELECT Rendicontato, RendOre, RendAllM, RendAllF, RendVA, DataInizio, DataFine, "
                                    "CausaleSoppressione, DataSoppressione, RendicontoTrasmesso FROM Corsi WHERE "
                                    "IdAttivita = %1")
                         .arg(id));
    }
    struct Caso {
        const char* caso;
        std::function<void()> cambia;
        std::function<void()> rimetti;
        QString messaggio;
        const char* fuoco;
        int scheda;  // the tab in front afterwards
    };
    // Each case fails alone with its message and focus, nothing saved.
    void rifiutati(const QList<Caso>& casi, int id) {
        const QStringList prima = corso(id);
        for (const Caso& k : casi) {
            SCOPED_TRACE(k.caso);
            c<QTabWidget>("SSTab1")->setCurrentIndex(1);
            k.cambia();
            dialogs.expectMessage(k.messaggio).withTitle("Verifica Dati").withIcon(kl::Icon::Critical);
            conferma();
            dialogs.verify();
            ASSERT_TRUE(Sez1_ConsuntivoOLD::isLoaded());
            EXPECT_EQ(corso(id), prima) << "nothing saved";
            EXPECT_EQ(Sez1_ConsuntivoOLD::instance().focusWidget(), c(k.fuoco));
            EXPECT_EQ(c<QTabWidget>("SSTab1")->currentIndex(), k.scheda);
            k.rimetti();
        }
    }
    static std::function<void()> scrivi(const char* nome, const char* valore) {
        return [nome, valore] { c<QLineEdit>(nome)->setText(QString::fromUtf8(valore)); };
    }
};

TEST_F(Sez1_ConsuntivoOLDConfermaTest, EachCheckOfACourseRefusesAloneThenItIsSaved) {
    costruisci();
    apri(kCorso);
    compila();
    ASSERT_EQ(testo("txtTotOre_C") + "|" + testo("txtTotOre_P") + "|" + testo("txtTotAll_P"), "580|580|11");
    const QString durataChiusura =
        "La durata indicata in Chiusura non è disponibile (cartella MATURATO): non è possibile verificare la durata "
        "dell'attività formativa.";
    rifiutati(
        {
            {"no end date",
             [] {
                 for (const char* n : {"txtDataFineGG", "txtDataFineMM", "txtDataFineAA"}) c<QLineEdit>(n)->clear();
             },
             [] {
                 c<QLineEdit>("txtDataFineGG")->setText("31");
                 c<QLineEdit>("txtDataFineMM")->setText("07");
                 c<QLineEdit>("txtDataFineAA")->setText("2009");
             },
             "Indicare la data di fine attività", "txtDataFineGG", 1},
            {"no such end date", scrivi("txtDataFineMM", "02"), scrivi("txtDataFineMM", "07"),
             "Data di fine attività non valida", "txtDataFineGG", 1},
            {"a two-digit year", scrivi("txtDataFineAA", "09"), scrivi("txtDataFineAA", "2009"),
             "Indicare l'anno di fine attività nel formato AAAA", "txtDataFineGG", 1},
            {"no duration", scrivi("txtTotOre_C", ""), scrivi("txtTotOre_C", "580"),
             "Indicare la durata dell'attività formativa", "txtTotOre_C", 0},
            {"more hours than at closing", scrivi("txtTotOre_C", "581"), scrivi("txtTotOre_C", "580"),
             "La durata dell'attività formativa non può superare quella indicata in Chiusura", "txtTotOre_C", 0},
            {"the closing hours missing", scrivi("txtTotOre_P", ""), scrivi("txtTotOre_P", "580"), durataChiusura,
             "txtTotOre_C", 0},
            {"the closing hours not a number", scrivi("txtTotOre_P", "n.d."), scrivi("txtTotOre_P", "580"),
             durataChiusura, "txtTotOre_C", 0},
            {"no trainees", scrivi("txtTotAll_C", ""), scrivi("txtTotAll_C", "11"), "Indicare il numero di allievi",
             "txtMaschi_C", 0},
            {"more trainees than at closing", scrivi("txtMaschi_C", "6"), scrivi("txtMaschi_C", "5"),
             "Il numero degli Allievi non può superare quello indicato in Chiusura.", "txtMaschi_C", 0},
            {"the closing trainees missing", scrivi("txtTotAll_P", ""), scrivi("txtTotAll_P", "11"),
             "Il numero degli allievi indicato in Chiusura non è disponibile (cartella MATURATO): non è possibile "
             "verificare il numero degli Allievi.",
             "txtMaschi_C", 0},
            {"no expected value", scrivi("txtVA_C", ""), scrivi("txtVA_C", "7"),
             "Indicare il Valore Atteso a consuntivo", "txtVA_C", 0},
            {"an amount missing",
             [this] { sql("UPDATE Consuntivi_Provvi SET Totale_Spesa_Euro = Null WHERE Cod_Gruppo_M = 12"); },
             [this] { sql("UPDATE Consuntivi_Provvi SET Totale_Spesa_Euro = 100 WHERE Cod_Gruppo_M = 12"); },
             "Uno o più Totali di Spesa non sono stati indicati nella sezione 'Spese'.", "cmdIns_C", 0},
        },
        kCorso);

    // The last check: the quote shares of the receipts database.
    sql("UPDATE Direttiva SET TotContrConsuntivo = 'S', GestioneCommittenti = 'N'");
    dialogs.expectMessageContaining("non coincide con il totale delle quote parte");
    conferma();
    dialogs.verify();
    ASSERT_TRUE(Sez1_ConsuntivoOLD::isLoaded());
    EXPECT_EQ(righe("SELECT * FROM Consuntivi WHERE IdAttivita = 1001"), QStringList{});
    sql("UPDATE Direttiva SET TotContrConsuntivo = 'N'");

    // Everything in order: saved, the window closed.
    g_RiapriConsuntivo = true;
    conferma();
    EXPECT_FALSE(Sez1_ConsuntivoOLD::isLoaded());
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_EQ(corso(), QStringList{"S|580|5|6|7|02/02/2009|31/07/2009|<null>|<null>|0"});
    const QStringList consuntivi = righe(
        "SELECT Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa, Totale_Spesa_Euro FROM Consuntivi WHERE IdAttivita = "
        "1001 ORDER BY Cod_Gruppo_M, Cod_Spesa_M");
    EXPECT_FALSE(consuntivi.isEmpty());
    for (const QString& riga : consuntivi) EXPECT_TRUE(riga.endsWith("|193627|100")) << riga.toStdString();
}

// Under a lire working currency a row with lire but no euro passes; the
// end-of-course notice takes the end-date checks off and the end date is
// then not written; hours beyond the 16-bit count stop the save whole
// (told once, the window kept); an empty trainee box is saved as 0.
TEST_F(Sez1_ConsuntivoOLDConfermaTest, TheCurrencyTheFixedEndDateAndBoxesOutOfRange) {
    costruisci();
    sql("UPDATE Corsi SET FineCorso = True");
    g_Valuta = QStringLiteral("LIRE");
    apri(kCorso);
    ASSERT_FALSE(c("lblFineCorso")->isHidden());
    compila();
    sql("UPDATE Consuntivi_Provvi SET Totale_Spesa_Euro = Null");
    for (const char* n : {"txtDataFineGG", "txtDataFineMM", "txtDataFineAA"}) c<QLineEdit>(n)->clear();
    c<QLineEdit>("txtFemmine_C")->clear();
    c<QLineEdit>("txtTotAll_C")->setText("5");
    c<QLineEdit>("txtTotOre_C")->setText("40000");
    c<QLineEdit>("txtTotOre_P")->setText("40000");
    const QStringList prima = corso();
    dialogs.expectMessageContaining("Overflow").withIcon(kl::Icon::Critical);
    conferma();
    dialogs.verify();
    ASSERT_TRUE(Sez1_ConsuntivoOLD::isLoaded());
    EXPECT_EQ(corso(), prima);
    EXPECT_EQ(righe("SELECT * FROM Consuntivi WHERE IdAttivita = 1001"), QStringList{});
    c<QLineEdit>("txtTotOre_C")->setText("580");
    conferma();
    EXPECT_FALSE(Sez1_ConsuntivoOLD::isLoaded());
    EXPECT_EQ(corso().value(0).section(u'|', 0, 3), "S|580|5|0");
    EXPECT_EQ(corso().value(0).section(u'|', 6, 6), "31/07/2009") << "the end date as stored";
    g_Valuta = QStringLiteral("EURO");
}

// A merged course is asked neither its expected value nor its amounts; its
// expected value is stored empty.
TEST_F(Sez1_ConsuntivoOLDConfermaTest, AMergedCourse) {
    costruisci();
    sql("UPDATE Corsi SET RendVA = 9, RendOre = 0, DataFine = #07/31/2009# WHERE IdAttivita = 1002");
    apri(kCorsoAccorpato);
    ASSERT_EQ(g_TipologiaCorso, "CORSO ACCORPATO");
    c<QLineEdit>("txtTotOre_C")->setText("10");
    c<QLineEdit>("txtTotOre_P")->setText("10");
    c<QLineEdit>("txtTotAll_P")->setText("3");
    c<QLineEdit>("txtMaschi_C")->setText("1");
    c<QLineEdit>("txtFemmine_C")->setText("1");
    c<QLineEdit>("txtVA_C")->clear();
    for (auto [n, v] :
         {std::pair{"txtDataFineGG", "31"}, std::pair{"txtDataFineMM", "07"}, std::pair{"txtDataFineAA", "2009"}})
        c<QLineEdit>(n)->setText(v);
    conferma();
    EXPECT_FALSE(Sez1_ConsuntivoOLD::isLoaded());
    EXPECT_EQ(corso(kCorsoAccorpato).value(0).section(u'|', 0, 4), "S|10|1|1|<null>");
}

// A handicap intervention: its parent course must be reported (a missing
// one is named), no more than 3
// trainees read from the start of the text ("3,5" is 3), and its dates
// and hours taken from the parent whatever its own boxes hold.
TEST_F(Sez1_ConsuntivoOLDConfermaTest, AnInterventionFollowsItsParentCourse) {
    costruisci();
    sql("UPDATE Corsi SET Rendicontato = '', RendOre = 400, DataInizio = #02/03/2009#, DataFine = #07/30/2009# "
        "WHERE IdAttivita = 1001");
    apri(kIntervento);
    ASSERT_EQ(g_TipologiaCorso, "INTERVENTO HANDICAP");
    sql("UPDATE Consuntivi_Provvi SET Totale_Spesa_Euro = 1, Totale_Spesa = 2");
    c<QLineEdit>("txtTotOre_C")->setText("999");
    c<QLineEdit>("txtVA_C")->setText("1");
    rifiutati(
        {
            {"the parent not reported", [] {},
             [this] { sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001"); },
             "Per poter rendicontare un intervento handicap, occorre che anche il corso in cui si realizza "
             "l'integrazione risulti rendicontato.\r\nUscire dall'attuale finestra, rendicontare il corso 'padre' "
             "dell'intervento, poi l'intervento stesso.",
             "CmdAnnul", 0},
            {"no trainees", scrivi("txtTotAll_C", ""), [] {}, "Indicare il numero di allievi", "txtMaschi_C", 0},
            {"four trainees", scrivi("txtTotAll_C", "4"), scrivi("txtTotAll_C", "3,5"),
             "Per un intervento handicap non è possibile indicare più di 3 allievi a consuntivo", "txtMaschi_C", 0},
        },
        kIntervento);
    // The parent gone: named, nothing saved.
    g_IdCorsoPadre = 1999;
    rifiutati({{"the parent missing", [] {}, [] { g_IdCorsoPadre = kCorso; },
                "Il corso 1999, in cui si realizza l'intervento, non è presente tra le attività della pratica: "
                "l'intervento non può essere rendicontato.",
                "CmdAnnul", 0}},
              kIntervento);
    c<QLineEdit>("txtMaschi_C")->setText("2");
    c<QLineEdit>("txtFemmine_C")->setText("1");
    c<QLineEdit>("txtTotAll_C")->setText("3,5");
    conferma();
    EXPECT_FALSE(Sez1_ConsuntivoOLD::isLoaded());
    EXPECT_EQ(corso(kIntervento), QStringList{"S|400|2|1|1|03/02/2009|30/07/2009|<null>|<null>|0"});
}

// A withdrawal: its cause and a valid date, the question about the declared
// closing expenses (No keeps the window on the first tab), then the course
// row emptied and its statement and maturato gone.
TEST_F(Sez1_ConsuntivoOLDConfermaTest, AWithdrawalAndItsQuestion) {
    costruisci();
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa_Euro) "
        "VALUES (1001, 11, 1, 1001, 5)");
    sql("UPDATE Corsi SET Rendicontato = 'S', RendAllM = 2, RendAllF = 2, RendOre = 100 WHERE IdAttivita = 1001");
    sql("UPDATE Spese_Sostenute SET Euro = 250 WHERE IdAttivita = 1001 AND Quadrimestre = 99");
    apri(kCorso);
    c<QCheckBox>("chkNonRendicontato")->click();
    dialogs.expectMessage("Indicare la causale soppressione").withTitle("Verifica Dati");
    conferma();
    dialogs.verify();
    c<QComboBox>("cmbCausaleSoppr")->setCurrentIndex(2);
    c<QLineEdit>("txtDataSopprGG")->setText("31");
    c<QLineEdit>("txtDataSopprMM")->setText("02");
    c<QLineEdit>("txtDataSopprAA")->setText("2009");
    dialogs.expectMessage("Indicare una data di soppressione valida").withTitle("Verifica Dati");
    conferma();
    dialogs.verify();
    c<QLineEdit>("txtDataSopprGG")->setText("03");
    c<QLineEdit>("txtDataSopprMM")->setText("07");
    const QString domanda =
        "Per l'attività formativa sono state dichiarate delle spese in Dichiarazione Costi.\r\nContinuare comunque "
        "con il ritiro dell'attività dal rendiconto?";
    c<QTabWidget>("SSTab1")->setCurrentIndex(1);
    dialogs.expectMessage(domanda).withTitle("ATTENZIONE").withIcon(kl::Icon::Exclamation).answer(kl::Answer::No);
    conferma();
    dialogs.verify();
    ASSERT_TRUE(Sez1_ConsuntivoOLD::isLoaded());
    EXPECT_EQ(c<QTabWidget>("SSTab1")->currentIndex(), 0);
    EXPECT_EQ(righe("SELECT Rendicontato FROM Corsi WHERE IdAttivita = 1001"), QStringList{"S"});
    dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
    conferma();
    dialogs.verify();
    EXPECT_FALSE(Sez1_ConsuntivoOLD::isLoaded());
    EXPECT_EQ(corso(), QStringList{"N|<null>|<null>|<null>|<null>|02/02/2009|31/07/2009|110|03/07/2009|0"});
    EXPECT_EQ(righe("SELECT * FROM Consuntivi WHERE IdAttivita = 1001"), QStringList{});
    EXPECT_EQ(righe("SELECT * FROM TblMaturati WHERE IdAttivita = 1001"), QStringList{});
}

// No declared closing expenses, or a course never reported: no question.
TEST_F(Sez1_ConsuntivoOLDConfermaTest, AWithdrawalWithoutTheQuestion) {
    costruisci();
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
    apri(kCorso);
    c<QCheckBox>("chkNonRendicontato")->click();
    c<QComboBox>("cmbCausaleSoppr")->setCurrentIndex(1);
    for (auto [n, v] :
         {std::pair{"txtDataSopprGG", "03"}, std::pair{"txtDataSopprMM", "07"}, std::pair{"txtDataSopprAA", "2009"}})
        c<QLineEdit>(n)->setText(v);
    conferma();
    EXPECT_FALSE(Sez1_ConsuntivoOLD::isLoaded());
    EXPECT_EQ(corso().value(0).section(u'|', 0, 0), "N");
}

// A save failing half-way leaves every table as it was and the window
// open with what was typed; told once. Once the failure is gone the same
// confirmation saves.
TEST_F(Sez1_ConsuntivoOLDConfermaTest, ASaveFailingHalfWayKeepsEverything) {
    costruisci();
    apri(kCorso);
    compila();
    const QStringList prima = corso();
    {
        kl::db::StatementFailure guasto("INSERT INTO Consuntivi", 0, 3035, kl::db::StatementFailure::Level::Program);
        dialogs.expectMessageContaining("Risorse di sistema esaurite").withIcon(kl::Icon::Critical);
        conferma();
        dialogs.verify();
    }
    ASSERT_TRUE(Sez1_ConsuntivoOLD::isLoaded());
    EXPECT_EQ(corso(), prima);
    EXPECT_EQ(righe("SELECT * FROM Consuntivi WHERE IdAttivita = 1001"), QStringList{});
    EXPECT_EQ(testo("txtMaschi_C"), "5");
    EXPECT_EQ(kl::CStr(Sez1_ConsuntivoOLD::instance().corso()->field("Rendicontato")), "") << "the row as stored";
    conferma();
    EXPECT_FALSE(Sez1_ConsuntivoOLD::isLoaded());
    EXPECT_EQ(corso().value(0).left(2), "S|");
}

// "Cancella" from the selector: No to "Confermi cancellazione ?" keeps
// everything; Yes erases the consuntivo and the riconosciuto, keeps the
// suppression data and the start date, and the selector reopens the window
// on the same activity, empty.
TEST_F(Sez1_ConsuntivoOLDConfermaTest, DeletingTheConsuntivoReopensTheWindow) {
    dossier.underDirective(61, QStringLiteral("M"));
    costruisci();
    g_CodDiret = 61;
    sql("UPDATE Corsi SET Rendicontato = 'S', RendAllM = 4, RendAllF = 2, RendOre = 500, RendVA = 3, RiconAllM = 3, "
        "RiconOre = 400, Certificato = 'S', CommittentiGestiti = 'S', RideterPubbRicon = 12 WHERE IdAttivita = 1001");
    for (const char* tabella : {"Consuntivi", "Riconosciuti"})
        sql(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                           "Totale_Spesa_Euro) VALUES (1001, 11, 1, 1001, 5)")
                .arg(QLatin1String(tabella)));
    sql("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) VALUES "
        "(1001, 0, 60, 2, 1, 3, 4)");
    const QStringList prima = righe("SELECT * FROM Corsi WHERE IdAttivita = 1001");
    Sez1_SelCorso& s = Sez1_SelCorso::instance();
    s.showModeless();
    s.cmbCorsi()->setCurrentIndex(1);
    ASSERT_EQ(g_IdAttivita, kCorso);
    RegistraFinestreConsuntivo();
    int aperture = 0;
    bool cancellabile = false, rimasta = false, invariato = false, vuota = false;
    std::function<void()> passo = [&] {
        ++aperture;
        if (aperture == 1) {
            cancellabile = c("cmdCancella")->isEnabled();
            dialogs.expectMessage("Confermi cancellazione ?")
                .withTitle("Cancella Dati di Consuntivo")
                .withIcon(kl::Icon::None)
                .answer(kl::Answer::No);
            c<QPushButton>("cmdCancella")->click();
            rimasta = Sez1_ConsuntivoOLD::isLoaded();
            invariato = righe("SELECT * FROM Corsi WHERE IdAttivita = 1001") == prima;
            dialogs.expectMessage("Confermi cancellazione ?").answer(kl::Answer::Yes);
            QTimer::singleShot(0, passo);
            c<QPushButton>("cmdCancella")->click();
            return;
        }
        vuota = testo("txtMaschi_C").isEmpty() && !c("cmdCancella")->isEnabled();
        Sez1_ConsuntivoOLD::instance().unload();
    };
    g_Autocertificato.clear();  // Q4 only under a self-certified directive
    QTimer::singleShot(0, passo);
    s.control<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    EXPECT_TRUE(cancellabile);
    EXPECT_TRUE(rimasta);
    EXPECT_TRUE(invariato);
    EXPECT_EQ(aperture, 2) << "reopened on the same activity";
    EXPECT_TRUE(vuota);
    EXPECT_EQ(righe("SELECT Rendicontato, RendAllM, RendOre, RendVA, RiconAllM, RiconOre, Certificato, "
                    "CommittentiGestiti, CommittentiGestitiRicon, RideterPubbRicon, DataInizio, DataFine FROM Corsi "
                    "WHERE IdAttivita = 1001"),
              QStringList{"|<null>|<null>|<null>|<null>|<null>||N|N|<null>|02/02/2009|<null>"});
    for (const char* tabella : {"Consuntivi", "Riconosciuti", "Val_Att_e_Ore"})
        EXPECT_EQ(righe(QStringLiteral("SELECT * FROM %1 WHERE IdAttivita = 1001 AND %2")
                            .arg(QLatin1String(tabella),
                                 QLatin1String(QByteArrayView(tabella) == "Val_Att_e_Ore" ? "Quadrimestre = 60"
                                                                                          : "True"))),
                  QStringList{})
            << tabella;
}

}  // namespace sez1_old_conferma_test
