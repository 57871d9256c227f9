#pragma once

#include "ServicesFixture.h"

#include <QStringList>

// A whole download of the fixture dossier (A/417, 2009/1234) in the program
// folder, as the dossier-data download leaves it: the operator, a seat, the
// course 1001, two approved items of it, one client company and its CUP
// code. Tests change a file before the load.
class DownloadedDossierFixture : public ServicesFixture {
protected:
    // build(), then the working context's database reopened from the
    // program's settings can be read again by the test.
    ~DownloadedDossierFixture() override;
    void SetUp() override;

    // Writes the six files of a dossier download.
    void scriviPratica();
    static QStringList azienda(const QString& id, const QString& ip, const QString& codice,
                               const QString& denominazione, const QString& pubblico = "1000.50",
                               const QString& allievi = "3");
    static QStringList spesa(int id, int gruppo, int voce, int stato = 18, const QString& parametro = "10",
                             const QString& ore = "100");

    // KL5500.mdb opened again as the program holds it.
    void riapri();
    // The downloaded files now in a folder of the program folder, sorted.
    QStringList fileIn(const QString& cartella) const;
    // The dossier files still in the program folder.
    QStringList fileInAttesa() const;

    static const QStringList kFileDossier;
    QStringList coding;
};
