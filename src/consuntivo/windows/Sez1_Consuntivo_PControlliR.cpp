// "Conferma" at riconosciuto: what the auditor recognised checked against
// the budget, the saved consuntivo, the approved total and the reportable
// trainees, then the receipts database's rules (warnings only); and the
// course row's recognised fields saved.

#include "consuntivo/windows/Sez1EntryChecks.h"
#include "consuntivo/windows/Sez1_Consuntivo_P.h"

#include "ui_Sez1_Consuntivo_P.h"

#include "consuntivo/Sez1StatementCopies.h"
#include "consuntivo/Sez1PActivity.h"
#include "consuntivo/windows/Sez1ConsuntivoCommands.h"
#include "consuntivo/windows/Sez1PCourseFields.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DebugNotices.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ConnectionScope.h"
#include "receipts/DelegationPercentage.h"
#include "receipts/FlatRateCifChoice.h"
#include "receipts/FlatRateCifShares.h"
#include "receipts/CifChecks.h"
#include "receipts/RealisationPercentages.h"
#include "receipts/RiconosciutoChecks.h"

#include <QComboBox>

namespace sez1_p_controlli_r {

constexpr int kSchedaR = 2;

// A macro-item's amount that the comparison needs: missing is an error of
// the check, told with the macro-item.
double importoNecessario(const kl::Variant& valore, const QString& tabella, int gruppo, int spesa) {
    if (valore.isNull())
        throw kl::AppError(kl::err::InvalidUseOfNull,
                           QStringLiteral("Manca l'importo di %1 per la macrovoce %2.%3.")
                               .arg(tabella)
                               .arg(gruppo)
                               .arg(spesa),
                           QStringLiteral("ControllaDatiRiconosciutoP"));
    return kl::CDbl(valore);
}

std::unique_ptr<kl::Recordset> rigaMacrovoce(const QString& tabella, const QString& colonna, int gruppo, int spesa) {
    auto rs = snapshotLocale(QStringLiteral("SELECT ") + colonna + QStringLiteral(" FROM ") + tabella +
                             QStringLiteral(" WHERE IdAttivita = ") + QString::number(g_IdAttivita) +
                             QStringLiteral(" AND Cod_Gruppo_M = ") + QString::number(gruppo) +
                             QStringLiteral(" AND Cod_Spesa_M = ") + QString::number(spesa));
    if (rs->eof())
        throw kl::AppError(kl::dberr::NoCurrentRecord,
                           QStringLiteral("La macrovoce %1.%2 non ha una riga in %3.")
                               .arg(gruppo)
                               .arg(spesa)
                               .arg(tabella),
                           QStringLiteral("ControllaDatiRiconosciutoP"));
    return rs;
}

QString importoE(double valore) { return kl::Format(kl::Variant::fromDouble(valore), QStringLiteral("##,##0.00")); }

}  // namespace sez1_p_controlli_r

using namespace sez1_p_controlli_r;
using namespace sez1_p;

bool Sez1_Consuntivo_P::ControllaDatiRiconosciutoP() {
    if (ui->chkNonRendicontato->isChecked()) {
        if (!variabili().AttivitaAvviata) return true;
        if (const auto r = ControllaCausaleSoppressione(ui->cmbCausaleSoppr, ui->txtDataSopprGG, ui->txtDataSopprMM,
                                                        ui->txtDataSopprAA))
            return rifiuta(r->testo, r->fuoco, -1);
        return true;
    }
    if (!controlliRiconosciutoPerGruppo(int(GruppoTipologiaSez1P(g_TipologiaCorso)))) return false;
    const bool quote = VerificaQuoteParteRiconProvvi(g_IdAttivita);
    if (variabili().AllieviRendicontabili && !controllaAllieviRendicontabili()) return false;
    regoleRicevuteRiconosciuto();
    return quote;
}

bool Sez1_Consuntivo_P::controlliRiconosciutoPerGruppo(int g) {
    const GruppoSez1P gruppo = gruppoDi(g);
    if (gruppo == GruppoSez1P::Nessuno) return true;
    if (gruppo == GruppoSez1P::H &&
        contaRighe(QStringLiteral("SELECT IdAttivita FROM Riconosciuti WHERE IdAttivita = ") +
                   QString::number(g_IdCorsoPadre)) == 0)
        return rifiuta(righeMessaggio({QStringLiteral("Per poter certificare un intervento handicap non soppresso, "
                                                      "occorre che anche il corso in cui si realizza l'integrazione "
                                                      "risulti certificato non soppresso."),
                                       QStringLiteral("Uscire dall'attuale finestra, certificare non soppresso il "
                                                      "corso 'padre' dell'intervento, poi l'intervento stesso.")}),
                       ui->CmdAnnul, kSchedaR);
    if (gruppo != GruppoSez1P::H) {
        if (ui->txtTotOre_R->text().isEmpty())
            return rifiuta(QStringLiteral("Indicare la durata a RICONOSCIUTO dell'attività formativa"),
                           ui->txtOreTeoria_R, kSchedaR);
        if (!ui->txtTotOre_P->text().isEmpty() &&
            kl::CDbl(kl::Variant(ui->txtTotOre_R->text())) > kl::CDbl(kl::Variant(ui->txtTotOre_P->text())))
            return rifiuta(QStringLiteral("La durata a RICONOSCIUTO non può superare quella a PREVENTIVO."),
                           ui->txtTotOre_R, kSchedaR);
    }
    if (ui->txtAllTot_R->text().isEmpty())
        return rifiuta(QStringLiteral("Indicare il numero di allievi a RICONOSCIUTO"), ui->txtAllM_R, kSchedaR);
    if (gruppo == GruppoSez1P::H && kl::Val(ui->txtAllTot_R->text()) > 3)
        return rifiuta(QStringLiteral("Per un intervento handicap non è possibile indicare più di 3 allievi a "
                                      "consuntivo"),
                       ui->txtAllTot_R, kSchedaR);
    // Nothing approved gives no limit to compare with.
    if (!ui->txtTotAll_P->text().isEmpty() &&
        kl::CInt(kl::Variant(ui->txtAllTot_R->text())) > kl::CInt(kl::Variant(ui->txtTotAll_P->text())))
        return rifiuta(gruppo == GruppoSez1P::A
                           ? QStringLiteral("Il numero degli Allievi a RICONOSCIUTO non può quello a PREVENTIVO.")
                           : QStringLiteral("Il numero degli Allievi a RICONOSCIUTO non può superare quello a "
                                            "PREVENTIVO."),
                       ui->txtAllTot_R, kSchedaR);
    if (gruppo == GruppoSez1P::A) return true;
    if (g_RilevaAssunzioni == QLatin1String("S")) {
        if (g_CodDiret == 3) {
            if (ui->txtVA_R->text().isEmpty())
                return rifiuta(QStringLiteral("Numero di assunzioni non acquisito."), ui->CmdScaricaAssunzioni,
                               kSchedaR);
            const double allievi = kl::Val(ui->txtAllM_R->text()) + kl::Val(ui->txtAllF_R->text());
            const double assunti = kl::Val(ui->txtVA_R->text());
            if (gruppo == GruppoSez1P::P && assunti < allievi)
                return rifiuta(QStringLiteral("Il numero di Allievi Maschi + Femmine (") +
                                   kl::CStr(kl::Variant::fromDouble(allievi)) +
                                   QStringLiteral(") non puo' essere superiore al numero di allievi assunti (") +
                                   kl::CStr(kl::Variant::fromDouble(assunti)) + QStringLiteral(")."),
                               ui->txtAllM_R, kSchedaR);
        } else if (ui->txtVA_R->text().isEmpty()) {
            return rifiuta(QStringLiteral("Indicare il Valore Atteso a riconosciuto"), ui->txtVA_R, kSchedaR);
        }
    }
    if (TotaliSpesaMancanti(QStringLiteral("Riconosciuti_Provvi"), g_IdAttivita))
        return rifiuta(QStringLiteral("Uno o più Totali di Spesa non sono stati indicati nella sezione 'Spese' a "
                                      "RICONOSCIUTO."),
                       ui->cmdIns_R, kSchedaR);
    const bool principale = gruppo == GruppoSez1P::P;
    if (!controllaMacrovociRiconosciute(principale, !principale)) return false;
    if (!principale || AttivitaGestisceCommittenti(g_CodDiret, kl::CInt(kl::Variant(g_AnnGest)), g_IdAttivita))
        return controllaTotaleApprovatoRiconosciuto();
    return true;
}

// Each macro-item recognised at most the smaller of its budget and its
// saved consuntivo; a principal course's private spending may exceed it.
bool Sez1_Consuntivo_P::controllaMacrovociRiconosciute(bool speseprivateAmmesse, bool senza17) {
    auto maturati =
        snapshotLocale(QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa FROM TblMaturati WHERE "
                                      "IdAttivita = ") +
                       QString::number(g_IdAttivita) +
                       (senza17 ? QStringLiteral(" AND NOT (Cod_Gruppo_M = 17 AND Cod_Spesa_M = 0)") : QString()));
    for (; !maturati->eof(); maturati->moveNext()) {
        const int gruppo = int(kl::CLng(maturati->field(u"Cod_Gruppo_M")));
        const int spesa = int(kl::CLng(maturati->field(u"Cod_Spesa_M")));
        const double consuntivo = importoNecessario(rigaMacrovoce(QStringLiteral("Consuntivi"),
                                                                  QStringLiteral("Totale_Spesa_Euro"), gruppo, spesa)
                                                        ->field(0),
                                                    QStringLiteral("Consuntivi"), gruppo, spesa);
        const kl::Variant preventivo = maturati->field(u"Tot_Spesa");
        const double limite =
            !preventivo.isNull() && kl::CDbl(preventivo) < consuntivo ? kl::CDbl(preventivo) : consuntivo;
        const kl::Variant riconosciuto =
            rigaMacrovoce(QStringLiteral("Riconosciuti_Provvi"), QStringLiteral("Totale_Spesa_Euro"), gruppo, spesa)
                ->field(0);
        if (riconosciuto.isNull() || !(kl::CDbl(riconosciuto) > limite)) continue;
        if (speseprivateAmmesse &&
            contaRighe(QStringLiteral("SELECT M.Cod_Gruppo_M FROM CdC_Ms AS M INNER JOIN Centri_di_Costo AS C ON "
                                      "M.Cod_Gruppo = C.Cod_Gruppo WHERE C.Concorre_Fonti = 'S' AND M.CodDiret = ") +
                       QString::number(g_CodDiret) + QStringLiteral(" AND M.AnnGest = ") + sqlTesto(g_AnnGest) +
                       QStringLiteral(" AND M.Cod_Gruppo_M = ") + QString::number(gruppo)) > 0) {
            MsgDebug(QStringLiteral("Accetto il valore superiore perchè si tratta di una spesa privata."));
            continue;
        }
        return rifiuta(QStringLiteral("Il totale riconosciuto sulla macrovoce %1.%2 non può superare il minore tra gli "
                                      "importi a PREVENTIVO e a CONSUNTIVO per la stessa macrovoce (E.")
                               .arg(gruppo)
                               .arg(spesa) +
                           importoE(limite) + QStringLiteral(")."),
                       ui->cmdIns_R, kSchedaR);
    }
    return true;
}

bool Sez1_Consuntivo_P::controllaTotaleApprovatoRiconosciuto() {
    const kl::Variant somma = primoValoreONull(
        QStringLiteral("SELECT Sum(A.TotEuro) FROM Corsi_Spese_Approvate AS A INNER JOIN Centri_di_Costo AS C ON "
                       "A.Cod_Gruppo = C.Cod_Gruppo WHERE A.StatoAvanzamentoSpesa = 18 AND C.Concorre_Calcolo = 'S' "
                       "AND A.IdAttivita = ") +
        QString::number(g_IdAttivita));
    const double approvato = somma.isNull() ? 0 : kl::roundHalfEven(kl::CDbl(somma), 2);
    if (kl::CDbl(kl::Variant(ui->lblTot_E_R->text())) > approvato)
        return rifiuta(QStringLiteral("Il totale delle spese a riconosciuto non può superare il totale delle spese "
                                      "approvate (E.") +
                           importoE(approvato) + QStringLiteral(")."),
                       ui->cmdIns_R, kSchedaR);
    return true;
}

bool Sez1_Consuntivo_P::controllaAllieviRendicontabili() {
    const QString rendicontabili = ui->txtAllRendicontabili->text();
    if (rendicontabili.isEmpty() || rendicontabili == QLatin1String("0"))
        return rifiuta(QStringLiteral("Occorre indicare il numero di allievi rendicontabili"), ui->txtAllRendicontabili,
                       kSchedaR);
    const qint16 n = kl::CInt(kl::Variant(ui->txtAllTot_R->text()));
    const qint16 p =
        kl::CInt(kl::Variant(ui->txtTotAll_P->text().isEmpty() ? QStringLiteral("0") : ui->txtTotAll_P->text()));
    const qint16 k = kl::CInt(kl::Variant(rendicontabili));
    if (n < p && k != n)
        return rifiuta(QStringLiteral("Il numero di allievi Riconosciuti (") + ui->txtAllTot_R->text() +
                           QStringLiteral(") è inferiore al numero di allievi a preventivo (") +
                           ui->txtTotAll_P->text() +
                           QStringLiteral("), \r\nin questo caso il numero di allievi rendicontabili deve coincidere "
                                          "con il numero di allievi riconosciuti."),
                       ui->txtAllRendicontabili, kSchedaR, QStringLiteral("Numero Allievi rendicontabili incoerente."));
    if (n >= p && k < n)
        return rifiuta(QStringLiteral("Il numero di allievi rendicontabili non puo' essere inferiore al numero totale "
                                      "di allievi riconosciuti."),
                       ui->txtAllRendicontabili, kSchedaR);
    return true;
}

// The receipts database's rules: each failure warns; the rules may have
// changed quote shares, which stay. The connection is closed on every way
// out, an error included.
void Sez1_Consuntivo_P::regoleRicevuteRiconosciuto() {
    ConnessioneVX7310Scope connessione(QStringLiteral("MULTIUTENZA"));
    const QString provvi = QStringLiteral("Provvi");
    const QString realizzazione = QStringLiteral("Controllo Costi Realizzazione");
    if (!VerificaPercentualiRealizzazioneAttivita(g_IdAttivita, provvi))
        kl::MsgBox(QStringLiteral("La percentuale minima di realizzazione non è soddisatta. Utilizzare il pulsante "
                                  "'Riepilogo Percentuali' per verificare gli importi."),
                   kl::vbCritical, realizzazione);
    if (!VerificaPercentualeDelega(g_IdAttivita, provvi))
        kl::MsgBox(QStringLiteral("La percentuale massima delle quote delegate non è soddisatta. Utilizzare il "
                                  "pulsante 'Riepilogo Percentuali' per verificare gli importi."),
                   kl::vbCritical, QStringLiteral("Controllo Quote Delegate"));
    if (!DirettivaFlagForfaitCIF(g_CodDiret, g_AnnGest)) return;
    if (EsisteQuotaParteForfaitCorso(g_IdAttivita) && !VerificaCIFForfait(g_IdAttivita, provvi))
        kl::MsgBox(QStringLiteral(
                       "La percentuale dei Costi Indiretti di Funzionamento non rappresenta il 20%. Accedere "
                       "alla sezione riconosciuto quote parte per verificare e correggere i dati (esiste "
                       "una funzione di correzione automatica)."),
                   kl::vbCritical, realizzazione);
    if (EsisteQuotaParteCIFCorso(g_IdAttivita) && !VerificaCIFNonForfait(g_IdAttivita, provvi))
        kl::MsgBox(QStringLiteral("La percentuale dei Costi Indiretti di Funzionamento supera il 20% dei costi "
                                  "riconosciuti.\r\nUtilizzare il pulsante 'Riepilogo Percentuali' per verificare gli "
                                  "importi."),
                   kl::vbCritical, realizzazione);
}

void Sez1_Consuntivo_P::SalvaDatiRiconosciutoP() {
    using sez1_consuntivo_window::ModificaCorso;
    kl::Recordset& rs = *m_rsCorso;
    ModificaCorso modifica(rs);
    const auto conteggio = [](const QLineEdit* c) {
        return kl::Variant(c->text().isEmpty() ? qint16(0) : kl::CInt(kl::Variant(c->text())));
    };
    if (ui->chkNonRendicontato->isChecked()) {
        if (variabili().AttivitaAvviata) {
            rs.setField("CausaleSoppressione", kl::Variant(ui->cmbCausaleSoppr->currentText().left(3).trimmed()));
            rs.setField("DataSoppressione",
                        kl::CDate(kl::Variant(ui->txtDataSopprGG->text() + u'/' + ui->txtDataSopprMM->text() + u'/' +
                                              ui->txtDataSopprAA->text())));
        }
        for (const char* campo :
             {"RiconOreTeoria", "RiconOrePratica", "RiconOreStage", "RiconOre", "RiconAllM", "RiconAllF", "RiconVA"})
            rs.setField(QLatin1String(campo), kl::Variant::null());
        rs.setField("Certificato", kl::Variant(QStringLiteral("S")));
    } else {
        rs.setField("CausaleSoppressione", kl::Variant::null());
        rs.setField("DataSoppressione", kl::Variant::null());
        const GruppoSez1P gruppo = GruppoTipologiaSez1P(g_TipologiaCorso);
        if (gruppo == GruppoSez1P::H) {
            auto padre = snapshotLocale(QStringLiteral("SELECT RiconOreTeoria, RiconOrePratica, RiconOreStage, "
                                                       "RiconOre FROM Corsi WHERE IdAttivita = ") +
                                        QString::number(g_IdCorsoPadre));
            if (padre->eof())
                throw kl::AppError(kl::dberr::NoCurrentRecord,
                                   QStringLiteral("Il corso %1, in cui si realizza l'intervento, non è presente tra "
                                                  "le attività: i dati non sono stati salvati.")
                                       .arg(g_IdCorsoPadre),
                                   QStringLiteral("SalvaDatiRiconosciutoP"));
            for (const char* campo : {"RiconOreTeoria", "RiconOrePratica", "RiconOreStage", "RiconOre"})
                rs.setField(QLatin1String(campo), padre->field(QLatin1String(campo)));
            padre->close();
        } else if (gruppo != GruppoSez1P::Nessuno) {
            rs.setField("RiconOreTeoria", conteggio(ui->txtOreTeoria_R));
            rs.setField("RiconOrePratica", conteggio(ui->txtOrePratica_R));
            rs.setField("RiconOreStage", conteggio(ui->txtOreStage_R));
            rs.setField("RiconOre", conteggio(ui->txtTotOre_R));
        }
        if (gruppo != GruppoSez1P::Nessuno) {
            rs.setField("RiconAllM", conteggio(ui->txtAllM_R));
            rs.setField("RiconAllF", conteggio(ui->txtAllF_R));
            if (gruppo == GruppoSez1P::A)
                rs.setField("RiconVA", kl::Variant::null());
            else if (g_RilevaAssunzioni == QLatin1String("S"))
                rs.setField("RiconVA", kl::Variant(ui->txtVA_R->text()));
            else if (g_RilevaAssunzioni == QLatin1String("N"))
                rs.setField("RiconVA", kl::Variant::null());
            rs.setField("Certificato", kl::Variant(QStringLiteral("S")));
        }
        rs.setField("RiconosciutoAutomatico", kl::Variant(QStringLiteral("N")));
    }
    rs.setField("AllieviRendicontabili",
                variabili().AllieviRendicontabili ? conteggio(ui->txtAllRendicontabili) : kl::Variant(qint16(0)));
    rs.update();
}
