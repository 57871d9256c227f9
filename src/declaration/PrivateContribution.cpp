#include "declaration/PrivateContribution.h"

#include "calc/MacroItemMaturati.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/FieldProcedures.h"
#include "core/LocalReads.h"
#include "core/RecordQueries.h"
#include "declaration/DeclarationLookups.h"
#include "declaration/DeclarationWorkCopies.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/RunMode.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <algorithm>

namespace dichiarazione {

namespace {

const QString kParametriNonCoerenti = QStringLiteral("Parametri di calcolo della spesa privata non coerenti");

bool modoDebug() { return g_ModoEsecuzione == QLatin1String("DEBUG"); }

struct Approvata {
    double allieviValore = 0;
    double totEuro = 0;
};

// The activity's approved row of the item (the lowest stage first); empty
// amounts count 0.
std::optional<Approvata> approvata(int gruppo, int spesa) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT Allievi_Valore, TotEuro FROM Corsi_Spese_Approvate WHERE "
                                                  "IdAttivita = %1 AND Cod_Gruppo = %2 AND Cod_Spesa = %3 ORDER BY "
                                                  "StatoAvanzamentoSpesa")
                                       .arg(g_IdAttivita)
                                       .arg(gruppo)
                                       .arg(spesa));
    if (rs->eof()) return std::nullopt;
    Approvata a{CampoInNumero(rs->field(u"Allievi_Valore")), CampoInNumero(rs->field(u"TotEuro"))};
    rs->close();
    return a;
}

int codiceAttivita() {
    const auto rs = snapshotLocale(QStringLiteral("SELECT ConteggioContrPrivato FROM Corsi WHERE IdAttivita = ") +
                                   QString::number(g_IdAttivita));
    const int codice = rs->eof() ? 0 : static_cast<int>(CampoInNumero(rs->field(0)));
    rs->close();
    return codice;
}

void codice14Su17_1() {
    kl::MsgBox(QStringLiteral("Il codice conteggio del contributo privato (14) non è appropriato per la spesa 17-1. "
                              "\r\nè possibile provare ad aggiornare la pratica riscaricandola dal menù principale."
                              "\r\nSe il problema persiste contattare l'assistenza tecnica riportando questo "
                              "messaggio."),
               kl::vbInformation, kParametriNonCoerenti);
    kl::MsgBox(QStringLiteral("E' necessario terminare l'esecuzione del programma."), kl::vbOKOnly);
    kl::EndProgram();
}

void divisoreNullo(int gruppo, int spesa, const QString& cosa) {
    kl::MsgBox(QStringLiteral("Non è possibile calcolare l'importo privato rideterminato dell'attività %1 per la "
                              "spesa %2-%3: %4 è 0.\r\nVerificare i dati approvati della pratica.")
                   .arg(g_IdAttivita)
                   .arg(gruppo)
                   .arg(spesa)
                   .arg(cosa),
               kl::vbExclamation, kParametriNonCoerenti);
}

}  // namespace

// One rule for every window that asks: the calculation layer's, with its
// write of cost group 10.
bool AttivitaConContributoPrivato() { return AttivitaConFontiPrivate(g_IdAttivita); }

std::optional<double> CalcolaContributoPrivatoDichiarazione(const MaturatoPeriodoFinestra& maturato) {
    const auto righe = snapshotLocale(
        QStringLiteral("SELECT P.Val_Att, P.Ore, P.Cod_Gruppo, P.Cod_Spesa FROM Val_Att_e_Ore_Provvi AS P INNER JOIN "
                       "Centri_di_Costo AS C ON P.Cod_Gruppo = C.Cod_Gruppo WHERE C.Concorre_Fonti = 'S' AND "
                       "P.IdAttivita = %1 ORDER BY P.Cod_Gruppo, P.Cod_Spesa")
            .arg(g_IdAttivita));
    const int codiceProprio = codiceAttivita();
    double totale = 0;
    for (; !righe->eof(); righe->moveNext()) {
        const kl::Variant valAtt = righe->field(u"Val_Att");
        const qint16 valore = valAtt.isNull() ? 0 : kl::CInt(valAtt);
        const int gruppo = kl::CLng(righe->field(u"Cod_Gruppo"));
        const int spesa = kl::CLng(righe->field(u"Cod_Spesa"));
        int codice = gruppo == 17 && (spesa == 3 || spesa == 4) ? 14 : codiceProprio;
        if (gruppo == 17 && spesa == 1 && codice == 14) {
            if (!modoDebug()) codice14Su17_1();
            codice = 15;
        }
        if (codice != 14 && codice != 15 && codice != 99) continue;
        if (codice == 14 && valore == 0) continue;
        const std::optional<Approvata> a = approvata(gruppo, spesa);
        if (!a) continue;
        if (codice == 14) {
            double allieviValore = a->allieviValore;
            if (allieviValore == 0 && modoDebug()) {
                kl::MsgBox(QStringLiteral("Allievi_Valore approvato 0 per la spesa %1-%2: uso il valore dichiarato.")
                               .arg(gruppo)
                               .arg(spesa),
                           kl::vbInformation, QStringLiteral("DEBUG"));
                allieviValore = valore;
            }
            if (allieviValore == 0) {
                divisoreNullo(gruppo, spesa, QStringLiteral("il valore allievi approvato"));
                return std::nullopt;
            }
            totale += kl::roundHalfEven(valore / allieviValore * a->totEuro, 2);
        } else if (codice == 15) {
            if (DichiarazionePresente()) maturato.ricalcola();
            const QString testo = maturato.totaleEuro().trimmed();
            if (testo.isEmpty()) return 0.0;
            const double pubblico = SommaApprovatoSenzaFonti();
            if (pubblico == 0) {
                divisoreNullo(gruppo, spesa, QStringLiteral("il totale pubblico approvato"));
                return std::nullopt;
            }
            const double m = std::min(kl::CDbl(kl::Variant(testo)), pubblico);
            totale += kl::roundHalfEven(m / pubblico * a->totEuro, 2);
        } else {
            totale += a->totEuro;
        }
    }
    righe->close();
    return totale;
}

}  // namespace dichiarazione
