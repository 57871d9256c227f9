// "Riepilogo Percentuali" of the older section-1 window at riconosciuto, and
// the riconosciuto checks that compare with the receipts database, on the
// recognised quote shares of the receipts database.

#include "../RecognisedSumsFixture.h"
#include "Sez1ConsuntivoFixture.h"

#include "consuntivo/windows/Sez1_ConsuntivoOLD.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/widgets/Forms.h"
#include "receipts/ConnectionScope.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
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

// The riconosciuto of the merged course (paid recognised shares 450
// delegated, 70 and a CIF share at cost of 400: 920) against the receipts
// database. Over its shares, when the directive compares them, it is
// refused before any percentage. Within them, each percentage failing
// tells the rule's detail, then what to do, and the riconosciuto may be
// saved all the same: the CIF share brought down to its ceiling on Yes
// stays so. Under directive 13 a merged course leaves the percentages to
// its project.
TEST_F(Sez1_ConsuntivoOLDRiepilogoTest, TheRiconosciutoChecksOnTheQuoteShares) {
    dossier.addReceipt({.progr = kGiustifCif,
                        .annualita = kAnnualitaCifSede,
                        .descrizione = "Costi indiretti di sede",
                        .data = QDate(2009, 6, 30),
                        .dataQuietanza = QDate(2009, 6, 30),
                        .imponibileEuro = 500});
    dossier.addQuoteShare(kGiustifCif, kAnnualitaCifSede, kCorsoAccorpato, "e", 31, 500, 100);
    g_Autocertificato = QStringLiteral("S");
    apri(kCorsoAccorpato);
    Sez1_ConsuntivoOLD& w = Sez1_ConsuntivoOLD::instance();
    w.abilitaScheda(3, false);  // no rideterminato for a merged course
    sqlReceipts("UPDATE Direttiva SET FlagForfaitCIF = 'S'");
    sqlReceipts(
        "UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 400 WHERE IdAttivita = 1002 AND AnnualitaCIF = "
        "'2009'");
    sql("UPDATE Direttiva SET TotContrRiconosciuto = 'S', FlagPercReal = 'S', PercMinReal = -1");
    for (const char* casella : {"txtDurata_R", "txtAllTot_R"}) c<QLineEdit>(casella)->setText("0");
    const auto riconosciuto = [this](const char* euro) {
        sql("DELETE * FROM Riconosciuti_Provvi");
        sql(QStringLiteral("INSERT INTO Riconosciuti_Provvi (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, "
                           "Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1002, 1001, 11, 1, %1)")
                .arg(QLatin1String(euro)));
    };

    riconosciuto("920.01");
    dialogs.expectMessageContaining("eccede il totale riconosciuto delle quote parte ( Euro 920)");
    EXPECT_FALSE(w.controllaDatiRiconosciutoOLD());
    dialogs.verify();

    riconosciuto("900");
    const QString realizzazione = QStringLiteral("Controllo Costi Realizzazione");
    dialogs
        .expectMessage(
            "Fino a quando la tabella delle Direttive non verrà aggiornata il controllo non puo' essere "
            "considerato superato.")
        .withTitle("Controllo non effettuabile.");
    dialogs
        .expectMessage(
            "La percentuale minima di realizzazione non è soddisatta.\r\nUtilizzare il pulsante "
            "'Riepilogo Percentuali' per verificare gli importi.")
        .withTitle(realizzazione)
        .withIcon(kl::Icon::Critical);
    dialogs.expectMessageContaining("La percentuale delegata è pari al: 50,00%");
    dialogs
        .expectMessage(
            "La percentuale delle quote parte delegate non è soddisatta.\r\nUtilizzare il pulsante "
            "'Riepilogo Percentuali' per verificare gli importi, quindi,\r\nse necessario, correggere gli "
            "importi riconosciuti delle quote parte.")
        .withTitle("Controllo Delega")
        .withIcon(kl::Icon::Critical);
    dialogs.expectMessageContaining("il totale riconosciuto dei Costi Indiretti è pari ad euro 470")
        .withTitle("Gestione CIF NON a forfait");
    dialogs.expectMessageContaining("Procedere ora con l'aggiornamento?").answer(kl::Answer::Yes);
    dialogs
        .expectMessage(
            "La percentuale dei Costi Indiretti di Funzionamento supera il 20% dei costi riconosciuti. "
            "Utilizzare il pulsante 'Riepilogo Percentuali' per verificare gli importi.")
        .withTitle(realizzazione)
        .withIcon(kl::Icon::Critical);
    EXPECT_TRUE(w.controllaDatiRiconosciutoOLD());
    dialogs.verify();
    {
        ConnessioneVX7310Scope connessione;
        EXPECT_EQ(kl::CStr(g_cnVX7310
                               ->openRecordset("SELECT RiconosciutoQuotaParte FROM GiustifCorsi WHERE "
                                               "ProgrGiustificativo = '000000' AND IdAttivita = 1002 AND AnnualitaCIF "
                                               "= '2009'",
                                               kl::RecordsetType::Snapshot)
                               ->field(0)),
                  "180")
            << "the CIF share at its ceiling, 20% of 900";
    }

    sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione, StrutturaProgetto, TipoAttRendiconto, "
        "TotContrRiconosciuto) SELECT 13, AnnGest, Descrizione, StrutturaProgetto, TipoAttRendiconto, 'S' FROM "
        "Direttiva WHERE CodDiret = 60");
    g_CodDiret = 13;
    riconosciuto("700");  // the shares as the CIF one now stands; 64% delegated
    EXPECT_TRUE(w.controllaDatiRiconosciutoOLD());
    dialogs.verify();
}

// A receipts database that cannot be read leaves no percentage standing:
// the error is told, nothing may be saved, and the connection is closed.
TEST_F(Sez1_ConsuntivoOLDRiepilogoTest, AReceiptsDatabaseThatCannotBeReadStopsTheRiconosciuto) {
    apri(kCorsoAccorpato);
    Sez1_ConsuntivoOLD& w = Sez1_ConsuntivoOLD::instance();
    w.abilitaScheda(3, false);
    for (const char* casella : {"txtDurata_R", "txtAllTot_R"}) c<QLineEdit>(casella)->setText("0");
    sqlReceipts("DROP TABLE GiustifCorsi");
    dialogs.expectMessageContaining("Sez1_ConsuntivoOLD (ControllaDatiRiconosciutoOLD) - ")
        .withTitle("Verifica Dati")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(w.controllaDatiRiconosciutoOLD());
    dialogs.verify();
    EXPECT_FALSE(g_cnVX7310);
}

}  // namespace sez1_old_riepilogo_test
