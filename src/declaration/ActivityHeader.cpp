#include "declaration/ActivityHeader.h"

#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace dichiarazione {

namespace {

QString testo(const kl::Variant& valore) { return CampoInStringa(valore, QStringLiteral("str")); }

std::unique_ptr<kl::Recordset> rigaCorso(qint32 IdAttivita) {
    return snapshotAperto(g_dbKL5500,
                          QStringLiteral("SELECT * FROM Corsi WHERE IdAttivita = ") + QString::number(IdAttivita));
}

}  // namespace

QString TipologiaDichiarazione(qint32 IdAttivita, const QString& TipoAttivita, int ProgrAccorp,
                               const QString& attuale) {
    if (DirettivaL2OperazioniP()) {
        if (TipoAttivita == QLatin1String("P")) return QStringLiteral("PROGETTOtipo82");
        if (ProgrAccorp > 0) return QStringLiteral("MODULOtipo82");
        kl::MsgBox(QStringLiteral("L'attività selezionata (") + QString::number(IdAttivita) +
                       QStringLiteral(" ) presenta una struttura non prevista. Contattare l'assistenza riportando "
                                      "questo messaggio."),
                   kl::vbInformation, QStringLiteral("Struttura dati non gestita."));
        kl::EndProgram();
    }
    if (TipoAttivita == QLatin1String("I")) return QStringLiteral("INTERVENTO HANDICAP");
    if (TipoAttivita != QLatin1String("C")) return attuale;
    if (ProgrAccorp == 0 || (g_AnnGest == QLatin1String("2007") && g_CodDiret == 33))
        return QStringLiteral("CORSO PRINCIPALE");
    if (g_StrutturaProgetto == QLatin1String("S")) return QStringLiteral("CORSO DI PROGETTO");
    if (g_StrutturaProgetto == QLatin1String("N")) return QStringLiteral("CORSO ACCORPATO");
    strutturaDirettivaNonGestita();
}

IntestazioneAttivita LeggiIntestazioneAttivita(qint32 IdAttivita, const QString& attuale) {
    const auto corso = rigaCorso(IdAttivita);
    if (corso->eof())
        throw kl::AppError(3021, QStringLiteral("Nessun record corrente."),
                           QStringLiteral("CaricaIntestazioneAttivita"));
    IntestazioneAttivita i;
    const QString tipo = testo(corso->field("TipoAttivita"));
    i.tipologia =
        TipologiaDichiarazione(IdAttivita, tipo, static_cast<int>(CampoInNumero(corso->field("ProgrAccorp"))), attuale);
    i.TipoAttivita = tipo;
    const bool intervento = tipo == QLatin1String("I") && i.tipologia == QLatin1String("INTERVENTO HANDICAP");
    i.lblAttivita = intervento ? QStringLiteral("Num. Interv.") : QStringLiteral("Num. Corso");
    i.ProgrAttivita = testo(corso->field("ProgrAttivita"));
    i.ProgrAccorp = testo(corso->field("ProgrAccorp"));
    i.AnnoInizio = testo(corso->field("AnnoInizio"));
    i.AnnGest = testo(corso->field("AnnGest"));
    i.CodAsse = testo(corso->field("CodAsse"));
    i.CodMisura = testo(corso->field("CodMisura"));
    i.CodAzione = testo(corso->field("CodAzione"));
    i.AllieviPrevisti = testo(corso->field("AllieviPrevisti"));
    if (!intervento) {
        i.StatoIter = testo(corso->field("StatoIter"));
        i.TotIter = testo(corso->field("TotIter"));
        i.OreStageIter = testo(corso->field("OreStageIter"));
        i.DurataAnnOre = testo(corso->field("DurataAnnOre"));
        i.IdAttivita = testo(corso->field("IdAttivita"));
        return i;
    }
    i.OreStageIter = QStringLiteral("---");
    const kl::Variant padre = corso->field("IdCorsoPadre");
    const auto corsoPadre = rigaCorso(padre.isNull() ? -1 : static_cast<qint32>(kl::CLng(padre)));
    // Without its parent course the intervention shows its own identifier
    // and no iteration data.
    const auto& riga = corsoPadre->eof() ? corso : corsoPadre;
    if (!corsoPadre->eof()) {
        i.StatoIter = testo(riga->field("StatoIter"));
        i.TotIter = testo(riga->field("TotIter"));
        i.DurataAnnOre = testo(riga->field("DurataAnnOre"));
    }
    i.IdAttivita = testo(riga->field("IdAttivita"));
    return i;
}

}  // namespace dichiarazione
