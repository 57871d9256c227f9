#include "core/ReportedActivityTypes.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <QStringList>

namespace {

QString sqlDirettiva(quint8 codDiret, const QString& annGest) {
    return QStringLiteral("SELECT TipoAttRendiconto FROM Direttiva WHERE CodDiret = ") + QString::number(codDiret) +
           QStringLiteral(" AND AnnGest = ") + sqlTesto(annGest);
}

// The letters of TipoAttRendiconto (Null as the empty text). More than 255
// letters overflow, as the list builders always did.
QString lettereTipi(const kl::Variant& valore) {
    const QString lettere = CampoInStringa(valore, QStringLiteral("str"));
    if (lettere.size() > 255) kl::raiseError(kl::err::Overflow);
    return lettere;
}

// "( 'C', 'P' )": one quoted item per letter.
QString elencoTipi(const QString& lettere) {
    QStringList voci;
    for (const QChar lettera : lettere) voci << sqlTesto(QString(lettera));
    return voci.isEmpty() ? kElencoSqlVuoto
                          : QStringLiteral("( ") + voci.join(QStringLiteral(", ")) + QStringLiteral(" )");
}

// The IdAttivita of the query's rows, in the order they come.
QStringList identificativi(const QString& sql) {
    QStringList ids;
    const auto rs = snapshotLocale(sql);
    for (; !rs->eof(); rs->moveNext()) ids << QString::number(kl::CLng(rs->field(0)));
    rs->close();
    return ids;
}

}  // namespace

bool ElencoSqlVuoto(const QString& elenco) {
    QString compatto = elenco;
    compatto.remove(QLatin1Char(' '));
    return compatto.isEmpty() || compatto == QLatin1String(")") || compatto == QLatin1String("()") ||
           compatto.compare(QLatin1String("(NULL)"), Qt::CaseInsensitive) == 0;
}

bool DirettivaSenzaTipiAttRendiconto() { return ElencoSqlVuoto(g_TipoAttRendiconto); }

QString RicavaTipoAttRendiconto() {
    const auto rs = snapshotLocale(sqlDirettiva(g_CodDiret, g_AnnGest));
    if (rs->eof()) {
        rs->close();
        kl::MsgBox(QStringLiteral("La tabella delle direttive non contiene la direttiva ") +
                       QString::number(g_CodDiret) + QLatin1Char('-') + g_AnnGest + QStringLiteral("\r\n") +
                       QStringLiteral("Prima di proseguire nell'utlizzo dell'applicativo occorre effettuare "
                                      "l'aggiornamento delle tabelle di decodifica."),
                   kl::vbInformation, QStringLiteral("Base dati non completa"));
        return kElencoSqlVuoto;
    }
    const QString lettere = lettereTipi(rs->field(QStringLiteral("TipoAttRendiconto")));
    rs->close();
    return elencoTipi(lettere);
}

QString RicavaTipoAttRendicontoDir(quint8 CodDiret, const QString& AnnGest) {
    return elencoTipi(lettereTipi(primoValore(sqlDirettiva(CodDiret, AnnGest), QStringLiteral("TipoAttRendiconto"))));
}

bool LeggiTipoAttRendiconto(const QString& TipoAttivita) {
    const QString lettere =
        lettereTipi(primoValore(sqlDirettiva(g_CodDiret, g_AnnGest), QStringLiteral("TipoAttRendiconto")));
    for (const QChar lettera : lettere) {
        if (QString(lettera) == TipoAttivita) return true;
    }
    return false;
}

QString ElencoAttivitaPerTipo() {
    const QStringList ids =
        identificativi(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
                       QStringLiteral(" AND TipoAttivita IN ") + g_TipoAttRendiconto);
    return ids.isEmpty() ? kElencoSqlVuoto
                         : QStringLiteral("( ") + ids.join(QStringLiteral(", ")) + QStringLiteral(" )");
}

QString ElencoAttivitaOperazione(qint32 IdOperazione) {
    const QStringList ids = identificativi(QStringLiteral("SELECT idAttivita FROM Corsi WHERE IdOperazione = ") +
                                           QString::number(IdOperazione));
    return ids.isEmpty() ? kElencoSqlVuoto : QLatin1Char('(') + ids.join(QStringLiteral(", ")) + QLatin1Char(')');
}
