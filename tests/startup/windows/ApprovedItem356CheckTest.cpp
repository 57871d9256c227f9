#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/ui/widgets/Forms.h"
#include "services/windows/ElencoAnomalie.h"
#include "startup/StartupFixture.h"
#include "startup/windows/ApprovedItem356Check.h"

#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kFile = QStringLiteral("ElencoAnomalieSpesa35_6.txt");

class ApprovedItem356CheckTest : public StartupFixture {
protected:
    ApprovedItem356CheckTest() : orologio(QDateTime(QDate(2026, 3, 2), QTime(9, 0))), inUso(orologio) {}
    void SetUp() override { build(); }
    ~ApprovedItem356CheckTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // An approved item 35.6 of an activity (stage 18 unless told).
    void voce356(int id, const QString& euro, const QString& ore, int stato = 18) {
        sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                           "StatoAvanzamentoSpesa, Euro, Ore_Spesa) VALUES (%1, 35, 6, %2, %3, %4)")
                .arg(id)
                .arg(stato)
                .arg(euro, ore));
    }
    // An activity of another dossier.
    void corso(int id, int codDiret, const QString& annGest, const QString& pratica, bool trasmesso) {
        sql(QStringLiteral("INSERT INTO Corsi (IdAttivita, TipoAttivita, CodDiret, AnnGest, NumPratica, "
                           "RendicontoTrasmesso, Rendicontato) VALUES (%1, 'C', %2, '%3', '%4', %5, '')")
                .arg(id)
                .arg(codDiret)
                .arg(annGest, pratica, trasmesso ? "True" : "False"));
    }
    // Runs the check; when the window opens, records its lines and closes it
    // with "Esci".
    void verifica() {
        finestraAperta = false;
        righeFinestra.clear();
        QTimer utente;
        utente.setSingleShot(true);
        QObject::connect(&utente, &QTimer::timeout, [this] {
            if (!ElencoAnomalie::isLoaded()) return;
            finestraAperta = ElencoAnomalie::instance().isVisible();
            auto* lista = ElencoAnomalie::instance().control<QListWidget>("listPratAnom");
            for (int i = 0; i < lista->count(); ++i) righeFinestra << lista->item(i)->text();
            ElencoAnomalie::instance().control<QPushButton>("CmdAnnul")->click();
        });
        utente.start(0);
        VerificaSpesa_35_6();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList tabella() {
        return rows(
            "SELECT NumPratica, CodDiret, AnnGest, R1TX, Avvisa FROM AAAnomaliaSpesa_35_6 ORDER BY "
            "CodDiret, AnnGest, NumPratica, R1TX");
    }

    kl::ManualClock orologio;
    kl::ScopedClock inUso;
    bool finestraAperta = false;
    QStringList righeFinestra;
};

TEST_F(ApprovedItem356CheckTest, WithoutAnomaliesOnlyTheMarkerIsAdded) {
    voce356(1001, "0", "10", 40);  // other stages do not count
    voce356(1002, "150", "10");
    verifica();
    EXPECT_EQ(tabella(), (QStringList{"Controllo eseguito|0|9999|N|N"}));
    EXPECT_FALSE(programFileExists(kFile));
    EXPECT_FALSE(finestraAperta);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ApprovedItem356CheckTest, AnomaliesAreRecordedListedAndShownUntilHidden) {
    voce356(1001, "0", "10");   // zero amount, hours set: anomalous
    voce356(1002, "150", "0");  // same dossier, zero hours
    corso(2001, 13, "2008", "2008/0001", true);
    voce356(2001, "0", "0");
    corso(3001, 60, "2009", "2009/0500", true);
    corso(3002, 60, "2009", "2009/0500", false);  // two final-report states: two rows
    voce356(3001, "0", "5");
    voce356(3002, "0", "5");
    const QString percorso = g_PathApp + kFile;
    dialogs
        .expectMessage(
            "E' stata effettata una verifica sulla spesa 35.6\r\n"
            "Sono state individuate alcune pratiche per le quali i parametri di questa spesa non sono "
            "corretti.\r\n\r\nE' stato creato il file \r\n" +
            percorso + "\r\ncontenente l'elenco delle pratiche che devono essere aggiornate.")
        .withIcon(kl::Icon::None)
        .withButtons(kl::Buttons::Ok)
        .withTitle(kl::applicationTitle());
    verifica();

    EXPECT_EQ(tabella(), (QStringList{"Controllo eseguito|0|9999|N|N", "2008/0001|13|2008|S|S", "2009/0500|60|2009|N|S",
                                      "2009/0500|60|2009|S|S", "2009/1234|60|2009|N|S"}));
    EXPECT_EQ(programFile(kFile),
              "02/03/2026\r\nPratiche con spesa approvata 35.6  anomala: \r\n\r\n\r\n"
              "13 - 2008 - 2008/0001 - 35 - 6 - True\r\n"
              "60 - 2009 - 2009/0500 - 35 - 6 - True\r\n"  // grouped: True (-1) before False (0)
              "60 - 2009 - 2009/0500 - 35 - 6 - False\r\n"
              "60 - 2009 - 2009/1234 - 35 - 6 - False\r\n\r\n"
              "E' necessario aggiornare la pratica (dal menù principale) per aggiornare i parametri che sono stati "
              "erroneamente azzerati.\r\n"
              "E' stato creato un meccanismo che consente di aggiornare tali parametri anche se le pratiche risultano "
              "'bloccate' a seguito dell'avvenuta trasmissione del consuntivo.\r\n"
              "Se nonostante l'aggiornamento della pratica i dati non dovessero risultare corretti o non fosse "
              "possibile procedere alla compilazione dei dati di rendiconto\r\n"
              "occorre contattare l'assistenza tecnica riportando questo messaggio ed indicando il numero di "
              "pratica.\r\n");
    EXPECT_TRUE(finestraAperta);
    EXPECT_EQ(righeFinestra.size(), 4);
    dialogs.verify();

    // A later start: no search, no file, no message; the window again.
    QFile::remove(g_PathApp + kFile);
    voce356(1003, "0", "0");
    verifica();
    EXPECT_EQ(tabella().size(), 5);
    EXPECT_FALSE(programFileExists(kFile));
    EXPECT_TRUE(finestraAperta);

    // Every row hidden: the window no longer opens.
    sql("UPDATE AAAnomaliaSpesa_35_6 SET Avvisa = 'N'");
    verifica();
    EXPECT_FALSE(finestraAperta);
}

TEST_F(ApprovedItem356CheckTest, ATableHoldingOnlyTheMarkerIsNotSearchedAgain) {
    sql("INSERT INTO AAAnomaliaSpesa_35_6 (NumPratica, CodDiret, AnnGest, R1TX, Avvisa) VALUES ('Controllo "
        "eseguito', 0, '9999', 'N', 'N')");
    voce356(1001, "0", "0");
    verifica();
    EXPECT_EQ(tabella().size(), 1);
    EXPECT_FALSE(finestraAperta);
}

TEST_F(ApprovedItem356CheckTest, AListThatCannotBeWrittenLeavesTheTableEmpty) {
    voce356(1001, "0", "0");
    ASSERT_TRUE(QDir(g_PathApp).mkdir(kFile));  // a folder in the file's place
    EXPECT_ANY_THROW(VerificaSpesa_35_6());
    EXPECT_TRUE(tabella().isEmpty());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(ElencoAnomalie::isLoaded());
}

}  // namespace
