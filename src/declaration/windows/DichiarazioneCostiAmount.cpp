// The declaration window's amount boxes (lire and euro kept paired) and the
// amount from the receipts database.

#include "declaration/windows/DichiarazioneCosti.h"

#include "ui_DichiarazioneCosti.h"

#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/ReceiptsConnection.h"
#include "core/ReceiptsPathWindow.h"
#include "core/windows/AmountTyping.h"
#include "declaration/DeclaredAmount.h"
#include "declaration/windows/TrackedField.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ConnectionScope.h"

namespace {

const QString kFormatoLire = QStringLiteral("###,###,###,##0");
const QString kFormatoEuro = QStringLiteral("###,##0.00");

// The number a box holds, 0 when its text is not one.
double numero(const QString& testo) {
    const kl::Variant valore(testo);
    return kl::IsNumeric(valore) ? kl::CDbl(valore) : 0;
}

// Re-entrancy guard: formatting a box writes it again.
class Formattazione {
public:
    explicit Formattazione(bool& attiva) : attiva_(attiva) { attiva_ = true; }
    ~Formattazione() { attiva_ = false; }

private:
    bool& attiva_;
};

}  // namespace

void DichiarazioneCosti::impostaModificabilitaImporti(bool obbligoGiustificativi) {
    ui->txtSpeseSostenute->setReadOnly(g_Valuta != QLatin1String("LIRE"));
    ui->txtSpeseSostenuteE->setReadOnly(obbligoGiustificativi || g_Valuta != QLatin1String("EURO"));
}

void DichiarazioneCosti::txtSpeseSostenute_Change() {
    if (formattando_) return;
    {
        Formattazione f(formattando_);
        FormattaImportoDigitato(ui->txtSpeseSostenute, kFormatoLire);
    }
    segnaModifica(*lire_);
    if (g_Valuta != QLatin1String("LIRE")) return;
    Formattazione f(formattando_);
    ui->txtSpeseSostenuteE->setText(kl::CStr(kl::Variant(numero(ui->txtSpeseSostenute->text()) / kLirePerEuro)));
    FormattaImportoDigitato(ui->txtSpeseSostenuteE, kFormatoEuro);
}

void DichiarazioneCosti::txtSpeseSostenuteE_Change() {
    if (formattando_) return;
    segnaModifica(*euro_);
    if (g_Valuta != QLatin1String("EURO")) return;
    // The lire box formats itself through its own change handler.
    ui->txtSpeseSostenute->setText(kl::CStr(kl::Variant(numero(ui->txtSpeseSostenuteE->text()) * kLirePerEuro)));
    FormattaImportoDigitato(ui->txtSpeseSostenute, kFormatoLire);
}

void DichiarazioneCosti::txtSpeseSostenuteE_LostFocus() {
    Formattazione f(formattando_);
    FormattaImportoDigitato(ui->txtSpeseSostenuteE, kFormatoEuro);
}

double DichiarazioneCosti::CalcolaImportoVX7310(qint32 IdAttivita) {
    using dichiarazione::AmbitoImporto;
    const AmbitoImporto ambito = dichiarazione::AmbitoImportoVX7310(g_TipologiaCorso, g_StrutturaProgetto);
    if (ambito == AmbitoImporto::NonCalcolabile) {
        kl::MsgBox(QStringLiteral("Calcolo non eseguibile su questa tipologia di attività"), kl::vbInformation);
        return 0;
    }
    if (ambito == AmbitoImporto::Accorpato) {
        ui->txtSpeseSostenuteE->setText(QStringLiteral("0,00"));
        return 0;
    }
    return dichiarazione::SommaImportoVX7310(IdAttivita, ambito);
}

void DichiarazioneCosti::cmdCalcola_Click() {
    try {
        // Closed however the command ends, a refusal or an error included:
        // left open it would keep another workstation's exclusive opening
        // out.
        const ConnessioneVX7310Scope collegamento(QStringLiteral("MULTIUTENZA"));
        if (!dichiarazione::PraticaPresenteVX7310(g_NumPratica))
            throw kl::AppError(3021,
                               QStringLiteral("Pratica ") + g_NumPratica +
                                   QStringLiteral(" assente dalla base dati di VX7310"),
                               QStringLiteral("cmdCalcola_Click"));
        if (EsistePeriodoSuccessivoTrasmessoCalcolo()) return;
        const double importo = CalcolaImportoVX7310(g_IdAttivita);
        ui->txtSpeseSostenuteE->setText(kl::Format(kl::Variant(importo), kFormatoEuro));
        kl::MsgBox(QStringLiteral("Ricalcolo effettuato."), kl::vbInformation,
                   QStringLiteral("Calcolo in base ai dati di VX7310"));
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("DichiarazioneCosti.cmdCalcola_Click"));
        kl::MsgBox(
            QStringLiteral("Errore durante la connessione alla base dati di VX7310\r\nVerificare la posizione "
                           "del file TenutaDocum.mdb"));
        g_Provenienza = QStringLiteral("DICHIARAZIONECOSTI");
        MostraFinestraPercorsoVX7310();
    }
}
