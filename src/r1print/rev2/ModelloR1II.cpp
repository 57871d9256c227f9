#include "r1print/rev2/ModelloR1II.h"

#include "r1print/rev2/DatiComplessiviII.h"
#include "r1print/rev2/DatiIntestazioneII.h"
#include "r1print/rev2/PaginaII.h"
#include "r1print/rev2/Sez1AttivitaII.h"
#include "r1print/rev2/Sez1InterventoII.h"
#include "r1print/rev2/Sez2II.h"
#include "r1print/rev2/Sez34II.h"
#include "r1print/rev2/Sez5II.h"
#include "r1print/rev2/StatoRendicontiII.h"
#include "r1print/rev2/TotaliDatiComplessiviII.h"

#include "r1print/current/R1SectionRows.h"
#include "r1print/kit/R1PagePrimitives.h"

#include "core/ClientCompanyPredicates.h"
#include "core/DirectiveStructureMessage.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <functional>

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
    Fine
};

enum class Esito { Prosegui, AllaFine, AllaSez2 };

class Driver {
public:
    Driver(R1PageState& stato, std::optional<qint32> attivitaScelta, PagineModelloR1II& pagine,
           const OpzioniModelloR1II& opzioni)
        : s(stato), scelta(attivitaScelta), pagine(pagine), opzioni(opzioni), singola(!g_SezioneDaStampare.isEmpty()) {}

    void esegui(Passo inizio) {
        for (int p = static_cast<int>(inizio); p < static_cast<int>(Passo::Fine); ++p) {
            const Esito esito = passo(static_cast<Passo>(p));
            if (esito == Esito::AllaFine) break;
            if (esito == Esito::AllaSez2) p = static_cast<int>(Passo::Sez2) - 1;
        }
        ImpostaStatoStampa(s, QStringLiteral("Stampa MOD. R/1 eseguita."));
        AggiornaAvanzamento(s, 0);
    }

private:
    R1PageState& s;
    const std::optional<qint32> scelta;
    PagineModelloR1II& pagine;
    const OpzioniModelloR1II& opzioni;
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
        case Passo::Fine: break;
        }
        return Esito::AllaFine;
    }

    void cornice(const QString& testo) {
        AggiornaAvanzamento(s, 0);
        ImpostaStatoStampa(s, testo);
    }

    Esito chiudiSezione() {
        AggiornaAvanzamento(s, 100);
        if (singola) return Esito::AllaFine;
        Attendi(1, kAttesaII);
        return Esito::Prosegui;
    }

    Esito sezioneVuota(const QString& messaggio, const QString& titolo) {
        s.rsStampa.reset();
        if (!singola) return Esito::Prosegui;
        kl::MsgBox(messaggio, kl::vbInformation, titolo);
        return Esito::AllaFine;
    }

    // Every row of RsSezione through a page, the bar following the 0-based
    // position of the row; then RsSezione is closed.
    void stampaRighe(const std::function<void()>& pagina) {
        kl::Recordset& rs = *s.rsStampa;
        rs.moveLast();
        const int righe = rs.recordCount();
        rs.moveFirst();
        for (int posizione = 0; !rs.eof(); ++posizione) {
            AggiornaAvanzamento(s, posizione * 100 / righe);
            pagina();
            rs.moveNext();
        }
        s.rsStampa.reset();
    }

    static void controllaStruttura() {
        if (g_StrutturaProgetto != QLatin1String("S") && g_StrutturaProgetto != QLatin1String("N"))
            strutturaDirettivaNonGestita();
    }

    Esito frontespizio() {
        cornice(QStringLiteral("Stampa FRONTESPIZIO in corso ..."));
        pagine.StampaFrontespizio();
        AggiornaAvanzamento(s, 100);
        Attendi(1, kAttesaII);
        return singola ? Esito::AllaFine : Esito::Prosegui;
    }

    Esito sez1Attivita() {
        cornice(g_Autocertificato == QLatin1String("S")
                    ? QStringLiteral("Stampa SEZ.1 CONSUNTIVO/RICONOSCIUTO ATT.FORM. in corso ...")
                    : QStringLiteral("Stampa SEZ.1 CONSUNTIVO ATTIVITA' FORM. in corso ..."));
        controllaStruttura();
        const bool progetti = g_StrutturaProgetto == QLatin1String("S");
        const QString tipo = progetti ? QStringLiteral("P") : QStringLiteral("C");
        if (!scelta) {
            s.rsStampa = r1rows::sez1Attivita(tipo);
        } else if (!progetti) {
            s.rsStampa = r1rows::sez1AttivitaScelta(tipo, QStringLiteral("IdAttivita"), *scelta);
        } else {
            // A chosen activity without a principal course (Null, or a
            // failed lookup already reported) has no project to print.
            const kl::Variant principale = RecuperaIdCorsoPrincipale(QString::number(*scelta));
            if (principale.isNull() || principale.isEmpty())
                s.rsStampa.reset();
            else
                s.rsStampa =
                    r1rows::sez1AttivitaScelta(tipo, QStringLiteral("IdCorsoPrincipale"), kl::CLng(principale));
        }
        if (!s.rsStampa || s.rsStampa->eof()) {
            const Esito esito = sezioneVuota(opzioni.sez1Vuota, QStringLiteral("Stampa Sez.1"));
            if (esito == Esito::AllaFine) return esito;
            if (opzioni.sez1VuotaPassaAllaSez2) return Esito::AllaSez2;
        } else {
            stampaRighe([this] { pagine.StampaSez1Attivita(); });
        }
        AggiornaAvanzamento(s, 100);
        Attendi(1, kAttesaII);
        return Esito::Prosegui;
    }

    Esito sez1Interventi() {
        cornice(g_Autocertificato == QLatin1String("S")
                    ? QStringLiteral("Stampa SEZ.1 CONSUNTIVO/RICONOSCIUTO INT.HAND. in corso ...")
                    : QStringLiteral("Stampa SEZ.1 CONSUNTIVO INTERVENTI HAND. in corso ..."));
        s.rsStampa = r1rows::sez1Interventi();
        if (!s.rsStampa->eof())
            stampaRighe([this] { pagine.StampaSez1Intervento(); });
        else
            s.rsStampa.reset();
        AggiornaAvanzamento(s, 100);
        Attendi(1, kAttesaII);
        return Esito::Prosegui;
    }

    Esito datiComplessivi() {
        cornice(QStringLiteral("Stampa DATI COMPLESSIVI CONVENZIONE in corso ..."));
        pagine.ApriTotaliDatiComplessivi();
        if (!s.rsStampa->eof()) pagine.StampaDatiComplessivi();
        pagine.ChiudiTotaliDatiComplessivi();
        return chiudiSezione();
    }

    Esito sez2() {
        cornice(QStringLiteral("Stampa SEZ.2 in corso ..."));
        s.rsStampa = r1rows::sez2();
        if (s.rsStampa->eof())
            return sezioneVuota(QStringLiteral("Non è ancora stata gestita la sez2 da rendiconto"),
                                QStringLiteral("Stampa Sez.2"));
        pagine.StampaSez2();
        s.rsStampa.reset();
        return chiudiSezione();
    }

    Esito sez34() {
        cornice(QStringLiteral("Stampa SEZ.3-4 in corso ..."));
        pagine.StSezione3_4();
        return chiudiSezione();
    }

    Esito sez5A() {
        cornice(QStringLiteral("Stampa SEZ. 5-A ELENCO ALLIEVI in corso ..."));
        s.rsStampa = scelta ? r1rows::sez5AAttivita(*scelta) : r1rows::sez5A();
        g_ContatoreStampaR1 = 1;
        if (s.rsStampa->eof())
            return sezioneVuota(QStringLiteral("Nessun allievo è ancora stato associato a nessuna delle attività della "
                                               "pratica selezionata"),
                                QStringLiteral("Stampa Sez.5-A"));
        pagine.StampaElencoAllievi();
        s.rsStampa.reset();
        if (PraticaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_NumPratica))
            pagine.StampaRiepilogoCommittenti();
        return chiudiSezione();
    }

    Esito sez5B() {
        cornice(QStringLiteral("Stampa della Sez. 5-B ELENCO DOCENTI in corso ..."));
        s.rsStampa = scelta ? r1rows::sez5BAttivita(*scelta) : r1rows::sez5B();
        g_ContatoreStampaR1 = 1;
        if (s.rsStampa->eof())
            return sezioneVuota(QStringLiteral("Nessun docente è ancora stato associato a nessuna delle attività della "
                                               "pratica selezionata"),
                                QStringLiteral("Stampa Sez.5-B"));
        pagine.StampaElencoDocenti();
        s.rsStampa.reset();
        return chiudiSezione();
    }

    Esito sez5C() {
        cornice(QStringLiteral("Stampa della Sez. 5-C ATTIVITA' NON RENDICONTATE in corso ..."));
        controllaStruttura();
        s.rsStampa = r1rows::sez5C();
        if (s.rsStampa->eof())
            return sezioneVuota(QStringLiteral("Non sono presenti attività non rendicontate"),
                                QStringLiteral("Stampa Sez.5C"));
        pagine.StampaAttivitaNonRendicontate();
        s.rsStampa.reset();
        AggiornaAvanzamento(s, 100);
        Attendi(1, kAttesaII);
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

// The M-layout form's pages.
class PagineII : public PagineModelloR1II {
public:
    explicit PagineII(StatoRendicontiII& stato) : s(stato) {}
    void StampaFrontespizio() override { ::StampaFrontespizio(s); }
    void StampaSez1Attivita() override { ::StampaSez1Attivita(s); }
    void StampaSez1Intervento() override { ::StampaSez1Intervento(s); }
    void ApriTotaliDatiComplessivi() override { ::ApriTotaliDatiComplessivi(s); }
    void StampaDatiComplessivi() override { ::StampaDatiComplessivi(s); }
    void ChiudiTotaliDatiComplessivi() override { ::ChiudiTotaliDatiComplessivi(s); }
    void StampaSez2() override { ::StampaSez2(s); }
    void StSezione3_4() override { ::StSezione3_4(s); }
    void StampaElencoAllievi() override { StampaElencoAllieviSez5A(s, 0); }
    void StampaRiepilogoCommittenti() override { StampaRiepilogoCommittentiSez5A(s, 0); }
    void StampaElencoDocenti() override { StampaSez5BDocenti(s, 0); }
    void StampaAttivitaNonRendicontate() override { StampaSez5CAttivitaNonRendicontate(s); }

private:
    StatoRendicontiII& s;
};

}  // namespace

void EseguiModelloR1II(R1PageState& stato, std::optional<qint32> attivitaScelta, PagineModelloR1II& pagine,
                       const OpzioniModelloR1II& opzioni) {
    stato.NumPagina = 1;
    Driver(stato, attivitaScelta, pagine, opzioni).esegui(passoIniziale(g_SezioneDaStampare));
}

void StampaModelloR1(StatoRendicontiII& stato) {
    PagineII pagine(stato);
    EseguiModelloR1II(stato, stato.AttivitaScelta, pagine,
                      {.sez1Vuota = QStringLiteral("Nessuna attività rendicontata in Sez.1 - Dati Di Consuntivo")});
}
