#include "r1print/gate/CompletenessChecks.h"

#include "core/CheckListChecks.h"
#include "core/Globals.h"
#include "platform/ui/Dialogs.h"
#include "printchecks/CoherenceCheck.h"
#include "printchecks/TraineeTeacherChecks.h"
#include "services/ApprenticeshipYearCheck.h"
#include "services/ServiceProtocol.h"
#include "startup/OperationTypeRepair.h"

namespace {

EsitoPasso seSuperato(bool superato) { return superato ? EsitoPasso::avanti() : EsitoPasso::silenzioso(); }

EsitoPasso tabellaDirettive() {
    if (CorreggiTipoCreaOperazione()) return EsitoPasso::avanti();
    kl::MsgBox(
        QStringLiteral("La tabella delle direttive non è aggiornata. Sarà possibile accedere a questa sezione "
                       "solo dopo avere effettuato l'aggiornamento delle tabelle di decodifica."));
    return EsitoPasso::silenzioso();
}

EsitoPasso annoApprendistato(FinestraServizi& finestra) {
    if (g_CodDiret != 13 || g_AnnGest != QLatin1String("2005")) return EsitoPasso::avanti();
    return seSuperato(
        AnnoApprendistatoVerificato(finestra, QStringLiteral("Si rende necessario riscaricare la pratica dal menù "
                                                             "principale in modo da allineare "
                                                             "i dati con quelli presenti negli archivi centrali.")));
}

// The three warnings on the enrolments, asked while the final report is
// not transmitted; Cancel ends the run.
EsitoPasso avviso(bool (*chiedi)()) {
    if (g_RendicontoTrasmesso) return EsitoPasso::avanti();
    return seSuperato(chiedi());
}

struct PuntatoreAllaFine {
    ~PuntatoreAllaFine() { PuntatoreNormale(); }
};

}  // namespace

std::vector<PassoCompletezza> PassiDatiPraticaERegistri(FinestraServizi& finestra) {
    return {
        [] {
            AnnunciaControlliCoerenza();
            return EsitoPasso::avanti();
        },
        tabellaDirettive,
        [] {
            EliminaCheckListRendiconto(g_NumPratica);
            return EsitoPasso::avanti();
        },
        [&finestra] { return annoApprendistato(finestra); },
        [] {
            PuntatoreAttesa();
            return seSuperato(DichiarazioneChiusuraCommittentiCompleta());
        },
        [] { return EsitoPasso::seAnomalia(AnomaliaFrontespizioESezioni(RigaMancante::CampiVuoti)); },
        [] {
            VerificaStrutturaProgettoStampa();
            return EsitoPasso::seAnomalia(AnomaliaCorsiSenzaAllievi(CorsiSenzaAllievi::ChiavePratica));
        },
        [] { return avviso(AvvisoNessunUditore); },
        [] { return avviso(AvvisoNessunPhasingOut); },
        [] { return avviso(AvvisoCostoOrarioZero); },
        [] {
            VerificaStrutturaProgettoStampa();
            return EsitoPasso::seAnomalia(AnomaliaCorsiSenzaDocenti());
        },
        [] {
            CompletaEsperienzeDocenti();
            return EsitoPasso::seAnomalia(AnomaliaTestiDocenti());
        },
        [] { return EsitoPasso::seAnomalia(AnomaliaDocenzeIncomplete()); },
    };
}

bool EseguiPassiCompletezza(const std::vector<PassoCompletezza>& passi) {
    PuntatoreAllaFine puntatore;
    for (const PassoCompletezza& passo : passi) {
        const EsitoPasso esito = passo();
        if (esito.tipo == EsitoPasso::Tipo::Avanti) continue;
        PuntatoreNormale();
        if (esito.tipo == EsitoPasso::Tipo::Messaggio) kl::MsgBox(esito.testo, kl::vbInformation);
        return false;
    }
    return true;
}
