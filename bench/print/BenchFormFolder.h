#pragma once

// The program folder of the R/1 prints' benchmarks.

#include "r1print/kit/R1Progress.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/FixtureWorkingContext.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <QTemporaryDir>

class NoProgress : public R1Progress {
public:
    void impostaStato(const QString&) override {}
    void impostaAvanzamento(int) override {}
};

// A program folder holding the fixture dossier with `corsi` more reported
// courses, open as the program holds it, with the working context and the
// directive's values of a print.
struct FormFolder {
    QTemporaryDir dir;
    kl::test::ProgramFolderBuilder program{dir.path()};

    explicit FormFolder(int corsi) {
        kl::test::FixtureDossier dossier;
        dossier.addFinalReportSample();
        for (int i = 0; i < corsi; ++i) {
            kl::test::FixtureDossier::Activity a;
            a.idAttivita = 1101 + i;
            a.progrAttivita = 11 + i;
            a.denCorso = QStringLiteral("Corso aggiuntivo %1").arg(i + 1);
            dossier.addActivity(a).local.set("Rendicontato", "S");
        }
        program.upgradedStructure().build(dossier);
        kl::setProgramFolder(program.folder());
        g_dbKL5500 = program.openLocal();
        g_cnVX7310 = program.openReceipts();
        g_PathMdbVX7310 = program.receiptsDatabasePath();
        kl::test::useFixtureWorkingContext();
        g_Versione = QStringLiteral("Ver. 3.5.9");
        g_StrutturaProgetto = QStringLiteral("N");
        g_Autocertificato = QStringLiteral("N");
        g_RilevaAssunzioni = QStringLiteral("N");
        g_DescrDirettiva = QStringLiteral("Mercato del Lavoro - Formazione per adulti disoccupati");
        g_ProvPratica = QStringLiteral("TO");
        g_ProgrConvenzione = 1;
        g_Obiettivo = QStringLiteral("03");
        g_SezioneDaStampare.clear();
    }
    ~FormFolder() {
        g_cnVX7310.reset();
        g_dbKL5500.reset();
    }
};
