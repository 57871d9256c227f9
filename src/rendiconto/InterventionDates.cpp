#include "rendiconto/InterventionDates.h"

#include "core/BlankTrim.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/LineFields.h"
#include "rendiconto/RendLoaderShape.h"

namespace {

const QString kNomeDateInt = QStringLiteral("AggiornaDateInt");
const QString kFileInterventi = QStringLiteral("RenCorsi.tx1");

void copiaDateDelPadre(const rendiconto::Campi& c, qint32 id) {
    const QString idAttivita = QString::number(id);
    const auto padre = g_dbKL5500->openRecordset(QStringLiteral("SELECT DataInizio,DataFine,FineCorso FROM Corsi WHERE "
                                                                "IdAttivita IN (SELECT IdCorsoPadre "
                                                                "FROM Corsi WHERE IdAttivita=") +
                                                     idAttivita + QStringLiteral(")"),
                                                 kl::RecordsetType::Snapshot);
    if (padre->eof()) {
        if (c[3].isEmpty())
            kl::MsgBox(QStringLiteral("L'intervento ") + c[0] +
                           QStringLiteral(" (o il corso in cui viene realizzato) non è presente nella base dati "
                                          "locale, quindi non verrà acquisito/aggiornato. Contattare il servizio "
                                          "di assistenza VMT riportando questo messaggio"),
                       kl::vbCritical, QStringLiteral("Aggiorna Interventi"));
        return;
    }
    const kl::Variant inizio = padre->field(u"DataInizio");
    const kl::Variant fineCorso = padre->field(u"FineCorso");
    // The parent's start date and flag are the intervention's: a parent
    // without them cannot be copied.
    if (inizio.isNull() || fineCorso.isNull()) kl::raiseError(kl::err::InvalidUseOfNull, kNomeDateInt);
    g_dbKL5500->execute(QStringLiteral("PARAMETERS [pInizio] DateTime, [pFine] DateTime, [pFineCorso] Bit; "
                                       "UPDATE Corsi SET DataInizio=[pInizio], DataFine=[pFine], "
                                       "FineCorso=[pFineCorso] WHERE IdAttivita=") +
                            idAttivita,
                        kl::FailOnError,
                        {{QStringLiteral("pInizio"), inizio},
                         {QStringLiteral("pFine"), padre->field(u"DataFine")},
                         {QStringLiteral("pFineCorso"), kl::Variant(kl::CBool(fineCorso))}});
}

}  // namespace

bool AggiornaDateInt(ContestoCaricamentoRend& contesto) {
    return rendiconto::esegui(contesto, kNomeDateInt, {}, [&] {
        try {
            rendiconto::scorriFile(contesto, kFileInterventi,
                                   {QStringLiteral("Caricamento RenCorsi.tx1 - Aggiornamento Date Interventi e Ore")},
                                   [](const rendiconto::Campi& c) {
                                       // The fields this step reads are read by their
                                       // readers on every line, an intervention's or not.
                                       const CampiDiRiga campi(c, kFileInterventi, ServizioDelFile(kFileInterventi));
                                       const qint32 id = campi.intero(1, QStringLiteral("IdAttivita"), kMassimoLong);
                                       const QString tipo = campi.testoFino(2, QStringLiteral("TipoAttivita"), -1);
                                       if (senzaSpaziAgliEstremi(tipo) == QLatin1String("I")) copiaDateDelPadre(c, id);
                                   });
        } catch (const ErroreCampoDiRisposta&) {
            // A refused field is told as its reader names it.
            throw;
        } catch (const kl::AppError& e) {
            if (e.number() != kl::err::TypeMismatch) throw;
            contesto.ErroreCaricamento = kNomeDateInt +
                                         QStringLiteral(
                                             " - Non è presente il campo 'IdCorsoPadre' sul'intervento "
                                             "handicap '") +
                                         contesto.CampiRecordRend[0] + QStringLiteral("'");
            return false;
        }
        return true;
    });
}
