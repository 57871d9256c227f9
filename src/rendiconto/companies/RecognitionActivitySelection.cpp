#include "rendiconto/companies/RecognitionActivitySelection.h"

#include "core/ActivityFieldReads.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/ReportedActivityTypes.h"
#include "core/SqlLiterals.h"
#include "declaration/CommittentiActivitySelection.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace recognition_activity_selection {

const QString kTitolo = QStringLiteral("Selezione Attività Formativa");

std::unique_ptr<kl::Recordset> leggiCorso(const QString& select) {
    return g_dbKL5500->openRecordset(select, kl::RecordsetType::Snapshot);
}

QString campoCorso(const kl::Recordset& rs, const char* campo) {
    return rs.eof() ? QString() : CampoInStringa(rs.field(QString::fromLatin1(campo)), "str");
}

// -1 for a Null or missing value.
qint32 idCorso(const kl::Recordset& rs, const char* campo) {
    if (rs.eof()) return -1;
    const kl::Variant v = rs.field(QString::fromLatin1(campo));
    return v.isNull() ? -1 : qint32(CampoInNumero(v));
}

// The reporting check of merged activities and plain courses, closed by
// the caller's line.
std::optional<RifiutoAttivitaRicon> controllaRendicontato(const kl::Recordset& rs, const QString& chiusura) {
    const QString rendicontato = campoCorso(rs, "Rendicontato");
    if (rendicontato == QLatin1String("N"))
        return RifiutoAttivitaRicon{QStringLiteral("L'attività selezionata risulta non essere rendicontata.\r\nNon è "
                                                   "necessario inserire alcun dato.\r\n") +
                                        chiusura,
                                    kl::vbInformation, QStringLiteral("Attivita non rendicontata")};
    if (rendicontato.isEmpty())
        return RifiutoAttivitaRicon{QStringLiteral("Per l'attività selezionata non è ancora stato indicato se verrà "
                                                   "rendicontata.\r\nE' necessario gestire prima il consuntivo."),
                                    kl::vbInformation, QStringLiteral("Attivita non ancora rendicontata")};
    if (rendicontato != QLatin1String("S")) return std::nullopt;
    const QString certificato = campoCorso(rs, "Certificato");
    QString livello;
    if (certificato.isEmpty())
        livello = QStringLiteral("attività");
    else if (certificato == QLatin1String("S") && campoCorso(rs, "CommittentiGestiti") == QLatin1String("N"))
        livello = QStringLiteral("Aziende Committenti");
    else
        return std::nullopt;
    return RifiutoAttivitaRicon{QStringLiteral("Per l'attività selezionata non è ancora stata gestita. \r\nla "
                                               "certificazione del riconosciuto a livello di ") +
                                    livello + QStringLiteral("\r\nE' necessario effettuare prima tale gestione."),
                                kl::vbInformation, kTitolo};
}

}  // namespace recognition_activity_selection

using namespace recognition_activity_selection;

std::optional<RifiutoAttivitaRicon> ControllaAttivitaCommittentiRicon(qint32 IdAttivita, qint16 ProgrAccorp) {
    const auto rs = leggiCorso(QStringLiteral("SELECT TipoAttivita, IdCorsoPadre, IdCorsoPrincipale, Rendicontato, "
                                              "Certificato, CommittentiGestiti FROM Corsi WHERE IdAttivita = %1")
                                   .arg(IdAttivita));
    const QString tipo = campoCorso(*rs, "TipoAttivita");
    g_IdCorsoPadre = tipo == QLatin1String("I") ? idCorso(*rs, "IdCorsoPadre") : -1;
    g_IdCorsoPrincipaleCorrente = ProgrAccorp >= 1 ? idCorso(*rs, "IdCorsoPrincipale") : -1;
    if (!LeggiTipoAttRendiconto(tipo))
        return RifiutoAttivitaRicon{QStringLiteral("La direttiva ") + g_DescrDirettiva + QStringLiteral(" - ") +
                                        g_AnnGest +
                                        QStringLiteral(" non prevede la gestione di questa sezione per questa "
                                                       "tipologia di attività."),
                                    kl::vbInformation, kTitolo};
    if (LeggiCodPercorso(IdAttivita) == 3)
        return RifiutoAttivitaRicon{QStringLiteral("L'attivita selezionata è di tipo Voucher. Non è prevista la "
                                                   "gestione di questa sezione per queste attività."),
                                    kl::vbInformation, kTitolo};
    if (g_IdCorsoPrincipaleCorrente != -1) {
        MarcaProgettoGestito(g_IdCorsoPrincipaleCorrente, FaseCommittenti::Riconosciuto);
        if (auto rifiuto =
                controllaRendicontato(*rs, QStringLiteral("La gestione delle committenti è considerata effettuata")))
            return rifiuto;
    }
    if (g_IdCorsoPadre != -1) {
        const auto padre = leggiCorso(
            QStringLiteral("SELECT CommittentiGestiti FROM Corsi WHERE IdAttivita = %1").arg(g_IdCorsoPadre));
        if (padre->eof())
            return RifiutoAttivitaRicon{
                QStringLiteral(
                    "E' stato selezionato un intervento handicap per il quale è impossibile reperire il corso "
                    "di riferimento (quello in cui si realizza l'integrazione). \r\nImpossibile gestire "
                    "l'intervento. Contattare il servizio di assistenza V.M.T. riportando questo messaggio."),
                kl::vbCritical, kTitolo};
        if (campoCorso(*padre, "CommittentiGestiti") == QLatin1String("N"))
            return RifiutoAttivitaRicon{
                QStringLiteral(
                    "E' stato selezionato un intervento handicap per il quale il corso di riferimento (quello "
                    "in cui si realizza l'integrazione) non è stato ancora gestito in Sez.1 Committenti. "
                    "\r\nGestire prima il corso in cui si realizza l'intervento, poi l'intervento stesso."),
                kl::vbInformation, kTitolo};
    }
    if (tipo == QLatin1String("C") && ProgrAccorp == 0) {
        auto rifiuto =
            controllaRendicontato(*rs, QStringLiteral(
                                           "La gestione delle committenti a riconosciuto è considerata effettuata"));
        if (rifiuto && campoCorso(*rs, "Rendicontato") == QLatin1String("N")) rifiuto->segnaNonRendicontate = true;
        return rifiuto;
    }
    return std::nullopt;
}

void SegnaNonRendicontateGestite() {
    g_dbKL5500->execute(QStringLiteral("UPDATE Corsi SET CommittentiGestiti = 'S', CommittentiGestitiRicon = 'S' "
                                       "WHERE Rendicontato = 'N' AND NumPratica = %1")
                            .arg(sqlTesto(g_NumPratica)),
                        kl::FailOnError);
}

bool AttivitaCommittentiRiconTutteGestite() {
    const auto rs = leggiCorso(QStringLiteral("SELECT Count(*) FROM Corsi WHERE GrupOpe = %1 AND Operatore = %2 AND "
                                              "AnnGest = %3 AND NumPratica = %4 AND CommittentiGestitiRicon = 'N'")
                                   .arg(sqlTesto(g_GrupOpe))
                                   .arg(g_Operatore)
                                   .arg(sqlTesto(g_AnnGest), sqlTesto(g_NumPratica)));
    return CampoInNumero(rs->field(0)) == 0;
}
