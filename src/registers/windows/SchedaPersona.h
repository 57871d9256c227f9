#pragma once

#include "registers/CodiceFiscale.h"
#include "registers/SchedaAllievo.h"
#include "registers/windows/SchedaRegistro.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The card of a register of people keyed by the Italian tax code (trainees,
// teachers): the personal data both cards show in boxes of the same names
// (tax code and the computed one, names, sex, birth date and place,
// residence, street, telephone), their loading, blanking and key filters,
// the lock of a person on a course, the four place buttons, the computed
// tax code kept up to date, the checks and the comparison of the typed
// code with the computed one before a store. Each card adds its own boxes.
class SchedaPersona : public SchedaRegistro {
    Q_OBJECT
protected:
    explicit SchedaPersona(QWidget* parent = nullptr);

    // Called by the card's constructor once its controls exist and the
    // register's options are set: finds the shared boxes by name and wires
    // them. `tabella` is the register's table, for the duplicate check.
    void collegaPersona(const QString& tabella);

    // The shared boxes as the checks and the store read them.
    DatiSchedaAllievo DatiPersona() const;
    // The shared boxes from the current row, with the lock of a person on a
    // course (personal data and birth frames disabled).
    void CaricaPersona();
    void PulisciPersona(bool nuovo);
    // The checks of the shared data with the card's rules, then the
    // comparison of the typed code with the computed one.
    bool VerificaPersona(const DatiSchedaAllievo& dati, const RegoleSchedaPersona& regole);
    // Writes the tax-code columns by the comparison's outcome, then empties it.
    void ScriviCodFiscale(const DatiSchedaAllievo& dati);
    // A failed check: its message, the focus on its control, its page.
    void mostraErrore(const ErroreSchedaAllievo& errore);

    QString CodFiscaleScheda() const override;
    void FuocoInserimento() override;

private:
    void AggiornaCodFiscaleCalcolato();
    bool VerificaCodFiscaleDuplicato();
    void impostaComuneRes(const QString& codice);
    void cmdComuNasc_Click();
    void CmdEsteroNasc_Click();
    void cmdComuRes_Click();
    void CmdStatoEstRes_Click();

    QString tabella_;
    CostruzioneCodFiscale costruzione_;
    QGroupBox *Frame2_ = nullptr, *Frame3_ = nullptr, *Frame4_ = nullptr, *Frame5_ = nullptr;
    QLabel *lblBloccato_ = nullptr, *lblCodStud_ = nullptr;
    QLineEdit *txtCodFiscale_ = nullptr, *txtCodFisCalc_ = nullptr, *txtCognome_ = nullptr, *txtNome_ = nullptr;
    QRadioButton *optM_ = nullptr, *optF_ = nullptr;
    QLineEdit *txtDataNascGG_ = nullptr, *txtDataNascMM_ = nullptr, *txtDataNascAA_ = nullptr;
    QLabel *lblComNascDes_ = nullptr, *lblCodComuneNasc_ = nullptr, *lblProvNasc_ = nullptr;
    QLabel *LblEsteroNascDes_ = nullptr, *LblEsteroCod_ = nullptr, *Label13_ = nullptr;
    QLineEdit* txtCittaEsteroNasc_ = nullptr;
    QLabel *lblComResDes_ = nullptr, *lblCodComuneRes_ = nullptr, *lblProvRes_ = nullptr;
    QLabel *LblStatoEsteroRes_ = nullptr, *LblCodEsteroRes_ = nullptr, *Label31_ = nullptr;
    QLineEdit *txtCapRes_ = nullptr, *txtCittaEsteroRes_ = nullptr, *txtIndirRes_ = nullptr, *txtTelRes_ = nullptr;
    // The trainee card's telephone prefix; none on the teacher card.
    QLineEdit* txtPrefRes_ = nullptr;
    QTabWidget* SSTab1_ = nullptr;
};
