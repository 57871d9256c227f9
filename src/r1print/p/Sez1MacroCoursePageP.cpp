#include "r1print/p/Sez1MacroCoursePageP.h"

#include "r1print/p/PFormState.h"
#include "r1print/p/Sez1MacroCourseEndP.h"
#include "r1print/p/Sez1MacroCourseRowsP.h"
#include "r1print/p/Sez1RowsP.h"
#include "r1print/p/Sez1Tables.h"

#include "r1print/current/Sez1PageFlow.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

#include <functional>

namespace {

QString campoTesto(const kl::Recordset& rs, const char* nome) { return testoSez1P(campoSez1P(rs, nome)); }

QString dataIntestazione(const kl::Recordset& rs, const char* nome) {
    const kl::Variant v = rs.field(QString::fromLatin1(nome));
    return campoTesto(rs, nome).isEmpty() ? QString() : kl::Format(v, QStringLiteral("dd/mm/yyyy"));
}

}  // namespace

void StampaIntestazioneSez1Macrocorso(const StatoStampaR1P& stato, const QString& TipoAttivita,
                                      bool azioneSecondoStruttura) {
    const kl::Recordset& r = rigaDelTipoP(stato, TipoAttivita);
    const bool corso = TipoAttivita == QLatin1String("C");
    StampaTitoloSez1(stato, QStringLiteral("SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE"));
    const QString trattino = QStringLiteral(" - ");
    r1Stampa(stato, 0.70, 3.20,
             QStringLiteral("Codice attività : ") + TipoAttivita + trattino + campoTesto(r, "ProgrAttivita") +
                 trattino + campoTesto(r, "AnnoInizio") + trattino + campoTesto(r, "ProgrAccorp").trimmed() + trattino +
                 campoTesto(r, "DenCorso"));
    r1Stampa(stato, 12.60, 3.60, QStringLiteral("Inizio : ") + (corso ? dataIntestazione(r, "DataInizio") : QString()));
    r1Stampa(stato, 16.20, 3.60, QStringLiteral("Fine : ") + (corso ? dataIntestazione(r, "DataFine") : QString()));
    QString azione = campoTesto(r, "CodAzione");
    if (azione.isEmpty() && azioneSecondoStruttura) {
        if (g_StrutturaProgetto == QLatin1String("S"))
            azione = QStringLiteral("---");
        else if (g_StrutturaProgetto != QLatin1String("N"))
            strutturaDirettivaNonGestita();
    } else if (azione.isEmpty()) {
        azione = QStringLiteral("---");
    }
    QString riga = QStringLiteral("Misura: ") + campoTesto(r, "codasse") + QStringLiteral("  Linea d'intervento: ") +
                   campoTesto(r, "CodMisura") + QStringLiteral("  Azione: ") + azione;
    if (!g_DirettivaMultiop)
        riga += QStringLiteral("  Sede Interess.: ") + (corso ? campoTesto(r, "Componenti.Denominazione") : QString()) +
                trattino + (corso ? campoTesto(r, "Indirizzo") : QString());
    r1Stampa(stato, 0.70, 4.00, riga);
}

void StampaSez1Macrocorso(StatoStampaR1P& stato, qint32 IdAttivita, const QString& TipoAttivita,
                          const OpzioniSez1MacrocorsoP& opzioni) {
    const QString tipo = TipoAttivita;
    corsiDelTipoP(tipo, IdAttivita, false);  // any other kind stops before the page
    const bool azione = opzioni.azioneSecondoStruttura;
    PaginaSez1 pg = paginaSez1P(stato, [tipo, azione](const R1PageState& s) {
        StampaIntestazioneSez1Macrocorso(static_cast<const StatoStampaR1P&>(s), tipo, azione);
    });
    pg.modello.blocchiInteriNelFoglio = true;
    pg.modello.valoreAttesoSeCertificatoNull = opzioni.valoreAttesoSeCertificatoNull;
    kl::Printer& p = kl::printer();

    apriPaginaSez1(stato, 0);
    auto rsAttivita =
        snapshotAperto(g_dbKL5500, QStringLiteral("Select * from Corsi where IDAttivita=%1").arg(IdAttivita));
    StampaIntestazioneSez1Macrocorso(stato, tipo, azione);
    StampaTabellaOre(stato, true);
    pg.y = kYInizioSez1;

    // Hours and trainees.
    const std::vector<CorsoSez1P> riga = {rigaMacrocorsoP(IdAttivita, tipo, *rsAttivita)};
    righeOreSez1P(pg, riga, EtichettaSez1P::ProgrNullaVuota);
    bloccoAllieviSez1P(pg, riga, EtichettaSez1P::ProgrNullaVuota);

    // The expected value, labelled with the merge number of the driver's row.
    apriValoreAttesoSez1(pg, true);
    pg.y = p.currentY() + 0.2 * kTwipsPerCm;
    std::vector<CorsoSez1P> valoreAtteso = riga;
    valoreAtteso.front().progrAccorp = rigaDelTipoP(stato, tipo).field(u"ProgrAccorp");
    std::function<void()> debug;
    if (opzioni.tipoInDebug && g_ModoEsecuzione == QLatin1String("DEBUG")) debug = [tipo] { kl::MsgBox(tipo); };
    righeValoreAttesoSez1P(pg, valoreAtteso, EtichettaSez1P::ProgrNullaVuota, true, debug);
    rsAttivita.reset();
    chiudiValoreAttesoSez1(stato);

    // The expense statement. A Null Certificato of the driver's row hides
    // the recognised amounts, as an empty one does.
    apriSpesaSez1(pg);
    const bool riconosciutoVisibile =
        g_Autocertificato == QLatin1String("S") &&
        !CampoInStringa(rigaDelTipoP(stato, tipo).field(u"Certificato"), QStringLiteral("str")).isEmpty();
    const TotaliSpesaSez1P totali =
        righeSpesaMacrocorsoP(pg, IdAttivita, tipo, riconosciutoVisibile,
                              {opzioni.elencoSecondoStruttura, opzioni.approvatoGruppo17Sempre});
    ChiudiPaginaSez1Macrocorso(pg, IdAttivita, tipo, totali, riconosciutoVisibile);
}
