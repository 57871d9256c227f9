#include "selection/Sez1SelectionRules.h"

#include "calc/ParameterReductionRules.h"
#include "core/ActivityLookups.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DirectivePredicates.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/ReportedActivityTypes.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ActivityKinds.h"
#include "selection/ActivityList.h"
#include "selection/Sez1RowPreparation.h"
#include "core/DossierMacroCourses.h"

#include <optional>

namespace sez1_conferma_detail {

const QString kTitoloSelezione = QStringLiteral("Selezione Attività Formativa");
const QString kConsuntivo = QStringLiteral("CONSUNTIVO");
const QString kRiconosciuto = QStringLiteral("RICONOSCIUTO");

void avviso(const QString& testo, int icona, const QString& titolo) { kl::MsgBox(testo, kl::vbOKOnly + icona, titolo); }

// The activity's Corsi row as the confirmation reads it.
struct RigaCorso {
    QString tipoAttivita;
    kl::Variant idCorsoPadre;
    kl::Variant idCorsoPrincipale;
    QString idMacroCorso;
    QString committentiGestiti;
    QString numPraticaPadre;
};

RigaCorso leggiRiga(qint32 id) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT TipoAttivita, IdCorsoPadre, IdCorsoPrincipale, IdMacroCorso, CommittentiGestiti, "
                       "NumPraticaPadre FROM Corsi WHERE IdAttivita = ") +
        QString::number(id));
    RigaCorso r;
    r.tipoAttivita = CampoInStringa(rs->field(u"TipoAttivita"), QStringLiteral("str"));
    r.idCorsoPadre = rs->field(u"IdCorsoPadre");
    r.idCorsoPrincipale = rs->field(u"IdCorsoPrincipale");
    r.idMacroCorso = CampoInStringa(rs->field(u"IdMacroCorso"), QStringLiteral("num"));
    r.committentiGestiti = CampoInStringa(rs->field(u"CommittentiGestiti"), QStringLiteral("str"));
    r.numPraticaPadre = CampoInStringa(rs->field(u"NumPraticaPadre"), QStringLiteral("str"));
    return r;
}

// Rendicontato or Certificato of a course; nothing when it has no row.
std::optional<kl::Variant> statoCorso(const kl::Variant& id, const QString& campo) {
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM Corsi WHERE IdAttivita = ") +
                       QString::number(kl::CLng(kl::Nz(id, 0))));
    if (rs->eof()) return std::nullopt;
    return rs->field(0);
}

bool statoVuoto(const kl::Variant& v) { return v.isString() && v.stringValue().isEmpty(); }

// The label of the activity the last choice made current; the empty text
// when there is none (no line chosen yet), so that the overall data and M1
// are reached as when a line was chosen.
QString tipologiaCorrente() {
    if (contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE IdAttivita = ") +
                   QString::number(g_IdAttivita)) == 0)
        return QString();
    return DescriviTipoAttivita(g_IdAttivita);
}

// Overall data (step 2); true when chosen.
bool datiComplessivi(SelettoreSez1& s) {
    if (!s.DatiComplessiviScelti()) return false;
    s.ApriDatiComplessivi(g_Decentrato);
    return true;
}

// No line chosen: M1 and the focus on the list; true when refused.
bool nessunaAttivita(SelettoreSez1& s) {
    if (!s.TestoRigaScelta().isEmpty()) return false;
    avviso(QStringLiteral("Selezionare un'attività formativa"), kl::vbCritical, kTitoloSelezione);
    s.FocusElenco();
    return true;
}

void leggiRigaScelta(SelettoreSez1& s) {
    // A line without a merge number (a Null ProgrAccorp) is not merged.
    g_CorsoSelezParte2 = ParteAccorpamento(s.TestoRigaScelta()).value_or(0);
    g_IdAttivita = s.IdAttivitaScelta();
}

void impostaPrincipale(const RigaCorso& riga) {
    g_IdCorsoPrincipaleCorrente = g_CorsoSelezParte2 >= 1 ? kl::CLng(kl::Nz(riga.idCorsoPrincipale, 0)) : -1;
}

bool tipoNonRendicontato(const QString& tipo) {
    if (LeggiTipoAttRendiconto(tipo)) return false;
    avviso(QStringLiteral("La direttiva ") + g_DescrDirettiva + QStringLiteral(" - ") + g_AnnGest +
               QStringLiteral(" non prevede la gestione di questa sezione per questa tipologia di attività."),
           kl::vbInformation, kTitoloSelezione);
    return true;
}

void avvisoDecurtazione() {
    if (!LeggiDecurtazioneParametro(g_IdAttivita)) return;
    kl::MsgBox(
        QStringLiteral("ATTENZIONE: in riferimento alla nota regionale del 30/03/2006 relativa alle spese di "
                       "certificazione rendiconti, il totale approvato/maturato del corso risulta decurtato a "
                       "seguito della riduzione dei valori dei parametri di spesa approvati."));
}

// Step 9: the principal of a merged course; true when refused.
bool principaleNonGestito(qint32 macrocorso) {
    if (g_IdCorsoPrincipaleCorrente == -1) return false;
    QString campo;
    QStringList rifiuto;
    if (g_ModoSezione == kConsuntivo) {
        PreparaConsuntivoProgetto(g_IdCorsoPrincipaleCorrente);
        if (EsistonoMacrocorsi()) PreparaConsuntivoMacrocorso(macrocorso);
        campo = QStringLiteral("Rendicontato");
        rifiuto = {QStringLiteral("E' stato selezionato un corso accorpato per il quale il corso principale non è "
                                  "stato ancora gestito in Sez.1 . "),
                   QStringLiteral("Gestire prima il corso principale.")};
    } else if (g_ModoSezione == kRiconosciuto) {
        PreparaRiconosciutoProgetto(g_IdCorsoPrincipaleCorrente);
        if (EsistonoMacrocorsi()) PreparaRiconosciutoMacrocorso(macrocorso);
        campo = QStringLiteral("Certificato");
        rifiuto = {QStringLiteral("E' stato selezionato un corso accorpato per il quale il corso principale non è "
                                  "stato ancora certificato. "),
                   QStringLiteral("Certificare prima il corso principale.")};
    } else {
        return false;
    }
    const auto stato = statoCorso(g_IdCorsoPrincipaleCorrente, campo);
    if (!stato) {
        avviso(righeMessaggio({QStringLiteral("E' stato selezionato un corso accorpato per il quale è impossibile "
                                              "reperire il corso principale. "),
                               QStringLiteral("Impossibile gestire il corso accorpato. Contattare il servizio di "
                                              "assistenza V.M.T. riportando questo messaggio.")}),
               kl::vbCritical, kTitoloSelezione);
        return true;
    }
    if (!statoVuoto(*stato)) return false;
    avviso(righeMessaggio(rifiuto), kl::vbInformation, kTitoloSelezione);
    return true;
}

// Step 10: the reference course of a handicap intervention; true when refused.
bool riferimentoNonGestito(const QString& numPraticaPadre) {
    if (g_IdCorsoPadre == -1) return false;
    const bool consuntivo = g_ModoSezione == kConsuntivo;
    if (!consuntivo && g_ModoSezione != kRiconosciuto) return false;
    const auto stato =
        statoCorso(g_IdCorsoPadre, consuntivo ? QStringLiteral("Rendicontato") : QStringLiteral("Certificato"));
    if (!stato) {
        avviso(righeMessaggio({QStringLiteral("E' stato selezionato un intervento handicap per il quale è impossibile "
                                              "reperire il corso di riferimento (quello in cui si realizza "
                                              "l'integrazione). "),
                               QStringLiteral("Impossibile gestire l'intervento. Contattare il servizio di assistenza "
                                              "V.M.T. riportando questo messaggio.")}),
               kl::vbCritical, kTitoloSelezione);
        return true;
    }
    // At consuntivo a Null state lets the intervention through; at
    // riconosciuto it counts as not certified.
    const bool nonGestito = consuntivo ? statoVuoto(*stato) : CampoInStringa(*stato, QStringLiteral("str")).isEmpty();
    if (!nonGestito) return false;
    QStringList righe;
    if (consuntivo)
        righe = {QStringLiteral("E' stato selezionato un intervento handicap per il quale il corso di riferimento "
                                "(quello in cui si realizza l'integrazione) non è stato ancora gestito in Sez.1 . "),
                 QStringLiteral("Gestire prima il corso in cui si realizza l'intervento, poi l'intervento stesso.")};
    else
        righe = {QStringLiteral("E' stato selezionato un intervento handicap per il quale il corso di riferimento "
                                "(quello in cui si realizza l'integrazione) non è stato ancora certificato. "),
                 QStringLiteral("Certificate prima il corso in cui si realizza l'intervento, poi l'intervento "
                                "stesso.")};
    if (!numPraticaPadre.isEmpty())
        righe << QStringLiteral("Il corso appartiene alla pratica: ") + numPraticaPadre + QLatin1Char('.');
    avviso(righeMessaggio(righe), kl::vbInformation, kTitoloSelezione);
    return true;
}

// Step 14 (rows 7-10 in the L2 variant): the window, or the notice.
void apriFinestra(SelettoreSez1& s, bool variantL2) {
    s.Clessidra(true);
    const FinestraSez1 finestra = ScegliFinestraSez1(FattiSceltaSez1Correnti(), variantL2);
    if (finestra == FinestraSez1::AvvisoQuoteCIF) {
        kl::MsgBox(righeMessaggio({QStringLiteral("E' stata riscontrata la presenza di una quota parte CIF a forfait "
                                                  "su una attività ancora non gestita a Riconosciuto."),
                                   QStringLiteral("E' necessario avviare l'applicativo VX7310 al fine di allineare "
                                                  "la gestione dei CIF alla corrente modalità.")}));
        s.Clessidra(false);
    } else if (finestra == FinestraSez1::AvvisoDirettiva) {
        avviso(QStringLiteral("Per poter accedere a questa sezione è necessario procedere all'aggiornamento della "
                              "tabella Direttiva."),
               kl::vbInformation, QStringLiteral("Base dati non aggiornata."));
        s.Clessidra(false);
    } else {
        s.ApriFinestraSez1(finestra);
    }
}

}  // namespace sez1_conferma_detail

namespace conf = sez1_conferma_detail;

void ConfermaSez1(SelettoreSez1& selettore) {
    if (DirettivaL2OperazioniP())
        ConfermaAttivitaSez1L2(selettore);
    else
        ConfermaAttivitaSez1(selettore);
}

void ConfermaAttivitaSez1(SelettoreSez1& s) {
    g_TipologiaCorso = conf::tipologiaCorrente();
    if (conf::datiComplessivi(s) || conf::nessunaAttivita(s)) return;
    conf::leggiRigaScelta(s);
    const conf::RigaCorso riga = conf::leggiRiga(g_IdAttivita);
    g_IdCorsoPadre = riga.tipoAttivita == QLatin1String("I") ? kl::CLng(kl::Nz(riga.idCorsoPadre, 0)) : -1;
    conf::impostaPrincipale(riga);
    qint32 macrocorso = -1;
    if (EsistonoMacrocorsi() && riga.tipoAttivita == QLatin1String("C")) {
        if (riga.idMacroCorso.isEmpty()) {
            kl::MsgBox(righeMessaggio(
                {QStringLiteral("Non è possibile individuare il macrocorso dell'attività selezionata."),
                 QStringLiteral("Si rende necessario procedere all'aggiornamento della pratica utilizzando la "
                                "funzione"),
                 QStringLiteral("'Scarica pratica da Internet' del menù principale.")}));
            return;
        }
        macrocorso = kl::CLng(kl::Variant(riga.idMacroCorso));
    }
    if (conf::tipoNonRendicontato(riga.tipoAttivita)) return;
    if (conf::principaleNonGestito(macrocorso)) return;
    if (conf::riferimentoNonGestito(riga.numPraticaPadre)) return;
    if (g_ModoSezione == conf::kRiconosciuto &&
        AttivitaGestisceCommittenti(g_CodDiret, kl::CInt(kl::Variant(g_AnnGest)), g_IdAttivita) &&
        riga.committentiGestiti != QLatin1String("S")) {
        conf::avviso(QStringLiteral("Per l'attività selezionata non è stata effettuata la gestione delle committenti a "
                                    "livello di consuntivo."),
                     kl::vbInformation, QStringLiteral("Sezione non accessibile."));
        return;
    }
    conf::avvisoDecurtazione();
    conf::apriFinestra(s, false);
}

void ConfermaAttivitaSez1L2(SelettoreSez1& s) {
    if (conf::datiComplessivi(s) || conf::nessunaAttivita(s)) return;
    conf::leggiRigaScelta(s);
    g_TipologiaCorso = DescriviTipoAttivita(g_IdAttivita);
    const conf::RigaCorso riga = conf::leggiRiga(g_IdAttivita);
    g_IdCorsoPadre = -1;
    conf::impostaPrincipale(riga);
    if (conf::tipoNonRendicontato(riga.tipoAttivita)) return;
    if (g_TipologiaCorso == QLatin1String("PROGETTOtipo82")) {
        const bool tutti = g_ModoSezione == conf::kConsuntivo     ? CorsiNonRendicontati(g_IdAttivita)
                           : g_ModoSezione == conf::kRiconosciuto ? CorsiNonCertificati(g_IdAttivita)
                                                                  : true;
        if (!tutti) {
            conf::avviso(QStringLiteral("Non tutte le attività collegate al progetto selezionato sono state gestite"),
                         kl::vbInformation, QStringLiteral("Non ancora selezionabile"));
            return;
        }
    }
    conf::avvisoDecurtazione();
    conf::apriFinestra(s, true);
}
