#include "calc/ItemMaturatoReads.h"

#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace item_maturato_detail {

namespace {
QString numVoce(qint64 valore) { return QString::number(valore); }
}  // namespace

kl::Variant prodotto(std::initializer_list<kl::Variant> fattori) {
    double risultato = 1;
    bool primo = true;
    for (const kl::Variant& fattore : fattori) {
        if (fattore.isNull()) return kl::Variant::null();
        const double valore = kl::CDbl(fattore);
        risultato = primo ? valore : risultato * valore;
        primo = false;
    }
    return kl::Variant(risultato);
}

double termine(const kl::Variant& valore) { return kl::CDbl(valore); }

std::unique_ptr<kl::Recordset> rigaDichiarata(const QString& query, qint32 idAttivita, int annoSolare, bool conAnno,
                                              int quadrimestre, int codGruppo, int codSpesa) {
    QString sql = QStringLiteral("SELECT AnnoSolare, Val_Att, Ore, Cod_Conteggio FROM ") + query +
                  QStringLiteral(" WHERE IdAttivita = ") + numVoce(idAttivita) +
                  QStringLiteral(" AND Quadrimestre = ") + numVoce(quadrimestre) +
                  QStringLiteral(" AND Cod_Gruppo = ") + numVoce(codGruppo) + QStringLiteral(" AND Cod_Spesa = ") +
                  numVoce(codSpesa);
    if (conAnno) sql += QStringLiteral(" AND AnnoSolare = ") + numVoce(annoSolare);
    return snapshotLocale(sql + QStringLiteral(" ORDER BY AnnoSolare"));
}

std::unique_ptr<kl::Recordset> rigaApprovata(qint32 idAttivita, int codGruppo, int codSpesa) {
    return snapshotLocale(
        QStringLiteral("SELECT Euro, TotEuro, Ore_Spesa FROM Corsi_Spese_Approvate WHERE IdAttivita = ") +
        numVoce(idAttivita) + QStringLiteral(" AND Cod_Gruppo = ") + numVoce(codGruppo) +
        QStringLiteral(" AND Cod_Spesa = ") + numVoce(codSpesa) + QStringLiteral(" ORDER BY StatoAvanzamentoSpesa"));
}

qint32 durataCorso(qint32 idAttivita) {
    return kl::CLng(
        primoValore(QStringLiteral("SELECT DurataAnnOre FROM Corsi WHERE IdAttivita = ") + numVoce(idAttivita),
                    QStringLiteral("DurataAnnOre")));
}

void perRigaAccorpati(qint32 idAttivita, int annoSolare, bool conAnno, int quadrimestre, int codGruppo, int codSpesa,
                      const std::function<void(const kl::Recordset&)>& riga) {
    QString sql = QStringLiteral(
                      "SELECT V.IdAttivita, V.Val_Att, V.Ore, C.DurataAnnOre FROM Val_Att_e_Ore AS V INNER JOIN "
                      "Corsi AS C ON V.IdAttivita = C.IdAttivita WHERE C.IdCorsoPrincipale = ") +
                  numVoce(idAttivita) + QStringLiteral(" AND C.ProgrAccorp > 0 AND V.Quadrimestre = ") +
                  numVoce(quadrimestre) + QStringLiteral(" AND V.Cod_Gruppo = ") + numVoce(codGruppo) +
                  QStringLiteral(" AND V.Cod_Spesa = ") + numVoce(codSpesa);
    if (conAnno) sql += QStringLiteral(" AND V.AnnoSolare = ") + numVoce(annoSolare);
    const auto rs = snapshotLocale(sql + QStringLiteral(" ORDER BY V.IdAttivita, V.AnnoSolare"));
    for (; !rs->eof(); rs->moveNext()) riga(*rs);
    rs->close();
}

double sommaTotEuroAccorpati(qint32 idAttivita, int codGruppo, int codSpesa) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT A.TotEuro FROM Corsi_Spese_Approvate AS A INNER JOIN Corsi AS C ON A.IdAttivita = "
                       "C.IdAttivita WHERE C.IdCorsoPrincipale = ") +
        numVoce(idAttivita) + QStringLiteral(" AND C.ProgrAccorp > 0 AND A.Cod_Gruppo = ") + numVoce(codGruppo) +
        QStringLiteral(" AND A.Cod_Spesa = ") + numVoce(codSpesa) +
        QStringLiteral(" AND A.StatoAvanzamentoSpesa = 18 ORDER BY A.IdAttivita"));
    double somma = 0;
    for (; !rs->eof(); rs->moveNext()) somma += termine(rs->field(u"TotEuro"));
    rs->close();
    return somma;
}

void anomaliaCodiceConteggio(const kl::Variant& codice, int codGruppo, int codSpesa) {
    const QString testoCodice = codice.isNull() ? QString() : kl::CStr(codice);
    kl::MsgBox(QStringLiteral("ANOMALIA: codice conteggio ") + testoCodice + QStringLiteral(" sulla spesa ") +
                   numVoce(codGruppo) + QLatin1Char('.') + numVoce(codSpesa) +
                   QStringLiteral(" non riconosciuto. Contattare il servizio di assistenza V.M.T. riportando "
                                  "questo messaggio"),
               kl::vbCritical, QStringLiteral("KL5500"));
}

}  // namespace item_maturato_detail
