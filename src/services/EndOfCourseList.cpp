#include "services/EndOfCourseCheck.h"

#include "core/DirectiveYearRules.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/ReplyFields.h"
#include "core/SqlLiterals.h"
#include "platform/base/TextFile.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <QFile>

namespace end_of_course_list {

QString anomalia() {
    return righeMessaggio(
        {QStringLiteral("Si è verificata una anomalia in fase di verifica delle comunicazioni di fine corso."),
         QStringLiteral("Non è stato possibile verificare l'avvenuto invio della comunicazione di fine corso per le "
                        "attività della pratica."),
         QStringLiteral("E' possibile ritentare l'operazione. Se il problema persiste sarà necessario contattare "
                        "l'assistenza tecnica riportando questo messaggio.")});
}

// The anomaly's box, with the line of a refused field when there is one.
QString segnalaAnomalia(const QString& campoRifiutato = {}) {
    const QString testo = campoRifiutato.isEmpty() ? anomalia() : anomalia() + kACapo + campoRifiutato;
    kl::MsgBox(testo, kl::vbCritical, QStringLiteral("Controllo Fine Corso"));
    return testo;
}

}  // namespace end_of_course_list

CampoLetto<qint64> ChiaveAttivitaSenzaFineCorso(QString riga) {
    return ConteggioDiRisposta(riga.remove(u'#'), kMassimoLong);
}

namespace end_of_course_list {

bool attivitaDellaPratica(qint32 IdAttivita) {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE IdAttivita = ") + QString::number(IdAttivita) +
                      QStringLiteral(" AND NumPratica = ") + sqlTesto(g_NumPratica)) > 0;
}

// The list line of an activity, empty when it does not qualify.
QString rigaAttivita(qint32 IdAttivita) {
    const auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT IdAttivita, ProgrAttivita, AnnoInizio, "
                                                             "ProgrAccorp, AnnGest, DenCorso FROM Corsi "
                                                             "WHERE IdAttivita = ") +
                                                  QString::number(IdAttivita) +
                                                  QStringLiteral(" AND TipoAttivita IN ") + g_TipoAttRendiconto,
                                              kl::RecordsetType::Snapshot);
    if (rs->eof()) return {};
    if (AttivitaAzioneDiSistema(IdAttivita) || AttivitaAzioneEsclusa(IdAttivita)) return {};
    QStringList campi;
    for (int i = 0; i < 6; ++i) campi << CampoInStringa(rs->field(i), QStringLiteral("str"));
    return campi.join(QStringLiteral(" - "));
}

}  // namespace end_of_course_list

QString LeggiAttivitaSenzaFineCorso(bool attivitaSconosciuteAnomalia) {
    const QString file = kl::inProgramFolder(QStringLiteral("SenzaFineCorso.txt"));
    if (!QFile::exists(file)) return end_of_course_list::segnalaAnomalia();
    QStringList righe;
    for (const QString& riga : kl::textfile::readLines(file)) {
        const CampoLetto<qint64> letta = ChiaveAttivitaSenzaFineCorso(riga);
        if (!letta)
            return end_of_course_list::segnalaAnomalia(
                RigaCampoRifiutato(QStringLiteral("NO_FINE_CORSO"), QStringLiteral("IdAttivita di SenzaFineCorso.txt"),
                                   QString(riga).remove(u'#'), letta.motivo));
        const qint32 chiave = static_cast<qint32>(*letta);
        if (attivitaSconosciuteAnomalia && !end_of_course_list::attivitaDellaPratica(chiave))
            return end_of_course_list::segnalaAnomalia();
        const QString voce = end_of_course_list::rigaAttivita(chiave);
        if (!voce.isEmpty()) righe << voce;
    }
    if (righe.isEmpty()) return {};
    righe.prepend(QStringLiteral("IdAttivita, Progressivo,  Anno Inizio, Accorpamento, Anno Gestione, Denominazione"));
    const QString elenco = righe.join(kACapo) + kACapo;
    const QString uscita = kl::inProgramFolder(QStringLiteral("Attivita_senza_FC.txt"));
    if (QFile::exists(uscita)) QFile::remove(uscita);
    kl::textfile::writeAll(uscita, elenco + kACapo);
    return elenco;
}
