#include "consuntivo/windows/Sez1ConsuntivoSave.h"

#include "calc/ApprenticePresenceHours.h"
#include "consuntivo/Sez1FinalTables.h"
#include "consuntivo/Sez1Withdrawal.h"
#include "consuntivo/windows/Sez1ConsuntivoCommands.h"
#include "core/ClientCompanyPredicates.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/ui/widgets/Window.h"
#include "services/ServiceProtocol.h"

#include <QComboBox>

namespace {

kl::Variant dataCaselle(const CaselleDataSez1& data) {
    return kl::CDate(kl::Variant(sez1_consuntivo_window::testoData(data.gg, data.mm, data.aa)));
}

}  // namespace

void SalvaConsuntivoCorsoSez1(kl::Recordset& rs, const ConsuntivoCorsoSez1& c) {
    using sez1_consuntivo_window::conteggio;
    using Gruppo = ConsuntivoCorsoSez1::Gruppo;
    sez1_consuntivo_window::ModificaCorso modifica(rs);
    if (c.ritirata) {
        RitiroCorso ritiro{.campiDichiarati = c.campiDichiarati};
        if (c.causaleRitiro) {
            ritiro.causale = c.causale->currentText();
            ritiro.dataSoppressione = dataCaselle(c.soppressione);
        }
        SalvaRitiroCorso(rs, ritiro);
        return;
    }
    rs.setField("CausaleSoppressione", kl::Variant::null());
    rs.setField("DataSoppressione", kl::Variant::null());
    if (c.gruppo == Gruppo::Nessuno) {
        rs.update();
        return;
    }
    if (c.gruppo == Gruppo::Intervento) {
        // The intervention takes place in its parent course: its dates and
        // hours are the parent's.
        const auto padre =
            snapshotLocale(QStringLiteral("SELECT ") + c.campiPadre.join(QStringLiteral(", ")) +
                           QStringLiteral(" FROM Corsi WHERE IdAttivita = ") + QString::number(g_IdCorsoPadre));
        if (padre->eof() && !c.padreMancante.isEmpty())
            throw kl::AppError(kl::dberr::NoCurrentRecord, c.padreMancante, c.origine);
        for (const QString& campo : c.campiPadre) rs.setField(campo, padre->field(campo));
        padre->close();
    } else {
        if (c.dataFine) rs.setField("DataFine", dataCaselle(c.fine));
        for (const auto& [campo, casella] : c.ore) rs.setField(QLatin1String(campo), conteggio(casella));
    }
    rs.setField("RendAllM", conteggio(c.maschi));
    rs.setField("RendAllF", conteggio(c.femmine));
    if (c.gruppo == Gruppo::Accorpato)
        rs.setField("RendVA", kl::Variant::null());
    else if (g_RilevaAssunzioni == QLatin1String("S"))
        rs.setField("RendVA", kl::Variant(c.valoreAtteso->text()));
    else if (g_RilevaAssunzioni == QLatin1String("N"))
        rs.setField("RendVA", kl::Variant::null());
    rs.setField("Rendicontato", kl::Variant(QStringLiteral("S")));
    rs.setField("RendicontoTrasmesso", kl::Variant(false));
    if (c.committentiDaRifare && AttivitaGestisceCommittenti(static_cast<quint8>(kl::CInt(rs.field("CodDiret"))),
                                                             kl::CInt(rs.field("AnnGest")), g_IdAttivita)) {
        rs.setField("CommittentiGestiti", kl::Variant(QStringLiteral("N")));
        rs.setField("CommittentiGestitiRicon", kl::Variant(QStringLiteral("N")));
        rs.setField("Certificato", kl::Variant(QString()));
    }
    rs.update();
}

void ConcludiConsuntivoSez1(kl::Window& finestra, kl::Recordset& corso, bool ritirata, bool modificati,
                            bool fineComunicata, const std::function<void()>& salvaCorso) {
    sez1_consuntivo_window::salvaInUnaTransazione(corso, g_IdAttivita, [&] {
        salvaCorso();
        // serves: SalvaConsuntiviOLD
        SalvaConsuntivi(g_IdAttivita, ritirata);
        if (g_Autocertificato == QLatin1String("S") && modificati)
            AnnullaCertificazioneConsuntivoModificato(g_IdAttivita);
    });
    if (fineComunicata) {
        PuntatoreAttesa();
        struct Ripristino {
            ~Ripristino() { PuntatoreNormale(); }
        } ripristino;
        RicalcolaOrePresenzaApprendisti();
    }
    g_RiapriConsuntivo = false;
    finestra.unload();
}
