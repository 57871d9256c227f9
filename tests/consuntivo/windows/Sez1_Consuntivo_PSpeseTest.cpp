// The P-layout section-1 window's spending entry on both tabs, the private
// contribution's parameters and the hired trainees' download.

#include "../../services/ServiceCallFixture.h"
#include "Sez1ConsuntivoPFixture.h"

#include "calc/DeclaredValues.h"
#include "consuntivo/windows/ImputaMv.h"
#include "core/MessageLines.h"
#include "core/cFileINI.h"
#include "platform/ini/IniFile.h"
#include "services/ServiceGlobals.h"
#include "support/ServiceStandIn.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace sez1_p_test {

using kl::test::ScriptedReply;

// The principal course's budget: macro group 11 (item 2-1, 1000 euro), 12
// (item 5-1, 200 euro) and the private contribution 17 (item 17-3, 2000
// euro for 10 trainees, the one private group); counting code 99.
class Sez1_Consuntivo_PSpeseTest : public Sez1ConsuntivoPFixture {
protected:
    Sez1_Consuntivo_PSpeseTest() { program.servicesAt(services.baseUrl()); }
    ~Sez1_Consuntivo_PSpeseTest() override {
        g_cFileINI = cFileINI();
        g_HostServizi.clear();
        g_RendicontoTrasmesso = false;
    }
    void costruisciSpese() {
        costruisci();
        usaServiziDiProva(program.iniPath(), services.baseUrl());
        // The course's other items approved at nothing.
        sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 0 WHERE IdAttivita = 1001");
        sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 1000 WHERE IdAttivita = 1001 AND Cod_Gruppo = 2 AND "
            "Cod_Spesa = 1");
        sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 200 WHERE IdAttivita = 1001 AND Cod_Gruppo = 5");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N'");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S', Concorre_Calcolo = 'S' WHERE Cod_Gruppo = 17");
        sql("UPDATE Corsi_Spese_Approvate SET Cod_Spesa = 3, TotEuro = 2000, Allievi_Valore = 10 WHERE IdAttivita = "
            "1001 AND Cod_Gruppo = 17");
        sql("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) SELECT CodDiret, "
            "AnnGest, 17, 0, 17, 3 FROM CdC_Ms WHERE Cod_Gruppo = 17 AND Cod_Spesa = 1");
    }
    // Reported with its consuntivo saved, opened at riconosciuto.
    void riconosciuto() {
        g_ModoSezione = QStringLiteral("RICONOSCIUTO");
        sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = '' WHERE IdAttivita = 1001");
        for (const char* riga : {"11, 0, 1001, 1936270, 1000", "12, 0, 1001, 387254, 200"})
            sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                               "Totale_Spesa, Totale_Spesa_Euro) VALUES (1001, %1)")
                    .arg(QLatin1String(riga)));
    }
    static QTableView* grigliaC() { return c<QTableView>("dbGridSpese_C"); }
    static QTableView* grigliaR() { return c<QTableView>("GridSpese_R"); }
    static QStringList importi(const char* tabella) {
        return righe(QStringLiteral("SELECT Cod_Gruppo_M, Totale_Spesa_Euro, Totale_Spesa FROM %1 ORDER BY "
                                    "Cod_Gruppo_M")
                         .arg(QLatin1String(tabella)));
    }
    // The grid's row of a macro group.
    static int rigaDi(QTableView* griglia, int gruppo) {
        for (int r = 0; r < griglia->model()->rowCount(); ++r)
            if (griglia->model()->index(r, 4).data().toInt() == gruppo) return r;
        return -1;
    }
    // Once the amount dialog is up: `azione` on it (which closes it).
    static void quandoImputa(std::function<void()> azione) {
        auto passo = std::make_shared<std::function<void()>>();
        *passo = [passo, azione] {
            if (!ImputaMv::isLoaded() || !ImputaMv::instance().isVisible()) {
                QTimer::singleShot(5, *passo);
                return;
            }
            azione();
            *passo = {};
        };
        QTimer::singleShot(0, *passo);
    }
    static void importoNelDialogo(const char* importo) {
        auto* casella = ImputaMv::instance().control<QLineEdit>(QStringLiteral("txtTotE"));
        casella->clear();
        QTest::keyClicks(casella, importo);
        ImputaMv::instance().control<QPushButton>(QStringLiteral("CmdConfer"))->click();
    }
    static void scriviEdEsci(const char* nome, const QString& valore) {
        c<QLineEdit>(nome)->setText(valore);
        emit c<QLineEdit>(nome)->editingFinished();
    }
    kl::test::ServiceStandIn services;
    AperturaDesktop desktop;
};

const QString kInterrotta =
    ": la compilazione automatica si è interrotta.\r\nGli importi delle macrovoci precedenti sono stati compilati.";

// The amount of a macro-item through the dialog, confirmed or cancelled;
// without a row the dialog is not opened. The budget copied whole, and a
// macro-item missing from the budget stopping the copy.
TEST_F(Sez1_Consuntivo_PSpeseTest, ConsuntivoEntryAndCompilation) {
    costruisciSpese();
    apri(kCorso, kPrincipale);
    ASSERT_EQ(grigliaC()->model()->rowCount(), 3);
    EXPECT_TRUE(c("cmdIns_C")->isEnabled());
    const int dodici = rigaDi(grigliaC(), 12);
    grigliaC()->selectRow(dodici);
    QString etichetta;
    quandoImputa([&] {
        etichetta = ImputaMv::instance().control<QLabel>(QStringLiteral("lblSpesa"))->text();
        importoNelDialogo("10");
    });
    c<QPushButton>("cmdIns_C")->click();
    EXPECT_EQ(g_Provenienza, "SEZ1_CONSUNTIVO_SPESE_P");
    EXPECT_TRUE(etichetta.startsWith("12 - 0 - ")) << etichetta.toStdString();
    EXPECT_EQ(righe("SELECT Totale_Spesa_Euro, Totale_Spesa FROM Consuntivi_Provvi WHERE Cod_Gruppo_M = 12"),
              QStringList{"10|19363"});
    EXPECT_EQ(grigliaC()->currentIndex().row(), dodici) << "the edited row selected again";
    EXPECT_EQ(testo("lblTotSpese_CE") + "|" + testo("lblTotSpese_C"), "10,00|19.363");
    EXPECT_TRUE(modificati());

    // Cancelled: nothing changes, not even the changed mark.
    Sez1_Consuntivo_P::variabili().DatiModificati = false;
    dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::Yes);
    quandoImputa([] { ImputaMv::instance().control<QPushButton>(QStringLiteral("CmdAnnul"))->click(); });
    c<QPushButton>("cmdIns_C")->click();
    dialogs.verify();
    EXPECT_EQ(g_conferma, "ANNULLA");
    EXPECT_FALSE(modificati());
    EXPECT_EQ(testo("lblTotSpese_CE"), "10,00");

    // No row: the message, whether by the command or a double click.
    grigliaC()->setCurrentIndex(QModelIndex());
    for (int volta = 0; volta < 2; ++volta) {
        dialogs.expectMessage("Selezionare una riga dalla griglia delle spese a consuntivo.")
            .withTitle("Inserisci/Modifica")
            .withIcon(kl::Icon::Critical);
        if (volta == 0)
            c<QPushButton>("cmdIns_C")->click();
        else
            emit grigliaC()->doubleClicked(QModelIndex());
        dialogs.verify();
    }
    EXPECT_FALSE(ImputaMv::isLoaded());

    // The budget copied into every macro-item, the private one included.
    Sez1_Consuntivo_P::variabili().DatiModificati = false;
    c<QPushButton>("cmdCompAut")->click();
    EXPECT_EQ(importi("Consuntivi_Provvi"), (QStringList{"11|1000|1936270", "12|200|387254", "17|2000|3872540"}));
    EXPECT_EQ(testo("lblTotSpese_CE"), "3.200,00");
    EXPECT_TRUE(modificati());
    sql("UPDATE Consuntivi_Provvi SET Totale_Spesa_Euro = Null, Totale_Spesa = Null");
    sql("DELETE FROM TblMaturati WHERE Cod_Gruppo_M = 12");
    dialogs.expectMessage("La macrovoce 12-0 non ha un importo nella cartella «Preventivo»" + kInterrotta)
        .withTitle("Compilazione automatica");
    c<QPushButton>("cmdCompAut")->click();
    dialogs.verify();
    EXPECT_EQ(importi("Consuntivi_Provvi"), (QStringList{"11|1000|1936270", "12|<null>|<null>", "17|<null>|<null>"}));
    EXPECT_EQ(testo("lblTotSpese_CE"), "1.000,00");
}

// The consuntivo parameter of item 17-3: shown with its stored number,
// stored in period 47 when left, macro group 17 given it; a text that is
// no whole number of trainees is refused and the stored number shown.
TEST_F(Sez1_Consuntivo_PSpeseTest, ConsuntivoParameterStoredInItsPeriod) {
    costruisciSpese();
    ScriviValAtt(kCorso, 17, 3, 47, "Val_Att_e_Ore_Provvi", 4);
    apri(kCorso, kPrincipale);
    ASSERT_FALSE(nascosto("txtNumAllContPriv"));
    EXPECT_TRUE(nascosto("txtNumAllContPrivUFC")) << "17-4 not approved";
    EXPECT_EQ(testo("txtNumAllContPriv"), "4");
    scriviEdEsci("txtNumAllContPriv", "6");
    EXPECT_EQ(LeggiValAtt(kCorso, 17, 3, 47, "Val_Att_e_Ore_Provvi"), 6);
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M, NumAllievi FROM Consuntivi_Provvi WHERE NumAllievi IS NOT NULL"),
              QStringList{"17|6"});
    EXPECT_EQ(importi("Consuntivi_Provvi").last(), "17|<null>|<null>") << "no amount computed at consuntivo";
    for (const char* rifiutato : {"40000", "6,5"}) {
        dialogs.expectMessageContaining("Il parametro allievi deve essere un numero intero")
            .withTitle("Campo Numerico");
        scriviEdEsci("txtNumAllContPriv", QString::fromLatin1(rifiutato));
        dialogs.verify();
        EXPECT_EQ(testo("txtNumAllContPriv"), "6");
    }
    EXPECT_EQ(LeggiValAtt(kCorso, 17, 3, 47, "Val_Att_e_Ore_Provvi"), 6);
    // An empty box stores nothing.
    scriviEdEsci("txtNumAllContPriv", "");
    EXPECT_EQ(LeggiValAtt(kCorso, 17, 3, 47, "Val_Att_e_Ore_Provvi"), 6);
}

// At riconosciuto: the saved consuntivo copied, the private contribution
// computed from the recognised parameter (period 67), never typed; a
// macro group never saved stops the copy.
TEST_F(Sez1_Consuntivo_PSpeseTest, RecognisedEntryCopyAndPrivateContribution) {
    costruisciSpese();
    riconosciuto();
    ScriviValAtt(kCorso, 17, 3, 47, "Val_Att_e_Ore_Provvi", 8);
    apri(kCorso, kPrincipale);
    ASSERT_FALSE(nascosto("txtNumAllContPrivRicon"));
    EXPECT_EQ(testo("txtNumAllContPriv") + "|" + testo("txtNumAllContPrivRicon"), "8|0");
    ASSERT_EQ(grigliaR()->model()->rowCount(), 3);

    c<QPushButton>("cmdCopia_R")->click();
    EXPECT_EQ(importi("Riconosciuti_Provvi"), (QStringList{"11|1000|1936270", "12|200|387254", "17|0|0"}));
    EXPECT_EQ(testo("lblTot_E_R"), "1.200,00");

    scriviEdEsci("txtNumAllContPrivRicon", "5");
    EXPECT_EQ(LeggiValAtt(kCorso, 17, 3, 67, "Val_Att_e_Ore_Provvi"), 5);
    EXPECT_EQ(LeggiValAtt(kCorso, 17, 3, 47, "Val_Att_e_Ore_Provvi"), 8) << "the consuntivo's stays";
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M, NumAllievi FROM Riconosciuti_Provvi WHERE NumAllievi IS NOT NULL"),
              QStringList{"17|5"});
    EXPECT_EQ(importi("Riconosciuti_Provvi").last(), "17|1000|1936270");
    EXPECT_EQ(testo("lblTot_E_R") + "|" + testo("lblTot_R"), "2.200,00|4.259.794");

    // The private row is never typed.
    grigliaR()->selectRow(rigaDi(grigliaR(), 17));
    dialogs
        .expectMessage(
            "Per la voce 'CONTR. PRIVATO'\r\nl'importo NON deve essere inserito manualmente\r\nma viene calcolato in "
            "modo automatico.\r\n(deve essere specificato il 'Parametro allievi per contributo privato').")
        .withTitle("CONTRIBUTO PRIVATO")
        .withIcon(kl::Icon::Information);
    c<QPushButton>("cmdIns_R")->click();
    dialogs.verify();
    EXPECT_FALSE(ImputaMv::isLoaded());

    // Another row typed: the contribution recomputed, the totals following.
    grigliaR()->selectRow(rigaDi(grigliaR(), 11));
    quandoImputa([] { importoNelDialogo("900"); });
    c<QPushButton>("cmdIns_R")->click();
    EXPECT_EQ(importi("Riconosciuti_Provvi"), (QStringList{"11|900|1742643", "12|200|387254", "17|1000|1936270"}));
    EXPECT_EQ(grigliaR()->currentIndex().row(), rigaDi(grigliaR(), 11));
    EXPECT_EQ(testo("lblTot_E_R"), "2.100,00");
    EXPECT_FALSE(modificati()) << "recognised amounts leave the consuntivo's mark";

    // A macro group never saved stops the copy; the rows before it copied.
    sql("DELETE FROM Consuntivi WHERE Cod_Gruppo_M = 12");
    sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 5 WHERE Cod_Gruppo_M = 12");
    dialogs.expectMessage("La macrovoce 12-0 non ha un importo nel consuntivo salvato" + kInterrotta)
        .withTitle("Compilazione automatica");
    c<QPushButton>("cmdCopia_R")->click();
    dialogs.verify();
    EXPECT_EQ(importi("Riconosciuti_Provvi"), (QStringList{"11|1000|1936270", "12|5|387254", "17|1000|1936270"}));

    // A macro group missing from the cost centres is told.
    sql("DELETE FROM Centri_di_Costo WHERE Cod_Gruppo = 12");
    grigliaR()->selectRow(rigaDi(grigliaR(), 12));
    dialogs.expectMessage("Il macrogruppo 12 della riga selezionata non è presente tra i centri di costo.")
        .withTitle("Inserisci/Modifica");
    c<QPushButton>("cmdIns_R")->click();
    dialogs.verify();
    EXPECT_FALSE(ImputaMv::isLoaded());
}

// Without the trainee parameter (item 17-1) the refusal asks for none.
TEST_F(Sez1_Consuntivo_PSpeseTest, ThePrivateRowRefusedWithoutParameter) {
    costruisciSpese();
    riconosciuto();
    sql("UPDATE Corsi_Spese_Approvate SET Cod_Spesa = 1 WHERE IdAttivita = 1001 AND Cod_Gruppo = 17");
    apri(kCorso, kPrincipale);
    EXPECT_TRUE(nascosto("txtNumAllContPrivRicon"));
    grigliaR()->selectRow(rigaDi(grigliaR(), 17));
    dialogs
        .expectMessage(
            "Per la voce 'CONTR. PRIVATO'\r\nl'importo NON deve essere inserito manualmente\r\nma viene calcolato in "
            "modo automatico.")
        .withTitle("CONTRIBUTO PRIVATO");
    emit grigliaR()->doubleClicked(grigliaR()->currentIndex());
    dialogs.verify();
    EXPECT_FALSE(ImputaMv::isLoaded());
}

// Directive 3: the hired trainees downloaded into the recognised expected
// value, which is never typed; what each reply leaves in it.
TEST_F(Sez1_Consuntivo_PSpeseTest, HiredTraineesDownloaded) {
    dossier.underDirective(3, "P");
    costruisciSpese();
    riconosciuto();
    g_CodDiret = 3;
    g_RilevaAssunzioni = QStringLiteral("S");
    apri(kCorso, kPrincipale);
    EXPECT_EQ(c<QGroupBox>("frVA_R")->title(), "Allievi Assunti");
    EXPECT_FALSE(c("txtVA_R")->isEnabled());
    ASSERT_FALSE(nascosto("CmdScaricaAssunzioni"));
    ASSERT_TRUE(c("CmdScaricaAssunzioni")->isEnabled());
    const QString percorso = QUrl(program.setting("CONNESSIONE", "DATIASSUNZIONI")).path();
    const QString nonUtilizzabile =
        righeMessaggio({"Non è stato possibile acquisire l'informazione richiesta.",
                        "Fino a quando il dato non verrà scaricato non sarà possibile procedere alla "
                        "compilazione di questa sezione."});
    const struct {
        const char* nome;
        ScriptedReply risposta;
        const char* messaggio;
        const char* mostrato;
    } casi[] = {
        {"the activity's record", ScriptedReply::record({"1001", "7"}), "aggiornato", "7"},
        {"another activity's", ScriptedReply::record({"1002", "9"}), "acquisire", "7"},
        {"a refusal", ScriptedReply::text("errore: assente"), "base dati 'centrale'", ""},
        {"the record again", ScriptedReply::record({"1001", "4"}), "aggiornato", "4"},
        // A number RiconVA cannot hold as sent leaves the box as it was:
        // never cut to its five characters, rounded or read as a power.
        {"19 digits", ScriptedReply::record({"1001", "1234567890123456789"}), "numero di allievi assunti", "4"},
        {"an exponent", ScriptedReply::record({"1001", "1e3"}), "numero di allievi assunti", "4"},
        {"a decimal", ScriptedReply::record({"1001", "20,5"}), "numero di allievi assunti", "4"},
        {"past the column", ScriptedReply::record({"1001", "99999"}), "numero di allievi assunti", "4"},
        {"a server page", ScriptedReply::serverErrorPage(), "errore sul server", "4"},
        {"a dropped connection", ScriptedReply::dropped("#1001#,#5#"), "base dati 'centrale'", ""},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        services.rescript(percorso, k.risposta);
        if (QByteArray(k.nome).startsWith("a dropped"))
            dialogs.expectMessageContaining("Si è verificato un errore in trasmissione");
        dialogs.expectMessageContaining(QString::fromUtf8(k.messaggio));
        c<QPushButton>("CmdScaricaAssunzioni")->click();
        dialogs.verify();
        EXPECT_EQ(testo("txtVA_R"), QString::fromLatin1(k.mostrato));
        EXPECT_TRUE(c("CmdScaricaAssunzioni")->isEnabled());
    }
    ASSERT_EQ(desktop.aperti.size(), 1);
    EXPECT_TRUE(desktop.aperti[0].toLocalFile().endsWith("ErrServer.html"));
    EXPECT_EQ(services.requests().last().body,
              (program.setting("CONNESSIONE", "DATIASSUNZIONI") + "?v_IdAttivita=1001").toLatin1());
    chiudi();

    // A transmitted final report: the command is off.
    g_RendicontoTrasmesso = true;
    apri(kCorso, kPrincipale);
    EXPECT_FALSE(c("CmdScaricaAssunzioni")->isEnabled());
    g_CodDiret = 60;
}

}  // namespace sez1_p_test
