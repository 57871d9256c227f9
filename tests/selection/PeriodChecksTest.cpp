// The period checks of the working-context confirmation: the presentation
// rules, the closing declaration's year against the central date, and the
// automatic move of a declaration entered under older rules.

#include "../services/ServiceCallFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "selection/ContextChoice.h"
#include "selection/PeriodChecks.h"
#include "support/fixtures/DatabaseListing.h"

namespace {

using namespace kl::test;

const QString kNonCoerente =
    "Il periodo selezionato (quadrimestre e anno solare) non è coerente con le regole di presentazione delle DPS.";
const QString kNotizia =
    "E' necessario procedere ad una verifica sugli archivi centrali. Procedere solo con la connessione ad internet "
    "attiva";

class PeriodChecksTest : public ServiceCallFixture {
protected:
    PeriodChecksTest() {}

    static SceltaContesto scelta(const QString& direttiva, const QString& annoGest, const QString& annoSolare,
                                 const QString& quadrimestre) {
        return {annoGest, direttiva + "  Direttiva", fixture::kNumPratica, annoSolare, quadrimestre};
    }
    void registro(const QString& tabella, const QString& anno, const QString& periodo, int codDiret = 60,
                  const QString& annGest = "2009") {
        sql("INSERT INTO " + tabella +
            " (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, NumPratica) VALUES ('A', 417, '" +
            anno + "', '" + periodo + "', " + QString::number(codDiret) + ", '" + annGest + "', '" +
            fixture::kNumPratica + "')");
    }
    QStringList spese() {
        return rows(
            "SELECT IdAttivita, AnnoSolare, Quadrimestre FROM Spese_Sostenute ORDER BY IdAttivita, "
            "AnnoSolare, Quadrimestre");
    }
    void dataSistema(const QByteArray& data) {
        services.rescript(percorso("DATASISTEMA"), ScriptedReply::record({"2009/1234", "x", data}));
    }
};

TEST_F(PeriodChecksTest, ThePresentationRulesOfTheDirectives) {
    costruisci();
    struct Case {
        QString direttiva, annoGest, annoSolare, quadrimestre;
        bool ammesso;
    };
    const Case cases[] = {
        {"33", "2006", "2005", "3", true},  {"33", "2006", "2006", "1", true},  {"33", "2006", "2006", "2", true},
        {"33", "2006", "2006", "3", false}, {"33", "2006", "2007", "1", false}, {"60", "2009", "2008", "3", true},
        {"60", "2009", "2008", "1", false}, {"1", "2007", "2007", "2", true},   {"62", "2007", "2005", "3", false},
        {"7", "2009", "2003", "1", true},   {"7", "2009", "2012", "3", true},   {"7", "2009", "2009", "2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.direttiva + " " + c.annoGest + " " + c.annoSolare + "/" + c.quadrimestre).toStdString());
        if (!c.ammesso)
            dialogs.expectMessage(kNonCoerente + "\r\nNon è possibile selezionarlo.\r\n")
                .withTitle("Controllo coerenza periodo")
                .withIcon(kl::Icon::Information);
        SceltaContesto s = scelta(c.direttiva, c.annoGest, c.annoSolare, c.quadrimestre);
        EXPECT_EQ(ControlliPeriodoSelezion(s, finestra), c.ammesso);
        dialogs.verify();
    }
    EXPECT_TRUE(services.requests().isEmpty()) << "the quadrimesters ask nothing of the central archives";
}

TEST_F(PeriodChecksTest, ANewClosingDeclarationMustBeOnTheCentralDatesYear) {
    dossier.addDeclaredValue(fixture::kCorso, 2008, 99, 1, 1, 10, 20);
    costruisci();
    dataSistema("lunedì 05/01/2009");

    // Directive 7 of 2007: the closing declaration is admissible from 2007.
    SceltaContesto nuova = scelta("7", "2007", "2010", "CHIUSURA");
    dialogs.expectMessage(kNotizia).withTitle("Data di sistema");
    dialogs
        .expectMessage(
            "L'anno solare della dichiarazione di chiusura deve corrispondere all'annualità corrente "
            "(2009).")
        .withTitle("Verifica anno corrente")
        .withIcon(kl::Icon::Information);
    EXPECT_FALSE(ControlliPeriodoSelezion(nuova, finestra));
    EXPECT_EQ(services.requests().last().query, "gruppo=A&codice=417&annoGestione=2007&v_pratica1=2009/1234");

    dialogs.expectMessage(kNotizia);
    SceltaContesto corrente = scelta("7", "2007", "2009", "CHIUSURA");
    EXPECT_TRUE(ControlliPeriodoSelezion(corrente, finestra));

    // One already started is not asked about.
    services.clearRequests();
    SceltaContesto iniziata = scelta("7", "2007", "2008", "CHIUSURA");
    EXPECT_TRUE(ControlliPeriodoSelezion(iniziata, finestra));
    EXPECT_TRUE(services.requests().isEmpty());

    // Without the central date there is no current year: the failure is
    // told once, and the choice is refused.
    services.rescript(percorso("DATASISTEMA"), ScriptedReply::refusal("servizio sospeso"));
    dialogs.expectMessage(kNotizia);
    dialogs.expectMessageContaining("Si è verificato un errore in fase di scarico dei dati.");
    EXPECT_FALSE(ControlliPeriodoSelezion(nuova, finestra));
    dialogs.verify();
}

// A central date that is not a whole real dd/mm/yyyy gives no year: a new
// closing declaration is refused with the date's own message (no current
// year named), one already started is neither offered nor moved, and no
// table of either database changes. A good date is read as before.
TEST_F(PeriodChecksTest, ACentralDateThatIsNotAWholeDateChangesNoTable) {
    dossier.addDeclaredPeriod(fixture::kCorso, 2008, 99, 100, 5, 5);
    dossier.addDeclaredValue(fixture::kCorso, 2008, 99, 1, 1, 10, 20);
    costruisci();
    struct Caso {
        QByteArray data;
        bool valida;
    };
    const Caso casi[] = {{"31/12/09", false},   {"", false},           {"2010", false},
                         {"31-12-2010", false}, {"3l/12/2010", false}, {"31/12/2010", true}};
    const QString locale = kl::test::databasePicture(*g_dbKL5500);
    const QString ricevute = kl::test::databasePicture(*g_cnVX7310);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.data.constData());
        dataSistema(c.data);
        SceltaContesto nuova = scelta("7", "2007", "2010", "CHIUSURA");
        dialogs.expectMessage(kNotizia);
        if (!c.valida)
            dialogs.expectMessage(messaggioDataNonLeggibile(QString::fromLatin1(c.data)))
                .withTitle("Richiesta non effettuabile")
                .withIcon(kl::Icon::Critical);
        EXPECT_EQ(ControlliPeriodoSelezion(nuova, finestra), c.valida);

        SceltaContesto iniziata = scelta("60", "2009", "2008", "CHIUSURA");
        dialogs.expectMessageContaining(kNonCoerente);
        dialogs.expectMessage(kNotizia);
        if (c.valida)
            dialogs.expectMessageContaining("sull'anno solare corretto (2010)").answer(kl::Answer::No);
        else
            dialogs.expectMessage(messaggioDataNonLeggibile(QString::fromLatin1(c.data)));
        EXPECT_TRUE(ControlliPeriodoSelezion(iniziata, finestra));
        dialogs.verify();
        EXPECT_EQ(iniziata.annoSolare, "2008");
        EXPECT_EQ(kl::test::databasePicture(*g_dbKL5500), locale);
        EXPECT_EQ(kl::test::databasePicture(*g_cnVX7310), ricevute);
    }
}

// Directive 60 of 2009, period 2 of 2008 with its declaration entered under
// the older rules: neither printed nor transmitted, it may move to 2009.
class AutomaticMoveTest : public PeriodChecksTest {
protected:
    AutomaticMoveTest() {
        dossier.addDeclaredPeriod(fixture::kCorso, 2008, 2, 100, 5, 5);
        dossier.addDeclaredValue(fixture::kCorso, 2008, 2, 1, 1, 10, 20);
        costruisci();
    }
    void avvisoEDomanda(kl::Answer risposta) {
        dialogs
            .expectMessage(kNonCoerente +
                           "\r\nE' stato possibile inserirlo perchè questo controllo non era presente nelle versioni "
                           "precedenti.\r\nLa dichiarazione di spesa non risulta ancora stampata e trasmessa. E' "
                           "opportuno rimuoverla.")
            .withTitle("Controllo coerenza periodo");
        dialogs
            .expectMessage(
                "E' possibile provare a spostare 'automaticamente la DPS sull'anno solare corretto "
                "(2009)\r\nConfermando l'operazione il sistema effettuerà le opportune verifiche sugli "
                "archivi centrali\r\ne, se possibile, sopsterà la DPS sul quadrimestre/anno solare "
                "2/2009\r\nProcedere?")
            .withTitle("Modifica automatica dell'anno solare della DPS")
            .withButtons(kl::Buttons::YesNo)
            .answer(risposta);
    }
    SceltaContesto s = scelta("60", "2009", "2008", "2");
};

TEST_F(AutomaticMoveTest, RefusedByTheUserTheDeclarationStays) {
    avvisoEDomanda(kl::Answer::No);
    EXPECT_TRUE(ControlliPeriodoSelezion(s, finestra));
    EXPECT_EQ(s.annoSolare, "2008");
    EXPECT_EQ(spese(), QStringList({"1001|2008|2"}));
    EXPECT_TRUE(services.requests().isEmpty());
}

TEST_F(AutomaticMoveTest, AcceptedItMovesWhenTheTargetIsNotTransmitted) {
    services.script(percorso("DPS_INVIATE"), ScriptedReply::text("PERIODO NON TRASMESSO"));
    avvisoEDomanda(kl::Answer::Yes);
    dialogs.expectMessage("Operazione di aggiornamento completata.");
    EXPECT_TRUE(ControlliPeriodoSelezion(s, finestra));
    EXPECT_EQ(s.annoSolare, "2009");
    EXPECT_EQ(spese(), QStringList({"1001|2009|2"}));
    EXPECT_EQ(rows("SELECT AnnoSolare FROM Val_Att_e_Ore"), QStringList({"2009"}));
    EXPECT_EQ(services.requests().last().query, "v_pratica=2009/1234&v_annosolare=2009&v_periodo=2");
}

TEST_F(AutomaticMoveTest, TheTargetAlreadyTransmittedRefusesTheConfirmation) {
    const QString giaTrasmesso =
        "il periodo sul quale si vorrebbe spostare la dichiarazione risulta già "
        "trasmesso\r\nnon è possibile spostare la DPS su questo periodo.";
    services.script(percorso("DPS_INVIATE"), ScriptedReply::text("PERIODO GIA TRASMESSO"));
    avvisoEDomanda(kl::Answer::Yes);
    dialogs.expectMessage(giaTrasmesso).withTitle("Verifica fattibilità automatismo.");
    EXPECT_FALSE(ControlliPeriodoSelezion(s, finestra));

    // A later period transmitted locally refuses it before the question to
    // the central archives.
    services.clearRequests();
    registro("Trasmessi", "2009", "3");
    dialogs.expectMessageContaining(kNonCoerente);
    dialogs.expectMessageContaining("E' possibile provare").answer(kl::Answer::Yes);
    dialogs.expectMessage(giaTrasmesso);
    EXPECT_FALSE(ControlliPeriodoSelezion(s, finestra));
    EXPECT_TRUE(services.requests().isEmpty());
    EXPECT_EQ(spese(), QStringList({"1001|2008|2"}));
}

TEST_F(AutomaticMoveTest, AFailingMoveLeavesTheDatabaseAsItWas) {
    services.script(percorso("DPS_INVIATE"), ScriptedReply::text("PERIODO NON TRASMESSO"));
    const QString prima = databasePicture(*g_dbKL5500);
    avvisoEDomanda(kl::Answer::Yes);
    dialogs.expectMessageContaining("L'operazione di allineamento non è andata a buon fine");
    {
        kl::db::StatementFailure guasto("Spese_Sostenute_SEDEGIUST");
        EXPECT_TRUE(ControlliPeriodoSelezion(s, finestra));
        EXPECT_TRUE(guasto.fired());
    }
    EXPECT_EQ(s.annoSolare, "2008");
    EXPECT_EQ(databasePicture(*g_dbKL5500), prima);
}

TEST_F(AutomaticMoveTest, PrintedOrTransmittedDeclarationsAreOnlyTold) {
    registro("Stampati", "2008", "2");
    dialogs.expectMessageContaining("La dichiarazione di spesa risulta stmpata ma in base ai nuovi controlli");
    EXPECT_TRUE(ControlliPeriodoSelezion(s, finestra));
    registro("Trasmessi", "2008", "2");
    dialogs.expectMessageContaining("(La dichiarazione di spesa risulta stampata e trasmessa).");
    EXPECT_TRUE(ControlliPeriodoSelezion(s, finestra));
    EXPECT_EQ(spese(), QStringList({"1001|2008|2"}));
}

TEST_F(PeriodChecksTest, AClosingDeclarationIsNeverMovedTowardsAnUnknownYear) {
    dossier.addDeclaredPeriod(fixture::kCorso, 2008, 99, 100, 5, 5);
    dossier.addDeclaredValue(fixture::kCorso, 2008, 99, 1, 1, 10, 20);
    costruisci();
    services.rescript(percorso("DATASISTEMA"), ScriptedReply::text("nessuna data"));
    SceltaContesto chiusura = scelta("60", "2009", "2008", "CHIUSURA");
    dialogs.expectMessageContaining(kNonCoerente);
    dialogs.expectMessage(kNotizia);
    dialogs.expectMessageContaining("Si è verificato un errore in fase di scarico della data di sistema.");
    EXPECT_TRUE(ControlliPeriodoSelezion(chiusura, finestra));
    EXPECT_EQ(chiusura.annoSolare, "2008");
    EXPECT_EQ(spese(), QStringList({"1001|2008|99"}));
}

TEST_F(PeriodChecksTest, LaterTransmittedPeriods) {
    costruisci();
    EXPECT_EQ(EsistePeriodoSuccessivoSelez(60, "2009", fixture::kNumPratica, "2006", "3"), "");
    registro("Stampati", "2007", "1");
    dialogs
        .expectMessage(
            "Si fa notare che risulta essere stata stampata ma non ancora trasmessa la dichiarazione "
            "di un periodo successivo.\r\nQuesto potrebbe costituire una anomalia.")
        .withTitle("Avviso.")
        .withIcon(kl::Icon::Critical);
    EXPECT_EQ(EsistePeriodoSuccessivoSelez(60, "2009", fixture::kNumPratica, "2006", "3"), "");

    registro("Trasmessi", "2006", "C");
    registro("Trasmessi", "2006", "2");
    registro("Trasmessi", "2007", "1");
    registro("Trasmessi", "2007", "2", 33);
    EXPECT_EQ(EsistePeriodoSuccessivoSelez(60, "2009", fixture::kNumPratica, "2006", "3"),
              "\r\n2006 - CHIUSURA\r\n2007 - 1");
    EXPECT_EQ(EsistePeriodoSuccessivoSelez(60, "2009", fixture::kNumPratica, "2006", "1"),
              "\r\n2006 - 2\r\n2006 - CHIUSURA\r\n2007 - 1");
    sql("DROP TABLE Trasmessi");
    EXPECT_EQ(EsistePeriodoSuccessivoSelez(60, "2009", fixture::kNumPratica, "2006", "C"), "") << "nothing read";
}

}  // namespace
