#include "receipts/ConsuntivoChecks.h"

#include "core/CentsTolerance.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DossierState.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ActivityKinds.h"
#include "receipts/ConnectionScope.h"
#include "receipts/ControlRule.h"
#include "receipts/FlatRateCifShares.h"
#include "receipts/QuoteShareExcess.h"

#include <QList>
#include <QStringList>
#include <cmath>

bool g_AvvisoIncoerenzaCIF = false;

namespace consuntivo_checks {

enum class Messaggio { A, B };

struct Regola {
    QStringList tabelle;  // C: the sum over each, rounded to cents, added
    bool saltaCommittenti;
    bool arrotondaQ;
    double tolleranza;
    bool franchigiaCif;
    Messaggio messaggio;
};

double sommaLocale(const QString& campo, const QString& tabella, qint32 id) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT Sum(") + campo + QStringLiteral(") AS Somma FROM ") +
                                   tabella + QStringLiteral(" WHERE IdAttivita = ") + QString::number(id));
    const double somma = rs->eof() ? 0 : CampoInNumero(rs->field(0));
    rs->close();
    return somma;
}

QString importo(double valore) { return kl::CStr(kl::Variant(valore)); }

void mostraDifferenza(Messaggio messaggio, qint32 id, double c, double q) {
    const QString aperta = messaggio == Messaggio::A ? QStringLiteral("( Euro ") : QStringLiteral("(Euro ");
    kl::MsgBox(righeMessaggio(
        {QStringLiteral("Per l'attività ") + QString::number(id),
         QStringLiteral("il totale a consuntivo delle spese del corso ") + aperta + importo(c) + QLatin1Char(')'),
         QStringLiteral("non coincide con il totale delle quote parte ") + aperta + importo(q) + QLatin1Char(')')}));
}

// The allowance of the flat-rate CIF share: up to 20 % more quote shares
// than consuntivo, for management years up to 2010. With a consuntivo of 0
// there is no ratio, so the allowance cannot apply.
bool franchigiaCifForfait(double q, double c, bool forfait) {
    const bool anno = g_AnnGest < QLatin1String("2011");
    const bool eccede = q > c;
    if (!(anno && eccede && forfait) || c == 0) return false;
    return kl::roundHalfEven((q - c) / c, 2) <= 0.2;
}

bool verifica(qint32 id, const Regola& regola) {
    const QString controllo = regolaDirettiva(QStringLiteral("TotContrConsuntivo"));
    if (controllo.isEmpty()) {
        avvisaDirettivaNonAggiornata();
        return false;
    }
    if (controllo == QLatin1String("N")) return true;
    if (regola.saltaCommittenti && AttivitaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), id)) return true;

    g_TipologiaCorso = DescriviTipoAttivita(id);
    double q = 0;
    bool forfait = false;
    {
        ConnessioneVX7310Scope connessione;
        q = SommaQuoteParteTipologia(id);
        if (regola.arrotondaQ) q = kl::roundHalfEven(q, 2);
        if (regola.franchigiaCif) forfait = EsisteQuotaParteForfaitCorso(id);
    }
    double c = 0;
    for (const QString& tabella : regola.tabelle) {
        const QString campo = tabella.startsWith(QLatin1String("Consuntivi_")) || tabella == QLatin1String("Consuntivi")
                                  ? QStringLiteral("Totale_Spesa_Euro")
                                  : QStringLiteral("TotaleSpesa");
        c += kl::roundHalfEven(sommaLocale(campo, tabella, id), 2);
    }
    if (!differenzaOltre(q, c, regola.tolleranza)) return true;
    if (regola.franchigiaCif && franchigiaCifForfait(q, c, forfait)) return true;
    mostraDifferenza(regola.messaggio, id, c, q);
    return false;
}

bool ciclo(const QString& sql, bool (*controllo)(qint32)) {
    QList<qint32> attivita;
    const auto rs = snapshotLocale(sql);
    for (; !rs->eof(); rs->moveNext()) attivita << static_cast<qint32>(kl::CLng(rs->field(0)));
    rs->close();
    bool esito = true;
    for (const qint32 id : attivita)
        if (!controllo(id)) esito = false;
    return esito;
}

QString attivitaRendicontate() {
    return QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
           QStringLiteral(" AND Rendicontato = 'S'");
}

}  // namespace consuntivo_checks

namespace ccc = consuntivo_checks;

bool VerificaQuoteParteConsuntivoProvvi(qint32 IdAttivita) {
    return ccc::verifica(IdAttivita,
                         {{QStringLiteral("Consuntivi_Provvi")}, true, true, 0.1, false, ccc::Messaggio::A});
}

bool VerificaQuoteParteConsuntivoProvviDecimali(qint32 IdAttivita) {
    return ccc::verifica(IdAttivita, {{QStringLiteral("Consuntivi_Provvi")}, false, true, 0, false, ccc::Messaggio::A});
}

bool VerificaQuoteParteConsuntivo(qint32 IdAttivita) {
    return ccc::verifica(IdAttivita, {{QStringLiteral("Consuntivi")}, true, false, 0.1, true, ccc::Messaggio::A});
}

bool VerificaQuoteParteConsuntivoCommittenti(qint32 IdAttivita) {
    return ccc::verifica(IdAttivita,
                         {{QStringLiteral("ConsuntiviAttivita_Provvi"), QStringLiteral("ConsuntiviAzienda_Provvi")},
                          false,
                          false,
                          1,
                          false,
                          ccc::Messaggio::B});
}

bool VerificaConsuntivoQuoteParteAttivita(qint32 IdAttivita) {
    return ccc::verifica(IdAttivita, {{QStringLiteral("ConsuntiviAttivita"), QStringLiteral("ConsuntiviAzienda")},
                                      false,
                                      false,
                                      1,
                                      true,
                                      ccc::Messaggio::B});
}

bool VerificaQuoteParteConsuntivoPratica() {
    QString sql = consuntivo_checks::attivitaRendicontate();
    if (DirettivaL2OperazioniP()) sql += QStringLiteral(" AND ProgrAccorp = 0");
    return consuntivo_checks::ciclo(sql, &VerificaQuoteParteConsuntivo);
}

bool VerificaConsuntivoQuotePratica() {
    return consuntivo_checks::ciclo(consuntivo_checks::attivitaRendicontate() +
                                        QStringLiteral(" AND TipoAttivita IN ") + g_TipoAttRendiconto +
                                        QStringLiteral(" AND CodPercorso <> 3"),
                                    &VerificaConsuntivoQuoteParteAttivita);
}

bool VerificaSoloCofinanziamento(qint32 IdAttivita, const QString& Suffisso, bool Mostra) {
    double u = 0;
    double p = 0;
    const auto righe = snapshotLocale(
        QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro FROM Consuntivi WHERE IdAttivita = ") +
        QString::number(IdAttivita));
    for (; !righe->eof(); righe->moveNext()) {
        const auto cdc = snapshotLocale(
            QStringLiteral("SELECT Centri_Di_Costo_Spese.SoloCofinanziamento FROM CdC_MS INNER JOIN "
                           "Centri_Di_Costo_Spese ON (CdC_MS.Cod_Gruppo = Centri_Di_Costo_Spese.Cod_Gruppo) AND "
                           "(CdC_MS.Cod_Spesa = Centri_Di_Costo_Spese.Cod_Spesa) WHERE CdC_MS.CodDiret = ") +
            QString::number(g_CodDiret) + QStringLiteral(" AND CdC_MS.AnnGest = ") + sqlTesto(g_AnnGest) +
            QStringLiteral(" AND CdC_MS.Cod_Gruppo_M = ") + kl::CStr(righe->field(0)) +
            QStringLiteral(" AND CdC_MS.Cod_Spesa_M = ") + kl::CStr(righe->field(1)));
        // A macro-item missing from the directive's table, or a Null amount,
        // cannot be placed: the error reaches the caller (3021, 94).
        const bool solo = valoreS(cdc->field(0));
        cdc->close();
        (solo ? p : u) += kl::CDbl(righe->field(2));
    }
    righe->close();
    const double a = consuntivo_checks::sommaLocale(QStringLiteral("TotaleSpesa"),
                                                    QStringLiteral("ConsuntiviAttivita") + Suffisso, IdAttivita);
    const double z = consuntivo_checks::sommaLocale(QStringLiteral("TotaleSpesa"),
                                                    QStringLiteral("ConsuntiviAzienda") + Suffisso, IdAttivita);
    if (entroCentesimi(p, z, 100) && entroCentesimi(u, a, 100)) return true;
    if (Mostra) {
        const auto importo = consuntivo_checks::importo;
        kl::MsgBox(righeMessaggio(
            {QStringLiteral("Gli importi delle spese specificati nella sezione Consuntivo "),
             QStringLiteral(" pubblico euro ") + importo(u), QStringLiteral(" privato euro ") + importo(p),
             QStringLiteral("non coincidono con le somme degli importi specificati in questa "
                            "sezione"),
             QStringLiteral(" pubblico euro ") + importo(a), QStringLiteral(" privato euro ") + importo(z)}));
    }
    return false;
}

namespace quote_parte {

EsitoEccedenza esitoConsuntiviCIF(const QString& NumPratica) {
    return esitoEccedenza(NumPratica,
                          {QStringLiteral("VerificaConsuntiviQuoteParteCIF"), QStringLiteral("Consuntivi"),
                           QStringLiteral("Importo40"), [] { return g_TipoAttRendiconto; }, &SommaQuoteParteTipologia});
}

}  // namespace quote_parte

bool VerificaConsuntiviQuoteParteCIF(const QString& NumPratica) {
    return quote_parte::esitoConsuntiviCIF(NumPratica) == quote_parte::EsitoEccedenza::Nessuna;
}

void VerificaIncoerenzaCIFVersione356(const QString& NumPratica) {
    if (RendicontoTrasmessoPratica(NumPratica) || !LeggiConsuntivoStampato(NumPratica)) return;
    ConnessioneVX7310Scope connessione;
    // A scan that could not read has told its error: it is no incoherence
    // found, and no correction is offered for it.
    if (quote_parte::esitoConsuntiviCIF(NumPratica) != quote_parte::EsitoEccedenza::Eccede) return;
    g_AvvisoIncoerenzaCIF = true;
    kl::MsgBox(QStringLiteral("Per la pratica selezionata ( ") + g_NumPratica +
                   QStringLiteral(" ), probabilmente a causa delle cancellazioni correttive delle quote parte CIF") +
                   kACapo + QStringLiteral("rese necessarie dalla versione 356 di VX7310,") + kACapo +
                   QStringLiteral(
                       "gli importi del consuntivo a livello di attività non corrispondo a quelli calcolati sulle "
                       "quote parte presenti in VX7310.") +
                   kACapo +
                   QStringLiteral(
                       "Tale situazione non consentirà la stampa del modello R1. E' pertanto necessario chiedere "
                       "lo sblocco del Consuntivo indicando come motivazione ") +
                   kACapo +
                   QStringLiteral("''Incoerenza degli importi dovuti a Cancellazioni automatiche di quote parte CIF da "
                                  "VX7310.''") +
                   kACapo + kACapo +
                   QStringLiteral(
                       "FINO A QUANDO I DATI NON VERRANNO ALLINEATI, NON SARA' POSSIBILE PROCEDERE ALLA STAMPA "
                       "DEL MODELLO R1."),
               kl::vbInformation, QStringLiteral("Correzioni sui Costi Indiretti di Funzionamento."));
}
