#include "core/DirectivePredicates.h"

#include "core/DatabaseHandles.h"
#include "core/DebugNotices.h"
#include "core/DirectiveYearRules.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <QStringList>

namespace {

QString condizioneDirettiva(quint8 codDiret, const QString& annGest) {
    return QStringLiteral("CodDiret = ") + QString::number(codDiret) + QStringLiteral(" AND AnnGest = ") +
           sqlTesto(annGest);
}

// The column of the directive's row; a missing row raises 3021.
kl::Variant colonnaDirettiva(const QString& colonna, quint8 codDiret, const QString& annGest) {
    return primoValore(QStringLiteral("SELECT ") + colonna + QStringLiteral(" FROM Direttiva WHERE ") +
                           condizioneDirettiva(codDiret, annGest),
                       colonna);
}

kl::Variant colonnaDirettivaCorrente(const QString& colonna) {
    return colonnaDirettiva(colonna, g_CodDiret, g_AnnGest);
}

bool flagDirettivaCorrente(const QString& colonna) { return valoreS(colonnaDirettivaCorrente(colonna)); }

}  // namespace

bool LeggiTotContrConsuntivo() { return flagDirettivaCorrente(QStringLiteral("TotContrConsuntivo")); }

bool LeggiTotContrRiconosciuto() { return flagDirettivaCorrente(QStringLiteral("TotContrRiconosciuto")); }

bool DirettivaAssocMacrovoci() { return flagDirettivaCorrente(QStringLiteral("AssocMacrovoci")); }

bool DirettivaObbligoAllieviRendicontabili() {
    return flagDirettivaCorrente(QStringLiteral("ObbligoAllieviRendicontabili"));
}

bool LeggiObbligoGiustificativi() {
    if (g_Quadrimestre == QLatin1String("C") && DirettivaAnno2009Speciale()) return true;
    return flagDirettivaCorrente(QStringLiteral("ObbligoGiustificativi"));
}

bool DirettivaObbligoFineCorso() {
    const QString valore =
        CampoInStringa(colonnaDirettivaCorrente(QStringLiteral("ObbligoFineCorso")), QStringLiteral("str"));
    if (valore == QLatin1String("S")) return true;
    if (valore == QLatin1String("N")) return false;
    kl::MsgBox(QStringLiteral("La tabella delle Direttive non è aggiornata.\r\n"
                              "Non è possibile stabilire se per la pratica selezionata esiste l'obbligo della\r\n"
                              "comunicazione di fine corso. Ai fini delle verifiche l'applicativo la considererà "
                              "obbliogatoria.\r\n"
                              "Effettuare l'aggiornamento delle tabelle di decodifica dal menù principale"),
               kl::vbInformation, QStringLiteral("Verifica obbligatorietà fine corso"));
    return true;
}

QString DirettivaUtilizzaCoeffIstr() {
    try {
        const kl::Variant valore = colonnaDirettivaCorrente(QStringLiteral("UtilizzaCoeffIstr"));
        if (valore.isNull()) kl::raiseError(kl::err::InvalidUseOfNull);
        return kl::CStr(valore);
    } catch (const kl::AppError&) {
        kl::MsgBox(QStringLiteral("Si è verificato un errore mentre si cercava di leggere il valore di "
                                  "UtilizzaCoeffIstr\r\n"
                                  "E' necessario riavviare l'applicativo e aggiornare le tabelle di decodifica."),
                   kl::vbInformation, QStringLiteral("Dati mancanti"));
        kl::EndProgram();
    }
}

bool DirettivaL2OperazioniP() {
    return contaRighe(QStringLiteral("SELECT CodDiret FROM Direttiva WHERE TipoCreaOperazione = 'P' AND "
                                     "StrutturaDirettiva = 'L2' AND ") +
                      condizioneDirettiva(g_CodDiret, g_AnnGest)) > 0;
}

bool DirettivaConCheckList(quint8 CodDiret, int AnnGest) {
    return valoreS(colonnaDirettiva(QStringLiteral("CheckList"), CodDiret, QString::number(AnnGest)));
}

bool DirettivaObbligoChiusura(quint8 CodDiret, int AnnGest) {
    return valoreS(colonnaDirettiva(QStringLiteral("ObbligoChiusura"), CodDiret, QString::number(AnnGest)));
}

bool DirettivaObbligoGiustificativi(const QString& NumPratica) {
    if (DirettivaAnno2009Speciale()) return true;
    const auto rs = snapshotLocale(QStringLiteral("SELECT CodDiret, AnnGest FROM Corsi WHERE NumPratica = ") +
                                   sqlTesto(NumPratica));
    const auto codDiret = kl::CByte(rs->field(QStringLiteral("CodDiret")));
    const QString annGest = kl::CStr(rs->field(QStringLiteral("AnnGest")));
    rs->close();
    return valoreS(colonnaDirettiva(QStringLiteral("ObbligoGiustificativi"), codDiret, annGest));
}

bool ForzaObbligoAllieviRendicontabili() {
    if (contaRighe(QStringLiteral("SELECT CodDiret FROM Direttiva WHERE ObbligoAllieviRendicontabili = 'S'")) > 0)
        return true;
    MsgDebug(
        QStringLiteral("Tavola DB_DOC_RENDICONTO non aggiornata o servizio jsp non aggiornato\r\n"
                       "Forzo ad 'S' il valore su tutte le direttive"));
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE Direttiva SET ObbligoAllieviRendicontabili = 'S'"), kl::FailOnError);
    return false;
}

bool DirettivaAnno2009Speciale() {
    static const QStringList speciali{"1-2009", "33-2009", "60-2009", "62-2009"};
    return speciali.contains(ChiaveDirettivaAnno(g_CodDiret, g_AnnGest));
}
