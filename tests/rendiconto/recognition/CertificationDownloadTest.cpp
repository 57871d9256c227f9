// The auditor's certification document: the address from the settings, the
// folder made and told, the name chosen (existing files, the renaming loop,
// refused names), the bytes written whole, the failed transfers that write
// nothing, and the document opened by the desktop.

#include "../../services/ServiceCallFixture.h"

#include "core/cFileINI.h"
#include "platform/net/HttpTransfer.h"
#include "platform/sys/DesktopOpen.h"
#include "rendiconto/recognition/CertificationDownload.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace {

using kl::test::ScriptedReply;

const QString kTitolo = QStringLiteral("Certificazione del Revisore");
const QString kConnessione = QStringLiteral(
    "Attivazione collegamento con Internet.\r\nProcedere solo dopo aver aperto la connessione \r\ncon il vostro "
    "Provider.");
const QString kNomeNonValido = QStringLiteral("Nome indicato non valido.");

class FinestraRegistrata : public FinestraCertificazione {
public:
    void scaricoInCorso(bool inCorso) override { stati << inCorso; }
    QList<bool> stati;
};

class CertificationDownloadTest : public ServiceCallFixture {
protected:
    void SetUp() override {
        costruisci();
        impostazioni(services.url("/documenti/"), "Certificazione.doc");
    }
    static void impostazioni(const QString& scarico, const QString& nomeDoc) {
        g_cFileINI.setSezione(QStringLiteral("CERTIFICAZIONE REVISORE"));
        g_cFileINI.Scrivi(QStringLiteral("SCARICO"), scarico);
        g_cFileINI.Scrivi(QStringLiteral("NOMEDOC"), nomeDoc);
    }
    void documento(const QByteArray& byte) {
        services.rescript("/documenti/Certificazione.doc", ScriptedReply::text(byte));
    }
    void connessione() { dialogs.expectMessage(kConnessione).withTitle("Scarico Certificazione del Revisore"); }
    void scarica() { ScaricaCertificazioneRevisore(window, inet); }
    static QString cartella() { return CartellaCertificazioniRevisore(); }
    static QByteArray contenuto(const QString& nome) {
        QFile file(QDir(cartella()).filePath(nome));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<assente>");
    }
    // A document of several reply chunks, with every byte value in it.
    static QByteArray binario() {
        QByteArray byte;
        for (int i = 0; i < 3000; ++i) byte.append(static_cast<char>(i % 256));
        return byte;
    }

    FinestraRegistrata window;
    kl::HttpTransfer inet;
};

TEST_F(CertificationDownloadTest, FirstUseMakesTheFolderSavesTheBytesWholeAndOpensTheDocument) {
    documento(binario());
    connessione();
    dialogs
        .expectMessage("Il documento di certificazione verrà scaricato nella cartella " +
                       QDir::toNativeSeparators(cartella()))
        .withTitle(kTitolo)
        .withIcon(kl::Icon::Information);
    scarica();
    dialogs.verify();
    EXPECT_EQ(contenuto("Certificazione.doc"), binario());
    EXPECT_EQ(window.stati, (QList<bool>{true, false}));
    ASSERT_EQ(desktop.aperti.size(), 1);
    EXPECT_EQ(desktop.aperti[0].toLocalFile(), QDir(cartella()).filePath("Certificazione.doc"));
    ASSERT_EQ(services.requests().size(), 1);
    EXPECT_EQ(services.requests()[0].method, "GET");
}

// A desktop that cannot open the saved document: the user is told where it
// is, never left with nothing but the log.
TEST_F(CertificationDownloadTest, ADocumentTheDesktopCannotOpenIsToldWithItsPath) {
    QDir().mkpath(cartella());
    documento("documento");
    connessione();
    const QString salvato = QDir::toNativeSeparators(QDir(cartella()).filePath("Certificazione.doc"));
    dialogs.expectMessageContaining("Il documento di certificazione è stato salvato nel file " + salvato + ".")
        .withTitle(kTitolo)
        .withIcon(kl::Icon::Exclamation);
    const kl::DesktopLauncher prima = kl::setDesktopLauncher([](const QUrl&) { return false; });
    scarica();
    kl::setDesktopLauncher(prima);
    dialogs.verify();
    EXPECT_EQ(contenuto("Certificazione.doc"), "documento");
}

TEST_F(CertificationDownloadTest, CancelOrNoAddressChangesNothing) {
    dialogs.expectMessage(kConnessione).answer(kl::Answer::Cancel);
    scarica();
    impostazioni("", "Certificazione.doc");
    connessione();
    dialogs.expectMessage("Impossibile recuperare l'indirizzo internet di scarico.")
        .withTitle("KL5500")
        .withIcon(kl::Icon::Critical);
    scarica();
    dialogs.verify();
    EXPECT_TRUE(window.stati.isEmpty()) << "the menu is not touched";
    EXPECT_TRUE(services.requests().isEmpty());
}

TEST_F(CertificationDownloadTest, AnExistingFileIsReplacedWholeOrRenamed) {
    QDir().mkpath(cartella());
    QFile vecchio(QDir(cartella()).filePath("Certificazione.doc"));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write(QByteArray(5000, 'x'));
    vecchio.close();

    documento("nuovo documento");
    connessione();
    dialogs.expectMessage("Il file Certificazione.doc esiste già. Sostituirlo ? ")
        .withTitle(kTitolo)
        .answer(kl::Answer::Yes);
    scarica();
    dialogs.verify();
    EXPECT_EQ(contenuto("Certificazione.doc"), "nuovo documento") << "a shorter document leaves nothing behind";

    // No: a name in capitals is accepted; an existing one is asked about
    // again.
    documento("seconda copia");
    connessione();
    dialogs.expectMessage("Il file Certificazione.doc esiste già. Sostituirlo ? ").answer(kl::Answer::No);
    dialogs.expectInputBox("Indicare un nuovo nome per il file").withTitle(kTitolo).answer("Certificazione.doc");
    dialogs.expectMessage("Il file Certificazione.doc esiste già. Sostituirlo ? ").answer(kl::Answer::No);
    dialogs.expectInputBox("Indicare un nuovo nome per il file").answer("COPIA.DOC");
    scarica();
    dialogs.verify();
    EXPECT_EQ(contenuto("COPIA.DOC"), "seconda copia");
    EXPECT_EQ(contenuto("Certificazione.doc"), "nuovo documento");
    EXPECT_EQ(desktop.aperti.last().toLocalFile(), QDir(cartella()).filePath("COPIA.DOC"));
}

// A disk without room for the document: the file there keeps what it held
// and the download tells why it failed.
TEST_F(CertificationDownloadTest, AFullDiskKeepsTheFileThereAndIsTold) {
    QDir().mkpath(cartella());
    QFile vecchio(QDir(cartella()).filePath("Certificazione.doc"));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write(QByteArray(900, 'x'));
    vecchio.close();

    documento(QByteArray(5000, 'n'));
    connessione();
    std::optional<kl::test::FileSizeLimit> pieno;
    dialogs.expectMessage("Il file Certificazione.doc esiste già. Sostituirlo ? ").answer(kl::Answer::Yes).andDo([&] {
        pieno.emplace(4096);
    });
    dialogs
        .expectMessage(
            "Errore 70 - lo spazio sul disco è esaurito durante lo scarico del documento. Contattare il "
            "servizio di assistenza VMT riportando questo messaggio.")
        .withIcon(kl::Icon::Critical)
        .andDo([&] { pieno.reset(); });
    scarica();
    dialogs.verify();
    EXPECT_EQ(contenuto("Certificazione.doc"), QByteArray(900, 'x'));
}

TEST_F(CertificationDownloadTest, NamesLeavingTheFolderOrNotDocAreRefusedAndTheDownloadCanBeGivenUp) {
    QDir().mkpath(cartella());
    QFile(QDir(cartella()).filePath("Certificazione.doc")).open(QIODevice::WriteOnly);
    documento("documento");
    connessione();
    dialogs.expectMessage("Il file Certificazione.doc esiste già. Sostituirlo ? ").answer(kl::Answer::No);
    for (const char* nome : {"../fuori.doc", "sotto/cartella.doc", "..doc", "nota.txt"}) {
        dialogs.expectInputBox("Indicare un nuovo nome per il file").answer(nome);
        dialogs.expectMessageContaining(kNomeNonValido).withTitle("Nome File").withIcon(kl::Icon::Critical);
    }
    dialogs.expectInputBox("Indicare un nuovo nome per il file").answer("");
    dialogs.expectMessage("Annullare lo scarico?").withTitle(kTitolo).answer(kl::Answer::No);
    dialogs.expectInputBox("Indicare un nuovo nome per il file").answer("");
    dialogs.expectMessage("Annullare lo scarico?").answer(kl::Answer::Yes);
    scarica();
    dialogs.verify();
    EXPECT_EQ(QDir(cartella()).entryList(QDir::Files), QStringList{"Certificazione.doc"});
    EXPECT_FALSE(QFile::exists(QDir(cartella()).filePath("../fuori.doc")));
    EXPECT_EQ(window.stati, (QList<bool>{true, false}));
    EXPECT_TRUE(desktop.aperti.isEmpty());
}

TEST_F(CertificationDownloadTest, ADocumentNameOfTheSettingsThatLeavesTheFolderIsAskedAgain) {
    impostazioni(services.url("/documenti/"), "..Certificazione.doc");
    services.rescript("/documenti/..Certificazione.doc", ScriptedReply::text("documento"));
    connessione();
    dialogs.expectMessageContaining("Il documento di certificazione verrà scaricato");
    dialogs.expectMessageContaining(kNomeNonValido);
    dialogs.expectInputBox("Indicare un nuovo nome per il file").answer("Revisore.doc");
    scarica();
    dialogs.verify();
    EXPECT_EQ(contenuto("Revisore.doc"), "documento");
    EXPECT_EQ(QDir(cartella()).entryList(QDir::Files), QStringList{"Revisore.doc"});
}

TEST_F(CertificationDownloadTest, AFailedEmptyOrErrorStatusTransferWritesNothing) {
    const QString coda = QStringLiteral(
        " durante lo scarico del documento. Contattare il servizio di assistenza VMT riportando questo messaggio.");
    services.rescript("/documenti/Certificazione.doc", ScriptedReply::dropped(QByteArray(4000, 'd')));
    connessione();
    dialogs.expectMessageContaining(coda).withTitle(kTitolo).withIcon(kl::Icon::Critical);
    scarica();
    dialogs.verify();

    documento("");
    connessione();
    dialogs.expectMessage("Il server non ha restituito alcun dato" + coda).withTitle(kTitolo);
    scarica();
    dialogs.verify();

    // The server's "not found" page (or another error status) is no document.
    for (int stato : {404, 500}) {
        services.rescript("/documenti/Certificazione.doc", ScriptedReply::serverErrorPage(stato));
        connessione();
        dialogs
            .expectMessage("Errore " + QString::number(stato) + " - Il documento non è disponibile sul server" + coda)
            .withTitle(kTitolo)
            .withIcon(kl::Icon::Critical);
        scarica();
        dialogs.verify();
    }
    EXPECT_FALSE(QFileInfo::exists(cartella()));
    EXPECT_EQ(window.stati, (QList<bool>{true, false, true, false, true, false, true, false}));
    EXPECT_TRUE(desktop.aperti.isEmpty());
}

}  // namespace
