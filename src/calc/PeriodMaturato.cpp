#include "calc/PeriodMaturato.h"

#include "calc/MaturatoDispatch.h"
#include "core/FieldProcedures.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

namespace period_maturato_detail {

QString numPeriodo(qint64 valore) { return QString::number(valore); }

using PerVoce = double (*)(qint32, int, int, int, int, const QString&);

double sommaPeriodo(PerVoce perVoce, qint32 idAttivita, int annoSolare, int quadrimestre, const QString& tipo) {
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT Cod_Gruppo, Cod_Spesa FROM Qry_Val_Att_e_Ore WHERE IdAttivita = ") +
                       numPeriodo(idAttivita) + QStringLiteral(" AND AnnoSolare = ") + numPeriodo(annoSolare) +
                       QStringLiteral(" AND Quadrimestre = ") + numPeriodo(quadrimestre) +
                       QStringLiteral(" AND Concorre_Fonti = 'N' ORDER BY Cod_Gruppo, Cod_Spesa"));
    double somma = 0;
    for (; !rs->eof(); rs->moveNext())
        somma += perVoce(idAttivita, annoSolare, quadrimestre, kl::CLng(rs->field(u"Cod_Gruppo")),
                         kl::CLng(rs->field(u"Cod_Spesa")), tipo);
    rs->close();
    return somma;
}

QString righeGriglia(const QString& colonne, qint32 idAttivita, int annoSolare, int periodo) {
    return QStringLiteral("SELECT ") + colonne + QStringLiteral(" FROM TabGrdMaturatoQR WHERE IdAttivita = ") +
           numPeriodo(idAttivita) + QStringLiteral(" AND AnnoSolare = ") + numPeriodo(annoSolare) +
           QStringLiteral(" AND Periodo = ") + numPeriodo(periodo);
}

}  // namespace period_maturato_detail

using namespace period_maturato_detail;

double CalcolaMaturatoPeriodo(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, const QString& TipoAttivita) {
    return sommaPeriodo(&CalcolaMaturatoPerTipo, IdAttivita, AnnoSolare, Quadrimestre, TipoAttivita);
}

double CalcolaMaturatoPeriodo2(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, const QString& TipoAttivita) {
    return sommaPeriodo(&CalcolaMaturatoPerTipo2, IdAttivita, AnnoSolare, Quadrimestre, TipoAttivita);
}

double TotaleMaturatoProvvi() {
    return CampoInNumero(primoValore(QStringLiteral("SELECT Sum(Tot_Spesa) AS Totale FROM TabGrdMaturatoQR_Provvi"),
                                     QStringLiteral("Totale")));
}

double TotaleSpesaProgettoPeriodo(qint32 IdAttivita, int AnnoSolare, int Periodo) {
    // Several items can match: the lowest one counts.
    return kl::CDbl(primoValore(righeGriglia(QStringLiteral("Tot_Spesa"), IdAttivita, AnnoSolare, Periodo) +
                                    QStringLiteral(" ORDER BY Cod_Gruppo, Cod_Spesa"),
                                QStringLiteral("Tot_Spesa")));
}

double TotaleSpesaVocePeriodo(qint32 IdAttivita, int AnnoSolare, int Periodo, int Cod_Gruppo, int Cod_Spesa) {
    return kl::CDbl(primoValore(righeGriglia(QStringLiteral("Tot_Spesa"), IdAttivita, AnnoSolare, Periodo) +
                                    QStringLiteral(" AND Cod_Gruppo = ") + numPeriodo(Cod_Gruppo) +
                                    QStringLiteral(" AND Cod_Spesa = ") + numPeriodo(Cod_Spesa),
                                QStringLiteral("Tot_Spesa")));
}

double TotaleProgettoPeriodo(qint32 IdAttivita, int AnnoSolare, int Periodo) {
    return kl::CDbl(
        primoValore(righeGriglia(QStringLiteral("Sum(Tot_Spesa) AS Totale"), IdAttivita, AnnoSolare, Periodo),
                    QStringLiteral("Totale")));
}

bool MancaMaturatoPeriodo(qint32 IdAttivita, int AnnoSolare, int Periodo) {
    return contaRighe(righeGriglia(QStringLiteral("IdAttivita"), IdAttivita, AnnoSolare, Periodo)) == 0;
}
