#pragma once

#include "platform/ui/widgets/Form.h"
#include "selection/windows/SelectorActivation.h"

#include <QList>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;

namespace Ui {
class SelCorso;
}

// "Selezione Attività Formativa": the activity of the working-context
// dossier whose periodic or closing expense declaration the operator is
// going to enter (help context 6100). It lists the dossier's activities
// (ElencoAttivitaDichiarazione, the IdAttivita of each line kept in
// IdAttivitaElenco), tells whether the chosen one is declared in the
// period, and once the whole dossier is declared shows the completion note
// and the dossier's public maturato. "Conferma" applies
// VerificaSceltaDichiarazione and opens the declaration window modally; the
// selector stays open under it and reopens it by itself when it asks to
// (g_RiapriConsuntivo). On closing, under a project-structured directive,
// the empty declarations of projects none of whose merged courses was
// declared are removed (PulisciDichiarazioniProgettiNonGestiti).
//
// Activation steps (the working context on the first one, the completion
// note, the totals while g_PrimaAttivazioneSelCorso is set, the reopening)
// run when the window is shown and after each modal window it opened has
// closed (SelectorActivation).
//
// Other windows read the chosen line of cmbCorsi() and rewrite the caption
// and colour of lblRendicontato().
class SelCorso : public kl::Form<SelCorso> {
    Q_OBJECT
public:
    SelCorso();
    ~SelCorso() override;

    // The windows of other subsystems that the selector opens modally:
    // the declaration window after a confirmed choice, the course in which a
    // handicap intervention takes place (g_IdCorsoPadre). Until one is set
    // the selector stops where it would open it.
    using Finestra = std::function<kl::Window&()>;
    static void impostaDichiarazioneCosti(Finestra finestra);
    static void impostaCorsoPadre(Finestra finestra);

    QComboBox* cmbCorsi() const;
    QLabel* lblRendicontato() const;
    // lblRendicontato tells whether the chosen activity is declared in the
    // period (green) or not yet (red). The selector speaks of the closing
    // declaration by its name; the declaration window, which writes the
    // line when it closes, says "DICHIARAZIONE COSTI ..." whatever the
    // period.
    enum class Parole { Selettore, Dichiarazione };
    void ScriviStatoDichiarazione(bool dichiarata, Parole parole = Parole::Selettore);
    // The IdAttivita of each list line (line 0, the empty one, holds 0).
    const QList<qint32>& IdAttivitaElenco() const { return idAttivitaElenco_; }

    // Rebuilds the list for the view "Dichiarazione Costi".
    void CaricaElencoCorsi(const QString& vista);
    // The public maturato of the period and of the year into their boxes
    // (the boxes keep their texts after an error, which is shown).
    void TotaleMaturatoQ();
    void TotaleMaturatoA();

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload(bool& cancel) override;

private:
    void passiAttivazione();
    void primaAttivazione();
    void mostraMaturati();
    void impostaIndiceElenco(int indice);
    void cmbCorsi_Click();
    void MostraStatoCorso();
    void CmdConfer_Click();
    void CmdSituazione_Click();
    void cmdCorsoPadre_Click();
    void optDichiarazioneCosti_Click();
    void avanzaProgresso();

    std::unique_ptr<Ui::SelCorso> ui;
    SelectorActivation attivazione;
    QList<qint32> idAttivitaElenco_;
};
