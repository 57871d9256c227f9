#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// "#a#,#b#,#c#".
inline QString rigaRecord(const QStringList& fields) {
    QStringList chiusi;
    for (const QString& f : fields) chiusi << QStringLiteral("#") + f + QStringLiteral("#");
    return chiusi.join(QChar(','));
}

// A downloaded file of a dossier: its name in the program folder and its
// records.
struct FileDelloScarico {
    QString nome;
    QList<QStringList> record;
};

// The six files of a whole download of the fixture dossier (A/417,
// 2009/1234), as the dossier-data download leaves them: the operator, a
// seat, the course 1001 with the activity coding `codifica` (CodAsse,
// CodMisura, CodAzione as the database holds them, "<null>" for none), two
// approved items of it, one client company and its CUP code.
QList<FileDelloScarico> filePraticaScaricata(const QStringList& codifica);

// A client company's record of kl_AziendeCorsi.txt, an approved item's of
// kl_spese.txt.
QStringList recordAzienda(const QString& id, const QString& ip, const QString& codice, const QString& denominazione,
                          const QString& pubblico = "1000.50", const QString& allievi = "3");
QStringList recordSpesa(int id, int gruppo, int voce, int stato = 18, const QString& parametro = "10",
                        const QString& ore = "100");
