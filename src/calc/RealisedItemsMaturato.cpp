#include "calc/RealisedItemsMaturato.h"

#include "calc/ClientCompanyShareSupport.h"
#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace realised_items_detail {

// A value multiplied or summed: an empty one cannot become a number (94).
double valore(const kl::Variant& v) {
    if (v.isNull()) kl::raiseError(kl::err::InvalidUseOfNull);
    return kl::CDbl(v);
}

QString voceDi(qint32 idAttivita, quint8 gruppo, quint8 spesa) {
    return QStringLiteral("IdAttivita = ") + QString::number(idAttivita) + QStringLiteral(" AND Cod_Gruppo = ") +
           QString::number(gruppo) + QStringLiteral(" AND Cod_Spesa = ") + QString::number(spesa);
}

// The merged courses of the activity with their approved row of the item
// (stage 18): the sum of the term over the rows.
double sommaAccorpatiApprovati(qint32 idAttivita, quint8 gruppo, quint8 spesa,
                               const std::function<double(const kl::Recordset&)>& termine) {
    auto rs =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral(
                           "SELECT C.DurataAnnOre, A.Allievi_Valore, A.TotEuro FROM Corsi AS C INNER JOIN "
                           "Corsi_Spese_Approvate AS A ON C.IdAttivita = A.IdAttivita WHERE C.IdCorsoPrincipale = ") +
                           QString::number(idAttivita) + QStringLiteral(" AND C.ProgrAccorp > 0 AND A.Cod_Gruppo = ") +
                           QString::number(gruppo) + QStringLiteral(" AND A.Cod_Spesa = ") + QString::number(spesa) +
                           QStringLiteral(" AND A.StatoAvanzamentoSpesa = 18"));
    double somma = 0;
    for (; !rs->eof(); rs->moveNext()) somma = somma + termine(*rs);
    return somma;
}

// The merged courses' declared rows of the item in the period, each with
// its course's approved row of the item (stage 18).
double sommaAccorpatiDichiarati(qint32 idAttivita, qint16 anno, quint8 quadrimestre, quint8 gruppo, quint8 spesa,
                                const std::function<double(const kl::Recordset&)>& termine) {
    QString sql = QStringLiteral(
                      "SELECT V.Ore, A.Allievi_Valore FROM (Corsi AS C INNER JOIN Val_Att_e_Ore AS V ON "
                      "C.IdAttivita = V.IdAttivita) INNER JOIN Corsi_Spese_Approvate AS A ON (V.IdAttivita = "
                      "A.IdAttivita AND V.Cod_Gruppo = A.Cod_Gruppo AND V.Cod_Spesa = A.Cod_Spesa) WHERE "
                      "C.IdCorsoPrincipale = ") +
                  QString::number(idAttivita) + QStringLiteral(" AND C.ProgrAccorp > 0 AND V.Cod_Gruppo = ") +
                  QString::number(gruppo) + QStringLiteral(" AND V.Cod_Spesa = ") + QString::number(spesa) +
                  QStringLiteral(" AND V.Quadrimestre = ") + QString::number(quadrimestre) +
                  QStringLiteral(" AND A.StatoAvanzamentoSpesa = 18");
    if (anno != 0) sql += QStringLiteral(" AND V.AnnoSolare = ") + QString::number(anno);
    auto rs = snapshotAperto(g_dbKL5500, sql);
    double somma = 0;
    for (; !rs->eof(); rs->moveNext()) somma = somma + termine(*rs);
    return somma;
}

QString testoCodice(const kl::Variant& codice) { return codice.isNull() ? QString() : kl::CStr(codice); }

}  // namespace realised_items_detail

double MaturatoVociRealizzate(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre, const QString& TipoAttivita,
                              const QString& SoloCofinanziamento) {
    return share_support::sommaVociDichiarate(IdAttivita, AnnoSolare, Quadrimestre, SoloCofinanziamento,
                                              [&](quint8 gruppo, quint8 spesa) {
                                                  return MaturatoVoce(IdAttivita, AnnoSolare, Quadrimestre, gruppo,
                                                                      spesa, TipoAttivita);
                                              });
}

double MaturatoVoce(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre, quint8 Cod_Gruppo, quint8 Cod_Spesa,
                    const QString& TipoAttivita) {
    const bool strutturaS = g_StrutturaProgetto == QLatin1String("S");
    if (!strutturaS && g_StrutturaProgetto != QLatin1String("N")) strutturaDirettivaNonGestita();
    const bool i = TipoAttivita == QLatin1String("I");
    const bool p = TipoAttivita == QLatin1String("P");
    const bool c = TipoAttivita == QLatin1String("C");
    if (strutturaS && p) return 0;
    if (i || c)
        return MaturatoVocePerCodiceConteggio(IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa,
                                              !strutturaS && c);
    if (p) return MaturatoVocePerCodiceConteggio(IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, true);
    kl::MsgBox(QStringLiteral("ANOMALIA: tipo attività ") + TipoAttivita +
                   QStringLiteral(" non riconosciuto. Contattare il servizio di assistenza V.M.T. riportando questo "
                                  "messaggio"),
               kl::vbCritical, QStringLiteral("KL5500"));
    return 0;
}

double MaturatoVocePerCodiceConteggio(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre, quint8 Cod_Gruppo,
                                      quint8 Cod_Spesa, bool ConAccorpati) {
    QString sqlDichiarata = QStringLiteral("SELECT Cod_Conteggio, Ore FROM Qry_Val_Att_e_Ore WHERE ") +
                            realised_items_detail::voceDi(IdAttivita, Cod_Gruppo, Cod_Spesa) +
                            QStringLiteral(" AND Quadrimestre = ") + QString::number(Quadrimestre);
    if (AnnoSolare != 0) sqlDichiarata += QStringLiteral(" AND AnnoSolare = ") + QString::number(AnnoSolare);
    kl::Variant codice;
    kl::Variant ore;
    {
        auto dichiarata = snapshotAperto(g_dbKL5500, sqlDichiarata);
        if (dichiarata->eof()) return 0;
        codice = dichiarata->field(u"Cod_Conteggio");
        ore = dichiarata->field(u"Ore");
    }
    kl::Variant allieviValore;
    kl::Variant euro;
    kl::Variant totEuro;
    {
        // No approved row: reading the current row fails (3021).
        auto approvata =
            snapshotAperto(g_dbKL5500,
                           QStringLiteral("SELECT Allievi_Valore, Euro, TotEuro FROM Corsi_Spese_Approvate WHERE ") +
                               realised_items_detail::voceDi(IdAttivita, Cod_Gruppo, Cod_Spesa));
        allieviValore = approvata->field(u"Allievi_Valore");
        euro = approvata->field(u"Euro");
        totEuro = approvata->field(u"TotEuro");
    }
    qint16 durata = 0;
    {
        auto corso = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT DurataAnnOre FROM Corsi WHERE IdAttivita = ") +
                                                    QString::number(IdAttivita));
        durata = kl::CInt(corso->field(u"DurataAnnOre"));
    }
    const double codiceNumero = codice.isNull() ? -1 : kl::CDbl(codice);
    if (codiceNumero == 1) {
        if (!ConAccorpati)
            return realised_items_detail::valore(euro) * realised_items_detail::valore(allieviValore) * durata;
        const double proprio = durata * realised_items_detail::valore(allieviValore);
        return realised_items_detail::valore(euro) *
               (proprio + realised_items_detail::sommaAccorpatiApprovati(IdAttivita, Cod_Gruppo, Cod_Spesa,
                                                                         [](const kl::Recordset& r) {
                                                                             return realised_items_detail::valore(
                                                                                        r.field(u"DurataAnnOre")) *
                                                                                    realised_items_detail::valore(
                                                                                        r.field(u"Allievi_Valore"));
                                                                         }));
    }
    if (codiceNumero == 4) {
        if (!ConAccorpati) return realised_items_detail::valore(euro) * realised_items_detail::valore(allieviValore);
        const double proprio = realised_items_detail::valore(allieviValore);
        return realised_items_detail::valore(euro) *
               (proprio + realised_items_detail::sommaAccorpatiApprovati(IdAttivita, Cod_Gruppo, Cod_Spesa,
                                                                         [](const kl::Recordset& r) {
                                                                             return realised_items_detail::valore(
                                                                                 r.field(u"Allievi_Valore"));
                                                                         }));
    }
    if (codiceNumero == 10) {
        if (!ConAccorpati)
            return realised_items_detail::valore(euro) * realised_items_detail::valore(allieviValore) *
                   realised_items_detail::valore(ore);
        const double proprio = realised_items_detail::valore(ore) * realised_items_detail::valore(allieviValore);
        return realised_items_detail::valore(euro) *
               (proprio + realised_items_detail::sommaAccorpatiDichiarati(IdAttivita, AnnoSolare, Quadrimestre,
                                                                          Cod_Gruppo, Cod_Spesa,
                                                                          [](const kl::Recordset& r) {
                                                                              return realised_items_detail::valore(
                                                                                         r.field(u"Ore")) *
                                                                                     realised_items_detail::valore(
                                                                                         r.field(u"Allievi_Valore"));
                                                                          }));
    }
    if (codiceNumero == 13) {
        if (!ConAccorpati) return realised_items_detail::valore(euro) * realised_items_detail::valore(ore);
        const double proprio = realised_items_detail::valore(ore);
        return realised_items_detail::valore(euro) *
               (proprio + realised_items_detail::sommaAccorpatiDichiarati(IdAttivita, AnnoSolare, Quadrimestre,
                                                                          Cod_Gruppo, Cod_Spesa,
                                                                          [](const kl::Recordset& r) {
                                                                              return realised_items_detail::valore(
                                                                                  r.field(u"Ore"));
                                                                          }));
    }
    if (codiceNumero == 99) {
        if (!ConAccorpati) return realised_items_detail::valore(totEuro);
        const double proprio = realised_items_detail::valore(totEuro);
        return proprio + realised_items_detail::sommaAccorpatiApprovati(IdAttivita, Cod_Gruppo, Cod_Spesa,
                                                                        [](const kl::Recordset& r) {
                                                                            return realised_items_detail::valore(
                                                                                r.field(u"TotEuro"));
                                                                        });
    }
    if (codiceNumero == 14 || codiceNumero == 15) return 0;
    kl::MsgBox(QStringLiteral("ANOMALIA: codice conteggio ") + realised_items_detail::testoCodice(codice) +
                   QStringLiteral(" sulla spesa ") + QString::number(Cod_Gruppo) + QStringLiteral(".") +
                   QString::number(Cod_Spesa) +
                   QStringLiteral(" non riconosciuto. Contattare il servizio di assistenza V.M.T. riportando questo "
                                  "messaggio"),
               kl::vbCritical, QStringLiteral("KL5500"));
    return 0;
}
