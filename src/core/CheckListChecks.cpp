#include "core/CheckListChecks.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

namespace {

int conta(const QString& daDove) {
    return kl::CLng(primoValore(QStringLiteral("SELECT Count(*) AS NumRec FROM ") + daDove, QStringLiteral("NumRec")));
}

// The operations of the dossier's activities that meet the condition.
QString operazioniDi(const QString& NumPratica, const QString& condizione) {
    return QStringLiteral("(SELECT IdOperazione FROM Corsi WHERE NumPratica = ") + sqlTesto(NumPratica) + condizione +
           QStringLiteral(")");
}

QString tipiRendiconto() { return QStringLiteral(" AND TipoAttivita IN ") + g_TipoAttRendiconto; }

}  // namespace

bool EsistonoCorsiSenzaIdOperazione(const QString& NumPratica) {
    return conta(QStringLiteral("Corsi WHERE NumPratica = ") + sqlTesto(NumPratica) + tipiRendiconto() +
                 QStringLiteral(" AND Rendicontato = 'S' AND (IdOperazione = 0 OR IdOperazione IS NULL)")) > 0;
}

bool EsistonoAttivitaSenzaCheckList(const QString& NumPratica) {
    return conta(QStringLiteral("Corsi WHERE NumPratica = ") + sqlTesto(NumPratica) +
                 QStringLiteral(" AND ModuloApprendistato = 'N'") + tipiRendiconto() +
                 QStringLiteral(" AND CausaleSoppressione IS NULL AND IdOperazione <> 0 AND IdOperazione NOT IN "
                                "(SELECT IdOperazione FROM OperazioneNumCheckList WHERE Periodo = 'R')")) > 0;
}

bool VerificaCheckListCompilate(const QString& /*nonUsato*/, const QString& Periodo) {
    const QString periodo = sqlTesto(Periodo);
    if (conta(QStringLiteral("Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) + tipiRendiconto() +
              QStringLiteral(" AND Rendicontato = 'S' AND ModuloApprendistato <> 'S' AND IdOperazione NOT IN "
                             "(SELECT IdOperazione FROM OperazioneCheckList WHERE Periodo = ") +
              periodo + QStringLiteral(")")) > 0)
        return false;
    return conta(QStringLiteral("OperazioneCheckList WHERE Periodo = ") + periodo +
                 QStringLiteral(" AND VoceCompleta <> 'S' AND IdOperazione IN ") +
                 operazioniDi(g_NumPratica, QStringLiteral(" AND Rendicontato = 'S'") + tipiRendiconto())) == 0;
}

bool EsistonoSchedeCheckList(const QString& Periodo) {
    return conta(QStringLiteral("OperazioneCheckList WHERE Periodo = ") + sqlTesto(Periodo) +
                 QStringLiteral(" AND IdOperazione IN ") + operazioniDi(g_NumPratica, QString())) > 0;
}

void EliminaCheckListRendiconto(const QString& NumPratica) {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("DELETE * FROM CorsiCheckList WHERE Periodo = 'R' AND IdAttivita IN (SELECT "
                                "IdAttivita FROM Corsi WHERE NumPratica = ") +
                     sqlTesto(NumPratica) + QStringLiteral(" AND Rendicontato = 'N')"),
                 kl::FailOnError);
}

void CancellaCheckList() {}
