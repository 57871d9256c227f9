// The files of the check-list services' replies follow the rules of every
// download: a file the download does not expect is named to the user and not
// saved, a reply cut inside a file saves nothing.

#include "CheckListServiceFixture.h"

#include "checklists/CheckItems.h"
#include "checklists/OperationIds.h"
#include "core/Globals.h"
#include "platform/db/Database.h"

#include <QFile>

namespace {

using kl::test::ScriptedReply;

class CheckListReplyFilesTest : public CheckListServiceFixture {
protected:
    void SetUp() override {
        sql("INSERT INTO OperazioneNumCheckList (IdOperazione, Periodo, NumCheckList, AssePor4, IdConvenzione, "
            "Denominazione, PeriodoAttuazIni, PeriodoAttuazFine, ImportoApprovato) "
            "VALUES (77, 'R', 555, 'A', 9, 'Operazione', 'a', 'b', 1)");
    }
    QByteArray programma(const QString& nome) const {
        QFile f(folder.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
    }
};

TEST_F(CheckListReplyFilesTest, TheRepliesFilesAreSavedByTheDownloadsRules) {
    const QByteArray ini = programma("KL5500.ini");
    const struct {
        const char* nome;
        QString chiave;
        QByteArray risposta;
        bool caricato;
        QString avviso;  // the box, as it begins
        QString titolo;
        QString dati;  // what the load left
    } casi[] = {
        {"identifiers beside an unexpected file", "SCARICOIDOPERAZIONE",
         "IIDDoperazioni.tx1\r\n#1001#,#77#\r\n\r\nKL5500.ini\r\n#[Percorsi]#\r\n\r\n", true,
         "Il server ha inviato i seguenti file, che lo scarico non prevede e che non sono stati salvati:\r\nKL5500.ini",
         "Scarico Identificativi Operazioni", "1001|77"},
        {"identifiers cut inside the file", "SCARICOIDOPERAZIONE",
         "IIDDoperazioni.tx1\r\n#1001#,#77#\r\nAltro.txt\r\n#1#\r\n", false,
         "Lo scarico dei dati non è stato completato: il file IIDDoperazioni.tx1 ricevuto dal server è incompleto.",
         "Scarico Identificativi Operazioni", "1001|<null>"},
        {"items beside an unexpected file", "SCARICO_ITEM_CHECK_LIST",
         "ListaCheck.txt\r\n" + rigaVoce("1") + "\r\n\r\nprogramma.exe\r\n#MZ#\r\n", true,
         "Il server ha inviato i seguenti file, che lo scarico non prevede e che non sono stati salvati:\r\n"
         "programma.exe",
         "Scarico Voci Check List", "1"},
        {"items cut inside the file", "SCARICO_ITEM_CHECK_LIST",
         "ListaCheck.txt\r\n" + rigaVoce("1") + "\r\nAltro.txt\r\n#1#\r\n", false,
         "Lo scarico dei dati non è stato completato: il file ListaCheck.txt ricevuto dal server è incompleto.",
         "Scarico Voci Check List", ""},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        sql("UPDATE Corsi SET IdOperazione = Null");
        sql("DELETE * FROM OperazioneCheckList");
        risposta(caso.chiave, ScriptedReply::text(caso.risposta));
        dialogs.expectMessageContaining(caso.avviso).withTitle(caso.titolo);
        const bool identificativi = caso.chiave == "SCARICOIDOPERAZIONE";
        EXPECT_EQ(identificativi ? ScaricaIdOperazioni(lista) : ScaricaVociListaOperazione(lista, 77), caso.caricato);
        dialogs.verify();
        const QStringList dati = identificativi
                                     ? rows("SELECT IdAttivita, IdOperazione FROM Corsi WHERE IdAttivita = 1001")
                                     : rows("SELECT CodItem FROM OperazioneCheckList WHERE IdOperazione = 77");
        EXPECT_EQ(dati.join(','), caso.dati);
        EXPECT_EQ(programma("KL5500.ini"), ini);
        EXPECT_FALSE(folder.exists("programma.exe"));
        EXPECT_FALSE(folder.exists("Altro.txt"));
        EXPECT_FALSE(folder.exists("tmpFiles.tx1"));
    }
}

}  // namespace
