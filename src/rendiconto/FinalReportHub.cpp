#include "rendiconto/FinalReportHub.h"

#include "core/ClientCompanyPredicates.h"
#include "core/DossierKey.h"
#include "core/FinalReportHeader.h"
#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "maintenance/SuppressedDossiers.h"
#include "platform/base/DoEvents.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/FinalReportDownload.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool praticaHaAttivita() {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") + condizionePraticaOperatore()) > 0;
}

}  // namespace

QString TitoloRendiconto() {
    return QStringLiteral("ANNO ") + g_AnnGest + QStringLiteral(" - DIRETTIVA ") + QString::number(g_CodDiret) +
           QLatin1Char(' ') + g_DescrDirettiva;
}

QString PannelloOperatoreRendiconto() {
    return g_GrupOpe + QLatin1Char(' ') + QString::number(g_Operatore) + QStringLiteral(" - ") +
           g_DenominazioneOperatore;
}

QString PannelloPraticaRendiconto() { return QStringLiteral("Pratica: ") + g_NumPratica; }

bool ProvinciaRendicontoVisibile(const QString& ProvPratica) {
    return !ProvPratica.isEmpty() && ProvPratica != QLatin1String("RV");
}

StatoComandiRendiconto StatiComandiRendiconto() {
    StatoComandiRendiconto stato;
    if (g_Autocertificato == QLatin1String("S")) {
        stato.autocertificato = true;
        stato.richiediRevisore = true;
    } else if (g_Autocertificato == QLatin1String("N")) {
        stato.autocertificato = false;
        stato.richiediRevisore = false;
    } else {
        kl::MsgBox(QStringLiteral("Anomalia: flag «certificazione riconosciuto (S/N)» non valido. Contattare il "
                                  "servizio di assistenza V.M.T. riportando questo messaggio."),
                   kl::vbOKOnly + kl::vbCritical, QStringLiteral("KL550"));
        stato.autocertificato = true;
    }
    stato.committenti = PraticaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_NumPratica);
    return stato;
}

EsitoPrimaAttivazione PrimaAttivazioneRendiconto(FinestraRendiconti& finestra) {
    g_FormChiamante = QStringLiteral("FrmRendiconti_PrimaVolta");
    if (!ScaricoDati(finestra, false)) return EsitoPrimaAttivazione::Chiusa;
    kl::yieldToMessageLoop();
    EliminaPraticheSoppresse();
    if (!praticaHaAttivita()) return EsitoPrimaAttivazione::Assente;
    PreselezioniRendiconti();
    return EsitoPrimaAttivazione::Aperta;
}

std::optional<bool> RendicontoTrasmessoPrimaAttivita() {
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT RendicontoTrasmesso FROM Corsi WHERE ") + condizionePraticaOperatore());
    std::optional<bool> trasmesso;
    if (!rs->eof()) trasmesso = valoreVero(rs->field(QStringLiteral("RendicontoTrasmesso")));
    rs->close();
    return trasmesso;
}

void AvvisaPraticaNonPiuPresente() {
    kl::MsgBox(QStringLiteral("La pratica ") + g_NumPratica + QStringLiteral(" non è più presente nella base dati."),
               kl::vbOKOnly + kl::vbInformation, QStringLiteral("RENDICONTO"));
}

bool RisoluzioneSufficienteCommittenti(int larghezza, int altezza) {
    if (larghezza >= 1024 && altezza >= 768) return true;
    kl::MsgBox(QStringLiteral("La risoluzione dello schermo (") + QString::number(larghezza) + QStringLiteral(" x ") +
                   QString::number(altezza) + QStringLiteral(")") + kCrLf +
                   QStringLiteral("non è sufficiente per visualizzare la sezione in modo completo.") + kCrLf +
                   QStringLiteral("Occorre impostare una risoluzione 1024 x 768 o superiore."),
               kl::vbOKOnly + kl::vbInformation, QStringLiteral("Sezione non visualizzabile"));
    return false;
}

void AvvisaConsuntivoStampatoSezione() {
    if (g_RendicontoTrasmesso || !g_ConsuntivoStampato) return;
    kl::MsgBox(QStringLiteral("Per la pratica ") + g_NumPratica +
                   QStringLiteral(" è già stata prodotta la stampa del Consuntivo, i dati non saranno modificabili."),
               kl::vbOKOnly);
}

bool AccessoCertificazioneRiconosciuto() {
    if (!LeggiDataRichiestaRevisore(g_NumPratica)) {
        if (g_ModoEsecuzione != QLatin1String("DEBUG")) {
            kl::MsgBox(QStringLiteral("Non risulta essere stata inviata la Richiesta del Revisore. Non è possibile "
                                      "accedere a questa sezione."),
                       kl::vbOKOnly + kl::vbInformation, QString());
            return false;
        }
        kl::MsgBox(QStringLiteral("(Richiesta del Revisore NON PRESENTE)."), kl::vbOKOnly + kl::vbInformation,
                   QStringLiteral("ACCESSO CONSENTITO IN MODALITA' DEBUG"));
    }
    kl::MsgBox(QStringLiteral("ATTENZIONE: la presente sezione deve essere compilata esclusivamente dal personale "
                              "incaricato della revisione."),
               kl::vbOKOnly + kl::vbInformation, QStringLiteral("KL5500"));
    return true;
}
