#include "../../startup/StartupFixture.h"

#include "core/Globals.h"
#include "platform/ui/widgets/Forms.h"
#include "registers/windows/Frontespizio.h"
#include "registers/windows/TabComu.h"
#include "services/ServiceProtocol.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>

namespace frontespizio_test {

using kl::test::fixture::kComuneAsti;
using kl::test::fixture::kIntervento;

// Once the modal window W is up, runs `azione` on it (which closes it).
template <class W>
void quandoAperta(std::function<void(W&)> azione) {
    auto tentativi = std::make_shared<int>(0);
    auto passo = std::make_shared<std::function<void()>>();
    *passo = [azione, tentativi, passo] {
        if (!W::isLoaded() || !W::instance().isVisible()) {
            if (++*tentativi < 200) QTimer::singleShot(0, *passo);
            return;
        }
        azione(W::instance());
    };
    QTimer::singleShot(0, *passo);
}

const char* const kColonne =
    "CodComRend, CAPSedeRend, IndirSedeRend, PrefSedeRend, TelSedeRend, PrefFaxSedeRend, FaxSedeRend, "
    "RiferimentoRend, EmailRend, AmmCoincide, CodComAmmRend, CAPAmmRend, IndirAmmRend, PrefAmmRend, TelAmmRend, "
    "PrefFaxAmmRend, FaxAmmRend, RiferAmmRend, EmailAmmRend";
const QString kNonConsentita = "Modifica dati non consentita.";

class FrontespizioTest : public StartupFixture {
protected:
    ~FrontespizioTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PuntatoreNormale();
        g_RendicontoTrasmesso = false;
        g_ConsuntivoStampato = false;
        g_Decentrato.clear();
    }
    // The dossier's row as the final-report window makes it, an "M" layout
    // with the closing declaration's receipts office in Asti.
    void prepara() {
        build();
        g_Decentrato = "M";
        sql("DELETE FROM Rendiconti");
        sql("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica) VALUES ('A', 417, '2009', "
            "'2009/1234')");
        sql(QStringLiteral("INSERT INTO Spese_Sostenute_SEDEGIUST (IdAttivita, AnnoSolare, Quadrimestre, "
                           "CodComSedeGiust, CAPSedeGiust, IndirSedeGiust, PrefSedeGiust, TelSedeGiust) VALUES (%1, "
                           "2010, 99, '005005', '14100', 'CORSO ALFIERI 3', '0141', '0141 22334')")
                .arg(kIntervento));
    }
    Frontespizio& apri() {
        Frontespizio& w = Frontespizio::instance();
        w.showModeless();
        return w;
    }
    template <class T = QWidget>
    static T* c(const char* nome, int indice = -1) {
        const QString n = QString::fromUtf8(nome);
        return indice < 0 ? Frontespizio::instance().control<T>(n) : Frontespizio::instance().control<T>(n, indice);
    }
    static QString t(const char* nome, int indice) {
        if (auto* e = qobject_cast<QLineEdit*>(c(nome, indice))) return e->text();
        return c<QLabel>(nome, indice)->text();
    }
    // A seat as shown: municipality, code, province, postal code, address,
    // telephone, fax, person, e-mail.
    static QString sede(int i) {
        QStringList v;
        for (const char* n : {"LblComune", "lblCodIstat", "lblProv", "txtCAP", "txtIndir", "txtTel", "txtFax",
                              "TxtPersona", "txtEmail"})
            v << t(n, i);
        return v.join('|');
    }
    static void scrivi(const char* nome, int i, const QString& testo) { c<QLineEdit>(nome, i)->setText(testo); }
    static bool modificabile() {
        return c("PanFrontespizio", 0)->isEnabled() && c("PanFrontespizio", 1)->isEnabled() &&
               c("CmdConfer")->isEnabled();
    }
    QString salvato() { return rows(QStringLiteral("SELECT %1 FROM Rendiconti").arg(kColonne)).value(0); }
};

TEST_F(FrontespizioTest, ANeverSavedPageProposesBothSeats) {
    prepara();
    Frontespizio& w = apri();
    EXPECT_EQ(w.windowTitle(), "Frontespizio");
    EXPECT_EQ(w.helpContext(), 20600);
    EXPECT_EQ(sede(0), "TORINO|001272|TO|10123|Via Po 12|5550123||Maria Rossi|");
    EXPECT_EQ(sede(1), "ASTI|005005|AT|14100|CORSO ALFIERI 3|0141 22334|||");
    EXPECT_FALSE(c<QCheckBox>("ChkCoincidono")->isChecked());
    EXPECT_TRUE(c<QTabWidget>("Pannello")->isTabEnabled(1));
    EXPECT_TRUE(modificabile());
    EXPECT_FALSE(c("cmdComune1")->isEnabled());
    EXPECT_TRUE(c("txtPref", 0)->isHidden());
    EXPECT_TRUE(c("txtPrefFax", 1)->isHidden());
    EXPECT_TRUE(c("LblMsg")->isHidden());
    // The flag closes the administrative tab, its boxes kept.
    c<QCheckBox>("ChkCoincidono")->click();
    EXPECT_FALSE(c<QTabWidget>("Pannello")->isTabEnabled(1));
    EXPECT_EQ(t("txtIndir", 1), "CORSO ALFIERI 3");
    c<QCheckBox>("ChkCoincidono")->click();
    EXPECT_TRUE(c<QTabWidget>("Pannello")->isTabEnabled(1));
    // Cancel stores nothing.
    c<QPushButton>("CmdAnnul")->click();
    EXPECT_FALSE(Frontespizio::isLoaded());
    EXPECT_EQ(value("SELECT CodComRend FROM Rendiconti"), kl::Variant::null());
}

TEST_F(FrontespizioTest, ThePLayoutAndAnUnknownCodeProposeNothingOfTheirOwn) {
    prepara();
    g_Decentrato = "P";
    sql("UPDATE Operatore SET CodComSL = 'Z999'");
    apri();
    EXPECT_EQ(sede(0), "|Z999||10123|Via Po 12|5550123||Maria Rossi|");
    EXPECT_EQ(sede(1), "||||||||");
}

// Saved with the seats apart, then coinciding: the nineteen columns; the
// next opening shows the saved page, the administrative seat proposed again
// behind its closed tab.
TEST_F(FrontespizioTest, ConfirmingSavesTheNineteenColumns) {
    prepara();
    apri();
    scrivi("txtFax", 0, "011 999");
    scrivi("txtEmail", 1, "neri@example.it");
    scrivi("TxtPersona", 1, "GIOVANNI NERI");
    c<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    EXPECT_FALSE(Frontespizio::isLoaded());
    EXPECT_EQ(salvato(),
              "001272|10123|Via Po 12||5550123||011 999|Maria Rossi||False|005005|14100|CORSO ALFIERI "
              "3||0141 22334|||GIOVANNI NERI|neri@example.it");

    apri();
    EXPECT_EQ(sede(1), "ASTI|005005|AT|14100|CORSO ALFIERI 3|0141 22334||GIOVANNI NERI|neri@example.it");
    c<QCheckBox>("ChkCoincidono")->click();
    c<QPushButton>("CmdConfer")->click();
    EXPECT_EQ(salvato(),
              "001272|10123|Via Po 12||5550123||011 999|Maria Rossi||True|<null>|<null>|<null>|<null>|"
              "<null>|<null>|<null>|<null>|<null>");
    apri();
    EXPECT_TRUE(c<QCheckBox>("ChkCoincidono")->isChecked());
    EXPECT_FALSE(c<QTabWidget>("Pannello")->isTabEnabled(1));
    EXPECT_EQ(sede(1), "ASTI|005005|AT|14100|CORSO ALFIERI 3|0141 22334|||");
}

TEST_F(FrontespizioTest, TheChecksStopAtTheFirstFailureWithItsBoxAndTab) {
    prepara();
    apri();
    const struct {
        const char* caso;
        std::function<void()> errore;
        QString messaggio;
        QString titolo;
        const char* campo;
        int indice;
    } casi[] = {
        {"registered telephone", [] { scrivi("txtTel", 0, ""); },
         "Sede Legale: numero di telefono mancante. E' obbligatorio indicarlo in modo completo", "Verifica dati",
         "txtTel", 0},
        {"administrative telephone", [] { scrivi("txtTel", 1, ""); },
         "Sede Amministrativa: numero di telefono mancante. E' obbligatorio indicarlo in modo completo",
         "Verifica dati", "txtTel", 1},
        {"registered person of blanks", [] { scrivi("TxtPersona", 0, "  "); },
         "Sede Legale: persona di riferimento mancante. E' obbligatorio indicarla", "Verifica dati", "TxtPersona", 0},
        {"administrative person", [] { scrivi("TxtPersona", 1, ""); },
         "Sede Amministrativa: persona di riferimento mancante. E' obbligatorio indicarla", "Verifica dati",
         "TxtPersona", 1},
        {"registered e-mail", [] { scrivi("txtEmail", 0, "rossi@"); }, "", "Indirizzo e-mail", "txtEmail", 0},
        {"administrative e-mail", [] { scrivi("txtEmail", 1, "neri.example.it"); }, "", "Indirizzo e-mail", "txtEmail",
         1},
    };
    for (const auto& caso : casi) {
        scrivi("TxtPersona", 1, "NERI");
        for (int i : {0, 1}) {
            scrivi("txtEmail", i, "");
            scrivi("txtTel", i, "0111");
        }
        scrivi("TxtPersona", 0, "ROSSI");
        c<QTabWidget>("Pannello")->setCurrentIndex(1 - caso.indice);
        caso.errore();
        if (caso.messaggio.isEmpty())
            dialogs.expectMessageContaining("").withTitle(caso.titolo);
        else
            dialogs.expectMessage(caso.messaggio).withTitle(caso.titolo).withIcon(kl::Icon::Critical);
        c<QPushButton>("CmdConfer")->click();
        dialogs.verify();
        EXPECT_TRUE(Frontespizio::isLoaded()) << caso.caso;
        EXPECT_EQ(Frontespizio::instance().focusWidget(), c(caso.campo, caso.indice)) << caso.caso;
        EXPECT_EQ(c<QTabWidget>("Pannello")->currentIndex(), caso.indice) << caso.caso;
        EXPECT_EQ(value("SELECT CodComRend FROM Rendiconti"), kl::Variant::null()) << caso.caso;
    }
    // With the seats coinciding the administrative seat is not checked.
    scrivi("txtTel", 1, "");
    scrivi("txtEmail", 1, "sbagliata");
    c<QCheckBox>("ChkCoincidono")->click();
    c<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    EXPECT_FALSE(Frontespizio::isLoaded());
    EXPECT_EQ(value("SELECT TelSedeRend FROM Rendiconti").stringValue(), "0111");
}

// The lock cases in their order, with their load messages; the tab control
// and the cancel command stay usable.
TEST_F(FrontespizioTest, TheLockRuleIsDecidedAtLoading) {
    prepara();
    const QString completa =
        "UPDATE Rendiconti SET CodComRend = '001272', CAPSedeRend = '10123', IndirSedeRend = "
        "'VIA PO', TelSedeRend = '011', RiferimentoRend = 'ROSSI', AmmCoincide = True";
    const struct {
        const char* caso;
        bool trasmesso, richiesto, completo, stampato;
        QString messaggio;  // empty: none
        bool notizia;
        bool bloccato;
    } casi[] = {
        {"transmitted", true, true, true, true, "", true, true},
        {"requested, complete", false, true, true, true,
         "Per la pratica 2009/1234 è stata inviata la richiesta del Revisore, i dati non saranno modificabili", false,
         true},
        {"printed", false, true, false, true,
         "Per la pratica 2009/1234 è avvenuta la stampa in originale del Consuntivo, i dati non saranno modificabili",
         false, true},
        {"requested, incomplete", false, true, false, false, "", false, false},
    };
    for (const auto& caso : casi) {
        sql("UPDATE Rendiconti SET CodComRend = Null, AmmCoincide = False, DataRichiestaRevisore = Null");
        if (caso.completo) sql(completa);
        if (caso.richiesto) sql("UPDATE Rendiconti SET DataRichiestaRevisore = '15/03/2011'");
        g_RendicontoTrasmesso = caso.trasmesso;
        g_ConsuntivoStampato = caso.stampato;
        if (!caso.messaggio.isEmpty())
            dialogs.expectMessage(caso.messaggio).withTitle(kNonConsentita).withIcon(kl::Icon::Information);
        apri();
        dialogs.verify();
        EXPECT_EQ(!c("LblMsg")->isHidden(), caso.notizia) << caso.caso;
        EXPECT_EQ(modificabile(), !caso.bloccato) << caso.caso;
        EXPECT_TRUE(c("Pannello")->isEnabled()) << caso.caso;
        EXPECT_TRUE(c("CmdAnnul")->isEnabled()) << caso.caso;
        EXPECT_TRUE(c("cmdAiuto")->isEnabled()) << caso.caso;
        c<QPushButton>("CmdAnnul")->click();
    }
}

// The auditor requested on an incomplete page: the save asks first, and a
// save that completes the page is the last one.
TEST_F(FrontespizioTest, AfterTheAuditorRequestTheSaveThatCompletesThePageIsTheLast) {
    prepara();
    sql("UPDATE Rendiconti SET DataRichiestaRevisore = '15/03/2011'");
    apri();
    ASSERT_TRUE(modificabile());
    scrivi("TxtPersona", 1, "NERI");
    const QString domanda =
        "ATTENZIONE: per la pratica 2009/1234 è già stata inviata la richiesta del revisore.\r\n"
        "Successivamente al salvataggio i dati di questa sezione non saranno piu' modificabili."
        "\r\nE' consigliato verificare i dati inseriti prima di procedere al salvataggio.\r\n"
        "Procedere con il salvataggio/blocco?";
    dialogs.expectMessage(domanda).withTitle("").withIcon(kl::Icon::Information).answer(kl::Answer::No);
    c<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    EXPECT_TRUE(Frontespizio::isLoaded());
    EXPECT_EQ(value("SELECT CodComRend FROM Rendiconti"), kl::Variant::null());
    // Saved without the administrative postal code: still incomplete.
    scrivi("txtCAP", 1, "");
    dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
    c<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    EXPECT_FALSE(Frontespizio::isLoaded());
    apri();
    EXPECT_TRUE(modificabile());
    scrivi("txtCAP", 1, "14100");
    dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
    c<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    dialogs
        .expectMessage(
            "Per la pratica 2009/1234 è stata inviata la richiesta del Revisore, i dati non saranno "
            "modificabili")
        .withTitle(kNonConsentita);
    apri();
    dialogs.verify();
    EXPECT_FALSE(modificabile());
}

// A save the database refuses: its message, the window open, nothing stored.
TEST_F(FrontespizioTest, ASaveThatFailsKeepsTheWindowOpen) {
    prepara();
    apri();
    scrivi("TxtPersona", 1, "NERI");
    sql("DELETE FROM Rendiconti");
    dialogs.expectMessageContaining("Frontespizio - ").withIcon(kl::Icon::Critical);
    c<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    EXPECT_TRUE(Frontespizio::isLoaded());
    EXPECT_EQ(t("TxtPersona", 1), "NERI");
    EXPECT_EQ(number("SELECT Count(*) FROM Rendiconti"), 0);
}

TEST_F(FrontespizioTest, TheMunicipalityPickerFillsTheAdministrativeSeatOnly) {
    prepara();
    g_Decentrato = "P";
    apri();
    quandoAperta<TabComu>([](TabComu& p) { p.unload(); });
    c<QPushButton>("cmdComune")->click();
    EXPECT_EQ(sede(1), "||||||||");
    quandoAperta<TabComu>([](TabComu& p) {
        g_ComuneScelto = {kComuneAsti, "ASTI", "AT", "", "14100"};
        p.unload();
    });
    c<QPushButton>("cmdComune")->click();
    EXPECT_EQ(sede(1), "ASTI|005005|AT|14100|||||");
    EXPECT_EQ(sede(0), "TORINO|001272|TO|10123|Via Po 12|5550123||Maria Rossi|");
}

}  // namespace frontespizio_test
