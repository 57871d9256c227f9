#include "calc/ItemMaturatoReads.h"

#include "calc/BoundReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace item_maturato_detail {

using namespace calc_bound_reads;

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
    QString sql = QStringLiteral(
        "PARAMETERS [pIdAttivita] Long, [pQuadrimestre] Long, [pCodGruppo] Long, [pCodSpesa] "
        "Long");
    if (conAnno) sql += QStringLiteral(", [pAnnoSolare] Long");
    sql += QStringLiteral("; SELECT AnnoSolare, Val_Att, Ore, Cod_Conteggio FROM ") + query +
           QStringLiteral(
               " WHERE IdAttivita = [pIdAttivita] AND Quadrimestre = [pQuadrimestre] AND Cod_Gruppo = "
               "[pCodGruppo] AND Cod_Spesa = [pCodSpesa]");
    if (conAnno) sql += QStringLiteral(" AND AnnoSolare = [pAnnoSolare]");
    return snapshotLegato(sql + QStringLiteral(" ORDER BY AnnoSolare"), numeriLong({{"pIdAttivita", idAttivita},
                                                                                    {"pQuadrimestre", quadrimestre},
                                                                                    {"pCodGruppo", codGruppo},
                                                                                    {"pCodSpesa", codSpesa},
                                                                                    {"pAnnoSolare", annoSolare}}));
}

std::unique_ptr<kl::Recordset> rigaApprovata(qint32 idAttivita, int codGruppo, int codSpesa) {
    return snapshotLegato(
        QStringLiteral("PARAMETERS [pIdAttivita] Long, [pCodGruppo] Long, [pCodSpesa] Long; SELECT Euro, TotEuro, "
                       "Ore_Spesa FROM Corsi_Spese_Approvate WHERE IdAttivita = [pIdAttivita] AND Cod_Gruppo = "
                       "[pCodGruppo] AND Cod_Spesa = [pCodSpesa] ORDER BY StatoAvanzamentoSpesa"),
        numeriLong({{"pIdAttivita", idAttivita}, {"pCodGruppo", codGruppo}, {"pCodSpesa", codSpesa}}));
}

qint32 durataCorso(qint32 idAttivita) {
    const auto rs =
        snapshotLegato(QStringLiteral(
                           "PARAMETERS [pIdAttivita] Long; SELECT DurataAnnOre FROM Corsi WHERE IdAttivita = "
                           "[pIdAttivita]"),
                       numeriLong({{"pIdAttivita", idAttivita}}));
    const kl::Variant durata = rs->field(u"DurataAnnOre");
    rs->close();
    return kl::CLng(durata);
}

void perRigaAccorpati(qint32 idAttivita, int annoSolare, bool conAnno, int quadrimestre, int codGruppo, int codSpesa,
                      const std::function<void(const kl::Recordset&)>& riga) {
    QString sql = QStringLiteral(
        "PARAMETERS [pIdAttivita] Long, [pQuadrimestre] Long, [pCodGruppo] Long, [pCodSpesa] "
        "Long");
    if (conAnno) sql += QStringLiteral(", [pAnnoSolare] Long");
    sql += QStringLiteral(
        "; SELECT V.IdAttivita, V.Val_Att, V.Ore, C.DurataAnnOre FROM Val_Att_e_Ore AS V INNER JOIN Corsi AS C ON "
        "V.IdAttivita = C.IdAttivita WHERE C.IdCorsoPrincipale = [pIdAttivita] AND C.ProgrAccorp > 0 AND "
        "V.Quadrimestre = [pQuadrimestre] AND V.Cod_Gruppo = [pCodGruppo] AND V.Cod_Spesa = [pCodSpesa]");
    if (conAnno) sql += QStringLiteral(" AND V.AnnoSolare = [pAnnoSolare]");
    const auto rs = snapshotLegato(sql + QStringLiteral(" ORDER BY V.IdAttivita, V.AnnoSolare"),
                                   numeriLong({{"pIdAttivita", idAttivita},
                                               {"pQuadrimestre", quadrimestre},
                                               {"pCodGruppo", codGruppo},
                                               {"pCodSpesa", codSpesa},
                                               {"pAnnoSolare", annoSolare}}));
    for (; !rs->eof(); rs->moveNext()) riga(*rs);
    rs->close();
}

double sommaTotEuroAccorpati(qint32 idAttivita, int codGruppo, int codSpesa) {
    const auto rs = snapshotLegato(
        QStringLiteral("PARAMETERS [pIdAttivita] Long, [pCodGruppo] Long, [pCodSpesa] Long; SELECT A.TotEuro FROM "
                       "Corsi_Spese_Approvate AS A INNER JOIN Corsi AS C ON A.IdAttivita = C.IdAttivita WHERE "
                       "C.IdCorsoPrincipale = [pIdAttivita] AND C.ProgrAccorp > 0 AND A.Cod_Gruppo = [pCodGruppo] AND "
                       "A.Cod_Spesa = [pCodSpesa] AND A.StatoAvanzamentoSpesa = 18 ORDER BY A.IdAttivita"),
        numeriLong({{"pIdAttivita", idAttivita}, {"pCodGruppo", codGruppo}, {"pCodSpesa", codSpesa}}));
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
