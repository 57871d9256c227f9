#include "startup/windows/StartupSequence.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/RecordQueries.h"
#include "core/SplashScreenClose.h"
#include "core/WorkingContextLoad.h"
#include "maintenance/SuppressedDossiers.h"
#include "menu/DatabaseBackup.h"
#include "menu/windows/Immagini.h"
#include "menu/windows/Main.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/EndProgram.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "schema/driver/UpgradeDriver.h"
#include "schema/upgrade/OperatorLoad.h"
#include "services/DecodingTableInstall.h"
#include "services/DownloadContainer.h"
#include "startup/DatabaseInitialisation.h"
#include "startup/ProgramFolderHold.h"
#include "startup/StartupChecks.h"
#include "startup/UnfinishedRunRestore.h"
#include "startup/VerificaFileIni.h"
#include "startup/windows/ApprovedItem356Check.h"
#include "startup/windows/Avvio.h"
#include "startup/windows/Compattazione.h"
#include "startup/windows/MDI_Main.h"
#include "startup/windows/PendingDownloadStep.h"
#include "startup/windows/SplashScreen.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

namespace {

// The program's dialogs during the start-up: the splash is closed before
// any box, so that no message hides behind it.
class DialoghiAvvio : public kl::Dialogs {
    template <class F>
    static auto closeFirst(F f) -> decltype(f()) {
        ChiudiSplashScreen();
        return f();
    }

public:
    explicit DialoghiAvvio(kl::Dialogs& inner) : inner_(inner) {}
    kl::Answer message(const kl::MessageRequest& r) override {
        return closeFirst([&] { return inner_.message(r); });
    }
    QString inputBox(const kl::InputRequest& r) override {
        return closeFirst([&] { return inner_.inputBox(r); });
    }
    QString openFile(const kl::FileRequest& r) override {
        return closeFirst([&] { return inner_.openFile(r); });
    }
    QString saveFile(const kl::FileRequest& r) override {
        return closeFirst([&] { return inner_.saveFile(r); });
    }
    QString chooseFolder(const kl::FolderRequest& r) override {
        return closeFirst([&] { return inner_.chooseFolder(r); });
    }
    kl::PrinterChoice choosePrinter(const kl::PrinterRequest& request) override {
        return closeFirst([&] { return inner_.choosePrinter(request); });
    }
    void showText(const kl::TextRequest& r) override {
        ChiudiSplashScreen();
        inner_.showText(r);
    }

private:
    kl::Dialogs& inner_;
};

// Installs DialoghiAvvio for the start-up and puts the program's back.
class DialoghiAvvioInstallati {
public:
    DialoghiAvvioInstallati() : avvio_(kl::dialogs()) { previous_ = kl::setDialogs(&avvio_); }
    ~DialoghiAvvioInstallati() { kl::setDialogs(previous_); }

private:
    DialoghiAvvio avvio_;
    kl::Dialogs* previous_ = nullptr;
};

void chiudiSplash() {
    if (SplashScreen::isLoaded()) SplashScreen::instance().unload();
}

void modoEsecuzione() {
    const QString modo = kl::rawCommandLine().toUpper();
    if (modo == QStringLiteral("DEBUG") || modo == QStringLiteral("FUNZIONARIO")) {
        g_ModoEsecuzione = modo;
        kl::MsgBox(QStringLiteral("E' stata attivata la modalità di esecuzione ") + modo);
    } else {
        g_ModoEsecuzione.clear();
    }
}

void mostraSplash() {
    kl::DoEvents();
    g_SplashVisibile = false;
    SplashScreen& splash = SplashScreen::instance();
    splash.showModeless();  // its activation plays the animation
    kl::DoEvents();
    g_SplashVisibile = true;
}

void verificaDirettiveAggiornate() {
    if (!EsistonoRecord(
            QStringLiteral("SELECT CodDiret, AnnGest FROM Direttiva WHERE CodDiret <> 14 AND CodDiret <> 19 "
                           "AND (TotContrConsuntivo IS NULL OR TotContrConsuntivo = '')")))
        return;
    kl::MsgBox(righeMessaggio({QStringLiteral("Deve essere effettuato l'aggiornamento delle tabelle di decodifica "
                                              "rieseguendo l'ultima patch."),
                               QStringLiteral("E' necessario terminare L'esecuzione dell'applicativo.")}),
               kl::vbInformation, QStringLiteral("Base dati non aggiornata"));
    kl::EndProgram();
}

void mostraFrame() {
    MDI_Main::instance().showModeless();
    kl::DoEvents();
    if (Avvio::isLoaded()) Avvio::instance().unload();
}

// Runs one step under the start-up's handler: false when it stopped the
// start-up (its message shown).
bool passo(const std::function<void()>& lavoro) {
    kl::DebugRetry retry;
    if (retry.run(lavoro)) return true;
    const kl::AppError& e = *retry.lastError();
    ChiudiSplashScreen();
    kl::MsgBox(righeMessaggio({QStringLiteral("Sè è verificato il seguente errore bloccante: "),
                               QString::number(e.number()), e.description()}),
               kl::vbCritical, g_EtichettaPassoAvvio);
    Avvio::instance().showModeless();
    return false;
}

}  // namespace

bool AvviaProgramma() {
    DialoghiAvvioInstallati dialoghi;
    ImpostaChiusuraSplashScreen(&chiudiSplash);
    InstallaVerificaSpesa_35_6();
    ImpostaCaricamentoTabelleDecodifica(
        [](bool svuotaDirettiva) { AggiornaTabelleDecodifica(Avvio::instance(), {svuotaDirettiva}); });
    ImpostaCaricamentoImmagini([] { Immagini::instance(); });
    g_EtichettaPassoAvvio.clear();

    ControlliAvvioProgramma controlli;
    const auto gruppo = [](std::vector<RigaControlliAvvio> righe) {
        std::vector<std::function<void()>> lavori;
        for (auto& riga : righe) lavori.push_back(std::move(riga.lavoro));
        return lavori;
    };
    std::vector<std::function<void()>> passi{
        [] {
            g_NumPraticaAziComm.clear();
            Avvio::instance().Panel_Attesa->setVisible(false);
        },
        &TieniCartellaProgramma,  // before anything reads or changes the folder
        &modoEsecuzione,
        &mostraSplash,
        &VerificaFileIni,
        [] {
            QDir::setCurrent(kl::programFolder());
            kl::DoEvents();
        },
        &RipristinaCorsaNonTerminata,  // before anything opens the databases
        &RimuoviSalvataggiInterrotti,
        &RimuoviScarichiInterrotti,
        &InizializzaProcedura,
        nullptr,  // the structure upgrade, with its own retry and message
    };
    const auto aggiungi = [&passi](std::vector<std::function<void()>> lavori) {
        for (auto& lavoro : lavori) passi.push_back(std::move(lavoro));
    };
    aggiungi(gruppo(righeGruppoA(controlli)));
    // The dossier files left by a download, the first download of an empty
    // database.
    aggiungi({&CaricaPraticheScaricate});
    aggiungi(gruppo(righeGruppoB(controlli)));
    aggiungi({
        [] {
            kl::DoEvents();
            EliminaPraticheSoppresse();
        },
        [] {
            kl::DoEvents();
            CaricaOperatore();
        },
        &verificaDirettiveAggiornate,
        [] {
            kl::DoEvents();
            ImpostaPreselezioni();
        },
    });
    aggiungi(gruppo(righeGruppoC(controlli)));
    aggiungi({&Compattazione, &mostraFrame});
    for (std::size_t i = 0; i < passi.size(); ++i) {
        if (!passi[i]) {
            if (!EseguiAggiornamentoStruttura(g_EtichettaPassoAvvio)) {
                ChiudiSplashScreen();
                Avvio::instance().showModeless();
                return false;
            }
            continue;
        }
        if (!passo(passi[i])) return false;
    }
    ChiudiSplashScreen();
    return true;
}
