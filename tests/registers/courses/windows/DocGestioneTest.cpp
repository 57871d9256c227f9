#include "../../../startup/StartupFixture.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/TextFile.h"
#include "platform/db/Database.h"
#include "platform/ui/widgets/Forms.h"
#include "registers/ScambioDocenti.h"
#include "registers/courses/windows/DocCorsi.h"
#include "registers/courses/windows/DocGestione.h"
#include "registers/courses/windows/FrmImpDocenti.h"
#include "registers/windows/DocAnagrafe.h"
#include "services/ServiceProtocol.h"
#include "support/ModalOpening.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

namespace {

using namespace kl::test::fixture;

class DocGestioneTest : public StartupFixture {
protected:
    ~DocGestioneTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PuntatoreNormale();
        g_ConsuntivoStampato = false;
        g_RendicontoTrasmesso = false;
    }
    DocGestione& apri() {
        build();
        sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
        g_StrutturaProgetto = "N";
        DocGestione& menu = DocGestione::instance();
        menu.showModeless();
        return menu;
    }
    static QToolButton* comando(const char* nome) { return DocGestione::instance().control<QToolButton>(nome); }
    static QLabel* etichetta(const char* nome) { return DocGestione::instance().control<QLabel>(nome); }
    static void clicEtichetta(const char* nome) {
        QMouseEvent rilascio(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier);
        QCoreApplication::sendEvent(etichetta(nome), &rilascio);
    }
    static void sopra(QWidget* w) {
        QMouseEvent movimento(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(w, &movimento);
    }
    void file(const QString& nome, const QStringList& righe) {
        kl::textfile::writeLines(kl::inProgramFolder(nome), righe);
    }
};

TEST_F(DocGestioneTest, TheCoursesCommandWarnsOfThePrintedConsuntivoItsLabelDoesNot) {
    DocGestione& menu = apri();
    EXPECT_EQ(menu.windowTitle(), "Gestione Docenti");
    EXPECT_EQ(menu.helpContext(), 21100);
    EXPECT_EQ(comando("CmdEsci")->toolTip(), "Ritorna al menù principale");
    g_ConsuntivoStampato = true;
    bool aperta = false;
    dialogs
        .expectMessage("Per la pratica " + kNumPratica +
                       " è stata prodotta la stampa del Consuntivo. Non sarà possibile apportare modifiche ai dati.")
        .withIcon(kl::Icon::None);
    kl::test::allApertura<DocCorsi>(aperta);
    comando("CmdCorsiDoc")->click();
    dialogs.verify();
    EXPECT_TRUE(aperta);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kl::test::allApertura<DocCorsi>(aperta);
    clicEtichetta("LblCorsiDoc");
    EXPECT_TRUE(aperta);

    // A transmitted final report: no notice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_RendicontoTrasmesso = true;
    kl::test::allApertura<DocCorsi>(aperta);
    comando("CmdCorsiDoc")->click();
    EXPECT_TRUE(aperta);

    // The card, from its command and its label.
    sql("INSERT INTO DocentiAnagrafica (CodFiscale, Cognome) VALUES ('RSSMRA80A01L219X', 'ROSSI')");
    for (const bool daEtichetta : {false, true}) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kl::test::allApertura<DocAnagrafe>(aperta);
        daEtichetta ? clicEtichetta("LblAnagDoc") : comando("CmdAnagDoc")->click();
        EXPECT_TRUE(aperta);
    }
    EXPECT_TRUE(DocGestione::isLoaded());
    comando("CmdEsci")->click();
    EXPECT_FALSE(DocGestione::isLoaded());
}

// The import from the earlier procedure's database, from the command and
// its label: no path, nothing happens; a cancelled choice keeps the one
// before; a source without teachers says so.
TEST_F(DocGestioneTest, TheEarlierProcedureImportOpensFromItsCommandAndItsLabel) {
    apri();
    bool aperta = false;
    kl::test::allApertura<FrmImpDocenti>(aperta, [] {
        FrmImpDocenti& w = FrmImpDocenti::instance();
        EXPECT_EQ(w.control<QLineEdit>("txtPercorsoDB")->text(), "");
        w.control<QToolButton>("CmdImporta")->click();
    });
    clicEtichetta("LblTavel");
    EXPECT_TRUE(aperta);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString vuoto = kl::inProgramFolder("Koral55_2.mdb");
    kl::Database::create(vuoto);
    kl::test::allApertura<FrmImpDocenti>(aperta, [&] {
        FrmImpDocenti& w = FrmImpDocenti::instance();
        dialogs.expectOpenFile().answer(vuoto);
        dialogs.expectOpenFile().answer(QString());
        w.control<QToolButton>("CmdSfoglia")->click();
        w.control<QToolButton>("CmdSfoglia")->click();
        EXPECT_EQ(w.control<QLineEdit>("txtPercorsoDB")->text(), vuoto);
        dialogs.expectMessage("Il DataBse selezionato (" + vuoto + ") non contiene Anagrafiche Docenti da importare")
            .withTitle("Importa Anagrafiche Docenti")
            .withIcon(kl::Icon::Information);
        w.control<QToolButton>("CmdImporta")->click();
    });
    comando("CmdImpTavel")->click();
    dialogs.verify();
    EXPECT_TRUE(aperta);
}

TEST_F(DocGestioneTest, TheLabelsAreUnderlinedAsTheMouseMoves) {
    apri();
    const auto sottolineate = [] {
        QStringList nomi;
        for (const char* n : {"LblCorsiDoc", "lblImpDocCorsi", "lblExpDocCorsi", "LblAnagDoc", "lblImpAnagDoc",
                              "LblTavel", "lblExpAnagDoc"})
            if (etichetta(n)->font().underline()) nomi << n;
        return nomi.join(' ');
    };
    sopra(etichetta("lblExpAnagDoc"));
    EXPECT_EQ(sottolineate(), "lblExpAnagDoc");
    // The background clears four labels only.
    sopra(DocGestione::instance().control<QWidget>("SSPanel1"));
    EXPECT_EQ(sottolineate(), "lblExpAnagDoc");
    sopra(comando("CmdCorsiDoc"));
    EXPECT_EQ(sottolineate(), "LblCorsiDoc lblExpAnagDoc");
    sopra(comando("CmdAnagDoc"));
    EXPECT_EQ(sottolineate(), "LblAnagDoc lblExpAnagDoc");
    sopra(etichetta("lblImpDocCorsi"));
    EXPECT_EQ(sottolineate(), "lblImpDocCorsi");
}

// The import from the menu: its question, the count messages and the log
// in the text viewer.
TEST_F(DocGestioneTest, TheTeacherImportTellsItsOutcomeAndShowsTheLog) {
    apri();
    const QString cartella = kl::programFolder();
    dialogs.expectMessage(
        "Non ci sono anagrafiche docenti da importare,\r\nverificare di avere inserito il file da "
        "acquisire nella cartella \r\n" +
        cartella + "\r\ne che il nome del file sia AnagDocExt.txt");
    comando("cmdImpAnagDoc")->click();
    dialogs.verify();

    const QString buono = RigaRecord({"A",     "RSSMRA80A01L219X",
                                      "ROSSI", "MARIO",
                                      "01",    "01",
                                      "1980",  "",
                                      "Z100",  "",
                                      "M",     "",
                                      "Z100",  "",
                                      "",      "",
                                      "",      "",
                                      "",      "",
                                      "",      ""});
    // A foreign state's code has three characters: Z100 is refused.
    file("AnagDocExt.txt", {RigaTestata("ANAGRAFICHE DOCENTI"), buono, ""});
    dialogs.expectMessage("Procedere?").withTitle("Importazione Anafrafiche Docenti").answer(kl::Answer::No);
    comando("cmdImpAnagDoc")->click();
    dialogs.verify();
    EXPECT_TRUE(QFile::exists(kl::inProgramFolder("AnagDocExt.txt")));

    dialogs.expectMessage("Procedere?").answer(kl::Answer::Yes);
    dialogs.expectMessage(
        "L'importazione delle anagrafiche docenti è terminata,\r\nSono state rilevate alcune "
        "anomalie.\r\nAnagrafiche importate 0 .\r\nAnagrafiche scartate  2 .\r\nLeggere il file "
        "AnagDocExt.LOG");
    dialogs.expectText("AnagDocExt.LOG");
    clicEtichetta("lblImpAnagDoc");
    dialogs.verify();
    EXPECT_TRUE(QFile::exists(kl::inProgramFolder("AnagDocExt.Rec")));

    // A header of another operator: the operator message, then the stop.
    file("AnagDocExt.txt", {"#Z#,#ANAGRAFICHE DOCENTI#,#B#,#417#", buono});
    dialogs.expectMessage("Procedere?").answer(kl::Answer::Yes);
    dialogs.expectMessage(
        "L'operatore indicato nel file di testo non coincide con quello presente nella base "
        "dati.\r\nLEGGERE IL FILE 'AnagDocExt.LOG'\r\nNessuna Anagrafica Docente importata.");
    dialogs.expectMessage("Non è stato possibile importare alcun dato.\r\nLeggere il file AngaDocExt.LOG.");
    dialogs.expectText("AnagDocExt.LOG");
    comando("cmdImpAnagDoc")->click();
    dialogs.verify();
    EXPECT_TRUE(QFile::exists(kl::inProgramFolder("AnagDocExt.txt")));

    // The assignments' import stops without the operator message.
    file("DocCorsiExt.txt", {"#Z#,#DOCENTI SU CORSO#,#B#,#417#"});
    dialogs.expectMessage("Procedere?").withTitle("Importazione Docenti su Corsi").answer(kl::Answer::Yes);
    dialogs.expectMessage("Non è stato possibile importare alcun dato.\r\nLeggere il file DocCorsiExt.LOG.");
    dialogs.expectText("DocCorsiExt.LOG");
    comando("cmdImpDocCorsi")->click();
    dialogs.verify();
}

TEST_F(DocGestioneTest, TheExportsAskAndKeepAnOlderFileUnlessTold) {
    apri();
    dialogs.expectMessage("Non esistono record da esportare.");
    comando("cmdExpDocCorsi")->click();
    dialogs.verify();
    EXPECT_FALSE(QFile::exists(kl::inProgramFolder("DocCorsiExt.txt")));

    sql("INSERT INTO DocentiAnagrafica (CodFiscale, Cognome) VALUES ('RSSMRA80A01L219X', 'ROSSI')");
    file("AnagDocExt.txt", {"vecchio"});
    const QString sovrascrittura = "Un file 'AnagDocExt.txt' è già presente nella cartella " + kl::programFolder() +
                                   "\r\nConfermando l'esportazione il file verrà sovrascritto. Procedere?";
    dialogs.expectMessage("Procedere?").withTitle("Esportazione Anafrafiche Docenti").answer(kl::Answer::Yes);
    dialogs.expectMessage(sovrascrittura).withTitle("Sovrascrittura").answer(kl::Answer::No);
    comando("cmdExpAnagDoc")->click();
    dialogs.verify();
    EXPECT_EQ(kl::textfile::readLines(kl::inProgramFolder("AnagDocExt.txt")), QStringList{"vecchio"});

    dialogs.expectMessage("Procedere?").answer(kl::Answer::Yes);
    dialogs.expectMessage(sovrascrittura).answer(kl::Answer::Yes);
    dialogs.expectMessage("Esportazione effettuata.");
    clicEtichetta("lblExpAnagDoc");
    dialogs.verify();
    EXPECT_EQ(kl::textfile::readLines(kl::inProgramFolder("AnagDocExt.txt")).size(), 2);
}

}  // namespace
