#include "transmission/ClientCompanyRecords.h"

#include "calc/CharacteristicDeductions.h"
#include "calc/DeductionApplication.h"
#include "core/ActivityLookups.h"
#include "core/DossierKey.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "transmission/RecordFields.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"
#include "transmission/WriterErrors.h"

namespace client_company_records_detail {

const QString kMaschera = QStringLiteral("###0.00");

QString importo(const kl::Variant& valore) { return ImportoRecord(valore, kMaschera); }
QString importo(double valore) { return ImportoRecord(kl::Variant(valore), kMaschera); }

QString aziendeDelloStato(quint8 stato) {
    return QStringLiteral(" FROM AziendeCorsi WHERE StatoAvanzamento = ") + QString::number(stato) +
           QStringLiteral(" AND IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE ") + condizionePraticaOperatore() +
           QStringLiteral(" AND Rendicontato = 'S')");
}

// The record of a company row with its five amounts and its note.
void scriviAzienda(const kl::Recordset& rs, const QString& pubblico, const QString& privato, const QString& totale,
                   const QString& redditoAllievi, const QString& altroCof, const QString& nota) {
    const auto campo = [&](const char16_t* colonna) { return NumeroRecord(rs.field(QStringView(colonna))); };
    ScriviRecordR1({QStringLiteral("P"),
                    g_GrupOpe,
                    QString::number(g_Operatore),
                    g_AnnGest,
                    g_NumPratica,
                    campo(u"IdAttivita"),
                    campo(u"AzIpAddress"),
                    campo(u"AzCodice"),
                    campo(u"AzCompSubCodice"),
                    campo(u"StatoAvanzamento"),
                    campo(u"AzGruppoOperatore"),
                    campo(u"AzCodOperatore"),
                    campo(u"AzDenominazione"),
                    campo(u"AzCompDenominazione"),
                    campo(u"AzCodFiscale"),
                    campo(u"Dimensioni"),
                    pubblico,
                    privato,
                    totale,
                    campo(u"CodSettoreComparto"),
                    campo(u"NumDipendenti"),
                    campo(u"NumAllievi"),
                    campo(u"Destinatario"),
                    CampoInStringa(rs.field(u"CodQuartiere"), QStringLiteral("str")),
                    campo(u"PercMinPrivato"),
                    campo(u"MenoDi15Dip"),
                    redditoAllievi,
                    altroCof,
                    nota,
                    g_NumInstall},
                   false);
}

void consuntivo() {
    const auto rs = snapshotLocale(QStringLiteral("SELECT *") + aziendeDelloStato(40) +
                                   QStringLiteral(" ORDER BY IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice"));
    for (; !rs->eof(); rs->moveNext())
        scriviAzienda(*rs, importo(rs->field(u"ContribPubblico")), importo(rs->field(u"ContribPrivato")),
                      importo(rs->field(u"CostoTotale")), importo(rs->field(u"CofRedditoAllievi")),
                      importo(rs->field(u"AltroCof")), QString());
    rs->close();
}

double arrotonda(double valore) { return kl::roundHalfEven(valore, 2); }

void riconosciuto() {
    const auto attivita = snapshotLocale(QStringLiteral("SELECT DISTINCT IdAttivita") + aziendeDelloStato(60) +
                                         QStringLiteral(" ORDER BY IdAttivita"));
    for (; !attivita->eof(); attivita->moveNext()) {
        const qint32 id = kl::CLng(attivita->field(u"IdAttivita"));
        const auto rs =
            snapshotLocale(QStringLiteral("SELECT * FROM AziendeCorsi WHERE StatoAvanzamento = 60 AND "
                                          "IdAttivita = ") +
                           QString::number(id) + QStringLiteral(" ORDER BY AzIpAddress, AzCodice, AzCompSubCodice"));
        for (; !rs->eof(); rs->moveNext()) {
            const double c = CoefficienteDecurtazioneCaratteristiche(id);
            const double pubblico = kl::CDbl(rs->field(u"ContribPubblico"));
            const double privato = kl::CDbl(rs->field(u"ContribPrivato"));
            const double reddito = CampoInNumero(rs->field(u"CofRedditoAllievi"));
            const double altro = CampoInNumero(rs->field(u"AltroCof"));
            if (g_DecurtazioneAllievi) DecurtazioneAllieviMacrocorso(LeggiIdCorsoPrincipale(id));
            scriviAzienda(*rs, importo(arrotonda(pubblico * c)), importo(arrotonda(privato * c)),
                          importo(arrotonda((pubblico + privato) * c)), importo(arrotonda(c * reddito)),
                          importo(arrotonda(c * altro)),
                          CampoInStringa(rs->field(u"NotePercMin"), QStringLiteral("str")));
        }
        rs->close();
    }
    attivita->close();
}

}  // namespace client_company_records_detail

using namespace client_company_records_detail;

bool ScriviRecordCommittentiR1(quint8 Stato) {
    try {
        if (Stato == 40)
            consuntivo();
        else if (Stato == 60)
            riconosciuto();
        return true;
    } catch (const kl::AppError& e) {
        kl::MsgBox(e.numberAndDescription());
        return false;
    }
}
