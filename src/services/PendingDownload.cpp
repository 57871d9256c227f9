#include "services/PendingDownload.h"

#include "core/DossierActivityPredicates.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/Processes.h"
#include "core/SplashScreenClose.h"
#include "core/WorkingContextLoad.h"
#include "maintenance/DownloadControlLine.h"
#include "platform/base/EndProgram.h"
#include "platform/base/ProgramPath.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "services/CupCodeLoader.h"
#include "services/DecodingTableInstall.h"
#include "services/DossierLoadDriver.h"
#include "services/FirstLoadSteps.h"
#include "services/Item356Update.h"
#include "services/LoaderWindow.h"

#include <QFileInfo>

namespace {

const QString kTitoloDichiarazione = QStringLiteral("DICHIARAZIONE DI SPESA");

QString fileInAttesa(const QString& nome) { return kl::programpath::inFolder(kl::programFolder(), nome); }

int quantiPresenti(const QStringList& nomi) {
    int n = 0;
    for (const QString& nome : nomi)
        if (QFileInfo::exists(fileInAttesa(nome))) ++n;
    return n;
}

[[noreturn]] void baseDatiVuota() {
    ChiudiSplashScreen();
    kl::MsgBox(QStringLiteral("Base Dati vuota. Impossibile continuare. ") + kACapo + kACapo +
                   QStringLiteral("Al prossimo avvio dell'applicativo verrà nuovamente chiesto di scaricare una "
                                  "pratica."),
               kl::vbCritical, kTitoloDichiarazione);
    kl::EndProgram();
}

void scaricoIncompleto() {
    ChiudiSplashScreen();
    kl::MsgBox(QStringLiteral("Non tutti i file .txt sono presenti, Base Dati non aggiornabile, rieseguire lo "
                              "scarico da Internet."),
               kl::vbCritical, kTitoloDichiarazione);
}

// The first installation after its dossier's load: the merged-course
// repair, the preselection, then the load's copy goes.
void finePrimaInstallazione(AvvioCaricamento& avvio) {
    avvio.correggiFalsiAccorpati();
    InizializzaImpostazioni(avvio.finestra());
    ConcludiPrimaInstallazione();
    ChiudiSplashScreen();
}

void primaInstallazione(AvvioCaricamento& avvio) {
    g_CaricamentoInizialeEseguito = true;
    ChiudiSplashScreen();
    avvio.mostraFinestra(QStringLiteral("DICHIARAZIONE DI SPESA - Installazione"),
                         QStringLiteral("PRIMO CARICAMENTO BASE DATI"));
    if (kl::MsgBox(righeMessaggio({QStringLiteral("Attivazione collegamento con Internet."),
                                   QStringLiteral("Procedere solo dopo aver aperto la connessione "),
                                   QStringLiteral("con il vostro Provider")}),
                   kl::vbInformation | kl::vbOKCancel, QStringLiteral("Scarico Dati")) != kl::Answer::Ok)
        baseDatiVuota();
    g_FormChiamante = QStringLiteral("FrmListPrat_PrimaVolta");
    avvio.mostraListaPratiche();
    AggiornaTabelleDecodifica(avvio.finestra());
    const int n =
        quantiPresenti({QStringLiteral("kl_AziendeCorsi.txt"), QStringLiteral("kl_spese.txt"),
                        QStringLiteral("kl_corsi.txt"), QStringLiteral("kl_compo.txt"), QStringLiteral("kl_oper.txt")});
    if (n == 0) baseDatiVuota();
    if (n < 5) {
        scaricoIncompleto();
        return;
    }
    const bool caricato = CaricaPraticaScaricata(avvio.finestra(), CaricamentoPratica::PrimaInstallazione);
    RiapriBaseDatiKL5500();
    // A first load that failed left the restored, empty database: without
    // a dossier the program cannot go on.
    if (!caricato) baseDatiVuota();
    finePrimaInstallazione(avvio);
}

void soloCodiciCup(AvvioCaricamento& avvio) {
    ArchiviaFileNonCaricati();
    if (AggCodiceCUP(avvio.finestra(), fileInAttesa(QStringLiteral("kl_CodiceCUP.txt")), QStringLiteral("Corsi"))) {
        SpostaFile(fileInAttesa(QStringLiteral("kl_CodiceCUP.txt")),
                   kl::inProgramFolder(QStringLiteral("CAR\\kl_CodiceCUP.car")));
        kl::MsgBox(QStringLiteral("Aggiornamento codici CUP effettuato"), kl::vbInformation,
                   QStringLiteral("Codici CUP"));
    } else {
        SpostaFile(fileInAttesa(QStringLiteral("kl_CodiceCUP.txt")),
                   kl::inProgramFolder(QStringLiteral("BAD\\kl_CodiceCUP.BAD")));
    }
}

void caricamentoPendente(AvvioCaricamento& avvio) {
    g_CaricamentoInizialeEseguito = false;
    // Files a committed load had not filed yet are not a download waiting:
    // the load is carried on, and nothing is pending after it. A first
    // installation's is carried on to the installation's end.
    const std::optional<CaricamentoPratica> proseguito = ProseguiCaricamentoInterrotto(avvio.finestra());
    if (proseguito == CaricamentoPratica::PrimaInstallazione) {
        g_CaricamentoInizialeEseguito = true;
        finePrimaInstallazione(avvio);
        return;
    }
    if (proseguito) return;
    const int n = quantiPresenti({QStringLiteral("kl_oper.txt"), QStringLiteral("kl_compo.txt"),
                                  QStringLiteral("kl_corsi.txt"), QStringLiteral("kl_spese.txt")});
    if (n == 0) return;
    if (n < 4) {
        scaricoIncompleto();
        return;
    }
    g_NumPraticaScaricata = LeggiFileControlloScarico(fileInAttesa(QStringLiteral("kl_corsi.txt")));
    const QString N = g_NumPraticaScaricata;

    if (EsistonoSpeseApprovateNulle(N)) {
        if (!AggSpese_35_6(avvio.finestra(), fileInAttesa(QStringLiteral("kl_spese.txt")),
                           QStringLiteral("Corsi_Spese_Approvate")))
            kl::MsgBox(QStringLiteral("L'aggiornamento della spesa 35-6 per la pratica ") + N + kACapo +
                           QStringLiteral("non è andato a buon fine."),
                       kl::vbInformation,
                       QStringLiteral("E' necessario contattare l'assitenza tecnica riportando questo messaggio."));
        return;
    }
    if (avvio.r1Trasmesso(N)) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica ") + N +
                                       QStringLiteral(" è già avvenuta la stampa del modello R1."),
                                   QStringLiteral("Verranno aggiornati solo i dati del Codice CUP sui corsi.")}),
                   kl::vbInformation, QStringLiteral("Rendiconto già inviato"));
        soloCodiciCup(avvio);
        return;
    }
    const bool tredici2007 = g_AnnGestScaricata == QLatin1String("2007") && g_CodDiretScaricata == 13;
    if (!tredici2007 && EsisteConsuntivoStampato(N)) {
        kl::MsgBox(righeMessaggio({QStringLiteral("I file da acquisire sono relativi ad una pratica per la quale "
                                                  "risulta essere stata prodotta in Originale la stampa dei dati di "
                                                  "consuntivo."),
                                   QStringLiteral("Verranno acquisiti solo i dati del Codice CUP.")}),
                   kl::vbInformation, QStringLiteral("Aggiornamento pratica non effettuabile."));
        soloCodiciCup(avvio);
        return;
    }
    if (!tredici2007 && EsisteRichiestaRevisore(N)) {
        kl::MsgBox(righeMessaggio({QStringLiteral("I file da acquisire sono relativi ad una pratica per la quale "
                                                  "risulta essere stata inviata la richiesta del revisore."),
                                   QStringLiteral("Nessun dato verrà acquisito.")}),
                   kl::vbInformation, QStringLiteral("Aggiornamento pratica non effettuabile."));
        soloCodiciCup(avvio);
        return;
    }
    ChiudiSplashScreen();
    avvio.mostraFinestra(QStringLiteral("DICHIARAZIONE DI SPESA - Caricamento Base Dati"),
                         QStringLiteral("CARICAMENTO BASE DATI"));
    CaricaPraticaScaricata(avvio.finestra());
    RiapriBaseDatiKL5500();
}

}  // namespace

void VerificaInstallazioneECaricaPratica(AvvioCaricamento& avvio) {
    bool vuota = false;
    {
        auto operatore = g_dbKL5500->openRecordset(QStringLiteral("Operatore"), kl::RecordsetType::Snapshot);
        vuota = operatore->eof();
    }
    if (vuota)
        primaInstallazione(avvio);
    else
        caricamentoPendente(avvio);
}
