// The course reload of the final-report load.

#include "../services/BothDatabasesPicture.h"
#include "RendFixture.h"
#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/CourseReload.h"
#include "rendiconto/RendicontoGlobals.h"

namespace {

using namespace kl::test::fixture;

const QString kNoticeConsuntivo =
    "Caricamento di una pratica già acquisita in precedenza.\n\r\n\rUna o più attività formative della pratica sono "
    "già state gestite a consuntivo. A seguito della riacquisizione della pratica, i consuntivi già compilati non "
    "verranno cancellati, ma sarà necessario ricontrollarli e riconfermarli affinchè la procedura RENDICONTI li "
    "riconosca.";
const QString kNoticeRiconosciuto =
    "Caricamento di una pratica già acquisita in precedenza.\n\r\n\rUna o più attività formative della pratica sono "
    "già state certificate a riconosciuto. A seguito della riacquisizione della pratica, i riconosciuti già "
    "compilati non verranno cancellati, ma sarà necessario ricontrollarli e riconfermarli affinchè la procedura "
    "RENDICONTI li riconosca.";

QString domandaSoppressa(const QString& progr, const QString& accorp, const QString& den) {
    return "ATTENZIONE: l'attività " + progr + " - 2009 - " + accorp + " - " + den +
           " risulta soppressa da archivio centrale.\r\n\r\nSe non sono state effettuate dichiarazioni di spesa su "
           "questa attività, è opportuno eliminarla dalla base dati locale.\r\nEliminare l'attività (tutti i dati "
           "eventualmente imputati su di essa, e anche gli eventuali interventi handicap, verranno cancellati "
           "senza possibilità di recupero) ?";
}

class CourseReloadTest : public RendFixture {
protected:
    // Each test adds its activities, then builds.
    QStringList corsi() {
        return rows(
            "SELECT IdAttivita, StatoAvanzamento, CausaleSoppressione, Format(DataInizio,'dd/mm/yyyy'), "
            "Format(DataFine,'dd/mm/yyyy'), IIf(FineCorso,'S','N'), AllieviPrevisti, Rendicontato, Certificato, "
            "CommittentiGestiti, CommittentiGestitiRicon FROM Corsi ORDER BY IdAttivita");
    }
    // RenCorsi.tx1: id, type, progress, suppression, start, end, trainees, ended.
    void renCorsi(const QList<QStringList>& righe) { download("RenCorsi.tx1", righe); }
};

// A normal reload: the activities found take the central data and lose their
// confirmations, each notice told once; a missing activity is told unless it
// is suppressed centrally.
TEST_F(CourseReloadTest, ANormalReloadWithdrawsTheConfirmations) {
    build();
    sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S' WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET Rendicontato = 'N', Certificato = 'S' WHERE IdAttivita = 1002");
    renCorsi({{"1001", "C", "40", "", "01/03/2009", "30/09/2009", "15", " S "},
              {"9999", "C", "40", "", "", "", "1", ""},
              {"9998", "C", "40", "2", "", "", "1", ""},
              {"1002", "C", "41", "", "", "15/10/2009", "9", "s"},
              {"1003", "I", "42", "", "02/03/2009", "", "3", "S"}});
    dialogs.expectMessage(kNoticeConsuntivo)
        .withTitle("Caricamento Pratica: 2009/1234")
        .withIcon(kl::Icon::Information);
    dialogs.expectMessage(kNoticeRiconosciuto).withTitle("Caricamento Pratica: 2009/1234");
    dialogs
        .expectMessage(
            "L'attività 9999 non è presente nel DataBase, quindi non verrà acquisita. Contattare il "
            "servizio di assistenza VMT riportando questo messaggio")
        .withTitle("Aggiorna Corsi")
        .withIcon(kl::Icon::Critical);
    ASSERT_TRUE(AggiornaCorsi(contesto)) << contesto.ErroreCaricamento.toStdString();
    dialogs.verify();
    EXPECT_EQ(corsi(), (QStringList{"1001|40|<null>|01/03/2009|30/09/2009|S|15|||N|N",
                                    // Not ended: the local end date stays; no start date empties it.
                                    "1002|41|<null>|<null>|31/07/2009|N|9|||N|N",
                                    // Ended without an end date: the local one stays.
                                    "1003|42|<null>|02/03/2009|31/07/2009|S|3|||N|N"}));
    EXPECT_EQ(barra.didascalie, QStringList{"Caricamento RenCorsi.tx1  -  Aggiornamento Corsi"});
    EXPECT_EQ(barra.massimi, QList<int>{5});
    EXPECT_EQ(barra.valore(), 5);
    EXPECT_EQ(barra.ridisegni, 1);
}

// The keep reload tells nothing and leaves every confirmation.
TEST_F(CourseReloadTest, TheKeepReloadLeavesTheConfirmations) {
    build();
    sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S', CommittentiGestiti = 'S', "
        "CommittentiGestitiRicon = 'S' WHERE IdAttivita = 1001");
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    g_ModoAggiornaRendiconti = kNumPratica;
    renCorsi({{"1001", "C", "40", "", "01/03/2009", "", "15", "N"}});
    ASSERT_TRUE(AggiornaCorsi(contesto)) << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(corsi().value(0), "1001|40|<null>|01/03/2009|31/07/2009|N|15|S|S|S|S");

    // AggiornaCorsi612 knows no keep reload.
    dialogs.expectMessage(kNoticeConsuntivo);
    dialogs.expectMessage(kNoticeRiconosciuto);
    dialogs.expectMessage("Per l'attività 1001 sarà necessario riconfermare i dati nella sezione Gestione Committenti");
    dialogs.expectMessage(
        "Per l'attività 1001 sarà necessario riconfermare i dati nella sezione Gestione Riconosciuto Committenti");
    ASSERT_TRUE(AggiornaCorsi612(contesto)) << contesto.ErroreCaricamento.toStdString();
    dialogs.verify();
    EXPECT_EQ(corsi().value(0), "1001|40|<null>|01/03/2009|31/07/2009|N|15|||N|N");
}

// A transmitted activity is left as it is; its dossier is kept for the
// notice after the load, once.
TEST_F(CourseReloadTest, ATransmittedActivityIsLeftUnchanged) {
    build();
    sql("UPDATE Corsi SET RendicontoTrasmesso = True, Rendicontato = 'S' WHERE IdAttivita IN (1001, 1002)");
    const QStringList before = corsi();
    renCorsi({{"1001", "C", "90", "1", "", "", "1", "S"}, {"1002", "C", "90", "", "", "", "1", "S"}});
    ASSERT_TRUE(AggiornaCorsi(contesto));
    EXPECT_EQ(corsi().mid(0, 2), before.mid(0, 2));
    EXPECT_EQ(contesto.PraticheGiaTrasmesse, QStringList{kNumPratica});
}

// A suppressed activity: Yes marks it and its interventions for deletion
// (cause 0), No keeps the central cause; a macro-course under directive 39
// is not asked about.
TEST_F(CourseReloadTest, SuppressedActivitiesAreOfferedForDeletion) {
    addActivity(1004, "M");
    build();
    g_CodDiret = 39;
    dialogs.expectMessage(domandaSoppressa("1", "0", kDenCorso))
        .withTitle("Attività soppressa da Centrale")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::Yes);
    dialogs.expectMessage(domandaSoppressa("1", "1", kDenCorsoAccorpato)).answer(kl::Answer::No);
    renCorsi({{"1001", "C", "40", "1", "", "", "1", ""},
              {"1002", "C", "40", "1", "", "", "1", ""},
              {"1004", "M", "40", "1", "", "", "1", ""}});
    ASSERT_TRUE(AggiornaCorsi(contesto)) << contesto.ErroreCaricamento.toStdString();
    dialogs.verify();
    EXPECT_EQ(rows("SELECT IdAttivita, CausaleSoppressione FROM Corsi ORDER BY IdAttivita"),
              (QStringList{"1001|0", "1002|1", "1003|0", "1004|<null>"}));
}

// Client companies managed by the dossier: a project always ends confirmed,
// another activity loses both confirmations with a message for each.
TEST_F(CourseReloadTest, ClientCompanyConfirmations) {
    addActivity(1005, "P");
    build();
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql("UPDATE Corsi SET CommittentiGestiti = 'S', CommittentiGestitiRicon = 'S' WHERE IdAttivita = 1001");
    dialogs.expectMessage("Per l'attività 1001 sarà necessario riconfermare i dati nella sezione Gestione Committenti");
    dialogs.expectMessage(
        "Per l'attività 1001 sarà necessario riconfermare i dati nella sezione Gestione Riconosciuto Committenti");
    renCorsi({{"1001", "C", "40", "", "", "", "1", ""}, {"1005", "P", "40", "", "", "", "1", ""}});
    ASSERT_TRUE(AggiornaCorsi(contesto)) << contesto.ErroreCaricamento.toStdString();
    dialogs.verify();
    EXPECT_EQ(rows("SELECT IdAttivita, CommittentiGestiti, CommittentiGestitiRicon FROM Corsi WHERE IdAttivita IN "
                   "(1001, 1005) ORDER BY IdAttivita"),
              (QStringList{"1001|N|N", "1005|S|S"}));
}

// A directive missing from its table is told for every course of it.
TEST_F(CourseReloadTest, AMissingDirectiveIsToldForEachCourse) {
    addActivity(1005, "P");
    build();
    sql("DELETE * FROM Direttiva");
    for (int i = 0; i < 2; ++i)
        dialogs
            .expectMessage(
                "La tabella delle direttive non è aggiornata, effettuare l'aggiornamento delle tabelle di decodifica")
            .withTitle("Dati mancanti");
    renCorsi({{"1001", "C", "40", "", "", "", "1", ""}, {"1005", "P", "40", "", "", "", "1", ""}});
    ASSERT_TRUE(AggiornaCorsi(contesto)) << contesto.ErroreCaricamento.toStdString();
    dialogs.verify();
    EXPECT_EQ(rows("SELECT IdAttivita, CommittentiGestiti, CommittentiGestitiRicon FROM Corsi WHERE IdAttivita IN "
                   "(1001, 1005) ORDER BY IdAttivita"),
              (QStringList{"1001|N|N", "1005|N|N"}));
}

// A failure changes nothing and names the loader, the number and the
// description.
TEST_F(CourseReloadTest, AFailureChangesNothing) {
    build();
    const QString before = picture();
    struct Case {
        const char* what;
        QStringList line;
        QString error;
    };
    const Case cases[] = {
        {"progress empty", {"1001", "C", "", "", "", "", "1", ""}, "AggiornaCorsi - 13 - "},
        {"progress past a byte",
         {"1001", "C", "300", "", "", "", "1", ""},
         "AggiornaCorsi - 13 - Il campo StatoAvanzamento "},
        {"trainees empty", {"1001", "C", "40", "", "", "", "", ""}, "AggiornaCorsi - 13 - "},
        {"start not a date", {"1001", "C", "40", "", "31/02/2009", "", "1", ""}, "AggiornaCorsi - 13 - "},
        {"id not a number", {"x", "C", "40", "", "", "", "1", ""}, "AggiornaCorsi - 13 - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renCorsi({{"1002", "C", "41", "", "", "", "2", "S"}, c.line});
        EXPECT_FALSE(AggiornaCorsi(contesto));
        EXPECT_TRUE(contesto.ErroreCaricamento.startsWith(c.error)) << contesto.ErroreCaricamento.toStdString();
        EXPECT_EQ(picture(), before);
    }
    QFile::remove(folder.path() + "/RenCorsi.tx1");
    EXPECT_FALSE(AggiornaCorsi(contesto));
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("AggiornaCorsi - 53 - "));
    contesto.ErroreCaricamento = "prima";
    EXPECT_FALSE(AggiornaCorsi510(contesto));
    EXPECT_EQ(contesto.ErroreCaricamento, "prima");
}

// Each field the reload writes, in a form its reader refuses, fails the
// file with the line naming the field, the file and the service, and
// neither database changes, a sound line before it included: the activity
// a whole number of the Long range, the progress state and the suppression
// cause 0-255, the dates real dates dd/mm/yyyy of the years 100-9999 (empty
// is none), the expected trainees 0-32767, the end-of-course flag a text
// without a NUL. The line of a transmitted activity, which the reload
// leaves as it is, is read all the same. The bounds are taken exactly.
TEST_F(CourseReloadTest, AFieldItsReaderRefusesFailsTheFileAndChangesNothing) {
    build();
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1002");
    const QString before = immagineDueDatabase();
    struct Campo {
        int n;
        QString nome;
        QStringList malformati;
    };
    const QStringList date{"31/02/2009",
                           "31/12/09",
                           "2009-03-01",
                           "01/03/0009",
                           "01/03/10000",
                           "-5",
                           "1e3",
                           "01/03/2009 10:00",
                           "abc",
                           QString(10000, '1'),
                           "01/03/2009" + QString(QChar(0)),
                           QStringLiteral("01/03/2009Ã(")};
    QStringList cause = InteriMalformati();
    cause.removeAll(QString());  // an empty cause is no suppression
    const Campo campi[] = {{1, "IdAttivita", InteriMalformati()},
                           {3, "StatoAvanzamento", InteriMalformati() + QStringList{"256", "+5"}},
                           {4, "CausaleSoppressione", cause + QStringList{"256", " "}},
                           {5, "DataInizio", date},
                           {6, "DataFine", date},
                           {7, "AllieviPrevisti", InteriMalformati() + QStringList{"32768"}},
                           {8, "FineCorso", {"S" + QString(QChar(0))}}};
    for (const Campo& campo : campi)
        for (const QString& testo : campo.malformati)
            for (const QString& id : {QStringLiteral("1001"), QStringLiteral("1002")}) {
                if (campo.n == 1 && id != "1001") continue;
                SCOPED_TRACE((campo.nome + " " + id + " " + testo.left(40)).toStdString());
                QStringList malformata{id, "C", "40", "", "01/03/2009", "30/09/2009", "15", "S"};
                malformata[campo.n - 1] = testo;
                renCorsi({{"1003", "I", "42", "", "02/03/2009", "", "3", "S"}, malformata});
                EXPECT_FALSE(AggiornaCorsi(contesto));
                EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("AggiornaCorsi - 13 - Il campo " + campo.nome +
                                                                  " di RenCorsi.tx1 del servizio RENDICONTO riporta"))
                    << contesto.ErroreCaricamento.left(200).toStdString();
                EXPECT_EQ(immagineDueDatabase(), before);
            }
    dialogs.verify();

    renCorsi({{"0001001", "C", "255", "", "1/3/2009", "9/09/9999", "32767", "S"},
              {"1003", "I", " 0 ", "", "01/03/0100", "", "0", ""}});
    ASSERT_TRUE(AggiornaCorsi(contesto)) << contesto.ErroreCaricamento.toStdString();
    const QStringList dopo = corsi();
    EXPECT_EQ(dopo.value(0), "1001|255|<null>|01/03/2009|09/09/9999|S|32767|||N|N");
    EXPECT_EQ(dopo.value(2), "1003|0|<null>|01/03/100|31/07/2009|N|0|||N|N");
}

// An empty file changes nothing and still gives the bar a maximum.
TEST_F(CourseReloadTest, AnEmptyFile) {
    build();
    const QString before = picture();
    downloadRaw("RenCorsi.tx1", {});
    EXPECT_TRUE(AggiornaCorsi(contesto));
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(barra.massimi, QList<int>{1});
}

// The "DEBUG" command line offers "RESUME"; the run mode does not.
TEST_F(CourseReloadTest, TheDebugCommandLineOffersARetry) {
    build();
    renCorsi({{"1001", "C", "", "", "", "", "1", ""}});
    g_ModoEsecuzione = "DEBUG";
    EXPECT_FALSE(AggiornaCorsi(contesto));
    kl::setRawCommandLine("DEBUG");
    dialogs.expectMessage("RESUME").answer(kl::Answer::Ok).andDo([&] {
        renCorsi({{"1001", "C", "50", "", "", "", "1", ""}});
    });
    EXPECT_TRUE(AggiornaCorsi(contesto));
    EXPECT_EQ(number("SELECT StatoAvanzamento FROM Corsi WHERE IdAttivita = 1001"), 50);
}

}  // namespace
