#include "core/Globals.h"
#include "platform/ui/widgets/Forms.h"
#include "services/windows/ElencoAnomalie.h"
#include "startup/StartupFixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString kTitolo = QStringLiteral("Conferma rimozione avviso");
const QString kSoloTrasmesse = QStringLiteral(
    "Confermando l'operazione dall'elenco delle anomalie verranno rimosse le pratiche per le quali è già avvenuto "
    "l'invio del rendiconto.\r\nProcedere?");

// The marker row and four dossiers, one already hidden.
class ElencoAnomalieTest : public StartupFixture {
protected:
    void SetUp() override {
        build();
        // The marker is the one the program's first start left.
        ASSERT_EQ(rows("SELECT NumPratica FROM AAAnomaliaSpesa_35_6"), QStringList{"Controllo eseguito"});
        riga("2009/0500", 60, "2009", "S", "S");
        riga("2008/0001", 13, "2008", "N", "S");
        riga("2009/0400", 60, "2009", "N", "S");
        riga("2007/0009", 5, "2007", "S", "N");
    }
    ~ElencoAnomalieTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void riga(const QString& pratica, int codDiret, const QString& annGest, const QString& r1tx,
              const QString& avvisa) {
        sql(QStringLiteral("INSERT INTO AAAnomaliaSpesa_35_6 (NumPratica, CodDiret, AnnGest, R1TX, Avvisa) VALUES "
                           "('%1', %2, '%3', '%4', '%5')")
                .arg(pratica)
                .arg(codDiret)
                .arg(annGest, r1tx, avvisa));
    }
    QStringList avvisi() { return rows("SELECT NumPratica, Avvisa FROM AAAnomaliaSpesa_35_6 ORDER BY NumPratica"); }
    static ElencoAnomalie& finestra() { return ElencoAnomalie::instance(); }
    template <class T = QWidget>
    static T* c(const char* nome) {
        return finestra().control<T>(nome);
    }
    static QStringList righe() {
        QStringList r;
        auto* lista = c<QListWidget>("listPratAnom");
        for (int i = 0; i < lista->count(); ++i) r << lista->item(i)->text();
        return r;
    }
};

TEST_F(ElencoAnomalieTest, CaptionsAreTheDesignedOnes) {
    EXPECT_EQ(finestra().windowTitle(), "Elenco pratiche con valori anomali sulla spesa 35.6");
    EXPECT_EQ(c<QLabel>("Label4")->text(),
              "Le pratiche contenute nel seguente elenco presentano una anomalia relativamente ai parametri della "
              "spesa 35.6 . Per correggere l'anomalia è necessario procedere ad un nuovo scarico della pratica (dal "
              "menù principale).          Per evitare che questo messaggio venga visualizzato in futuro è possibile "
              "attivare le opzioni a fondo maschera.");
    EXPECT_EQ(c<QLabel>("Label3")->text(),
              "Direttiva/Anno Gestione    -    Numero di Pratica    -      R1 trasmesso (S/N)");
    EXPECT_EQ(c<QLabel>("Label5")->text(),
              "Attenzione, le pratiche appena riscaricate verranno rimosse dall'elenco SOLO al successivo avvio "
              "dell'applicativo. ");
    EXPECT_EQ(c<QLabel>("Label1")->text(),
              "Non visualizzare piu' in questo elenco le pratiche per le quali è già avvenuto l'invio dal "
              "rendiconto.");
    EXPECT_EQ(c<QLabel>("Label2")->text(), "Non visualizzare piu' questo elenco.");
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    c<QPushButton>("cmdNonVisualizzare");
    c<QPushButton>("cmdNonVisualizzarePiu");
}

TEST_F(ElencoAnomalieTest, ListsTheRowsToShowByDirectiveAndYear) {
    EXPECT_EQ(righe(), (QStringList{"13 / 2008      -      2008/0001      -      N",
                                    "60 / 2009      -      2009/0500      -      S",
                                    "60 / 2009      -      2009/0400      -      N"}));
    c<QPushButton>("CmdAnnul")->click();
    EXPECT_FALSE(ElencoAnomalie::isLoaded());
    EXPECT_EQ(avvisi(),
              (QStringList{"2007/0009|N", "2008/0001|S", "2009/0400|S", "2009/0500|S", "Controllo eseguito|N"}));
}

TEST_F(ElencoAnomalieTest, HidingTheTransmittedDossiers) {
    const QStringList prima = avvisi();
    dialogs.expectMessage(kSoloTrasmesse)
        .withTitle(kTitolo)
        .withButtons(kl::Buttons::YesNo)
        .withIcon(kl::Icon::None)
        .answer(kl::Answer::No);
    c<QPushButton>("cmdNonVisualizzare")->click();
    EXPECT_EQ(avvisi(), prima);
    EXPECT_TRUE(ElencoAnomalie::isLoaded());

    sql("UPDATE AAAnomaliaSpesa_35_6 SET Avvisa = 'S' WHERE NumPratica = '2007/0009'");  // not shown: still hidden
    dialogs.expectMessage(kSoloTrasmesse).answer(kl::Answer::Yes);
    c<QPushButton>("cmdNonVisualizzare")->click();
    EXPECT_EQ(avvisi(),
              (QStringList{"2007/0009|N", "2008/0001|S", "2009/0400|S", "2009/0500|N", "Controllo eseguito|N"}));
    EXPECT_FALSE(ElencoAnomalie::isLoaded());
}

TEST_F(ElencoAnomalieTest, HidingTheWholeList) {
    const QString testo =
        "Confermando l'operazione l'elenco delle anomalie non verrà piu' visualizzato.\r\n"
        "Si ricorda che l'elenco è stato salvato nel file \r\n" +
        g_PathApp + "ElencoAnomalieSpesa35_6.txt\r\nProcedere?";
    dialogs.expectMessage(testo).withTitle(kTitolo).withButtons(kl::Buttons::YesNo).answer(kl::Answer::No);
    const QStringList prima = avvisi();
    c<QPushButton>("cmdNonVisualizzarePiu")->click();
    EXPECT_EQ(avvisi(), prima);
    EXPECT_TRUE(ElencoAnomalie::isLoaded());

    dialogs.expectMessage(testo).answer(kl::Answer::Yes);
    c<QPushButton>("cmdNonVisualizzarePiu")->click();
    EXPECT_EQ(avvisi(),
              (QStringList{"2007/0009|N", "2008/0001|N", "2009/0400|N", "2009/0500|N", "Controllo eseguito|N"}));
    EXPECT_FALSE(ElencoAnomalie::isLoaded());
}

}  // namespace
