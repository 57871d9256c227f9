// The declaration's send sequence against the stand-in of the region's
// services: what leaves the program, what is recorded, and each refusal.

#include "SendFixture.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramVersion.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/Windows1252.h"
#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"
#include "services/ServiceGlobals.h"
#include "support/fixtures/OtherWorkstation.h"
#include "transmission/DeclarationSend.h"
#include "transmission/TransmissionGlobals.h"

#include <QDir>
#include <QFile>

namespace {

using kl::test::ScriptedReply;

const QString kFile = "KL5500_DPS_2-5-31_2009-1_2009-1234.A417";
const QString kOperazioneUltimata = righeMessaggio(
    {"Operazione ultimata con successo.", "",
     "IMPORTANTE: solo la ricezione della e-mail di conferma da parte della Regione Valdorna garantisce che la "
     "trasmissione è avvenuta in modo completo e corretto.",
     "Se non si riceve, nel giro di un giorno, l'e-mail di conferma, e l'indirizzo specificato è corretto, la "
     "Regione Valdorna può non avere ricevuto i dati. E' necessario quindi comunicare il problema all'assistenza "
     "utenti o ripetere la trasmissione."});
const QString kCopia = "Si desidera effettuare una copia del file appena trasmesso?";

class DeclarationSendTest : public SendFixture {
protected:
    EsitoInvio invia() { return InviaDichiarazione(finestra, "anna@esempio.it"); }
    QStringList richiesteA(const QString& percorsoServizio) const {
        QStringList r;
        for (const auto& req : services.requests())
            if (req.servicePath == percorsoServizio.toLatin1() || req.path == percorsoServizio.toLatin1())
                r << QString::fromLatin1(req.body);
        return r;
    }
    QStringList stampati() { return rows("SELECT Quadrimestre, DataStampa FROM Stampati"); }
    int numTrasm() {
        const QStringList r = rows("SELECT NumTrasm FROM Trasmessi WHERE Quadrimestre = '1'");
        return r.isEmpty() ? -1 : r.front().toInt();
    }
    QString trasmissioni() const { return QDir::toNativeSeparators(program.folder() + "/Trasmissioni"); }
};

TEST_F(DeclarationSendTest, TheWholeSendFileUploadRegistrationPrintDateAndCopy) {
    sql("DELETE FROM Stampati");
    dialogs.expectMessage(kOperazioneUltimata).withTitle("Trasmissione dati alla Regione");
    dialogs.expectMessage(kCopia).withTitle("Salvataggio dati").answer(kl::Answer::Yes);
    dialogs.expectMessage("Il file è stato copiato nella cartella " + trasmissioni()).withTitle("Copia file");
    EXPECT_EQ(invia(), EsitoInvio::Concluso);
    dialogs.verify();

    // The upload's bytes: the file's name, then the file as written.
    const QList<kl::test::ReceivedRequest> upload = [&] {
        QList<kl::test::ReceivedRequest> r;
        for (const auto& req : services.requests())
            if (req.path == kUpload.toLatin1()) r << req;
        return r;
    }();
    ASSERT_EQ(upload.size(), 1);
    EXPECT_EQ(upload[0].body, kl::windows1252::encode(g_TestoTrasmissione));
    const QByteArray copia = [&] {
        QFile f(program.folder() + "/Trasmissioni/" + kFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }();
    EXPECT_EQ(kFile.toLatin1() + "\r\n" + copia, upload[0].body);
    EXPECT_TRUE(copia.contains("#anna@esempio.it#"));
    EXPECT_TRUE(copia.contains("#20090415#"));

    // The registration of period 1 of 2009 with the address.
    const QList<kl::test::ReceivedRequest> r = services.requests();
    const auto registrazione = std::find_if(r.begin(), r.end(), [&](const auto& q) {
        return q.servicePath == percorso("REGISTRATRASMISSIONE").toLatin1();
    });
    ASSERT_NE(registrazione, r.end());
    EXPECT_TRUE(registrazione->query.contains("&v_TipoTX=DPS&v_Versione=2531&v_NomeFileTX=" + kFile.toLatin1() +
                                              "&v_pratica=2009/1234&v_periodo=1&v_anno_solare=2009&"
                                              "v_IndirizzoMail=anna@esempio.it&"));

    EXPECT_EQ(stampati(), QStringList{"1|15/04/2009"});
    EXPECT_EQ(numTrasm(), 1);
    EXPECT_FALSE(programFileExists(kFile));
    EXPECT_TRUE(finestra.daScaricare);
    EXPECT_EQ(g_dbVX7310, nullptr);
    EXPECT_EQ(g_Email, "anna@esempio.it");
}

TEST_F(DeclarationSendTest, EachRefusalStopsWithItsMessageAndRecordsNoMoreThanTheCounter) {
    sql("DELETE FROM Stampati");
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QStringList messaggi;  // each the start of a message shown, in order
        EsitoInvio esito;
        int contatore;
    };
    std::unique_ptr<kl::test::OtherWorkstation> altra;
    const Caso casi[] = {
        {"version refused",
         [&] { services.rescript(percorso("VERSIONE"), ScriptedReply::text("2.6.0#2.6.0#")); },
         {"non è autorizzata a trasmettere."},
         EsitoInvio::Fermato,
         -1},
        {"apprenticeship year moved",
         [&] {
             services.rescript(percorso("VERSIONE"), ScriptedReply::text("2.5.31#2.5.31#"));
             g_CodDiret = 13;
             g_AnnGest = "2005";
             services.script(percorso("RIBALTAPP"), ScriptedReply::fields({"2009/1234", "2007"}));
         },
         {"La pratica selezionata appartiene alla Direttiva Apprendistato.",
          "Per le attività della pratica 2009/1234 sono variati l'anno gestione ed il progressivo attività."},
         EsitoInvio::Fermato,
         -1},
        {"apprenticeship year not known",
         [&] {
             services.rescript(percorso("RIBALTAPP"), ScriptedReply::fields({"2009/1234", "?"}));
         },
         {"La pratica selezionata appartiene alla Direttiva Apprendistato.",
          "Non è stato possibile stabilire se la pratica rientra tra quelle spostate sul 2007."},
         EsitoInvio::Fermato,
         -1},
        {"receipts database in use",
         [&] {
             services.rescript(percorso("RIBALTAPP"), ScriptedReply::fields({"2009/1234", "2005"}));
             altra = std::make_unique<kl::test::OtherWorkstation>(g_PathMdbVX7310, program.receiptsPassword());
         },
         {"La pratica selezionata appartiene alla Direttiva Apprendistato.",
          "Attenzione: altri utenti sono connessi alla base dati di VX7310."},
         EsitoInvio::Fermato,
         -1},
        {"upload failed",
         [&] {
             altra.reset();
             services.rescript(kUpload, ScriptedReply::text("Allegato scartato"));
         },
         {"La pratica selezionata appartiene alla Direttiva Apprendistato.",
          "Operazione non riuscita (server di destinazione: " + services.baseUrl() +
              "). Il server ha restituito il seguente messaggio di errore: \r\n\r\nAllegato scartato",
          "La trasmissione non è stata effettuata: i dati non sono stati ricevuti dalla Regione Valdorna."},
         EsitoInvio::Concluso,
         1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        for (const QString& m : c.messaggi) dialogs.expectMessageContaining(m);
        finestra.daScaricare = false;
        EXPECT_EQ(invia(), c.esito);
        dialogs.verify();
        EXPECT_EQ(numTrasm(), c.contatore);
        EXPECT_TRUE(stampati().isEmpty());
        EXPECT_TRUE(richiesteA(percorso("REGISTRATRASMISSIONE")).isEmpty());
        EXPECT_EQ(finestra.daScaricare, c.esito == EsitoInvio::Concluso);
        EXPECT_EQ(g_dbVX7310, nullptr);
    }
    // The failed upload leaves its file for a look.
    EXPECT_TRUE(programFileExists(kFile));
}

TEST_F(DeclarationSendTest, ARefusedRegistrationStillRecordsThePrintDate) {
    g_DataDichiarazione = "20/04/2009";
    services.rescript(percorso("REGISTRATRASMISSIONE"), ScriptedReply::text("ERRORE: registrazione rifiutata"));
    dialogs.expectMessageContaining("Operazione non riuscita (servizio: " + servizio("REGISTRATRASMISSIONE"));
    dialogs.expectMessage(kOperazioneUltimata);
    dialogs.expectMessage(kCopia).answer(kl::Answer::No);
    EXPECT_EQ(invia(), EsitoInvio::Concluso);
    EXPECT_TRUE(rows("SELECT DataStampa FROM Stampati WHERE Quadrimestre = '1'").contains("20/04/2009"));
    EXPECT_FALSE(programFileExists(kFile));
    EXPECT_FALSE(QFile::exists(program.folder() + "/Trasmissioni/" + kFile));
}

TEST_F(DeclarationSendTest, TheRunModesWithoutARealUpload) {
    sql("DELETE FROM Stampati");
    // "FUNZIONARIO": the transmission counts as made, nothing leaves.
    g_ModoEsecuzione = "FUNZIONARIO";
    dialogs.expectMessage("Modalità Funzionario: la TRASMISSIONE puo' essere considerata effettuata.");
    dialogs.expectMessage(kCopia).answer(kl::Answer::No);
    EXPECT_EQ(invia(), EsitoInvio::Fermato);
    dialogs.verify();
    EXPECT_EQ(stampati(), QStringList{"1|15/04/2009"});
    EXPECT_FALSE(programFileExists(kFile));
    EXPECT_FALSE(finestra.daScaricare);

    // "DEBUG" answered No: no upload, no registration, the print recorded.
    g_ModoEsecuzione = "DEBUG";
    g_DataDichiarazione.clear();
    dialogs.expectMessage("Effettuare realmente la trasmissione?")
        .withTitle("Ambiente di sviluppo")
        .answer(kl::Answer::No);
    dialogs.expectMessageContaining("Modalità DEBUG");
    dialogs.expectMessage(kCopia).answer(kl::Answer::No);
    EXPECT_EQ(invia(), EsitoInvio::Concluso);
    dialogs.verify();
    EXPECT_TRUE(g_FileDPS.startsWith("SVB_"));
    EXPECT_FALSE(programFileExists(g_FileDPS));
    EXPECT_EQ(stampati(), QStringList{"1|15/04/2009"}) << "an empty declaration date keeps the recorded one";
    EXPECT_TRUE(richiesteA(kUpload).isEmpty());
    EXPECT_TRUE(richiesteA(percorso("REGISTRATRASMISSIONE")).isEmpty());
    EXPECT_EQ(numTrasm(), 2);
}

TEST_F(DeclarationSendTest, AnExistingCopyIsNeverOverwritten) {
    QDir(program.folder()).mkdir("Trasmissioni");
    QFile vecchia(program.folder() + "/Trasmissioni/" + kFile);
    ASSERT_TRUE(vecchia.open(QIODevice::WriteOnly));
    vecchia.write("vecchia");
    vecchia.close();
    dialogs.expectMessage(kOperazioneUltimata);
    dialogs.expectMessage(kCopia).answer(kl::Answer::Yes);
    dialogs.expectMessage("Il file " + kFile + " è già presente nella cartella " + trasmissioni());
    EXPECT_EQ(invia(), EsitoInvio::Concluso);
    ASSERT_TRUE(vecchia.open(QIODevice::ReadOnly));
    EXPECT_EQ(vecchia.readAll(), "vecchia");
    EXPECT_FALSE(programFileExists(kFile)) << "deleted all the same";
}

TEST_F(DeclarationSendTest, ALocalDatabaseFailureIsToldAndReleasesTheReceipts) {
    sql("DROP TABLE Stampati");
    dialogs.expectMessage(kOperazioneUltimata);
    dialogs.expectMessageContaining("Errore durante la trasmissione dei dati: ").withTitle("Trasmissione dati");
    EXPECT_EQ(invia(), EsitoInvio::Fermato);
    EXPECT_EQ(g_dbVX7310, nullptr);
    EXPECT_EQ(numTrasm(), 1);
}

TEST_F(DeclarationSendTest, AnActivityCodeThatCannotBeSplitStopsTheFileBeforeAnythingIsSent) {
    sql("DELETE FROM Stampati");
    // The course of the fixture's quote shares, as the receipts database
    // knows it: the writer of the share records meets it.
    const QString id = "1001";
    program.openReceipts()->execute("UPDATE Corsi SET ProgrAttivita = '3A' WHERE IdAttivita = " + id, kl::FailOnError);
    const int contatore = numTrasm();
    dialogs
        .expectMessage(
            "Il file di trasmissione non è stato creato.\r\n5 - Chiamata di routine o argomento non "
            "validi (codice attività \"3A\" dell'attività " +
            id + ", non scomponibile)")
        .withTitle("Trasmissione dati");
    EXPECT_EQ(invia(), EsitoInvio::Fermato);
    dialogs.verify();
    EXPECT_TRUE(richiesteA(kUpload).isEmpty());
    for (const auto& req : services.requests()) EXPECT_NE(req.path, kUpload.toLatin1());
    EXPECT_TRUE(richiesteA(percorso("REGISTRATRASMISSIONE")).isEmpty());
    EXPECT_EQ(numTrasm(), contatore);
    EXPECT_TRUE(stampati().isEmpty());
    EXPECT_FALSE(programFileExists(kFile));
    EXPECT_EQ(g_dbVX7310, nullptr);
}

}  // namespace
