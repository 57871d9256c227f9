#include "r1print/gate/CompletenessChecks.h"

#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "core/MessageLines.h"
#include "core/QStringPrinting.h"
#include "core/cFileINI.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "platform/db/Transaction.h"
#include "platform/net/HttpTransfer.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "printchecks/PrintChecksFixture.h"
#include "printchecks/TraineeTeacherChecks.h"
#include "services/ServiceGlobals.h"
#include "consuntivo/CofinancingService.h"
#include "services/ServiceCallFixture.h"
#include "services/ServiceProtocol.h"
#include "support/ServiceStandIn.h"
#include "support/StructureStopMessage.h"

#include <QStringList>
#include <QUrl>

namespace {

using kl::test::ScriptedReply;
using kl::test::fixture::kCorso;
using kl::test::fixture::kCorsoAccorpato;
using kl::test::fixture::kIntervento;

const QString kApertura =
    "Verrà ora effettuata una serie di controlli relativi alla coerenza dei dati.\r\nIl tempo richiesto da questa "
    "operazione è proporzionato al numero di attività della pratica.";

// The fixture dossier ready for the definitive print as far as these steps
// go, with the region's services on the stand-in.
class CompletenessChecksTest : public PrintChecksFixture {
public:
    // The co-financing refresh asks through the same window.
    class Finestra : public FinestraCofinanziamento {
    public:
        kl::HttpTransfer& trasferimento() override { return servizi.trasferimento(); }
        StatoTrasferimento statoTrasferimento() override { return servizi.statoTrasferimento(); }
        void mostraAttesa(bool visibile) override { servizi.mostraAttesa(visibile); }
        FinestraDiProva servizi;
    };

protected:
    CompletenessChecksTest() { program.servicesAt(services.baseUrl()); }
    ~CompletenessChecksTest() override {
        g_cFileINI = cFileINI();
        g_HostServizi.clear();
        g_CodDiret = kl::test::fixture::kCodDiret;
        g_Autocertificato.clear();
        kl::setRawCommandLine(QString());
    }
    void SetUp() override {
        buildDossier();
        g_cFileINI.setNomeFile(program.iniPath());
        g_HostServizi = services.baseUrl();
        g_PrefissoUrlHost.clear();
        g_UrlServizio.clear();
        sql("UPDATE Direttiva SET GestioneCommittenti = 'N', ObbligoChiusura = 'N', TipoCreaOperazione = 'M', "
            "TotContrConsuntivo = 'N'");
        sql("UPDATE Rendiconti SET RelazioneAttivita = 'Attività svolte come da progetto.', TotaleAnticipi = 0");
    }
    bool run() { return EseguiPassiCompletezza(PassiDatiPraticaERegistri(finestra)); }
    void expectOpening() {
        dialogs.expectMessage(kApertura).withIcon(kl::Icon::None).withTitle(kl::applicationTitle());
    }
    QString percorso(const QString& chiave) const { return QUrl(program.setting("CONNESSIONE", chiave)).path(); }

    kl::test::ServiceStandIn services;
    Finestra finestra;
};

// A complete dossier passes after the opening notice alone; on the way the
// final-report check lists of an excluded activity go and the teachers'
// Null experiences become empty; no service is asked.
TEST_F(CompletenessChecksTest, CompleteDossierPassesAndRepairs) {
    sql(QString("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = %1").arg(kIntervento));
    for (const auto& [id, periodo] : {std::pair{kIntervento, "R"}, {kIntervento, "P"}, {kCorso, "R"}})
        sql(QString("INSERT INTO CorsiCheckList (IdAttivita, Periodo, CodItem, IdOperazione, DescControllo, IdIndice, "
                    "CodIndice, IdIndicatore, CodIndicatore, NumCheckList, CodTipoCheckList, FlagLuogoControllo, "
                    "Id_Convenzione, FlagStampata, FlagBloccante, VoceCompleta) VALUES (%1, '%2', 1, 0, 'Controllo', "
                    "1, 'A', 1, 'A1', 1, 'RND', 'S', 9, 'N', 'N', 'S')")
                .arg(id)
                .arg(periodo));
    sql("UPDATE DocentiAnagrafica SET EsperienzeProf1 = NULL, EsperienzeProf3 = NULL");
    expectOpening();
    EXPECT_TRUE(run());
    dialogs.verify();
    EXPECT_EQ(localValue(QString("SELECT Count(*) FROM CorsiCheckList WHERE IdAttivita = %1 AND Periodo = 'R'")
                             .arg(kIntervento))
                  .integerValue(),
              0);
    EXPECT_EQ(localValue("SELECT Count(*) FROM CorsiCheckList").integerValue(), 2);
    EXPECT_EQ(localValue("SELECT Count(*) FROM DocentiAnagrafica WHERE EsperienzeProf1 IS NULL OR EsperienzeProf3 "
                         "IS NULL")
                  .integerValue(),
              0);
    EXPECT_TRUE(services.requests().isEmpty());
}

struct Stop {
    const char* label;
    QStringList changes;  // SQL on KL5500.mdb
    QString message;      // the message exit's text, or the step's own box
    kl::Icon icon = kl::Icon::Information;
};

// One dossier per blocking step, each with its exact message and the end
// of the run.
TEST_F(CompletenessChecksTest, EachBlockingStepEndsWithItsMessage) {
    const Stop stops[] = {
        {"directive table",
         {"UPDATE Direttiva SET TipoCreaOperazione = NULL"},
         "La tabella delle direttive non è aggiornata. Sarà possibile accedere a questa sezione solo dopo avere "
         "effettuato l'aggiornamento delle tabelle di decodifica.",
         kl::Icon::None},
        {"closing declaration without trainees per company",
         {"UPDATE Direttiva SET GestioneCommittenti = 'S', ObbligoChiusura = 'S'",
          "INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, "
          "AzCompSubCodice, NumAllievi) VALUES (1001, '2009', 99, 'ip1', 10, 1, NULL)"},
         righeMessaggio({"Per la pratica 2009/1234 la dichiarazione di chiusura non è stata compilata con la versione "
                         "aggiornata dell'applicativo.",
                         "Sono state individuate attività per le quali non è stato specificato il numero di allievi "
                         "a livello di committente.",
                         "(da questo controllo sono escluse le attività di tipo Voucher.)",
                         "Si rende necessario completare, ristampare e ritrasmettere la dichiarazione di chiusura.",
                         "Le attività i cui dati sono incompleti sono quelle per le quali è attivo il pulsante "
                         "'committenti'."}),
         kl::Icon::None},
        {"legal seat one empty",
         {"UPDATE Rendiconti SET TelSedeRend = ''"},
         "Dati del frontespizio relativi alla Sede Legale incompleti."},
        {"administrative seat all empty",
         {"UPDATE Rendiconti SET AmmCoincide = False, CodComAmmRend = '', CAPAmmRend = '', IndirAmmRend = '', "
          "TelAmmRend = '', RiferAmmRend = ''"},
         "Controllare e confermare i dati di frontespizio\r\nrelativi alla Sede Amministrativa."},
        {"no final-report row",
         {"DELETE * FROM Rendiconti"},
         "Controllare e confermare i dati di frontespizio\r\nrelativi alla Sede Legale."},
        {"section 1 undecided",
         {QString("UPDATE Corsi SET Rendicontato = '' WHERE IdAttivita = %1").arg(kIntervento)},
         "Per i seguenti corsi non è stata indicata l'inclusione o l'esclusione dal rendiconto (ovvero, i seguenti "
         "corsi non sono stati gestiti in Sez.1-Consuntivo):%1"},
        {"section 2", {"UPDATE Rendiconti SET RelazioneAttivita = NULL"}, "Dati della Sez.2 incompleti."},
        {"section 3 all Null",
         {"UPDATE Rendiconti SET ContIntCC = NULL, ContNumCC = NULL, ContDesBanca = NULL, ContAge = NULL, "
          "ContIndirAge = NULL"},
         "Controllare e confermare i dati della Sez.3"},
        {"section 3 all empty texts",
         {"UPDATE Rendiconti SET ContIntCC = '', ContNumCC = '', ContDesBanca = '', ContAge = '', ContIndirAge = ''"},
         "Dati della Sez.3 incompleti."},
        {"section 4", {"UPDATE Rendiconti SET TotaleAnticipi = NULL"}, "Sez.4 - Totale Anticipi mancante."},
        {"trainees",
         {QString("DELETE * FROM AllieviIscrizioni WHERE IdAttivita = %1").arg(kCorsoAccorpato)},
         "I seguenti corsi non hanno allievi iscritti:%2"},
        {"teachers",
         {QString("DELETE * FROM DocentiCorsi WHERE IdAttivita = %1").arg(kCorsoAccorpato)},
         "I seguenti corsi non hanno docente/i :%2"},
        {"hash in a study title",
         {"UPDATE DocentiAnagrafica SET TitoloStudio = 'Laurea #1' WHERE CodFiscale = 'VRDGPP70C03L219K'"},
         "Nella descrizione del TITOLO DI STUDIO dei docenti non è ammesso il carattere '#'. Ricontrollare i dati "
         "dei docenti, eliminare i caratteri '#' e ritentare la stampa.\r\n\r\n Il problema è stato riscontrato nei "
         "seguenti docenti (se l'elenco è molto lungo, potrebbe essere visualizzato solo parzialmente):\r\n- "
         "VRDGPP70C03L219K, Verdi Giuseppe\r\n"},
        {"line break in a study title",
         {"UPDATE DocentiAnagrafica SET TitoloStudio = 'Laurea\r\nmagistrale' WHERE CodFiscale = "
          "'VRDGPP70C03L219K'"},
         "Nella descrizione del TITOLO DI STUDIO dei docenti non è ammesso il carattere 'a capo' (<Invio>). "
         "Ricontrollare i dati dei docenti, eliminare i caratteri '#' e ritentare la stampa.\r\n\r\n Il problema è "
         "stato riscontrato nei seguenti docenti (se l'elenco è molto lungo, potrebbe essere visualizzato solo "
         "parzialmente):\r\n- VRDGPP70C03L219K, Verdi Giuseppe\r\n"},
        {"line break in an experience",
         {"UPDATE DocentiAnagrafica SET EsperienzeProf2 = 'Chef\nsous-chef' WHERE CodFiscale = 'VRDGPP70C03L219K'"},
         "Nella descrizione delle ESPERIENZE PROFESSIONALI dei docenti non è ammesso il carattere 'a capo' "
         "(<Invio>). Ricontrollare i dati dei docenti, eliminare i caratteri '#' e ritentare la stampa.\r\n\r\n Il "
         "problema è stato riscontrato nei seguenti docenti (se l'elenco è molto lungo, potrebbe essere visualizzato "
         "solo parzialmente):\r\n- VRDGPP70C03L219K, Verdi Giuseppe\r\n"},
        {"teaching record without hours",
         {"UPDATE DocentiCorsi SET OreDocenza = NULL WHERE CodFiscale = 'VRDGPP70C03L219K'"},
         QString("I dati delle docenze non sono completi. Verificare Ore Docenza, Costo Orario e Tipo Docente per le "
                 "seguenti docenze:\r\nCorso: %1 - docente: VRDGPP70C03L219K\r\n")
             .arg(kCorsoAccorpato)},
    };
    for (const Stop& s : stops) {
        kl::Transaction undo(*g_dbKL5500);
        const QString message =
            QString(s.message).replace("%1", courseLine(kIntervento)).replace("%2", courseLine(kCorsoAccorpato));
        for (const QString& change : s.changes) sql(change);
        expectOpening();
        dialogs.expectMessage(message).withIcon(s.icon).withTitle(kl::applicationTitle());
        EXPECT_FALSE(run()) << s.label;
        dialogs.verify();
        undo.rollback();
    }
}

// Under another directive, courses without trainees are looked for under
// the whole dossier key, unlike the consuntivo's check.
TEST_F(CompletenessChecksTest, OtherDirectivesSeekCoursesWithoutTraineesUnderTheDossierKey) {
    g_CodDiret = 5;
    sql("UPDATE Corsi SET CodDiret = 5");
    sql(QString("DELETE * FROM AllieviIscrizioni WHERE IdAttivita = %1").arg(kCorsoAccorpato));
    const QString line = courseLine(kCorsoAccorpato);
    EXPECT_EQ(AnomaliaCorsiSenzaAllievi(CorsiSenzaAllievi::ChiavePratica),
              "I seguenti corsi non hanno allievi iscritti:" + line);
    sql(QString("UPDATE Corsi SET NumDetermina = 'ALTRA' WHERE IdAttivita = %1").arg(kCorsoAccorpato));
    EXPECT_EQ(AnomaliaCorsiSenzaAllievi(CorsiSenzaAllievi::ChiavePratica), QString());
    EXPECT_EQ(AnomaliaCorsiSenzaAllievi(), "I seguenti corsi non hanno allievi iscritti:" + line);
}

// The three warnings: OK goes on, Cancel ends quietly; none once the final
// report is transmitted.
TEST_F(CompletenessChecksTest, WarningsAnsweredOkAndCancel) {
    sql("UPDATE AllieviIscrizioni SET Uditore = False, PhaisingOut = '', CostoOrario = 0");
    const char* warnings[] = {"non risulta esserci alcun uditore.", "relativamente al dato 'Phasing Out'",
                              "risultano avere il dato costo orario a 0."};
    for (int cancelled = 0; cancelled <= 3; ++cancelled) {
        expectOpening();
        for (int i = 0; i < 3 && i <= cancelled; ++i)
            dialogs.expectMessageContaining(warnings[i])
                .withIcon(kl::Icon::Information)
                .withTitle("Controllo dati di stampa")
                .answer(i == cancelled ? kl::Answer::Cancel : kl::Answer::Ok);
        EXPECT_EQ(run(), cancelled == 3) << cancelled;
        dialogs.verify();
    }
    g_RendicontoTrasmesso = true;
    expectOpening();
    EXPECT_TRUE(run());
    dialogs.verify();
}

TEST_F(CompletenessChecksTest, StructureOtherThanSAndNEndsTheProgram) {
    g_StrutturaProgetto = "X";
    expectOpening();
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(run(), kl::ProgramEnded);
    dialogs.verify();
}

// Directive 13 of management year "2005" asks the service for the
// dossier's year: "2005" goes on, "2007" and a failed call stop; in the
// "DEBUG" run mode any answer may be forced to "2007".
TEST_F(CompletenessChecksTest, ApprenticeshipYearOfDirective13In2005) {
    // The fixture dossier moved under directive 13 of 2005.
    for (const char* table : {"Direttiva", "Corsi"})
        sql(QString("UPDATE %1 SET CodDiret = 13, AnnGest = '2005'").arg(table));
    sql("UPDATE Rendiconti SET AnnGest = '2005'");
    g_CodDiret = 13;
    g_AnnGest = "2005";
    const QString notice =
        "La pratica selezionata appartiene alla Direttiva Apprendistato. Nell'ambito di questa direttiva alcune "
        "pratiche riferite all'anno gestione 2005 sono state spostate sul 2007.\r\nSi rende necessario verificare se "
        "la pratica selezionata debba essere aggiornata.";
    const QString moved = righeMessaggio(
        {"La pratica selezionata rientra tra quelle 'ribaltate' sull'anno gestione 2007",
         "Per le attività della pratica 2009/1234 sono variati l'anno gestione ed il progressivo attività.",
         "Si rende necessario riscaricare la pratica dal menù principale in modo da allineare i dati con quelli "
         "presenti negli archivi centrali.",
         "Fino a quando non verrà effettuato l'aggiornamento non sarà possibile effettare alcuna stampa in "
         "'originale' nè effettuare l'invio di dati."});
    struct Case {
        const char* label;
        ScriptedReply reply;
        const char* runMode;
        QString stop;  // the title of the box that ends the run; empty: the run goes on
    };
    const Case cases[] = {
        {"not moved", ScriptedReply::fields({"2009/1234", "2005"}), "", ""},
        {"moved", ScriptedReply::fields({"2009/1234", "2007"}), "", "Pratica da aggiornare"},
        {"refused", ScriptedReply::text("ERRORE: pratica sconosciuta#"), "", "Controllo non effettuato."},
        {"forced in DEBUG", ScriptedReply::fields({"2009/1234", "2005"}), "DEBUG", "Pratica da aggiornare"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        g_ModoEsecuzione = c.runMode;
        services.rescript(percorso("RIBALTAPP"), c.reply);
        expectOpening();
        dialogs.expectMessage(notice)
            .withIcon(kl::Icon::Information)
            .withTitle("Controllo variazione anno gestione apprendistato ");
        if (QByteArray(c.label) == "refused") dialogs.expectMessageContaining("Operazione non riuscita");
        if (*c.runMode)
            dialogs.expectMessage("L'anno gestione dell'attività è 2005 vuoi forzare '2007'?")
                .withTitle("Forzatura dati")
                .answer(kl::Answer::Yes);
        if (c.stop == "Pratica da aggiornare")
            dialogs.expectMessage(moved).withIcon(kl::Icon::Information).withTitle(c.stop);
        else if (!c.stop.isEmpty())
            dialogs.expectMessageContaining("Non è stato possibile stabilire se la pratica rientra")
                .withIcon(kl::Icon::Information)
                .withTitle(c.stop);
        EXPECT_EQ(run(), c.stop.isEmpty());
        dialogs.verify();
    }
    EXPECT_EQ(services.requests().last().body, "v_pratica=2009/1234");
}

// The whole procedure on a complete dossier: True, the receipts database
// released.
TEST_F(CompletenessChecksTest, TheWholeProcedurePassesOnACompleteDossier) {
    sqlReceipts("UPDATE Direttiva SET FlagForfaitCIF = 'N'");
    // No amount above its quote shares.
    sql("DELETE * FROM Consuntivi");
    sql("DELETE * FROM Riconosciuti");
    expectOpening();
    EXPECT_TRUE(VerificaCompletezzaRendiconto(finestra));
    dialogs.verify();
    EXPECT_FALSE(g_cnVX7310);
}

// Each check of the definitive print that reads, made to fail its reading
// on a dossier that otherwise passes: the run answers False after the box
// that names what could not be read, and the receipts database is released.
TEST_F(CompletenessChecksTest, EachCheckThatCannotReadStopsThePrint) {
    struct Case {
        const char* label;
        const char* statement;  // a fragment of the statement that fails
        QStringList changes;    // SQL on KL5500.mdb that brings the check into play
        QString box;
    };
    const Case cases[] = {
        {"characteristic deductions", R"("K"."Prov_Pratica")", {}, "Errore in DecurtazioneCaratteristiche :3035 - "},
        {"consuntivo against the CIF quote shares",
         "Importo40",
         {"UPDATE Direttiva SET ObbligoGiustificativi = 'S'"},
         "VerificaConsuntiviQuoteParteCIF - 3035 - "},
        {"recognised totals against the quote shares", "Importo60", {}, "VerificaRiconosciutiQuoteParte - 3035 - "},
        {"realisation share of the auditor's recognised total",
         "ImportoTotaleRiconosciutoDaRevisore",
         {"UPDATE Direttiva SET FlagPercReal = 'S', PercMinReal = 40"},
         "VerificaPercentualiRealizzazionePratica - 3035 - "},
    };
    sqlReceipts("UPDATE Direttiva SET FlagForfaitCIF = 'N'");
    sql("DELETE * FROM Consuntivi");
    sql("DELETE * FROM Riconosciuti");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        kl::Transaction undo(*g_dbKL5500);
        for (const QString& change : c.changes) sql(change);
        ChiudiConnessioneVX7310();  // as the gate finds it
        kl::db::StatementFailure guasto(QString::fromUtf8(c.statement));
        expectOpening();
        dialogs.expectMessageContaining(c.box);
        EXPECT_FALSE(VerificaCompletezzaRendiconto(finestra));
        EXPECT_TRUE(guasto.fired());
        dialogs.verify();
        undo.rollback();
        EXPECT_FALSE(g_cnVX7310);
    }
}

// The last steps' failures, each with its box; the receipts database is
// released after each of them, so another user may open it exclusively.
TEST_F(CompletenessChecksTest, AmountAndQuoteShareStepsReleaseTheReceiptsDatabase) {
    const QString nota =
        "ATTENZIONE: La pratica contiene attività per le quali, in base alla Nota Regionale del 30/03/2006 , è "
        "prevista la riduzione dei parametri di spesa approvati.";
    const Stop stops[] = {
        {"parameters still to reduce",
         {"UPDATE Corsi SET DecurtazioneParametro = 'S', RegoleDecurtParam = NULL"},
         nota + "La pratica deve essere aggiornata in modo da ricalcolarli correttamente.",
         kl::Icon::None},
        {"consuntivo above the CIF quote shares",
         {"INSERT INTO Consuntivi SELECT * FROM ConsuntiviPrima"},
         righeMessaggio({"Per la pratica selezionata, probabilmente a causa delle cancellazioni correttive delle quote "
                         "parte CIF rese necessarie dalla versione 356 di VX7310,",
                         "gli importi del consuntivo a livello di attività non corrispondo a quelli calcolati sulle "
                         "quote parte presenti in VX7310.",
                         "Tale situazione non consentirà la stampa del modello R1. E' pertanto necessario chiedere lo "
                         "sblocco del Consuntivo indicando come motivazione ",
                         "''Incoerenza degli importi dovuti a Cancellazioni automatiche di quote parte CIF da "
                         "VX7310.''"}),
         kl::Icon::Information},
    };
    sql("SELECT * INTO ConsuntiviPrima FROM Consuntivi");
    sql("DELETE * FROM Consuntivi");
    sql("DELETE * FROM Riconosciuti");
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.label);
        kl::Transaction undo(*g_dbKL5500);
        ApriConnessioneVX7310("MULTIUTENZA");
        sqlReceipts("UPDATE Direttiva SET FlagForfaitCIF = 'N'");
        for (const QString& change : s.changes) sql(change);
        // As the gate leaves it: closed.
        ChiudiConnessioneVX7310();
        expectOpening();
        dialogs.expectMessage(s.message).withIcon(s.icon);
        EXPECT_FALSE(VerificaCompletezzaRendiconto(finestra));
        dialogs.verify();
        undo.rollback();
        EXPECT_FALSE(g_cnVX7310);
        ApriConnessioneVX7310("ESCLUSIVO");
        ChiudiConnessioneVX7310();
    }
}

// The first step of the auditor phase, self-certified directives only.
TEST_F(CompletenessChecksTest, AuditorPhaseOfSelfCertifiedDirectives) {
    const auto primo = [&] { return PassiFaseRevisoreEImporti(finestra).front()(); };
    sql("UPDATE Rendiconti SET IdRevisore = '', NumVerbale = Null, DataVerbale = Null, NoteVerbale = '', Esito = ''");
    EXPECT_EQ(primo().tipo, EsitoPasso::Tipo::Avanti) << "not self-certified: nothing asked";

    g_Autocertificato = "S";
    EXPECT_EQ(primo().testo, "E' necessario selezionare un Revisore per il rendiconto in compilazione.");
    sql("UPDATE Rendiconti SET IdRevisore = 'REV1'");
    sql(QString("UPDATE Corsi SET Certificato = '' WHERE IdAttivita = %1").arg(kIntervento));
    EXPECT_EQ(primo().testo,
              "Le seguenti attività non sono state certificate (ovvero, per esse non sono stati "
              "indicati i dati a riconosciuto):" +
                  courseLine(kIntervento));
    sql("UPDATE Corsi SET Certificato = 'S'");
    const QString incompleti = "Dati del verbale di svincolo saldo incompleti o mancanti:\r\n\r\n";
    EXPECT_EQ(primo().testo, incompleti + "- è necessario acquisire il numero verbale.");
    sql("UPDATE Rendiconti SET NumVerbale = 7, DataVerbale = #03/15/2010#, NoteVerbale = 'Nessuna'");
    EXPECT_EQ(primo().testo, incompleti + "- è necessario indicate l'esito del verbale.");

    // The exact "DEBUG" command line tests only the number, and offers to
    // force dummy data: No ends with the empty box, Yes writes them.
    kl::setRawCommandLine("DEBUG");
    EXPECT_EQ(primo().tipo, EsitoPasso::Tipo::Avanti);
    sql("UPDATE Rendiconti SET NumVerbale = Null");
    dialogs.expectMessage("Dati Verbale Assenti, vuoi forzarne di fittizi?")
        .withTitle("OkStampaDefinitiva")
        .answer(kl::Answer::No);
    const EsitoPasso rifiutato = primo();
    EXPECT_EQ(rifiutato.tipo, EsitoPasso::Tipo::Messaggio);
    EXPECT_EQ(rifiutato.testo, "");
    dialogs.expectMessageContaining("Dati Verbale Assenti").answer(kl::Answer::Yes);
    dialogs.expectMessage("Dati verbale forzati");
    EXPECT_EQ(primo().tipo, EsitoPasso::Tipo::Avanti);
    dialogs.verify();
    EXPECT_EQ(localValue("SELECT NumVerbale & '|' & Format(DataVerbale, 'dd/mm/yyyy') & '|' & NoteVerbale & '|' & "
                         "Esito FROM Rendiconti")
                  .stringValue(),
              "1|01/01/2001|Verbale forzato da DEBUG|P");
    kl::setRawCommandLine("debug");
    sql("UPDATE Rendiconti SET NumVerbale = Null");
    EXPECT_EQ(primo().testo, incompleti + "- è necessario acquisire il numero verbale.")
        << "the command line is compared as typed";
}

}  // namespace
