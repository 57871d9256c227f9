#include "rendiconto/DossierActivities.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/RendLoadContext.h"

AttivitaPraticaR140::AttivitaPraticaR140() {
    const auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT IdAttivita, IdCorsoPrincipale, "
                                                             "CausaleSoppressione FROM Corsi WHERE NumPratica = ") +
                                                  sqlTesto(g_NumPratica),
                                              kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const kl::Variant principale = rs->field(u"IdCorsoPrincipale");
        attivita_.insert(kl::CLng(rs->field(u"IdAttivita")),
                         {principale.isNull() ? 0 : kl::CLng(principale), !rs->field(u"CausaleSoppressione").isNull()});
    }
    rs->close();
}

const AttivitaPraticaR140::Attivita* AttivitaPraticaR140::trova(qint32 idAttivita) const {
    const auto it = attivita_.constFind(idAttivita);
    return it == attivita_.constEnd() ? nullptr : &*it;
}

bool RifiutaR140(ContestoCaricamentoRend& contesto, const QString& etichetta, const QString& testo) {
    contesto.ErroreCaricamento = etichetta + QStringLiteral(" - ") + testo;
    kl::MsgBox(testo, kl::vbInformation, QStringLiteral("Caricamento Dati Consuntivo."));
    return false;
}

bool RifiutaAttivitaR140(ContestoCaricamentoRend& contesto, const QString& etichetta, qint32 idAttivita) {
    return RifiutaR140(contesto, etichetta,
                       QStringLiteral("L'attività ") + QString::number(idAttivita) +
                           QStringLiteral(" non è presente nella base dati locale della pratica ") + g_NumPratica +
                           QStringLiteral(". Prima di effettuare lo scarico dei dati di Consuntivo è necessario "
                                          "procedere allo scarico della pratica."));
}

RegolaAttivitaRicarica::RegolaAttivitaRicarica(AttivitaRicaricate quali)
    : dellaPratica_(quali == AttivitaRicaricate::DellaPratica) {
    if (!dellaPratica_) return;
    const auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica <> ") +
                                                  sqlTesto(g_NumPratica) + QStringLiteral(" OR NumPratica Is Null"),
                                              kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) altrePratiche_.insert(kl::CLng(rs->field(0)));
    rs->close();
}

bool RegolaAttivitaRicarica::ammette(ContestoCaricamentoRend& contesto, const QString& etichetta,
                                     qint64 idAttivita) const {
    if (!altrePratiche_.contains(idAttivita)) return true;
    return RifiutaAttivitaR140(contesto, etichetta, static_cast<qint32>(idAttivita));
}

QString RegolaAttivitaRicarica::soloCorsiAmmessi() const {
    return dellaPratica_ ? QStringLiteral(" AND NumPratica = ") + sqlTesto(g_NumPratica) : QString();
}
