#pragma once

// For the tests of the R/1 print windows (targets that define
// KL_REPORTS_DIR, KL_TEMPLATES_DIR and KL_SAMPLE_DIR).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// What a print of the R/1 finds in the program folder: the section 5-C
// report definitions, the blank modules and the province logo.
inline void copiaFileStampaR1(const QString& cartella) {
    QDir().mkpath(cartella + "/resources/reports");
    for (const QFileInfo& report : QDir(QStringLiteral(KL_REPORTS_DIR)).entryInfoList({"*.xml"}))
        QFile::copy(report.filePath(), cartella + "/resources/reports/" + report.fileName());
    for (const char* modello : {"ModelloR1-Chiusura.doc", "ModelloR1-Chiusura_C.doc", "ModelloR1-noChiusura.doc",
                                "ModelloR1-noChiusura_C.doc"})
        QFile::copy(QStringLiteral(KL_TEMPLATES_DIR "/") + modello, cartella + "/" + modello);
    QFile::copy(QStringLiteral(KL_SAMPLE_DIR "/TO.gif"), cartella + "/TO.gif");
}
