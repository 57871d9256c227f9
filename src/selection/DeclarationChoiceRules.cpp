#include "selection/DeclarationChoiceRules.h"

#include "calc/AggregatedCourses.h"
#include "calc/ParameterReductionRules.h"
#include "core/DirectivePredicates.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/ProjectEditionValues.h"
#include "core/ReportedActivityTypes.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "selection/ActivityList.h"
#include "selection/DeclarationPresence.h"
#include "selection/ProjectEmptyDeclaration.h"

namespace declaration_choice {

const QString kTitolo = QStringLiteral("Selezione Attività Formativa");
const QString kCrLf = QStringLiteral("\r\n");

bool rifiuta(const QString& testo, int icona = kl::vbInformation, const QString& titolo = kTitolo) {
    kl::MsgBox(testo, icona, titolo);
    return false;
}

// A data fault that leaves the activity's place in the dossier unknown.
bool rifiutaDatiMancanti(const QString& riga, const QString& mancante) {
    return rifiuta(QStringLiteral("L'attività \"") + riga + QStringLiteral("\" non indica ") + mancante +
                       QStringLiteral(": non è possibile gestirla. Scaricare di nuovo la pratica."),
                   kl::vbExclamation);
}

// The reference course of an intervention has its declaration: for the
// closing declaration any closing row, whatever its calendar year.
bool corsoRiferimentoDichiarato(qint32 IdCorsoPadre) {
    if (g_QuadrimestreNum == 99)
        return contaRighe(QStringLiteral("SELECT IdAttivita FROM Spese_Sostenute WHERE IdAttivita = %1 AND "
                                         "Quadrimestre = 99")
                              .arg(IdCorsoPadre)) > 0;
    return EsisteDichiarazionePeriodo(IdCorsoPadre);
}

}  // namespace declaration_choice

bool VerificaSceltaDichiarazione(qint32 IdAttivita, const QString& riga) {
    using namespace declaration_choice;
    const std::optional<qint16> parte2 = ParteAccorpamento(riga);
    if (!parte2) return rifiutaDatiMancanti(riga, QStringLiteral("il numero di accorpamento"));
    g_CorsoSelezParte2 = *parte2;
    g_IdAttivita = IdAttivita;

    const auto rs = snapshotLocale(QStringLiteral("SELECT TipoAttivita, IdCorsoPadre, IdCorsoPrincipale, "
                                                  "NumPraticaPadre FROM Corsi WHERE IdAttivita = %1")
                                       .arg(IdAttivita));
    // An activity with no row: 3021 from the first read.
    g_TipoAttivita = CampoInStringa(rs->field(QStringLiteral("TipoAttivita")), QStringLiteral("str"));
    const kl::Variant padre = rs->field(QStringLiteral("IdCorsoPadre"));
    const kl::Variant principale = rs->field(QStringLiteral("IdCorsoPrincipale"));
    const QString numPraticaPadre = CampoInStringa(rs->field(QStringLiteral("NumPraticaPadre")), QStringLiteral("str"));
    rs->close();
    const bool intervento = g_TipoAttivita == QLatin1String("I");
    if (intervento && padre.isNull())
        return rifiutaDatiMancanti(riga, QStringLiteral("il corso in cui si realizza l'integrazione"));
    if (g_CorsoSelezParte2 >= 1 && principale.isNull())
        return rifiutaDatiMancanti(riga, QStringLiteral("il suo corso principale"));
    g_IdCorsoPadre = intervento ? kl::CLng(padre) : -1;
    g_IdCorsoPrincipaleCorrente = g_CorsoSelezParte2 >= 1 ? kl::CLng(principale) : -1;

    if (!LeggiTipoAttRendiconto(g_TipoAttivita))
        return rifiuta(QStringLiteral("La direttiva ") + g_DescrDirettiva + QStringLiteral(" - ") + g_AnnGest +
                       QStringLiteral(" non prevede la gestione di questa sezione per questa tipologia di attività."));

    if (DirettivaL2OperazioniP()) {
        if (LeggiTipoAttivita(g_IdAttivita) == QLatin1String("P") && !TuttiCorsiConValAttPeriodo(g_IdAttivita))
            return rifiuta(QStringLiteral("L'attività selezionata è un Progetto sul quale esistono Edizioni non ancora "
                                          "gestite.") +
                               kCrLf +
                               QStringLiteral("Per poterla selezionare è necessario completare la compilazione di "
                                              "tutte le sue Edizioni."),
                           kl::vbInformation, QStringLiteral("Attività non ancora gestibile."));
    } else {
        if (g_IdCorsoPrincipaleCorrente != -1) {
            PreparaDichiarazioneProgetto(g_IdCorsoPrincipaleCorrente);
            if (!EsisteDichiarazionePeriodo(g_IdCorsoPrincipaleCorrente))
                return rifiuta(
                    QStringLiteral("E' stato selezionato un corso accorpato per il quale il corso principale "
                                   "non è stato ancora gestito in Dichiarazione Costi/Chiusura. ") +
                    kCrLf + QStringLiteral("Gestire prima il corso principale."));
        }
        if (g_IdCorsoPadre != -1 && !corsoRiferimentoDichiarato(g_IdCorsoPadre)) {
            const QString gestire =
                QStringLiteral("Gestire prima il corso in cui si realizza l'intervento, poi l'intervento stesso.");
            const QString intro = QStringLiteral(
                "E' stato selezionato un intervento handicap per il quale il corso di riferimento (quello in cui si "
                "realizza l'integrazione) non è stato ancora gestito in Dichiarazione Costi / Chiusura per il periodo "
                "selezionato");
            if (!numPraticaPadre.isEmpty())
                return rifiuta(intro + QStringLiteral(" . ") + kCrLf + gestire + kCrLf +
                               QStringLiteral("Attenzione: il corso non appartiene a questa pratica bensì alla ") +
                               numPraticaPadre + QStringLiteral("."));
            return rifiuta(intro + QStringLiteral(". ") + kCrLf + gestire);
        }
    }

    if (LeggiDecurtazioneParametro(g_IdAttivita)) {
        kl::MsgBox(
            QStringLiteral("ATTENZIONE: in riferimento alla nota regionale del 30/03/2006 relativa alle spese di "
                           "certificazione rendiconti, il totale approvato/maturato del corso risulta decurtato "
                           "a seguito della riduzione dei valori dei parametri di spesa approvati."));
        if (!LeggiRegoleDecurtParam(g_IdAttivita))
            kl::MsgBox(
                QStringLiteral("La decurtazione dei parametri è avvenuta con una versione precedente "
                               "dell'applicativo. E' necessario procedere ad un nuovo scarico della pratica dal "
                               "menù principale."));
    }
    return true;
}
