#include "r1print/p/R1PrintDriverP.h"

#include "r1print/p/OverallDataPageP.h"
#include "r1print/p/PFormOptions.h"
#include "r1print/p/PFormState.h"
#include "r1print/p/Sez1ActivityPageP.h"
#include "r1print/p/Sez1InterventionPageP.h"
#include "r1print/p/Sez1MacroCoursePageP.h"
#include "r1print/p/Sez1ProjectWalkP.h"
#include "r1print/p/Sez5ListsP.h"

#include "r1print/control/CheckListPrint.h"
#include "r1print/control/R1PrintGlobals.h"
#include "r1print/current/FrontPageR1.h"
#include "r1print/current/R1SectionRows.h"
#include "r1print/current/Sez2ReportPages.h"
#include "r1print/current/Sez34Page.h"
#include "r1print/kit/R1PagePrimitives.h"

#include "core/ClientCompanyPredicates.h"
#include "core/DirectivePredicates.h"
#include "core/DirectiveStructureMessage.h"
#include "core/Globals.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

#include <memory>

namespace {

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

// What a step leaves to the driver: the next step, a later step, the end
// status (a single section done or empty) or an immediate return.
enum class Esito { Prosegui, SaltaASez2, AllaFine, Esci };

class DriverP {
public:
    explicit DriverP(StatoStampaR1P& stato) : s(stato), singola(!g_SezioneDaStampare.isEmpty()) {}

    void esegui(Passo inizio) {
        for (int p = static_cast<int>(inizio); p < static_cast<int>(Passo::Fine); ++p) {
            const Esito esito = passo(static_cast<Passo>(p));
            if (esito == Esito::Esci) return;
            if (esito == Esito::AllaFine) break;
            if (esito == Esito::SaltaASez2) p = static_cast<int>(Passo::Sez2) - 1;
        }
        ImpostaStatoStampa(s, QStringLiteral("Stampa MOD. R/1 eseguita."));
        AggiornaAvanzamento(s, 0);
    }

private:
    StatoStampaR1P& s;
    const bool singola;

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

    static void pausa() { Attendi(1, kAttesaP); }

    // The end of a section that printed: progress 100; a single section
    // ends here, a whole print pauses before the next.
    Esito chiudiSezione() {
        AggiornaAvanzamento(s, 100);
        if (singola) return Esito::AllaFine;
        pausa();
        return Esito::Prosegui;
    }

    // A section without rows: its message and the end when it alone was
    // asked; a whole print goes on with `altrimenti`.
    Esito sezioneVuota(const QString& messaggio, const QString& titolo, Esito altrimenti = Esito::Prosegui) {
        if (!singola) return altrimenti;
        kl::MsgBox(messaggio, kl::vbInformation, titolo);
        return Esito::AllaFine;
    }

    // The row count of a list, moving to its last row and back.
    static int contaRighe(kl::Recordset& rs) {
        if (rs.eof()) return 0;
        rs.moveLast();
        const int righe = rs.recordCount();
        rs.moveFirst();
        return righe;
    }

    // Every row of a list through `pagina`, the bar following the 0-based
    // position of the row.
    template <typename Pagina>
    void stampaRighe(kl::Recordset& rs, Pagina pagina) {
        const int righe = contaRighe(rs);
        for (int posizione = 0; !rs.eof(); ++posizione) {
            AggiornaAvanzamento(s, posizione * 100 / righe);
            pagina();
            rs.moveNext();
        }
    }

    Esito frontespizio() {
        ImpostaStatoStampa(s, QStringLiteral("Stampa FRONTESPIZIO in corso ..."));
        AggiornaAvanzamento(s, 0);
        StampaFrontespizioR1(s);
        AggiornaAvanzamento(s, 100);
        pausa();
        return singola ? Esito::AllaFine : Esito::Prosegui;
    }

    Esito nessunaAttivita() {
        return sezioneVuota(QStringLiteral("Nessuna attività rendicontata in Sez.1 - Dati di Consuntivo"),
                            QStringLiteral("Stampa Sez.1"), Esito::SaltaASez2);
    }

    Esito sez1Attivita() {
        AggiornaAvanzamento(s, 0);
        ImpostaStatoStampa(s, g_Autocertificato == QLatin1String("S")
                                  ? QStringLiteral("Stampa SEZ.1 CONSUNTIVO/RICONOSCIUTO ATT.FORM. in corso ...")
                                  : QStringLiteral("Stampa SEZ.1 CONSUNTIVO ATTIVITA' FORM. in corso ..."));
        if (g_StrutturaProgetto == QLatin1String("N")) {
            s.rsStampa = r1rows::sez1Attivita(QStringLiteral("C"));
            if (s.rsStampa->eof()) {
                s.rsStampa.reset();
                return nessunaAttivita();
            }
            stampaRighe(*s.rsStampa, [this] { StampaSez1Attivita(s); });
            s.rsStampa.reset();
        } else if (g_StrutturaProgetto == QLatin1String("S")) {
            if (!StampaSez1Progetti(s, [](StatoStampaR1P& stato, qint32 id, const QString& tipo) {
                    StampaSez1Macrocorso(stato, id, tipo);
                }))
                return nessunaAttivita();
        } else {
            strutturaDirettivaNonGestita();
        }
        AggiornaAvanzamento(s, 100);
        pausa();
        return Esito::Prosegui;
    }

    Esito sez1Interventi() {
        AggiornaAvanzamento(s, 0);
        ImpostaStatoStampa(s, g_Autocertificato == QLatin1String("S")
                                  ? QStringLiteral("Stampa SEZ.1 CONSUNTIVO/RICONOSCIUTO INT.HAND. in corso ...")
                                  : QStringLiteral("Stampa SEZ.1 CONSUNTIVO INTERVENTI HAND. in corso ..."));
        s.rsStampa = r1rows::sez1Interventi();
        stampaRighe(*s.rsStampa, [this] { StampaSez1Intervento(s); });
        s.rsStampa.reset();
        AggiornaAvanzamento(s, 100);
        pausa();
        return Esito::Prosegui;
    }

    Esito datiComplessivi() {
        AggiornaAvanzamento(s, 0);
        ImpostaStatoStampa(s, QStringLiteral("Stampa DATI COMPLESSIVI CONVENZIONE in corso ..."));
        s.apriTotaliDatiComplessivi();
        if (!s.rsStampa->eof()) StampaDatiComplessivi(s);
        s.rsStampa.reset();
        s.chiudiTotali();
        AggiornaAvanzamento(s, 100);
        if (singola) return Esito::AllaFine;
        pausa();
        if (kl::rawCommandLine() == QLatin1String("DEBUG") &&
            kl::MsgBox(QStringLiteral("Vuoi stampare solo Intestazione e Sezioni 1?"), kl::vbYesNo, QString()) ==
                kl::Answer::Yes)
            return Esito::Esci;
        return Esito::Prosegui;
    }

    Esito sez2() {
        AggiornaAvanzamento(s, 0);
        ImpostaStatoStampa(s, QStringLiteral("Stampa SEZ.2 in corso ..."));
        s.rsStampa = r1rows::sez2();
        if (s.rsStampa->eof()) {
            s.rsStampa.reset();
            if (singola)
                return sezioneVuota(QStringLiteral("Non è ancora stata gestita la sez2 da rendiconto"),
                                    QStringLiteral("Stampa Sez.2"));
            // A whole print goes through the section all the same: without
            // its row there is no text, and an empty text has no page.
            return chiudiSezione();
        }
        StampaSez2(s);
        s.rsStampa.reset();
        return chiudiSezione();
    }

    Esito sez34() {
        AggiornaAvanzamento(s, 0);
        ImpostaStatoStampa(s, QStringLiteral("Stampa SEZ.3-4 in corso ..."));
        StSezione3_4(s);
        return chiudiSezione();
    }

    Esito sez5A() {
        AggiornaAvanzamento(s, 0);
        ImpostaStatoStampa(s, QStringLiteral("Stampa SEZ. 5-A ELENCO ALLIEVI in corso ..."));
        s.apriElencoAllievi();
        if (s.rsStampa->eof()) {
            s.rsStampa.reset();
            return sezioneVuota(QStringLiteral("Nessun allievo è ancora stato associato a nessuna delle attività della "
                                               "pratica selezionata"),
                                QStringLiteral("Stampa Sez.5-A"));
        }
        StampaSez5AElencoAllievi(s);
        if (PraticaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_NumPratica)) StampaSez5ARiepilogoCommittenti(s);
        s.rsStampa.reset();
        return chiudiSezione();
    }

    Esito sez5B() {
        AggiornaAvanzamento(s, 0);
        ImpostaStatoStampa(s, QStringLiteral("Stampa della Sez. 5-B ELENCO DOCENTI in corso ..."));
        s.apriElencoDocenti();
        if (s.rsStampa->eof()) {
            s.rsStampa.reset();
            return sezioneVuota(QStringLiteral("Nessun docente è ancora stato associato a nessuna delle attività della "
                                               "pratica selezionata"),
                                QStringLiteral("Stampa Sez.5-B"));
        }
        StampaSez5BElencoDocenti(s);
        s.rsStampa.reset();
        return chiudiSezione();
    }

    Esito sez5C() {
        AggiornaAvanzamento(s, 0);
        ImpostaStatoStampa(s, QStringLiteral("Stampa della Sez. 5-C ATTIVITA' NON RENDICONTATE in corso ..."));
        s.apriAttivitaNonRendicontate();
        if (s.rsStampa->eof()) {
            s.rsStampa.reset();
            return sezioneVuota(QStringLiteral("Non sono presenti attività non rendicontate"),
                                QStringLiteral("Stampa Sez.5C"));
        }
        StampaSez5CAttivitaNonRendicontate(s);
        s.rsStampa.reset();
        AggiornaAvanzamento(s, 100);
        pausa();
        // The check lists follow even a single "NonRend" print.
        return Esito::Prosegui;
    }

    Esito checkList() {
        if (DirettivaConCheckList(g_CodDiret, g_AnnGest.toInt())) {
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

}  // namespace

void StampaModelloR1(StatoStampaR1P& stato) {
    stato.NumPagina = 1;
    if (g_SezioneDaStampare == QLatin1String("ContoEconomico")) return;
    DriverP(stato).esegui(passoIniziale(g_SezioneDaStampare));
}
