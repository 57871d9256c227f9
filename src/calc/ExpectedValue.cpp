#include "calc/ExpectedValue.h"

#include "calc/AggregatedCourses.h"
#include "core/DirectivePredicates.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

namespace expected_value_detail {

qint16 intero(double valore) { return kl::CInt(kl::Variant(valore)); }

kl::Variant valoreAtteso(qint32 idAttivita, const QString& sqlSomma, const QString& alias) {
    const auto corso =
        snapshotLocale(QStringLiteral("SELECT AllieviPrevisti, ProgrAccorp FROM Corsi WHERE IdAttivita = ") +
                       QString::number(idAttivita));
    const quint8 allieviPrevisti = kl::CByte(corso->field(u"AllieviPrevisti"));
    const quint8 progrAccorp = kl::CByte(corso->field(u"ProgrAccorp"));
    corso->close();
    if (progrAccorp != 0) return kl::Variant::fromByte(allieviPrevisti);
    const kl::Variant somma = primoValore(sqlSomma, alias);
    return somma.isNull() ? kl::Variant::fromInteger(0) : somma;
}

QString sommaFlaggata(const QString& colonna, const QString& tabella, const QString& condizione, const QString& alias) {
    return QStringLiteral("SELECT Sum(A.") + colonna + QStringLiteral(") AS ") + alias + QStringLiteral(" FROM ") +
           tabella +
           QStringLiteral(
               " AS A INNER JOIN Centri_di_Costo_Spese AS S ON (A.Cod_Gruppo = S.Cod_Gruppo) AND "
               "(A.Cod_Spesa = S.Cod_Spesa) WHERE S.Concorre_Totale_Ore = 'S' AND "
               "S.Concorre_Valore_Atteso = 'S' AND ") +
           condizione;
}

}  // namespace expected_value_detail

using namespace expected_value_detail;

qint16 LeggiVAMassimo(const QString& flag, qint32 IdAttivita) {
    return intero(CampoInNumero(
        primoValore(QStringLiteral(
                        "SELECT Max(A.Allievi_Valore) AS VAmassimo FROM Corsi_Spese_Approvate AS A INNER JOIN "
                        "Centri_di_Costo_Spese AS S ON (A.Cod_Gruppo = S.Cod_Gruppo) AND (A.Cod_Spesa = S.Cod_Spesa) "
                        "WHERE S.Concorre_Valore_Atteso = 'S' AND S.Concorre_Totale_Ore = ") +
                        sqlTesto(flag) + QStringLiteral(" AND A.IdCorsoPrincipale = ") + QString::number(IdAttivita),
                    QStringLiteral("VAmassimo"))));
}

qint16 LeggiVAMassimoDir13(qint32 IdAttivita) { return LeggiVAMassimo(QStringLiteral("S"), IdAttivita); }

qint16 LeggiAllieviPrevisti(qint32 IdAttivita) {
    return intero(CampoInNumero(primoValore(QStringLiteral("SELECT AllieviPrevisti FROM Corsi WHERE IdAttivita = ") +
                                                QString::number(IdAttivita),
                                            QStringLiteral("AllieviPrevisti"))));
}

qint16 CalcolaAllieviValoreAtteso(qint32 IdAttivita) {
    if (LeggiTipoAttivita(IdAttivita) == QLatin1String("I")) return LeggiAllieviPrevisti(IdAttivita);
    if (g_CodDiret == 13) return LeggiVAMassimoDir13(IdAttivita);
    if (DirettivaL2OperazioniP()) return 0;
    return intero(double(LeggiVAMassimo(QStringLiteral("N"), IdAttivita)) +
                  double(LeggiVAMassimo(QStringLiteral("S"), IdAttivita)));
}

kl::Variant ValoreAttesoPreventivo(qint32 IdAttivita) {
    const QString alias = QStringLiteral("ValoreAttesoPreventivo");
    return valoreAtteso(IdAttivita,
                        sommaFlaggata(QStringLiteral("Allievi_Valore"), QStringLiteral("Corsi_Spese_Approvate"),
                                      QStringLiteral("A.IdAttivita = ") + QString::number(IdAttivita), alias),
                        alias);
}

kl::Variant ValoreAttesoChiusura(qint32 IdAttivita) {
    const QString alias = QStringLiteral("ValoreAttesoChiusura");
    return valoreAtteso(IdAttivita,
                        sommaFlaggata(QStringLiteral("Val_Att"), QStringLiteral("Val_Att_e_Ore"),
                                      QStringLiteral("A.Quadrimestre = 99 AND A.IdAttivita = ") +
                                          QString::number(IdAttivita),
                                      alias),
                        alias);
}
