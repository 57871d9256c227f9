#include "rendiconto/auditor/AuditorRequestServices.h"
#include "services/SystemDate.h"

#include "rendiconto/auditor/AuditorRequestWindow.h"
#include "rendiconto/auditor/AuditorServiceCalls.h"
#include "rendiconto/auditor/MunicipalityName.h"
#include "rendiconto/auditor/QueryWord.h"
#include "rendiconto/auditor/SeatRow.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "core/TextProcedures.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

namespace {

constexpr int kParoleSede = 20;

void modificaLetturaInDebug(QString& risposta) {
    if (g_ModoEsecuzione != QLatin1String("DEBUG")) return;
    kl::MsgBox(
        QStringLiteral("E' possibile modificare la risposta del server in modo da simulare situazioni diverse.\r\nI "
                       "campi importanti sono il secondo (data revisore su DB_convenzione), e l'ultimo (max stato "
                       "avanzamento su db_att_itinere"));
    risposta = kl::InputBox(QStringLiteral("RISPOSTA SERVER"),
                            QStringLiteral("Modificare i dati se necessarioe e confermarli"), risposta);
    kl::MsgBox(QStringLiteral("Risposta = ") + risposta);
}

}  // namespace

QString TestoSedeAmministrativa() {
    const auto rs = RigaRendicontiPratica();
    const ColonneSede sede(*rs);
    const QString email =
        CampoInStringa(rs->field(QString::fromLatin1(sede.nome("EmailRend", "EmailAmmRend"))), QStringLiteral("str"));
    QString testo = QStringLiteral("rif: ") + sede.testo("RiferimentoRend", "RiferAmmRend") +
                    (email.isEmpty() ? QStringLiteral(" e-mail: / ") : QStringLiteral(" e-mail: ") + email) +
                    QStringLiteral(" tel: ") + sede.testo("TelSedeRend", "TelAmmRend") +
                    QStringLiteral(" indirizzo: ") + sede.testo("IndirSedeRend", "IndirAmmRend") + u' ' +
                    sede.testo("CAPSedeRend", "CAPAmmRend") + u' ' +
                    DenominazioneComune(sede.testo("CodComRend", "CodComAmmRend"));
    return RimuoviApici(testo);
}

std::array<QString, 20> ParoleSedeAmministrativa(const QString& testo) {
    std::array<QString, kParoleSede + 1> posti;
    int corrente = 1;
    for (const QChar c : testo) {
        if (c != u' ')
            posti[corrente] += c;
        else if (corrente < kParoleSede)
            ++corrente;
    }
    std::array<QString, kParoleSede> parole;
    int n = 0;
    for (int i = 1; i <= kParoleSede; ++i)
        if (!posti[i].isEmpty()) parole[n++] = posti[i];
    for (QString& parola : parole) parola = NormalizzaParolaASCII(parola);
    return parole;
}

bool InviaRichiestaRevisore(FinestraRichiestaRevisore& finestra) {
    const QString data = FormattaDataPerServer(finestra.dataRichiesta());
    const std::array<QString, 20> parole = ParoleSedeAmministrativa(TestoSedeAmministrativa());
    QList<CampoQuery> query = {{QStringLiteral("gruppo"), g_GrupOpe},
                               {QStringLiteral("codice"), QString::number(g_Operatore)},
                               {QStringLiteral("v_anno"), g_AnnGest},
                               {QStringLiteral("v_pratica"), g_NumPratica},
                               {QStringLiteral("data"), data}};
    for (int i = 0; i < kParoleSede; ++i)
        query.append({QStringLiteral("v_sedeamm") + QString::number(i + 1), parole[i]});
    if (!ChiamaServizioRevisore(finestra, ServizioRevisore::Richiesta, query)) return false;
    const bool accettata = RispostaRevisoreAccettata(finestra);
    if (!accettata) MessaggioErroreRevisore(QStringLiteral("invio dei dati"), false, kRichiestaNonEffettuabile);
    finestra.impostaStato(QString());
    return accettata;
}

bool EstraiDataRichiestaRevisore(FinestraRichiestaRevisore& finestra) {
    if (!ChiamaServizioRevisore(finestra, ServizioRevisore::StatoCentrale, QueryStatoCentrale())) return false;
    if (!RispostaRevisoreAccettata(finestra)) {
        MessaggioErroreRevisore(QStringLiteral("scarico dei dati"), false, kRichiestaNonEffettuabile);
        finestra.impostaStato(QString());
        return false;
    }
    QString risposta = RispostaSenzaACapo(finestra);
    modificaLetturaInDebug(risposta);
    finestra.impostaStato(QString());
    if (!risposta.contains(u'#')) return false;
    ScomponiRecord(risposta);
    const QString dataCentrale = g_CampiRecord[1];
    // The date is stored as the request's: one that is not a whole real
    // date (the empty one included) is no acquired request.
    if (!DataArchiviCentrali(dataCentrale)) return false;
    if (dataCentrale != finestra.dataRichiesta()) {
        kl::MsgBox(QStringLiteral("La data presente sul database centrale \r\n") + dataCentrale +
                   QStringLiteral("\r\nè diversa da quella inviata\r\n") + finestra.dataRichiesta() +
                   QStringLiteral("\r\nLa data locale verrà sostituita."));
        finestra.impostaDataRichiesta(dataCentrale);
    }
    return true;
}
