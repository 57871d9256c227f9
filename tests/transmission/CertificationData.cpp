#include "CertificationData.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

void copiaReport(const QString& cartellaProgramma) {
    const QDir origine(QStringLiteral(KL_REPORTS_DIR));
    const QString destinazione = cartellaProgramma + QStringLiteral("/resources/reports");
    ASSERT_TRUE(QDir().mkpath(destinazione));
    const QStringList report = origine.entryList({QStringLiteral("*.xml")}, QDir::Files);
    // The eight certification reports and the maturati's, among the others.
    for (const char* serve : {"STAMPA1.xml", "STAMPA2.xml", "STAMPA1_C.xml", "STAMPA2_C.xml", "STAMPA1bozza.xml",
                              "STAMPA2bozza.xml", "STAMPA1_Cbozza.xml", "STAMPA2_Cbozza.xml", "StampaRendMaturati.xml"})
        ASSERT_TRUE(report.contains(QString::fromLatin1(serve))) << serve;
    for (const QString& nome : report)
        ASSERT_TRUE(QFile::copy(origine.filePath(nome), destinazione + u'/' + nome)) << nome.toStdString();
}

QStringList dichiarazionePeriodo(int quadrimestre) {
    const QString q = QString::number(quadrimestre);
    return {
        "INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Allievi_Maschi, "
        "Allievi_Femmine, Euro) VALUES (1001, 2009, " +
            q + ", 1000000, 8, 4, 516.46)",
        "INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Allievi_Maschi, "
        "Allievi_Femmine, Euro) VALUES (1002, 2009, " +
            q + ", 1355466, 3, 2, 700.04)",
        "INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1001, 2009, " +
            q + ", 2, 1, 12, 30)",
        "INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1001, 2009, " +
            q + ", 4, 1, 3.5, 10)",
        "INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1002, 2009, " +
            q + ", 2, 1, 5, 8)",
    };
}
