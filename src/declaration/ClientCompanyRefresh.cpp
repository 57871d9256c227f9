#include "declaration/ClientCompanyRefresh.h"

#include "core/BlankTrim.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/Processes.h"
#include "core/RecordLines.h"
#include "maintenance/DownloadedFileCleanup.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/ProgramPath.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "services/ClientCompanyLoader.h"
#include "services/DossierDataDownload.h"
#include "services/DownloadContainer.h"
#include "services/LoaderRun.h"

#include <QFile>
#include <span>

namespace {

const QString kNomeCaricatore = QStringLiteral("AggAziendeCorsi18");

// The region's file has a point for decimals; the companies' co-financing
// amounts, which it does not carry, are left as they are.
OpzioniAziendeCorsi opzioniVerifica() {
    OpzioniAziendeCorsi opzioni;
    opzioni.decimaliConPunto = true;
    return opzioni;
}

bool inCartella(const QString& nome) { return QFile::exists(kl::programpath::inFolder(kl::programFolder(), nome)); }

}  // namespace

FileAziendeVerifica LeggiFileAziendeVerifica(const QStringList& linee) {
    const OpzioniAziendeCorsi opzioni = opzioniVerifica();
    FileAziendeVerifica file;
    for (const QString& linea : linee) {
        ScomponiRecord(senzaSpaziAgliEstremi(linea));
        file.righe.append(ValoriAziendaProvvisoria(std::span<const QString>(g_CampiRecord), opzioni));
        file.numPratica = g_CampiRecord[21];
        file.annGest = g_CampiRecord[22];
    }
    return file;
}

bool AggAziendeCorsi18(const QString& nomeFile) {
    QString errore;
    kl::DebugRetry retry;
    retry.maxAttempts(1);
    // All of it or nothing: a refresh stopped half-way would leave the
    // dossier's companies half replaced.
    return caricamento::esegui(
        errore, kNomeCaricatore, retry, [](const kl::AppError& e) { kl::logError(e, kNomeCaricatore); },
        [&] {
            g_dbKL5500->execute(QStringLiteral("DELETE * FROM AziendeCorsi_Provvi"), kl::FailOnError);
            const FileAziendeVerifica file =
                LeggiFileAziendeVerifica(caricamento::righe(kl::inProgramFolder(nomeFile)));
            {
                auto provvi =
                    g_dbKL5500->openRecordset(QStringLiteral("AziendeCorsi_Provvi"), kl::RecordsetType::Dynaset);
                for (const QList<ValoreColonna>& riga : file.righe) ScriviAziendaProvvisoria(*provvi, riga);
            }
            if (!file.righe.isEmpty()) ApplicaAziendeProvvisorie(file.annGest, file.numPratica, opzioniVerifica());
            return true;
        });
}

QStringList RichiestaDatiPraticaAziende(FinestraServizi& finestra,
                                        const std::function<void(const QString&)>& statoLinea) {
    PuntatoreAttesa();
    finestra.mostraAttesa(true);
    struct Ripristino {
        FinestraServizi& finestra;
        ~Ripristino() {
            finestra.mostraAttesa(false);
            PuntatoreNormale();
        }
    } ripristino{finestra};
    ServizioCentrale servizio;
    servizio.chiave = QStringLiteral("DATIPRATICHE");
    servizio.tipo = TipoServizio::Ponte;
    servizio.test = InterruttoreTest::SceltaDatabase;
    servizio.identita = true;
    const EsitoScaricoPratica esito = ScaricaPratica(finestra, servizio, g_AnnGest, g_NumPratica, statoLinea);
    if (esito != EsitoScaricoPratica::Scaricata) return {};
    // The files written are the container's blocks of admitted names.
    QStringList portati;
    for (const FileContenitore& f :
         LeggiContenitoreScarico(ContenitoreDallaRisposta(finestra.statoTrasferimento().risposta)).file)
        if (NomeFileScaricoAmmesso(f.nome) && inCartella(f.nome)) portati << f.nome;
    return portati;
}

bool ScaricoDatiVerificaAziende(FinestraServizi& finestra, const std::function<void(const QString&)>& statoLinea) {
    if (g_ModoEsecuzione == QLatin1String("DEBUG") &&
        kl::MsgBox(QStringLiteral("Scarica_Pratica? (utilizza il sevizio di scarico pratica ma acquisisce solo il "
                                  "dato PercCof dal file AziendeCorsi)"),
                   kl::vbYesNo, QStringLiteral("SCARICARE? (SOLO IN DEBUG)")) == kl::Answer::No)
        return true;
    const QStringList portati = RichiestaDatiPraticaAziende(finestra, statoLinea);
    const bool aziende = portati.contains(kFileAziendeScaricate, Qt::CaseInsensitive);
    if (aziende) SpostaFile(kl::inProgramFolder(kFileAziendeScaricate), kl::inProgramFolder(kFileAziendeVerifica));
    // Only the client companies are taken from this download: its other
    // files must not be loaded by the next start as a pending dossier.
    downloaded_file_cleanup::cancellaPresenti(portati);
    if (!aziende) return false;
    const bool caricato = AggAziendeCorsi18(kFileAziendeVerifica);
    SpostaFile(kl::inProgramFolder(kFileAziendeVerifica),
               kl::inProgramFolder(caricato ? QStringLiteral("Car\\perc18AziendeCorsi.car")
                                            : QStringLiteral("bad\\perc18AziendeCorsi.bad")));
    return caricato;
}
