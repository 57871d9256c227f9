#pragma once

#include "PFormFixture.h"

#include "r1print/p/Sez1MacroCoursePageP.h"
#include "r1print/p/Sez1ProjectWalkP.h"

#include "core/DossierMacroCourses.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

#include <QStringList>

#include <tuple>

// A project-structured P dossier beside the sample's courses: project 2000
// with its courses, by macro-course or not, their figures and amounts.
inline constexpr int kProgetto = 2000;
inline constexpr int kMacrocorso = 2100;
inline constexpr int kCorsoA = 2101;
inline constexpr int kCorsoB = 2102;
inline constexpr int kCorsoNonRendicontato = 2103;

class PSez1MacroCoursePage : public PFormFixture {
protected:
    // Project 2000 with the courses 2101 and 2102 (merge numbers 1 and 2),
    // in macro-course 2100 when `macrocorsi`, else straight under the
    // project; with `nonRendicontato` a third course 2103 not reported.
    // Declared, recognised and approved amounts by item: direct and
    // indirect costs, which the directive's macro-items put together as the
    // general expenses (11), and the private contribution (17).
    void prepare(bool macrocorsi = true, bool nonRendicontato = false) {
        addProject(macrocorsi, nonRendicontato);
        buildProject();
    }

    // The dossier rows of prepare(), before its build.
    void addProject(bool macrocorsi = true, bool nonRendicontato = false) {
        dossier
            .addActivity({.idAttivita = kProgetto,
                          .tipoAttivita = QStringLiteral("P"),
                          .progrAttivita = 5,
                          .denCorso = QStringLiteral("Filiera agroalimentare"),
                          .allieviPrevisti = 30})
            .local.set("Rendicontato", "S")
            .set("Certificato", "S");
        if (macrocorsi) {
            dossier
                .addActivity({.idAttivita = kMacrocorso,
                              .tipoAttivita = QStringLiteral("M"),
                              .progrAttivita = 6,
                              .idCorsoPrincipale = kProgetto,
                              .denCorso = QStringLiteral("Trasformazione alimentare"),
                              .allieviPrevisti = 25})
                .local.set("Rendicontato", "S")
                .set("Certificato", "S");
        }
        const struct {
            int id, accorp;
            const char* nome;
            const char* rendicontato;
        } corsi[] = {{kCorsoA, 1, "Casaro", "S"},
                     {kCorsoB, 2, "Pastaio", "S"},
                     {kCorsoNonRendicontato, 3, "Norcino", "N"}};
        for (const auto& c : corsi) {
            if (c.id == kCorsoNonRendicontato && !nonRendicontato) continue;
            auto& row = dossier
                            .addActivity({.idAttivita = c.id,
                                          .progrAttivita = 7,
                                          .progrAccorp = c.accorp,
                                          .idCorsoPrincipale = kProgetto,
                                          .denCorso = QString::fromLatin1(c.nome),
                                          .allieviPrevisti = 12})
                            .local.set("Rendicontato", c.rendicontato)
                            .set("Certificato", "S");
            if (macrocorsi) row.set("IdMacrocorso", kMacrocorso);
        }
        const struct {
            int id, gruppo;
            double dichiarato, riconosciuto;
        } importi[] = {{kCorsoA, 11, 10000, 9500}, {kCorsoA, 12, 1000, 900}, {kCorsoA, 17, 500, 500},
                       {kCorsoB, 11, 6000, 6000},  {kCorsoB, 12, 400, 300},  {kCorsoNonRendicontato, 11, 1000, 800}};
        for (const auto& i : importi) {
            if (i.id == kCorsoNonRendicontato && !nonRendicontato) continue;
            const kl::test::FixtureRow& dichiarato = dossier.addConsuntivoItem(i.id, i.gruppo, 0, i.dichiarato);
            dossier.addLocal(dichiarato.copiedTo("Riconosciuti")).set("Totale_Spesa_Euro", i.riconosciuto);
        }
        // The approved items of the activities themselves (read when the
        // dossier has macro-courses), from which the pages rebuild the
        // courses' macro-item totals.
        const struct {
            int id, gruppo, spesa;
            double totale;
        } approvati[] = {{kCorsoA, 2, 1, 12000},
                         {kCorsoA, 5, 1, 1200},
                         {kCorsoB, 2, 1, 7000},
                         {kCorsoB, 5, 1, 500},
                         {kCorsoNonRendicontato, 2, 1, 1500},
                         {kMacrocorso, 2, 1, 18000},
                         {kMacrocorso, 2, 2, 3000},
                         {kMacrocorso, 5, 1, 1500},
                         {kMacrocorso, 17, 1, 800},
                         {kProgetto, 2, 1, 25000}};
        for (const auto& a : approvati) {
            if (a.id == kMacrocorso && !macrocorsi) continue;
            if (a.id == kCorsoNonRendicontato && !nonRendicontato) continue;
            dossier.addApprovedItem(a.id, a.gruppo, a.spesa, 0, 0, a.totale).setIfPresent("TotEuro", a.totale);
        }
    }

    // The trainees' expenses on a macro-item of their own (16), as the
    // directive's macro-items may give them: the allowance of course A
    // approved (600.00), declared (480.00) and recognised (450.00) there,
    // and approved in the macro-course's own budget (720.00) but not in
    // the project's. Between addProject() and buildProject().
    void addTraineesMacroItem() {
        constexpr int kSpeseAllievi = 16;
        dossier.addLocal("Centri_di_Costo")
            .set("Cod_Gruppo", kSpeseAllievi)
            .set("Descrizione", "Spese allievi")
            .set("Descr_Breve", "SPESE ALLIEVI")
            .set("Concorre_Calcolo", "S")
            .setIfPresent("Concorre_Fonti", "N")
            .setIfPresent("SoloCofinanziamento", "N");
        dossier.addLocal("Centri_di_Costo_Spese")
            .set("Cod_Gruppo", kSpeseAllievi)
            .set("Cod_Spesa", 0)
            .set("Descrizione", "Spese allievi")
            .set("Descr_Breve", "Spese allievi")
            .set("Concorre_Totale_Ore", "N")
            .set("Concorre_Valore_Atteso", "N")
            .setIfPresent("SoloCofinanziamento", "N");
        // The allowance (group 4, item 1) is the only item of its group.
        dossier.findLocal("CdC_Ms", "Cod_Gruppo", 4)->set("Cod_Gruppo_M", kSpeseAllievi);
        dossier.addApprovedItem(kCorsoA, 4, 1, 0, 0, 600).setIfPresent("TotEuro", 600);
        dossier.addApprovedItem(kMacrocorso, 4, 1, 0, 0, 720).setIfPresent("TotEuro", 720);
        const kl::test::FixtureRow& dichiarato = dossier.addConsuntivoItem(kCorsoA, kSpeseAllievi, 0, 480);
        dossier.addLocal(dichiarato.copiedTo("Riconosciuti")).set("Totale_Spesa_Euro", 450);
    }

    // The build of the rows of addProject(), with the working context of a
    // project-structured, self-certified directive and the courses' hours,
    // trainees and expected values.
    void buildProject() {
        // The directive's macro-items as its statements stand on them (item
        // 0), as the rebuilt approved totals keep them: the indirect costs
        // among the general expenses.
        dossier.alignMacroItemsWithStatementsSample();
        buildP();
        g_StrutturaProgetto = QStringLiteral("S");
        g_Autocertificato = QStringLiteral("S");
        g_RilevaAssunzioni = QStringLiteral("S");
        sql("UPDATE Corsi SET OreTeoria = 120, OrePratica = 60, OreStage = 20, RendOreTeoria = 100, RendOrePratica "
            "= 50, RendOreStage = 10, RiconOreTeoria = 90, RiconOrePratica = 50, RiconOreStage = 10, RendAllM = 6, "
            "RendAllF = 4, RiconAllM = 5, RiconAllF = 4, RendVA = 3, RiconVA = 2 WHERE IdAttivita = 2101");
        sql("UPDATE Corsi SET OreTeoria = 80, OrePratica = 40, OreStage = Null, RendOreTeoria = 80, RendOrePratica = "
            "40, RendOreStage = Null, RiconOreTeoria = 80, RiconOrePratica = 40, RiconOreStage = Null, RendAllM = 3, "
            "RendAllF = Null, RiconAllM = 3, RiconAllF = Null, RendVA = 1, RiconVA = Null WHERE IdAttivita = 2102");
        sql("UPDATE Corsi SET OreTeoria = 10, OrePratica = 0, OreStage = 0, RendOreTeoria = 10, RendOrePratica = 0, "
            "RendOreStage = 0, RiconOreTeoria = 10, RiconOrePratica = 0, RiconOreStage = 0, RendAllM = 1, RendAllF = "
            "1, RiconAllM = 1, RiconAllF = 1, RendVA = 0, RiconVA = 0 WHERE IdAttivita = 2103");
        // The macro-course's and project's own declared figures must never
        // be read: their pages sum their courses.
        sql("UPDATE Corsi SET OreTeoria = 200, OrePratica = 100, OreStage = 30, RendOreTeoria = 999, RendAllM = "
            "99, RendVA = 99 WHERE IdAttivita = 2100");
        sql("UPDATE Corsi SET OreTeoria = 999, OrePratica = 999, OreStage = 999, RendOreTeoria = 999, RendAllM = 99 "
            "WHERE IdAttivita = 2000");
    }

    // A client company of an activity at a stage.
    void company(int id, int codice, int stato, const QString& pubblico, const QString& privato, double altro = 0) {
        sql(QStringLiteral("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, "
                           "AzGruppoOperatore, AzCodOperatore, AzCompSubCodice, StatoAvanzamento, ContribPubblico, "
                           "ContribPrivato, AltroCof) VALUES (%1, '2009/1234', '2009', 'PC01', %2, 'B', 55, 0, %3, "
                           "%4, %5, %6)")
                .arg(id)
                .arg(codice)
                .arg(stato)
                .arg(pubblico, privato)
                .arg(altro));
    }

    // A characteristic of an activity certified "N" that reduces its
    // contributions by `perc` per cent.
    void reduction(int id, int codice, const char* descrizione, int perc) {
        sql(QStringLiteral("INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, NumPratica, "
                           "AnnGest, Descrizione, IdAttivita, RispostaValidata, RispostaCertificata) VALUES (1, %1, "
                           "60, '2009/1234', '2009', '%2', %3, 'S', 'N')")
                .arg(codice)
                .arg(QString::fromLatin1(descrizione))
                .arg(id));
        sql(QStringLiteral("INSERT INTO CaratteristicheDecurtazioni (CodArgomento, CodCaratteristica, CodDiret, "
                           "AnnGest, SigProv, PercDecurtazione) VALUES (1, %1, 60, '2009', 'TO', %2)")
                .arg(codice)
                .arg(perc));
    }

    // The reported courses' only client companies, recognised (stage 60):
    // 4000 public, 1000 private and 50 other co-financing for course A,
    // 2000, 500 and 50 for course B, whose characteristics leave 80 % of
    // its contributions and which carries deductions.
    void recognisedCompaniesWithReduction() {
        sql("DELETE FROM AziendeCorsi");
        company(kCorsoA, 1, 60, "4000", "1000", 50);
        company(kCorsoB, 2, 60, "2000", "500", 50);
        reduction(kCorsoB, 1, "Laboratorio attrezzato e accessibile", 80);
        sql("UPDATE Corsi SET ImportoDecurtazioni = 10 WHERE IdAttivita = 2102");
    }

    static qint32 idOf(const kl::Recordset& rs) { return kl::CLng(rs.field(u"IDAttivita")); }

    // Section 1 of the dossier as the driver walks it.
    void printProjects() {
        loadHeading();
        p.NumPagina = 3;
        StampaSez1Progetti(p, [](StatoStampaR1P& s, qint32 id, const QString& tipo) {
            StampaSez1Macrocorso(s, id, tipo);
        });
    }

    // The code line of each ended job, in printing order.
    QStringList codes() const {
        QStringList righe;
        for (std::size_t job = 0; job < device->endedJobs().size(); ++job) {
            for (const kl::TextItem& t : page(static_cast<int>(job))) {
                if (t.text.startsWith(QStringLiteral("Codice attività : "))) righe.append(t.text.mid(18));
            }
        }
        return righe;
    }
    QString jobText(int job) const {
        QStringList all;
        for (const auto& pg : device->endedJobs().at(job).pages)
            for (const kl::TextItem& t : pg.texts()) all.append(t.text);
        return all.join(QLatin1Char('\n'));
    }
    double yOf(const QString& text, int job) const {
        for (const kl::TextItem& t : page(job)) {
            if (t.text == text) return t.position.y();
        }
        return -1;
    }
};
