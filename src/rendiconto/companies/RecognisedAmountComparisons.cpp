#include "rendiconto/companies/RecognisedAmountComparisons.h"

#include "core/CentsTolerance.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "declaration/ClientCompanyWorkTable.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "receipts/ConnectionScope.h"
#include "receipts/FlatRateCifShares.h"

#include <optional>

namespace recognised_amount_comparisons {

const QString kRiga = QStringLiteral("\r\n");

std::unique_ptr<kl::Recordset> leggiConfronto(const QString& select) {
    return g_dbKL5500->openRecordset(select, kl::RecordsetType::Snapshot);
}

double sommaConfronto(const QString& select) {
    const auto rs = leggiConfronto(select);
    return rs->eof() ? 0 : CampoInNumero(rs->field(0));
}

double cent(double valore) { return kl::roundHalfEven(valore, 2); }
QString importo(double valore) { return kl::Format(kl::Variant(valore), QStringLiteral("###,###.00")); }
QString semplice(double valore) { return kl::CStr(kl::Variant(valore)); }
QString attivita() { return QString::number(g_IdAttivita); }

bool senzaVoci(const char* mappa, quint8 gruppo, quint8 spesa, const char* flag) {
    return sommaConfronto(QStringLiteral("SELECT Count(*) FROM %1 AS M INNER JOIN Centri_di_Costo_Spese AS S ON "
                                         "(M.Cod_Gruppo = S.Cod_Gruppo) AND (M.Cod_Spesa = S.Cod_Spesa) WHERE "
                                         "M.Cod_Gruppo_M = %2 AND M.Cod_Spesa_M = %3 AND S.SoloCofinanziamento = '%4' "
                                         "AND M.CodDiret = %5 AND M.AnnGest = %6")
                              .arg(QLatin1String(mappa))
                              .arg(gruppo)
                              .arg(spesa)
                              .arg(QLatin1String(flag))
                              .arg(g_CodDiret)
                              .arg(sqlTesto(g_AnnGest))) == 0;
}

// The sum of an amount column over the rows of the activity whose
// macro-item the classifier accepts.
template <class Classificatore>
double sommaMacrovoci(const QString& tabella, const QString& campo, Classificatore accetta) {
    const auto rs = leggiConfronto(QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M, %1 FROM %2 WHERE IdAttivita = %3")
                                       .arg(campo, tabella, attivita()));
    double somma = 0;
    for (; !rs->eof(); rs->moveNext())
        if (accetta(kl::CByte(rs->field(0)), kl::CByte(rs->field(1)))) somma += CampoInNumero(rs->field(2));
    return somma;
}

struct TotaliSez1 {
    double sezPub = 0, sezPriv = 0, attPub = 0, aziPriv = 0;
};

TotaliSez1 totaliSez1() {
    TotaliSez1 t;
    const auto rs = leggiConfronto(
        QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro FROM Riconosciuti WHERE IdAttivita = %1")
            .arg(attivita()));
    for (; !rs->eof(); rs->moveNext()) {
        const double euro = CampoInNumero(rs->field(2));
        if (MacrovoceSez1Pubblica(kl::CByte(rs->field(0)), kl::CByte(rs->field(1))))
            t.sezPub += euro;
        else
            t.sezPriv += euro;
    }
    t.attPub = sommaMacrovoci(QStringLiteral("RiconosciutiAttivita_Provvi"), QStringLiteral("TotaleSpesa"),
                              MacrovoceAttivitaPubblica);
    t.aziPriv = sommaMacrovoci(QStringLiteral("RiconosciutiAzienda_Provvi"), QStringLiteral("TotaleSpesa"),
                               MacrovoceAttivitaSoloCofinanziamento);
    return t;
}

bool direttiva4del2013() { return g_CodDiret == 4 && g_AnnGest.toInt() == 2013; }

// A company as the texts name it: group "-" operator "-" sub-code.
QString nomeAzienda(const kl::Recordset& rs) {
    return CampoInStringa(rs.field("AzGruppoOperatore"), "str") + QLatin1Char('-') +
           CampoInStringa(rs.field("AzCodOperatore"), "str") + QLatin1Char('-') +
           CampoInStringa(rs.field("AzCompSubCodice"), "str");
}

}  // namespace recognised_amount_comparisons

using namespace recognised_amount_comparisons;

bool MacrovoceSez1Pubblica(quint8 Cod_Gruppo_M, quint8 Cod_Spesa_M) {
    return senzaVoci("Cdc_Ms", Cod_Gruppo_M, Cod_Spesa_M, "S");
}

bool MacrovoceAttivitaPubblica(quint8 Cod_Gruppo_M, quint8 Cod_Spesa_M) {
    return senzaVoci("Cdc_Ms_Attivita", Cod_Gruppo_M, Cod_Spesa_M, "S");
}

bool MacrovoceAttivitaSoloCofinanziamento(quint8 Cod_Gruppo_M, quint8 Cod_Spesa_M) {
    return senzaVoci("Cdc_Ms_Attivita", Cod_Gruppo_M, Cod_Spesa_M, "N");
}

QString VerificaTotaliPubbliciPrivatiSez1() {
    const TotaliSez1 t = totaliSez1();
    // Compared exactly, but for the binary noise of sums of cents taken in
    // different orders (100.10 + 200.20 is 300.30).
    if (!entroCentesimi(t.sezPub, t.attPub, 0))
        return QStringList({QStringLiteral("Il totale delle spese pubbliche inserite"),
                            QStringLiteral(" nella sezione 'Dati di riconosciuto certificato'"),
                            QStringLiteral("è pari ad euro ") + importo(t.sezPub),
                            QStringLiteral(" mentre il totale delle spese pubbliche "),
                            QStringLiteral(" inserite per lo stesso corso nella sezione 'Gestione Committenti' "),
                            QStringLiteral("è pari ad euro ") + importo(t.attPub)})
            .join(kRiga);
    if (!entroCentesimi(cent(t.sezPriv), cent(t.aziPriv), 0))
        return QStringList({QStringLiteral("Il totale delle spese private"),
                            QStringLiteral("inserite nella sezione 'Dati di riconosciuto certificato'"),
                            QStringLiteral("è pari ad euro ") + importo(t.sezPriv),
                            QStringLiteral(" mentre il totale delle spese private "),
                            QStringLiteral(" inserite per le aziende nella sezione 'Gestione Committenti' "),
                            QStringLiteral("è pari ad euro ") + importo(t.aziPriv)})
            .join(kRiga);
    return QString();
}

QString VerificaTotaleComplessivoSez1() {
    const TotaliSez1 t = totaliSez1();
    const double t1 = cent(t.sezPub + t.sezPriv);
    const double t2 = cent(t.attPub + t.aziPriv);
    if (cent(t1) == cent(t2)) return QString();
    return QStringList({QStringLiteral("La somma delle spese pubbliche e private ( ") + semplice(t.sezPub) +
                            QStringLiteral(" + ") + semplice(t.sezPriv) + QStringLiteral(" ) "),
                        QStringLiteral(" nella sezione 'Dati di riconosciuto certificato' "),
                        QStringLiteral("è pari ad euro ") + importo(t1),
                        QStringLiteral(" mentre la somma delle spese pubbliche e private ( ") + semplice(t.attPub) +
                            QStringLiteral(" + ") + semplice(t.aziPriv) + QStringLiteral(" )"),
                        QStringLiteral(" inserite per lo stesso corso nella sezione 'Gestione Committenti' "),
                        QStringLiteral("è pari ad euro ") + importo(t2)})
        .join(kRiga);
}

bool VerificaSommaCofinanziamenti() {
    const double c = cent(
        sommaConfronto(QStringLiteral("SELECT Sum(CofRedditoAllievi) FROM AziendeCorsi60_Provvi WHERE IdAttivita = %1")
                           .arg(attivita())));
    const double a = cent(sommaConfronto(
        QStringLiteral("SELECT Sum(AltroCof) FROM AziendeCorsi60_Provvi WHERE IdAttivita = %1").arg(attivita())));
    const double r = cent(
        sommaConfronto(QStringLiteral("SELECT Sum(TotaleSpesa) FROM RiconosciutiAttivita_Provvi WHERE IdAttivita = %1")
                           .arg(attivita())));
    return !oltreCentesimi(c + a, r, 0);
}

QString VerificaPubblicoRiconosciutoRideterminato() {
    ConnessioneVX7310Scope connessione(QStringLiteral("MULTIUTENZA"));
    const bool forfait = EsisteQuotaParteForfaitCorso(g_IdAttivita);
    const auto dich = leggiConfronto(QStringLiteral("SELECT AzIpAddress, AzCodice, AzCompSubCodice, ContribPubblico "
                                                    "FROM AziendeCorsiDichiarazioni WHERE IdAttivita = %1 AND "
                                                    "Quadrimestre = 60 ORDER BY AzIpAddress, AzCodice, AzCompSubCodice")
                                         .arg(attivita()));
    double te = 0, td = 0;
    QString elenco, nonCalcolate;
    for (; !dich->eof(); dich->moveNext()) {
        const QString ip = CampoInStringa(dich->field(0), "str");
        const auto riga = leggiConfronto(
            QStringLiteral("SELECT AzGruppoOperatore, AzCodOperatore, AzCompSubCodice, "
                           "ContribPubblico FROM AziendeCorsi60_Provvi WHERE IdAttivita = "
                           "%1 AND ")
                .arg(attivita()) +
            CriterioAzienda(ip, qint32(CampoInNumero(dich->field(1))), qint16(CampoInNumero(dich->field(2)))));
        // Without its stage-60 row the company is named by its key.
        const QString nome =
            riga->eof() ? TestoChiaveAzienda(dich->field(0), dich->field(1), dich->field(2)) : nomeAzienda(*riga);
        const kl::Variant rideterminato = dich->field(3);
        const kl::Variant riconosciuto = riga->eof() ? kl::Variant(0.0) : riga->field(3);
        if (rideterminato.isNull() || riconosciuto.isNull()) {
            nonCalcolate += nome + QStringLiteral(": quota pubblica non calcolata") + kRiga;
            continue;
        }
        double d = CampoInNumero(rideterminato);
        if (forfait) d = cent(d * 1.2);
        const double e = CampoInNumero(riconosciuto);
        te += e;
        td += d;
        if (oltreCentesimi(e, d, 10)) elenco += nome + kRiga;
    }
    if (!nonCalcolate.isEmpty()) return nonCalcolate + elenco;
    if (!direttiva4del2013()) return elenco;
    if (oltreCentesimi(te, td, 10))
        return QStringLiteral("Esiste una differenza di euro ") + semplice(cent(te - td)) +
               QStringLiteral(
                   " tra la sommatoria degli importi pubblici rideterminati e la sommatoria degli mporti "
                   "pubblci riconosciuti.");
    return QString();
}

QString VerificaMassimoCofRedditoAllievi() {
    const double allievi = sommaConfronto(
        QStringLiteral("SELECT Sum(NumAllievi) FROM AziendeCorsi60_Provvi WHERE IdAttivita = %1").arg(attivita()));
    const double totale =
        sommaConfronto(QStringLiteral("SELECT Sum(TotaleSpesa) FROM RiconosciutiAttivita_Provvi WHERE IdAttivita = %1")
                           .arg(attivita()));
    const auto aziende =
        leggiConfronto(QStringLiteral("SELECT * FROM AziendeCorsi60_Provvi WHERE IdAttivita = %1").arg(attivita()));
    for (; !aziende->eof(); aziende->moveNext()) {
        const double quotaAllievi =
            allievi == 0 ? 0 : cent(CampoInNumero(aziende->field("NumAllievi")) / allievi * totale);
        // The limit is the lesser of the company's trainee share of the
        // recognised total and its recognised spending on macro-items whose
        // group is not financed by co-financing only.
        const double spesaPubblica = sommaConfronto(
            QStringLiteral("SELECT Sum(TotaleSpesa) FROM QryRendRiconosciutoAzienda_Provvi WHERE IdAttivita = %1 AND "
                           "SoloCofinanziamento = 'N' AND ")
                .arg(attivita()) +
            CriterioAzienda(CampoInStringa(aziende->field("AzIpAddress"), "str"),
                            qint32(CampoInNumero(aziende->field("AzCodice"))),
                            qint16(CampoInNumero(aziende->field("AzCompSubCodice")))));
        const double massimo = quotaAllievi <= spesaPubblica ? quotaAllievi : spesaPubblica;
        if (oltreCentesimi(CampoInNumero(aziende->field("CofRedditoAllievi")), massimo, 1))
            return nomeAzienda(*aziende) +
                   QStringLiteral(" l'importo massimo ammissibile per il 'cofinanziamento da reddito allievi' è ") +
                   semplice(cent(massimo));
    }
    return QString();
}
