#include "maintenance/redownload/R140ReceiptFiles.h"

#include "core/BlankTrim.h"
#include "core/ProgramFolder.h"
#include "maintenance/redownload/R140FileLayouts.h"
#include "rendiconto/DossierActivities.h"
#include "rendiconto/RendLoadContext.h"
#include "rendiconto/RendRecordReader.h"
#include "services/LoaderRun.h"

CanaleScarico CanaleR140(ContestoCaricamentoRend& contesto, AttesaScarico* attesa) {
    CanaleScarico canale;
    canale.perOgniRecord = [&contesto](const QString& nomeFile, const std::function<void()>& record) {
        qint64 righe = 0;
        for (const QString& linea : caricamento::righe(kl::inProgramFolder(nomeFile))) {
            ScomponiRecordRendiconti(contesto, senzaSpaziAgliEstremi(linea));
            record();
            ++righe;
        }
        return righe;
    };
    canale.campo = [&contesto](int n) -> const QString& {
        return contesto.CampiRecordRend.at(static_cast<size_t>(n - 1));
    };
    canale.fallimento = [&contesto](const QString& testo) { contesto.ErroreCaricamento = testo; };
    canale.attesa = attesa;
    canale.attesaResta = true;
    return canale;
}

// serves: CaricaGiustifR140
OpzioniGiustificativi OpzioniGiustificativiR140() {
    OpzioniGiustificativi opzioni;
    opzioni.procedura = QStringLiteral("CaricaGiustifR140");
    opzioni.tipo3SempreNuovo = true;
    opzioni.ancheConNumeroCentrale = true;
    opzioni.riferimentoNotaCredito = true;
    opzioni.testoFileVuoto = QStringLiteral(
        "AggSpese - ATTENZIONE: il file kl_spese.txt con i dati delle SPESE APPROVATE è vuoto.Impossibile "
        "continuare.");
    return opzioni;
}

// serves: CaricaQuoteParteR140
OpzioniQuoteParte OpzioniQuoteParteR140(ContestoCaricamentoRend& contesto) {
    OpzioniQuoteParte opzioni;
    opzioni.rifiutaAttivita = [&contesto](qint32 idAttivita) {
        RifiutaAttivitaR140(contesto, QStringLiteral("CaricaQuoteParteR140"), idAttivita);
    };
    opzioni.procedura = QStringLiteral("CaricaQuoteParteR140");
    opzioni.tracciato = r140::tracciato::kQuoteParte;
    opzioni.ricevutaMancanteFallisce = true;
    opzioni.testoFileVuoto = QStringLiteral(
        "AggSpese - ATTENZIONE: il file PROVVI_QUOTE_PARTE.txt con i dati delle quote parte è vuoto.Impossibile "
        "continuare.");
    return opzioni;
}

// serves: CaricaCifR140
OpzioniCif OpzioniCifR140() {
    OpzioniCif opzioni;
    opzioni.procedura = QStringLiteral("CaricaCifR140");
    opzioni.tracciato = r140::tracciato::kQuoteCif;
    return opzioni;
}
