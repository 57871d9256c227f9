#include "calc/PrivateContribution.h"

#include "calc/BoundReads.h"
#include "calc/PrivateFundingReads.h"
#include "calc/PublicMaturato.h"
#include "calc/StoredAmounts.h"
#include "core/FieldProcedures.h"
#include "core/LocalReads.h"
#include "platform/base/AppError.h"
#include "platform/base/ToldError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbArithmetic.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

namespace private_contribution_detail {

QString numPrivato(qint64 valore) { return QString::number(valore); }

qint16 valoreDichiarato(const kl::Variant& valAtt) { return kl::CInt(kl::Variant(CampoInNumero(valAtt))); }

// The reads made once per activity keep one text with the activity bound,
// so that a dossier's run prepares each of them once.
std::unique_ptr<kl::Recordset> perAttivita(const QString& select, qint32 idAttivita) {
    return calc_bound_reads::snapshotLegato(QStringLiteral("PARAMETERS [pIdAttivita] Long; ") + select,
                                            calc_bound_reads::numeriLong({{"pIdAttivita", idAttivita}}));
}

int codiceConteggio(qint32 idAttivita) {
    const auto rs =
        perAttivita(QStringLiteral("SELECT ConteggioContrPrivato FROM Corsi WHERE IdAttivita = [pIdAttivita]"),
                    idAttivita);
    const kl::Variant codice = rs->field(QStringLiteral("ConteggioContrPrivato"));
    rs->close();
    return kl::CByte(codice);
}

double regola14(qint16 valore, const kl::Variant& allieviValore, const kl::Variant& totEuro) {
    const double quota = kl::divide(valore, kl::CInt(allieviValore));
    return arrotondaImporto(quota * kl::CDbl(totEuro));
}

double regola15(double pubblico, double totalePubblico, double totEuro) {
    return arrotondaImporto(kl::divide(pubblico, totalePubblico) * totEuro);
}

// The activity's funding row: its first approved row of a private group
// (Concorre_Fonti "S") by group, item and stage; none leaves the snapshot
// at its end.
std::unique_ptr<kl::Recordset> rigaFinanziamento(qint32 idAttivita) {
    return perAttivita(QStringLiteral("SELECT A.Allievi_Valore, A.TotEuro FROM Corsi_Spese_Approvate AS A INNER JOIN "
                                      "Centri_di_Costo AS CC ON A.Cod_Gruppo = CC.Cod_Gruppo WHERE CC.Concorre_Fonti = "
                                      "'S' AND A.IdAttivita = [pIdAttivita] ORDER BY A.Cod_Gruppo, A.Cod_Spesa, "
                                      "A.StatoAvanzamentoSpesa"),
                       idAttivita);
}

// The closing calculators; `pubblicoChiusura` gives the public maturato.
// With `fonti` ready for the activity its rows stand for the reads below.
double contrPrivatoChiusura(qint32 idAttivita, double (*pubblicoChiusura)(qint32), FontiPrivatePratica* fonti) {
    const bool lette = fonti && fonti->pronte(idAttivita);
    // Several private rows can be declared or approved: the first by key counts.
    qint16 valore = 0;
    if (lette) {
        if (const auto dichiarato = fonti->dichiarato(idAttivita)) valore = valoreDichiarato(*dichiarato);
    } else {
        const auto dichiarati =
            perAttivita(QStringLiteral(
                            "SELECT V.Val_Att FROM Val_Att_e_Ore_Provvi AS V INNER JOIN Centri_di_Costo AS CC ON "
                            "V.Cod_Gruppo = CC.Cod_Gruppo WHERE CC.Concorre_Fonti = 'S' AND V.IdAttivita = "
                            "[pIdAttivita] ORDER BY V.AnnoSolare, V.Quadrimestre, V.Cod_Gruppo, V.Cod_Spesa"),
                        idAttivita);
        valore = dichiarati->eof() ? 0 : valoreDichiarato(dichiarati->field(u"Val_Att"));
        dichiarati->close();
    }
    const int codice = lette ? kl::CByte(fonti->codiceConteggio(idAttivita)) : codiceConteggio(idAttivita);
    if (codice != 14 && codice != 15 && codice != 99) return 0;
    if (codice == 14 && valore == 0) return 0;
    // Without an approved private row the activity's own read is made, and
    // fails as it always has.
    const FontiPrivatePratica::Finanziamento approvato = [&] {
        if (const auto* letto = lette ? fonti->finanziamento(idAttivita) : nullptr) return *letto;
        const auto rs = rigaFinanziamento(idAttivita);
        return FontiPrivatePratica::Finanziamento{rs->field(u"Allievi_Valore"), rs->field(u"TotEuro")};
    }();
    if (codice == 14) return regola14(valore, approvato.allieviValore, approvato.totEuro);
    const double totEuro = kl::CDbl(approvato.totEuro);
    if (codice == 99) return totEuro;
    return regola15(pubblicoChiusura(idAttivita), TotaleApprovatoPubblico(idAttivita), totEuro);
}

// Item 17-1 under code 14: the rule that applies instead (15 in the "DEBUG"
// command line); otherwise the program ends.
int regolaVoce17_1() {
    kl::MsgBox(QStringLiteral("Per la spesa privata 17-1 il codice conteggio privato 14 è inappropriato."),
               kl::vbInformation, QStringLiteral("Verifica codice conteggio"));
    if (kl::rawCommandLine() == QLatin1String("DEBUG")) {
        kl::MsgBox(QStringLiteral("Per poter procedere forzo 'l_tipo_conteggio = 15'"));
        return 15;
    }
    kl::MsgBox(QStringLiteral("Non è possibile proseguire con l'utilizzo dell'applicativo."));
    kl::EndProgram();
}

}  // namespace private_contribution_detail

using namespace private_contribution_detail;

double CalcolaContributoPrivato(qint32 IdAttivita, int Quadrimestre, int AnnoSolare) {
    const auto righe = snapshotLocale(
        QStringLiteral("SELECT V.Cod_Gruppo, V.Cod_Spesa, V.Val_Att FROM Val_Att_e_Ore AS V INNER JOIN "
                       "Centri_di_Costo AS CC ON V.Cod_Gruppo = CC.Cod_Gruppo WHERE CC.Concorre_Fonti = 'S' AND "
                       "V.IdAttivita = ") +
        numPrivato(IdAttivita) + QStringLiteral(" AND V.Quadrimestre = ") + numPrivato(Quadrimestre) +
        QStringLiteral(" AND V.AnnoSolare = ") + numPrivato(AnnoSolare) +
        QStringLiteral(" ORDER BY V.Cod_Gruppo, V.Cod_Spesa"));
    double totale = 0;
    for (; !righe->eof(); righe->moveNext()) {
        const int codGruppo = kl::CLng(righe->field(u"Cod_Gruppo"));
        const int codSpesa = kl::CLng(righe->field(u"Cod_Spesa"));
        int regola = codiceConteggio(IdAttivita);
        if (codGruppo == 17 && (codSpesa == 3 || codSpesa == 4))
            regola = 14;
        else if (codGruppo == 17 && codSpesa == 1 && regola == 14)
            regola = regolaVoce17_1();
        if (regola != 14 && regola != 15 && regola != 99) continue;
        // The lowest stage of the item's approved rows counts.
        const auto approvato = snapshotLocale(
            QStringLiteral("SELECT Allievi_Valore, TotEuro FROM Corsi_Spese_Approvate WHERE IdAttivita = ") +
            numPrivato(IdAttivita) + QStringLiteral(" AND Cod_Gruppo = ") + numPrivato(codGruppo) +
            QStringLiteral(" AND Cod_Spesa = ") + numPrivato(codSpesa) +
            QStringLiteral(" ORDER BY StatoAvanzamentoSpesa"));
        // A declared item whose approval is no longer in the dossier (the
        // declaration came from the central archive, or the approval went
        // with a later download) cannot be valued by its approved amount.
        if (approvato->eof() && regola != 15)
            throw kl::AppError(3021,
                               QStringLiteral("La spesa privata %1-%2 dichiarata per l'attività %3 non ha una riga "
                                              "approvata: aggiornare la pratica riscaricandola dal menù principale.")
                                   .arg(codGruppo)
                                   .arg(codSpesa)
                                   .arg(IdAttivita),
                               QStringLiteral("CalcolaContributoPrivato"));
        if (regola == 14) {
            totale += regola14(valoreDichiarato(righe->field(u"Val_Att")), approvato->field(u"Allievi_Valore"),
                               approvato->field(u"TotEuro"));
        } else if (regola == 15) {
            const double totEuro = approvato->eof() ? 0 : kl::CDbl(approvato->field(u"TotEuro"));
            totale += regola15(CalcolaMaturatoPubblico(IdAttivita, AnnoSolare, Quadrimestre),
                               TotaleApprovatoPubblico(IdAttivita), totEuro);
        } else {
            totale += kl::CDbl(approvato->field(u"TotEuro"));
        }
        approvato->close();
    }
    righe->close();
    return totale;
}

double CalcolaContrPrivato(qint32 IdAttivita) {
    return contrPrivatoChiusura(IdAttivita, &CalcolaMaturatoPubblicoChiusura, nullptr);
}

double CalcolaContrPrivato580(qint32 IdAttivita, FontiPrivatePratica* fonti) {
    try {
        return contrPrivatoChiusura(IdAttivita, &CalcolaMaturatoPubblicoChiusura580, fonti);
    } catch (const kl::AppError& e) {
        // An item's failure has been told by the item, naming it.
        if (!kl::alreadyTold(e)) kl::MsgBox(e.numberAndDescription());
        throw;
    }
}

double CalcolaContrPrivatoRideterminato(qint32 IdAttivita, const QString& allieviRiconosciuti,
                                        const std::optional<double>& totalePubblico) {
    const auto voci =
        snapshotLocale(QStringLiteral("SELECT Cod_Spesa FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 17 AND "
                                      "IdAttivita = ") +
                       numPrivato(IdAttivita) + QStringLiteral(" ORDER BY Cod_Spesa, StatoAvanzamentoSpesa"));
    double totale = 0;
    for (; !voci->eof(); voci->moveNext()) {
        const int spesa = kl::CLng(voci->field(u"Cod_Spesa"));
        int regola = codiceConteggio(IdAttivita);
        if (spesa == 3 || spesa == 4) regola = 14;
        if (regola == 14 && spesa == 1) {
            if (kl::rawCommandLine() != QLatin1String("DEBUG")) {
                kl::MsgBox(QStringLiteral("Per l'attività selezionata il codice conteggio contributo privato è "
                                          "errato.\r\nNon è possibile proseguire nell'utilizzo dell'applicativo."),
                           kl::vbCritical, QStringLiteral("Parametri errati nel codice conteggio contributo privato."));
                kl::EndProgram();
            }
            regola = 15;
        }
        if (regola == 14) {
            const qint16 allievi = kl::CInt(kl::Variant(allieviRiconosciuti));
            if (allievi == 0) continue;
            const auto finanziamento = rigaFinanziamento(IdAttivita);
            totale += regola14(allievi, finanziamento->field(u"Allievi_Valore"), finanziamento->field(u"TotEuro"));
        } else if (regola == 15) {
            const auto finanziamento = rigaFinanziamento(IdAttivita);
            const double totEuro = kl::CDbl(finanziamento->field(u"TotEuro"));
            totale += regola15(totalePubblico.value_or(0), TotaleApprovatoPubblico(IdAttivita), totEuro);
        } else if (regola == 99) {
            totale += kl::CDbl(rigaFinanziamento(IdAttivita)->field(u"TotEuro"));
        }
    }
    voci->close();
    return totale;
}

bool LeggiConcorreFonti(int Cod_Gruppo) {
    return valoreS(primoValore(QStringLiteral("SELECT Concorre_Fonti FROM Centri_di_Costo WHERE Cod_Gruppo = ") +
                                   numPrivato(Cod_Gruppo),
                               QStringLiteral("Concorre_Fonti")));
}
