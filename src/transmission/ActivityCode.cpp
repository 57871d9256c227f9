#include "transmission/ActivityCode.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"

namespace activity_code_detail {

void rifiutaCodiceNumerico(const QString& progrAttivita) {
    if (!kl::IsNumeric(kl::Variant(progrAttivita))) return;
    kl::MsgBox(QStringLiteral("ANOMALIA: in costruzione record tipo B, progressivo attività non valido. Contattare il "
                              "servizio di assistenza V.M.T. riportando questo messaggio."),
               kl::vbCritical, QStringLiteral("KL5500"));
    kl::EndProgram();
}

// Position of the first "-"; a code without one cannot be split.
qsizetype trattino(const QString& progrAttivita) {
    const qsizetype pos = progrAttivita.indexOf(u'-');
    if (pos < 0) kl::raiseError(kl::err::InvalidProcedureCall);
    return pos;
}

// A multi-operation code is its prefix letter, the suffix, "-" and the
// progressive: one that opens with "-" has no prefix and no suffix, and its
// suffix would be read from what follows the "-" (the progressive, with its
// sign).
void rifiutaCodiceSenzaPrefisso(const QString& progrAttivita) {
    if (progrAttivita.startsWith(u'-')) kl::raiseError(kl::err::InvalidProcedureCall);
}

}  // namespace activity_code_detail

using namespace activity_code_detail;

QString EstraiPrefissoCodiceAttivita(const QString& GrupOpe, const QString& ProgrAttivita) {
    if (!g_DirettivaMultiop) return GrupOpe;
    rifiutaCodiceNumerico(ProgrAttivita);
    rifiutaCodiceSenzaPrefisso(ProgrAttivita);
    return ProgrAttivita.left(1);
}

qint32 EstraiSuffissoCodiceAttivita(qint32 Operatore, const QString& ProgrAttivita) {
    if (!g_DirettivaMultiop) return Operatore;
    rifiutaCodiceNumerico(ProgrAttivita);
    rifiutaCodiceSenzaPrefisso(ProgrAttivita);
    return kl::CLng(kl::Variant(ProgrAttivita.mid(1, trattino(ProgrAttivita) - 1)));
}

qint16 EstraiProgrAttivita(const QString& ProgrAttivita) {
    if (g_DirettivaMultiop) {
        rifiutaCodiceNumerico(ProgrAttivita);
        rifiutaCodiceSenzaPrefisso(ProgrAttivita);
        return kl::CInt(kl::Variant(ProgrAttivita.mid(trattino(ProgrAttivita) + 1)));
    }
    if (kl::IsNumeric(kl::Variant(ProgrAttivita))) return kl::CInt(kl::Variant(ProgrAttivita));
    return kl::CInt(kl::Variant(ProgrAttivita.left(trattino(ProgrAttivita))));
}

qint16 EstraiProgrAccorp(qint16 ProgrAccorp, const QString& ProgrAttivita) {
    if (g_DirettivaMultiop || kl::IsNumeric(kl::Variant(ProgrAttivita))) return ProgrAccorp;
    return kl::CInt(kl::Variant(ProgrAttivita.mid(trattino(ProgrAttivita) + 1)));
}

CodiceAttivitaRecord LeggiCodiceAttivitaRecord(const QString& IdAttivita, const QString& GrupOpe, qint32 Operatore,
                                               const QString& ProgrAttivita, std::optional<qint16> ProgrAccorp) {
    try {
        CodiceAttivitaRecord codice;
        codice.prefisso = EstraiPrefissoCodiceAttivita(GrupOpe, ProgrAttivita);
        codice.suffisso = EstraiSuffissoCodiceAttivita(Operatore, ProgrAttivita);
        codice.progressivo = EstraiProgrAttivita(ProgrAttivita);
        if (ProgrAccorp) codice.accorpamento = EstraiProgrAccorp(*ProgrAccorp, ProgrAttivita);
        return codice;
    } catch (const kl::AppError& e) {
        // A record written with a made-up progressive would reach the region
        // as another activity's: the file stops here, naming the activity.
        kl::AppError nominato(e.number(),
                              e.description() + QStringLiteral(" (codice attività \"") + ProgrAttivita +
                                  QStringLiteral("\" dell'attività ") + IdAttivita +
                                  QStringLiteral(", non scomponibile)"),
                              QStringLiteral("LeggiCodiceAttivitaRecord"));
        nominato.addDetail(e.detail());
        throw nominato;
    }
}
