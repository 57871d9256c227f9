// The auditor-phase menu's spreadsheet commands: the export's confirmation,
// the workbook or the text file by the template, the answers of the export,
// and the import's reminder.

#include "../../maintenance/exchange/AuditorWorkbookFixture.h"

#include "core/MessageLines.h"
#include "rendiconto/recognition/AuditorExchangeCommands.h"

#include <QDir>
#include <QFile>

namespace {

const QString kConferma = righeMessaggio(
    {"Confermando l'operazione verrà effettuata l'esportazione in excel dei dati della pratica selezionata.",
     "Accertarsi che nessuna altra postazione sia connessa alla base dati di VX7310."});
const QString kOffertaTesto =
    righeMessaggio({"Non è possibile procedere alla esportazione dei dati su file .xls.",
                    "E' possibile effettuare una esportazione su file di testo.",
                    "Il file di testo potrà essere importato in excel 'manualmente'",
                    "su una postazione che ne sia provvista.", "Procedere con l'esportazione su file di testo?"});

class AuditorExchangeCommandsTest : public AuditorWorkbookFixture {
protected:
    void creato(const QString& nome) {
        dialogs.expectMessage(
            righeMessaggio({"Nella cartella ", QDir::toNativeSeparators(program.folder()), "E' stato creato il file ",
                            nome, "contenente i dati delle quote parte di questa pratica."}));
    }
    void offertaTesto(kl::Answer risposta) {
        dialogs.expectMessage(kOffertaTesto).withTitle("Esportazione dati Giustificativi di spesa.").answer(risposta);
    }
};

TEST_F(AuditorExchangeCommandsTest, TheWorkbookWhenTheTemplateOpensAfterTheConfirmation) {
    buildWithTemplate();
    dialogs.expectMessage(kConferma).withTitle("").answer(kl::Answer::No);
    EsportaDatiGiustificativiRevisori();
    dialogs.verify();
    EXPECT_FALSE(QFile::exists(programFile("Export2009-1234.xls")));

    dialogs.expectMessage(kConferma).answer(kl::Answer::Yes);
    creato("Export2009-1234.xls");
    EsportaDatiGiustificativiRevisori();
    dialogs.verify();
    EXPECT_TRUE(QFile::exists(programFile("Export2009-1234.xls")));

    // An earlier file kept: the command ends silently.
    dialogs.expectMessage(kConferma).answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("Export2009-1234.xls verrà sovrascritto").answer(kl::Answer::No);
    EsportaDatiGiustificativiRevisori();
    dialogs.verify();
}

TEST_F(AuditorExchangeCommandsTest, WithoutAUsableTemplateTheTextFileIsOffered) {
    build();
    dialogs.expectMessage(kConferma).answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("Il file 'RiservatoAiRevisori.xls' necessario per effettuare l'esportazione");
    offertaTesto(kl::Answer::No);
    EsportaDatiGiustificativiRevisori();
    dialogs.verify();
    EXPECT_FALSE(QFile::exists(programFile("Export2009-1234.txt")));

    // A template that is not a workbook: no message of the check.
    QFile modello(programFile("RiservatoAiRevisori.xls"));
    ASSERT_TRUE(modello.open(QIODevice::WriteOnly));
    modello.write("non è una cartella di lavoro");
    modello.close();
    dialogs.expectMessage(kConferma).answer(kl::Answer::Yes);
    offertaTesto(kl::Answer::Yes);
    creato("Export2009-1234.txt");
    EsportaDatiGiustificativiRevisori();
    dialogs.verify();
    EXPECT_TRUE(QFile::exists(programFile("Export2009-1234.txt")));
}

TEST_F(AuditorExchangeCommandsTest, TheImportRemindsThatItIsForTheAuditorsThenAsksItself) {
    buildWithTemplate();
    const auto prima = recognised();
    dialogs.expectMessage("Si ricorda che questa funzione può essere utilizzata solo dai signori REVISORI.")
        .withTitle("Sezione ad Accesso Riservato.")
        .withIcon(kl::Icon::Information);
    dialogs.expectMessageContaining("Confermando l'operazione verrà effettuato l'aggiornamento").answer(kl::Answer::No);
    ImportaRiconosciutoRevisori();
    dialogs.verify();
    EXPECT_EQ(recognised(), prima);
}

}  // namespace
