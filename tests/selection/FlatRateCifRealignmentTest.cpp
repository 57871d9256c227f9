// The flat-rate CIF branch of the working-context confirmation: the
// download of the shares transmitted with the consuntivo, their
// re-creation in the receipts database (all or none), and the restore of
// the receipts database when the amounts still disagree.

#include "../services/ServiceCallFixture.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/ReceiptsConnection.h"
#include "core/WorkingContextLoad.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/base/TextFile.h"
#include "platform/ui/RunMode.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "receipts/ActivityKinds.h"
#include "receipts/ConsuntivoChecks.h"
#include "selection/FlatRateCifRealignment.h"
#include "support/fixtures/DatabaseListing.h"
#include "support/fixtures/OtherWorkstation.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <optional>

namespace {

using namespace kl::test;

const char* const kDomanda = "Correzione automatica CIF";

class FlatRateCifRealignmentTest : public ServiceCallFixture {
protected:
    // The consuntivo of the course printed in final form and equal to its
    // quote shares, the flat-rate share included; then that share is lost.
    FlatRateCifRealignmentTest() {
        dossier.addFinalReport().set("ConsuntivoStampato", "S");
        dossier.addConsuntivoItem(fixture::kCorso, 11, 1, 0);
        // The receipt the flat-rate shares hang on, paid.
        FixtureDossier::Receipt forfait;
        forfait.progr = fixture::kGiustifCif;
        forfait.annualita = fixture::kAnnualitaForfait;
        forfait.descrizione = "CIF a forfait";
        forfait.data = QDate(2009, 12, 31);
        forfait.dataQuietanza = QDate(2009, 12, 31);
        dossier.addReceipt(forfait);
        costruisci();
        // The branch runs on the reloaded working context.
        ImpostaPreselezioni();
        services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                        ScriptedReply::text("RISPOSTA: OK;12345678901"));
        ApriConnessioneVX7310("MULTIUTENZA");
        // What the agreement check compares the consuntivo with.
        g_TipologiaCorso = DescriviTipoAttivita(fixture::kCorso);
        const double quote = SommaQuoteParteTipologia(fixture::kCorso);
        g_TipologiaCorso.clear();
        sql("UPDATE Consuntivi SET Totale_Spesa_Euro = " + QString::number(quote, 'f', 2));
        sqlReceipts("DELETE * FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND IdAttivita = 1001");
        ChiudiConnessioneVX7310();
    }
    ~FlatRateCifRealignmentTest() override { ChiudiConnessioneVX7310(); }

    QStringList quoteForfait() {
        ApriConnessioneVX7310("MULTIUTENZA");
        const QStringList righe = rowLines(*g_cnVX7310,
                                           "SELECT IdAttivita, CodVoceSpesa, CodSottoVoceSpesa, QuotaParteEuro FROM "
                                           "GiustifCorsi WHERE ProgrGiustificativo = '000000' ORDER BY IdAttivita");
        ChiudiConnessioneVX7310();
        return righe;
    }
    void risposta(const QList<QByteArray>& righe) {
        services.rescript(percorso("SCARICAR140QQPPcifFORFAIT"),
                          ScriptedReply::text("1#" + replyContainer({{"CANCELLATI_QQPP_CIF.txt", righe}})));
    }
    // The notice of the coherence check and the offer, answered.
    void offerta(kl::Answer scelta) {
        dialogs.expectMessageContaining("FINO A QUANDO I DATI NON VERRANNO ALLINEATI");
        dialogs.expectMessageContaining("E' possibile effettuare un tentativo di correzione automatica")
            .withTitle(kDomanda)
            .withButtons(kl::Buttons::YesNo)
            .answer(scelta);
    }
    void copiaDiBackup() {
        dialogs.expectMessageContaining("E'stata creata una copia di back up della base dati di VX7310")
            .withTitle("Copia di backup della base dati di VX7310.");
    }
    bool inCartella(const QString& nome) const { return QFile::exists(program.folder() + "/" + nome); }
};

TEST_F(FlatRateCifRealignmentTest, TheDownloadedSharesAreRecreatedAndTheFileKept) {
    // The third line's activity has its share by then: nothing more for it.
    risposta({"#1001#,#1500.00#,##,##,#e#", "#1002#,#40.00#,##,##,#e#", "#1001#,#999.00#,##,##,#e#"});
    offerta(kl::Answer::Yes);
    copiaDiBackup();
    dialogs.expectMessage(
        "Operazione di aggiornamento effettuata con successo. Ora gli importi del consuntivo e "
        "quelli delle quote parte risultano allineati.");
    EXPECT_EQ(RamoCIFSelezion(finestra), EsitoRamoCIF::Riprendi);
    dialogs.verify();
    EXPECT_EQ(quoteForfait(), QStringList({"1001\t'e'\t31\t1500", "1002\t'e'\t31\t40"}));
    EXPECT_TRUE(inCartella("CAR/CANCELLATI_QQPP_CIF.car"));
    EXPECT_FALSE(inCartella("CANCELLATI_QQPP_CIF.txt"));
    EXPECT_TRUE(QFile::exists(g_FileBackupVX7310)) << "the backup stays";
    const ReceivedRequest r = services.requests().last();
    EXPECT_TRUE(r.viaBridge);
    EXPECT_EQ(r.query, "gruppo=A&codice=417&pratica=2009/1234&operazione=scarico&brina_id=12345678901");
}

TEST_F(FlatRateCifRealignmentTest, AFileThatCannotBeMovedStaysInTheProgramFolder) {
    // A plain file named like the folder: the copy into CAR cannot be made.
    QFile blocco(program.folder() + "/CAR");
    ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
    blocco.close();
    risposta({"#1001#,#1500.00#,##,##,#e#", "#1002#,#40.00#,##,##,#e#"});
    offerta(kl::Answer::Yes);
    copiaDiBackup();
    dialogs.expectMessageContaining("Operazione di aggiornamento effettuata con successo.");
    EXPECT_EQ(RamoCIFSelezion(finestra), EsitoRamoCIF::Riprendi);
    dialogs.verify();
    EXPECT_TRUE(inCartella("CANCELLATI_QQPP_CIF.txt")) << "the only copy of the downloaded file is kept";
    EXPECT_EQ(quoteForfait(), QStringList({"1001\t'e'\t31\t1500", "1002\t'e'\t31\t40"}));
}

// The notice names the file the replaced database is kept in.
TEST_F(FlatRateCifRealignmentTest, AmountsStillDisagreeingBringTheReceiptsDatabaseBack) {
    risposta({"#1001#,#1.00#,##,##,#e#"});
    ApriConnessioneVX7310("MULTIUTENZA");
    const QString prima = databasePicture(*g_cnVX7310);
    ChiudiConnessioneVX7310();
    offerta(kl::Answer::Yes);
    copiaDiBackup();
    dialogs.expectMessageContaining(
        "Il tentativo di aggiornamento non è andato a buon fine, verrà ripristinata la situazione "
        "dei dati antecedente il tentativo di allineamento.\r\nLa base dati di VX7310 che verrà sostituita sarà "
        "conservata in:\r\n");
    EXPECT_EQ(RamoCIFSelezion(finestra), EsitoRamoCIF::Riprendi);
    dialogs.verify();
    ASSERT_TRUE(g_cnVX7310 && g_cnVX7310->isOpen()) << "open shared when the branch rejoins";
    EXPECT_EQ(databasePicture(*g_cnVX7310), prima);
    ChiudiConnessioneVX7310();
    const QStringList bad = QDir(program.folder() + "/BAD").entryList({"KL5500*_TenutaDoc.mdb"}, QDir::Files);
    ASSERT_EQ(bad.size(), 1) << "the failed database is kept";
    EXPECT_TRUE(dialogs.shown().back().text.endsWith(
        "\r\n" + QDir::toNativeSeparators(program.folder() + "/BAD/" + bad.first())));
    EXPECT_TRUE(QFile::exists(g_FileBackupVX7310));
}

// Another workstation that tries to change the receipts database while the
// attempt may still be undone - with the backup just made, or with the
// restore announced - is kept out, so that the restore never puts the copy
// back over its work: whatever it committed is still there afterwards. Once
// the branch rejoins it may connect again.
TEST_F(FlatRateCifRealignmentTest, AnotherWorkstationsCommitDuringTheAttemptIsNeverOverwritten) {
    for (const char* momento : {"backup", "restore", "replacement"}) {
        SCOPED_TRACE(momento);
        const QString pratica = QStringLiteral("2010/") + momento;
        std::optional<int> esito;
        const auto altraPostazione = [&] {
            esito =
                visitFromAnotherWorkstation(g_PathMdbVX7310, PasswordVX7310(), false,
                                            "INSERT INTO PraticheDaGestire (NumPratica) VALUES ('" + pratica + "')");
        };
        risposta({"#1001#,#1.00#,##,##,#e#"});
        offerta(kl::Answer::Yes);
        auto& copia = dialogs.expectMessageContaining("E'stata creata una copia di back up della base dati di VX7310");
        if (QString(momento) == "backup") copia.andDo(altraPostazione);
        auto& avviso = dialogs.expectMessageContaining("verrà ripristinata la situazione");
        if (QString(momento) == "restore") avviso.andDo(altraPostazione);
        // The moment the copy begins to replace the file.
        std::optional<VisitAsReplacementBegins> allaSostituzione;
        if (QString(momento) == "replacement")
            allaSostituzione.emplace(g_PathMdbVX7310, g_PathMdbVX7310, PasswordVX7310(),
                                     "INSERT INTO PraticheDaGestire (NumPratica) VALUES ('" + pratica + "')");
        EXPECT_EQ(RamoCIFSelezion(finestra), EsitoRamoCIF::Riprendi);
        if (allaSostituzione) esito = allaSostituzione->outcome();
        allaSostituzione.reset();
        dialogs.verify();
        ChiudiConnessioneVX7310();
        ASSERT_TRUE(esito.has_value()) << "the other workstation never tried";
        ApriConnessioneVX7310("MULTIUTENZA");
        const QStringList righe =
            rowLines(*g_cnVX7310, "SELECT NumPratica FROM PraticheDaGestire WHERE NumPratica = '" + pratica + "'");
        ChiudiConnessioneVX7310();
        if (*esito == 0)
            EXPECT_EQ(righe.size(), 1) << "the other workstation's commit was put back over";
        else
            EXPECT_EQ(*esito, kl::dberr::FileInUse) << "kept out while the attempt may be undone";
        EXPECT_EQ(visitFromAnotherWorkstation(g_PathMdbVX7310, PasswordVX7310(), false), 0)
            << "free again once the branch rejoins";
    }
}

// The restore itself fails (the backup copy is gone): it is told, both
// files stay where they are and the branch still rejoins with the
// connection open.
TEST_F(FlatRateCifRealignmentTest, AFailedRestoreIsToldAndTheBranchRejoins) {
    risposta({"#1001#,#1.00#,##,##,#e#"});
    offerta(kl::Answer::Yes);
    copiaDiBackup();
    QString copia;
    dialogs.expectMessageContaining("verrà ripristinata la situazione").andDo([&] {
        copia = g_FileBackupVX7310;
        QFile::remove(copia);
    });
    dialogs.expectMessageContaining("Non è stato possibile ripristinare la base dati di VX7310 dalla copia di backup:")
        .withTitle("Ripristino base dati VX7310 non riuscito")
        .withIcon(kl::Icon::Critical);
    EXPECT_EQ(RamoCIFSelezion(finestra), EsitoRamoCIF::Riprendi);
    dialogs.verify();
    EXPECT_TRUE(dialogs.shown().back().text.contains(QDir::toNativeSeparators(copia)));
    ASSERT_TRUE(g_cnVX7310 && g_cnVX7310->isOpen()) << "open shared when the branch rejoins";
    EXPECT_EQ(quoteForfait(), QStringList({"1001\t'e'\t31\t1"})) << "as the failed attempt left it";
}

// An unexpected error during the download is told as number and
// description and the branch rejoins the confirmation; with the command
// line "DEBUG" the download can be run again after "RESUME".
TEST_F(FlatRateCifRealignmentTest, AnUnexpectedDownloadErrorIsToldOrRetriedUnderDebug) {
    const kl::AppError guasto(35764, QStringLiteral("La richiesta precedente è ancora in esecuzione"));
    for (const char* riga : {"", "DEBUG"}) {
        SCOPED_TRACE(riga);
        kl::setRawCommandLine(riga);
        const bool debug = QString(riga) == "DEBUG";
        services.rescript(percorso("SCARICAR140QQPPcifFORFAIT"), ScriptedReply::refusal("occupato"));
        offerta(kl::Answer::Yes);
        copiaDiBackup();
        // The error arises while the refusal is being told.
        dialogs.expectMessageContaining("Operazione non riuscita (servizio: ").andDo([&] { throw guasto; });
        dialogs.expectMessage("35764 - La richiesta precedente è ancora in esecuzione")
            .withTitle(kl::applicationTitle())
            .withIcon(kl::Icon::None);
        if (debug) {
            dialogs.expectMessage("RESUME").answer(kl::Answer::Ok).andDo([&] {
                risposta({"#1001#,#1500.00#,##,##,#e#", "#1002#,#40.00#,##,##,#e#"});
            });
            dialogs.expectMessageContaining("Operazione di aggiornamento effettuata con successo.");
        } else {
            dialogs.expectMessageContaining("Il tentativo di aggiornamento non è andato a buon fine probabilmente");
        }
        EXPECT_EQ(RamoCIFSelezion(finestra), EsitoRamoCIF::Riprendi);
        dialogs.verify();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        ASSERT_TRUE(g_cnVX7310 && g_cnVX7310->isOpen());
        EXPECT_EQ(quoteForfait().size(), debug ? 2 : 0);
    }
    kl::setRawCommandLine(QString());
}

TEST_F(FlatRateCifRealignmentTest, AMalformedFileGoesToBadWithNothingInserted) {
    // The first line is good, the second's activity is no number.
    risposta({"#1001#,#1500.00#,##,##,#e#", "#10O3#,#20.00#,##,##,#e#"});
    offerta(kl::Answer::Yes);
    copiaDiBackup();
    dialogs
        .expectMessage(
            "Acquisizione del dati scaricati fallita. Ritentare l'operazione o contattare "
            "l'assitenza.")
        .withTitle("")
        .withIcon(kl::Icon::Information);
    EXPECT_EQ(RamoCIFSelezion(finestra), EsitoRamoCIF::Riprendi);
    EXPECT_TRUE(quoteForfait().isEmpty());
    EXPECT_TRUE(inCartella("BAD/CANCELLATI_QQPP_CIF.bad"));
    EXPECT_FALSE(inCartella("CANCELLATI_QQPP_CIF.txt"));
}

TEST_F(FlatRateCifRealignmentTest, AFailedDownloadWritesNothing) {
    services.rescript(percorso("SCARICAR140QQPPcifFORFAIT"), ScriptedReply::refusal("pratica sconosciuta"));
    // An old file is never applied.
    kl::textfile::writeLines(kl::inProgramFolder("CANCELLATI_QQPP_CIF.txt"), {"#1001#,#1500.00#,##,##,#e#"});
    offerta(kl::Answer::Yes);
    copiaDiBackup();
    dialogs.expectMessageContaining("Operazione non riuscita (servizio: " + servizio("SCARICAR140QQPPcifFORFAIT"));
    dialogs.expectMessage(
        "Il tentativo di aggiornamento non è andato a buon fine probabilmente a causa di un errore "
        "di connessione. E' possibile rieseguire l'operazione.");
    EXPECT_EQ(RamoCIFSelezion(finestra), EsitoRamoCIF::Riprendi);
    EXPECT_TRUE(quoteForfait().isEmpty());
}

TEST_F(FlatRateCifRealignmentTest, OtherUsersConnectedLeaveTheConfirmation) {
    OtherWorkstation altro(g_PathMdbVX7310, PasswordVX7310());
    offerta(kl::Answer::Yes);
    dialogs.expectMessageContaining("VX7310");  // the probe's own notice
    dialogs
        .expectMessage(
            "Altri utenti sono connessi allabase dati di VX7310. Non èpossibile procedere. Ritentare "
            "in seguito")
        .withTitle("Accesso non ESCLUSIVO a VX7310");
    EXPECT_EQ(RamoCIFSelezion(finestra), EsitoRamoCIF::AccessoNegato);
    EXPECT_TRUE(services.requests().isEmpty());
    EXPECT_TRUE(g_FileBackupVX7310.isEmpty() || !QFile::exists(g_FileBackupVX7310));
}

TEST_F(FlatRateCifRealignmentTest, AnsweringNoChangesNothing) {
    ApriConnessioneVX7310("MULTIUTENZA");
    const QString prima = databasePicture(*g_cnVX7310);
    ChiudiConnessioneVX7310();
    offerta(kl::Answer::No);
    EXPECT_EQ(RamoCIFSelezion(finestra), EsitoRamoCIF::Riprendi);
    EXPECT_EQ(databasePicture(*g_cnVX7310), prima);
    EXPECT_TRUE(services.requests().isEmpty());
}

TEST_F(FlatRateCifRealignmentTest, SharesOfAFormNoLongerAllowedEndTheProgramWhenTheUserAgrees) {
    sql("UPDATE Rendiconti SET DataRichiestaRevisore = #01/15/2011#");
    ApriConnessioneVX7310("MULTIUTENZA");
    sqlReceipts("UPDATE Corsi SET tipoPOR = 4");
    sqlReceipts(
        "INSERT INTO GiustifCorsi (GrupOpe, Operatore, ProgrGiustificativo, IdAttivita, CodVoceSpesa, "
        "CodSottoVoceSpesa, AnnualitaCIF, TotDocumentiCif, QPdelegata, ConsuntivoStampato, RevisoreRichiesto, "
        "QuotaParteEuro, RiconosciutoQuotaParte) VALUES ('A', 417, '000000', 1003, 'e', 31, '0000', 0, 'N', "
        "'S', 'S', 10, 0)");
    ChiudiConnessioneVX7310();
    dialogs.expectMessageContaining("Terminare ora KL5500?")
        .withTitle("Conferma chiusura applicativo.")
        .answer(kl::Answer::Yes);
    EXPECT_THROW(RamoCIFSelezion(finestra), kl::ProgramEnded);
    EXPECT_FALSE(g_dbKL5500->isOpen()) << "KL5500.mdb closed first";
}

}  // namespace
