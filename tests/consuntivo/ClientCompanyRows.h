#pragma once

#include <QString>

namespace consuntivo_test {

// An AziendeCorsi row of the fixture dossier: a client company of an
// activity at a stage; a Null text leaves the column Null.
QString companyInsert(int idAttivita, const QString& ip, int codice, int stato, const QString& numAllievi,
                      const QString& percMinPrivato = QStringLiteral("Null"),
                      const QString& notePercMin = QStringLiteral("''"));
// A period-60 AziendeCorsiDichiarazioni row.
QString declarationInsert(int idAttivita, const QString& ip, int codice, const QString& numAllievi);

}  // namespace consuntivo_test
