// The download of the operations of the dossier's activities.

#include "CheckListServiceFixture.h"

#include "checklists/OperationIds.h"
#include "core/Globals.h"
#include "core/ReplyFieldRefusal.h"
#include "services/BothDatabasesPicture.h"
#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"

#include <QFile>

namespace {

using kl::test::ContainerFile;
using kl::test::ScriptedReply;
namespace fixture = kl::test::fixture;

const QString kId = QStringLiteral("SCARICOIDOPERAZIONE");

class OperationIdsTest : public CheckListServiceFixture {
protected:
    void SetUp() override {
        // Activity 1003 belongs to another dossier; 1002 has an operation.
        g_dbKL5500->execute("UPDATE Corsi SET NumPratica = '2009/9999' WHERE IdAttivita = 1003", kl::FailOnError);
        g_dbKL5500->execute("UPDATE Corsi SET IdOperazione = 5 WHERE IdAttivita = 1002", kl::FailOnError);
    }
    void fileId(const QList<QByteArray>& righe) {
        risposta(kId, ScriptedReply::container({{"IIDDoperazioni.tx1", righe}, {"Altro.txt", {"#1#"}}}));
    }
    QStringList operazioni() { return rows("SELECT IdAttivita, IdOperazione FROM Corsi ORDER BY IdAttivita"); }
};

TEST_F(OperationIdsTest, TheOperationsAreWrittenIntoTheActivitiesOfTheCurrentDossierOnly) {
    // 1003 is another dossier's, 4242 is no activity at all.
    fileId({"#1001#,#77#", "#1003#,#78# ", "#4242#,#79#,#ignorato#"});
    lista.numero = 9;
    EXPECT_TRUE(ScaricaIdOperazioni(lista));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(corpo(kId), "gruppo=A&codice=417&anno=2009&pratica=2009/1234");
    EXPECT_EQ(operazioni(), (QStringList{"1001|77", "1002|5", "1003|<null>"}));
    EXPECT_EQ(lista.numero, 0);
    EXPECT_TRUE(folder.exists("CAR/IIDDoperazioni.CAR"));
    EXPECT_FALSE(folder.exists("IIDDoperazioni.tx1"));
    EXPECT_FALSE(folder.exists("tmpFiles.tx1"));
    EXPECT_TRUE(folder.exists("Altro.txt"));
    EXPECT_EQ(lista.eventi, (QStringList{"disabilita", "Richiesta inoltrata. Attendere...", "mostra", "abilita",
                                         "Aggiornamento check list...", "mostra", "nascondi"}));
}

TEST_F(OperationIdsTest, AFileThatFailsChangesNothingAndIsKeptAsBad) {
    const QString prima = immagineDueDatabase();
    struct Caso {
        QString nome;
        QList<QByteArray> righe;
        const char* ultimoEvento;
        // The field a reader refuses, named in the error the caller tells;
        // empty for a failure of another kind.
        QString campo;
    };
    QList<Caso> casi = {
        {"empty second field", {"#1001#,#77#", "#1002##"}, "nascondi", "IdOperazione"},
        {"operation not a whole number", {"#1001#,#77#", "#1002#,#7.5#"}, "nascondi", "IdOperazione"},
        {"activity not a number", {"#1001#,#77#", "#x#,#78#"}, "nascondi", "IdAttivita"},
        {"record not closed", {"#1001#,#77#", "#1002#,#78"}, "nascondi", ""},
        {"empty file", {}, "mostra", ""},
    };
    // Both keys whole numbers of the Long range, never negative.
    const QByteArray lungo(10000, '4');
    for (const QByteArray& t :
         QList<QByteArray>{"", "-5", "abc", "1e3", "1,5", "1234567890123456789", "2147483648", lungo,
                           QByteArray("1\0"
                                      "2",
                                      3)}) {
        casi << Caso{"activity " + QString::fromLatin1(t.left(20)),
                     {"#1001#,#77#", "#" + t + "#,#78#"},
                     "nascondi",
                     "IdAttivita"};
        casi << Caso{"operation " + QString::fromLatin1(t.left(20)),
                     {"#1001#,#77#", "#1002#,#" + t + "#"},
                     "nascondi",
                     "IdOperazione"};
    }
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome.toStdString());
        fileId(c.righe);
        QFile::remove(folder.path() + "/CAR/IIDDoperazioni.BAD");
        QString rifiuto;
        try {
            EXPECT_FALSE(ScaricaIdOperazioni(lista));
        } catch (const ErroreCampoDiRisposta& e) {
            rifiuto = e.description();
        }
        if (c.campo.isEmpty())
            EXPECT_TRUE(rifiuto.isEmpty()) << rifiuto.toStdString();
        else
            EXPECT_TRUE(rifiuto.startsWith("Il campo " + c.campo + " del servizio SCARICOIDOPERAZIONE riporta"))
                << rifiuto.left(200).toStdString();
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(immagineDueDatabase(), prima);
        EXPECT_TRUE(folder.exists("CAR/IIDDoperazioni.BAD"));
        EXPECT_EQ(lista.eventi.last(), c.ultimoEvento);
    }

    // A container without the file: nothing changes, nothing moved.
    risposta(kId, ScriptedReply::container({{"Altro.txt", {"#1#"}}}));
    QFile::remove(folder.path() + "/CAR/IIDDoperazioni.BAD");
    EXPECT_FALSE(ScaricaIdOperazioni(lista));
    EXPECT_FALSE(folder.exists("CAR/IIDDoperazioni.BAD"));
    EXPECT_EQ(immagineDueDatabase(), prima);
}

TEST_F(OperationIdsTest, AnyErroreRefusesTheReply) {
    const QStringList prima = operazioni();
    // Also without the colon and inside a name.
    risposta(kId, ScriptedReply::container({{"IIDDoperazioni.tx1", {"#1001#,#77#,#Gestione Errore#"}}}));
    dialogs.expectMessageContaining("Il server ha restituito il seguente messaggio di errore: ")
        .withTitle("Errore restituito dal Server");
    EXPECT_FALSE(ScaricaIdOperazioni(lista));
    dialogs.verify();
    EXPECT_EQ(operazioni(), prima);
    EXPECT_FALSE(folder.exists("IIDDoperazioni.tx1"));
}

TEST_F(OperationIdsTest, TheTestDatabaseIsAskedUntilTheLetterIsOneOfThem) {
    imposta("scaricoTEST", "SCARICOIDOPERAZIONEtest", services.url("/KL5500test/id.jsp"));
    services.script("/KL5500B/id.jsp", ScriptedReply::container({{"IIDDoperazioni.tx1", {"#1001#,#88#"}}}));
    kl::setRawCommandLine("DEBUG");
    dialogs.expectInputBox().answer("x");
    dialogs.expectInputBox().answer("b");
    EXPECT_TRUE(ScaricaIdOperazioni(lista));
    dialogs.verify();
    EXPECT_EQ(operazioni().first(), "1001|88");
}

}  // namespace
