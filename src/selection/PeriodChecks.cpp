#include "selection/PeriodChecks.h"

#include "core/DirectiveYearRules.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/PeriodRegisters.h"
#include "core/SqlLiterals.h"
#include "maintenance/ClosingYearMove.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "selection/ContextChoice.h"
#include "services/SystemDate.h"
#include "services/TransmittedChecks.h"

namespace period_checks {

const QString kCoerenza = QStringLiteral("Controllo coerenza periodo");
const QString kNonCoerente = QStringLiteral(
    "Il periodo selezionato (quadrimestre e anno solare) non è coerente con le regole di presentazione delle DPS.");

// Step 5: the automatic move of the declaration; True to go on.
bool spostamentoAutomatico(SceltaContesto& scelta, FinestraServizi& finestra) {
    const int periodo = scelta.periodoNumero();
    QString anno;
    if (periodo == 99)
        anno = ScaricaDataSistema(finestra, scelta.annoGest, scelta.numPratica);
    else
        anno = QString::number(int(kl::Val(scelta.annoGest)) - (periodo == 3 ? 1 : 0));
    // Without the central date there is no year to move to: the failure
    // has been told, and the declaration stays where it is.
    if (anno.isEmpty()) return true;

    const QString p = QString::number(periodo);
    const kl::Answer risposta =
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral("E' possibile provare a spostare 'automaticamente la DPS sull'anno solare "
                                       "corretto (") +
                            anno + QStringLiteral(")"),
                        QStringLiteral("Confermando l'operazione il sistema effettuerà le opportune verifiche sugli "
                                       "archivi centrali"),
                        QStringLiteral("e, se possibile, sopsterà la DPS sul quadrimestre/anno solare ") + p +
                            QStringLiteral("/") + anno,
                        QStringLiteral("Procedere?")}),
                   kl::vbYesNo, QStringLiteral("Modifica automatica dell'anno solare della DPS"));
    if (risposta != kl::Answer::Yes) return true;

    const int direttiva = int(kl::Val(scelta.codiceDirettiva()));
    if (!EsistePeriodoSuccessivoSelez(direttiva, scelta.annoGest, scelta.numPratica, anno, scelta.codicePeriodo())
             .isEmpty() ||
        VerificaPeriodoNonTrasmesso(finestra, scelta.numPratica, anno, p.trimmed()) != EsitoPeriodo::NonTrasmesso) {
        kl::MsgBox(righeMessaggio({QStringLiteral("il periodo sul quale si vorrebbe spostare la dichiarazione "
                                                  "risulta già trasmesso"),
                                   QStringLiteral("non è possibile spostare la DPS su questo periodo.")}),
                   kl::vbInformation, QStringLiteral("Verifica fattibilità automatismo."));
        return false;
    }
    if (SpostaAnnoSolareDPS99(scelta.numPratica, scelta.annoSolare, anno, quint8(periodo))) {
        kl::MsgBox(QStringLiteral("Operazione di aggiornamento completata."));
        scelta.annoSolare = anno;
    }
    return true;
}

}  // namespace period_checks

bool ControlliPeriodoSelezion(SceltaContesto& scelta, FinestraServizi& finestra) {
    const int periodo = scelta.periodoNumero();
    const int annoSolare = int(kl::Val(scelta.annoSolare));
    const int annoGestione = int(kl::Val(scelta.annoGest));
    const int direttiva = int(kl::Val(scelta.codiceDirettiva()));

    if (periodo == 99 && !EsistePeriodoValAtt(scelta.numPratica, annoSolare, 99)) {
        const QString anno = ScaricaDataSistema(finestra, scelta.annoGest, scelta.numPratica);
        // Without the central date there is no current year to name: the
        // failure has been told.
        if (anno.isEmpty()) return false;
        if (scelta.annoSolare != anno) {
            kl::MsgBox(QStringLiteral("L'anno solare della dichiarazione di chiusura deve corrispondere "
                                      "all'annualità corrente (") +
                           anno + QStringLiteral(")."),
                       kl::vbInformation, QStringLiteral("Verifica anno corrente"));
            return false;
        }
    }

    if (PeriodoSuccessivoAmmesso(scelta.numPratica, periodo, annoSolare, annoGestione, direttiva)) return true;

    if (!EsistePeriodoValAtt(scelta.numPratica, annoSolare, periodo)) {
        kl::MsgBox(righeMessaggio({period_checks::kNonCoerente, QStringLiteral("Non è possibile selezionarlo.")}) +
                       kACapo,
                   kl::vbInformation, period_checks::kCoerenza);
        return false;
    }

    const bool stampato = PeriodoStampato(scelta.numPratica, annoSolare, periodo);
    const bool trasmesso = PeriodoPraticaTrasmesso(scelta.numPratica, annoSolare, scelta.codicePeriodo());
    const auto avvisa = [](const QString& terzaRiga) {
        kl::MsgBox(righeMessaggio({period_checks::kNonCoerente,
                                   QStringLiteral("E' stato possibile inserirlo perchè questo controllo non era "
                                                  "presente nelle versioni precedenti."),
                                   terzaRiga}),
                   kl::vbInformation, period_checks::kCoerenza);
    };
    if (trasmesso) {
        avvisa(QStringLiteral("(La dichiarazione di spesa risulta stampata e trasmessa)."));
        return true;
    }
    if (stampato) {
        avvisa(
            QStringLiteral("La dichiarazione di spesa risulta stmpata ma in base ai nuovi controlli non sarà "
                           "possibile trasmetterla. E' opportuno rimuoverla."));
        return true;
    }
    const QString successivi = EsistePeriodoSuccessivoSelez(direttiva, scelta.annoGest, scelta.numPratica,
                                                            scelta.annoSolare, scelta.codicePeriodo());
    avvisa(successivi.isEmpty() ? QStringLiteral("La dichiarazione di spesa non risulta ancora stampata e "
                                                 "trasmessa. E' opportuno rimuoverla.")
                                : QStringLiteral("In ogni caso non sarà possibile effettuare la stampa nè la "
                                                 "trasmissione."));
    return period_checks::spostamentoAutomatico(scelta, finestra);
}

QString EsistePeriodoSuccessivoSelez(int CodDiret, const QString& AnnGest, const QString& NumPratica,
                                     const QString& AnnoSolare, const QString& Quadrimestre) {
    QString elenco;
    if (Quadrimestre == QLatin1String("C")) return elenco;
    try {
        for (const PeriodoRegistrato& p :
             PeriodiSuccessiviTrasmessi(CodDiret, AnnGest, NumPratica, AnnoSolare, Quadrimestre))
            elenco += kACapo + p.AnnoSolare + QStringLiteral(" - ") +
                      (p.Quadrimestre == QLatin1String("C") ? QStringLiteral("CHIUSURA") : p.Quadrimestre);
        if (elenco.isEmpty() &&
            EsistePeriodoSuccessivoStampato(CodDiret, AnnGest, NumPratica, AnnoSolare, Quadrimestre))
            kl::MsgBox(righeMessaggio({QStringLiteral("Si fa notare che risulta essere stata stampata ma non ancora "
                                                      "trasmessa la dichiarazione di un periodo successivo."),
                                       QStringLiteral("Questo potrebbe costituire una anomalia.")}),
                       kl::vbCritical, QStringLiteral("Avviso."));
    } catch (const kl::AppError&) {
        kl::MsgBox(QStringLiteral("Errore durante la verifica dei periodi stampati e trasmessi"), kl::vbOKOnly,
                   QStringLiteral("EsistePeriodoSuccessivoSelez"));
    }
    return elenco;
}
