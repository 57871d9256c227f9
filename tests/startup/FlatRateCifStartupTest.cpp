#include "startup/FlatRateCifStartup.h"

#include "StartupFixture.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "maintenance/DatabaseBackups.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "platform/ui/RunMode.h"
#include "support/fixtures/OtherWorkstation.h"

#include <QDir>
#include <QFile>

namespace {

using kl::test::fixture::kCorso;

const QString kDomandaCorrezioneCIF =
    "Per la pratica selezionata, per la quale è già avvenuta la stampa e trasmissione dei dati di Consuntivo, \r\n"
    "sono presenti una o più quote parte CIF a forfait gestite in una modalità ora non più prevista.\r\n"
    "Su richiesta della Regione è stato creato un automatismo che permette, evitando la richiesta di sblocco,\r\n"
    "di rimuovere la quota parte CIF e di allineare l'importo del Consuntivo.\r\n"
    "Procedere con l'aggiornamento ora?\r\n"
    "(E' possibile eseguirlo anche ai successivi avvii).";
const QString kErroreCorrezioneCIF =
    "L'operazione di aggiornamento non è andata a buon fine. E' possibile ritentare l'aggiornamento automatico al "
    "prossimo avvio. Se il problema persiste contattare l'assistenza tecnica riportando questo messaggio";

QByteArray bytesDelFileCIF(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FlatRateCifStartupTest : public StartupFixture {
protected:
    // The fixture course on a POR-4 course with its flat-rate share of `c`
    // euro, a public macro-item 2 of `p` and a private 17 of `r`, counted
    // with the given code.
    void prepara(double p, double r, double c, int conteggio, bool revisore = true) {
        dossier.addConsuntivoItem(kCorso, 2, 1, p);
        dossier.addConsuntivoItem(kCorso, 17, 1, r);
        if (revisore) dossier.addFinalReport().set("DataRichiestaRevisore", "10/05/2010");
        build();
        sql(QString("UPDATE Corsi SET ConteggioContrPrivato = %1 WHERE IdAttivita = %2").arg(conteggio).arg(kCorso));
        sqlReceipts(QString("UPDATE Corsi SET TipoPOR = 4 WHERE IdAttivita = %1").arg(kCorso));
        sqlReceipts(QString("UPDATE GiustifCorsi SET QuotaParteEuro = %1 WHERE AnnualitaCIF = '0000'").arg(c));
        ChiudiConnessioneVX7310();
    }
    QStringList consuntivi() {
        return rows(QString("SELECT Cod_Gruppo_M, Totale_Spesa_Euro FROM Consuntivi WHERE IdAttivita = %1 ORDER BY "
                            "Cod_Gruppo_M")
                        .arg(kCorso));
    }
    int quoteForfait() {
        auto db = program.openReceipts();
        auto rs = db->openRecordset("SELECT Count(*) FROM GiustifCorsi WHERE AnnualitaCIF = '0000'",
                                    kl::RecordsetType::Snapshot);
        return static_cast<int>(rs->field(0).numberValue());
    }
    QStringList copie() const { return QDir(program.folder()).entryList({"CIF_40_*"}, QDir::Files, QDir::Name); }
    void rispondiSi() {
        dialogs.expectMessage(kDomandaCorrezioneCIF)
            .withTitle("Correzione automatica del Consuntivo.")
            .answer(kl::Answer::Yes);
        dialogs.expectMessageContaining("sono state create le copie delle basi dati di KL e di VX:");
    }
};

TEST_F(FlatRateCifStartupTest, CountingCode15SharesTheReductionInProportion) {
    prepara(100, 50, 10, 15);
    rispondiSi();
    dialogs.expectMessage("Operazione di aggiornamento effettuata.");
    BloccoQuoteParteCIFForfait();
    EXPECT_EQ(consuntivi(), (QStringList{"2|93,33", "17|46,67"}));
    EXPECT_EQ(quoteForfait(), 0);
    EXPECT_EQ(copie().size(), 2) << "both databases copied first";
    EXPECT_FALSE(g_cnVX7310 && g_cnVX7310->isOpen()) << "the block leaves the connection closed";
}

TEST_F(FlatRateCifStartupTest, CountingCode15PrivateShareMakesUpTheReducedTotal) {
    prepara(3, 1, 0.02, 15);
    rispondiSi();
    dialogs.expectMessage("Operazione di aggiornamento effettuata.");
    BloccoQuoteParteCIFForfait();
    EXPECT_EQ(consuntivi(), (QStringList{"2|2,98", "17|1"})) << "2.98 + 0.99 misses 3.98";
}

TEST_F(FlatRateCifStartupTest, ZeroTotalGivesErrorAndBothDatabasesComeBackByteForByte) {
    prepara(0, 0, 10, 15);
    rispondiSi();
    dialogs.expectMessage(kErroreCorrezioneCIF);
    BloccoQuoteParteCIFForfait();
    dialogs.verify();
    const QStringList nomi = copie();
    ASSERT_EQ(nomi.size(), 2);
    const QString copiaKL = program.folder() + "/" + nomi.filter("KL5500.mdb").value(0);
    const QString copiaVX = program.folder() + "/" + nomi.filter("TenutaDoc.mdb").value(0);
    g_dbKL5500->close();
    ChiudiConnessioneVX7310();
    EXPECT_EQ(bytesDelFileCIF(program.localDatabasePath()), bytesDelFileCIF(copiaKL));
    EXPECT_EQ(bytesDelFileCIF(program.receiptsDatabasePath()), bytesDelFileCIF(copiaVX));
    g_dbKL5500->reopen();
    EXPECT_EQ(consuntivi(), (QStringList{"2|0", "17|0"}));
    EXPECT_EQ(quoteForfait(), 1);
}

TEST_F(FlatRateCifStartupTest, AnswerNoChangesNothingAndCopiesNothing) {
    prepara(100, 50, 10, 15);
    dialogs.expectMessage(kDomandaCorrezioneCIF).answer(kl::Answer::No);
    BloccoQuoteParteCIFForfait();
    EXPECT_EQ(consuntivi(), (QStringList{"2|100", "17|50"}));
    EXPECT_EQ(quoteForfait(), 1);
    EXPECT_TRUE(copie().isEmpty());
}

TEST_F(FlatRateCifStartupTest, OtherUsersConnectedStopTheCorrection) {
    prepara(100, 50, 10, 15);
    kl::test::OtherWorkstation altra(program.receiptsDatabasePath(), program.receiptsPassword());
    dialogs.expectMessage(kDomandaCorrezioneCIF).answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("Attenzione: altri utenti sono connessi alla base dati di VX7310.");
    dialogs.expectMessage("Non è stato possibile effettuare l'aggiornamento dei dati.");
    BloccoQuoteParteCIFForfait();
    EXPECT_EQ(consuntivi(), (QStringList{"2|100", "17|50"}));
    EXPECT_TRUE(copie().isEmpty());
}

TEST_F(FlatRateCifStartupTest, ForbiddenShareBeforeTheAuditorRequestEndsTheProgram) {
    prepara(100, 50, 10, 15, false);
    dialogs.expectMessageContaining("E' stata riscontrata la presenza di quote parte cif a forfait")
        .withTitle("Controllo gestione CIF a Forfait");
    dialogs.expectMessage("Non è possibile proseguire nell'utilizzo dell'applicativo.").withTitle("Chiusura KL5500");
    EXPECT_THROW(BloccoQuoteParteCIFForfait(), kl::ProgramEnded);
    dialogs.verify();
    ApriConnessioneVX7310("MULTIUTENZA");
    sqlReceipts("UPDATE GiustifCorsi SET ConsuntivoStampato = 'S'");
    ChiudiConnessioneVX7310();
    if (!g_dbKL5500->isOpen()) g_dbKL5500->reopen();
    BloccoQuoteParteCIFForfait();  // printed consuntivo: the start-up goes on, nothing asked
    EXPECT_EQ(consuntivi(), (QStringList{"2|100", "17|50"}));
}

TEST_F(FlatRateCifStartupTest, AFailedRestoreLeavesBothFilesAndEndsTheProgram) {
    prepara(0, 0, 10, 15);
    // Another workstation takes the receipts database as soon as the
    // correction has failed: its file can then not be replaced.
    std::unique_ptr<kl::test::OtherWorkstation> altra;
    rispondiSi();
    dialogs.expectMessage(kErroreCorrezioneCIF).andDo([&] {
        ChiudiConnessioneVX7310();
        altra =
            std::make_unique<kl::test::OtherWorkstation>(program.receiptsDatabasePath(), program.receiptsPassword());
    });
    dialogs.expectMessageContaining("Il ripristino delle basi dati dalle copie di backup non è riuscito")
        .withTitle("Chiusura KL5500");
    EXPECT_THROW(BloccoQuoteParteCIFForfait(), kl::ProgramEnded);
    altra.reset();
    EXPECT_TRUE(QFile::exists(program.localDatabasePath()));
    EXPECT_TRUE(QFile::exists(program.receiptsDatabasePath()));
    EXPECT_EQ(copie().size(), 2) << "the copies are kept";
}

}  // namespace
