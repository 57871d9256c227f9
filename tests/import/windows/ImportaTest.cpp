// The import window: the file dialog of its first activation, the choice it
// keeps, and an import run from it to its end, the overwrite question
// answered in its window.

#include "import/windows/Importa.h"

#include "../../startup/StartupFixture.h"
#include "core/Globals.h"
#include "import/DeclarationFile.h"
#include "import/windows/Sovrascritt.h"
#include "platform/base/Windows1252.h"
#include "platform/db/Database.h"
#include "platform/ui/widgets/Forms.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using namespace kl::test;

class ImportaTest : public StartupFixture {
protected:
    ImportaTest() {
        build();
        g_PathMdb = g_dbKL5500->name();
    }
    ~ImportaTest() override {
        g_PathMdb.clear();
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shows the window modally and, once it is up, runs the user's action.
    void mostra(const std::function<void(Importa&)>& utente) {
        QTimer::singleShot(0, [utente] {
            if (Importa::isLoaded()) utente(Importa::instance());
        });
        Importa::instance().showModal();
    }
    // Once the overwrite question is up, clicks its button.
    static void rispondiSovrascrittura(const QString& bottone) {
        auto passo = std::make_shared<std::function<void()>>();
        *passo = [bottone, passo] {
            if (!Sovrascritt::isLoaded() || !Sovrascritt::instance().isVisible()) {
                QTimer::singleShot(0, *passo);
                return;
            }
            Sovrascritt::instance().control<QPushButton>(bottone)->click();
        };
        QTimer::singleShot(0, *passo);
    }
    QString lblSelezFile() { return Importa::instance().control<QLabel>("lblSelezFile")->text(); }
};

TEST_F(ImportaTest, TheFirstActivationOpensTheFileDialogAndACancelKeepsTheChoice) {
    dialogs.expectOpenFile("Seleziona il file contenente i dati da importare...");
    const QString scelto = folder.filePath("dati/import.ds");
    mostra([&](Importa& w) {
        EXPECT_EQ(w.windowTitle(), "Importa Dati Esterni");
        EXPECT_EQ(w.helpContext(), 2000);
        EXPECT_FALSE(w.control<QFrame>("Panel_Attesa")->isVisible());
        EXPECT_EQ(lblSelezFile(), "nessuno");
        dialogs.expectOpenFile().answer(scelto);
        w.control<QPushButton>("cmdSelezFile")->click();
        EXPECT_EQ(lblSelezFile(), scelto);
        dialogs.expectOpenFile();
        w.control<QPushButton>("cmdSelezFile")->click();
        EXPECT_EQ(lblSelezFile(), scelto) << "a cancelled dialog keeps the earlier choice";
        w.control<QPushButton>("CmdEsci")->click();
    });
    EXPECT_FALSE(Importa::isLoaded());
    EXPECT_EQ(dialogs.shown().front().text, "File di DICHIARAZIONE DI SPESA (*.ds)|*.ds|Tutti i files (*.*)|*.*");
}

TEST_F(ImportaTest, AnImportOfEveryRowClosesTheWindow) {
    // The closing period of the course, already declared: the overwrite
    // window asks, answered Sì.
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Allievi_Maschi, "
        "Allievi_Femmine) VALUES (1003, 2009, 99, 1, 1, 0)");
    const QStringList righe{kPrimaRigaImporta,
                            "#A#,#A#,#417#,##,#*E#",
                            "#B#,#1#,#2009#,#0#,#2009#,#2009#,#99#,#10#,#100.00#,#001272#,#10100#,#Via Po 12#,#011#,"
                            "#5550123#",
                            "#B#,#2#,#2009#,#0#,#2009#,#2009#,#99#,#2#,#100.00#,#001272#,#10100#,#Via Po 12#,#011#,"
                            "#5550123#",
                            "#C#,#1#,#2009#,#0#,#2009#,#2009#,#99#,#2#,#1#,#0#,#40#",
                            "#C#,#1#,#2009#,#0#,#2009#,#2009#,#99#,#2#,#2#,#0#,#40#",
                            "#C#,#1#,#2009#,#0#,#2009#,#2009#,#99#,#4#,#1#,#10#,#40#",
                            "#C#,#1#,#2009#,#0#,#2009#,#2009#,#99#,#5#,#1#,#0#,#40#",
                            "#C#,#2#,#2009#,#0#,#2009#,#2009#,#99#,#2#,#1#,#0#,#20#",
                            kUltimaRigaImporta};
    const QString file = folder.writeBytes("import.ds", kl::windows1252::encode(righe.join("\r\n") + "\r\n"));
    dialogs.expectOpenFile().answer(file);
    dialogs.expectMessageContaining("a partire dalla versione 4.0.0").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("'gestione committenti'").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("Effettuata una copia di sicurezza della base dati.");
    dialogs.expectMessage("Operazione completata con successo.");
    dialogs.expectMessageContaining("Sono stati importati dati di CHIUSURA.");
    int massimo = 0;
    int ultimo = 0;
    mostra([&](Importa& w) {
        rispondiSovrascrittura("cmdSi");
        auto* barra = w.control<QProgressBar>("ProgressBar1");
        QObject::connect(barra, &QProgressBar::valueChanged, barra, [&, barra] {
            massimo = barra->maximum();
            ultimo = barra->value();
        });
        w.control<QPushButton>("cmdImport")->click();
    });
    EXPECT_FALSE(Importa::isLoaded()) << "the window closes after an import of every row";
    EXPECT_EQ(rows("SELECT IdAttivita & ' ' & Euro & ' ' & Allievi_Maschi FROM Spese_Sostenute ORDER BY IdAttivita"),
              QStringList({"1001 3000 10", "1003 0 2"}));
    EXPECT_EQ(massimo, 10) << "the file's lines";
    EXPECT_EQ(ultimo, 1 + 7) << "from 1, a step for each of the two expense rows and the five values";
}

}  // namespace
