#include "ImportFixture.h"

#include "core/Globals.h"
#include "import/DeclarationFile.h"
#include "import/ImportCopy.h"
#include "import/ImportLog.h"
#include "import/OverwriteQuestion.h"
#include "import/StagedRowsCheck.h"
#include "platform/base/Windows1252.h"
#include "platform/db/Database.h"

#include <QFile>

namespace {

QString chiaveDi(int id) {
    return QStringLiteral("SELECT ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest FROM Corsi WHERE IdAttivita = ") +
           QString::number(id);
}

QString testo(const QString& valore) { return QLatin1Char('\'') + QString(valore).replace('\'', "''") + '\''; }

}  // namespace

ImportFixture::ImportFixture() {
    imp.ValutaImport = QStringLiteral("EURO");
    imp.chiediSovrascrittura = [this] {
        domande << QStringLiteral("(attività: %1-%2-%3-%4, quadrimestre: %5-%6)")
                       .arg(g_SovrProgrAttivita, g_SovrAnnoInizio, g_SovrProgrAccorp, g_SovrAnnGest, g_SovrQuadrimestre,
                            g_SovrAnnoSolare);
        g_RispostaSovrascrittura = risposte.isEmpty() ? QString() : risposte.takeFirst();
    };
    file = folder.filePath("import.ds");
    log = FileLogImportazione(file);
}

void ImportFixture::stageSpesa(const Spesa& s) {
    sql(QStringLiteral("INSERT INTO Spese_Sostenute_CARICAEST (ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest, "
                       "AnnoSolare, Quadrimestre, Allievi_Maschi, Allievi_Femmine, Importo, Euro, CodComSedeGiust, "
                       "CAPSedeGiust, IndirSedeGiust, PrefSedeGiust, TelSedeGiust) SELECT ProgrAttivita, AnnoInizio, "
                       "ProgrAccorp, AnnGest, %1, %2, %3, 0, %4, %5, %6, %7, %8, %9, %10 FROM Corsi WHERE IdAttivita "
                       "= %11")
            .arg(s.anno)
            .arg(s.quadrimestre)
            .arg(s.allievi)
            .arg(QString::number(s.euro * 1936.27, 'f', 0), QString::number(s.euro, 'f', 2), testo(s.comune),
                 testo(s.cap), testo(s.indirizzo), testo(s.prefisso), testo(s.telefono))
            .arg(s.id));
}

void ImportFixture::stageValore(int id, int anno, int quadrimestre, int gruppo, int voce, int valAtt, int ore) {
    sql(QStringLiteral("INSERT INTO Val_Att_e_Ore_CARICAEST (ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest, "
                       "AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) SELECT ProgrAttivita, "
                       "AnnoInizio, ProgrAccorp, AnnGest, %1, %2, %3, %4, %5, %6 FROM Corsi WHERE IdAttivita = %7")
            .arg(anno)
            .arg(quadrimestre)
            .arg(gruppo)
            .arg(voce)
            .arg(valAtt)
            .arg(ore)
            .arg(id));
}

void ImportFixture::stageValoriApprovati(int id, int anno, int quadrimestre) {
    for (const QString& riga : righeCApprovate(id, anno, quadrimestre)) {
        const QStringList campi = riga.mid(1, riga.size() - 2).split("#,#");
        stageValore(id, anno, quadrimestre, campi[7].toInt(), campi[8].toInt(), campi[9].toInt(), campi[10].toInt());
    }
}

void ImportFixture::stagePeriodo(const Spesa& spesa) {
    stageSpesa(spesa);
    stageValoriApprovati(spesa.id, spesa.anno, spesa.quadrimestre);
}

QString ImportFixture::codice(int id, int anno, int quadrimestre) {
    const QStringList righe = rows(QStringLiteral("SELECT CodiceErrore FROM Qry_Spese_Sostenute_CARICAEST WHERE "
                                                  "IdAttivita = %1 AND AnnoSolare = %2 AND Quadrimestre = %3")
                                       .arg(id)
                                       .arg(anno)
                                       .arg(quadrimestre));
    return righe.value(0, QStringLiteral("<none>"));
}

QStringList ImportFixture::codiciValori(int id, int anno, int quadrimestre) {
    return rows(QStringLiteral("SELECT Cod_Gruppo & '.' & Cod_Spesa & '=' & Nz(CodiceErrore, 'Null') FROM "
                               "Qry_Val_Att_e_Ore_CARICAEST WHERE IdAttivita = %1 AND AnnoSolare = %2 AND "
                               "Quadrimestre = %3 ORDER BY Cod_Gruppo, Cod_Spesa")
                    .arg(id)
                    .arg(anno)
                    .arg(quadrimestre));
}

bool ImportFixture::controlla(bool senzaDomanda) {
    if (senzaDomanda) ScriviNelLogImportazione(log, file, QStringLiteral("(righe rifiutate prima)"));
    return Ctrl_Dati_In_Appoggio(imp, file, log);
}

QString ImportFixture::writeFile(const QStringList& corpo, const QString& valuta, const QString& nome) {
    const QStringList righe =
        QStringList{kPrimaRigaImporta, "#A#,#A#,#417#,##,#" + valuta + "#"} + corpo + QStringList{kUltimaRigaImporta};
    file = folder.writeBytes(nome, kl::windows1252::encode(righe.join("\r\n") + "\r\n"));
    log = FileLogImportazione(file);
    return file;
}

QString ImportFixture::rigaB(int id, int anno, int quadrimestre, const QString& importo, int allievi) {
    const QStringList chiave = rows(chiaveDi(id)).value(0).split('|');
    return QStringLiteral("#B#,#%1#,#%2#,#%3#,#%4#,#%5#,#%6#,#%7#,#%8#,#001272#,#10100#,#Via Po 12#,#011#,#5550123#")
        .arg(chiave.value(0), chiave.value(1), chiave.value(2), chiave.value(3))
        .arg(anno)
        .arg(quadrimestre)
        .arg(allievi)
        .arg(importo);
}

QString ImportFixture::rigaC(int id, int anno, int quadrimestre, int gruppo, int voce, int valAtt, int ore) {
    const QStringList chiave = rows(chiaveDi(id)).value(0).split('|');
    return QStringLiteral("#C#,#%1#,#%2#,#%3#,#%4#,#%5#,#%6#,#%7#,#%8#,#%9#,#%10#")
        .arg(chiave.value(0), chiave.value(1), chiave.value(2), chiave.value(3))
        .arg(anno)
        .arg(quadrimestre)
        .arg(gruppo)
        .arg(voce)
        .arg(valAtt)
        .arg(ore);
}

QStringList ImportFixture::righeCApprovate(int id, int anno, int quadrimestre) {
    QStringList righe;
    if (id == kl::test::fixture::kCorso) {
        righe << rigaC(id, anno, quadrimestre, 2, 1, 0) << rigaC(id, anno, quadrimestre, 2, 2, 0)
              << rigaC(id, anno, quadrimestre, 4, 1, 10) << rigaC(id, anno, quadrimestre, 5, 1, 0);
    } else if (id == kl::test::fixture::kCorsoAccorpato) {
        righe << rigaC(id, anno, quadrimestre, 2, 1, 0) << rigaC(id, anno, quadrimestre, 2, 2, 0);
    } else if (id == kl::test::fixture::kIntervento) {
        righe << rigaC(id, anno, quadrimestre, 2, 1, 0);
    }
    return righe;
}

QByteArray ImportFixture::logBytes() const {
    QFile f(log);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString ImportFixture::logText() const { return kl::windows1252::decode(logBytes()); }

QString ImportFixture::copyPath() const { return FileCopiaDiSicurezza(g_PathMdb, kCopiaImportazione); }
