#include "r1print/kit/R1Sez1Furniture.h"

#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageState.h"

#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

namespace {

kl::Recordset& rigaCorrente(const R1PageState& stato) {
    if (!stato.rsStampa) throw kl::AppError(91, kl::standardErrorDescription(91));
    return *stato.rsStampa;
}

QString testo(const kl::Recordset& rs, const QString& campo) {
    return CampoInStringa(rs.field(campo), QStringLiteral("str"));
}

QString data(const kl::Recordset& rs, const QString& campo) {
    return CampoInStringa(rs.field(campo), QStringLiteral("date"));
}

// "progressive - year - merge number - name" of a course whose columns carry
// the prefix given ("" or "Qry_Corsi_Componenti." ...).
QString codiceAttivita(const kl::Recordset& rs, const QString& prefisso) {
    return testo(rs, prefisso + QStringLiteral("ProgrAttivita")).trimmed() + QStringLiteral(" - ") +
           testo(rs, prefisso + QStringLiteral("AnnoInizio")) + QStringLiteral(" - ") +
           testo(rs, prefisso + QStringLiteral("ProgrAccorp")).trimmed() + QStringLiteral(" - ") +
           testo(rs, prefisso + QStringLiteral("DenCorso"));
}

}  // namespace

void StampaTitoloSez1(const R1PageState& stato, const QString& titolo) {
    kl::Printer& p = kl::printer();
    const auto& d = stato.DatiIntestazioneR1;
    p.setFontBold(true);
    r1Stampa(stato, 0.70, 2.30, titolo);
    p.setFontBold(false);
    p.setFontBold(true);
    r1Stampa(stato, 2.20, 2.70,
             QStringLiteral("(Operatore:  ") + d[21] + QStringLiteral(" ") + d[1] +
                 QStringLiteral("    Convenzione:  ") + d[6] + QStringLiteral("    Obiettivo:  ") + d[7] +
                 QStringLiteral("    Direttiva:  ") + d[18] + QStringLiteral(")"));
    p.setFontBold(false);
}

namespace {

void stampaDate(const R1PageState& stato, const kl::Recordset& rs) {
    r1Stampa(stato, 12.60, 3.60, QStringLiteral("Inizio : ") + data(rs, QStringLiteral("DataInizio")));
    r1Stampa(stato, 16.20, 3.60, QStringLiteral("Fine : ") + data(rs, QStringLiteral("DataFine")));
}

void stampaMisura(const R1PageState& stato, const kl::Recordset& rs, const QString& azione) {
    QString riga = QStringLiteral("Misura: ") + testo(rs, QStringLiteral("codasse")) +
                   QStringLiteral("  Linea d'intervento: ") + testo(rs, QStringLiteral("CodMisura")) +
                   QStringLiteral("  Azione: ") + azione;
    if (!g_DirettivaMultiop)
        riga += QStringLiteral("  Sede Interess.: ") + testo(rs, QStringLiteral("Componenti.Denominazione")) +
                QStringLiteral(" - ") + testo(rs, QStringLiteral("Indirizzo"));
    r1Stampa(stato, 0.70, 4.00, riga);
}

}  // namespace

// serves: CorsoCapofila, VerificaStampaValoreAtteso, CorsoConValoreAtteso, VerificaCorsoPerStruttura
// serves: VerificaAccorpamento
bool ControllaStrutturaDirettiva(int ProgrAccorp) {
    if (g_StrutturaProgetto == QLatin1String("S")) return ProgrAccorp > 0;
    if (g_StrutturaProgetto == QLatin1String("N")) return ProgrAccorp < 1;
    strutturaDirettivaNonGestita();
}

// serves: StampaIntestazioneSez1Attivita, StampaIntestazioneAttivitaSez1, StampaIntestazioneSez1
void StampaTestataSez1Attivita(const R1PageState& stato) {
    const kl::Recordset& rs = rigaCorrente(stato);
    StampaTitoloSez1(stato, QStringLiteral("SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE"));
    r1StampaInRiga(stato, 0.70, 3.20, QStringLiteral("Codice attività : "));
    kl::printer().print(codiceAttivita(rs, QString()));
    stampaDate(stato, rs);
    QString azione = testo(rs, QStringLiteral("CodAzione"));
    if (azione.isEmpty()) {
        if (g_StrutturaProgetto == QLatin1String("S"))
            azione = QStringLiteral("---");
        else if (g_StrutturaProgetto != QLatin1String("N"))
            strutturaDirettivaNonGestita();
    }
    stampaMisura(stato, rs, azione);
}

// serves: StampaIntestazioneSez1Intervento, StampaIntestazioneInterventoSez1
void StampaTestataSez1Intervento(const R1PageState& stato) {
    const kl::Recordset& rs = rigaCorrente(stato);
    StampaTitoloSez1(stato, QStringLiteral("SEZ. 1 - DATI ANALITICI SUGLI INTERVENTI EFFETTIVAMENTE SVOLTI"));
    r1Stampa(stato, 0.70, 3.20,
             QStringLiteral("Intervento : ") + codiceAttivita(rs, QStringLiteral("Qry_Corsi_Componenti.")).left(56));
    stampaDate(stato, rs);
    stampaMisura(stato, rs, testo(rs, QStringLiteral("CodAzione")));
    r1StampaInRiga(stato, 0.70, 4.40, QStringLiteral("Attività in cui si realizza l'integrazione: "));
    kl::printer().print(codiceAttivita(rs, QStringLiteral("Qry_Interventi_CorsiPadre.Corsi.")));
}

void StampaCorniceOreSez1(const R1PageState& stato, const QString& primoGruppo) {
    kl::Printer& p = kl::printer();
    const double fine = stato.FineTabellaSez1;
    r1Riga(stato, 0.20, 4.80, fine, 4.81);
    p.setFontBold(true);
    r1Stampa(stato, 5.00, 5.00, primoGruppo);
    r1Stampa(stato, 10.50, 5.00, QStringLiteral("CONSUNTIVO"));
    r1Stampa(stato, 15.50, 5.00, QStringLiteral("RICONOSCIUTO"));
    if (stato.ColonnaIIRevisioneSez1) r1Stampa(stato, 21.20, 5.00, QStringLiteral(" II Revisione"));
    r1Riga(stato, 0.20, 5.50, fine, 5.51);
    r1Riga(stato, 0.20, 6.20, fine, 6.21);
}

void StampaTitoliColonneSez1(R1PageState& stato, bool ConDurata, const QString& primoGruppo) {
    kl::Printer& p = kl::printer();
    StampaCorniceOreSez1(stato, primoGruppo);
    if (ConDurata) {
        r1Stampa(stato, 0.70, 5.70, QStringLiteral("Durata"));
        p.setFontBold(false);
        const QString tot = QString(26, QLatin1Char(' ')) + QStringLiteral("Tot.");
        const auto ancora = [&](double cm) {
            r1StampaInRiga(stato, cm, 5.70, tot);
            const double x = p.currentX();
            p.print(QString());
            return x;
        };
        stato.PosXTotPreventivo = ancora(3.30);
        stato.PosXTotConsuntivo = ancora(8.80);
        stato.PosXTotRiconosciuto = ancora(14.20);
        // The second revision's column has its heading and no anchor.
        if (stato.ColonnaIIRevisioneSez1) ancora(20.00);
    }
    p.print(QString());
}

ColonneAllieviSez1 StampaAllieviPerSesso(const R1PageState& stato, double Y,
                                         std::optional<InizioTotaliAllievi> inizioTot) {
    kl::Printer& p = kl::printer();
    // Each title stays on its line so that its right end can be read.
    const auto stampa = [&](double x, const QString& testo) {
        p.setCurrentX(x);
        p.setCurrentY(Y);
        p.printInLine(testo);
        const double fine = p.currentX();
        p.print(QString());
        return fine;
    };
    ColonneAllieviSez1 c;
    c.maschiConsuntivo = stampa(r1X(stato, 9.40), QStringLiteral("Maschi"));
    c.femmineConsuntivo = stampa(r1X(stato, 11.10), QStringLiteral("Femmine"));
    c.totConsuntivo = stampa(inizioTot ? inizioTot->consuntivo : r1X(stato, 13.00), QStringLiteral("Tot."));
    c.maschiRiconosciuto = stampa(r1X(stato, 14.90), QStringLiteral("Maschi"));
    c.femmineRiconosciuto = stampa(r1X(stato, 16.40), QStringLiteral("Femmine"));
    c.totRiconosciuto = stampa(inizioTot ? inizioTot->riconosciuto : r1X(stato, 18.40), QStringLiteral("Tot."));
    if (stato.ColonnaIIRevisioneSez1) {
        stampa(r1X(stato, 20.40), QStringLiteral("Maschi"));
        stampa(r1X(stato, 21.90), QStringLiteral("Femmine"));
        stampa(r1X(stato, 23.90), QStringLiteral("Tot."));
    }
    return c;
}

int CalcolaConcorreValoreAttesoSTR1(const R1PageState& stato) {
    const kl::Variant id = rigaCorrente(stato).field("IDAttivita");
    auto rs = snapshotAperto(
        g_dbKL5500,
        QStringLiteral(
            "SELECT Max(Val_Att_e_Ore.Val_Att) AS VAmassimo FROM Val_Att_e_Ore INNER JOIN "
            "Centri_di_Costo_Spese ON (Val_Att_e_Ore.Cod_Gruppo = Centri_di_Costo_Spese.Cod_Gruppo) AND "
            "(Val_Att_e_Ore.Cod_Spesa = Centri_di_Costo_Spese.Cod_Spesa) WHERE Val_Att_e_Ore.IdAttivita = ") +
            QString::number(static_cast<qint64>(CampoInNumero(id))) +
            QStringLiteral(" AND Val_Att_e_Ore.Quadrimestre = 60 AND Centri_di_Costo_Spese.Concorre_Totale_Ore = 'S' "
                           "AND Centri_di_Costo_Spese.Concorre_Valore_Atteso = 'S'"));
    if (rs->eof()) return 0;
    return static_cast<int>(kl::roundHalfEven(CampoInNumero(rs->field("VAmassimo"))));
}
