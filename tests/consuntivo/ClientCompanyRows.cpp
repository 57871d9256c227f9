#include "ClientCompanyRows.h"

namespace consuntivo_test {

QString companyInsert(int idAttivita, const QString& ip, int codice, int stato, const QString& numAllievi,
                      const QString& percMinPrivato, const QString& notePercMin) {
    return QStringLiteral(
               "INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, "
               "AzGruppoOperatore, AzCodOperatore, AzCompSubCodice, NumAllievi, PercMinPrivato, "
               "StatoAvanzamento, NotePercMin) VALUES (%1, '2009/1234', '2009', '%2', %3, 'A', 417, 0, "
               "%4, %5, %6, %7)")
        .arg(idAttivita)
        .arg(ip)
        .arg(codice)
        .arg(numAllievi, percMinPrivato)
        .arg(stato)
        .arg(notePercMin);
}

QString declarationInsert(int idAttivita, const QString& ip, int codice, const QString& numAllievi) {
    return QStringLiteral(
               "INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, "
               "AzIpAddress, AzCodice, AzCompSubCodice, NumAllievi) VALUES (%1, '0', 60, '%2', %3, 0, %4)")
        .arg(idAttivita)
        .arg(ip)
        .arg(codice)
        .arg(numAllievi);
}

}  // namespace consuntivo_test
