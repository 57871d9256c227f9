#pragma once

#include "../startup/StartupFixture.h"
#include "import/ImportSession.h"
#include "platform/base/Clock.h"

#include <QString>
#include <QStringList>

#include <functional>

// The fixture dossier with an import's staged rows and files: rows staged
// straight into the staging tables (so that a check can be shown on the
// smallest row, values the file's syntax refuses included), and external
// declaration files of the operator written for the dossier's activities.
class ImportFixture : public StartupFixture {
public:
    using DossierFixture::sql;

protected:
    ImportFixture();

public:
    // A staged expense row of an activity of Corsi (its key read there).
    struct Spesa {
        int id = 0;
        int anno = 2009;
        int quadrimestre = 2;
        int allievi = 10;
        double euro = 100;
        QString comune = kl::test::fixture::kComuneTorino;
        QString cap = QStringLiteral("10100");
        QString indirizzo = QStringLiteral("Via Po 12");
        QString prefisso = QStringLiteral("011");
        QString telefono = QStringLiteral("5550123");
    };
    void stageSpesa(const Spesa& spesa);
    // A staged activity value of an activity of Corsi.
    void stageValore(int id, int anno, int quadrimestre, int gruppo, int voce, int valAtt, int ore = 40);
    // The values of every approved item that counts for the fixture's
    // activities (1001: 2.1, 2.2, 4.1 with 10, 5.1; 1002: 2.1, 2.2; 1003:
    // 2.1), within the approved expected values.
    void stageValoriApprovati(int id, int anno = 2009, int quadrimestre = 2);
    // An expense row with its approved values.
    void stagePeriodo(const Spesa& spesa);

    // The code of the staged expense row of the activity and period.
    QString codice(int id, int anno = 2009, int quadrimestre = 2);
    // The codes of its staged values, by item ("2.1=0").
    QStringList codiciValori(int id, int anno = 2009, int quadrimestre = 2);

    // Runs the checks and transfer on what is staged; with `senzaDomanda`
    // the log exists already, so the first rejected row asks nothing.
    bool controlla(bool senzaDomanda = true);

    // An external declaration file of the operator (euro unless `valuta`
    // is "*L") with the given B and C lines; its path.
    QString writeFile(const QStringList& corpo, const QString& valuta = QStringLiteral("*E"),
                      const QString& nome = QStringLiteral("import.ds"));
    // A B line of an activity of Corsi (fields 2 to 5 read there) and its
    // C lines of the approved items.
    QString rigaB(int id, int anno, int quadrimestre, const QString& importo = QStringLiteral("100.00"),
                  int allievi = 10);
    QStringList righeCApprovate(int id, int anno, int quadrimestre);
    QString rigaC(int id, int anno, int quadrimestre, int gruppo, int voce, int valAtt, int ore = 40);

    QByteArray logBytes() const;
    QString logText() const;
    QString copyPath() const;

    kl::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    kl::ScopedClock clockScope{clock};
    Importazione imp;
    QString file;
    QString log;
    // The overwrite window's answers, in order ("" for a window closed
    // without one); each question asked is recorded.
    QStringList risposte;
    QStringList domande;
};
