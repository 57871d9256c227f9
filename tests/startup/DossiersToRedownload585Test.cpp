#include "startup/DossiersToRedownload585.h"

#include "StartupFixture.h"
#include "core/ProgramFolder.h"
#include "core/ProgramVersion.h"

#include <QFile>

namespace {

const QString kElenco = QStringLiteral("\r\n1 - 2006 - 2006/7\r\n33 - 2006 - 2006/9");

const QString kAvviso = QStringLiteral(
    "Il meccanismo di ricalcolo dei parametri, dovuto alla riduzione dei costi di certificazione,\r\n"
    "effettuato in occasione dell'aggiornamento alle versioni '5.8.0' e  '5.8.2.', è stato ULTERIORMENTE "
    "rivisto.\r\n"
    "La modifica interessa tutte le pratiche soggette alla decurtazione ovvero quelle rientranti nelle "
    "direttive\r\n"
    " 1-2006, 33-2006, 2-2005 e 5-2004.\r\n"
    "Per poter effettuare il ricalcolo è necessario procedere all'aggiornamento dei dati.\r\n"
    "Il messaggio successivo fornirà l'elenco delle pratiche interessate.");

const QString kMessaggioElenco = QStringLiteral(
    "Le pratiche sotto elencate appartengono alle direttive che prevedono la decurtazione dei costi di "
    "revisione.\r\n"
    "Non è possibile però procedere al nuovo calcolo a causa dell'assenza di alcune informazioni.\r\n"
    "Al fine di acquisire i parametri indispensabili per il ricalcolo è necessario procedere nuovamente allo "
    "scarico tramite la funzione \r\n"
    "'Scarica pratiche da Internet' del menù principale:\r\n"
    "Se tale aggiornamento non verrà effettuato non sarà possibile procedere alla stampa del modello R1.\r\n"
    "(l'elenco potrebbe risultare troncato nel caso in cui fosse particolarmente lungo.)\r\n"
    "\r\n"
    "\r\n1 - 2006 - 2006/7\r\n33 - 2006 - 2006/9");

// The memo's bytes: Windows-1252, every line ended by CR LF.
const QByteArray kPromemoria =
    "Le pratiche sotto elencate prevedono la decurtazione dei costi di revisione.\r\n"
    "Al fine di acquisire i parametri indispensabili per il ricalcolo \xe8 necessario procedere nuovamente allo "
    "scarico \r\n"
    "(tramite la funzione 'Scarica pratiche da Internet' del men\xf9 principale):\r\n"
    "\r\n"
    "\r\n"
    "1 - 2006 - 2006/7\r\n"
    "33 - 2006 - 2006/9\r\n"
    "\r\n"
    "Se tale aggiornamento non verr\xe0 effettuato non sar\xe0 possibile procedere alla stampa del modello R1.\r\n";

class DossiersToRedownload585Test : public StartupFixture {
protected:
    void SetUp() override {
        impostaVersioneProgramma({6, 5, 2});
        build();
    }
    void TearDown() override { resetVersioneProgramma(); }

    QString promemoria() const { return kl::inProgramFolder("ElencoPratiche652.txt"); }
    QByteArray byteDelPromemoria() const {
        QFile f(promemoria());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

    // The two notices and the question, answered.
    void avvisiEDomanda(kl::Answer risposta) {
        dialogs.expectMessage(kAvviso)
            .withTitle("AVVISO IMPORTANTE - versione 652")
            .withIcon(kl::Icon::Information)
            .withButtons(kl::Buttons::Ok);
        dialogs.expectMessage(kMessaggioElenco)
            .withTitle("KL5500")
            .withIcon(kl::Icon::None)
            .withButtons(kl::Buttons::Ok);
        dialogs
            .expectMessage(
                "Si desidera visualizzare il promemoria con l'elenco delle pratiche appena evidenziate in modo da "
                "poterlo stampare?")
            .withTitle("Elenco delle pratiche che è necessario riscaricare.")
            .withButtons(kl::Buttons::YesNo)
            .answer(risposta);
    }
};

TEST_F(DossiersToRedownload585Test, AnsweringNoWritesNoMemo) {
    avvisiEDomanda(kl::Answer::No);
    AvvisaPraticheDaAggiornare585(kElenco);
    dialogs.verify();
    EXPECT_FALSE(QFile::exists(promemoria()));
}

// Yes: the memo, replacing one an earlier run left, is shown in the text
// viewer and deleted once the viewer is closed.
TEST_F(DossiersToRedownload585Test, AnsweringYesShowsTheMemoThenDeletesIt) {
    {
        QFile vecchio(promemoria());
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write(
            "un promemoria di una volta, molto piu' lungo di quello nuovo\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
            "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    }
    avvisiEDomanda(kl::Answer::Yes);
    QByteArray mostrato;
    dialogs.expectText("ElencoPratiche652.txt").andDo([&] { mostrato = byteDelPromemoria(); });
    AvvisaPraticheDaAggiornare585(kElenco);
    dialogs.verify();
    EXPECT_EQ(mostrato, kPromemoria);
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().text, QString::fromLatin1(kPromemoria));
    EXPECT_FALSE(QFile::exists(promemoria()));
}

TEST_F(DossiersToRedownload585Test, AViewerThatFailsStillLeavesNoMemo) {
    avvisiEDomanda(kl::Answer::Yes);
    dialogs.expectText("ElencoPratiche652.txt").andDo([] { throw kl::AppError(7, "Memoria esaurita"); });
    EXPECT_EQ(errorNumberOf([] { AvvisaPraticheDaAggiornare585(kElenco); }), 7);
    EXPECT_FALSE(QFile::exists(promemoria()));
}

}  // namespace
