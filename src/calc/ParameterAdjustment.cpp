#include "calc/ParameterAdjustment.h"

#include "calc/ApprovedAmountsRounding.h"
#include "calc/ParameterReduction.h"
#include "calc/ParameterReductionRules.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/ProgramFolder.h"
#include "core/ProgramVersion.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <vector>

namespace parameter_adjustment_detail {

struct CorsoDaEsaminare {
    qint32 id = 0;
    QString numPratica;
    quint8 codDiret = 0;
    QString annGest;
    kl::Variant dataDetermina;
    QString tipoAttivita;
};

std::vector<CorsoDaEsaminare> corsiDaEsaminare() {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT IdAttivita, NumPratica, CodDiret, AnnGest, DataDetermina, TipoAttivita FROM Corsi WHERE "
                       "(DecurtazioneParametro Is Null OR DecurtazioneParametro = '') AND RendicontoTrasmesso = False "
                       "ORDER BY CodDiret, AnnGest, NumPratica, IdAttivita"));
    std::vector<CorsoDaEsaminare> corsi;
    for (; !rs->eof(); rs->moveNext())
        corsi.push_back({kl::CLng(rs->field(u"IdAttivita")), kl::CStr(rs->field(u"NumPratica")),
                         kl::CByte(rs->field(u"CodDiret")), kl::CStr(rs->field(u"AnnGest")),
                         rs->field(u"DataDetermina"),
                         rs->field(u"TipoAttivita").isNull() ? QString() : kl::CStr(rs->field(u"TipoAttivita"))});
    rs->close();
    return corsi;
}

void marca(qint32 id, const QString& segno) {
    QString sql = QStringLiteral("UPDATE Corsi SET DecurtazioneParametro = '") + segno + QLatin1Char('\'');
    if (segno == QStringLiteral("S")) sql += QStringLiteral(", RegoleDecurtParam = '5.8.5.'");
    databaseAperto(g_dbKL5500)
        .execute(sql + QStringLiteral(" WHERE IdAttivita = ") + QString::number(id), kl::FailOnError);
}

// The course reduced and marked together, or neither.
bool riduciEMarca(const CorsoDaEsaminare& c) {
    kl::Transaction transazione(databaseAperto(g_dbKL5500));
    if (!DecurtaParametriCorso(c.id, c.codDiret, c.tipoAttivita)) return false;
    marca(c.id, QStringLiteral("S"));
    transazione.commit();
    return true;
}

const QString kRigaNota = QStringLiteral(
    "IN OTTEMPERANZA ALLA NOTA REGIONALE DEL 30/03/2006 RELATIVA ALLE SPESE DI CERTIFICAZIONE RENDICONTI,");
const QString kRigaRiduzione =
    QStringLiteral("E' STATA APPLICATA UNA RIDUZIONE AI PARAMETRI DI SPESA APPROVATI sulle seguenti pratiche:");
const QString kRigaVerifica =
    QStringLiteral("Dovranno essere verificati i dati di consuntivo e riconosciuto eventualmente già inseriti.");

void scriviElenco(const QString& percorso, const QStringList& righePratiche) {
    if (QFile::exists(percorso)) {
        QString vecchio = percorso;
        vecchio.replace(vecchio.size() - 4, 4, QStringLiteral("Old.txt"));
        if (QFile::exists(vecchio) && !QFile::remove(vecchio)) kl::raiseError(kl::err::PermissionDenied);
        if (!QFile::copy(percorso, vecchio)) kl::raiseError(kl::err::PermissionDenied);
        if (!QFile::remove(percorso)) kl::raiseError(kl::err::PermissionDenied);
    }
    QStringList righe{QString(), kRigaNota, kRigaRiduzione, QString()};
    righe += righePratiche;
    righe << QString() << QString() << kRigaVerifica;
    for (int i = 0; i < 5; ++i) righe << QString();
    righe << QStringLiteral(
                 "Nota: questo file viene sovrascritto nel caso in cui si proceda all'aggiornamento di "
                 "un'altra base dati.")
          << QStringLiteral("è consigliabile quindi salvarlo con un nome diverso o in una nuova cartella.");
    kl::textfile::writeLines(percorso, righe);
}

}  // namespace parameter_adjustment_detail

using namespace parameter_adjustment_detail;

QString fileElencoPraticheAggiornate() {
    return kl::inProgramFolder(QStringLiteral("ElencoPraticheAggiornate") + testoVersione(versioneProgramma()) +
                               QStringLiteral(".txt"));
}

void AdeguaParametriSpesa() {
    QStringList pratiche;
    QStringList righePratiche;
    for (const CorsoDaEsaminare& c : corsiDaEsaminare()) {
        if (!DecurtazioneApplicabile(c.id, c.numPratica, c.codDiret, c.annGest, c.dataDetermina)) {
            marca(c.id, QStringLiteral("N"));
            continue;
        }
        if (!riduciEMarca(c)) continue;
        if (pratiche.isEmpty() || pratiche.last() != c.numPratica) {
            pratiche << c.numPratica;
            righePratiche << QString::number(c.codDiret) + QStringLiteral(" - ") + c.annGest + QStringLiteral(" - ") +
                                 c.numPratica;
        }
    }
    if (pratiche.isEmpty()) return;

    const QString percorso = fileElencoPraticheAggiornate();
    scriviElenco(percorso, righePratiche);
    kl::MsgBox(QStringList{kRigaNota, kRigaRiduzione, QString(), pratiche.join(QStringLiteral(", ")), QString(),
                           kRigaVerifica, QString(), QStringLiteral("E' stato creato il file:"),
                           QFileInfo(percorso).absoluteFilePath(),
                           QStringLiteral("in modo che sia possibile stampare questo elenco.")}
                   .join(QStringLiteral("\r\n")),
               kl::vbInformation, QStringLiteral("Adeguamento Parametri di Spesa"));
    kl::showTextFile(percorso, QFileInfo(percorso).fileName());
    TotaleSpeseApprovate();
}
