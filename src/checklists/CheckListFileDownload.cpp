#include "checklists/CheckListFileDownload.h"

#include "core/Processes.h"
#include "core/ProgramFolder.h"
#include "platform/ui/DebugRetry.h"
#include "services/DownloadContainer.h"

#include <QFile>

EsitoScaricoFile ScaricaFileCheckList(FinestraCheckList& finestra, const ChiamataCheckList& chiamata,
                                      const QList<CampoQuery>& query, kl::DebugRetry& ripresa,
                                      const ScaricoFileCheckList& scarico) {
    EsitoScaricoFile esito = EsitoScaricoFile::RispostaRifiutata;
    const QString file = kl::inProgramFolder(scarico.nomeFile);
    bool completata = ripresa.run([&] {
        esito = EsitoScaricoFile::RispostaRifiutata;
        if (!ChiamaServizioCheckList(finestra, chiamata, query)) return;
        esito = EsitoScaricoFile::FileAssente;
        kl::removeFromProgramFolder(scarico.nomeFile);
        // The reply ends with its last record line: the line break closes
        // its last block.
        if (!SalvaContenitoreScarico(finestra.statoTrasferimento().risposta + QStringLiteral("\r\n"), scarico.titolo,
                                     {scarico.nomeFile}) ||
            !QFile::exists(file))
            return;
        esito = scarico.carica(file) ? EsitoScaricoFile::Caricato : EsitoScaricoFile::NonCaricato;
    });
    if (!completata) return EsitoScaricoFile::Errore;
    if (esito != EsitoScaricoFile::Caricato && esito != EsitoScaricoFile::NonCaricato) return esito;
    const QString archivio =
        scarico.archivio + (esito == EsitoScaricoFile::Caricato ? QStringLiteral(".CAR") : QStringLiteral(".BAD"));
    completata = ripresa.run([&] { SpostaFile(file, kl::inProgramFolder(archivio)); });
    return completata ? esito : EsitoScaricoFile::Errore;
}
