#include "rendiconto/recognition/AuditorExchangeCommands.h"

#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "maintenance/exchange/QuoteShareTextExport.h"
#include "maintenance/exchange/QuoteShareWorkbookExport.h"
#include "maintenance/exchange/RecognisedAmountImport.h"
#include "platform/ui/Dialogs.h"

#include <QDir>

namespace {

// The check of the workbook export: the template's absence is told.
bool VerificaEsportazioneExcel() {
    if (!ModelloRevisoriPresente()) {
        AvvisaModelloRevisoriMancante();
        return false;
    }
    return ModelloRevisoriUtilizzabile();
}

// The export's answer: nothing for "annulla", the failure or the file made.
void esitoEsportazione(const QString& nomeFile, const QString& estensione) {
    if (nomeFile == QLatin1String("annulla")) return;
    if (nomeFile.isEmpty()) {
        kl::MsgBox(QStringLiteral("Non è stato possibile creare il file ") + estensione +
                   QStringLiteral(" contenente i dati delle quote parte di questa pratica."));
        return;
    }
    kl::MsgBox(righeMessaggio({QStringLiteral("Nella cartella "), QDir::toNativeSeparators(kl::programFolder()),
                               QStringLiteral("E' stato creato il file "), nomeFile,
                               QStringLiteral("contenente i dati delle quote parte di questa pratica.")}));
}

}  // namespace

void EsportaDatiGiustificativiRevisori() {
    if (kl::MsgBox(righeMessaggio({QStringLiteral("Confermando l'operazione verrà effettuata l'esportazione in excel "
                                                  "dei dati della pratica selezionata."),
                                   QStringLiteral("Accertarsi che nessuna altra postazione sia connessa alla base dati "
                                                  "di VX7310.")}),
                   kl::vbYesNo, QString()) == kl::Answer::No)
        return;
    if (VerificaEsportazioneExcel()) {
        esitoEsportazione(EsportaQuoteParteXLS(), QStringLiteral(".xls"));
        return;
    }
    if (kl::MsgBox(righeMessaggio({QStringLiteral("Non è possibile procedere alla esportazione dei dati su file .xls."),
                                   QStringLiteral("E' possibile effettuare una esportazione su file di testo."),
                                   QStringLiteral("Il file di testo potrà essere importato in excel 'manualmente'"),
                                   QStringLiteral("su una postazione che ne sia provvista."),
                                   QStringLiteral("Procedere con l'esportazione su file di testo?")}),
                   kl::vbYesNo, QStringLiteral("Esportazione dati Giustificativi di spesa.")) == kl::Answer::No)
        return;
    esitoEsportazione(EsportaQuoteParteTXT(), QStringLiteral(".txt"));
}

void ImportaRiconosciutoRevisori() {
    kl::MsgBox(QStringLiteral("Si ricorda che questa funzione può essere utilizzata solo dai signori REVISORI."),
               kl::vbOKOnly + kl::vbInformation, QStringLiteral("Sezione ad Accesso Riservato."));
    ImportaRiconosciutoDaXLS();
}
