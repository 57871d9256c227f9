#include "../DownloadFixture.h"
#include "support/Regia.h"

#include "core/ProgramVersion.h"
#include "platform/ui/widgets/Forms.h"
#include "services/windows/FrmAggTabDecod.h"

#include <QCoreApplication>
#include <QLabel>
#include <future>

namespace {

using kl::test::ScriptedReply;

class FrmAggTabDecodTest : public DownloadFixture {
protected:
    FrmAggTabDecodTest() { impostaVersioneProgramma({3, 1, 12}); }
    ~FrmAggTabDecodTest() override {
        resetVersioneProgramma();
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(FrmAggTabDecodTest, TheTablesComeDownAndTheWindowClosesItself) {
    folder.writeText("asse.txt", "#vecchio#\n");
    folder.writeText("misura.txt", "#resta#\n");
    services.script(percorso("AGGIORNATABELLE"),
                    ScriptedReply::text("2560#\r\nasse.txt\r\n#1#,#Asse uno#\r\n#2#,#Asse due#\r\n\r\n"
                                        "installa.tab\r\n\r\n"));
    FrmAggTabDecod& finestra = FrmAggTabDecod::instance();
    EXPECT_EQ(finestra.helpContext(), 20300);
    EXPECT_EQ(finestra.control<QLabel>("LblInf")->text(), "Aggiornamento Base Dati in corso, attendere prego ...");
    EXPECT_TRUE(finestra.scarica());
    EXPECT_FALSE(FrmAggTabDecod::isLoaded());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(fileScaricati(), (QStringList{"asse.txt", "installa.tab", "misura.txt"}));
    EXPECT_EQ(folder.readText("asse.txt"), "#1#,#Asse uno#\r\n#2#,#Asse due#\r\n");
    const auto r = richieste("AGGIORNATABELLE");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].body, "&vers=3112");
}

TEST_F(FrmAggTabDecodTest, TheProgramClosingWhileTheTablesComeDownLeavesTheWindowUntilTheDownloadEnds) {
    folder.writeText("asse.txt", "#vecchio#\n");
    // The tables are held until the program has been told to close.
    std::promise<void> chiusura;
    services.script(percorso("AGGIORNATABELLE"), ScriptedReply::text("2560#\r\nasse.txt\r\n#1#,#Asse uno#\r\n\r\n")
                                                     .heldUntil(chiusura.get_future().share()));
    FrmAggTabDecod& finestra = FrmAggTabDecod::instance();
    // The tables as they stood when the window was destroyed: destroyed
    // under its download, it would find the old ones.
    QString tabellaAllaDistruzione;
    QObject::connect(&finestra, &QObject::destroyed, [&] { tabellaAllaDistruzione = folder.readText("asse.txt"); });
    Regia regia;
    regia.quando([this] { return !richieste("AGGIORNATABELLE").isEmpty(); },
                 [&chiusura] {
                     kl::Forms::unloadAll();
                     chiusura.set_value();
                 });
    finestra.showModal();
    EXPECT_TRUE(regia.finita()) << "the program was closed while the tables came down";
    EXPECT_FALSE(FrmAggTabDecod::isLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tabellaAllaDistruzione, "#1#,#Asse uno#\r\n");
    EXPECT_EQ(folder.readText("asse.txt"), "#1#,#Asse uno#\r\n");
}

TEST_F(FrmAggTabDecodTest, AFailedDownloadIsReportedAndWritesNothing) {
    struct Caso {
        const char* nome;
        ScriptedReply risposta;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"refusal", ScriptedReply::refusal("tabelle non disponibili"), "ERRORE: tabelle non disponibili"},
        {"server page", ScriptedReply::serverErrorPage(), "Si è verificato un errore sul server "},
        {"broken transfer", ScriptedReply::dropped("100#\r\nasse.txt\r\n#1#\r\n\r\n"),
         "Si è verificato un errore in trasmissione, "},
        {"cut-off container", ScriptedReply::text("100#\r\nasse.txt\r\n#1#\r\n\r\ninstalla.tab"),
         "il file installa.tab ricevuto dal server è incompleto."},
    };
    // The stand-in gives its replies in the order they were scripted.
    for (const Caso& c : casi) services.script(percorso("AGGIORNATABELLE"), c.risposta);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ScriptedDialogs locali;
        locali.expectMessageContaining(QString::fromUtf8(c.messaggio));
        if (QByteArray(c.nome) == "broken transfer")
            locali.expectMessageContaining("Il server ha restituito il seguente messaggio di errore: \r\n\r\n\r\n\r\n");
        EXPECT_FALSE(FrmAggTabDecod::instance().scarica());
        locali.verify();
        EXPECT_FALSE(FrmAggTabDecod::isLoaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(fileScaricati().filter(".t"), QStringList{});
    }
}

}  // namespace
