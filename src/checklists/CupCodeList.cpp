#include "checklists/CupCodeList.h"

#include "core/DossierFileName.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/RecordLines.h"
#include "platform/base/AppError.h"
#include "platform/base/DurableFile.h"
#include "platform/base/VbConvert.h"
#include "platform/base/Windows1252.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

const QString kACapo = QStringLiteral("\r\n");

QString testo(const kl::Recordset& rs, const char* colonna) {
    const kl::Variant v = rs.field(QLatin1String(colonna));
    return v.isNull() || v.isEmpty() ? QString() : kl::CStr(v);
}

QString inizioVoce(const RigaCodiceCup& r) {
    const QString chiave = r.progrAttivita + '-' + r.annoInizio + '-' + r.progrAccorp + '-' + r.annGest;
    const QString azione = r.codAsse + '.' + r.codMisura + '.' + r.codAzione;
    return QStringLiteral("   ") + r.idAttivita + QStringLiteral(" - ") + r.tipoAttivita + QStringLiteral(" - [ ") +
           RiempiInTesta(chiave, 20, QStringLiteral(" ")) + QStringLiteral(" ] [ ") +
           RiempiInTesta(azione, 15, QStringLiteral(" ")) + QStringLiteral(" ] - ") + r.codiceCup;
}

}  // namespace

QList<RigaCodiceCup> RigheCodiciCup(const QString& numPratica) {
    auto rs = g_dbKL5500->openRecordset(
        QStringLiteral("PARAMETERS [pNumPratica] Text(255); SELECT Corsi.IdAttivita, Corsi.TipoAttivita, "
                       "Corsi.GrupOpe, Corsi.Operatore, Corsi.ProgrAttivita, Corsi.AnnoInizio, Corsi.ProgrAccorp, "
                       "Corsi.CodDiret, Corsi.AnnGest, Corsi.CodAsse, Corsi.CodMisura, Corsi.CodAzione, "
                       "Corsi.NumPratica, Corsi.CodiceCUP, Corsi.IdOperazione, "
                       "OperazioneNumCheckList.Denominazione AS denOperazione FROM Corsi LEFT JOIN "
                       "OperazioneNumCheckList ON Corsi.IdOperazione = OperazioneNumCheckList.IdOperazione "
                       "WHERE Corsi.NumPratica = [pNumPratica]"),
        kl::RecordsetType::Snapshot, 0, {{QStringLiteral("pNumPratica"), kl::Variant(numPratica)}});
    QList<RigaCodiceCup> righe;
    for (; !rs->eof(); rs->moveNext()) {
        righe.append({testo(*rs, "IdAttivita"), testo(*rs, "TipoAttivita"), testo(*rs, "ProgrAttivita"),
                      testo(*rs, "AnnoInizio"), testo(*rs, "ProgrAccorp"), testo(*rs, "AnnGest"), testo(*rs, "CodAsse"),
                      testo(*rs, "CodMisura"), testo(*rs, "CodAzione"), testo(*rs, "CodiceCUP"),
                      testo(*rs, "IdOperazione"), testo(*rs, "denOperazione")});
    }
    return righe;
}

QString VoceListaCup(const RigaCodiceCup& r) {
    return inizioVoce(r) + QStringLiteral("  -  (") + r.idOperazione + QStringLiteral(" - ") + r.denOperazione +
           QLatin1Char(')');
}

QString VoceStampaCup(const RigaCodiceCup& r) {
    return inizioVoce(r) + QStringLiteral("  -  ( ") + r.idOperazione + QStringLiteral(" - ") + r.denOperazione +
           QStringLiteral(" ) ") + kACapo + kACapo;
}

QString TestoStampaCodiciCup(const QString& numPratica, const QString& codDiret, const QString& annGest,
                             const QString& voci) {
    const QStringList righe{
        QString(),
        QStringLiteral("C.U.P. Codice Unico di Progetto"),
        QString(),
        QStringLiteral("Operatore:"),
        g_GrupOpe + '-' + QString::number(g_Operatore) + ' ' + g_DenominazioneOperatore,
        QString(),
        QStringLiteral("Numero Pratica:"),
        numPratica,
        QString(),
        QStringLiteral("Direttiva:"),
        codDiret + '-' + annGest,
        QString(),
        QString(),
        QStringLiteral("  Attività-Tipo [      Chiave logica   ] [     Azione      ] -   CodiceCUP      -  "
                       "(IdOperazione - den.Operazione)"),
        QString(),
    };
    // Each written line is followed by a line break, a bare line break too.
    QString testo;
    for (const QString& riga : righe) testo += riga.isNull() ? kACapo + kACapo : riga + kACapo;
    return testo + voci + kACapo;
}

QString PercorsoStampaCodiciCup(const QString& numPratica) {
    return kl::inProgramFolder(QStringLiteral("CodiciCupPratica") + SostituisciBarre(numPratica) +
                               QStringLiteral(".txt"));
}

void ScriviStampaCodiciCup(const QString& percorso, const QString& testo) {
    if (!kl::writeWholeFile(percorso, kl::windows1252::encode(testo))) kl::raiseError(75, percorso);
}
