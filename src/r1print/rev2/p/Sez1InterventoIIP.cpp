#include "r1print/rev2/p/Sez1InterventoIIP.h"

#include "r1print/rev2/p/Sez1AttivitaIIP.h"
#include "r1print/rev2/p/StatoStampaIIP.h"

#include "r1print/p/Sez1InterventionPageP.h"

#include "r1print/current/Sez1PageFlow.h"

namespace {

// The intervention's table without the " II Revisione" column: the state
// describes it while the page prints its rows, and each set of titles and
// the sheet end put the whole table back for themselves. The state's own
// table again when the page ends, whichever way.
class CorpoSenzaColonnaII {
public:
    explicit CorpoSenzaColonnaII(StatoStampaIIP& stato)
        : stato_(stato), fine_(stato.FineTabellaSez1), colonna_(stato.ColonnaIIRevisioneSez1) {
        corpo();
    }
    ~CorpoSenzaColonnaII() { intera(); }
    CorpoSenzaColonnaII(const CorpoSenzaColonnaII&) = delete;
    CorpoSenzaColonnaII& operator=(const CorpoSenzaColonnaII&) = delete;

    template <typename F>
    void conTabellaIntera(F&& disegna) {
        intera();
        disegna();
        corpo();
    }

private:
    void corpo() {
        stato_.FineTabellaSez1 = 19.3;
        stato_.ColonnaIIRevisioneSez1 = false;
    }
    void intera() {
        stato_.FineTabellaSez1 = fine_;
        stato_.ColonnaIIRevisioneSez1 = colonna_;
    }

    StatoStampaIIP& stato_;
    double fine_;
    bool colonna_;
};

}  // namespace

void StampaSez1Intervento(StatoStampaIIP& stato) {
    CorpoSenzaColonnaII corpo(stato);
    OpzioniSez1InterventoP opzioni;
    opzioni.modello = [&stato, &corpo](ModelloSez1& m) {
        ModelloSez1IIP(stato, m);
        // The intervention's recognised expected value asks a Certificato
        // that is a text.
        m.valoreAttesoSeCertificatoNull = false;
        // The titles and the sheet end span the whole table.
        m.titoliColonne = [titoli = m.titoliColonne, &corpo](R1PageState& s, TitoliSez1 t) {
            corpo.conTabellaIntera([&] { titoli(s, t); });
        };
        m.titoliAllievi = [titoli = m.titoliAllievi, &corpo](R1PageState& s, double y) {
            corpo.conTabellaIntera([&] { titoli(s, y); });
        };
        m.fineFoglio = [fine = m.fineFoglio, &corpo](R1PageState& s) { corpo.conTabellaIntera([&] { fine(s); }); };
    };
    StampaSez1Intervento(static_cast<StatoStampaR1P&>(stato), opzioni);
}
