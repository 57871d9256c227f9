#include "calc/ParameterReductionRules.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <QDate>

namespace reduction_rules_detail {

kl::Variant campoCorso(qint32 idAttivita, const QString& campo) {
    return primoValore(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM Corsi WHERE IdAttivita = ") +
                           QString::number(idAttivita),
                       campo);
}

// The first day of the reduction for directive 5 of 2004.
bool dalPrimoSettembre2005(const kl::Variant& dataDetermina) {
    if (dataDetermina.isNull()) kl::raiseError(kl::err::InvalidUseOfNull);
    const double soglia = kl::Variant::serialFromDate(QDate(2005, 9, 1));
    return kl::CDate(dataDetermina).dateSerial() >= soglia;
}

int annoGestione(const QString& annGest) { return kl::CLng(kl::Variant(annGest)); }

}  // namespace reduction_rules_detail

using namespace reduction_rules_detail;

bool EsistonoSpeseGruppo2e15(qint32 IdAttivita) {
    return contaRighe(
               QStringLiteral("SELECT IdAttivita FROM Corsi_Spese_Approvate WHERE IdAttivita = ") +
               QString::number(IdAttivita) +
               QStringLiteral(" AND ((Cod_Gruppo = 2 AND Cod_Spesa = 1) OR (Cod_Gruppo = 15 AND Cod_Spesa = 1))")) > 0;
}

bool EsistonoCorsiPercorso3(const QString& NumPratica) {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE CodPercorso = 3 AND NumPratica = ") +
                      sqlTesto(NumPratica)) > 0;
}

bool DirettivaConDecurtazione(quint8 CodDiret, const QString& AnnGest) {
    const int anno = annoGestione(AnnGest);
    return (CodDiret == 1 && anno == 2006) || (CodDiret == 33 && anno == 2006) || (CodDiret == 2 && anno == 2005) ||
           (CodDiret == 5 && anno == 2004);
}

bool DecurtazioneApplicabile(qint32 IdAttivita, const QString& NumPratica, quint8 CodDiret, const QString& AnnGest,
                             const kl::Variant& DataDetermina) {
    const int anno = annoGestione(AnnGest);
    if (CodDiret == 1 && anno == 2006) return true;
    if (CodDiret == 33 && anno == 2006) return EsistonoSpeseGruppo2e15(IdAttivita);
    if (CodDiret == 2 && anno == 2005) return !EsistonoCorsiPercorso3(NumPratica);
    if (CodDiret == 5 && anno == 2004)
        return !EsistonoCorsiPercorso3(NumPratica) && dalPrimoSettembre2005(DataDetermina);
    return false;
}

bool VerificaDecurtazioneParametri(const QString& NumPratica, quint8 CodDiret, const QString& AnnGest) {
    if (g_RendicontoTrasmesso) return true;
    if (!DirettivaConDecurtazione(CodDiret, AnnGest)) return true;
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT IdAttivita, DecurtazioneParametro, TipoRapporto, DataDetermina FROM Corsi WHERE "
                       "NumPratica = ") +
        sqlTesto(NumPratica) + QStringLiteral(" ORDER BY IdAttivita"));
    for (; !rs->eof(); rs->moveNext()) {
        if (valoreS(rs->field(u"DecurtazioneParametro"))) continue;
        if (CampoInStringa(rs->field(u"TipoRapporto"), QStringLiteral("str")).isEmpty()) {
            rs->close();
            kl::MsgBox(QStringLiteral("I dati dei corsi non sono aggiornati. La pratica deve essere aggiornata dal "
                                      "menù principale."),
                       kl::vbCritical, QStringLiteral("Dati pratica non aggiornati"));
            kl::MsgBox(QStringLiteral("Riavviare l'applicativo e scaricare la pratica."));
            if (g_dbKL5500) g_dbKL5500->close();
            kl::EndProgram();
        }
        if (DecurtazioneApplicabile(kl::CLng(rs->field(u"IdAttivita")), NumPratica, CodDiret, AnnGest,
                                    rs->field(u"DataDetermina")))
            return false;
    }
    return true;
}

bool EsistonoPraticheDaDecurtare(const QString& NumPratica) {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(NumPratica) +
                      QStringLiteral(" AND DecurtazioneParametro = 'S' AND (RegoleDecurtParam Is Null OR "
                                     "RegoleDecurtParam <> '5.8.5.') AND RendicontoTrasmesso = False")) > 0;
}

bool LeggiDecurtazioneParametro(qint32 IdAttivita) {
    return valoreS(campoCorso(IdAttivita, QStringLiteral("DecurtazioneParametro")));
}

bool LeggiRegoleDecurtParam(qint32 IdAttivita) {
    const kl::Variant regole = campoCorso(IdAttivita, QStringLiteral("RegoleDecurtParam"));
    return regole.isString() && kl::CStr(regole) == QString::fromUtf16(kRegoleDecurtazione);
}

QString RicavaDecurtazioneParametro(qint32 IdAttivita) {
    return CampoInStringa(campoCorso(IdAttivita, QStringLiteral("DecurtazioneParametro")), QStringLiteral("str"));
}

QString RicavaNumPraticaDaAttivita(qint32 IdAttivita) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT NumPratica FROM Corsi WHERE IdAttivita = ") +
                                   QString::number(IdAttivita));
    const QString numero = rs->eof() ? QString() : CampoInStringa(rs->field(u"NumPratica"), QStringLiteral("str"));
    rs->close();
    return numero;
}
