#include "r1print/current/R1PrintDriver.h"

#include "r1print/control/CheckListPrint.h"
#include "r1print/control/R1PrintGlobals.h"
#include "r1print/current/FrontPageR1.h"
#include "r1print/current/OverallDataPage.h"
#include "r1print/current/R1SectionRows.h"
#include "r1print/current/Sez1ActivityPage.h"
#include "r1print/current/Sez1InterventionPage.h"
#include "r1print/current/Sez2ReportPages.h"
#include "r1print/current/Sez34Page.h"
#include "r1print/current/Sez5AClientCompanies.h"
#include "r1print/current/Sez5ATraineeList.h"
#include "r1print/current/Sez5BTeacherList.h"
#include "r1print/current/Sez5CNotReported.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1PageState.h"

#include "calc/ExpectedValue.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DirectivePredicates.h"
#include "core/DirectiveStructureMessage.h"
#include "core/DossierMacroCourses.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

namespace {

// The steps of the model, in printing order.
enum class Passo {
    Frontespizio,
    Sez1Attivita,
    Sez1Interventi,
    DatiComplessivi,
    Sez2,
    Sez34,
    Sez5A,
    Sez5B,
    Sez5C,
    CheckList,
    Fine
};

// What a step leaves to the driver: the next step, section 2, the end
// status (a single section done or empty) or an immediate return.
enum class Esito { Prosegui, SaltaASez2, AllaFine, Esci };

class Driver {
public:
    Driver(R1PageState& stato, const ModelloR1& modello)
        : s(stato), m(modello), singola(!g_SezioneDaStampare.isEmpty()) {}

    void esegui(Passo inizio) {
        for (int p = static_cast<int>(inizio); p < static_cast<int>(Passo::Fine); ++p) {
            const Esito esito = passo(static_cast<Passo>(p));
            if (esito == Esito::Esci) return;
            if (esito == Esito::AllaFine) break;
            if (esito == Esito::SaltaASez2) p = static_cast<int>(Passo::Sez2) - 1;
        }
        // The status line names the PDF file only once the run has written
        // it whole, after the boxes of the parts still to come.
        ImpostaStatoFineStampa(s, QStringLiteral("Stampa MOD. R/1 eseguita."));
        AggiornaAvanzamento(s, 0);
    }

private:
    R1PageState& s;
    const ModelloR1& m;
    const bool singola;

    void pausa() { Attendi(1, m.attesa); }

    Esito passo(Passo p) {
        switch (p) {
        case Passo::Frontespizio: return frontespizio();
        case Passo::Sez1Attivita: return sez1Attivita();
        case Passo::Sez1Interventi: return sez1Interventi();
        case Passo::DatiComplessivi: return datiComplessivi();
        case Passo::Sez2: return sez2();
        case Passo::Sez34: return sez34();
        case Passo::Sez5A: return sez5A();
        case Passo::Sez5B: return sez5B();
        case Passo::Sez5C: return sez5C();
        case Passo::CheckList: return checkList();
        case Passo::Fine: break;
        }
        return Esito::AllaFine;
    }

    // The end of a section that printed: progress 100; a single section
    // ends here, a whole print pauses before the next.
    Esito chiudiSezione() {
        AggiornaAvanzamento(s, 100);
        if (singola) return Esito::AllaFine;
        pausa();
        return Esito::Prosegui;
    }

    // An empty section: its message and the end when it alone was asked.
    Esito sezioneVuota(const QString& messaggio, const QString& titolo) {
        if (!singola) return Esito::Prosegui;
        kl::MsgBox(messaggio, kl::vbInformation, titolo);
        return Esito::AllaFine;
    }

    // The row count of rsStampa, moving to its last row and back.
    int contaRighe() {
        if (s.rsStampa->eof()) return 0;
        s.rsStampa->moveLast();
        const int righe = s.rsStampa->recordCount();
        s.rsStampa->moveFirst();
        return righe;
    }

    // Every row of rsStampa through a page routine, the bar following the
    // 0-based position of the row.
    template <typename Pagina>
    void stampaRighe(Pagina pagina) {
        const int righe = contaRighe();
        for (int posizione = 0; !s.rsStampa->eof(); ++posizione) {
            AggiornaAvanzamento(s, posizione * 100 / righe);
            pagina(s);
            s.rsStampa->moveNext();
        }
        s.rsStampa.reset();
    }

    Esito frontespizio() {
        if (m.frontespizioBarraPrimaDelloStato) AggiornaAvanzamento(s, 0);
        ImpostaStatoStampa(s, QStringLiteral("Stampa FRONTESPIZIO in corso ..."));
        if (!m.frontespizioBarraPrimaDelloStato) AggiornaAvanzamento(s, 0);
        m.frontespizio(s);
        AggiornaAvanzamento(s, 100);
        pausa();
        return singola ? Esito::AllaFine : Esito::Prosegui;
    }

    Esito sez1Attivita() {
        AggiornaAvanzamento(s, 0);
        ImpostaStatoStampa(s, g_Autocertificato != QLatin1String("S")
                                  ? QStringLiteral("Stampa SEZ.1 CONSUNTIVO ATTIVITA' FORM. in corso ...")
                                  : QStringLiteral("Stampa SEZ.1 CONSUNTIVO/RICONOSCIUTO ATT.FORM. in corso ..."));
        if (g_StrutturaProgetto == QLatin1String("S") && m.sez1Progetti) {
            if (!m.sez1Progetti(s)) return sez1Vuota();
            AggiornaAvanzamento(s, 100);
            pausa();
            AggiornaAvanzamento(s, 0);
            return Esito::Prosegui;
        }
        QString tipo;
        if (g_StrutturaProgetto == QLatin1String("S") || (m.progettiL2OperazioniP && DirettivaL2OperazioniP()))
            tipo = QStringLiteral("P");
        else if (g_StrutturaProgetto == QLatin1String("N"))
            tipo = QStringLiteral("C");
        else
            strutturaDirettivaNonGestita();
        s.rsStampa = m.righeSez1 ? m.righeSez1(tipo) : r1rows::sez1Attivita(tipo);
        if (m.avvisiRigaComandoDebug && kl::rawCommandLine() == QLatin1String("DEBUG"))
            kl::MsgBox(QStringLiteral("La connessione a VX7310 è aperta in modalità DAO "), kl::vbOKOnly);
        if ((!s.rsStampa || s.rsStampa->eof()) && (singola || m.sez1VuotaSaltaASez2)) {
            s.rsStampa.reset();
            return sez1Vuota();
        }
        if (s.rsStampa) stampaRighe(m.sez1Attivita);
        AggiornaAvanzamento(s, 100);
        pausa();
        AggiornaAvanzamento(s, 0);
        return Esito::Prosegui;
    }

    // Section 1 without an activity: alone, its message; in a whole print,
    // on to what the model says.
    Esito sez1Vuota() {
        if (!singola && m.sez1VuotaSaltaASez2) return Esito::SaltaASez2;
        return sezioneVuota(m.messaggioSez1Vuota, QStringLiteral("Stampa Sez.1"));
    }

    Esito sez1Interventi() {
        ImpostaStatoStampa(s, g_Autocertificato != QLatin1String("S")
                                  ? QStringLiteral("Stampa SEZ.1 CONSUNTIVO INTERVENTI HAND. in corso ...")
                                  : QStringLiteral("Stampa SEZ.1 CONSUNTIVO/RICONOSCIUTO INT.HAND. in corso ..."));
        s.rsStampa = r1rows::sez1Interventi();
        stampaRighe(m.sez1Intervento);
        AggiornaAvanzamento(s, 100);
        pausa();
        AggiornaAvanzamento(s, 0);
        return Esito::Prosegui;
    }

    Esito datiComplessivi() {
        ImpostaStatoStampa(s, QStringLiteral("Stampa DATI COMPLESSIVI CONVENZIONE in corso ..."));
        m.totaliDatiComplessivi(s);
        if (!s.rsStampa->eof()) m.datiComplessivi(s);
        s.rsStampa.reset();
        s.rsOreRiconosciute.reset();
        s.rsAllieviRendicontati.reset();
        s.rsAllieviRiconosciuti.reset();
        s.rsTotaliVA.reset();
        m.chiudiTotaliDatiComplessivi(s);
        const Esito esito = chiudiSezione();
        if (esito == Esito::Prosegui && !m.domandaDebugDopoDatiComplessivi.isEmpty() &&
            kl::rawCommandLine() == QLatin1String("DEBUG") &&
            kl::MsgBox(m.domandaDebugDopoDatiComplessivi, kl::vbYesNo, QString()) == kl::Answer::Yes)
            return Esito::Esci;
        return esito;
    }

    Esito sez2() {
        if (m.avvisiRigaComandoDebug && kl::rawCommandLine() == QLatin1String("DEBUG")) {
            kl::MsgBox(QStringLiteral("Stampo solo la sezione 1."), kl::vbOKOnly);
            return Esito::Esci;
        }
        AggiornaAvanzamento(s, 0);
        ImpostaStatoStampa(s, QStringLiteral("Stampa SEZ.2 in corso ..."));
        s.rsStampa = r1rows::sez2();
        if (s.rsStampa->eof()) {
            // A whole print of a dossier whose section 2 was never written
            // has no text to print: the section is left out, or ended all
            // the same where the model says so.
            s.rsStampa.reset();
            if (!singola && m.sez2SenzaRigaChiudeLaSezione) return chiudiSezione();
            return sezioneVuota(QStringLiteral("Non è ancora stata gestita la sez2 da rendiconto"),
                                QStringLiteral("Stampa Sez.2"));
        }
        m.sez2(s);
        s.rsStampa.reset();
        return chiudiSezione();
    }

    Esito sez34() {
        AggiornaAvanzamento(s, 0);
        ImpostaStatoStampa(s, QStringLiteral("Stampa SEZ.3-4 in corso ..."));
        m.sez34(s);
        return chiudiSezione();
    }

    Esito sez5A() {
        AggiornaAvanzamento(s, 0);
        ImpostaStatoStampa(s, QStringLiteral("Stampa SEZ. 5-A ELENCO ALLIEVI in corso ..."));
        s.rsStampa = m.righeSez5A ? m.righeSez5A() : r1rows::sez5A();
        g_ContatoreStampaR1 = 1;
        if (s.rsStampa->eof()) {
            s.rsStampa.reset();
            return sezioneVuota(QStringLiteral("Nessun allievo è ancora stato associato a nessuna delle attività della "
                                               "pratica selezionata"),
                                QStringLiteral("Stampa Sez.5-A"));
        }
        s.NumRigheSez5A = contaRighe();
        m.sez5A(s);
        s.rsStampa.reset();
        if (PraticaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_NumPratica)) m.riepilogoCommittenti(s);
        return chiudiSezione();
    }

    Esito sez5B() {
        AggiornaAvanzamento(s, 0);
        ImpostaStatoStampa(s, QStringLiteral("Stampa della Sez. 5-B ELENCO DOCENTI in corso ..."));
        s.rsStampa = m.righeSez5B ? m.righeSez5B() : r1rows::sez5B();
        g_ContatoreStampaR1 = 1;
        if (s.rsStampa->eof()) {
            s.rsStampa.reset();
            return sezioneVuota(QStringLiteral("Nessun docente è ancora stato associato a nessuna delle attività della "
                                               "pratica selezionata"),
                                QStringLiteral("Stampa Sez.5-B"));
        }
        m.sez5B(s);
        s.rsStampa.reset();
        return chiudiSezione();
    }

    Esito sez5C() {
        AggiornaAvanzamento(s, 0);
        ImpostaStatoStampa(s, QStringLiteral("Stampa della Sez. 5-C ATTIVITA' NON RENDICONTATE in corso ..."));
        if (m.sez5CControllaStruttura && g_StrutturaProgetto != QLatin1String("S") &&
            g_StrutturaProgetto != QLatin1String("N"))
            strutturaDirettivaNonGestita();
        s.rsStampa = r1rows::sez5C(m.sez5CTipiDelRendiconto);
        if (s.rsStampa->eof()) {
            s.rsStampa.reset();
            return sezioneVuota(QStringLiteral("Non sono presenti attività non rendicontate"),
                                QStringLiteral("Stampa Sez.5C"));
        }
        m.sez5C(s);
        s.rsStampa.reset();
        AggiornaAvanzamento(s, 100);
        pausa();
        // The check lists follow even a single "NonRend" print.
        return Esito::Prosegui;
    }

    Esito checkList() {
        if (m.checkListDopoSez5C && DirettivaConCheckList(g_CodDiret, g_AnnGest.toInt())) {
            ImpostaStatoStampa(s, QStringLiteral("Stampa Chek List in corso ..."));
            AggiornaAvanzamento(s, 0);
            StampaCheckListPratica(g_NumPratica, QStringLiteral("R"), g_TipoStampa);
            AggiornaAvanzamento(s, 100);
            pausa();
        }
        return Esito::AllaFine;
    }
};

Passo passoIniziale(const QString& sezione) {
    if (sezione == QLatin1String("Sez1")) return Passo::Sez1Attivita;
    if (sezione == QLatin1String("Sez2")) return Passo::Sez2;
    if (sezione == QLatin1String("Sez34")) return Passo::Sez34;
    if (sezione == QLatin1String("Sez5a")) return Passo::Sez5A;
    if (sezione == QLatin1String("Sez5b")) return Passo::Sez5B;
    if (sezione == QLatin1String("NonRend")) return Passo::Sez5C;
    return Passo::Frontespizio;
}

// The current layout's overall-data totals.
void totaliCorrenti(R1PageState& s) {
    const QString condizioneOre = r1rows::condizioneOre();
    if (condizioneOre.isEmpty()) strutturaDirettivaNonGestita();
    s.rsStampa = r1rows::oreRendicontate(condizioneOre);
    s.rsOreRiconosciute = r1rows::oreRiconosciute(condizioneOre);
    s.rsAllieviRendicontati = r1rows::allieviRendicontati();
    s.rsAllieviRiconosciuti = r1rows::allieviRiconosciuti();
    s.rsTotaliVA = r1rows::totaliVA();
    s.TotValoreAtteso = 0;
    for (auto attivita = r1rows::attivitaValoreAtteso(EsistonoMacrocorsi()); !attivita->eof(); attivita->moveNext())
        s.TotValoreAtteso += CalcolaAllieviValoreAtteso(kl::CLng(attivita->field(0)));
}

}  // namespace

ModelloR1 ModelloR1Corrente() {
    ModelloR1 m;
    m.frontespizio = [](R1PageState& s) { StampaFrontespizioR1(s); };
    m.sez1Attivita = [](R1PageState& s) { StampaSez1Attivita(s); };
    m.sez1Intervento = [](R1PageState& s) { StampaSez1Intervento(s); };
    m.datiComplessivi = [](R1PageState& s) { StampaDatiComplessivi(s); };
    m.sez2 = [](R1PageState& s) { StampaSez2(s); };
    m.sez34 = [](R1PageState& s) { StSezione3_4(s); };
    m.sez5A = [](R1PageState& s) { StampaSez5A(s, true, 0); };
    m.riepilogoCommittenti = [](R1PageState& s) { StampaSez5ARiepilogoCommittenti(s, 0); };
    m.sez5B = [](R1PageState& s) { StampaSez5B(s, true, 0); };
    m.sez5C = [](R1PageState& s) { StampaSez5C(s); };
    m.totaliDatiComplessivi = totaliCorrenti;
    return m;
}

void StampaModelloR1(R1PageState& stato) { StampaModelloR1(stato, ModelloR1Corrente()); }

void StampaModelloR1(R1PageState& stato, const ModelloR1& modello) {
    if (modello.aperturaModoDebug && g_ModoEsecuzione == QLatin1String("DEBUG")) {
        if (!modello.avvisoAperturaDebug.isEmpty())
            kl::MsgBox(modello.avvisoAperturaDebug, kl::vbOKOnly);
        else if (kl::MsgBox(QStringLiteral("Vuoi stampare solo la sezione 5C?"), kl::vbYesNo,
                            QStringLiteral("quote parte")) == kl::Answer::Yes)
            return;
    }
    stato.NumPagina = 1;
    stato.PreventiviCaricati.clear();
    if (modello.contoEconomicoSenzaStampa && g_SezioneDaStampare == QLatin1String("ContoEconomico")) return;
    Driver(stato, modello).esegui(passoIniziale(g_SezioneDaStampare));
}
