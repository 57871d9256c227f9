#include "consuntivo/Sez1PPrivateParameters.h"

#include "calc/DeclaredValues.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/db/Database.h"

#include <QRegularExpression>

std::optional<qint16> ParametroAllievi(const QString& testo) {
    static const QRegularExpression cifre(QStringLiteral("^[0-9]+$"));
    const QString t = testo.trimmed();
    if (!cifre.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const int valore = t.toInt(&ok);
    if (!ok || valore > 32767) return std::nullopt;
    return qint16(valore);
}

void RegistraParametroAllievi(qint32 IdAttivita, int Cod_Spesa, int Quadrimestre, const QString& copia, qint16 valore,
                              qint16 allieviGruppo) {
    ScriviValAtt(IdAttivita, 17, Cod_Spesa, Quadrimestre, QStringLiteral("Val_Att_e_Ore_Provvi"), valore);
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE ") + copia + QStringLiteral(" SET NumAllievi = ") +
                     QString::number(allieviGruppo) + QStringLiteral(" WHERE IdAttivita = ") +
                     QString::number(IdAttivita) + QStringLiteral(" AND Cod_Gruppo_M = 17"),
                 kl::FailOnError);
}
