// The commands of the auditor-request window: the system date, the draft,
// the definitive print in its order, and the exit.

#include "AuditorServiceFixture.h"

#include "rendiconto/auditor/AuditorRequestCommands.h"

#include "../../consuntivo/ExclusiveHolder.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "core/ProgramVersion.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/RecordingPrintDevice.h"
#include "support/UnwritablePdf.h"
#include "support/fixtures/DatabaseListing.h"
#include "support/fixtures/OtherWorkstation.h"
#include "transmission/TransmissionGlobals.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <optional>

namespace {

using kl::test::ScriptedReply;

const QString kStampata = QStringLiteral("Stampa dei dati di consuntivo effettuata");

class AuditorRequestCommandsTest : public AuditorServiceFixture {
protected:
    AuditorRequestCommandsTest() : stampante(device) {
        services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                        ScriptedReply::text("RISPOSTA: OK;12345678901"));
        services.script(percorso("VERSIONE"), ScriptedReply::text("0.0.0#0.0.0#"));
        rev.data.clear();
        g_RevisoreRichiesto = false;
        g_ConsuntivoStampato = false;
        g_ConsuntivoTrasmesso = false;
        impostaPermessi(false);
    }
    ~AuditorRequestCommandsTest() override {
        g_RevisoreRichiesto = false;
        g_ConsuntivoStampato = false;
        g_ConsuntivoTrasmesso = false;
        g_TipoInvioRend.clear();
        impostaPermessi(false);
        resetVersioneProgramma();
    }
    int richiesteA(const QString& chiave) const {
        int n = 0;
        for (const auto& r : services.requests()) n += r.path == percorso(chiave).toLatin1();
        return n;
    }
    QStringList stampati() const { return device->textStrings(); }
    QString consuntivoStampato() { return rows("SELECT ConsuntivoStampato FROM Rendiconti").join(u','); }
    // The dossier's central record: no request yet at state 39, then the
    // request read back with the server's date.
    void statoCentraleERichiesta(const QByteArray& atto = "A1") {
        services.script(percorso("ESTRAIDATAREVISORE"),
                        ScriptedReply::record({"2009/1234", "", "04/03/2010", atto, "39"}));
        services.script(percorso("ESTRAIDATAREVISORE"),
                        ScriptedReply::record({"2009/1234", "04/03/2010", "04/03/2010", atto, "39"}));
        services.script(percorso("RICHIESTAREVISORE"), ScriptedReply::text("OK"));
    }
    void confermaStampaETrasmissione() {
        dialogs
            .expectMessage(
                "La stampa definitiva e la trasmissione vengono ora effettuate contemporaneamente. "
                "Procedere?")
            .answer(kl::Answer::Yes);
    }
    int quoteTutor() {
        return rowsOf(*g_cnVX7310, "SELECT Count(*) FROM GiustifCorsi WHERE ProgrGiustificativo = '000002'")
            .value(0)
            .toInt();
    }

    std::shared_ptr<kl::RecordingPrintDevice> device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter stampante;
};

// One definitive print, end to end: the request with its copies, the
// consuntivo through the send window, and only then the page and its
// record in both databases.
TEST_F(AuditorRequestCommandsTest, TheDefinitivePrintRequestsSendsThenPrintsAndRecords) {
    statoCentraleERichiesta();
    QStringList ordine;
    rev.invioRendiconto = [&] {
        ordine << QString("invio dopo %1 richieste e %2 stampe")
                      .arg(richiesteA("RICHIESTAREVISORE"))
                      .arg(device->endedJobs().size());
        g_ConsuntivoTrasmesso = true;
    };
    confermaStampaETrasmissione();
    dialogs.expectMessage(kStampata);
    StampaDefinitivaConsuntivo(rev);
    dialogs.verify();
    EXPECT_EQ(ordine, QStringList({"invio dopo 1 richieste e 0 stampe"}));
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(stampati().contains("Definitivo"));
    EXPECT_EQ(dataRegistrata(), "04/03/2010");
    EXPECT_EQ(consuntivoStampato(), "S");
    EXPECT_TRUE(g_ConsuntivoStampato);
    EXPECT_TRUE(g_RevisoreRichiesto);
    EXPECT_EQ(revisoreRichiesto(), QStringList({"'S'"}));
    EXPECT_TRUE(QFile::exists(program.folder() + "/2009-1234-RR-VX7310.MDB"));
    EXPECT_TRUE(QFile::exists(program.folder() + "/2009-1234-RR-KL5500.MDB"));
    EXPECT_EQ(rev.dataRichiesta(), "04/03/2010");
    EXPECT_FALSE(QFile::exists(program.folder() + "/GiustificativiNonQuietanzati2009-1234.txt"));
}

// A definitive print whose PDF file cannot be written has not been made:
// the printer's error with the file and why, no message of a print done,
// nothing recorded as printed.
TEST_F(AuditorRequestCommandsTest, ADefinitivePrintWhoseFileCannotBeWrittenIsNotRecorded) {
    statoCentraleERichiesta();
    rev.invioRendiconto = [] { g_ConsuntivoTrasmesso = true; };
    const QString pdf = QDir(program.folder()).filePath("consuntivo.pdf");
    kl::ScopedPrinter file(std::make_shared<kl::test::UnwritablePdf>(pdf));
    confermaStampaETrasmissione();
    dialogs
        .expectMessage("Errore in fase di stampa - 482 - Errore della stampante: impossibile scrivere " +
                       QDir::toNativeSeparators(pdf) +
                       ": al suo posto c'è una cartella. Ripetere la stampa e scegliere un altro file.")
        .withIcon(kl::Icon::Critical);
    StampaDefinitivaConsuntivo(rev);
    dialogs.verify();
    EXPECT_NE(consuntivoStampato(), "S");
    EXPECT_FALSE(g_ConsuntivoStampato);
}

// The send window failing or left withdraws the print: nothing printed or
// recorded, the request stays sent.
TEST_F(AuditorRequestCommandsTest, ASendThatFailsLeavesNothingPrinted) {
    statoCentraleERichiesta();
    rev.invioRendiconto = [] { impostaPermessi(false); };
    confermaStampaETrasmissione();
    StampaDefinitivaConsuntivo(rev);
    dialogs.verify();
    EXPECT_EQ(rev.inviiRendiconto, 1);
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_NE(consuntivoStampato(), "S");
    EXPECT_FALSE(g_ConsuntivoStampato);
    EXPECT_EQ(dataRegistrata(), "04/03/2010");
}

// What stops the definitive print before anything is sent or printed: the
// question declined, a version that may not transmit, a central state
// that forbids the print.
TEST_F(AuditorRequestCommandsTest, TheDefinitivePrintStopsWhereTheStateSays) {
    dialogs.expectMessageContaining("vengono ora effettuate contemporaneamente").answer(kl::Answer::No);
    StampaDefinitivaConsuntivo(rev);
    dialogs.verify();
    EXPECT_TRUE(services.requests().isEmpty());

    impostaPermessi(true);
    services.rescript(percorso("VERSIONE"), ScriptedReply::text("0.0.0#0.0.0#A#Trasmissioni sospese#"));
    confermaStampaETrasmissione();
    dialogs.expectMessage("Trasmissioni sospese").withTitle("Trasmissione");
    StampaDefinitivaConsuntivo(rev);
    dialogs.verify();
    EXPECT_EQ(permessi(), "T F F");
    EXPECT_EQ(richiesteA("ESTRAIDATAREVISORE"), 0);

    services.rescript(percorso("VERSIONE"), ScriptedReply::text("0.0.0#0.0.0#"));
    statoCentraleERichiesta("");
    confermaStampaETrasmissione();
    dialogs.expectMessageContaining("non risulta essere stato trasmesso l'atto di adesione.");
    StampaDefinitivaConsuntivo(rev);
    dialogs.verify();
    EXPECT_EQ(permessi(), "F F F");
    EXPECT_EQ(richiesteA("RICHIESTAREVISORE"), 0);
    EXPECT_EQ(rev.inviiRendiconto, 0);
    EXPECT_TRUE(device->endedJobs().empty());
}

// Quote shares of an unpaid receipt: listed in a file; refused at either
// question they stay; confirmed twice they go, and a No afterwards still
// prints nothing.
TEST_F(AuditorRequestCommandsTest, UnpaidReceiptsAreListedAndTheirSharesGoOnlyWhenConfirmedTwice) {
    sqlReceipts("UPDATE ElencoGiustif SET DataQuietanza = Null WHERE ProgrGiustificativo = '000002'");
    const QString elenco = program.folder() + "/GiustificativiNonQuietanzati2009-1234.txt";
    const QString rifiuto =
        "Fino quando la situazione non verrà corretta non sarà possibile porocedere alla stampa del Consuntivo.";
    dialogs.expectMessageContaining(QDir::toNativeSeparators(elenco))
        .withTitle("Giustificativi non quietanzati.")
        .answer(kl::Answer::No);
    dialogs.expectMessage(rifiuto);
    StampaDefinitivaConsuntivo(rev);
    dialogs.verify();
    const QString testo = programFile("GiustificativiNonQuietanzati2009-1234.txt");
    EXPECT_TRUE(testo.contains("000002 - 2 - Tutoraggio d'aula marzo 2009 - 3/2009 - 31/03/2009 - Verdi Paolo\r\n"))
        << testo.toStdString();
    EXPECT_TRUE(testo.endsWith("\r\n"));
    ASSERT_TRUE(g_cnVX7310) << "left open as the list was read";
    EXPECT_EQ(quoteTutor(), 1);

    dialogs.expectMessageContaining("Cancellare queste quote parte ora?").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("Cancellare le quote parte non quietanzate?")
        .withTitle("Conferma cancellazione")
        .answer(kl::Answer::No);
    dialogs.expectMessage(rifiuto);
    StampaDefinitivaConsuntivo(rev);
    dialogs.verify();
    EXPECT_EQ(quoteTutor(), 1);

    dialogs.expectMessageContaining("Cancellare queste quote parte ora?").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("Cancellare le quote parte non quietanzate?").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("Porcedere con la stampa/trasmissione?")
        .withTitle("Conferma stampa/trasmissione")
        .answer(kl::Answer::No);
    StampaDefinitivaConsuntivo(rev);
    dialogs.verify();
    EXPECT_EQ(quoteTutor(), 0);
    EXPECT_TRUE(services.requests().isEmpty());
    EXPECT_TRUE(device->endedJobs().empty());
}

// The shares' deletion needs the receipts database alone: another
// workstation on it ends the command with the access message, the shares
// stay and nothing is asked of the services.
TEST_F(AuditorRequestCommandsTest, AnotherWorkstationOnTheReceiptsDatabaseEndsTheDeletionWithTheAccessMessage) {
    sqlReceipts("UPDATE ElencoGiustif SET DataQuietanza = Null WHERE ProgrGiustificativo = '000002'");
    {
        kl::test::OtherWorkstation altro(program.receiptsDatabasePath(), program.receiptsPassword());
        dialogs.expectMessageContaining("Cancellare queste quote parte ora?").answer(kl::Answer::Yes);
        dialogs.expectMessageContaining("Cancellare le quote parte non quietanzate?").answer(kl::Answer::Yes);
        dialogs
            .expectMessage(
                "Si è verificato un errore in fase di accesso ai dati di VX7310.\r\nE' possibile ritentare "
                "l'operazione. Se il problema persiste \r\ncontattare l'assistenza tecnica riportando questo "
                "messaggio.")
            .withIcon(kl::Icon::None)
            .withButtons(kl::Buttons::Ok);
        StampaDefinitivaConsuntivo(rev);
        dialogs.verify();
    }
    EXPECT_EQ(rowsOf(*program.openReceipts(), "SELECT Count(*) FROM GiustifCorsi WHERE ProgrGiustificativo = '000002'"),
              QStringList{"1"});
    EXPECT_TRUE(services.requests().isEmpty());
    EXPECT_TRUE(device->endedJobs().empty());
}

// The system date of a dossier printed definitively, by the central record.
TEST_F(AuditorRequestCommandsTest, TheSystemDateDecidesWhetherTheRequestMayBeSent) {
    dialogs.expectMessageContaining("Non risulta essere stata effettuata la stampa dei dati di consuntivo.");
    DataSistemaRichiestaRevisore(rev);
    g_ConsuntivoStampato = true;
    rev.data = "01/03/2010";
    dialogs.expectMessage("La richiesta del revisore risulta essere già stata effettuata.");
    DataSistemaRichiestaRevisore(rev);
    rev.data.clear();
    dialogs.expectMessageContaining("Proseguire?").withTitle("Richiesta Revisore").answer(kl::Answer::No);
    DataSistemaRichiestaRevisore(rev);
    dialogs.verify();
    EXPECT_TRUE(services.requests().isEmpty());

    struct Caso {
        ScriptedReply risposta;
        QString messaggio;
        QString permessiAttesi;  // "D C"
        bool invio;
        QString data;
        bool dataAbilitata;
    };
    const QString malformata = kErroreScaricoUscire;
    const Caso casi[] = {
        {ScriptedReply::record({"2009/1234", "", "04/03/2010", "A1", "39"}), "", "T T", true, "04/03/2010", false},
        {ScriptedReply::record({"2009/1234", "", "04/03/2010", "A1", "40"}), "presenta una anomalia", "F F", false,
         "04/03/2010", false},
        {ScriptedReply::record({"2009/1234", "02/03/2010", "04/03/2010", "A1", "39"}),
         "La richiesta del Revisore risulta già essere stata effettuata.", "F F", false, "02/03/2010", false},
        {ScriptedReply::record({"2009/1234", "02/03/2010", "04/03/2010", "", "39"}),
         "non risulta essere stato trasmesso l'atto di adesione", "F F", false, "", true},
        // Refused and malformed replies change nothing.
        {ScriptedReply::refusal("pratica"), kErroreScarico, "T T", true, "", true},
        {ScriptedReply::text("nessun dato"), malformata, "T T", true, "", true},
        {ScriptedReply::record({"2009/1234", "", "04/03/2010", "A1", "x"}), malformata, "T T", true, "", true},
        {ScriptedReply::record({"2009/1234", "", "xx/03/2010", "A1", "39"}), malformata, "T T", true, "", true},
        // A date that is not a whole real dd/mm/yyyy is no date to show or
        // record: a two-digit year, dashes, a time.
        {ScriptedReply::record({"2009/1234", "31/12/09", "04/03/2010", "A1", "39"}), malformata, "T T", true, "", true},
        {ScriptedReply::record({"2009/1234", "", "31-12-2010", "A1", "39"}), malformata, "T T", true, "", true},
        {ScriptedReply::record({"2009/1234", "", "10.30", "A1", "39"}), malformata, "T T", true, "", true},
        // Nor a year the program's dates cannot hold.
        {ScriptedReply::record({"2009/1234", "31/12/0009", "04/03/2010", "A1", "39"}), malformata, "T T", true, "",
         true},
        {ScriptedReply::record({"2009/1234", "", "31/12/0099", "A1", "39"}), malformata, "T T", true, "", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.risposta.body.toStdString());
        services.rescript(percorso("DATASISTEMA"), c.risposta);
        sql("UPDATE Rendiconti SET DataRichiestaRevisore = Null");
        rev.data.clear();
        rev.dataAbilitata = true;
        rev.invioAbilitato = true;
        g_ConsentiInvioDati = g_ConsentiInvioConsuntivo = true;
        dialogs.expectMessageContaining("Proseguire?").answer(kl::Answer::Yes);
        if (!c.messaggio.isEmpty()) dialogs.expectMessageContaining(c.messaggio);
        DataSistemaRichiestaRevisore(rev);
        dialogs.verify();
        EXPECT_EQ(permessi().mid(2), c.permessiAttesi);
        EXPECT_EQ(rev.invioAbilitato, c.invio);
        EXPECT_EQ(rev.data, c.data);
        EXPECT_EQ(rev.dataAbilitata, c.dataAbilitata);
        EXPECT_EQ(dataRegistrata(), c.data == "02/03/2010" ? "02/03/2010" : "");
    }
}

// The request the central archives hold, recorded by the system date in
// both databases with the receipts database held: while another station
// holds the file (taken while the date was being read) nothing is recorded
// and the window stays as it was; once the file is free the command records
// the request and locks the quote shares.
TEST_F(AuditorRequestCommandsTest, TheSystemDateRecordsTheRequestWithTheReceiptsDatabaseHeld) {
    g_ConsuntivoStampato = true;
    ASSERT_EQ(revisoreRichiesto(), QStringList{"'N'"});
    ChiudiConnessioneVX7310();
    const QString ricevute = program.receiptsDatabasePath(), password = program.receiptsPassword();
    std::optional<consuntivo_test::ExclusiveHolder> altro;
    std::atomic<int> letture = 0;
    const ScriptedReply registrata = ScriptedReply::record({"2009/1234", "02/03/2010", "04/03/2010", "A1", "39"});
    services.respond(percorso("DATASISTEMA"), [&](const auto&, const auto&) {
        // Only while the first read runs.
        if (++letture == 1) altro.emplace(ricevute, password);
        return registrata;
    });
    impostaPermessi(true);
    dialogs.expectMessageContaining("Proseguire?").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("Attenzione: altri utenti sono connessi alla base dati di VX7310.")
        .withTitle("VX7310 - Elaborazione Dati.");
    DataSistemaRichiestaRevisore(rev);
    dialogs.verify();
    ASSERT_TRUE(altro.has_value()) << "the other station never took the file";
    altro.reset();
    EXPECT_EQ(permessi(), "T T T");
    EXPECT_EQ(rev.data, "");
    EXPECT_TRUE(rev.dataAbilitata);
    EXPECT_TRUE(rev.invioAbilitato);
    EXPECT_EQ(dataRegistrata(), "");
    EXPECT_EQ(revisoreRichiesto(), QStringList{"'N'"});

    ChiudiConnessioneVX7310();
    dialogs.expectMessageContaining("Proseguire?").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("La richiesta del Revisore risulta già essere stata effettuata.");
    DataSistemaRichiestaRevisore(rev);
    dialogs.verify();
    EXPECT_EQ(permessi(), "T F F");
    EXPECT_EQ(rev.data, "02/03/2010");
    EXPECT_EQ(dataRegistrata(), "02/03/2010");
    EXPECT_EQ(revisoreRichiesto(), QStringList{"'S'"});
    ChiudiConnessioneVX7310();
    kl::test::OtherWorkstation dopo(ricevute, password);
}

TEST_F(AuditorRequestCommandsTest, TheDraftAsksThenPrintsAndAFailurePrintsNothing) {
    impostaVersioneProgramma({3, 12, 4});
    dialogs.expectMessage("Confermando l'operazione verrà effettuata la stampa della bozza del Consuntivo.")
        .withTitle("Conferma Stampa")
        .answer(kl::Answer::No);
    StampaBozzaConsuntivo();
    EXPECT_TRUE(device->endedJobs().empty());
    dialogs.expectMessageContaining("bozza del Consuntivo").answer(kl::Answer::Yes);
    dialogs.expectMessage(kStampata);
    StampaBozzaConsuntivo();
    dialogs.verify();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(stampati().contains("Bozza"));
    EXPECT_TRUE(services.requests().isEmpty());

    sql("DELETE FROM Rendiconti");
    dialogs.expectMessageContaining("bozza del Consuntivo").answer(kl::Answer::Yes);
    dialogs.expectMessage(
        "StampaDichiarazioneConsuntivo - 3021 - Per la pratica 2009/1234 non sono presenti i dati "
        "del rendiconto.");
    StampaBozzaConsuntivo();
    dialogs.verify();
    EXPECT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(device->discardedJobs().empty());
}

// A declared closing item whose approved row is missing cannot be valued:
// the declaration's closing maturato would leave its activity out. Both
// prints stop with the one message naming the activity and the item:
// nothing printed, nothing recorded as printed; the draft changes no table,
// and the definitive's table of closing maturati stays as it was.
TEST_F(AuditorRequestCommandsTest, AClosingItemThatCannotBeValuedStopsBothPrintsWithNothingPrinted) {
    const QString errore =
        "ScriviRecordTblRideterminatiParziali - attività 1001, voce 2.1 - 3021 - Nessun record corrente.";
    g_StrutturaProgetto = "N";
    struct Ripristino {
        ~Ripristino() { g_StrutturaProgetto.clear(); }
    } ripristino;
    // Item 2.1 accrues by its approved amount (code 1), declared at closing.
    sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 1 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
    sql("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1001, 2010, 99, 2, 1, 1, 1)");
    // A draft printed while the item was approved leaves its table.
    dialogs.expectMessageContaining("bozza del Consuntivo").answer(kl::Answer::Yes);
    dialogs.expectMessage(kStampata);
    StampaBozzaConsuntivo();
    dialogs.verify();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    const auto rideterminati = [this] {
        return rows("SELECT * FROM TblRideterminatiParziali ORDER BY IdAttivita, Cod_Gruppo, Cod_Spesa");
    };
    ASSERT_FALSE(rideterminati().isEmpty());

    sql("DELETE * FROM Corsi_Spese_Approvate WHERE IdAttivita = 1001 AND Cod_Gruppo = 2 AND Cod_Spesa = 1");
    const QString locale = kl::test::databasePicture(*g_dbKL5500);
    const QString ricevute = kl::test::databasePicture(*g_cnVX7310);

    dialogs.expectMessageContaining("bozza del Consuntivo").answer(kl::Answer::Yes);
    dialogs.expectMessage(errore).withTitle("Contattare il servizio di assistenza V.M.T.").withIcon(kl::Icon::Critical);
    StampaBozzaConsuntivo();
    dialogs.verify();
    EXPECT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(device->discardedJobs().empty());
    EXPECT_EQ(kl::test::databasePicture(*g_dbKL5500), locale);
    EXPECT_EQ(kl::test::databasePicture(*g_cnVX7310), ricevute);

    statoCentraleERichiesta();
    rev.invioRendiconto = [] { g_ConsuntivoTrasmesso = true; };
    confermaStampaETrasmissione();
    dialogs.expectMessage(errore).withTitle("Contattare il servizio di assistenza V.M.T.").withIcon(kl::Icon::Critical);
    const QStringList prima = rideterminati();
    StampaDefinitivaConsuntivo(rev);
    dialogs.verify();
    EXPECT_EQ(device->endedJobs().size(), 1u);
    EXPECT_NE(consuntivoStampato(), "S");
    EXPECT_FALSE(g_ConsuntivoStampato);
    EXPECT_EQ(rideterminati(), prima);
}

TEST_F(AuditorRequestCommandsTest, TheExitAsksOnlyForAPrintedConsuntivoStillToSend) {
    struct Caso {
        bool stampato, trasmesso, consentito;
        bool domanda;
    };
    const Caso casi[] = {{true, false, true, true},
                         {true, true, true, false},
                         {true, false, false, false},
                         {false, false, true, false}};
    for (const Caso& c : casi) {
        g_ConsuntivoStampato = c.stampato;
        g_ConsuntivoTrasmesso = c.trasmesso;
        g_ConsentiInvioConsuntivo = c.consentito;
        if (c.domanda) {
            dialogs.expectMessageContaining("Uscire comunque?")
                .withTitle("Trasmissione non effettuata")
                .answer(kl::Answer::No);
            EXPECT_FALSE(UscitaRichiestaRevisoreConfermata());
            dialogs.expectMessageContaining("Uscire comunque?").answer(kl::Answer::Yes);
        }
        EXPECT_TRUE(UscitaRichiestaRevisoreConfermata());
        dialogs.verify();
    }
}

}  // namespace
