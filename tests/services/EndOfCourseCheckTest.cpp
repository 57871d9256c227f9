// The end-of-course check: the list built from the service's container,
// the anomalies that block, and the developer aids of the DEBUG run mode.

#include "BothDatabasesPicture.h"
#include "ServiceCallFixture.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/ui/RunMode.h"
#include "platform/base/TextFile.h"
#include "services/EndOfCourseCheck.h"

namespace {

using kl::test::ContainerFile;
using kl::test::ScriptedReply;
using namespace kl::test::fixture;

const QString kAnomaliaFineCorso =
    "Si è verificata una anomalia in fase di verifica delle comunicazioni di fine corso.\r\nNon è stato possibile "
    "verificare l'avvenuto invio della comunicazione di fine corso per le attività della pratica.\r\nE' possibile "
    "ritentare l'operazione. Se il problema persiste sarà necessario contattare l'assistenza tecnica riportando "
    "questo messaggio.";
const QString kIntestazioneSenzaFineCorso =
    "IdAttivita, Progressivo,  Anno Inizio, Accorpamento, Anno Gestione, Denominazione";

class EndOfCourseCheckTest : public ServiceCallFixture {
protected:
    EndOfCourseCheckTest() {}

    void rispondi(const QList<QByteArray>& righe) {
        services.rescript(percorso("NO_FINE_CORSO"),
                          ScriptedReply::container({ContainerFile{"SenzaFineCorso.txt", righe}}));
    }
    QString messaggioElenco(const QString& elenco) const {
        return "E' stata effettuata la verifica dell'avvenuta comunicazione di 'fine corso'.\r\nPer le seguenti "
               "attività non risulta essere pervenuta tale comunicazione.\r\n(Nella cartella " +
               program.folder() +
               "\r\nè stato creato il file 'Attivita_senza_FC.txt').\r\nL'elenco è il seguente (a video potrebbe "
               "risultare troncato):\r\n\r\n" +
               elenco;
    }
};

TEST_F(EndOfCourseCheckTest, ListsOnlyLocalReportedActivitiesThatAreNotSystemOrExcludedActions) {
    addActivity(1004, "C").set("DenCorso", "Azione di Sistema");
    addActivity(1005, "C").set("CodiceAzione", 21);
    addActivity(1006, "X");
    costruisci();
    rispondi({"#1001#", "#1003#", "#1004#", "#1005#", "#1006#", "#9999#"});
    const QString elenco = kIntestazioneSenzaFineCorso + "\r\n1001 - 1 - 2009 - 0 - 2009 - " + kDenCorso +
                           "\r\n1003 - 2 - 2009 - 0 - 2009 - " + kDenIntervento + "\r\n";
    dialogs.expectMessage(messaggioElenco(elenco))
        .withTitle("Controllo Fine corso (sugli archivi centrali)")
        .withIcon(kl::Icon::Information);
    EXPECT_FALSE(ControllaFineCorsoPratica(finestra));
    EXPECT_EQ(programFile("Attivita_senza_FC.txt"), elenco + "\r\n");
    EXPECT_FALSE(programFileExists("tmpFiles.tx1"));
    EXPECT_EQ(finestra.attesa, QStringList({"mostra", "nascondi"}));
    const kl::test::ReceivedRequest r = services.requests().last();
    EXPECT_TRUE(r.viaBridge);
    EXPECT_EQ(r.query, "gruppo=A&codice=417&annoGestione=2009&v_pratica=2009/1234");

    // Only activities that need nothing: the check passes, the last list stays.
    rispondi({"#1004#", "#1005#", "#9999#"});
    EXPECT_TRUE(ControllaFineCorsoPratica(finestra));
    rispondi({});
    EXPECT_TRUE(ControllaFineCorsoPratica(finestra));
    EXPECT_EQ(programFile("Attivita_senza_FC.txt"), elenco + "\r\n");
}

TEST_F(EndOfCourseCheckTest, AListLeftByAnEarlierCheckNeverAnswers) {
    costruisci();
    kl::textfile::writeAll(kl::inProgramFolder("SenzaFineCorso.txt"), "#1001#\r\n");
    services.rescript(percorso("NO_FINE_CORSO"), ScriptedReply::container({ContainerFile{"AltroFile.txt", {"#1#"}}}));
    dialogs.expectMessage(kAnomaliaFineCorso).withTitle("Controllo Fine Corso").withIcon(kl::Icon::Critical);
    dialogs.expectMessage(messaggioElenco(kAnomaliaFineCorso));
    EXPECT_FALSE(ControllaFineCorsoPratica(finestra));
    EXPECT_FALSE(programFileExists("SenzaFineCorso.txt"));
    EXPECT_TRUE(programFileExists("AltroFile.txt"));
}

// A key its reader refuses (a whole number of the Long range, never
// negative) blocks with the anomaly, its box followed by the line naming
// the field and the service, and the list message showing the same; no
// list is written and neither database changes. The sound forms are taken
// as their numbers.
TEST_F(EndOfCourseCheckTest, AKeyThatIsNotAWholeNumberBlocks) {
    costruisci();
    const QString before = immagineDueDatabase();
    const QByteArray malformate[] = {"##",
                                     "#12a#",
                                     "#-1#",
                                     "#-5#",
                                     "#abc#",
                                     "#1e3#",
                                     "#1.5#",
                                     "#1,5#",
                                     "#1234567890123456789#",
                                     "#2147483648#",
                                     "#" + QByteArray(10000, '4') + "#",
                                     QByteArray("#10\0"
                                                "01#",
                                                7),
                                     "#\t1001#",
                                     "#1001\v#",
                                     "#+1001#",
                                     "#1\xC3\x28"
                                     "2#"};
    const QString riga =
        kAnomaliaFineCorso + "\r\nIl campo IdAttivita di SenzaFineCorso.txt del servizio NO_FINE_CORSO riporta \"";
    for (const QByteArray& malformata : malformate) {
        SCOPED_TRACE(malformata.left(40).toStdString());
        rispondi({"#1001#", malformata});
        dialogs.expectMessageContaining(riga).withTitle("Controllo Fine Corso").withIcon(kl::Icon::Critical);
        dialogs.expectMessageContaining(messaggioElenco(riga));
        EXPECT_FALSE(ControllaFineCorsoPratica(finestra));
        dialogs.verify();
        EXPECT_EQ(immagineDueDatabase(), before);
    }
    EXPECT_FALSE(programFileExists("Attivita_senza_FC.txt"));

    rispondi({"# 1001 #", "#00000000000000000001003#"});
    const QString elenco = kIntestazioneSenzaFineCorso + "\r\n1001 - 1 - 2009 - 0 - 2009 - " + kDenCorso +
                           "\r\n1003 - 2 - 2009 - 0 - 2009 - " + kDenIntervento + "\r\n";
    dialogs.expectMessage(messaggioElenco(elenco));
    EXPECT_FALSE(ControllaFineCorsoPratica(finestra));
    dialogs.verify();
}

TEST_F(EndOfCourseCheckTest, EmptyAndRefusedReplies) {
    costruisci();
    services.rescript(percorso("NO_FINE_CORSO"), ScriptedReply::text(""));
    dialogs
        .expectMessage(
            "A causa di un errore nella risposta del server non è possibile effettuare la verifica necessaria per "
            "poter proseguire le operazioni.")
        .withTitle("KL5500 - Controllo Fine Corso")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(ControllaFineCorso(finestra, g_NumPratica));
    dialogs.verify();

    services.rescript(percorso("NO_FINE_CORSO"), ScriptedReply::text("errore: pratica sconosciuta"));
    dialogs
        .expectMessage(
            "Si è verificato un errore. Non sarà possibile proseguire\r\nVerranno ora fornite uleriori "
            "informazioni.")
        .withTitle("Controllo Fine Corso")
        .withIcon(kl::Icon::Critical);
    dialogs.expectMessageContaining("errore: pratica sconosciuta").withTitle("Errore restituito dal Server");
    EXPECT_FALSE(ControllaFineCorso(finestra, g_NumPratica));
    EXPECT_FALSE(programFileExists("tmpFiles.tx1"));
}

TEST_F(EndOfCourseCheckTest, DebugBypassAsksBeforeAnyRequest) {
    costruisci();
    g_ModoEsecuzione = "DEBUG";
    const QString domanda = "Sei in modalità DEBUG, vuoi bypasssare il controllo sulla presenza del fine corso?";
    dialogs.expectMessage(domanda).withTitle("DEBUG").withButtons(kl::Buttons::YesNo).answer(kl::Answer::Yes);
    EXPECT_TRUE(ControllaFineCorsoPratica(finestra));
    EXPECT_TRUE(services.requests().isEmpty());
    rispondi({});
    dialogs.expectMessage(domanda).answer(kl::Answer::No);
    EXPECT_TRUE(ControllaFineCorsoPratica(finestra));
    EXPECT_EQ(services.requests().size(), 1);
}

TEST_F(EndOfCourseCheckTest, DebugForcingOfAnL2DirectiveCanRunTwice) {
    dossier.addActivity({.idAttivita = 1004, .progrAttivita = 3, .denCorso = "Terzo corso"});
    costruisci();
    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P'");
    sql("UPDATE Corsi SET FineCorso = False, TotOreIter = 600");
    sql("UPDATE Corsi SET FineCorso = True, StatoAvanzamento = 20 WHERE IdAttivita = 1002");
    g_ModoEsecuzione = "DEBUG";
    const QString domanda =
        "Sei in modalità DEBUG, vuoi forzare lo stato avanzamneto a 35 per le attività della direttiva 82?";
    for (int giro = 0; giro < 2; ++giro) {
        SCOPED_TRACE(giro);
        dialogs.expectMessage(domanda).withTitle("DEBUG").answer(kl::Answer::Yes);
        EXPECT_TRUE(ControllaFineCorsoPratica(finestra));
        dialogs.verify();
        // An activity already at its end keeps its state: the next run asks again.
        EXPECT_EQ(rows("SELECT IdAttivita, StatoAvanzamento, Format(DataInizio, 'yyyy-mm-dd'), "
                       "Format(DataFine, 'yyyy-mm-dd'), FineCorso FROM Corsi ORDER BY IdAttivita"),
                  QStringList({"1001|35|2012-01-04|2012-01-05|True", "1002|20|2009-02-02|2009-07-31|True",
                               "1003|35|2012-01-04|2012-01-05|True", "1004|35|2012-01-04|2012-01-05|True"}));
        EXPECT_EQ(number("SELECT Count(*) FROM AllieviAnagrafica WHERE CodFiscale = 'XXXYYY00A00A999A'"), 1);
        EXPECT_EQ(number("SELECT Count(*) FROM DocentiAnagrafica WHERE CodFiscale = 'ZZZXXX00A00A999A'"), 1);
        EXPECT_EQ(rows("SELECT IdAttivita, CodFiscale, OrePresenza FROM AllieviIscrizioni ORDER BY IdAttivita"),
                  QStringList({"1001|XXXYYY00A00A999A|16", "1002|XXXYYY00A00A999A|16", "1004|XXXYYY00A00A999A|16"}));
        EXPECT_EQ(rows("SELECT IdAttivita, OreDocenza, TipoDocente FROM DocentiCorsi ORDER BY IdAttivita"),
                  QStringList({"1001|600|2", "1002|600|2", "1004|600|2"}));
        sql("UPDATE Corsi SET FineCorso = False, StatoAvanzamento = 30 WHERE IdAttivita = 1004");
    }
    // Nothing below state 35: the check passes without a question or request.
    sql("UPDATE Corsi SET StatoAvanzamento = 40");
    EXPECT_TRUE(ControllaFineCorsoPratica(finestra));
    EXPECT_TRUE(services.requests().isEmpty());
}

}  // namespace
